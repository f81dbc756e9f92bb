/*
 * Prints the diameter rows of a sheet's table and the web width-thickness row under the beam
 * block. Print_DiameterRows walks s.ranges.Admitted from s.resume and keeps the diameters that are
 * shown and belong to this sheet's family. For each, it prints firstRow and, when the sheet has
 * joint rows, outsideRow. s.line counts table rows; past row 34 the index is saved in s.resume and
 * s.continued is set, so the caller prints another page. Cell fills come from fillsOf and cell
 * positions from columnsOf and tableRowOf. The row printers may set s.notApplicable and rewrite
 * texts in the sheet's range table.
 */
#include "reports/installrange/RangeSheet.h"

#include "core/VbMath.h"
#include "engine/Material.h"
#include "evaluation/EvaluationDriver.h"
#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "reports/installrange/RangeCells.h"

namespace modPrint::installrange {

namespace {

struct Fills
{
    int label, pink, cyan, yellow, paleYellow, white, grey;
};

Fills fillsOf(const Run &run)
{
    const bool c = run.setting.ColorPrint;
    const int grey = core::Rgb(180, 180, 180), white = core::Rgb(255, 255, 255);
    // In monochrome, the label, pink and yellow fills become grey, while cyan and pale yellow
    // become white.
    return {c ? core::Rgb(255, 204, 153) : grey, c ? core::Rgb(255, 153, 204) : grey, c ? core::Rgb(204, 255, 255) : white,
            c ? core::Rgb(255, 249, 189) : grey, c ? core::Rgb(255, 249, 189) : white, white, grey};
}

void backgrounds(Run &run, const Sheet &s, int n, bool secondRow)
{
    const Fills f = fillsOf(run);
    const double C = s.C;
    const double y1 = lineY(run, n) - 50, y2 = lineY(run, n + 1) - 50;
    QVector<std::tuple<double, double, int>> parts;
    // Each family's bands start at s.C and match the column verticals of Print_ClosingLines;
    // families with an optional B band add it only when run.useB.
    switch (s.family) {
    case Family::First:
        parts = {{C, C + 2000, f.white}, {C + 2000, C + 4000, f.pink}, {C + 4000, C + 6000, f.cyan}, {C + 6000, C + 8000, f.yellow}};
        break;
    case Family::SRC3:
        // For the SRC third family, the band colour also depends on whether this is the inside or
        // the outside row of a joint.
        parts = {{C, C + 2500, secondRow ? f.cyan : f.yellow}};
        if (run.useB)
            parts << std::tuple{C + 2500, C + 5000, secondRow ? f.yellow : f.white};
        break;
    case Family::Main3:
        parts = {{C, C + 2500, f.yellow}, {C + 2500, C + 5000, f.pink}};
        if (run.useB)
            parts << std::tuple{C + 5000, C + 8000, f.white};
        break;
    case Family::Other3:
        parts = {{C, C + 2500, f.cyan}, {C + 2500, C + 5000, f.yellow}, {C + 5000, C + 8000, f.pink}};
        break;
    case Family::Main2nd:
        parts = {{C, C + 2500, f.yellow}};
        if (run.useB)
            parts << std::tuple{C + 2500, C + 5000, f.pink};
        break;
    case Family::Other2nd:
        parts = {{C, C + 2500, f.cyan}, {C + 2500, C + 5000, f.yellow}};
        if (run.useB)
            parts << std::tuple{C + 5000, C + 8000, f.pink};
        break;
    case Family::Second:
        parts = {{C, C + 4000, secondRow ? (run.setting.ColorPrint ? core::Rgb(255, 249, 189) : f.white) : f.paleYellow},
                 {C + 4000, C + 8000, f.pink}};
        break;
    }
    for (const auto &[x1, x2, colourValue] : std::as_const(parts))
        fill(run, x1, y1, x2, y2, colourValue);
}

// The cells of the first row: inside the joint with joint rows, else the
// only row of the diameter.
void firstRowCells(Run &run, Sheet &s, double d)
{
    print::PrintSurface &p = run.p();
    modDummy::InstallRangeTable &t = s.ranges.Table;
    const double y = lineY(run, s.line);
    const bool inside = s.jointRows;
    const bool first = s.family == Family::First;
    const bool second = s.family == Family::Second;
    // Inside a joint, the Second family and the non-first families of a newer one-pin beam print
    // "start/end" pairs when the two differ.
    const bool join = inside && (second || (!first && s.onePinNew));
    QVector<Column> columns = columnsOf(run, s);
    if (second)
        columns = {{5, s.C + 100, s.C + 2850, q("         型式なし")}, {6, s.C + 4100, s.C + 6850, q("         型式なし")}};
    for (int ci = 0; ci < columns.size(); ++ci) {
        const Column &col = columns[ci];
        p.setCurrentY(y);
        p.setCurrentX(col.lhX);
        const int k = tableRowOf(t, col.type, d);
        // With no table row for the type, the cell prints the column's "none" text and a dash in
        // the height column. The Second family puts that dash at its own x.
        if (k < 0) {
            p.Text(col.none);
            p.setCurrentX(second ? (ci == 0 ? s.C + 2750 : s.C + 6750) : col.eX);
            p.Text(kNone);
            continue;
        }
        // Inside a joint the start range, start height and EndCodes are used; otherwise the centre
        // range, centre height and RealCodes.
        const QString lh = inside ? t.RangeStart.value(k) : t.RangeCentre.value(k);
        const QString e = inside ? t.HeightStart.value(k) : t.HeightCentre.value(k);
        int ng = inside ? t.EndCodes.value(k) : t.RealCodes.value(k);
        // An empty range, or "-" in the Second family, counts as no range.
        if (lh.isEmpty() || (second && lh == q("-")))
            ng = 255;
        const bool autoStress = s.g.BeamAutoStress == 1;
        if (ng != 0 && autoStress) {
            p.Text(second ? q("         適用不可") : kNotApplicable);
            s.notApplicable = true;
        } else if (ng != 0) {
            p.Text(kNone);
        } else {
            QString text = lh;
            const QString alternative = t.RangeEnd.value(k);
            // The pair is joined only when the texts differ; Chk_SameRangeText treats "－" and "-"
            // as equal, so "-" and "－" print once.
            if (join && !Chk_SameRangeText(lh, alternative))
                text = lh + q("/") + alternative;
            if (second)
                Pad_RangeText(p, text);
            else
                Fit_RangeText(p, text);
            p.Text(q(" ") + text);
            p.setFontSize(9);
        }
        if (second)
            p.setFontSize(9);
        p.setCurrentX(col.eX);
        if (ng != 0 && autoStress) {
            // On a not-applicable cell, the Second family's first column gets its own dash text in
            // the height column.
            p.Text(second && ci == 0 ? q(" 　 －") : kNone);
        } else {
            QString eText = e;
            const QString alternative = t.HeightEnd.value(k);
            if (join && !Chk_SameRangeText(e, alternative)) {
                eText = e + q("/") + alternative;
                Fit_RangeText(p, eText);
            }
            p.Text(q(" ") + eText);
        }
        // Puts back the 9-point font that Fit_RangeText may have shrunk for the height pair.
        if (!first)
            p.setFontSize(9);
    }
}

void firstRow(Run &run, Sheet &s, double d)
{
    const Fills f = fillsOf(run);
    const double y1 = lineY(run, s.line) - 50, y2 = lineY(run, s.line + 1) - 50;
    // The label column from 1100 to s.C is filled before the coloured bands.
    fill(run, 1100, y1, s.C, y2, f.label);
    backgrounds(run, s, s.line, false);
    run.p().setFontSize(9);
    // Without joint rows this row carries the diameter; with them it is the "継手内" row, and
    // outsideRow prints the diameter centred across both rows.
    if (!s.jointRows)
        text(run, 1100, lineY(run, s.line), q("　 φ") + Format_Round1(d));
    else
        text(run, 2100, lineY(run, s.line), q("　 継手内"));
    line(run, 1100, lineY(run, s.line) - 50, s.right, lineY(run, s.line) - 50);
    firstRowCells(run, s, d);
}

void outsideRow(Run &run, Sheet &s, double d)
{
    if (!s.jointRows)
        return;
    print::PrintSurface &p = run.p();
    const int n = ++s.line;
    const Fills f = fillsOf(run);
    // The left label fill covers both rows of the diameter, and the "継手外" label fill covers this
    // row only.
    fill(run, 1100, lineY(run, n - 1) - 50, 2100, lineY(run, n + 1) - 50, f.label);
    fill(run, 2100, lineY(run, n) - 50, s.C, lineY(run, n + 1) - 50, f.label);
    backgrounds(run, s, n, true);
    p.setFontSize(9);
    text(run, 1100, (lineY(run, n) + lineY(run, n - 1)) * 0.5, q("　 φ") + Format_Round1(d));
    text(run, 2100, lineY(run, n), q("　 継手外"));
    line(run, 2100, lineY(run, n) - 50, s.right, lineY(run, n) - 50);
    modDummy::InstallRangeTable &t = s.ranges.Table;
    if (s.family == Family::Second) {
        p.setCurrentY(lineY(run, n));
        bool notApplicable = s.notApplicable;
        // The Second family's outside cells come from Format_RangeCells with its height columns
        // shifted right by 350.
        Format_RangeCells(p, s.C, s.C + 2000, s.C + 4000, s.C + 6000, t, d, s.g, notApplicable, 350);
        s.notApplicable = notApplicable;
        return;
    }
    const bool first = s.family == Family::First;
    // For a newer one-pin beam, Calc_InstallRanges leaves the centre text as the table has it.
    const bool skip = s.onePinNew;
    for (const Column &col : columnsOf(run, s)) {
        p.setCurrentY(lineY(run, n));
        p.setCurrentX(col.lhX);
        const int k = tableRowOf(t, col.type, d);
        if (k < 0) {
            p.Text(col.none);
            p.setCurrentX(col.eX);
            p.Text(kNone);
            continue;
        }
        if (t.RealCodes.size() <= k)
            t.RealCodes.resize(k + 1);
        // Only an empty centre text counts as no range here; "-" is handled later by
        // Fit_RangeText.
        if (t.RangeCentre.value(k).isEmpty())
            t.RealCodes[k] = 255;
        const bool autoStress = s.g.BeamAutoStress == 1;
        if (t.RealCodes[k] != 0) {
            if (autoStress) {
                p.Text(kNotApplicable);
                s.notApplicable = true;
            } else {
                p.Text(kNone);
            }
        } else if (first) {
            Fit_RangeText(p, t.RangeCentre[k]);
            p.Text(q(" ") + t.RangeCentre[k]);
        } else {
            QString text = t.RangeCentre[k];
            Calc_InstallRanges(skip, text, s.mirrored, s.g.Span, s.g.JointCheck);
            Fit_RangeText(p, text);
            p.Text(q(" ") + text);
        }
        p.setFontSize(9);
        p.setCurrentX(col.eX);
        if (t.RealCodes[k] != 0 && autoStress)
            p.Text(kNone);
        else
            p.Text(q(" ") + t.HeightCentre.value(k));
    }
}

void webRows(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    // The web row uses the beam block's pitch, so it lines up with the rows above it.
    run.c->LinePitch = int(s.bodyPitch);
    const double y = lineY(run, s.webRowLine);
    const modDummy::InstallRangeOutputs &r = s.ranges;
    if (r.CentreWebRank > 0) {
        p.setFontSize(s.bodySize);
        p.setFontItalic(false);
        text(run, X1 + 150, y, q("ウェブの幅厚比"));
        p.setCurrentX(X2 + 150);
        p.setCurrentY(y);
        const QString rank = modVelkorCalc::Get_RankName(r.CentreWebRank);
        const bool rule = run.store->Get_WebWTRatioCheck() == 1;
        // Rank 3 adds a 7-point note after the rank name when the store's web ratio check is on.
        if (r.CentreWebRank == 3) {
            p.Text(rank);
            if (rule) {
                p.setFontSize(7);
                p.Text(q("　塑性化領域=max(0.1Lo,2D)には設置できません"));
            }
        } else if (r.CentreWebRank == 4) {
            // Rank 4 prints "FD(適用範囲外)" when the check is on and the first table result is not
            // usable; it is red when printing in colour.
            const bool unusable = rule && r.Table.Count > 0
                                  && !modDummy::Chk_ResultUsable(*run.store, r.Table.Results.value(0), r.Table.Codes.value(0));
            if (unusable) {
                if (run.setting.ColorPrint)
                    p.setTextColor(QColor(255, 0, 0));
                p.Text(q("FD(適用範囲外)"));
            } else {
                p.Text(q("FD"));
            }
            p.setTextColor(Qt::black);
        } else {
            p.Text(rank);
        }
        line(run, X1, lineY(run, s.webRowLine + 1, true), X3, lineY(run, s.webRowLine + 1, true));
        for (double x : {X1, X2, X3})
            line(run, x, lineY(run, s.webRowLine, true), x, lineY(run, s.webRowLine + 1, true));
    }
    // The end web ratio cell is printed only for Structure 1 beams with an end section at the
    // start and a positive start rank.
    if (s.endFlag == 1 && s.g.EndMemberStart == 1 && r.StartWebRank > 0 && s.g.Structure == 1) {
        p.setFontSize(s.bodySize);
        text(run, X3 + 75, y, q("端部ウェブの幅厚比"));
        QString t = modVelkorCalc::Get_RankName(r.StartWebRank);
        // Start and finish ranks are joined by "/" only when they differ.
        if (r.FinishWebRank != r.StartWebRank)
            t += q("/") + modVelkorCalc::Get_RankName(r.FinishWebRank);
        const bool red = r.StartWebRank == 4 && run.store->Get_WebWTRatioCheck() == 1 && run.setting.ColorPrint;
        if (red)
            p.setTextColor(QColor(255, 0, 0));
        text(run, X4 + 150, y, t);
        p.setTextColor(Qt::black);
        line(run, X3, lineY(run, s.webRowLine, true), X5, lineY(run, s.webRowLine, true));
        line(run, X3, lineY(run, s.webRowLine + 1, true), X5, lineY(run, s.webRowLine + 1, true));
        for (double x : {X3, X4, X5})
            line(run, x, lineY(run, s.webRowLine, true), x, lineY(run, s.webRowLine + 1, true));
    }
}

} // namespace

void Print_DiameterRows(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    p.setFontSize(7);
    // The "貫通孔径" heading moves right when joint rows take the left label column.
    text(run, s.jointRows ? 1600 : 1120, lineY(run, 18) + 50, q(" 貫通孔径"));
    webRows(run, s);
    // Diameter rows use the 10-point pitch, whatever the body size.
    run.c->LinePitch = int(run.pitch10);
    p.setFontSize(9);
    const QVector<double> &diameters = s.ranges.Admitted;
    for (int i = s.resume; i < diameters.size(); ++i) {
        const double d = diameters[i];
        if (!shown(s, d) || familyOf(s.g, run.store->Get_RingGenerationBySize(d)) != s.family)
            continue;
        // Row 34 is the last table row. For example, with s.line at 34, the increment gives 35,
        // which is undone, and index i is saved so the next page starts with this diameter.
        if (++s.line > 34) {
            --s.line;
            s.resume = i;
            s.continued = true;
            return;
        }
        firstRow(run, s, d);
        outsideRow(run, s, d);
    }
}

} // namespace modPrint::installrange
