/*
 * Builds one opening's row of the batch selection table as a BatchRowView of 16 cells, each
 * holding text, an optional font size and an optional colour. Make_BatchRowView fills a Row
 * scratch object that refers to the girder, sleeve, study and settings. It runs in a fixed order:
 * the verdict and line count, then the web ranks and joint distances of column 15, the beam
 * columns 1 to 11, the model and range columns 12 to 14, the rest of column 15, the judgement cell
 * 16, and the last font rules. Later steps overwrite the judgement and cell values written by
 * earlier ones, so that order decides the result. The view's Verdict is fixed by verdict() before
 * the model columns can change the judgement that column 16 prints.
 */
#include "reports/batch/BatchRowView.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "engine/Material.h"
#include "engine/RangeText.h"
#include "engine/ResultCodes.h"
#include "evaluation/RangeDisplay.h"
#include "model/PrintTexts.h"
#include "print/PageFrame.h"
#include "reports/batch/BatchReport.h"
#include "state/ModMain.h"

namespace modPrint {

namespace {

using core::q;

// Separator of the lines inside one cell; the last font rules test for it to tell multi-line cells
// from single-line ones.
const QString kCrLf = QStringLiteral("\r\n");

// Width as zPBComProc::AnsiByteLength counts it; the label and name thresholds in beamColumns (6
// and 9) are in these units, while the other columns compare character counts.
int bytes(const QString &text)
{
    return zPBComProc::AnsiByteLength(text);
}

// One F value, or the flange's and the web's when the grades differ.
QString fValues(const QString &web, const QString &flange, bool &two)
{
    // The out flag lets the caller shrink the font only when two values were printed; the flange's
    // value comes first, then the web's.
    two = web != flange;
    if (!two)
        return modMain::FormatRound3(gobjMaterial.Get_FValue(web));
    return modMain::FormatRound3(gobjMaterial.Get_FValue(flange)) + q("/") + modMain::FormatRound3(gobjMaterial.Get_FValue(web));
}

// 1-based lookup: any k outside 1..size, including 0 for "no candidate", yields a
// default-constructed result with empty texts instead of failing; the static keeps the returned
// reference valid.
const RingCheckResult &at(const QVector<RingCheckResult> &list, int k)
{
    static const RingCheckResult none;
    return k >= 1 && k <= list.size() ? list[k - 1] : none;
}

// Same 1-based rule as at(), giving an empty string when k is out of range.
QString atText(const QStringList &list, int k)
{
    return k >= 1 && k <= list.size() ? list[k - 1] : QString();
}

// The judgement of the row: a kind, and the text it prints (a pitch finding
// names its neighbour, "P_NG↑").
struct Judgement
{
    NGKind Kind = NGKind::None;
    QString Text;

    // of() prints the kind's standard text; pitch() prints the finding's own text, which names the
    // neighbour.
    static Judgement of(NGKind kind) { return {kind, NGKindText(kind)}; }
    static Judgement pitch(const modDummy::PitchFinding &f) { return {NGKind::Pitch, f.Text}; }
};

// Whose model the columns 12 to 14 show.
enum class Shown {
    StudyChoice, // an NG opening without a model: the one the study chose
    NGModel,     // an NG opening's own model
    Model,       // the model of an opening that passes
    ByHand,      // the model of an opening whose stresses are given by hand
};

// The row being derived.
struct Row
{
    // e1 and e2 are bound to the evaluations of study.First and study.Second; every member is a
    // reference, so a Row must not outlive its arguments.
    Row(const GirderRecord &g, const SleeveRecord &s, const BatchRowStudy &st, const BatchRowSettings &set)
        : girder(g), sleeve(s), study(st), settings(set), e1(st.First.E), e2(st.Second.E)
    {
    }

    const GirderRecord &girder;
    const SleeveRecord &sleeve;
    const BatchRowStudy &study;
    const BatchRowSettings &settings;
    const modDummy::SleeveEvaluation &e1, &e2;
    BatchRowView v;
    // thirdLine stays true unless Make_BatchRowView finds the far end's line redundant.
    bool endParts = false, rightEndRun = false, onePinNew = false, thirdLine = true;
    QVector<quint8> notes1, notes2;
    Judgement judgement;
    // otherText collects column 15 across several steps and is written once, near the end of
    // Make_BatchRowView.
    QString pitchNote, secondKind, otherText;
    // Set by verdict(): 0 for an OK row, the print colour otherwise.
    int ngColour = 0;

