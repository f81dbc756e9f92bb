#include "shell/MainInputs.h"

#include "catalog/CatalogGlobals.h"
#include "controls/EditBoxWrapper.h"
#include "controls/Twips.h"
#include "core/Text.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace shell {

namespace {

struct OrderEntry
{
    const char *name;
    // Passed unchanged to SetControlBox as the control's group.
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
// The count is fixed because kFirstHoleControl indexes into this table: index 44 is cmdNext and
// index 45 is txtHolePos. Inserting an entry before them moves the split without changing this
// count.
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
    // rightNum is passed on as a number; numeric and minorityOK are passed as booleans, nonzero
    // meaning true.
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
// txtFutanHaba is wrapped here although it is not in the Enter order; the constructor creates it
// separately so that the lookup succeeds.
static_assert(std::size(kEditBoxes) == 29);

// The captions of the inputs: the beam list's column headers and the
// meanings of the fields. A check box or a button carries its own text; a
// box without a caption here is captioned by the table it stands in.
struct Caption
{
    // kCheckedBoxes and labelName reuse this struct as a pair of names.
    const char *control;
    const char *text;
};

constexpr Caption kCaptions[] = {
    {"cboKouzou", "構造"},
    {"cboGirType", "種別"},
    {"cboSupport", "支持条件"},
    {"txtName", "梁符号"},
    {"txtTori", "通り"},
    {"cmdJiku", "軸力"},
    {"cboSeries", "シリーズ"},
    {"cboSize", "サイズ"},
    {"cmdBH", "ビルドH"},
    {"cboZaiF", "材質(フランジ)"},
    {"cboZaiW", "材質(ウェブ)"},
    {"txtRCHarisei", "RC梁せい Drc"},
    {"txtSpan", "長さLo"},
    {"chktxtYukaKajyu", "床荷重 (N/㎡)"},
    {"txtLw", "負担幅 Lw"},
    {"chkDirectLambda", "長期許容耐力 λ(%)"},
    {"chkDirectDelta", "たわみ 1/"},
    {"chkUse4", "塑性化領域外で Mp に達しない"},
    {"chk等分布荷重", "等分布荷重を直接入力"},
    {"txtToubun", "等分布荷重 w (kN/m)"},
    {"chk端部", "端部"},
    {"txtJointDisLF", "継手距離 Lt"},
    {"chk右端部継手距離", "右端部継手距離"},
    {"chkVQZJoint", "継手考慮"},
    {"chk端部部材", "端部部材"},
    {"cboSeriesLF", "端部 シリーズ"},
    {"cboSizeLF", "端部 サイズ"},
    {"cmdBHLF", "ビルドH"},
    {"cboZaiLF_F", "端部 材質(フランジ)"},
    {"cboZaiLF_W", "端部 材質(ウェブ)"},
    {"txtRCHariseiLF", "端部 RC梁せい"},
    {"chkTepar_L", "テーパー"},
    {"chk右端部部材", "右端部部材"},
    {"cboSeriesRG", "右端部 シリーズ"},
    {"cboSizeRG", "右端部 サイズ"},
    {"cmdBHRG", "ビルドH"},
    {"cboZaiRG_F", "右端部 材質(フランジ)"},
    {"cboZaiRG_W", "右端部 材質(ウェブ)"},
    {"txtRCHariseiRG", "右端部 RC梁せい"},
    {"chkTerpar_R", "テーパー"},
    {"txtHolePos", "孔位置Lh"},
    {"txtHenshin", "高さE"},
    {"cboVelkorHole", "孔径"},
    {"cboVelkorType", "型式"},
    {"chkJoint", "継手考慮"},
    {"cboVelkor", "設置可否の型式"},
    {"cboPMinVelkor", "隣接孔の型式"},
};

// The stress boxes stand in the table of design stresses of the study.
bool inStressTable(const QString &name)
{
    // Built once, on the first call. These boxes are created with the opening panel as parent but
    // are never put into its grid.
    static const QStringList boxes = {QStringLiteral("txtMDL"),  QStringLiteral("txtQDL"),  QStringLiteral("txtMDS"),
                                      QStringLiteral("txtQDS"),  QStringLiteral("txtMDS2"), QStringLiteral("txtQDS2"),
                                      QStringLiteral("txtMDU"),  QStringLiteral("txtQDU"),  QStringLiteral("txtMDU2"),
                                      QStringLiteral("txtQDU2")};
    return boxes.contains(name);
}

// A criterion's check box captions the box of its value beside it.
constexpr Caption kCheckedBoxes[] = {
    {"chktxtYukaKajyu", "txtYukaKajyu"}, {"chkDirectLambda", "txtDirectLambda"}, {"chkDirectDelta", "txtDirectDelta"},
    {"chk等分布荷重", "txtToubun"},      {"chk右端部継手距離", "txtJointDisRG"},
};

// The caption label of an input: "lbl" and its name, but for the labels the
// panels' rules address by names of their own.
QString labelName(const QString &control)
{
    static const Caption own[] = {
        {"txtHolePos", "lblHolePos"},
        {"txtJointDisLF", "lbl継手距離"},
        {"txtHenshin", "lblHenshin"},
        {"cboZaiF", "lblStdF"},
        {"cboZaiW", "lblStdW"},
        {"cboZaiLF_F", "lblStdLF_F"},
        {"cboZaiLF_W", "lblStdLF_W"},
        {"cboZaiRG_F", "lblStdRG_F"},
        {"cboZaiRG_W", "lblStdRG_W"},
        {"txtRCHarisei", "lblRCHarisei"},
        {"txtRCHariseiLF", "lblRCHariseiLF"},
        {"txtRCHariseiRG", "lblRCHariseiRG"},
        {"txtLw", "lbltxtFutanHaba"},
        {"cboSizeLF", "lbl端部部材(0)"},
        {"cboSizeRG", "lbl右端部部材(0)"},
    };
    // First match wins; a name not in the table gets the plain prefix.
    for (const Caption &c : own) {
        if (control == QString::fromUtf8(c.control))
            return QString::fromUtf8(c.text);
    }
    // For example, "cboSupport" gives "lblcboSupport".
    return QStringLiteral("lbl") + control;
}

// Places the controls with their captions, one caption-control pair to a
// row. Each input keeps its caption in the property "caption".
class CaptionedGrid
{
public:
    explicit CaptionedGrid(QGridLayout *grid) : m_grid(grid)
    {
        // Rows are filled from 0 down; the caption is in column 0, the control in column 1, and
        // column 2 is left for the extras laid in later.
        m_grid->setVerticalSpacing(2);
    }

