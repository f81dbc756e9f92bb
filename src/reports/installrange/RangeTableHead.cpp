#include "reports/installrange/RangeSheet.h"

#include "print/PrintSurface.h"
#include "reports/installrange/RangeCells.h"

namespace modPrint::installrange {

void Print_TableHead(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    const GirderRecord &g = s.g;
    p.setFontSize(8);
    // Structure 2 beams get a title without the hole ratio; other beams get ratioText in the
    // title.
    text(run, 1100, lineY(run, 16) - 200,
         g.Structure == 2 ? q("各孔径の設置範囲") : q("貫通孔径比 d/D") + s.ratioText + q(" での各孔径の設置範囲"));
    // The range statement names the run's product, followed by 19 spaces of padding before the
    // unit note.
    text(run, 1100, lineY(run, 16),
         q("下記検討結果におけるLh の範囲は「孔位置応力＜") + run.product + q("補強耐力」となる範囲です。")
             + QString(19, QLatin1Char(' ')) + q("単位：mm"));
    p.setFontSize(10);
    // jointRows moves the table's left edge T 1000 to the right. C then sits 1000 right of T, so C
    // is 2100 without joint rows and 3100 with them.
    const double T = s.jointRows ? 2100 : 1100;
    s.C = T + 1000;
    const double C = s.C;
    struct Heading
    {
        const char *t;
        double x;
    };
    QVector<Heading> headings;
    QVector<std::pair<const char *, double>> symbols;
    // Each family sets its headings, symbols and right edge. Most end at C + 8000; for example,
    // First with C at 2100 ends at 10100.
    switch (s.family) {
    case Family::First:
        headings = {{" Ｊタイプ", 500}, {" Ｃタイプ", 2500}, {" Ｓタイプ", 4500}, {" Ｍタイプ", 6500}};
        s.right = C + 8000;
        symbols = {{"j", 150}, {"L", 380}, {"h", 320}, {"j", 1150}, {"E", 1380}, {"c", 2130}, {"L", 2380}, {"h", 2320},
                   {"c", 3150}, {"E", 3380}, {"s", 4130}, {"L", 4380}, {"h", 4320}, {"s", 5150}, {"E", 5380},
                   {"m", 6100}, {"L", 6380}, {"h", 6320}, {"m", 7120}, {"E", 7380}};
        break;
    case Family::SRC3:
        headings = {{" Ｒタイプ", 600}};
        symbols = {{"R", 150}, {"L", 380}, {"h", 320}, {"R", 1400}, {"E", 1630}};
        if (run.useB) {
            headings << Heading{" Ｂタイプ", 3100};
            symbols << std::pair{"B", 2630.0} << std::pair{"L", 2880.0} << std::pair{"h", 2820.0}
                    << std::pair{"B", 3900.0} << std::pair{"E", 4130.0};
        }
        // SRC3 has a shorter table: C + 2500 with its single column, or C + 5000 once the B column
        // is added.
        s.right = C + (run.useB ? 5000 : 2500);
        break;
    case Family::Main3:
        headings = {{" Ｒタイプ", 600}, {" Ｒ＋Ｓタイプ", 3100}};
        symbols = {{"R", 150}, {"L", 380}, {"h", 320}, {"R", 1400}, {"E", 1630},
                   {"R+S", 2530}, {"L", 2880}, {"h", 2820}, {"R+S", 3780}, {"E", 4130}};
        if (run.useB) {
            headings << Heading{" Ｂタイプ", 5700};
            symbols << std::pair{"B", 5380.0} << std::pair{"L", 5630.0} << std::pair{"h", 5570.0}
                    << std::pair{"B", 6900.0} << std::pair{"E", 7130.0};
        }
        s.right = C + 8000;
        break;
    case Family::Other3:
        headings = {{" Ｓタイプ", 600}, {" Ｒタイプ", 3100}, {" Ｒ＋Ｓタイプ", 5700}};
        symbols = {{"S", 150}, {"L", 380}, {"h", 320}, {"S", 1400}, {"E", 1630}, {"R", 2630}, {"L", 2880}, {"h", 2820},
                   {"R", 3900}, {"E", 4130}, {"R+S", 5280}, {"L", 5630}, {"h", 5570}, {"R+S", 6780}, {"E", 7130}};
        s.right = C + 8000;
        break;
    case Family::Main2nd:
        headings = {{" Ｐタイプ", 600}};
        symbols = {{"P", 150}, {"L", 380}, {"h", 320}, {"P", 1400}, {"E", 1630}};
        if (run.useB) {
            headings << Heading{" Ｂタイプ", 3100};
            symbols << std::pair{"B", 2650.0} << std::pair{"L", 2880.0} << std::pair{"h", 2820.0}
                    << std::pair{"B", 3900.0} << std::pair{"E", 4130.0};
        }
        s.right = C + 8000;
        break;
    case Family::Other2nd:
        headings = {{" Ｐタイプ", 600}, {" Ｓタイプ", 3100}};
        symbols = {{"P", 150}, {"L", 380}, {"h", 320}, {"P", 1400}, {"E", 1630},
                   {"S", 2650}, {"L", 2880}, {"h", 2820}, {"S", 3900}, {"E", 4130}};
        if (run.useB) {
            headings << Heading{" Ｂタイプ", 5700};
            symbols << std::pair{"B", 5400.0} << std::pair{"L", 5630.0} << std::pair{"h", 5570.0}
                    << std::pair{"B", 6900.0} << std::pair{"E", 7130.0};
        }
        s.right = C + 8000;
        break;
    case Family::Second:
        headings = {{" Ａタイプ", 1500}, {" Ｂタイプ", 5500}};
        symbols = {{"A", 950}, {"L", 1180}, {"h", 1120}, {"A", 2950}, {"E", 3180},
                   {"B", 4930}, {"L", 5180}, {"h", 5120}, {"B", 6920}, {"E", 7180}};
        s.right = C + 8000;
        break;
    }
    for (const Heading &h : std::as_const(headings))
        text(run, C + h.x, lineY(run, 17), q(h.t));
    const double y18 = lineY(run, 18);
    // Symbols other than L and E are drawn 170 right and 90 below their nominal point, so they sit
    // as small marks beside the large letters.
    for (const auto &[t, x] : std::as_const(symbols)) {
        const QString label = q(t);
        // "L" and "E" stand large; the type letters and "h" small beside them.
        if (label == q("L") || label == q("E"))
            Print_Label8(run.p(), C + x, y18, label);
        else
            Print_Label5(run.p(), C + x + 170, y18 + 90, label);
    }
    s.line = 18;
    line(run, 1100, lineY(run, 17) - 50, s.right, lineY(run, 17) - 50);
    line(run, C, lineY(run, 18) - 50, s.right, lineY(run, 18) - 50);
    line(run, 1100, lineY(run, 17) - 50, C, lineY(run, 19) - 50);
    // The product word in the corner above its diagonal: at the right, under
    // the top rule.
    p.setFontSize(7);
    const QString word = q(" ") + run.product;
    // The word is right-aligned: its x is C minus 10 minus its printed width, so it ends 10 left
    // of C.
    text(run, C - 10 - p.TextWidth(word), lineY(run, 17) - 40, word);
}

} // namespace modPrint::installrange
