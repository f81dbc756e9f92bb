#include "shell/MainInputs.h"

#include "catalog/CatalogGlobals.h"
#include "controls/EditBoxWrapper.h"
#include "controls/Twips.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {

struct OrderEntry
{
    const char *name;
    int group;
};

// The Enter order. The two taper boxes share group 0 with the other
// controls; every other check box is a stop of its own.
constexpr OrderEntry kEnterOrder[] = {
    {"cboKouzou", 0},       {"cboGirType", 0},     {"cboSupport", 0},       {"txtName", 0},
    {"txtTori", 0},         {"cmdJiku", 0},        {"cboSeries", 0},        {"cboSize", 0},
    {"cmdBH", 0},           {"cboZaiF", 0},        {"cboZaiW", 0},          {"txtRCHarisei", 0},
    {"txtSpan", 0},         {"chktxtYukaKajyu", 2}, {"txtYukaKajyu", 0},    {"txtLw", 0},
    {"chkDirectLambda", 3}, {"txtDirectLambda", 0}, {"chkDirectDelta", 4},  {"txtDirectDelta", 0},
    {"chkUse4", 5},         {"chk等分布荷重", 6},  {"txtToubun", 0},        {"chk端部", 7},
    {"txtJointDisLF", 0},   {"chk右端部継手距離", 8}, {"txtJointDisRG", 0}, {"chkVQZJoint", 9},
    {"chk端部部材", 10},    {"cboSeriesLF", 0},    {"cboSizeLF", 0},        {"cmdBHLF", 0},
    {"cboZaiLF_F", 0},      {"cboZaiLF_W", 0},     {"txtRCHariseiLF", 0},   {"chkTepar_L", 0},
    {"chk右端部部材", 11},  {"cboSeriesRG", 0},    {"cboSizeRG", 0},        {"cmdBHRG", 0},
    {"cboZaiRG_F", 0},      {"cboZaiRG_W", 0},     {"txtRCHariseiRG", 0},   {"chkTerpar_R", 0},
    {"cmdNext", 0},         {"txtHolePos", 0},     {"txtHenshin", 0},       {"cboVelkorHole", 0},
    {"cboVelkorType", 0},   {"chkJoint", 12},      {"txtMDL", 0},           {"txtQDL", 0},
    {"txtMDS", 0},          {"txtQDS", 0},         {"txtMDS2", 0},          {"txtQDS2", 0},
    {"txtMDU", 0},          {"txtQDU", 0},         {"txtMDU2", 0},          {"txtQDU2", 0},
    {"cboVelkor", 0},       {"cmdBack", 0},
};
static_assert(std::size(kEnterOrder) == 62);

// The opening panel's controls (from txtHolePos on); the rest are the beam's.
constexpr int kFirstHoleControl = 45;

// -1 leaves a property at the engine's default.
struct EditBoxEntry
{
    const char *name;
    bool combo;
    bool nullStringOK;
    int numeric;
    int minorityOK;
    int rightNum;
};

constexpr EditBoxEntry kEditBoxes[] = {
    {"txtName", false, true, -1, -1, -1},
    {"txtTori", false, true, -1, -1, -1},
    {"cboSize", true, true, -1, -1, -1},
    {"cboSizeLF", true, true, -1, -1, -1},
    {"cboSizeRG", true, true, -1, -1, -1},
    {"txtRCHarisei", false, false, 1, 1, -1},
    {"txtRCHariseiLF", false, false, 1, 1, -1},
    {"txtRCHariseiRG", false, false, 1, 1, -1},
    {"txtJointDisLF", false, false, 1, 0, -1},
    {"txtJointDisRG", false, false, 1, 0, -1},
    {"txtSpan", false, false, 1, 0, -1},
    {"txtDirectLambda", false, false, 1, 1, 1},
    {"txtDirectDelta", false, false, 1, 1, 1},
    {"txtLw", false, false, 1, 1, 1},
    {"txtYukaKajyu", false, false, 1, 1, -1},
    {"txtFutanHaba", false, true, 1, 1, -1},
    {"txtToubun", false, true, 1, 1, 3},
    {"txtHenshin", false, false, 1, 1, 1},
    {"txtHolePos", false, false, 1, 0, -1},
    {"txtMDL", false, false, 1, 1, -1},
    {"txtQDL", false, false, 1, 1, -1},
    {"txtMDS", false, false, 1, 1, -1},
    {"txtQDS", false, false, 1, 1, -1},
    {"txtMDS2", false, false, 1, 1, -1},
    {"txtQDS2", false, false, 1, 1, -1},
    {"txtMDU", false, false, 1, 1, -1},
    {"txtQDU", false, false, 1, 1, -1},
    {"txtMDU2", false, false, 1, 1, -1},
    {"txtQDU2", false, false, 1, 1, -1},
};
static_assert(std::size(kEditBoxes) == 29);

