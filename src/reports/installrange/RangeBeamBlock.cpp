/*
 * Draws the beam block at the top of a sheet. A header row gives the structure, beam kind and
 * support. It is followed by ruled rows for floor/grid/mark, the section with its grades, the
 * optional end sections, the span and the optional joint distance. Rows are numbered from 3
 * through lineY, and an optional row advances n only when it is printed. The next free row is
 * stored in s.webRowLine, where webRows in RangeRows places the web width-thickness row.
 */
#include "reports/installrange/RangeSheet.h"

#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "reports/installrange/RangeCells.h"

namespace modPrint::installrange {

void Print_BeamBlock(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    const GirderRecord &g = s.g;
    text(run, X1, lineY(run, 2), q("梁仕様"));
    QString kind = g.Structure == 1 ? q("S造") : g.Structure == 2 ? q("SRC造") : q("?");
    kind += g.Kind == 0 ? q("/大梁") : g.Kind == 1 ? q("/小梁") : g.Kind == 2 ? q("/片持梁") : q("/?");
    if (g.SupportCode == 3)
        kind += q("/片ピン/始端固定");
    text(run, X1 + 1300, lineY(run, 2), kind);
    int n = 3;
    // Draws the row's bottom rule and the verticals at X1, X2 and X3. The top rule comes from the
    // previous row, or for the first row from the rule drawn just before it.
    const auto rowRules = [&](int row) {
        line(run, X1, lineY(run, row + 1, true), X3, lineY(run, row + 1, true));
        for (double x : {X1, X2, X3})
            line(run, x, lineY(run, row, true), x, lineY(run, row + 1, true));
    };
    // Adds an RC depth cell in the X3–X5 columns of the same row, with its own top and bottom
    // rules. It is called only for Structure 2.
    const auto rcCell = [&](int row, const char *label, double depth) {
        text(run, X3 + 150, lineY(run, row), q(label));
        text(run, X4 + 150, lineY(run, row), Format_Round1(depth));
        line(run, X3, lineY(run, row, true), X5, lineY(run, row, true));
        line(run, X3, lineY(run, row + 1, true), X5, lineY(run, row + 1, true));
        for (double x : {X4, X5})
            line(run, x, lineY(run, row, true), x, lineY(run, row + 1, true));
    };
    // Prints "はり成NG" only when the store's depth check is on and Chk_GirderDepthOver reports the
    // section too deep. The text is red when printing in colour, and the colour is reset to black
    // either way.
    const auto depthNG = [&](int row, qint32 sizeKind, const SectionRecord &section) {
        if (run.store->Get_DepthCheck() != 1 || !Chk_GirderDepthOver(g.Structure, sizeKind, section))
            return;
        if (run.setting.ColorPrint)
            p.setTextColor(QColor(255, 0, 0));
        text(run, X1 + 2300, lineY(run, row), q("はり成NG"));
        p.setTextColor(Qt::black);
    };
    line(run, X1, lineY(run, 3, true), X3, lineY(run, 3, true));
    text(run, X1 + 150, lineY(run, n), q("階名｜通り｜梁符号"));
    text(run, X2 + 150, lineY(run, n), s.floor.FloorName + q(" ｜ ") + g.GridLines + q(" ｜ ") + g.GirderMark);
    rowRules(n++);
    text(run, X1 + 150, lineY(run, n), q("梁サイズ (F値)"));
    text(run, X2 + 150, lineY(run, n), Get_SectionName(g) + q(" (") + fText(g.WebGrade, g.FlangeGrade) + q(")"));
    depthNG(n, g.SizeKind, g.SectionCentre);
    if (g.Structure == 2)
        rcCell(n, "RC梁成(mm)", g.RCDepth);
    rowRules(n++);
    bool startRow = false;
    if (s.endFlag == 1 && g.EndMemberStart == 1) {
        startRow = true;
        text(run, X1 + 150, lineY(run, n), q("端部梁サイズ (F値)"));
        text(run, X2 + 150, lineY(run, n),
             Get_SectionNameStart(g) + q(" (") + fText(g.WebGradeStart, g.FlangeGradeStart) + q(")"));
        depthNG(n, g.SizeKindStart, g.SectionStart);
        if (g.Structure == 2)
            rcCell(n, "端部RC梁成(mm)", g.RCDepthStart);
        rowRules(n++);
    }
    // The far-end section row appears only after a start-end row. s.farEndRow already requires end
    // rows and EndMemberEnd 1.
    if (startRow && s.farEndRow) {
        text(run, X1 + 150, lineY(run, n), q("端部梁サイズ (F値)"));
        text(run, X2 + 150, lineY(run, n),
             Get_SectionNameEnd(g) + q(" (") + fText(g.WebGradeEnd, g.FlangeGradeEnd) + q(")"));
        rowRules(n++);
    }
    text(run, X1 + 150, lineY(run, n), q("梁内法寸法Lo(mm)"));
    text(run, X2 + 150, lineY(run, n), Align_DecimalText(Format_Round1(g.Span)));
    rowRules(n++);
    if (g.JointDistStart > 0 && s.endFlag == 1) {
        QString lt = Format_Round1(g.JointDistStart);
        // The end distance is appended only when it is positive, flagged as its own value, and
        // different from the start. For example, start 500 with its own end 300 prints both,
        // joined by "/".
        if (g.JointDistEnd > 0 && g.JointDistEndOwn == 1 && g.JointDistEnd != g.JointDistStart)
            lt += q("/") + Format_Round1(g.JointDistEnd);
        lt += g.JointCheck == 1 ? q("      継手位置を考慮する") : q("      継手位置を考慮しない");
        text(run, X1 + 150, lineY(run, n), q("端部継手距離Lt(mm)"));
        text(run, X2 + 150, lineY(run, n), lt);
        rowRules(n++);
    }
    // Later steps read this row to place the web width-thickness row under the last beam row.
    s.webRowLine = n;
}

} // namespace modPrint::installrange
