#include "reports/batch/BatchReport.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/VbMath.h"
#include "engine/Material.h"
#include "engine/RangeText.h"
#include "engine/ResultCodes.h"
#include "evaluation/PitchNG.h"
#include "evaluation/RangeDisplay.h"
#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "state/Globals.h"
#include "state/ModMain.h"

namespace modPrint {

namespace {

QString q(const char *s)
{
    return QString::fromUtf8(s);
}

const QString kCrLf = QStringLiteral("\r\n");

int bytes(const QString &text)
{
    return zPBComProc::AnsiByteLength(text);
}

// One F value, or the flange's and the web's when the grades differ.
QString fValues(const QString &web, const QString &flange, bool &two)
{
    two = web != flange;
    if (!two)
        return modMain::FormatRound3(gobjMaterial.Get_FValue(web));
    return modMain::FormatRound3(gobjMaterial.Get_FValue(flange)) + q("/") + modMain::FormatRound3(gobjMaterial.Get_FValue(web));
}

// What the three steps of a row share.
struct Row
{
    Row(BatchRun &r, const GirderRecord &g, const SleeveRecord &s) : run(r), p(r.printer()), girder(g), sleeve(s) {}

    BatchRun &run;
    print::PrintSurface &p;
    const GirderRecord &girder; // as the group holds it
    const SleeveRecord &sleeve;
    int r = 0;
    bool endParts = false, rightEndRun = false, onePinNew = false, thirdLine = true;
    modDummy::SleeveEvaluation e1, e2;
    QVector<quint8> notes1, notes2;
    QString judgement, pitchText, pitchNote, secondKind, otherText, nyText;
    int ngColour = 0;
    bool fixedEnd = false;