    // Columns are 1-based here and in BatchRowView::cell, so col must lie in 1..16.
    void cell(int col, const QString &text) { v.Cells[size_t(col - 1)].Text = text; }
    void size(int col, double points) { v.Cells[size_t(col - 1)].FontSize = points; }
    void fore(int col, int colour) { v.Cells[size_t(col - 1)].Fore = colour; }
    QString text(int col) const { return v.cell(col).Text; }
    bool pitchFails() const { return study.Pitch.found(); }
    int colourOfPrint() const { return settings.ColorPrint ? 255 : 0; }
    // The remarks cell (13), sized as the page frame sizes it.
    void remark(const QString &text, double points)
    {
        // The font is set only when the page frame returns a size; otherwise the table's font
        // stays. ranges() passes 6 for a three-line cell and -1 otherwise.
        if (const std::optional<double> fontSize = print::Get_RemarkFontSize(text, points))
            size(13, *fontSize);
        cell(13, text);
    }
};

// A range in its display form, with the context of the result and the
// switches of the right-end result.
QString formatted(const Row &w, QString range, const RingCheckResult &result, const RingCheckResult &switches,
                  double jointLength, bool emptyOther = false)
{
    // The context's Span is overwritten with the beam's span whatever RangeContextOf put there.
    modVelkorCalc::RangeFormatContext context =
        modDummy::RangeContextOf(w.girder, w.sleeve, result, switches, jointLength);
    context.Span = w.girder.Span;
    // Used for the middle alternative of an "or" range, which is formatted without the other
    // context.
    if (emptyOther)
        context.Other.clear();
    // Formats in place on the by-value copy, so the caller's text is unchanged.
    modVelkorCalc::Format_RangeText(range, context);
    return range;
}

// A result that may not be used names the web rank in the remarks column and
// judges the row "幅厚比NG".
void usability(Row &w, const modDummy::RowEvaluation &b, int place, int colour)
{
    // Returns early for a usable place, so the colour, rank text and width-thickness judgement
    // appear only for an unusable one.
    if (b.usable(place))
        return;
    w.fore(15, colour);
    // Separates from earlier text without leaving a leading line break.
    if (!w.otherText.isEmpty())
        w.otherText += kCrLf;
    w.otherText += modVelkorCalc::Get_RankName(b.E.WebRank) + q("(適用範囲外)");
    // Overrides whatever judgement the row held before.
    w.judgement = Judgement::of(NGKind::WidthThickness);
}

// Columns 13 and 14 of candidate x of the evaluation v, for the model shown.
void ranges(Row &w, Shown shown, const modDummy::SleeveEvaluation &v, int x)
{
    const GirderRecord &g = w.girder;
    const double lo = g.Span;
    // A third line is added only when both evaluations list the same number of candidates, so
    // index x names the same candidate in each.
    const bool sameCount = w.e1.count() == w.e2.count();
    const quint8 code1 = w.e1.OverallCode;
    // A General judgement suppresses column 14 in the NGModel and Model cases below.
    const bool judgedNG = w.judgement.Kind == NGKind::General;
    bool threeLines = false;
    int lineCount = 0;

    // Column 13.
    if (!w.endParts) {
        w.remark(atText(v.Centre.HeightRanges, x), -1);
    } else {
        // Start-end line; a tapered result prints "-" instead of a height range.
        QString line1 = atText(v.End.HeightRanges, x);
        if ((shown == Shown::StudyChoice && v.OverallCode == ResultCode::Taper)
            || (shown == Shown::NGModel && code1 == ResultCode::Taper))
            line1 = q("-");
        QString text = line1 + kCrLf + atText(v.Centre.HeightRanges, x);
        bool third = false;
        if (w.rightEndRun && sameCount) {
            third = true;
            QString line3;
            // The study's own choice takes the far end's chosen candidate rather than x.
            if (shown == Shown::StudyChoice)
                line3 = code1 == ResultCode::Taper ? q("-") : atText(w.e2.End.HeightRanges, w.e2.Chosen);
            else if (shown == Shown::NGModel)
                line3 = code1 == ResultCode::Taper ? q("-") : atText(w.e2.End.HeightRanges, x);
            else
                line3 = atText(w.e2.End.HeightRanges, x);
            text += kCrLf + line3;
        }
        w.remark(text, third ? 6 : -1);
    }

    // Column 14.
    // Held here: a reference into the temporary set would outlive it.
    const modDummy::ResultSet realSet = v.Real();
    // A realSet with fewer than x results gives an empty range text through at().
    const RingCheckResult &real = at(realSet.Results, x);
    const RingCheckResult &finish = at(v.FinishZone.Results, x);
    // When nothing is written, column 14 keeps what it already held.
    bool written = false;
    QString col14;
    if (!w.endParts) {
        switch (shown) {
        case Shown::StudyChoice:
            col14 = real.RangeText;
            written = true;
            break;
        case Shown::NGModel: {
            if (judgedNG)
                break;
            written = true;
            if (w.onePinNew) {
                col14 = real.RangeText;
                break;
            }
            QStringList parts;
            // With n == 1 the text has two parts: the first is kept, the second is formatted with
            // the other context cleared, and the first mirrored about the span is appended as a
            // third alternative.
            const int n = zPBComProc::SplitStr(real.RangeText, q("or"), parts);
            if (n == 0) {
                col14 = formatted(w, real.RangeText, real, finish, lo);
            } else if (n == 1) {
                QString mirrored = parts[0];
                modVelkorCalc::Mirror_RangeText(mirrored, lo);
                col14 = parts[0] + q(" or ") + formatted(w, parts[1], real, finish, lo, true) + q(" or ") + mirrored;
            } else {
                // Any other split count is printed raw.
                col14 = real.RangeText;
            }
            break;
        }
        case Shown::Model:
            if (judgedNG)
                break;
            written = true;
            if (w.onePinNew) {
                col14 = real.RangeText;
            } else {
                col14 = formatted(w, real.RangeText, real, finish, lo);
                // lineCount is read by the font rules below, where 2 gives 5 pt.
                Split_OrCandidates(col14, lineCount);
            }
            break;
        case Shown::ByHand:
            col14 = real.RangeText;
            written = true;
            break;
        }
    } else if (w.onePinNew && shown != Shown::ByHand) {
        col14 = at(w.e1.Centre.Results, x).RangeText;
        written = !(shown == Shown::Model && judgedNG);
    } else if (shown == Shown::ByHand) {
        // By-hand stresses print e1's raw start-end and centre ranges, and e2's end range as a
        // third line when the far end runs by itself.
        col14 = at(w.e1.End.Results, x).RangeText + kCrLf + at(w.e1.Centre.Results, x).RangeText;
        if (w.rightEndRun && w.thirdLine && sameCount) {
            col14 += kCrLf + at(w.e2.End.Results, x).RangeText;
            threeLines = true;
        }
        written = true;
    } else {
        const RingCheckResult &centreR = at(v.Centre.Results, x);
        const RingCheckResult &finishR = at(v.FinishZone.Results, x);
        // E.g. span 6000, start joint 900 and end joint 600 give 6000 + 900 - 600 = 6300.
        const double jointLength = lo + g.JointDistStart - g.JointDistEnd;
        // An NG model with no end joint takes its switches from the centre result itself,
        // otherwise from the finish zone.
        const RingCheckResult &switches = shown == Shown::NGModel && g.JointDistEnd == 0 ? centreR : finishR;
        QString centre = formatted(w, centreR.RangeText, centreR, switches, jointLength);
        Split_OrCandidates(centre, lineCount);
        QString end = at(v.StartZone.Results, x).RangeText;
        // No start joint, or a start height range shown as "-", prints "-" for the start line.
        if ((shown == Shown::NGModel || shown == Shown::Model)
            && (g.JointDistStart == 0 || atText(v.End.HeightRanges, x) == q("-")))
            end = q("-");
        // The far-end line comes from e2 only when the far end runs by itself.
        const modDummy::SleeveEvaluation &rightEval = w.rightEndRun ? w.e2 : w.e1;
        QString right = at(rightEval.FinishZone.Results, x).RangeText;
        if (shown == Shown::NGModel && atText(w.e2.End.HeightRanges, x) == q("-"))
            right = q("-");
        if (shown == Shown::Model && w.rightEndRun && atText(w.e2.End.HeightRanges, x) == q("-"))
            right = q("-");
        // Model drops a far-end range equal to the raw centre text before mirroring; NGModel drops
        // one equal to the formatted centre after it.
        if (shown == Shown::Model && right == centreR.RangeText)
            right.clear();
        modVelkorCalc::Mirror_RangeText(right, lo);
        if (shown == Shown::NGModel && right == centre)
            right.clear();
        switch (shown) {
        case Shown::StudyChoice:
            col14 = end + kCrLf + centre;
            if (w.rightEndRun && w.thirdLine && sameCount) {
                col14 += kCrLf + right;
                threeLines = true;
            }
            written = true;
            break;
        case Shown::NGModel:
            // A tapered overall result prints "-" for the start and far-end lines.
            col14 = (code1 == ResultCode::Taper ? q("-") : end) + kCrLf + centre;
            if (!right.isEmpty() && w.thirdLine && sameCount) {
                col14 += kCrLf + (code1 == ResultCode::Taper ? q("-") : right);
                threeLines = true;
            }
            // An NG model judged General still prints when the text holds a "-".
            written = !judgedNG || col14.contains(q("-"));
            break;
        case Shown::Model:
            // Always three lines; the third is blank when the far-end range was dropped.
            col14 = end + kCrLf + centre + kCrLf + right;
            threeLines = true;
            written = !judgedNG;
            break;
        case Shown::ByHand: break;
        }
    }
    if (written)
        w.cell(14, col14);

    // Font size of column 14 by the length of what it holds.
    const int L = int(w.text(14).size());
    const auto setSize = [&](double pts) { w.size(14, pts); };
    // E.g. a two-line text of 30 characters gets 5 pt, one of 12 gets 6 pt, and one of 11 or fewer
    // keeps the table's font.
    if (shown == Shown::StudyChoice || shown == Shown::NGModel) {
        if (w.endParts && w.onePinNew)
            setSize(L > 50 ? 3 : L > 26 ? 4 : 5);
        if (threeLines) {
            // The three-line threshold is 43 for the study's choice and 50 for an NG model.
            setSize(lineCount == 2 ? 5 : L > (shown == Shown::StudyChoice ? 43 : 50) ? 3 : L > 26 ? 5 : 6);
        } else if (lineCount == 2) {
            setSize(5);
        } else if (L > 50) {
            setSize(3);
        } else if (L > 26) {
            setSize(5);
        } else if (L > 11) {
            setSize(6);
        }
    } else if (shown == Shown::Model && written) {
        if (w.onePinNew)
            setSize(L > 50 ? 3 : L > 26 ? 4 : 5);
        else if (!w.endParts)
            setSize(lineCount == 2 ? 5 : L > 50 ? 3 : L > 26 ? 4 : 5);
        else
            setSize(lineCount == 2 ? 5 : L > 50 ? 3 : L > 26 ? 5 : 6);
    } else if (shown == Shown::ByHand && w.endParts) {
        if (threeLines)
            setSize(L > 50 ? 3 : L > 26 ? 5 : 6);
        else if (L > 50)
            setSize(3);
        else if (L > 26)
            setSize(5);
        else if (L > 11)
            setSize(6);
    }
}

// Blanks the model, remark and range columns.
void noModel(Row &w)
{
    for (const int col : {12, 13, 14})
        w.cell(col, QString());
}

// Columns 12 to 14 and the last corrections of the judgement.
void modelAndRanges(Row &w)
{
    const SleeveRecord &s = w.sleeve;
    // Brackets the mark and shrinks column 12 to 6 pt when it exceeds 10 characters.
    const auto bracketed = [&](const QString &mark) {
        w.cell(12, q("(") + mark + q(")"));
        if (w.text(12).size() > 10)
            w.size(12, 6);
    };
    // An automatic-stress opening with an NG code; "-" stays in column 12 when no candidate is
    // found.
    if (s.AutoStress == 1 && s.NGCode != 0) {
        // An NG opening: the model the study would take, bracketed.
        w.fore(12, w.ngColour);
        w.cell(12, q("-"));
        // Replaces the judgement set by verdict() with the one its NG code names.
        w.judgement = Judgement::of(modVelkorCalc::Get_NGKind(s.NGCode));
        if (s.RingNo == 0) {
            // With no model assigned, the study's choice is taken from the second run when the
            // first chose none and the far end runs by itself.
            const modDummy::RowEvaluation &b = w.e1.Chosen == 0 && w.rightEndRun ? w.study.Second : w.study.First;
            if (b.E.Chosen > 0) {
                const int c = b.E.Chosen;
                bracketed(modDummy::CandidateMark(b.E, c));
                ranges(w, Shown::StudyChoice, b.E, c);
                usability(w, b, c, w.ngColour);
            }
        } else {
            // Each candidate of the assigned type rewrites columns 12 to 14, so the last match's
            // values stand.
            for (int k = 1; k <= w.e1.count(); ++k) {
                if (w.e1.at(k)->Type != s.RingNo)
                    continue;
                bracketed(modDummy::CandidateMark(w.e1, k));
                ranges(w, Shown::NGModel, w.e1, k);
                usability(w, w.study.First, k, w.ngColour);
            }
        }
        const NGKind kind = w.judgement.Kind;
        // A pitch failure replaces the judgement unless it is Lh or Eccentricity.
        if (kind != NGKind::Lh && kind != NGKind::Eccentricity && w.pitchFails())
            w.judgement = Judgement::pitch(w.study.Pitch);
        return;
    }
    // The first place of the assigned type, or 0 when e1 has none.
    const int k = modDummy::FirstPlaceOfType(w.e1, s.RingNo);
    if (s.AutoStress == 1) {
        // The assigned model of an opening that passes.
        if (k == 0) {
            noModel(w);
            return;
        }
        w.fore(12, 0);
        w.cell(12, modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark));
        ranges(w, Shown::Model, w.e1, k);
        usability(w, w.study.First, k, w.ngColour);
        // A pitch failure brackets the model's mark.
        if (w.pitchFails()) {
            w.judgement = Judgement::pitch(w.study.Pitch);
            w.cell(12, q("(") + w.text(12) + q(")"));
            // Red like every other NG mark of the row in colour printing.
            w.fore(12, w.colourOfPrint());
        }
        return;
    }
    // Stresses given by hand.
    if (s.RingSize <= 0) {
        if (w.e1.OverallCode > 0) {
            w.fore(12, w.colourOfPrint());
            w.cell(12, q("-"));
            w.judgement = Judgement::of(NGKind::General);
        } else {
            noModel(w);
        }
        return;
    }
    if (k == 0) {
        noModel(w);
        return;
    }
    // A failing overall code outranks an "Other" NG code, and both outrank the plain mark.
    if (w.e1.OverallCode != 0) {
        w.fore(12, w.colourOfPrint());
        w.cell(12, q("-"));
        w.judgement = Judgement::of(NGKind::General);
    } else if (s.NGCode == ResultCode::Other) {
        w.fore(12, w.ngColour);
        w.cell(12, q("-"));
    } else {
        w.fore(12, 0);
        w.cell(12, modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark));
    }
    ranges(w, Shown::ByHand, w.e1, k);
    // Hand-given rows colour unusable ranks with the print colour, not ngColour.
    usability(w, w.study.First, k, w.colourOfPrint());
    if (w.pitchFails())
        w.judgement = Judgement::pitch(w.study.Pitch);
}

