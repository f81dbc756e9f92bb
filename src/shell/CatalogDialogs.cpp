/*
 * Provides two dialogs that choose which catalogue database file is in use and which ring
 * generation applies to each diameter. dlgDBSelect offers a fixed file list for its mode and, on
 * OK, writes the chosen name and format to the globals. dlg新旧ベルコール keeps fifteen diameter rows
 * whose hidden columns 4 to 9 hold model letters found in the loaded catalogue. Its buttons copy
 * one generation's lists into the visible columns for all or the selected rows; in mode 1 they may
 * also change the method type and reload another database. OK stores the generations in floor 1.
 * pmtd_CallMain runs Form_Load, exec and Finish in that order, and Finish restores the previous
 * file and method when mode 1 closes without OK.
 */
#include "shell/CatalogDialogs.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/CatalogLoader.h"
#include "controls/WindowUtilities.h"
#include "catalog/RingRecord.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/ProgramFolder.h"
#include "core/VbMath.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "state/Globals.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

struct FileEntry
{
    QString name;
    // This is written to gintDBFormat when the entry is chosen.
    int format;
};

// The files a mode offers, in list order.
QList<FileEntry> filesOf(bool databases)
{
    // In each list, only the last file carries format 2.
    if (databases)
        return {{gstrNewestDBFileName, 1},
                {QStringLiteral("Data_new_14.mdb"), 1},
                {QStringLiteral("Data_new_13.mdb"), 1},
                {QStringLiteral("Data_new.mdb"), 2}};
    return {{QStringLiteral("DrmRSVHH2_13.mst"), 1}, {QStringLiteral("DrmRSVHH2.mst"), 2}};
}

} // namespace