    void cell(int col, const QString &text) { p.setTableCell(print::CellText, r, col, text); }
    void size(int col, double points) { p.setTableCell(print::CellFontSize, r, col, points); }
    void fore(int col, int colour) { p.setTableCell(print::CellFore, r, col, colour); }
    QString text(int col) const { return p.TableCell(print::CellText, r, col).toString(); }
    bool pitchFails()
    {
        QString governing;
        return modDummy::Chk_SleevePitchNG(*run.Store, girder, sleeve, pitchText, governing) > 0;
    }
    int colourOfPrint() const { return run.Setting.ColorPrint ? 255 : 0; }
};

const RingCheckResult &at(const QVector<RingCheckResult> &list, int k)
{
    static const RingCheckResult none;
    return k >= 1 && k <= list.size() ? list[k - 1] : none;
}

QString atText(const QStringList &list, int k)
{
    return k >= 1 && k <= list.size() ? list[k - 1] : QString();
}

const RingCheckResult &chosenResult(const modDummy::SleeveEvaluation &e)
{
    static const RingCheckResult none;
    return e.chosen() ? e.chosen()->Result : none;
}

int firstOfType(const modDummy::SleeveEvaluation &e, qint32 type)
{
    for (int k = 1; k <= e.count(); ++k) {
        if (e.at(k)->Type == type)
            return k;
    }
    return 0;
}

// A range in its display form, with the context of the result and the
// switches of the right-end result.
QString formatted(const Row &w, QString range, const RingCheckResult &result, const RingCheckResult &switches,
                  double jointLength, bool emptyOther = false)
{
    modVelkorCalc::RangeFormatContext context =
        modDummy::RangeContextOf(w.girder, w.sleeve, result, switches, jointLength);
    context.Span = w.girder.Span;
    if (emptyOther)
        context.Other.clear();
    modVelkorCalc::Format_RangeText(range, context);
    return range;
}

// Step 6: a result that may not be used marks the row "幅厚比NG".
void usability(Row &w, const RingCheckResult &result, quint8 code, quint8 rank, int colour)
{
    if (modDummy::Chk_ResultUsable(*w.run.Store, result, code))
        return;
    w.fore(15, colour);
    if (!w.otherText.isEmpty())
        w.otherText += kCrLf;
    w.otherText += modVelkorCalc::Get_RankName(rank) + q("(適用範囲外)");
    w.judgement = q("幅厚比NG");
}

enum class Variant { A, B, C, D };

// Columns 13 and 14 of candidate x of the evaluation v.
void ranges(Row &w, Variant variant, const modDummy::SleeveEvaluation &v, int x)
{
    const GirderRecord &g = w.girder;
    const double lo = g.Span;
    const bool sameCount = w.e1.count() == w.e2.count();
    const quint8 code1 = w.e1.OverallCode;
    bool threeLines = false;
    int lineCount = 0;

    // Column 13.
    if (!w.endParts) {
        Set_RemarkCell(*w.run.Context, w.r, atText(v.Centre.HeightRanges, x), -1);
    } else {
        QString line1 = atText(v.End.HeightRanges, x);
        if ((variant == Variant::A && v.OverallCode == 23) || (variant == Variant::B && code1 == 23))
            line1 = q("-");
        QString text = line1 + kCrLf + atText(v.Centre.HeightRanges, x);
        bool third = false;
        if (w.rightEndRun && sameCount) {
            third = true;
            QString line3;
            if (variant == Variant::A)
                line3 = code1 == 23 ? q("-") : atText(w.e2.End.HeightRanges, w.e2.Chosen);
            else if (variant == Variant::B)
                line3 = code1 == 23 ? q("-") : atText(w.e2.End.HeightRanges, x);
            else
                line3 = atText(w.e2.End.HeightRanges, x);
            text += kCrLf + line3;
        }
        Set_RemarkCell(*w.run.Context, w.r, text, third ? 6 : -1);
    }

    // Column 14.
    const RingCheckResult &real = at(v.Real().Results, x);
    const RingCheckResult &finish = at(v.FinishZone.Results, x);
    bool written = false;
    QString col14;
    if (!w.endParts) {
        switch (variant) {
        case Variant::A:
            col14 = real.RangeText;
            written = true;
            break;
        case Variant::B: {
            if (w.judgement == q("NG"))
                break;
            written = true;
            if (w.onePinNew) {
                col14 = real.RangeText;
                break;
            }
            QStringList parts;
            const int n = zPBComProc::SplitStr(real.RangeText, q("or"), parts);
            if (n == 0) {
                col14 = formatted(w, real.RangeText, real, finish, lo);
            } else if (n == 1) {
                QString mirrored = parts[0];
                modVelkorCalc::Mirror_RangeText(mirrored, lo);
                col14 = parts[0] + q(" or ") + formatted(w, parts[1], real, finish, lo, true) + q(" or ") + mirrored;
            } else {
                col14 = real.RangeText;
            }
            break;
        }
        case Variant::C:
            if (w.judgement == q("NG"))
                break;
            written = true;
            if (w.onePinNew) {
                col14 = real.RangeText;
            } else {
                col14 = formatted(w, real.RangeText, real, finish, lo);
                Split_OrCandidates(col14, lineCount);
            }
            break;
        case Variant::D:
            col14 = real.RangeText;
            written = true;
            break;
        }
    } else if (w.onePinNew && variant != Variant::D) {
        col14 = at(w.e1.Centre.Results, x).RangeText;
        written = !(variant == Variant::C && w.judgement == q("NG"));
    } else if (variant == Variant::D) {
        col14 = at(w.e1.End.Results, x).RangeText + kCrLf + at(w.e1.Centre.Results, x).RangeText;
        if (w.rightEndRun && w.thirdLine && sameCount) {
            col14 += kCrLf + at(w.e2.End.Results, x).RangeText;
            threeLines = true;
        }
        written = true;
    } else {
        const RingCheckResult &centreR = at(v.Centre.Results, x);
        const RingCheckResult &finishR = at(v.FinishZone.Results, x);
        const double jointLength = lo + g.JointDistStart - g.JointDistEnd;
        const RingCheckResult &switches = variant == Variant::B && g.JointDistEnd == 0 ? centreR : finishR;
        QString centre = formatted(w, centreR.RangeText, centreR, switches, jointLength);
        Split_OrCandidates(centre, lineCount);
        QString end = at(v.StartZone.Results, x).RangeText;
        if ((variant == Variant::B || variant == Variant::C)
            && (g.JointDistStart == 0 || atText(v.End.HeightRanges, x) == q("-")))
            end = q("-");
        const modDummy::SleeveEvaluation &rightEval = w.rightEndRun ? w.e2 : w.e1;
        QString right = at(rightEval.FinishZone.Results, x).RangeText;
        if (variant == Variant::B && atText(w.e2.End.HeightRanges, x) == q("-"))
            right = q("-");
        if (variant == Variant::C && w.rightEndRun && atText(w.e2.End.HeightRanges, x) == q("-"))
            right = q("-");
        if (variant == Variant::C && right == centreR.RangeText)
            right.clear();
        modVelkorCalc::Mirror_RangeText(right, lo);
        if (variant == Variant::B && right == centre)
            right.clear();
        switch (variant) {
        case Variant::A:
            col14 = end + kCrLf + centre;
            if (w.rightEndRun && w.thirdLine && sameCount) {
                col14 += kCrLf + right;
                threeLines = true;
            }
            written = true;
            break;
        case Variant::B:
            col14 = (code1 == 23 ? q("-") : end) + kCrLf + centre;
            if (!right.isEmpty() && w.thirdLine && sameCount) {
                col14 += kCrLf + (code1 == 23 ? q("-") : right);
                threeLines = true;
            }
            written = w.judgement != q("NG") || col14.contains(q("-"));
            break;
        case Variant::C:
            col14 = end + kCrLf + centre + kCrLf + right;
            threeLines = true;
            written = w.judgement != q("NG");
            break;
        case Variant::D: break;
        }
    }
    if (written)
        w.cell(14, col14);

    // Font size of column 14 by the length of what it holds.
    const int L = int(w.text(14).size());
    const auto setSize = [&](double pts) { w.size(14, pts); };
    if (variant == Variant::A || variant == Variant::B) {
        if (w.endParts && w.onePinNew)
            setSize(L > 50 ? 3 : L > 26 ? 4 : 5);
        if (threeLines) {
            setSize(lineCount == 2 ? 5 : L > (variant == Variant::A ? 43 : 50) ? 3 : L > 26 ? 5 : 6);
        } else if (lineCount == 2) {
            setSize(5);
        } else if (L > 50) {
            setSize(3);
        } else if (L > 26) {
            setSize(5);
        } else if (L > 11) {
            setSize(6);
        }
    } else if (variant == Variant::C && written) {
        if (w.onePinNew)
            setSize(L > 50 ? 3 : L > 26 ? 4 : 5);
        else if (!w.endParts)
            setSize(lineCount == 2 ? 5 : L > 50 ? 3 : L > 26 ? 4 : 5);
        else
            setSize(lineCount == 2 ? 5 : L > 50 ? 3 : L > 26 ? 5 : 6);
    } else if (variant == Variant::D && w.endParts) {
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

QString ringMark(const modDummy::SleeveEvaluation &e, int k)
{
    const SleeveCandidate *c = e.at(k);
    return c ? modVelkor::Get_RingMark(e.Diameter, c->Type, c->Mark) : QString();
}

// Columns 12 to 14 and the last corrections of the judgement.
void modelAndRanges(Row &w)
{
    const SleeveRecord &s = w.sleeve;
    const auto bracketed = [&](const QString &mark) {
        w.cell(12, q("(") + mark + q(")"));
        if (w.text(12).size() > 10)
            w.size(12, 6);
    };
    if (s.AutoStress == 1 && s.NGCode != 0) {
        w.fore(12, w.ngColour);
        w.cell(12, q("-"));
        w.judgement = modVelkorCalc::Get_NGName(s.NGCode);
        if (s.RingNo == 0) {
            const modDummy::SleeveEvaluation &e = w.e1.Chosen == 0 && w.rightEndRun ? w.e2 : w.e1;
            if (e.Chosen > 0) {
                const int c = e.Chosen;
                bracketed(ringMark(e, c));
                ranges(w, Variant::A, e, c);
                usability(w, e.at(c)->Result, e.OverallCode, e.WebRank, w.ngColour);
            }
        } else {
            for (int k = 1; k <= w.e1.count(); ++k) {
                if (w.e1.at(k)->Type != s.RingNo)
                    continue;
                bracketed(ringMark(w.e1, k));
                ranges(w, Variant::B, w.e1, k);
                usability(w, w.e1.at(k)->Result, w.e1.OverallCode, w.e1.WebRank, w.ngColour);
            }
        }
        if (w.judgement != q("Lh_NG") && w.judgement != q("e_NG") && w.pitchFails())
            w.judgement = w.pitchText;
        return;
    }
    const int k = firstOfType(w.e1, s.RingNo);
    if (s.AutoStress == 1) { // case C
        if (k == 0) {
            w.cell(12, QString());
            w.cell(13, QString());
            w.cell(14, QString());
            return;
        }
        w.fore(12, 0);
        w.cell(12, modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark));
        ranges(w, Variant::C, w.e1, k);
        usability(w, w.e1.at(k)->Result, w.e1.OverallCode, w.e1.WebRank, w.ngColour);
        if (w.pitchFails()) {
            w.judgement = w.pitchText;
            w.cell(12, q("(") + w.text(12) + q(")"));
            // Red like every other NG mark of the row in colour printing.
            w.fore(12, w.colourOfPrint());
        }
        return;
    }
    // Case D: stresses given by hand.
    if (s.RingSize <= 0) {
        if (w.e1.OverallCode > 0) {
            w.fore(12, w.colourOfPrint());
            w.cell(12, q("-"));
            w.judgement = q("NG");
        } else {
            w.cell(12, QString());
            w.cell(13, QString());
            w.cell(14, QString());
        }
        return;
    }
    if (k == 0) {
        w.cell(12, QString());
        w.cell(13, QString());
        w.cell(14, QString());
        return;
    }
    const QString kind = modVelkorCalc::Get_NGName(w.e1.OverallCode);
    if (!kind.isEmpty() && kind != q("なし") && w.e1.OverallCode != 0) {
        w.fore(12, w.colourOfPrint());
        w.cell(12, q("-"));
        w.judgement = q("NG");
    } else if (s.NGCode == 13) {
        w.fore(12, w.ngColour);
        w.cell(12, q("-"));
    } else {
        w.fore(12, 0);
        w.cell(12, modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark));
    }
    ranges(w, Variant::D, w.e1, k);
    usability(w, w.e1.at(k)->Result, w.e1.OverallCode, w.e1.WebRank, w.colourOfPrint());
    if (w.pitchFails())
        w.judgement = w.pitchText;
}

} // namespace

bool Print_BatchRow(BatchRun &run, const GirderRecord &girder, const SleeveRecord &sleeve)
{
    Row w(run, girder, sleeve);
    print::PrintSurface &p = run.printer();
    const GirderRecord &g = girder;
    const clsVELKORData &store = *run.Store;
    p.setFontSize(10);

    // The axial-force ratio of an S beam.
    if ((g.AxialVQ == 1 || g.AxialPL == 1) && g.Structure != 2) {
        const double ny = modVelkorCalc::Calc_Ny(g.SectionCentre);
        if (ny != 0)
            w.nyText = core::NumberText(zPBComProc::RoundCy(g.AxialForce / ny, 2, 0)) + q("Ny");
    }

    // Beam flags.
    w.endParts = g.HasEnds == 1 && g.Kind != 2;
    w.onePinNew = gintKataPinMode >= 26 && g.SupportCode == 3;
    w.rightEndRun = w.endParts && g.EndMemberEnd == 1;
    w.thirdLine = !(w.rightEndRun && run.Project.KataPinMode >= 26 && g.SupportCode == 3 && g.JointDistEnd == 0
                    && g.WebGrade == g.WebGradeEnd && g.Size == g.SizeEnd);

    // The beam with a far end like its start end where it has none of its own.
    GirderRecord completed = g;
    if (completed.JointDistEndOwn == 0) {
        completed.EndMemberEnd = completed.EndMemberStart;
        completed.SectionEnd = completed.SectionStart;
        completed.RCDepthEnd = completed.RCDepthStart;
        completed.TaperEnd = completed.TaperStart;
        completed.JointDistEnd = completed.JointDistStart;
        completed.JointDistEndOwn = 1;
    }
    modDummy::Calc_SleeveAllRing(store, modDummy::EvaluationCall{}, completed, sleeve, w.e1);
    if (w.e1.count() > 0) {
        w.notes1 = w.e1.at(1)->Result.PlacementCodes;
        w.notes2 = w.e1.at(1)->Result.PlacementList2;
    }
    w.e2 = w.e1;
    if (w.rightEndRun) {
        modDummy::EvaluationCall call;
        call.CheckOption = run.Project.KataPinMode >= 26 && g.SupportCode == 3 ? 1 : 0;
        w.e2 = {};
        modDummy::Calc_SleeveAllRing(store, call, g, sleeve, w.e2);
        if (w.e2.Chosen > 0 && w.e2.count() > 0) {
            w.notes1 = w.e2.at(1)->Result.PlacementCodes;
            w.notes2 = w.e2.at(1)->Result.PlacementList2;
        }
        for (RingCheckResult &r : w.e2.End.Results)
            modVelkorCalc::Mirror_RangeText(r.RangeText, g.Span);
    }

    // The judgement.
    const RingCheckResult &chosen = chosenResult(w.e1);
    if (sleeve.NGCode > 0) {
        w.judgement = modVelkorCalc::Get_NGName(sleeve.NGCode);
        if (w.pitchFails())
            w.pitchNote = w.pitchText;
        if (!modDummy::Chk_ResultUsable(store, chosen, w.e1.OverallCode))
            w.judgement = q("幅厚比NG");
    } else {
        if (firstOfType(w.e1, sleeve.RingNo) > 0 && !modDummy::Chk_ResultUsable(store, chosen, w.e1.OverallCode))
            w.judgement = q("幅厚比NG");
        if (w.pitchFails())
            w.judgement = w.pitchText;
    }
    if (modVelkorCalc::Get_NGName(sleeve.NGCode) == q("Lh_NG") && w.e1.chosen()) {
        const quint8 type = w.e1.chosen()->Type;
        for (int m = 1; m <= w.e1.count(); ++m) {
            if (w.e1.at(m)->Type == type && w.e1.at(m)->SecondCode == 5)
                w.secondKind = q("e_NG");
        }
    }
    if (w.judgement.isEmpty()) {
        w.judgement = q("OK");
        w.ngColour = 0;
    } else {
        w.ngColour = run.Setting.ColorPrint ? 255 : 0;
    }
    if (run.Setting.SelectionRows == 1 && w.judgement == q("OK"))
        return false;
    if (w.judgement != q("OK")) {
        run.NGOnPage = true;
        // A page that already needs both shading notes keeps its reservation.
        run.NoteRows = std::max(run.NoteRows, 3);
    }

    // Lines of the row and the page break.
    if (!w.endParts)
        run.LineNeed = ((w.judgement == q("Lh_NG") && !w.secondKind.isEmpty())
                        || (w.judgement == q("e_NG") && !w.pitchNote.isEmpty()))
                           ? 2
                           : 1;
    else
        run.LineNeed = g.EndMemberEnd == 1 ? 3 : 2;
    if (run.PageLines + run.LineNeed > run.Context->RowsPerPage - run.NoteRows) {
        Close_BatchPage(run);
        p.NewPage();
        p.setMarginLeft(1080);
        p.setMarginRight(1080);
        run.Context->RowsPerPage = 40;
        const int figure = g.Structure == 2 ? (g.Kind == 1 ? 4 : 3) : (g.Kind == 1 ? 2 : 1);
        Print_BatchHeading(*run.Context, gblnType4Mode != 0, figure, 0, false);
        run.TableRow = 1;
        run.PageLines = run.LineNeed;
    } else {
        run.PageLines += run.LineNeed;
    }
    ++run.TableRow;
    w.r = run.TableRow;

    // Column 15: the web ranks and the joint distances.
    w.fixedEnd = g.SupportCode == 1 || g.SupportCode == 3;
    if (w.fixedEnd && g.Structure == 1 && g.Kind != 1) {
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
    if (w.fixedEnd && w.endParts && (g.JointDistStart > 0 || (g.JointDistEnd > 0 && g.JointDistEndOwn == 1))) {
        QString lt = q("Lt=") + Format_Round1(g.JointDistStart);
        if (g.JointDistEndOwn == 1 && g.JointDistEnd != g.JointDistStart)
            lt += q("/") + Format_Round1(g.JointDistEnd);
        w.otherText += (w.otherText.isEmpty() ? QString() : kCrLf) + lt;
    }

    // The new row and columns 1 to 11.
    const int r = w.r;
    p.setTableCell(print::Rows, -1, -1, -1, -1, r);
    const int aligns[] = {8, 7, 7, 7, 6, 8, 8, 8, 8, 8, 8, 7, 7, 7, 6, 7};
    for (int col = 1; col <= 16; ++col)
        p.setTableCell(print::CellAlign, r, col, aligns[col - 1]);
    w.fore(15, 0);
    qint32 sleevePos = 0, girderPos = 0;
    const QString label = store.Get_SleeveLabel(g, sleeve.SleeveID, sleevePos, girderPos);
    w.cell(1, label);
    if (bytes(label) >= 6)
        w.size(1, 8.2);
    FloorRecord floor;
    store.Get_Floor(g.FloorID, floor);
    const std::pair<int, QString> named[] = {{2, floor.FloorName}, {3, g.GridLines}, {4, g.GirderMark}};
    for (const auto &[col, text] : named) {
        w.cell(col, text);
        if (bytes(text) >= 9)
            w.size(col, 5);
    }
    w.cell(7, core::NumberText(sleeve.Diameter));
    const QString e = modMain::FormatRound3(sleeve.Height);
    w.cell(8, e);
    if (e.size() > 4)
        w.size(8, 5);
    const QString lo = modMain::FormatRound3(g.Span);
    w.cell(9, lo);
    if (lo.size() > 6)
        w.size(9, 5);
    const QString lh = modMain::FormatRound3(sleeve.Position);
    w.cell(10, lh);
    if (lh.size() > 15)
        w.size(10, 5);
    else if (lh.size() >= 11)
        w.size(10, 9);
    if (g.Structure == 2) {
        const QString rc = modMain::FormatRound3(g.RCDepth);
        w.cell(11, rc);
        if (rc.size() > 7)
            w.size(11, 5);
    }
    if (!w.endParts) {
        p.setTableCell(print::RowHeight, r, -1, r, -1, run.LineNeed == 1 ? 230 : 460);
        const QString name = Get_SectionName(g);
        w.cell(5, name);
        if (name.size() > 22)
            w.size(5, 5);
        else if (name.size() >= 19)
            w.size(5, 9);
        bool two = false;
        const QString f = fValues(g.WebGrade, g.FlangeGrade, two);
        w.cell(6, f);
        if (two && f.size() >= 5)
            w.size(6, 4);
    } else {
        p.setTableCell(print::RowHeight, r, -1, r, -1, 460);
        const QString line1 = (g.EndMemberStart == 1 ? Get_SectionNameStart(g) : Get_SectionName(g)) + q("(端部)");
        QString sizes = line1 + kCrLf + Get_SectionName(g);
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
    // A beam's block of rows starts at the page's first row or its first printed opening.
    if (r == 2)
        run.BlockStarts = {r};
    else if (run.LastBlockGirder != g.GirderID)
        run.BlockStarts << r;
    run.LastBlockGirder = g.GirderID;

    modelAndRanges(w);

    // Column 15.
    if (w.fixedEnd && !w.nyText.isEmpty())
        w.otherText += (w.otherText.isEmpty() ? QString() : kCrLf) + q("N=") + w.nyText;
    if (w.otherText.size() > 7)
        w.size(15, 6);
    w.cell(15, w.otherText);

    // Column 16: the judgement.
    if (w.judgement == q("OK")) {
        w.fore(16, 0);
        w.cell(16, q("OK"));
    } else {
        w.fore(16, run.Setting.ColorPrint ? 255 : 0);
        const bool lh = w.judgement == q("Lh_NG");
        if (w.judgement == q("NG") || lh) {
            const QString note = lh ? Get_NGNoteText(int(w.notes1.size()), w.notes1, q("Lh_NG"))
                                    : Get_NGNoteText(int(w.notes2.size()), w.notes2, q("NG"));
            // Without note numbers of its own list the judgement stands alone.
            QString text = note.isEmpty() ? w.judgement : note;
            if (lh && !w.secondKind.isEmpty())
                text += kCrLf + w.secondKind;
            w.cell(16, text);
            if (note.size() >= 14)
                w.size(16, 8);
        } else if (w.judgement == q("e_NG")) {
            w.cell(16, w.pitchNote.isEmpty() ? q("e_NG") : q("e_NG") + kCrLf + w.pitchNote);
        } else {
            w.cell(16, w.judgement);
        }
    }

    // Last font rules of columns 13 and 14.
    const QString c13 = w.text(13);
    if (!c13.contains(kCrLf) && c13.size() > 10)
        w.size(13, 5);
    const QString c14 = w.text(14);
    if (!c14.contains(kCrLf)) {
        if (Count_OrAlternatives(c14) >= 2)
            w.size(14, 4);
        else if (c14.size() > 10)
            w.size(14, 5);
    }

    // Shading of an S beam with axial force, and of hand-given stresses.
    if (g.Structure != 2 && g.AxialPL == 1) {
        p.setTableCell(print::CellBack, r, 1, r, 16, core::Rgb(230, 230, 230));
        run.RowShadeUsed = true;
        run.NoteRows = run.NoShadeUsed ? 4 : 3;
    } else if (g.Structure != 2 && g.AxialVQ == 1) {
        p.setTableCell(print::CellBack, r, 1, core::Rgb(255, 255, 0));
        run.NoShadeUsed = true;
        run.NoteRows = run.RowShadeUsed ? 4 : 3;
    }
    if (sleeve.AutoStress == 0) {
        run.JudgeShadeUsed = true;
        run.NoNote = q("注意:表中の網掛け部(No)の梁は") + run.ProductWord + q("補強で設計用軸力を考慮して検討しています。");
        p.setTableCell(print::CellBack, r, 16, core::Rgb(0, 255, 255));
    }
    return true;
}

} // namespace modPrint