// The verdict the row is listed and paged by, before the model columns.
void verdict(Row &w)
{
    const SleeveRecord &sleeve = w.sleeve;
    const bool chosenUsable = w.study.First.usable(w.e1.Chosen);
    // A positive NG code keeps its own kind; a pitch failure only adds a note, which column 16
    // prints for Eccentricity; an unusable chosen candidate overrides with width-thickness.
    if (sleeve.NGCode > 0) {
        w.judgement = Judgement::of(modVelkorCalc::Get_NGKind(sleeve.NGCode));
        if (w.pitchFails())
            w.pitchNote = w.study.Pitch.Text;
        if (!chosenUsable)
            w.judgement = Judgement::of(NGKind::WidthThickness);
    } else {
        // Without an NG code, width-thickness applies only when a candidate of the assigned type
        // exists.
        if (modDummy::FirstPlaceOfType(w.e1, sleeve.RingNo) > 0 && !chosenUsable)
            w.judgement = Judgement::of(NGKind::WidthThickness);
        if (w.pitchFails())
            w.judgement = Judgement::pitch(w.study.Pitch);
    }
    // Lh with a failing chosen height also names Eccentricity as a second finding.
    if (modVelkorCalc::Get_NGKind(sleeve.NGCode) == NGKind::Lh && modDummy::Chk_ChosenHeightNG(w.e1))
        w.secondKind = NGKindText(NGKind::Eccentricity);
    if (w.judgement.Kind == NGKind::None)
        w.judgement = {NGKind::None, q("OK")};
    w.ngColour = w.judgement.Kind == NGKind::None ? 0 : w.colourOfPrint();
    // Fixed here: later judgement changes reach column 16 only, not the listing or paging verdict.
    w.v.Verdict = w.judgement.Kind;
}

