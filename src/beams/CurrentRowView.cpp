/*
 * Turns a floor, a beam and an opening record, together with where the row stands, into the
 * ordered fills, tool states, navigation choice and status text that BeamList::ShowCurrentRow
 * applies to the window. Filler appends one ControlFill per call to the view's vector and formats
 * numbers on the way, so the order of the calls in BuildCurrentRowView is the order in which the
 * window fills its controls. The small helpers map record codes to list indices and give nullopt
 * where a code has no item, and such a fill is then left out altogether. No widget is touched
 * here; GradeLabelText, MatchGradeItem and StatusText are also used by the beam side.
 */
#include "beams/CurrentRowView.h"

#include "core/NumberText.h"
#include "core/Text.h"
#include "engine/Material.h"
#include "state/ModMain.h"

namespace beams {

namespace {

using core::q;
using Kind = ControlFill::Kind;

// Only the four common fields are set; EndGrade, Label and LabelText keep their defaults unless
// the caller sets them afterwards, as grade does.
ControlFill make(Kind kind, const QString &control, const QString &text = QString(), int value = 0)
{
    ControlFill f;
    f.Type = kind;
    f.Control = control;
    f.Text = text;
    f.Value = value;
    return f;
}

// Holds a reference to the vector, so it must not outlive the CurrentRowView whose Fills it
// appends to.
class Filler
{
public:
    explicit Filler(QVector<ControlFill> &fills) : m_fills(fills) {}

