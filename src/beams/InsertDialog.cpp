/*
 * Dialog for inserting floors from another project into the open one. pmtd_CallMain builds the
 * dialog on the stack and calls Load, which fills the table with the other project's floors, all
 * ticked. OK then hands the ticked floor IDs and the chosen mode to shell::InsertFloors. The
 * result is 1 only after an insert and stays 2 on cancel. resizeEvent lays the controls out in
 * twips from the dialog's size and finds them by the object names the constructor gives them.
 */
#include "beams/InsertDialog.h"

#include "controls/Twips.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/ProjectInsert.h"
#include "state/ModMain.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

dlg挿入::dlg挿入(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlg挿入"));
    setWindowTitle(QStringLiteral("ファイルの挿入"));
    // Sizes and positions are given in twips and turned into pixels by controls::toPixels.
    resize(controls::toPixels(8700, 5200));
    auto *list = new QGroupBox(QStringLiteral("挿入するファイルの内容"), this);
    list->setObjectName(QStringLiteral("fraList"));
    m_list = new QTableWidget(0, 3, list);
    m_list->setObjectName(QStringLiteral("grdList"));
    m_list->setHorizontalHeaderLabels({QString(), QStringLiteral("階名称"), QStringLiteral("梁データ数")});
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setColumnWidth(0, controls::toPixels(300));
    m_list->setColumnWidth(1, controls::toPixels(1200));
    m_list->setColumnWidth(2, controls::toPixels(1200));
    m_list->move(controls::toPixels(120), controls::toPixels(300));
    auto *all = new QPushButton(QStringLiteral("すべて選択 "), list);
    all->setObjectName(QStringLiteral("cmdSelectAll"));
    all->move(controls::toPixels(120), 0);
    auto *none = new QPushButton(QStringLiteral("すべて解除 "), list);
    none->setObjectName(QStringLiteral("cmdCancelAll"));
    connect(all, &QPushButton::clicked, this, [this] { cmdSelectAll_Click(true); });
    connect(none, &QPushButton::clicked, this, [this] { cmdSelectAll_Click(false); });

    auto *options = new QGroupBox(QStringLiteral("挿入方法"), this);
    options->setObjectName(QStringLiteral("fraOpt"));
    auto *optionLayout = new QVBoxLayout(options);
    const char *const captions[] = {"階を追加してデータを挿入", "現在開いている階にデータを挿入"};
    auto *group = new QButtonGroup(this);
    // No radio button is checked at first, so m_modes[0] reads false until the user picks it.
    for (int i = 0; i < 2; ++i) {
        m_modes[i] = new QRadioButton(QString::fromUtf8(captions[i]), options);
        m_modes[i]->setObjectName(QStringLiteral("optMode(%1)").arg(i));
        group->addButton(m_modes[i], i);
        optionLayout->addWidget(m_modes[i]);
    }
    options->resize(controls::toPixels(3900, 1200));
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void dlg挿入::Load(const clsVELKORData &second, qint32 currentFloorId)
{
    // Only a pointer to the other store is kept. pmtd_CallMain keeps the store alive for the whole
    // exec.
    m_second = &second;
    m_currentFloorId = currentFloorId;
    // This is reset so that closing or cancelling after a reload still reports 2.
    m_result = 2;
    m_list->setRowCount(0);
    // In the other project's tab order, every floor ticked.
    for (const FloorRecord &floor : FloorsInTabOrder(second)) {
        const int row = m_list->rowCount();
        m_list->insertRow(row);
        auto *tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        tick->setCheckState(Qt::Checked);
        // The floor ID rides on the tick item, and cmdOK_Click reads it back from there.
        tick->setData(Qt::UserRole, floor.FloorID);
        m_list->setItem(row, 0, tick);
        m_list->setItem(row, 1, new QTableWidgetItem(floor.FloorName));
        // The count shown is the number of beam IDs the floor record holds.
        m_list->setItem(row, 2, new QTableWidgetItem(QString::number(floor.GirderIDs.size())));
    }
}

int dlg挿入::pmtd_CallMain(QWidget *owner, const clsVELKORData &second, qint32 currentFloorId)
{
    dlg挿入 dialog(owner);
    dialog.Load(second, currentFloorId);
    dialog.exec();
    return dialog.result();
}

void dlg挿入::cmdSelectAll_Click(bool ticked)
{
    for (int r = 0; r < m_list->rowCount(); ++r)
        m_list->item(r, 0)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void dlg挿入::cmdOK_Click()
{
    QList<qint32> floors;
    // The IDs are collected in table order, which is the other project's tab order.
    for (int r = 0; r < m_list->rowCount(); ++r) {
        if (m_list->item(r, 0)->checkState() == Qt::Checked)
            floors << m_list->item(r, 0)->data(Qt::UserRole).toInt();
    }
    // With nothing ticked, an error is shown and the dialog stays open with its result still 2.
    if (floors.isEmpty()) {
        modMain::MsgError(QStringLiteral("挿入する階が選択されていません。"));
        return;
    }
    // Without a choice the beams go into the floor open now.
    shell::InsertFloors(*gclsVelkorData, *m_second, floors, m_modes[0]->isChecked(), m_currentFloorId);
    m_result = 1;
    accept();
}

void dlg挿入::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const double W = controls::toTwips(width());
    const double H = controls::toTwips(height());
    auto *list = findChild<QWidget *>(QStringLiteral("fraList"));
    // The list frame leaves 4300 twips on the right for the options and buttons. At the initial
    // 8700 x 5200, the frame is 4400 x 4450.
    list->setGeometry(controls::TwipsRect{120, 120, std::max(0.0, W - 4300), std::max(0.0, H - 750)}.toPixels());
    const double listW = controls::toTwips(list->width());
    const double listH = controls::toTwips(list->height());
    // The table sits 500 twips narrower and 1000 shorter than its frame.
    m_list->resize(controls::toPixels(std::max(0.0, listW - 500), std::max(0.0, listH - 1000)));
    findChild<QWidget *>(QStringLiteral("fraOpt"))->move(controls::toPixels(W - 4100), controls::toPixels(120));
    auto *all = findChild<QWidget *>(QStringLiteral("cmdSelectAll"));
    // The two select buttons sit 500 twips above the frame's bottom, with the clear button 1700
    // twips to the right of the select button.
    all->move(all->x(), controls::toPixels(listH - 500));
    findChild<QWidget *>(QStringLiteral("cmdCancelAll"))->move(all->x() + controls::toPixels(1700), all->y());
    auto *cancel = findChild<QWidget *>(QStringLiteral("cmdCancel"));
    cancel->move(controls::toPixels(W - 1800), controls::toPixels(H - 1200));
    // OK shares Cancel's row, 3500 twips from the right edge against Cancel's 1800.
    findChild<QWidget *>(QStringLiteral("cmdOK"))->move(controls::toPixels(W - 3500), cancel->y());
}