// Columns 1 to 11: the opening, the beam and its sections.
void beamColumns(Row &w)
{
    const GirderRecord &g = w.girder;
    const SleeveRecord &sleeve = w.sleeve;
    w.cell(1, w.study.Label);
    // The label shrinks to 8.2 from 6 bytes on, the name columns to 5 from 9 bytes on.
    if (bytes(w.study.Label) >= 6)
        w.size(1, 8.2);
    const std::pair<int, QString> named[] = {{2, w.study.FloorName}, {3, g.GridLines}, {4, g.GirderMark}};
    for (const auto &[col, text] : named) {
        w.cell(col, text);
        if (bytes(text) >= 9)
            w.size(col, 5);
    }
    w.cell(7, core::NumberText(sleeve.Diameter));
    const QString e = modMain::FormatRound3(sleeve.Height);
    w.cell(8, e);
    // E.g. a height text of 5 or more characters such as "1234.5" gets 5 pt.
    if (e.size() > 4)
        w.size(8, 5);
    const QString lo = modMain::FormatRound3(g.Span);
    w.cell(9, lo);
    if (lo.size() > 6)
        w.size(9, 5);
    const QString lh = modMain::FormatRound3(sleeve.Position);
    w.cell(10, lh);
    // Over 15 characters 5 pt, 11 to 15 characters 9 pt.
    if (lh.size() > 15)
        w.size(10, 5);
    else if (lh.size() >= 11)
        w.size(10, 9);
    // Column 11 is filled only for Structure 2.
    if (g.Structure == 2) {
        const QString rc = modMain::FormatRound3(g.RCDepth);
        w.cell(11, rc);
        if (rc.size() > 7)
            w.size(11, 5);
    }
    if (!w.endParts) {
        const QString name = Get_SectionName(g);
        w.cell(5, name);
        if (name.size() > 22)
            w.size(5, 5);
        else if (name.size() >= 19)
            w.size(5, 9);
        bool two = false;
        const QString f = fValues(g.WebGrade, g.FlangeGrade, two);
        w.cell(6, f);
        // Only a two-grade text is shrunk.
        if (two && f.size() >= 5)
            w.size(6, 4);
        return;
    }
    // The start line uses the start member's own section when EndMemberStart is 1.
    const QString line1 = (g.EndMemberStart == 1 ? Get_SectionNameStart(g) : Get_SectionName(g)) + q("(端部)");
    QString sizes = line1 + kCrLf + Get_SectionName(g);
    // A far-end run labels the centre line and adds the far end's section as a third line.
    if (w.rightEndRun)
        sizes += q("(中央)") + kCrLf + Get_SectionNameEnd(g) + q("(端部)");
    w.cell(5, sizes);
    if (line1.size() > 11)
        w.size(5, 7);
    bool anyTwo = false, two = false;
    QString f = g.EndMemberStart == 1 ? fValues(g.WebGradeStart, g.FlangeGradeStart, two)
                                      : fValues(g.WebGrade, g.FlangeGrade, two);
    anyTwo |= two;
    f += kCrLf + fValues(g.WebGrade, g.FlangeGrade, two);
    anyTwo |= two;
    if (w.rightEndRun) {
        f += kCrLf + fValues(g.WebGradeEnd, g.FlangeGradeEnd, two);
        anyTwo |= two;
    }
    w.cell(6, f);
    if (f.size() >= 5)
        w.size(6, anyTwo ? 4 : 8);
}

