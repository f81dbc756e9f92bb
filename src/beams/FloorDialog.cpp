/*
 * Builds three small modal dialogs over floor records, one each for the project's name and date, a
 * floor's name and the choice of a floor, and installs the two main-window commands that run the
 * first two. Each dialog goes the same way: pmtd_CallMain constructs it, Load copies the record in
 * and resets the result to 2, exec runs it, and only OK sets the result to 1 and writes the edited
 * values into the dialog's copy, which the caller then takes over. The commands store what comes
 * back in the project data and refresh the toolbar texts and the window.
 */
#include "beams/FloorDialog.h"

#include "controls/EditBoxWrapper.h"
#include "controls/OutlineGrid.h"
#include "controls/WindowUtilities.h"
#include "model/ModelGlobals.h"
#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "shell/MainWindow.h"
#include "shell/ToolRegistry.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// OK and cancel are right-aligned; cancel rejects directly, leaving the result Load set, while OK
// is handed back through ok for the caller to connect.
QHBoxLayout *okCancel(QDialog *dialog, const QString &cancelText, QPushButton *&ok)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    ok = new QPushButton(QStringLiteral("&OK"), dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(cancelText, dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

// Each wrapper is owned by the given object, so it lives as long as the dialog it serves.
cls_fenEditBox *textWrapper(QObject *owner)
{
    auto *box = new cls_fenEditBox(owner);
    box->setPrpNullStringOK(true);
    return box;
}

} // namespace

dlg物件詳細設定::dlg物件詳細設定(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlg物件詳細設定"));
    setWindowTitle(QStringLiteral("詳細情報の設定"));
    controls::FixDialogSize(*this);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("物件名"), this), 0, 0, Qt::AlignTop);
    m_name = new QPlainTextEdit(this);
    m_name->setObjectName(QStringLiteral("txtBukken"));
    // Fixed at three lines of text plus 12 pixels.
    m_name->setFixedHeight(m_name->fontMetrics().lineSpacing() * 3 + 12);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("日付"), this), 1, 0);
    m_date = new QLineEdit(this);
    m_date->setObjectName(QStringLiteral("txtDate"));
    grid->addWidget(m_date, 1, 1);
    auto *today = new QPushButton(QStringLiteral("今日"), this);
    today->setObjectName(QStringLiteral("cmdToday"));
    grid->addWidget(today, 1, 2);
    auto *personLabel = new QLabel(QStringLiteral("担当者"), this);
    // The person's label and box stay hidden, yet Load fills the box and OK copies it back, so the
    // record's value passes through unchanged.
    personLabel->hide();
    m_person = new QLineEdit(this);
    m_person->setObjectName(QStringLiteral("txtPerson"));
    m_person->hide();
    QPushButton *ok = nullptr;
    grid->addLayout(okCancel(this, QStringLiteral("キャンセル"), ok), 3, 0, 1, 3);
    connect(today, &QPushButton::clicked, this, [this] { cmdToday_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    textWrapper(this)->setPrpMultiLineBox(m_name);
    textWrapper(this)->setPrpTextBox(m_date);
    textWrapper(this)->setPrpTextBox(m_person);
}

void dlg物件詳細設定::Load(const FloorRecord &floor)
{
    m_floor = floor;
    m_result = 2;
    m_name->setPlainText(floor.ProjectName);
    m_date->setText(floor.ProjectDate);
    m_person->setText(floor.PersonInCharge);
}

int dlg物件詳細設定::pmtd_CallMain(QWidget *owner, FloorRecord &floor)
{
    dlg物件詳細設定 dialog(owner);
    dialog.Load(floor);
    dialog.exec();
    // The record is written back only on result 1; cancel or closing the window leaves the
    // caller's floor as it was.
    if (dialog.result() == 1)
        floor = dialog.floor();
    return dialog.result();
}

void dlg物件詳細設定::cmdToday_Click()
{
    // Year, month and day in two digits each, separated by slashes; focus returns to the date box.
    m_date->setText(QDate::currentDate().toString(QStringLiteral("yy/MM/dd")));
    zPBCtlProc::SetFocusSafe(m_date);
}

void dlg物件詳細設定::cmdOK_Click()
{
    m_result = 1;
    // The box shows line breaks as the platform's; the record keeps CR LF.
    m_floor.ProjectName = m_name->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    m_floor.ProjectDate = m_date->text();
    m_floor.PersonInCharge = m_person->text();
    accept();
}

dlg階詳細設定::dlg階詳細設定(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlg階詳細設定"));
    setWindowTitle(QStringLiteral("階詳細設定"));
    controls::FixDialogSize(*this);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("階名"), this), 0, 0);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtFloorName"));
    grid->addWidget(m_name, 0, 1);
    QPushButton *ok = nullptr;
    grid->addLayout(okCancel(this, QStringLiteral("キャンセル"), ok), 1, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    textWrapper(this)->setPrpTextBox(m_name);
    // The name box and OK both pass key presses through m_crInput, and eventFilter swallows a key
    // when KeyDown reports it handled.
    m_crInput.SetControlBox(m_name, 0);
    m_crInput.SetControlBox(ok, 0);
    m_name->installEventFilter(this);
    ok->installEventFilter(this);
}