QWidget *makeControl(const QString &name, QWidget *parent)
{
    QWidget *w = nullptr;
    if (name.startsWith(QLatin1String("cbo"))) {
        auto *combo = new QComboBox(parent);
        combo->setInsertPolicy(QComboBox::NoInsert);
        w = combo;
    } else if (name.startsWith(QLatin1String("txt"))) {
        w = new QLineEdit(parent);
    } else if (name.startsWith(QLatin1String("chk"))) {
        w = new QCheckBox(parent);
    } else {
        w = new QPushButton(parent);
    }
    w->setObjectName(name);
    return w;
}

void fill(QComboBox *combo, const QStringList &items, const QList<int> &data = {})
{
    combo->clear();
    for (int i = 0; i < items.size(); ++i)
        combo->addItem(items[i], i < data.size() ? QVariant(data[i]) : QVariant());
}

} // namespace

MainInputs::MainInputs(QWidget *beamPanel, QWidget *holePanel, QWidget *cmdNext, QWidget *cmdBack,
                       QObject *parent)
    : QObject(parent)
{
    // The panels' own layouts place these later; until then they stand in
    // the Enter order, four to a row.
    // The beam's inputs stand in the frame "梁", whose height the service
    // mode raises to show the per-beam settings button at its foot.
    auto *beamLayout = new QVBoxLayout(beamPanel);
    auto *beamFrame = new QGroupBox(QStringLiteral("梁"), beamPanel);
    beamFrame->setObjectName(QStringLiteral("fra梁"));
    beamFrame->setFixedHeight(controls::toPixels(8775));
    beamLayout->addWidget(beamFrame);
    beamLayout->addStretch(1);
    m_controls.insert(beamFrame->objectName(), beamFrame);
    auto *beamGrid = new QGridLayout(beamFrame);
    auto *holeGrid = new QGridLayout(holePanel);
    int beamCount = 0;
    int holeCount = 0;
    for (int i = 0; i < int(std::size(kEnterOrder)); ++i) {
        const QString name = QString::fromUtf8(kEnterOrder[i].name);
        QWidget *w = nullptr;
        if (name == QLatin1String("cmdNext"))
            w = cmdNext;
        else if (name == QLatin1String("cmdBack"))
            w = cmdBack;
        else if (i < kFirstHoleControl) {
            w = makeControl(name, beamFrame);
            beamGrid->addWidget(w, beamCount / 4, beamCount % 4);
            ++beamCount;
        } else {
            w = makeControl(name, holePanel);
            holeGrid->addWidget(w, holeCount / 4, holeCount % 4);
            ++holeCount;
        }
        m_controls.insert(name, w);
    }
    // The load-bearing width is kept but never shown.
    QWidget *futan = makeControl(QStringLiteral("txtFutanHaba"), beamFrame);
    futan->hide();
    m_controls.insert(futan->objectName(), futan);
    // The neighbouring model of the minimum pitch is chosen outside the Enter order.
    QWidget *neighbour = makeControl(QStringLiteral("cboPMinVelkor"), holePanel);
    holeGrid->addWidget(neighbour, holeCount / 4, holeCount % 4);
    ++holeCount;
    m_controls.insert(neighbour->objectName(), neighbour);
    auto *girderSetting = new QPushButton(QStringLiteral("設計条件の梁毎設定"), beamFrame);
    girderSetting->setObjectName(QStringLiteral("cmdGirderSetting"));
    girderSetting->hide();
    m_controls.insert(girderSetting->objectName(), girderSetting);
    beamGrid->addWidget(girderSetting, beamCount / 4 + 2, 0, 1, 2);
    beamGrid->setRowStretch(beamCount / 4 + 1, 1);
    holeGrid->setRowStretch(holeCount / 4 + 1, 1);
}