// The start of column 15: the web ranks and the joint distances of a fixed end.
void ranksAndJoints(Row &w, bool fixedEnd)
{
    const GirderRecord &g = w.girder;
    // Ranks are listed only for a fixed end, Structure 1 and a Kind other than 1, one per part
    // shown.
    if (fixedEnd && g.Structure == 1 && g.Kind != 1) {
        QString ranks;
        if (w.endParts && w.rightEndRun)
            ranks = Get_WebRankText(g.SectionStart) + q("/") + Get_WebRankText(g.SectionCentre) + q("/")
                    + Get_WebRankText(g.SectionEnd);
        else if (w.endParts)
            ranks = Get_WebRankText(g.SectionStart) + q("/") + Get_WebRankText(g.SectionCentre);
        else
            ranks = Get_WebRankText(g.SectionCentre);
        if (!ranks.isEmpty())
            w.otherText = ranks;
    }
    // The joint line needs a start joint, or an end joint the far end owns.
    if (fixedEnd && w.endParts && (g.JointDistStart > 0 || (g.JointDistEnd > 0 && g.JointDistEndOwn == 1))) {
        QString lt = q("Lt=") + Format_Round1(g.JointDistStart);
        // The end distance is added only when the far end owns it and it differs, giving
        // "Lt=<start>/<end>".
        if (g.JointDistEndOwn == 1 && g.JointDistEnd != g.JointDistStart)
            lt += q("/") + Format_Round1(g.JointDistEnd);
        w.otherText += (w.otherText.isEmpty() ? QString() : kCrLf) + lt;
    }
}