dlgDBSelect::dlgDBSelect(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgDBSelect"));
    setWindowTitle(QStringLiteral("使用ファイルの選択"));
    controls::FixDialogSize(*this);
    auto *grid = new QGridLayout(this);
    auto *label = new QLabel(QStringLiteral("使用ファイル名"), this);
    label->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(label, 0, 0);
    m_files = new QComboBox(this);
    m_files->setObjectName(QStringLiteral("cboDBFileName"));
    grid->addWidget(m_files, 0, 1, 1, 2);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    grid->addWidget(ok, 1, 1);
    grid->addWidget(cancel, 1, 2);
    connect(ok, &QPushButton::clicked, this, &dlgDBSelect::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setPrpMode(true);
}

void dlgDBSelect::setPrpMode(bool databases)
{
    // The mode is kept so cmdOK_Click rebuilds the same list it picks from.
    m_mode = databases;
    m_files->clear();
    const QList<FileEntry> files = filesOf(databases);
    for (const FileEntry &f : files)
        m_files->addItem(f.name);
    // The file in use; any other than the first ones selects the last.
    int at = int(files.size()) - 1;
    // The last entry is never matched by name, since any unlisted name already selects it. For
    // example, Data_new_13.mdb selects index 2 in database mode, and an unknown name selects index
    // 3.
    for (int i = 0; i + 1 < files.size(); ++i) {
        if (gstrDBFileName == files[i].name) {
            at = i;
            break;
        }
    }
    m_files->setCurrentIndex(at);
}

void dlgDBSelect::cmdOK_Click()
{
    const QList<FileEntry> files = filesOf(m_mode);
    const int at = m_files->currentIndex();
    // With no valid selection, the globals are left unchanged but the dialog still accepts.
    if (at >= 0 && at < files.size()) {
        gstrDBFileName = files[at].name;
        gintDBFormat = files[at].format;
    }
    accept();
}

namespace {

// Index here is the generation value kept in column 0's UserRole.
const char *const kGenerationNames[] = {"1 - ベルコール", "2 - ベルコールⅡ", "3 - ベルコールⅢ", "4 - サルドーラ"};
constexpr double kDiameters[] = {100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700};
// Columns: standard models 2, optional 3, the hidden lists 4 to 9.
constexpr int kStandardColumn[] = {4, 5, 6, 8};
// Generations 0 and 1 have no optional list; generations 2 and 3 read hidden columns 7 and 9.
constexpr int kOptionalColumn[] = {-1, -1, 7, 9};

// Switching the database: the name, its path in the program folder, the catalogue loaded.
void switchDatabase(const QString &name)
{
    gstrDBFileName = name;
    // Read_VelkorDB reloads the catalogue, which changes what fillModels can find afterwards.
    gstrDBFilePath = core::programFolder() + name;
    modMain::Read_VelkorDB();
}

} // namespace

dlg新旧ベルコール::dlg新旧ベルコール(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlg新旧ベルコール"));
    setWindowTitle(QStringLiteral("使用リング選択"));
    controls::FixDialogSize(*this);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("径別に使用するリングを選択して下さい。"), this), 0, 0, 1, 2);
    // Fifteen rows match kDiameters. The hidden columns 4 to 9 are the sources that
    // applyGeneration copies into visible columns 2 and 3.
    m_list = new QTableWidget(15, 10, this);
    m_list->setObjectName(QStringLiteral("grdList"));
    m_list->setHorizontalHeaderLabels(
        {QStringLiteral("径"), QStringLiteral("使用リング"), QStringLiteral("標準型式"), QStringLiteral("オプション型式")});
    m_list->verticalHeader()->hide();
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Extended selection lets the "selected" buttons act on several rows at once.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int c = 4; c <= 9; ++c)
        m_list->setColumnHidden(c, true);
    m_list->setColumnWidth(0, 40);
    m_list->setColumnWidth(1, 110);
    m_list->setColumnWidth(2, 120);
    m_list->setColumnWidth(3, 120);
    m_list->setMinimumSize(410, 330);
    layout->addWidget(m_list, 1, 0, 3, 1);

    auto *buttons = new QVBoxLayout;
    const char *const captions[] = {"すべてベルコール", "すべてベルコールⅡ", "選択中をベルコール", "選択中をベルコールⅡ",
                                    "選択中をベルコールⅢ", "すべてベルコールⅢ", "すべてサルドーラ"};
    for (int i = 0; i < 7; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdSelect(%1)").arg(i));
        // Room besides the text: "Ⅲ" comes from a fallback font whose glyph
        // may run wider than measured.
        b->setMinimumWidth(b->sizeHint().width() + 2 * b->fontMetrics().averageCharWidth());
        // Button i's index is the row of the table in cmdSelect_Click.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdSelect_Click(i); });
        buttons->addWidget(b);
    }
    m_editions = new QWidget(this);
    m_editions->setObjectName(QStringLiteral("fraVelkorCalc"));
    auto *editionLayout = new QVBoxLayout(m_editions);
    m_editionGroup = new QButtonGroup(this);
    for (int i : {0, 1}) {
        auto *option = new QRadioButton(i == 0 ? QStringLiteral("16評定") : QStringLiteral("17評定"), m_editions);
        option->setObjectName(QStringLiteral("optVelkorCalc(%1)").arg(i));
        // Ids 0 and 1 are the indexes optVelkorCalc_Click receives, and Form_Load checks 1 when
        // the newest file is in use.
        m_editionGroup->addButton(option, i);
        editionLayout->addWidget(option);
    }
    connect(m_editionGroup, &QButtonGroup::idClicked, this, [this](int id) { optVelkorCalc_Click(id); });
    m_editions->hide();
    buttons->addWidget(m_editions);
    buttons->addStretch(1);
    layout->addLayout(buttons, 1, 1);
    m_typeP = new QLabel(QStringLiteral("※S,R,R+S.BはベルコールⅢ"), this);
    m_typeP->setObjectName(QStringLiteral("lblType_P"));
    m_typeP->hide();
    layout->addWidget(m_typeP, 4, 0);
    auto *closing = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    closing->addStretch(1);
    closing->addWidget(ok);
    closing->addWidget(cancel);
    layout->addLayout(closing, 5, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Each mark is the diameter text plus a suffix, or P before it, and is looked up in gclsVelkor.
// Every found letter is added, followed by a space, to each of its target hidden columns. For
// example, a found R at 350 goes to columns 6 and 9, while at 250 it goes only to 6. The items are
// replaced on each call, so this must run again after the catalogue changes.
void dlg新旧ベルコール::fillModels()
{
    for (int row = 0; row < 15; ++row) {
        const QString d = core::NumberText(kDiameters[row]);
        QString lists[10];
        const auto found = [&](const QString &mark) {
            RingRecord ring;
            return gclsVelkor.Get_RingByMark(mark, ring) != 0;
        };
        const auto add = [&](const QString &letters, std::initializer_list<int> columns) {
            for (int c : columns)
                lists[c] += letters + QLatin1Char(' ');
        };
        for (const char *letter : {"J", "C", "S", "M"}) {
            if (found(d + QString::fromLatin1(letter)))
                add(QString::fromLatin1(letter), {4});
        }
        if (found(d + QStringLiteral("A")))
            add(QStringLiteral("A"), {5});
        if (found(d + QStringLiteral("S")))
            add(QStringLiteral("S"), {6, 9});
        for (const char *letter : {"R", "R+S"}) {
            if (found(d + QString::fromLatin1(letter))) {
                if (kDiameters[row] >= 301)
                    add(QString::fromLatin1(letter), {6, 9});
                else
                    add(QString::fromLatin1(letter), {6});
            }
        }
        if (found(d + QStringLiteral("B")))
            add(QStringLiteral("B"), {5, 6, 9});
        if (found(d + QStringLiteral("B+S")))
            add(QStringLiteral("B+S"), {7});
        if (found(QStringLiteral("P") + d))
            add(QStringLiteral("P"), {8});
        for (int c = 4; c <= 9; ++c)
            m_list->setItem(row, c, new QTableWidgetItem(lists[c]));
    }
}

// Out-of-range generations leave columns 1 to 3 as they were but are still stored in column 0.
// Columns 0 and 4 to 9 of the row must already hold items.
void dlg新旧ベルコール::applyGeneration(int row, int g)
{
    if (g >= 0 && g <= 3) {
        m_list->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(kGenerationNames[g])));
        m_list->setItem(row, 2, new QTableWidgetItem(m_list->item(row, kStandardColumn[g])->text()));
        m_list->setItem(row, 3,
                        new QTableWidgetItem(kOptionalColumn[g] < 0 ? QString()
                                                                     : m_list->item(row, kOptionalColumn[g])->text()));
    }
    m_list->item(row, 0)->setData(Qt::UserRole, g);
}

