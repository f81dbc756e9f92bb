/*
 * Builds one opening's column of the section calculation table as 62 cells of text, optional font
 * size and optional colours, from the beam, floor and opening records and the opening's study.
 * Rows 1 to 13 describe the beam, 14 to 18 the opening and its ring model, 19 to 58 five load
 * cases of eight rows each, 59 to 61 the verdict, and 62 a note mark. Before the load-case and
 * verdict rows, the function picks which evaluated result is shown and which stresses apply. Those
 * rows, the notes text and whether a pitch finding may be printed all follow from that one choice.
 */
#include "reports/sectioncalc/SectionColumnView.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "core/ComProc.h"
#include "core/Text.h"
#include "core/VbMath.h"
#include "engine/MQInteraction.h"
#include "engine/ResultCodes.h"
#include "engine/ResultPrint.h"
#include "model/PrintTexts.h"
#include "state/ModMain.h"

namespace modPrint {

namespace {

using core::q;

// Every cell that has no value to show gets this text.
const QString kDash = QStringLiteral("-");
constexpr int kRed = 255;

// The verdict of rows 59 to 61 and the text row 59 starts from.
struct Judgement
{
    // The defaults mean OK with no kind, so judgementOf returns {} for a passing column.
    bool ok = true;
    NGKind kind = NGKind::None;
    QString text;
};

// With no stored code, a pitch finding wins over an unusable result. With a stored code, only
// PitchTwoD, PitchEdge or WebRatio on a usable result pass. For example, PitchEdge with usable
// true gives OK, and the same code with usable false gives NG with the kind Get_NGKind maps it to.
// Any other nonzero code is always NG.
Judgement judgementOf(const SleeveRecord &s, bool usable, const modDummy::PitchFinding &pitch)
{
    if (s.NGCode == 0) {
        // A result that may not be used, and a pitch finding over it.
        if (pitch.found())
            return {false, NGKind::Pitch, pitch.Text};
        if (!usable)
            return {false, NGKind::WidthThickness, q("幅厚比")};
        return {};
    }
    // With a stored code, the text comes from NGKindText for the mapped kind, never from the pitch
    // finding.
    const NGKind kind = modVelkorCalc::Get_NGKind(s.NGCode);
    // A stored pitch or web finding stands only while the result may not be used.
    const bool ok = (s.NGCode == ResultCode::PitchTwoD || s.NGCode == ResultCode::PitchEdge
                     || s.NGCode == ResultCode::WebRatio)
                    && usable;
    return ok ? Judgement{} : Judgement{false, kind, NGKindText(kind)};
}

} // namespace

SectionColumnView Make_SectionColumnView(const GirderRecord &g, const FloorRecord &floor, const SleeveRecord &s,
                                         const SectionColumnStudy &study, const SectionColumnPlace &place,
                                         bool colorPrint)
{
    SectionColumnView v;
    // These helpers take the table's 1-based row numbers and index Cells at row - 1, so valid rows
    // run from 1 to 62.
    const auto cell = [&](int row, const QString &text) { v.Cells[size_t(row - 1)].Text = text; };
    const auto size = [&](int row, double pts) { v.Cells[size_t(row - 1)].FontSize = pts; };
    const auto fore = [&](int row, int colour) { v.Cells[size_t(row - 1)].Fore = colour; };
    const auto back = [&](int row, int colour) { v.Cells[size_t(row - 1)].Back = colour; };
    // Widths are judged by AnsiByteLength rather than character count; the thresholds below are in
    // those bytes.
    const auto bytes = [](const QString &t) { return zPBComProc::AnsiByteLength(t); };

    // The beam: rows 1 to 12.
    cell(1, floor.FloorName + q("-") + study.Label.section(QLatin1Char('-'), 0, 0));
    cell(2, g.GridLines);
    // Structure 2 chooses the first prefix, any other value the second; Kind 0, 1 and anything
    // else choose the three beam texts.
    QString kind = (g.Structure == 2 ? q("SRC造") : q("S造")) + (g.Kind == 0 ? q("/大梁") : g.Kind == 1 ? q("/小梁") : q("/片持梁"));
    kind += Get_SupportNote(g);
    cell(3, kind);
    // Row 3 shrinks to 7pt at 16 bytes or more, while row 5 below shrinks to 6pt only above 16.
    if (bytes(kind) >= 16)
        size(3, 7);
    cell(4, g.GirderMark);
    const QString centre = Get_SectionName(g);
    cell(5, centre);
    if (bytes(centre) > 16)
        size(5, 6);
    // F values are looked up by grade in the material catalogue and rounded to three decimals.
    const auto f = [](const QString &grade) { return modMain::FormatRound3(gobjMaterial.Get_FValue(grade)); };
    cell(6, f(g.WebGrade));
    // Kind 2 never shows end members, whatever HasEnds holds.
    const bool endParts = g.HasEnds == 1 && g.Kind != 2;
    if (endParts && g.EndMemberStart == 1) {
        const QString start = Get_SectionNameStart(g), end = Get_SectionNameEnd(g);
        // Both sizes are shown only when the end member is set and its name differs from the
        // start's; otherwise the start alone is shown.
        const bool two = g.EndMemberEnd == 1 && end != start;
        cell(7, two ? start + q("/") + end : start);
        // Two sizes shrink with the columns the beam's rows span.
        const int more = std::min(place.columns - place.col, place.count - place.k);
        // more counts the columns to the right that still belong to this beam. With columns 9, col
        // 7, count 5 and k 3 it is min(2, 2) = 2, giving 6pt. A value of 0 or 1 gives 4pt and 3 or
        // more gives 8pt.
        if (two)
            size(7, more == 2 ? 6 : more < 2 ? 4 : 8);
        else if (bytes(start) > 16)
            size(7, 6);
        const bool twoF = g.EndMemberEnd == 1 && g.WebGradeEnd != g.WebGradeStart;
        cell(8, twoF ? f(g.WebGradeStart) + q("/") + f(g.WebGradeEnd) : f(g.WebGradeStart));
    } else {
        cell(7, kDash);
        cell(8, kDash);
    }
    if (endParts) {
        QString lt = Format_Round1(g.JointDistStart);
        // The end distance is added only when positive, flagged as its own and different from the
        // start, giving text such as 1200/1500.
        if (g.JointDistEnd > 0 && g.JointDistEndOwn == 1 && g.JointDistEnd != g.JointDistStart)
            lt += q("/") + Format_Round1(g.JointDistEnd);
        cell(9, lt);
    } else {
        cell(9, kDash);
    }
    cell(10, Format_Round1(g.Span));
    // Only the first kept pair is printed.
    const KeptPair &shown = g.KeptPairs[0];
    if (s.AutoStress == 1) {
        cell(11, Format_BySize(shown.Value, g.UseDirectW));
        // Unlisted codes fall to the default text.
        switch (shown.Code) {
        case 1: cell(12, q("P=") + Format_Round1(g.FloorLoad) + q(",Lw=") + Format_Round1(g.LoadWidth)); break;
        case 2: cell(12, q("長期") + Format_Round1(g.CapacityPct) + q("%")); break;
        case 3: cell(12, q("たわみ1/") + Format_Round1(g.DeflectionRatio)); break;
        case 4: cell(12, q("Mp領域上限")); break;
        default: cell(12, q("指定")); break;
        }
    } else {
        cell(11, kDash);
        cell(12, q("応力指定"));
    }

    // The axial force, once for the beam's columns on the page.
    if (place.firstOnPage) {
        // Unlike the count at 85, this includes the current column. With columns 9, col 2, count 3
        // and k 1 it is min(8, 3) = 3. Columns that are not first on the page leave AxialSpan
        // empty and row 13 blank.
        v.AxialSpan = std::min(place.columns - place.col + 1, place.count - place.k + 1);
        QString axial = Format_Round1(g.AxialForce);
        // The red here is set whether or not colorPrint is on.
        if (modVelkorCalc::Get_NGKind(s.NGCode) == NGKind::Axial) {
            axial += q("(適用範囲外)");
            fore(13, kRed); // red in monochrome too
        }
        cell(13, axial);
    }

    // The opening: rows 14 to 17.
    cell(14, study.Label);
    cell(15, modMain::FormatRound3(s.Position));
    cell(16, modMain::FormatRound3(s.Diameter));
    cell(17, modMain::FormatRound3(s.Height));

    // The result shown and the stresses in force; the pitch is checked where
    // a result is shown or the study chooses one.
    const modDummy::SleeveEvaluation &e = study.Evaluation.E;
    // Result indexes count from 1; 0 means no result is shown, and the rows that need one print
    // dashes.
    int shownIndex = 0;
    std::array<double, kStressCount> stresses = s.DesignStress;
    bool pitchChecked = false;
    // Auto stress with a fixed ring shows the first place of that ring type, and pitch counts as
    // checked only if one is found. Auto stress without a ring shows the study's chosen place, and
    // pitch counts as checked even if none was chosen. Hand-given stresses always use
    // ManualStress.
    if (s.AutoStress == 1 && s.RingNo != 0) {
        shownIndex = modDummy::FirstPlaceOfType(e, s.RingNo);
        if (shownIndex > 0) {
            stresses = modDummy::DesignStressesOf(e.at(shownIndex)->Result);
            pitchChecked = true;
        }
    } else if (s.AutoStress == 1) {
        shownIndex = e.Chosen;
        if (shownIndex >= 1)
            stresses = modDummy::DesignStressesOf(e.at(shownIndex)->Result);
        pitchChecked = true;
    } else {
        stresses = s.ManualStress;
        shownIndex = s.RingNo != 0 ? modDummy::FirstPlaceOfType(e, s.RingNo) : 0;
        pitchChecked = shownIndex >= 1;
    }
    // r always binds to an object; with no shown index it is a default result, so the checks below
    // still run while their rows print dashes.
    static const RingCheckResult kNone;
    const RingCheckResult &r = shownIndex >= 1 ? e.at(shownIndex)->Result : kNone;
    // Both note lists are empty when no result is shown, which the verdict text then receives.
    const QVector<quint8> lhNotes = shownIndex >= 1 ? r.PlacementCodes : QVector<quint8>{};
    const QVector<quint8> ngNotes = shownIndex >= 1 ? r.PlacementList2 : QVector<quint8>{};

    // The judgement: rows 59 to 61.
    const Judgement j = judgementOf(s, study.Evaluation.usable(shownIndex), study.Pitch);
    v.OK = j.ok;
    v.Verdict = j.kind;
    // Rows 59 to 61 turn red only in colour print.
    if (colorPrint && !j.ok) {
        for (const int row : {59, 60, 61})
            fore(row, kRed);
    }
    switch (j.kind) {
    case NGKind::None:
        cell(59, q("OK"));
        break;
    case NGKind::General:
        cell(59, modDummy::NGVerdictText(j.kind, lhNotes, ngNotes));
        break;
    case NGKind::Lh:
        cell(59, modDummy::NGVerdictText(j.kind, lhNotes, ngNotes));
        if (modDummy::Chk_ChosenHeightNG(e))
            cell(60, NGKindText(NGKind::Eccentricity));
        // More than two placement notes shrink row 59 to 7pt.
        if (lhNotes.size() > 2)
            size(59, 7);
        break;
    case NGKind::Eccentricity:
        // For an eccentricity verdict, row 60 adds the pitch text only when the pitch was checked
        // for the shown result.
        cell(59, j.text);
        if (pitchChecked && study.Pitch.found())
            cell(60, study.Pitch.Text);
        break;
    case NGKind::BeamDepth:
    case NGKind::Pitch:
    case NGKind::PitchEdge:
    case NGKind::Shear:
    case NGKind::WidthThickness:
    case NGKind::Plastic:
    case NGKind::Axial:
    case NGKind::Unreinforced:
    case NGKind::Unknown:
        cell(59, j.text);
        break;
    }
    // Row 61 carries only OK or NG, whatever the kind.
    cell(61, j.ok ? q("OK") : q("NG"));

    // The model: row 18; the study's choice bracketed.
    if (s.RingNo != 0)
        cell(18, modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark));
    else if (s.AutoStress == 1 && e.chosen())
        cell(18, q("(") + modVelkor::Get_RingMark(s.Diameter, e.chosen()->Type, e.chosen()->Mark) + q(")"));