// Column 16: the judgement, with its notes and a second finding.
void judgementCell(Row &w)
{
    const Judgement &j = w.judgement;
    if (j.Kind == NGKind::None) {
        w.fore(16, 0);
        w.cell(16, j.Text);
        return;
    }
    w.fore(16, w.colourOfPrint());
    switch (j.Kind) {
    case NGKind::Lh:
    case NGKind::General: {
        // The note lists chosen in Make_BatchRowView feed the verdict text.
        QString text = modDummy::NGVerdictText(j.Kind, w.notes1, w.notes2);
        // A note list of 14 characters or more takes a smaller font.
        if (text.size() >= 14)
            w.size(16, 8);
        if (j.Kind == NGKind::Lh && !w.secondKind.isEmpty())
            text += kCrLf + w.secondKind;
        w.cell(16, text);
        break;
    }
    case NGKind::Eccentricity:
        // The pitch note stored by verdict() appears only under an Eccentricity judgement.
        w.cell(16, w.pitchNote.isEmpty() ? j.Text : j.Text + kCrLf + w.pitchNote);
        break;
    case NGKind::None:
    case NGKind::BeamDepth:
    case NGKind::Pitch:
    case NGKind::PitchEdge:
    case NGKind::Shear:
    case NGKind::WidthThickness:
    case NGKind::Plastic:
    case NGKind::Axial:
    case NGKind::Unreinforced:
    case NGKind::Unknown:
        w.cell(16, j.Text);
        break;
    }
}

} // namespace