void dlg新旧ベルコール::Form_Load(bool showEdition, quint8 mode)
{
    m_mode = mode;
    // 2 stays until OK sets 1, and Finish relies on it to detect a close without OK.
    m_result = 2;
    m_editions->setVisible(showEdition);
    // These are the file and method Finish restores after a close without OK.
    m_keptFile = gstrDBFileName;
    m_keptMethod = gintMethodType;
    m_typeP->setVisible(gintMethodType == 4);
    m_editionGroup->button(gstrDBFileName == gstrNewestDBFileName ? 1 : 0)->setChecked(true);
    // Mode 1 hides buttons 0, 2, 3 and 4, and hides button 1 as well when type selection is
    // allowed.
    if (mode == 1) {
        for (int i : {0, 2, 3, 4})
            findChild<QWidget *>(QStringLiteral("cmdSelect(%1)").arg(i))->hide();
        if (gintTypeSelectAllowed == vbTrue)
            findChild<QWidget *>(QStringLiteral("cmdSelect(1)"))->hide();
    }
    // Column 0 items are created first because applyGeneration writes the generation into them.
    for (int row = 0; row < 15; ++row) {
        auto *d = new QTableWidgetItem(core::NumberText(kDiameters[row]));
        d->setTextAlignment(Qt::AlignCenter);
        m_list->setItem(row, 0, d);
    }
    fillModels();
    for (int row = 0; row < 15; ++row)
        applyGeneration(row, gclsVelkorData ? gclsVelkorData->Get_RingGenerationBySize(kDiameters[row]) : 0);
}