    void place(QWidget *control)
    {
        const QString name = control->objectName();
        QString caption;
        // No break, so the last match would win; the caption stays empty for a name absent from
        // kCaptions.
        for (const Caption &c : kCaptions) {
            if (name == QString::fromUtf8(c.control))
                caption = QString::fromUtf8(c.text);
        }
        // Checked before anything else, so the value box shares its check box's row and takes that
        // caption. m_partner stays set until the box arrives; controls placed in between take rows
        // of their own.
        if (name == m_partner) {
            // The value box takes the cell its check box opened.
            control->setProperty("caption", m_partnerCaption);
            m_grid->addWidget(control, m_partnerRow, m_partnerColumn + 1);
            m_partner.clear();
            return;
        }
        // The row is taken before the increment; a partner box takes no row.
        const int row = m_cell;
        const int column = 0;
        ++m_cell;
        control->setProperty("caption", caption);
        // A check box shows its caption as its text and gets no separate label.
        if (auto *check = qobject_cast<QCheckBox *>(control)) {
            check->setText(caption);
            // Only a check box with a partner stays in column 0, leaving column 1 for its value
            // box.
            for (const Caption &pair : kCheckedBoxes) {
                if (name == QString::fromUtf8(pair.control)) {
                    m_partner = QString::fromUtf8(pair.text);
                    m_partnerCaption = caption;
                    m_partnerRow = row;
                    m_partnerColumn = column;
                    m_grid->addWidget(control, row, column);
                    return;
                }
            }
            // Any other check box spans both columns.
            m_grid->addWidget(control, row, column, 1, 2);
            return;
        }
        // A button keeps a text it already has. The buttons made by makeControl start empty and
        // take the caption; cmdNext and cmdBack never reach this point.
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            if (button->text().isEmpty())
                button->setText(caption);
            m_grid->addWidget(control, row, column, 1, 2);
            return;
        }
        // Every other input gets a label in column 0, made under the control's own parent. The
        // label is named by labelName so that the panels' rules and the lock find it.
        auto *label = new QLabel(caption, control->parentWidget());
        label->setObjectName(labelName(name));
        label->setBuddy(control);
        m_grid->addWidget(label, row, column);
        m_grid->addWidget(control, row, column + 1);
    }

    // A heading over the rows that follow.
    void heading(QWidget *label)
    {
        // Spans three columns so that it also covers column 2, the column the extras use.
        m_grid->addWidget(label, m_cell++, 0, 1, 3);
    }