void dlg階詳細設定::Load(const FloorRecord &floor)
{
    m_floor = floor;
    m_result = 2;
    m_name->setText(floor.FloorName);
}

int dlg階詳細設定::pmtd_CallMain(QWidget *owner, FloorRecord &floor)
{
    dlg階詳細設定 dialog(owner);
    dialog.Load(floor);
    dialog.exec();
    if (dialog.result() == 1)
        floor = dialog.floor();
    return dialog.result();
}

void dlg階詳細設定::cmdOK_Click()
{
    m_result = 1;
    m_floor.FloorName = m_name->text();
    accept();
}

bool dlg階詳細設定::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (m_crInput.KeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

dlgFloor::dlgFloor(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgFloor"));
    setWindowTitle(QStringLiteral("指定階"));
    controls::FixDialogSize(*this);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("使用階"), this), 0, 0);
    m_floors = new QComboBox(this);
    m_floors->setObjectName(QStringLiteral("cboFloor"));
    grid->addWidget(m_floors, 0, 1);
    QPushButton *ok = nullptr;
    grid->addLayout(okCancel(this, QStringLiteral("ｷｬﾝｾﾙ(&C)"), ok), 1, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void dlgFloor::Load(qint32 preset)
{
    m_floorId = preset;
    m_result = 2;
    m_floors->clear();
    // Floors are read from 1 to the count, none when there is no project data; a floor that cannot
    // be read is skipped, and each item carries its FloorID as data.
    for (qint32 i = 1; gclsVelkorData && i <= gclsVelkorData->Get_FloorCount(); ++i) {
        FloorRecord floor;
        if (gclsVelkorData->Get_Floor(i, floor, true))
            m_floors->addItem(floor.FloorName, floor.FloorID);
    }
    m_floors->setCurrentIndex(zPBCtlProc::GetComboIndexByData(m_floors, preset));
}

qint32 dlgFloor::pmtd_CallMain(QWidget *owner, qint32 preset)
{
    dlgFloor dialog(owner);
    dialog.Load(preset);
    dialog.exec();
    // Cancel gives 0; OK gives the chosen floor's id, or the preset when nothing was selected.
    return dialog.result() == 1 ? dialog.floorId() : 0;
}

void dlgFloor::cmdOK_Click()
{
    m_result = 1;
    if (m_floors->currentIndex() >= 0)
        m_floorId = m_floors->currentData().toInt();
    accept();
}

namespace beams {

void InstallDetailCommands(frmMain &window)
{
    // Edits floor record 1; the toolbar shows the project name with line breaks replaced by
    // spaces, and the current floor is then read again by its id, so a working copy of floor 1
    // takes the new values.
    window.setCommand(QStringLiteral("cmd物件"), [&window] {
        FloorRecord first;
        gclsVelkorData->Get_Floor(1, first, true);
        if (dlg物件詳細設定::pmtd_CallMain(&window, first) != 1)
            return;
        gclsVelkorData->Edit_Floor(first, true);
        window.tools().setText(QStringLiteral("txtKouji"), modPrint::ReplaceCrLfBySpace(first.ProjectName));
        window.records().readFloor(window.records().floor().FloorID);
    });
    // Edits the working floor, stores it, and renames both the toolbar text and the current floor
    // tab; redrawing the current row rebuilds the status text, which starts with the floor's name.
    window.setCommand(QStringLiteral("cmd階"), [&window] {
        FloorRecord floor = window.records().floor();
        if (dlg階詳細設定::pmtd_CallMain(&window, floor) != 1)
            return;
        window.records().setFloor(floor);
        gclsVelkorData->Edit_Floor(floor, true);
        window.tools().setText(QStringLiteral("txtFloor"), floor.FloorName);
        QTabBar *tabs = window.floorTabs();
        tabs->setTabText(tabs->currentIndex(), floor.FloorName);
        window.ShowCurrentRow(window.girderList()->row());
    });
}

} // namespace beams
