/*
 * Renames the marks of the current floor's beams in bulk. InstallRenameCommand registers a menu
 * command that gathers the floor's girders and their marks in parallel lists and passes the marks
 * to pmtd_CallMain, which runs the modal dialog. In the dialog the user selects rows and enters a
 * prefix and a start number. 変更確認 previews the result in column 3 through MakeNewNames, and OK
 * stores the renumbered marks with result 1. The command then writes back only the girders whose
 * mark changed and refreshes the beam list.
 */
#include "beams/RenameDialog.h"

#include "controls/EditBoxWrapper.h"
#include "controls/OutlineGrid.h"
#include "controls/WindowUtilities.h"
#include "core/CADProc.h"
#include "core/ComProc.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/MainWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace beams {

// Numbers only the selected rows, in row order whatever the order of selectedRows. Row numbers
// outside 1 to marks.size() are ignored. With 12 marks, rows {2,5}, prefix " G", start 1 and
// zeroFill, index 1 becomes "G01" and index 4 becomes "G02".
QStringList MakeNewNames(const QStringList &marks, const QList<int> &selectedRows, const QString &prefix,
                         double start, bool zeroFill)
{
    // The fill width comes from the count of all marks, not of the selected ones: 12 marks give 2
    // digits, 9 give 1.
    const int width = zeroFill ? int(QString::number(marks.size()).size()) : 0;
    const QString head = prefix.trimmed();
    qint64 number = qint64(zPBCADProc::RoundEx(start, 0, 0));
    QStringList out = marks;
    for (int row = 1; row <= marks.size(); ++row) {
        if (!selectedRows.contains(row))
            continue;
        // A number wider than the fill keeps all its digits.
        out[row - 1] = head + QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
        // The counter advances only for selected rows, so numbering has no gaps.
        ++number;
    }
    return out;
}

} // namespace beams