    // The number of rows used so far; the constructor puts the settings button below them.
    int rows() const { return m_cell; }

private:
    QGridLayout *m_grid;
    int m_cell = 0;
    QString m_partner;
    QString m_partnerCaption;
    int m_partnerRow = 0;
    int m_partnerColumn = 0;
};

QWidget *makeControl(const QString &name, QWidget *parent)
{
    QWidget *w = nullptr;
    // The prefix picks the class: "cbo", "txt" or "chk", and anything else, such as "cmd", becomes
    // a push button.
    if (name.startsWith(QLatin1String("cbo"))) {
        auto *combo = new QComboBox(parent);
        // NoInsert keeps typed text out of the item list.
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

// Puts extra into the row of twin: in the given column, or over twin itself
// (a stand-in shown instead of it).
void placeBeside(QGridLayout *grid, QWidget *twin, QWidget *extra, int column = -1)
{
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    // The twin's position, read from the grid, so it has to be placed there already.
    grid->getItemPosition(grid->indexOf(twin), &row, &col, &rowSpan, &colSpan);
    // With no column given, extra covers the twin's cell with the same span, so showing one and
    // hiding the other swaps them in place.
    if (column < 0)
        grid->addWidget(extra, row, col, rowSpan, colSpan);
    else
        grid->addWidget(extra, row, column);
}

void fill(QComboBox *combo, const QStringList &items, const QList<int> &data = {})
{
    // Clears first. Items beyond the end of data get an empty QVariant.
    combo->clear();
    for (int i = 0; i < items.size(); ++i)
        combo->addItem(items[i], i < data.size() ? QVariant(data[i]) : QVariant());
}

} // namespace

MainInputs::MainInputs(QWidget *beamPanel, QWidget *holePanel, QWidget *cmdNext, QWidget *cmdBack,
                       QObject *parent)
    : QObject(parent)
{
    // The inputs stand in the Enter order with their captions, one to a row.
    // The beam's inputs stand in the frame "梁"; the service mode shows the
    // per-beam settings button at its foot, and the frame grows with it.
    auto *beamLayout = new QVBoxLayout(beamPanel);
    // Kept under "fra梁" so that addPanelExtras can reach the frame through control().
    auto *beamFrame = new QGroupBox(QStringLiteral("梁"), beamPanel);
    beamFrame->setObjectName(QStringLiteral("fra梁"));
    beamLayout->addWidget(beamFrame);
    // The stretch below the frame keeps it at the top of the beam panel.
    beamLayout->addStretch(1);
    m_controls.insert(beamFrame->objectName(), beamFrame);
    auto *beamGrid = new QGridLayout(beamFrame);
    auto *holeGrid = new QGridLayout(holePanel);
    // Each grid counts its own rows.
    CaptionedGrid beamCells(beamGrid);
    CaptionedGrid holeCells(holeGrid);
    for (int i = 0; i < int(std::size(kEnterOrder)); ++i) {
        const QString name = QString::fromUtf8(kEnterOrder[i].name);
        QWidget *w = nullptr;
        // The two navigation buttons come from the caller. They are registered for the Enter order
        // but never placed in a grid here.
        if (name == QLatin1String("cmdNext"))
            w = cmdNext;
        else if (name == QLatin1String("cmdBack"))
            w = cmdBack;
        else if (i < kFirstHoleControl) {
            w = makeControl(name, beamFrame);
            // The heading takes the row just above the first load criterion.
            if (name == QLatin1String("chktxtYukaKajyu")) {
                // The load criteria under their heading: the least load governs.
                auto *heading = new QLabel(QStringLiteral("等分布荷重（長期荷重）　　下記のうち最も小さい荷重を採用"),
                                           beamFrame);
                heading->setObjectName(QStringLiteral("lbl設計条件(0)"));
                beamCells.heading(heading);
            }
            beamCells.place(w);
        } else {
            w = makeControl(name, holePanel);
            if (!inStressTable(name))
                holeCells.place(w);
        }
        // Stored under its object name, which is what control() and RegisterEnterOrder look up.
        m_controls.insert(name, w);
    }
    // The load-bearing width is kept but never shown.
    QWidget *futan = makeControl(QStringLiteral("txtFutanHaba"), beamFrame);
    futan->hide();
    m_controls.insert(futan->objectName(), futan);
    // The neighbouring model of the minimum pitch is chosen outside the Enter order.
    QWidget *neighbour = makeControl(QStringLiteral("cboPMinVelkor"), holePanel);
    // Placed after the Enter-order controls, so it stands at the foot of the opening grid.
    // FillCatalogLists fills it.
    holeCells.place(neighbour);
    m_controls.insert(neighbour->objectName(), neighbour);
    // The extras copy captions and cell positions set by place(), so they must come after the
    // loop.
    addPanelExtras(beamGrid, holeGrid);
    auto *girderSetting = new QPushButton(QStringLiteral("設計条件の梁毎設定"), beamFrame);
    girderSetting->setObjectName(QStringLiteral("cmdGirderSetting"));
    girderSetting->hide();
    m_controls.insert(girderSetting->objectName(), girderSetting);
    // Row rows() is left empty and stretches, so the settings button, two rows below the last
    // input, stays at the foot of the frame.
    beamGrid->addWidget(girderSetting, beamCells.rows() + 1, 0, 1, 2);
    beamGrid->setRowStretch(beamCells.rows(), 1);
}

MainInputs::~MainInputs() = default;

void MainInputs::addPanelExtras(QGridLayout *beamGrid, QGridLayout *holeGrid)
{
    QWidget *beamFrame = control(QStringLiteral("fra梁"));
    // Registers the widget and returns it, so it can be used inline in the calls that follow.
    const auto keep = [this](QWidget *w) {
        m_controls.insert(w->objectName(), w);
        return w;
    };
    // The F value of each grade beside its list.
    const std::pair<const char *, const char *> fLabels[] = {
        {"cboZaiF", "lblZaiF"},         {"cboZaiW", "lblZaiW"},         {"cboZaiLF_F", "lblZaiLFF_F"},
        {"cboZaiLF_W", "lblZaiLFF_W"}, {"cboZaiRG_F", "lblZaiRGF_F"}, {"cboZaiRG_W", "lblZaiRGF_W"},
    };
    // Each label goes into column 2 of its grade list's row.
    for (const auto &[combo, name] : fLabels) {
        auto *label = new QLabel(beamFrame);
        label->setObjectName(QString::fromUtf8(name));
        placeBeside(beamGrid, control(QString::fromUtf8(combo)), keep(label), 2);
    }
    // The stand-ins shown instead of the criteria's boxes while the load is
    // given directly, and of the plastic-zone criterion where it cannot apply.
    const std::pair<const char *, const char *> standIns[] = {
        {"txtYukaKajyu", "txtYukaKajyuDummy"},
        {"txtLw", "txtLwDummy"},
        {"txtDirectDelta", "txtDirectDeltaDummy"},
        {"txtDirectLambda", "txtDirectLambdaDummy"},
    };
    for (const auto &[twin, name] : standIns) {
        auto *box = new QLineEdit(beamFrame);
        box->setObjectName(QString::fromUtf8(name));
        box->setEnabled(false);
        box->hide();
        box->setProperty("caption", control(QString::fromUtf8(twin))->property("caption"));
        placeBeside(beamGrid, control(QString::fromUtf8(twin)), keep(box));
    }
    auto *use4 = new QCheckBox(beamFrame);
    use4->setObjectName(QStringLiteral("chkUse4Dummy"));
    use4->setEnabled(false);
    use4->hide();
    use4->setProperty("caption", control(QStringLiteral("chkUse4"))->property("caption"));
    placeBeside(beamGrid, control(QStringLiteral("chkUse4")), keep(use4));
    // The governing uniform load stands where the direct load is typed.
    auto *load = new QLineEdit(beamFrame);
    load->setObjectName(QStringLiteral("txtToubunDummy"));
    load->setReadOnly(true);
    load->setProperty("caption", QStringLiteral("等分布荷重 w (kN/m)"));
    placeBeside(beamGrid, control(QStringLiteral("txtToubun")), keep(load));
    // The mark of the criterion that gave the load, beside that criterion.
    const char *const criteria[] = {"chktxtYukaKajyu", "chkDirectLambda", "chkDirectDelta", "chkUse4"};
    // lblUse1 to lblUse4 go beside the criteria in table order: lblUse2, for example, goes into
    // column 2 of chkDirectLambda's row, a column that row leaves free.
    for (int i = 1; i <= 4; ++i) {
        auto *mark = new QLabel(QStringLiteral("※"), beamFrame);
        mark->setObjectName(QStringLiteral("lblUse%1").arg(i));
        mark->setStyleSheet(QStringLiteral("color: red;"));
        mark->setToolTip(QStringLiteral("等分布荷重の決定要因"));
        mark->hide();
        placeBeside(beamGrid, control(QString::fromUtf8(criteria[i - 1])), keep(mark), 2);
    }
    // Computed stresses at the opening: the beam-wide switch is kept hidden
    // in its undecided state.
    auto *autoStress = new QCheckBox(QStringLiteral("孔位置における設計応力を自動計算"), beamFrame);
    autoStress->setObjectName(QStringLiteral("chkSekkei"));
    autoStress->setTristate(true);
    autoStress->setCheckState(Qt::PartiallyChecked);
    autoStress->hide();
    keep(autoStress);

    // The opening panel is found as the parent of txtHolePos, which the constructor created on it.
    QWidget *holePanel = control(QStringLiteral("txtHolePos"))->parentWidget();
    auto *eccentricity = new QLabel(holePanel);
    eccentricity->setObjectName(QStringLiteral("lbl偏心量"));
    // Placed in column 2 of txtHenshin's row.
    placeBeside(holeGrid, control(QStringLiteral("txtHenshin")), keep(eccentricity), 2);
    // The opening's own switch stands with its stresses in the study panel.
    auto *own = new QCheckBox(QStringLiteral("孔位置における設計応力を自動計算"), holePanel);
    own->setObjectName(QStringLiteral("chkSekkei2"));
    own->setProperty("caption", own->text());
    keep(own);
}

// Throws std::logic_error, never returning null, for a name the panels lack.
QWidget *MainInputs::control(const QString &name) const
{
    QWidget *w = m_controls.value(name);
    if (!w)
        throw std::logic_error("No control \"" + name.toStdString() + "\" on the panels");
    return w;
}

QComboBox *MainInputs::combo(const QString &name) const
{
    // Throws on an unknown name, through control(), and on a control that is not a QComboBox.
    auto *box = qobject_cast<QComboBox *>(control(name));
    if (!box)
        throw std::logic_error("The control \"" + name.toStdString() + "\" is no combo");
    return box;
}

cls_fenEditBox *MainInputs::editBox(const QString &name) const
{
    // A known control without a wrapper gives nullptr; an unknown name throws inside control().
    if (cls_fenEditBox *wrapper = m_editBoxes.value(name))
        return wrapper;
    control(name);
    return nullptr;
}

QVector<double> MainInputs::CatalogSizes()
{
    QVector<double> sizes;
    gclsVelkor.Get_SizeList(sizes);
    // Drops element 0, so the diameter list holds the entries from index 1 on.
    return sizes.mid(1);
}

QStringList MainInputs::UsableModelMarks()
{
    QStringList marks;
    // Without a loaded data object, the list of models is empty.
    if (!gclsVelkorData)
        return marks;
    QVector<RingRecord> table;
    const int count = gclsVelkor.Get_RingTable(table);
    QVector<RingRecord> usable;
    const int n = gclsVelkorData->Get_RingModelList(table, count, usable);
    // Reads usable[1] to usable[n], so the list has to hold n + 1 entries; element 0 is not read.
    for (int i = 1; i <= n; ++i)
        marks << usable[i].Mark;
    return marks;
}

void MainInputs::FillLists()
{
    using core::q;
    const QStringList series = {q("1 - ロールH(内法)"), q("2 - ロールH(外法)"), q("3 - ビルドH")};
    const QStringList grades = {q("400N/m㎡"), q("490N/m㎡")};
    // The grade values become the item data of the six grade lists, entry by entry: 400 and 490.
    const QList<int> gradeData = {400, 490};

    fill(combo(q("cboGirType")), {q("1 - 大梁"), q("2 - 小梁"), q("3 - 片持梁")});
    fill(combo(q("cboKouzou")), {q("1 - S造"), q("2 - SRC造")});
    for (const char *name : {"cboSeries", "cboSeriesLF", "cboSeriesRG"})
        fill(combo(q(name)), series);
    for (const char *name : {"cboZaiF", "cboZaiW", "cboZaiLF_F", "cboZaiLF_W", "cboZaiRG_F", "cboZaiRG_W"})
        fill(combo(q(name)), grades, gradeData);
    // Fills the hole diameters and the neighbouring models from the loaded catalogue.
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
    // Selects the first model, or none when the list is empty.
    models->setCurrentIndex(modelMarks.isEmpty() ? -1 : 0);
}

void MainInputs::RegisterEnterOrder()
{
    // Registers in table order, with each entry's group; control() throws if a name was never
    // built.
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
        // Combo entries are wrapped through combo(); the rest are wrapped as QLineEdit.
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
    // Only key presses are looked at; all other events pass through untouched.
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