    void text(const char *control, const QString &text) { add(make(Kind::Text, q(control), text)); }
    void round3(const char *control, double value) { text(control, modMain::FormatRound3(value)); }
    // Empty for 0 and below.
    void round3Positive(const char *control, double value)
    {
        text(control, value > 0 ? modMain::FormatRound3(value) : QString());
    }
    void plain(const char *control, double value) { text(control, core::NumberText(value)); }
    // Only a code of exactly 1 gives a checked fill; 0, 2 or any other code gives 0.
    void check(const char *control, quint8 value) { add(make(Kind::Check, q(control), QString(), value == 1 ? 1 : 0)); }
    // A list index; a value outside the list leaves the selection.
    void index(const char *control, std::optional<int> value)
    {
        if (value)
            add(make(Kind::Index, q(control), QString(), *value));
    }
    // f starts at 0 and takes whatever Get_MaterialF writes for the code; the label text is built
    // here, while matching the grade against the list's items is left to applyFill.
    void grade(const char *control, const QString &grade, const char *label, int code, bool end)
    {
        double f = 0;
        modVelkorCalc::Get_MaterialF(code, f);
        ControlFill fill = make(Kind::Grade, q(control), grade);
        fill.EndGrade = end;
        fill.Label = q(label);
        fill.LabelText = GradeLabelText(f);
        add(fill);
    }
    void fill(const ControlFill &f) { add(f); }

private:
    void add(const ControlFill &f) { m_fills.append(f); }
    QVector<ControlFill> &m_fills;
};

std::optional<int> seriesIndex(qint32 sizeKind)
{
    // Size kinds 1 to 3 become indices 0 to 2, e.g. 3 gives 2; 0 or 4 gives nullopt, so no fill is
    // made and the series list keeps its selection.
    return sizeKind >= 1 && sizeKind <= 3 ? std::optional<int>(sizeKind - 1) : std::nullopt;
}

std::optional<int> supportIndex(quint8 code)
{
    // Codes 1 and 4 share index 0, 2 gives 1 and 3 gives 2; any other code makes no fill.
    switch (code) {
    case 1:
    case 4: return 0; // a cantilever shows as fixed
    case 2: return 1;
    case 3: return 2;
    default: return std::nullopt;
    }
}

} // namespace

QString GradeLabelText(double f)
{
    // The number is written by core::NumberText with no spaces around it, between the fixed prefix
    // and the unit.
    return QStringLiteral("F値=") + core::NumberText(f) + QStringLiteral("N/ｍ㎡");
}

std::optional<int> MatchGradeItem(const QList<QVariant> &itemData, const QString &grade, bool endGrade)
{
    // An empty grade at a beam end clears the selection without looking at the items.
    if (endGrade && grade.isEmpty())
        return -1;
    for (int i = 0; i < itemData.size(); ++i) {
        // Each item's data is read as an integer and the grade text is looked for inside its
        // decimal digits; the first item in list order that contains it wins, e.g. grade "325" and
        // items 235, 325 give index 1.
        if (QString::number(itemData[i].toLongLong()).contains(grade))
            return i;
    }
    return std::nullopt;
}

QString StatusText(const FloorRecord &floor, int rowCount)
{
    const int beams = int(floor.GirderIDs.size());
    // The list's two header rows and one row per beam are taken off, e.g. 10 rows and 3 beams give
    // 5 rings.
    return QStringLiteral("階名：") + floor.FloorName + QStringLiteral("　梁：") + QString::number(beams)
        + QStringLiteral("本　補強リング：") + QString::number(rowCount - beams - 2) + QStringLiteral("個");
}

CurrentRowView BuildCurrentRowView(const FloorRecord &floor, const GirderRecord &g, const SleeveRecord &s,
                                   const RowPlace &place)
{
    CurrentRowView v;
    Filler f(v.Fills);

    // The kind and the structure first: their lists follow from them.
    f.index("cboGirType", g.Kind <= 2 ? std::optional<int>(g.Kind) : std::nullopt);
    // Structure codes 1 and 2 become indices 0 and 1; any other code makes no fill.
    f.index("cboKouzou", g.Structure == 1 || g.Structure == 2 ? std::optional<int>(g.Structure - 1) : std::nullopt);
    f.text("txtName", g.GirderMark);
    f.text("txtTori", g.GridLines);
    f.index("cboSeries", seriesIndex(g.SizeKind));
    f.text("cboSize", g.Size);
    f.grade("cboZaiF", g.FlangeGrade, "lblZaiF", g.SectionCentre.FlangeCode, false);
    f.grade("cboZaiW", g.WebGrade, "lblZaiW", g.SectionCentre.WebCode, false);
    f.round3("txtRCHarisei", g.RCDepth);
    f.round3("txtJointDisLF", g.JointDistStart);
    // The figure's labels repeat the values of their input boxes: this one the start joint
    // distance, and further down the span, the opening position and the height.
    f.round3("txtLtLabel", g.JointDistStart);
    f.check("chk右端部継手距離", g.JointDistEndOwn);
    f.round3("txtJointDisRG", g.JointDistEnd);
    f.check("chk端部部材", g.EndMemberStart);
    f.check("chk右端部部材", g.EndMemberEnd);
    f.check("chk端部", g.HasEnds);
    // The beam's joint check is shown only when the beam has ends; its check state is filled
    // later, from the beam's joint check.
    f.fill(make(Kind::Visible, q("chkVQZJoint"), QString(), g.HasEnds == 1 ? 1 : 0));
    f.index("cboSeriesLF", seriesIndex(g.SizeKindStart));
    f.text("cboSizeLF", g.SizeStart);
    f.grade("cboZaiLF_F", g.FlangeGradeStart, "lblZaiLFF_F", g.SectionStart.FlangeCode, true);
    f.grade("cboZaiLF_W", g.WebGradeStart, "lblZaiLFF_W", g.SectionStart.WebCode, true);
    f.round3("txtRCHariseiLF", g.RCDepthStart);
    f.check("chkTepar_L", g.TaperStart);
    f.index("cboSeriesRG", seriesIndex(g.SizeKindEnd));
    f.text("cboSizeRG", g.SizeEnd);
    f.grade("cboZaiRG_F", g.FlangeGradeEnd, "lblZaiRGF_F", g.SectionEnd.FlangeCode, true);
    f.grade("cboZaiRG_W", g.WebGradeEnd, "lblZaiRGF_W", g.SectionEnd.WebCode, true);
    f.round3("txtRCHariseiRG", g.RCDepthEnd);
    f.check("chkTerpar_R", g.TaperEnd);
    f.round3Positive("txtSpan", g.Span);
    f.round3Positive("txtSpanLabel", g.Span);
    f.index("cboSupport", supportIndex(g.SupportCode));
    // No plastic hinge beyond the plastic zone: a criterion only for frame
    // girders not pinned at both ends.
    if (g.Kind <= 2)
        f.fill(make(Kind::PlasticZone, q("chkUse4"), QString(), g.Kind == 0 && g.SupportCode != 2 ? 1 : 0));
    f.round3("txtYukaKajyu", g.FloorLoad);
    f.round3("txtFutanHaba", g.TributaryWidth);
    f.check("chk等分布荷重", g.UseDirectW);
    f.round3Positive("txtToubun", g.DirectW);
    f.check("chktxtYukaKajyu", g.UseFloorLoadW);
    f.plain("txtLw", g.LoadWidth);
    f.check("chkDirectLambda", g.UseCapacityW);
    f.plain("txtDirectLambda", g.CapacityPct);
    f.check("chkDirectDelta", g.UseDeflectionW);
    f.plain("txtDirectDelta", g.DeflectionRatio);
    f.check("chkUse4", g.UseMpLimit);

    f.round3Positive("txtHolePos", s.Position);
    f.round3Positive("txtHolePosLabel", s.Position);
    f.round3("txtHenshin", s.Height);
    f.round3("txtHenshinLabel", s.Height);
    f.fill(make(Kind::Eccentricity, q("lbl偏心量")));
    f.check("chkJoint", s.JointCheck);
    f.check("chkFigView", s.ShowFigOnNG);
    f.check("chkVQZJoint", g.JointCheck);
    // The diameter is formatted as the list writes it and must equal an item's text exactly;
    // otherwise the selection is cleared.
    f.fill(make(Kind::MatchText, q("cboVelkorHole"), modMain::FormatRound3(s.Diameter)));
    f.check("chkSekkei2", s.AutoStress);
    // A 1 for automatic stress shows the design stresses, any other value the manual ones, in the
    // ten boxes in the order listed.
    const auto &stresses = s.AutoStress == 1 ? s.DesignStress : s.ManualStress;
    const char *const boxes[] = {"txtMDL", "txtQDL", "txtMDS", "txtQDS", "txtMDS2",
                                 "txtQDS2", "txtMDU", "txtQDU", "txtMDU2", "txtQDU2"};
    for (int i = 0; i < kStressCount; ++i)
        f.round3(boxes[i], stresses[i]);

    const bool zone = place.StudyMode == 2;
    // Moving left needs a beam row above; moving right is off only on the last row (Row + 1 equal
    // to RowCount); deleting a beam needs two beams on the floor; deleting an opening needs two
    // openings, the opening tab and a mode other than 2, and mode 2 also turns off adding, copying
    // and the NG list.
    v.Tools = {
        {QStringLiteral("mnuEditMoveLeft"), place.BeamRowAbove},
        {QStringLiteral("mnuEditMoveRight"), place.RowCount != place.Row + 1},
        {QStringLiteral("mnuEditDeleteGir"), floor.GirderIDs.size() >= 2},
        {QStringLiteral("mnuEditDeleteVQ"), !zone && g.SleeveIDs.size() >= 2 && !place.BeamTab},
        {QStringLiteral("mnuEditAddVQ"), !zone},
        {QStringLiteral("mnuEditCopyVQ"), !zone},
        {QStringLiteral("mnuEditNGList"), !zone},
    };
    // Only mode 1 sets the choice: the beam tab shows Next, the opening tab shows Back; other
    // modes leave nullopt and both buttons are hidden.
    if (place.StudyMode == 1)
        v.NextVisible = place.BeamTab;
    v.Status = StatusText(floor, place.RowCount);
    return v;
}

} // namespace beams