BatchRowParts BatchRowParts::of(const GirderRecord &g)
{
    BatchRowParts parts;
    // Kind 2 never has end parts; a far-end run also needs end parts.
    parts.EndParts = g.HasEnds == 1 && g.Kind != 2;
    parts.RightEndRun = parts.EndParts && g.EndMemberEnd == 1;
    return parts;
}

BatchRowView Make_BatchRowView(const GirderRecord &g, const SleeveRecord &sleeve, const BatchRowStudy &study,
                               const BatchRowSettings &settings)
{
    Row w(g, sleeve, study, settings);
    const BatchRowParts parts = BatchRowParts::of(g);
    w.endParts = parts.EndParts;
    w.rightEndRun = parts.RightEndRun;
    // Per the settings' own note, 26 is the new one-pin study; it applies only to SupportCode 3.
    w.onePinNew = settings.PinMode >= 26 && g.SupportCode == 3;
    // The far-end line is dropped when, under the project's new one-pin study, the far end has no
    // joint and repeats the centre's web grade and size.
    w.thirdLine = !(w.rightEndRun && settings.ProjectPinMode >= 26 && g.SupportCode == 3 && g.JointDistEnd == 0
                    && g.WebGrade == g.WebGradeEnd && g.Size == g.SizeEnd);
    // The note lists of the first candidate; the far end's own when it chose one.
    if (w.e1.count() > 0) {
        w.notes1 = w.e1.at(1)->Result.PlacementCodes;
        w.notes2 = w.e1.at(1)->Result.PlacementList2;
    }
    // The far end's own note lists replace the first run's only when it chose a candidate.
    if (w.rightEndRun && w.e2.Chosen > 0 && w.e2.count() > 0) {
        w.notes1 = w.e2.at(1)->Result.PlacementCodes;
        w.notes2 = w.e2.at(1)->Result.PlacementList2;
    }

    // Must run before Lines is set, which reads the judgement, second finding and pitch note.
    verdict(w);
    // An NG opening of a single part takes a second line for its second finding.
    if (!w.endParts)
        w.v.Lines = ((w.judgement.Kind == NGKind::Lh && !w.secondKind.isEmpty())
                     || (w.judgement.Kind == NGKind::Eccentricity && !w.pitchNote.isEmpty()))
                        ? 2
                        : 1;
    else
        w.v.Lines = g.EndMemberEnd == 1 ? 3 : 2;
    // 230 for one line; every taller row, three-line ones included, gets 460.
    w.v.Height = !w.endParts && w.v.Lines == 1 ? 230 : 460;

    const bool fixedEnd = g.SupportCode == 1 || g.SupportCode == 3;
    // Runs before modelAndRanges so that the rank and joint text comes first in column 15, with
    // usability notes appended after it.
    ranksAndJoints(w, fixedEnd);
    // Reset before modelAndRanges, whose usability step may recolour it.
    w.fore(15, 0);
    beamColumns(w);
    modelAndRanges(w);

    // Column 15: ranks, joints, findings and the axial force of an S beam.
    if (fixedEnd && (g.AxialVQ == 1 || g.AxialPL == 1) && g.Structure != 2) {
        const double ny = modVelkorCalc::Calc_Ny(g.SectionCentre);
        // A zero Ny skips the line rather than dividing by it; e.g. force 150 over Ny 600 prints
        // the ratio 0.25.
        if (ny != 0)
            w.otherText += (w.otherText.isEmpty() ? QString() : kCrLf) + q("N=")
                           + core::NumberText(zPBComProc::RoundCy(g.AxialForce / ny, 2, 0)) + q("Ny");
    }
    // Column 15 goes to 6 pt when its text exceeds 7 characters.
    if (w.otherText.size() > 7)
        w.size(15, 6);
    w.cell(15, w.otherText);

    judgementCell(w);

    // Last font rules of columns 13 and 14.
    const QString c13 = w.text(13);
    // Only single-line cells are shrunk here; a range with two or more "or" alternatives gets 4
    // pt.
    if (!c13.contains(kCrLf) && c13.size() > 10)
        w.size(13, 5);
    const QString c14 = w.text(14);
    if (!c14.contains(kCrLf)) {
        if (Count_OrAlternatives(c14) >= 2)
            w.size(14, 4);
        else if (c14.size() > 10)
            w.size(14, 5);
    }

    w.v.Shade = modDummy::AxialShadeOf(g);
    // A sleeve whose AutoStress is 0 is marked hand-given, which shades the judgement cell.
    w.v.HandGiven = sleeve.AutoStress == 0;
    return w.v;
}

} // namespace modPrint