    // The load cases: rows 19 to 58, eight rows each. The short-term and
    // ultimate cases stand for 大梁 fixed at the start end only.
    const bool mainBeam = g.Kind == 0;
    double limit = 0;
    // The first argument is 1 for the long-term case, 2 for both short-term cases and 3 for both
    // ultimate cases, each paired with its capacity set.
    const auto check = [&](int kind, double m, double qv, double mp, double m0, double qu) {
        return modVelkorCalc::Chk_MQInteraction(quint8(kind), true, m, qv, mp, m0, qu, r.n, limit);
    };
    const bool longOk = check(1, stresses[kMdl], stresses[kQdl], r.Malh, r.Malhf, r.Qalh);
    // Short-term and ultimate checks run only for Kind 0; for other kinds they are false, and
    // their rows show dashes anyway because shortCases also needs Kind 0.
    const bool short1 = mainBeam && check(2, stresses[kMds1], stresses[kQds1], r.Mash, r.Mashf, r.Qash);
    const bool short2 = mainBeam && check(2, stresses[kMds2], stresses[kQds2], r.Mash, r.Mashf, r.Qash);
    const bool ult1 = mainBeam && check(3, stresses[kMdu1], stresses[kQdu1], r.Muh, r.Muhf, r.Quh);
    const bool ult2 = mainBeam && check(3, stresses[kMdu2], stresses[kQdu2], r.Muh, r.Muhf, r.Quh);
    // Short-term and ultimate stresses are printed only for Kind 0 with SupportCode 1 or 3.
    const bool shortCases = g.Kind == 0 && (g.SupportCode == 1 || g.SupportCode == 3);
    struct Case
    {
        int row;
        // cap fills rows +2 to +4, mq is the moment ratio on row +5, and qr is the shear ratio on
        // row +6.
        double m, qv, cap[3], mq, qr;
        // A case passes only when both the stored flag and the interaction check agree.
        bool judge, inside, shortCase;
    };
    // The cases start eight rows apart at 19, 27, 35, 43 and 51, so the last ends at row 58. Only
    // the short-term and ultimate moment ratios pass through Adjust_Ratio, and those cases read
    // elements 1 and 2 of the stored ratio arrays.
    const Case cases[] = {
        {19, stresses[kMdl], stresses[kQdl], {r.Malh, r.Malhf, r.Qalh}, r.RatioMl, r.RatioQl, r.OkL, longOk, false},
        {27, stresses[kMds1], stresses[kQds1], {r.Mash, r.Mashf, r.Qash}, modVelkorCalc::Adjust_Ratio(r.RatioMs[1]),
         r.RatioQs[1], r.OkS[1], short1, true},
        {35, stresses[kMds2], stresses[kQds2], {r.Mash, r.Mashf, r.Qash}, modVelkorCalc::Adjust_Ratio(r.RatioMs[2]),
         r.RatioQs[2], r.OkS[2], short2, true},
        {43, stresses[kMdu1], stresses[kQdu1], {r.Muh, r.Muhf, r.Quh}, modVelkorCalc::Adjust_Ratio(r.RatioMu[1]),
         r.RatioQu[1], r.OkU[1], ult1, true},
        {51, stresses[kMdu2], stresses[kQdu2], {r.Muh, r.Muhf, r.Quh}, modVelkorCalc::Adjust_Ratio(r.RatioMu[2]),
         r.RatioQu[2], r.OkU[2], ult2, true},
    };
    for (const Case &cs : cases) {
        const bool stressShown = !cs.shortCase || shortCases;
        cell(cs.row, stressShown ? Format_Fixed1(cs.m) : kDash);
        cell(cs.row + 1, stressShown ? Format_Fixed1(cs.qv) : kDash);
        // Capacities, ratios and the verdict also need a shown result. A hand-given stress without
        // a ring therefore prints its stresses with dashes below them.
        const bool values = shownIndex >= 1 && stressShown;
        for (int i = 0; i < 3; ++i)
            cell(cs.row + 2 + i, values ? Format_Fixed1(cs.cap[i]) : kDash);
        cell(cs.row + 5, values ? Format_Fixed2(cs.mq) : kDash);
        cell(cs.row + 6, values ? Format_Fixed2(cs.qr) : kDash);
        if (!values) {
            cell(cs.row + 7, kDash);
            continue;
        }
        const bool pass = cs.judge && cs.inside;
        cell(cs.row + 7, pass ? q("OK") : q("NG"));
        if (!pass && colorPrint)
            fore(cs.row + 7, kRed);
    }
    // SRC beams take the ※3 mark even when an axial flag is also set.
    cell(62, g.Structure == 2 ? q("※3") : (g.AxialPL == 1 || g.AxialVQ == 1) ? q("※4") : kDash);

    // The axial-force shading of the column, and the judgement of stresses
    // given by hand.
    const modDummy::AxialShade shade = modDummy::AxialShadeOf(g);
    // Row shading colours every row's background; NoCell colours only row 1.
    switch (shade) {
    case modDummy::AxialShade::None: break;
    case modDummy::AxialShade::Row:
        for (int row = 1; row <= 62; ++row)
            back(row, modDummy::AxialShadeColour(shade));
        break;
    case modDummy::AxialShade::NoCell: back(1, modDummy::AxialShadeColour(shade)); break;
    }
    // This runs after the shading, so for hand-given stresses row 61 ends cyan whatever the shade
    // or colorPrint.
    if (s.AutoStress == 0)
        back(61, core::Rgb(0, 255, 255));
    return v;
}

} // namespace modPrint
