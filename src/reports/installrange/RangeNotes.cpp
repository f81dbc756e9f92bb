/*
 * Closes a sheet below its diameter rows. Print_ClosingLines draws the bottom rule and the column
 * verticals. Print_Notes writes the fixed footnotes from y 15000 and the conditional legends from
 * the last table row. Both read s.line, which Print_DiameterRows leaves at the last row it
 * printed.
 */
#include "reports/installrange/RangeSheet.h"

#include "print/PrintSurface.h"
#include "state/Globals.h"

namespace modPrint::installrange {

void Print_ClosingLines(Run &run, Sheet &s)
{
    // Advancing s.line puts the bottom rule below the last printed row, and Print_Notes later
    // starts its legends there.
    const int n = ++s.line;
    const double bottom = lineY(run, n) - 50;
    line(run, 1100, bottom, s.right, bottom);
    // Main column verticals start at row 17 and the sub-column ones at row 18, under the head's
    // second header line.
    const double top = lineY(run, 17) - 50, subTop = lineY(run, 18) - 50;
    const double C = s.C;
    QVector<std::pair<double, bool>> xs; // x, sub line
    // The vertical positions match the fill bands of each family in RangeRows. The SRC third
    // family gets its B columns only when run.useB.
    if (s.family == Family::First) {
        xs = {{1100, false}, {C, false}, {C + 1000, true}, {C + 2000, false}, {C + 3000, true}, {C + 4000, false},
              {C + 5000, true}, {C + 6000, false}, {C + 7000, true}, {C + 8000, false}};
    } else if (s.family == Family::Second) {
        xs = {{1100, false}, {C, false}, {C + 2000 + 350 + 250, true}, {C + 4000, false}, {C + 6000 + 350 + 250, true},
              {C + 8000, false}};
    } else if (s.g.Structure == 2) {
        xs = {{1100, false}, {C, false}, {C + 1250, true}, {C + 2500, false}};
        if (run.useB)
            xs << std::pair{C + 3750, true} << std::pair{C + 5000, false};
    } else {
        xs = {{1100, false}, {C, false}, {C + 1250, true}, {C + 2500, false}, {C + 3750, true}, {C + 5000, false},
              {C + 6500, true}, {C + 8000, false}};
    }
    for (const auto &[x, sub] : std::as_const(xs))
        line(run, x, sub ? subTop : top, x, bottom);
    // Leaves the font at 7 point for the notes that follow.
    run.p().setFontName(q("ＭＳ 明朝"));
    run.p().setFontSize(7);
}

void Print_Notes(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    double y = 15000;
    const auto note = [&](const QString &t) {
        text(run, 1100, y, t);
        y += 180;
    };
    note(q("※梁端部からの距離検討および梁天端からの高さの基準は、貫通孔の中心位置です。"));
    // "Lh" with its subscript "B", the sentence running on after it.
    text(run, 1100, y, q("※梁端部から Lh"));
    p.setFontSize(5);
    // CurrentX after the previous text continues the same line. The subscript is lowered by 35 and
    // the rest of the sentence resumes at the normal baseline.
    text(run, p.CurrentX(), y + 35, q("B"));
    p.setFontSize(7);
    text(run, p.CurrentX(), y, q(" 未満の領域では使用できません(ただし、別途設計応力により検討した場合を除く)。"));
    y += 180;
    note(q("※条件によっては、Lh の寸法が上図にならない場合があります。ご注意下さい。"));
    note(s.g.Structure == 2 ? q("※塑性化領域への貫通孔は１箇所のみです。　※別途、連続孔の適用範囲(P,P')を確認して下さい。")
                            : q("※塑性化領域への貫通孔は２箇所のみです。　※別途、連続孔の適用範囲(P,P')を確認して下さい。"));
    note(q("※その他の適用範囲はカタログにて必ず確認して下さい。"));
    // The conditional legends start at the row below the table, not at the running y of the fixed
    // notes.
    y = lineY(run, s.line);
    // The legend appears only when this page printed "適用不可", which happens only for BeamAutoStress
    // 1 beams.
    if (s.notApplicable && s.g.BeamAutoStress == 1)
        note(q("適用不可：梁と") + run.product + q("の納まり又は性能上、") + run.product + q("を使用できない組合せ"));
    if (s.g.BeamAutoStress == 0)
        note(q("注)孔位置設計応力が直接入力されているので、設置可能範囲が表示できません。"));
    if (s.g.JointDistStart > 0 && s.endFlag == 1) {
        // The clearance G in the joint note depends on the product mode and, otherwise, on select
        // mode 17.
        const QString clearance = gblnType4Mode ? q("端からガセット、スプライスプレート端までの距離Gを30mm以上")
                                  : gintVelkorSelectMode >= 17 ? q("端からガセット、スプライスプレート端までの距離Gを20mm以上")
                                                               : q("端からガセット、スプライスプレート端までの距離Gを50mm以上");
        note(q("注)表中の継手内の各Lh寸法最大値は端部継手距離Ltの寸法となっていますので、設置の際は") + run.product + clearance);
        note(gblnType4Mode ? q("(ベルコール工法:20mm以上)確保して下さい(下図参照)。また、はり成やフランジ幅が拡幅している場合は継手内の各寸法が適用されない場合がありますので別途ご確認下さい。")
                           : q("　 確保して下さい(下図参照)。また、はり成やフランジ幅が拡幅している場合は継手内の各寸法が適用されない場合がありますので別途ご確認下さい。"));
    }
}

} // namespace modPrint::installrange