MainInputs::~MainInputs() = default;

QComboBox *MainInputs::combo(const QString &name) const
{
    return qobject_cast<QComboBox *>(control(name));
}

QVector<double> MainInputs::CatalogSizes()
{
    QVector<double> sizes;
    gclsVelkor.Get_SizeList(sizes);
    return sizes.mid(1);
}

QStringList MainInputs::UsableModelMarks()
{
    QStringList marks;
    if (!gclsVelkorData)
        return marks;
    QVector<RingRecord> table;
    const int count = gclsVelkor.Get_RingTable(table);
    QVector<RingRecord> usable;
    const int n = gclsVelkorData->Get_RingModelList(table, count, usable);
    for (int i = 1; i <= n; ++i)
        marks << usable[i].Mark;
    return marks;
}

void MainInputs::FillLists()
{
    const auto q = [](const char *s) { return QString::fromUtf8(s); };
    const QStringList series = {q("1 - ロールH(内法)"), q("2 - ロールH(外法)"), q("3 - ビルドH")};
    const QStringList grades = {q("400N/m㎡"), q("490N/m㎡")};
    const QList<int> gradeData = {400, 490};

    fill(combo(q("cboGirType")), {q("1 - 大梁"), q("2 - 小梁"), q("3 - 片持梁")});
    fill(combo(q("cboKouzou")), {q("1 - S造"), q("2 - SRC造")});
    for (const char *name : {"cboSeries", "cboSeriesLF", "cboSeriesRG"})
        fill(combo(q(name)), series);
    for (const char *name : {"cboZaiF", "cboZaiW", "cboZaiLF_F", "cboZaiLF_W", "cboZaiRG_F", "cboZaiRG_W"})
        fill(combo(q(name)), grades, gradeData);
    FillCatalogLists(CatalogSizes(), UsableModelMarks());
    fill(combo(q("cboSupport")), {q("1 - 両端固定"), q("2 - 両端ピン"), q("3 - 片ピン")});
}

void MainInputs::FillCatalogLists(const QVector<double> &sizes, const QStringList &modelMarks)
{
    QStringList diameters;
    for (double d : sizes)
        diameters << QString::number(d, 'g', 15);
    fill(combo(QStringLiteral("cboVelkorHole")), diameters);
    QComboBox *models = combo(QStringLiteral("cboPMinVelkor"));
    if (!models)
        return;
    fill(models, modelMarks);
    models->setCurrentIndex(modelMarks.isEmpty() ? -1 : 0);
}

void MainInputs::RegisterEnterOrder()
{
    for (const OrderEntry &e : kEnterOrder) {
        QWidget *w = control(QString::fromUtf8(e.name));
        m_crInput.SetControlBox(w, e.group);
    }
}

void MainInputs::CreateEditBoxes()
{
    for (const EditBoxEntry &e : kEditBoxes) {
        const QString name = QString::fromUtf8(e.name);
        auto *box = new cls_fenEditBox(this);
        box->setObjectName(QStringLiteral("mobjEditBox_") + name);
        m_editBoxes.insert(name, box);
        if (e.combo)
            box->setPrpComboBox(combo(name));
        else
            box->setPrpTextBox(qobject_cast<QLineEdit *>(control(name)));
        box->setPrpNullStringOK(e.nullStringOK);
        if (e.numeric >= 0)
            box->setPrpNumeric(e.numeric != 0);
        if (e.minorityOK >= 0)
            box->setPrpMinorityOK(e.minorityOK != 0);
        if (e.rightNum >= 0)
            box->setPrpRightNum(e.rightNum);
    }
    // Installed after the wrappers so the Enter navigation sees each key
    // before the box's own rules do.
    for (int i = 1; i <= m_crInput.count(); ++i) {
        QWidget *w = m_crInput.entry(i).control;
        w->installEventFilter(this);
    }
}

bool MainInputs::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The result is not used: the control still receives the key.
        if (keyPreview)
            keyPreview(key->key(), key->modifiers());
        else
            m_crInput.KeyDown(key->key(), key->modifiers());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace shell