dlgNameAllEdit::dlgNameAllEdit(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgNameAllEdit"));
    setWindowTitle(QStringLiteral("梁符号の一括変更"));
    controls::FixDialogSize(*this);
    auto *layout = new QGridLayout(this);
    auto *frame = new QGroupBox(this);
    auto *frameLayout = new QVBoxLayout(frame);
    // Columns: position, old mark, arrow, and the preview, which stays empty until 変更確認 is
    // pressed.
    m_list = new QTableWidget(0, 4, frame);
    m_list->setObjectName(QStringLiteral("vsFlexGrid1"));
    m_list->setHorizontalHeaderLabels(
        {QStringLiteral("No."), QStringLiteral(" [変更前] "), QString(), QStringLiteral(" [変更後] ")});
    m_list->verticalHeader()->hide();
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Each click toggles a row, so any set of rows can be chosen.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMinimumSize(320, 260);
    frameLayout->addWidget(m_list);
    auto *buttons = new QHBoxLayout;
    auto *all = new QPushButton(QStringLiteral("すべて選択 "), frame);
    all->setObjectName(QStringLiteral("cmdSelectAll"));
    auto *none = new QPushButton(QStringLiteral("すべて解除 "), frame);
    none->setObjectName(QStringLiteral("cmdCancelAll"));
    buttons->addWidget(all);
    buttons->addWidget(none);
    frameLayout->addLayout(buttons);
    // The list frame spans all five layout rows of column 0; the inputs sit in columns 1 and 2.
    layout->addWidget(frame, 0, 0, 5, 1);

    layout->addWidget(new QLabel(QStringLiteral("接頭文字"), this), 0, 1);
    m_prefix = new QLineEdit(this);
    m_prefix->setObjectName(QStringLiteral("txtData(0)"));
    layout->addWidget(m_prefix, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("開始番号"), this), 1, 1);
    m_start = new QLineEdit(QStringLiteral("1"), this);
    m_start->setObjectName(QStringLiteral("txtData(1)"));
    layout->addWidget(m_start, 1, 2);
    m_zero = new QCheckBox(QStringLiteral("番号揃え(01,02・・・)"), this);
    m_zero->setObjectName(QStringLiteral("chkZero"));
    layout->addWidget(m_zero, 2, 1, 1, 2);
    auto *check = new QPushButton(QStringLiteral("変更確認"), this);
    check->setObjectName(QStringLiteral("cmdCheck"));
    layout->addWidget(check, 3, 1, 1, 2);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *closing = new QHBoxLayout;
    closing->addWidget(ok);
    closing->addWidget(cancel);
    layout->addLayout(closing, 4, 1, 1, 2, Qt::AlignBottom);

    connect(all, &QPushButton::clicked, this, [this] { selectAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { selectAll(false); });
    connect(check, &QPushButton::clicked, this, &dlgNameAllEdit::cmdCheck_Click);
    connect(ok, &QPushButton::clicked, this, &dlgNameAllEdit::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *prefixBox = new cls_fenEditBox(this);
    prefixBox->setPrpTextBox(m_prefix);
    // The prefix may be left empty, giving bare numbers.
    prefixBox->setPrpNullStringOK(true);
    auto *startBox = new cls_fenEditBox(this);
    startBox->setPrpTextBox(m_start);
    // The start takes only whole numbers from 0 to 100000.
    startBox->setPrpNumeric(true);
    startBox->setPrpMinusOK(false);
    startBox->setPrpMinorityOK(false);
    startBox->setPrpMin(0);
    startBox->setPrpMax(100000);
    // Prefix, start and the check button take part in Enter navigation through m_crInput and the
    // dialog's event filter.
    for (QWidget *w : {static_cast<QWidget *>(m_prefix), static_cast<QWidget *>(m_start), static_cast<QWidget *>(check)}) {
        m_crInput.SetControlBox(w, 0);
        w->installEventFilter(this);
    }
}

void dlgNameAllEdit::Load(const QStringList &marks)
{
    m_marks = marks;
    // Reset to 2, so anything other than OK leaves the caller's marks as they were.
    m_result = 2;
    m_list->setRowCount(int(marks.size()));
    for (int i = 0; i < marks.size(); ++i) {
        m_list->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        m_list->setItem(i, 1, new QTableWidgetItem(marks[i]));
        m_list->setItem(i, 2, new QTableWidgetItem(QStringLiteral("→")));
        m_list->setItem(i, 3, new QTableWidgetItem);
    }
    for (int c = 0; c <= 2; ++c)
        m_list->resizeColumnToContents(c);
}

// An empty list returns 2 without showing the dialog. Marks are replaced only when the result is
// 1, and they keep their count and order, so the caller's parallel lists stay aligned.
int dlgNameAllEdit::pmtd_CallMain(QWidget *owner, QStringList &marks)
{
    if (marks.isEmpty())
        return 2;
    dlgNameAllEdit dialog(owner);
    dialog.Load(marks);
    dialog.exec();
    if (dialog.result() == 1)
        marks = dialog.marks();
    return dialog.result();
}

QList<int> dlgNameAllEdit::selectedRows() const
{
    QList<int> rows;
    // The selection model's rows are 0-based; MakeNewNames expects 1-based.
    for (const QModelIndex &i : m_list->selectionModel()->selectedRows())
        rows << i.row() + 1;
    return rows;
}

QStringList dlgNameAllEdit::renumbered() const
{
    return beams::MakeNewNames(m_marks, selectedRows(), m_prefix->text(), zPBComProc::CDblSafe(m_start->text()),
                               m_zero->isChecked());
}

void dlgNameAllEdit::cmdCheck_Click()
{
    // Preview only: m_marks is untouched, and unselected rows show their old mark.
    const QStringList preview = renumbered();
    for (int i = 0; i < preview.size(); ++i)
        m_list->item(i, 3)->setText(preview[i]);
    m_list->resizeColumnToContents(3);
}

void dlgNameAllEdit::cmdOK_Click()
{
    // Recomputed from the current inputs, so OK works without a preview first.
    m_marks = renumbered();
    m_result = 1;
    accept();
}

void dlgNameAllEdit::selectAll(bool selected)
{
    if (selected)
        m_list->selectAll();
    else
        m_list->clearSelection();
}

bool dlgNameAllEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter moves on and goes no further.
        if (m_crInput.KeyDown(key->key(), key->modifiers())
            && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

namespace beams {

void InstallRenameCommand(frmMain &window)
{
    window.setCommand(QStringLiteral("mnuEditNameAll"), [&window] {
        // beams and marks are filled in step, so index i refers to the same girder in both.
        QList<GirderRecord> beams;
        QStringList marks;
        for (qint32 i = 1; i <= gclsVelkorData->Get_GirderCount(); ++i) {
            GirderRecord g;
            if (gclsVelkorData->Get_Girder(i, g, true) && g.FloorID == window.records().floor().FloorID) {
                beams << g;
                marks << g.GirderMark;
            }
        }
        if (dlgNameAllEdit::pmtd_CallMain(&window, marks) != 1)
            return;
        for (int i = 0; i < beams.size(); ++i) {
            // Unchanged marks are not written back.
            if (beams[i].GirderMark == marks[i])
                continue;
            beams[i].GirderMark = marks[i];
            gclsVelkorData->Edit_Girder(beams[i], true);
        }
        window.RefreshGirderList(QString());
        // The flag is held while the row is set by code and released when the lambda ends.
        const ScopedFlag byCode = window.hold(shell::WindowFlag::RowByCode);
        window.girderList()->setRow(2);
    });
}

} // namespace beams