int dlg新旧ベルコール::pmtd_CallMain(QWidget *owner, bool showEdition, quint8 mode)
{
    dlg新旧ベルコール dialog(owner);
    dialog.Form_Load(showEdition, mode);
    dialog.exec();
    // Finish runs after exec however the dialog was closed.
    dialog.Finish();
    return dialog.result();
}

void dlg新旧ベルコール::Finish()
{
    // Restoration happens only in mode 1, only without OK, and only if the file or method differs
    // from what Form_Load kept.
    if (m_mode == 1 && m_result == 2 && (gstrDBFileName != m_keptFile || gintMethodType != m_keptMethod)) {
        gintMethodType = m_keptMethod;
        switchDatabase(m_keptFile);
    }
}

void dlg新旧ベルコール::cmdSelect_Click(int index)
{
    struct Button
    {
        bool all;
        int generation;
        int method; // 0 unchanged
    };
    // A method of 3 goes with the generation-2 buttons, and a method of 4 with the last button.
    const Button table[] = {{true, 0, 0}, {true, 1, 0}, {false, 0, 0}, {false, 1, 0},
                            {false, 2, 3}, {true, 2, 3}, {true, 3, 4}};
    const Button &b = table[index];
    const QString fileBefore = gstrDBFileName;
    const int methodBefore = gintMethodType;
    // The method is changed before the file is compared, so a method change alone also reloads at
    // 794.
    if (b.method != 0)
        gintMethodType = b.method;
    m_typeP->setVisible(gintMethodType == 4);
    if (m_mode == 1) {
        // Buttons other than 1, 5 and 6 keep the current file. For button 5, the edition radio
        // chooses between the newest file and Data_new_14.mdb.
        QString file = gstrDBFileName;
        if (index == 1)
            file = QStringLiteral("Data_new_13.mdb");
        else if (index == 5)
            file = m_editionGroup->checkedId() == 1 ? gstrNewestDBFileName : QStringLiteral("Data_new_14.mdb");
        else if (index == 6)
            file = gstrNewestDBFileName;
        if (file != fileBefore || gintMethodType != methodBefore)
            switchDatabase(file);
        // The lists are rebuilt even when nothing was reloaded.
        fillModels();
    }
    if (b.all) {
        for (int row = 0; row < 15; ++row)
            applyGeneration(row, b.generation);
    } else {
        for (const QModelIndex &i : m_list->selectionModel()->selectedRows())
            applyGeneration(i.row(), b.generation);
    }
}

void dlg新旧ベルコール::optVelkorCalc_Click(int index)
{
    QString file = gstrDBFileName;
    // The radio only moves between Data_new_14.mdb and the newest file, and any other file in use
    // is left alone.
    if (index == 1 && gstrDBFileName == QLatin1String("Data_new_14.mdb"))
        file = gstrNewestDBFileName;
    else if (index == 0 && gstrDBFileName == gstrNewestDBFileName)
        file = QStringLiteral("Data_new_14.mdb");
    if (file != gstrDBFileName)
        switchDatabase(file);
}

void dlg新旧ベルコール::cmdOK_Click()
{
    m_result = 1;
    FloorRecord first;
    // Floor 1 is read, its fifteen generations are overwritten from column 0's UserRole values,
    // and it is written back.
    gclsVelkorData->Get_Floor(1, first, true);
    for (int row = 0; row < 15; ++row)
        first.RingGeneration[std::size_t(row)] =
            zPBComProc::CByteSafe(m_list->item(row, 0)->data(Qt::UserRole).toInt());
    gclsVelkorData->Edit_Floor(first, true);
    accept();
}
