/*
 * Draws the fixed part of a section-calculation page. The table has nine columns and 62 rows of
 * height 180, with labels, group rules and alignments. Notes and a symbol legend are printed below
 * it at absolute positions, and note marks are set beside two labels. The notes printed depend on
 * the report-wide flags, and the legend moves down according to how many note lines were used. The
 * table is left open, and the print position is returned to its top for the caller's columns.
 */
#include "reports/sectioncalc/SectionCalc.h"

#include "core/Text.h"
#include "print/PrintSurface.h"

namespace modPrint {

namespace {

using core::q;

// A row label with the number of spaces put before it. Labels with 0 spaces carry their own
// spacing.
struct Label
{
    const char *text;
    int blanks;
};

// Rows 1 to 62; row 60 is the second line of row 59 and has no label.
const Label kLabels[] = {
    {"階名-No", 8}, {"通り", 8}, {"種別", 8}, {"梁符号", 8}, {"梁ｻｲｽﾞ  中央部", 0}, {"F値", 8}, {"梁ｻｲｽﾞ  端部", 0},
    {"F値", 8}, {"Lt", 8}, {"Lo", 8}, {"w", 8}, {"w決定", 8}, {"軸力 N", 8}, {"Lh_No", 8}, {"Lh", 8}, {"d", 8},
    {"E", 8}, {"", 0}, {"長期    Mdl", 0}, {"Qdl", 8}, {"Malh", 8}, {"Malhf", 8}, {"Qalh", 8}, {"MQ検定", 8},
    {"Q検定", 8}, {"判定", 8}, {"短期 正 Mds", 0}, {"Qds", 8}, {"Mash", 8}, {"Mashf", 8}, {"Qash", 8}, {"MQ検定", 8},
    {"Q検定", 8}, {"判定", 8}, {"短期 負 Mds", 0}, {"Qds", 8}, {"Mash", 8}, {"Mashf", 8}, {"Qash", 8},
    {"MQ検定", 8}, {"Q検定", 8}, {"判定", 8}, {"終局 正 Mdu", 0}, {"Qdu", 8}, {"Muh", 8}, {"Muhf", 8}, {"Quh", 8},
    {"MQ検定", 8}, {"Q検定", 8}, {"判定", 8}, {"終局 負 Mdu", 0}, {"Qdu", 8}, {"Muh", 8}, {"Muhf", 8}, {"Quh", 8},
    {"MQ検定", 8}, {"Q検定", 8}, {"判定", 8}, {" 耐力･納まり等", 0}, {nullptr, 0}, {"     総合判定", 0}, {"     その他", 0},
};

void at(print::ReportContext &c, double x, double y, const QString &text)
{
    print::Print_TextAt(c, x, y, text);
}

} // namespace

int Print_SectionCalcGrid(print::ReportContext &c, const SectionGridFlags &flags)
{
    print::PrintSurface &p = *c.Printer;
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(8);
    p.setMarginLeft(800);
    p.setMarginTop(800);
    p.StartTable();
    // A label column of 1450, then eight opening columns of 1050 each.
    p.AddTable(q("1450|1050|1050|1050|1050|1050|1050|1050|1050"), QString(), QString());
    constexpr int kColumns = 9;
    constexpr int kRows = 62;
    constexpr double kTop = 1440, kRowHeight = 180;
    p.setTableCell(print::Rows, -1, -1, -1, -1, kRows);
    p.setTableCell(print::RowHeight, 1, -1, kRows, -1, kRowHeight);
    // The label of rows 59 and 60 stands once for both.
    p.setTableCell(print::RowSpan, 59, 1, 2);
    for (int r = 1; r <= kRows; ++r) {
        const Label &l = kLabels[r - 1];
        // The row 18 entry is empty in kLabels, and the flags' product name fills it.
        if (r == 18)
            p.setTableCell(print::CellText, r, 1, flags.ProductHalf + q("(仮型式)"));
        else if (l.text)
            p.setTableCell(print::CellText, r, 1, QString(l.blanks, QLatin1Char(' ')) + q(l.text));
    }
    p.setRowRule(0, 15);
    // The rule after row 13 closes the beam data, and the rule after 18 closes the opening data.
    // Rules every 8 rows then bound the four blocks of stress checks.
    for (int r : {1, 13, 18, 26, 34, 42, 50, 58, 60, 61, 62})
        p.setRowRule(r, 15);
    p.setColumnRule(0, 15);
    p.setColumnRule(1, 15);
    p.setTableCell(print::CellAlign, 1, 1, 12, kColumns, 6);
    p.setTableCell(print::CellAlign, 13, 1, 6);
    p.setTableCell(print::CellAlign, 13, 2, 13, kColumns, 7);
    p.setTableCell(print::CellAlign, 14, 2, 62, kColumns, 8);

    // The notes under the table, clear of its bottom rule, 175 apart.
    p.setFontSize(7.7);
    // 1440 + 62 × 180 + 20 gives 12620, just below the table's last rule.
    const double notesTop = kTop + kRows * kRowHeight + 20;
    at(c, 850, notesTop, q("※1：") + flags.ProductFull + q("欄の（）内は仮型式"));
    at(c, 850, notesTop + 175, q("※2：納まりやピッチ等の規定や適用範囲は「カタログ」及び「選定表」にてご確認下さい。"));
    if (flags.AnySRC)
        at(c, 850, notesTop + 350, q("※3：S造部分の耐力検討のみです。RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認下さい。"));
    const QString pl = q("※4：表中の網掛け部の梁に設計用軸力が作用する場合は軸力負担用の補強が必要です。");
    const QString designer = q("     設計者にご確認の上、別途補強をしてください。");
    const QString five = q("※5：表中の網掛け部(総合判定)の孔は指定応力で検討しています。");
    const QString vqTail = flags.ProductFull + q("補強で設計用軸力を考慮して検討しています。");
    QStringList lines;
    // In the VQ-only case without manual stress, an empty line is still added. That case therefore
    // counts as two lines for the legend offset.
    if (flags.AnyVQ && flags.AnyPL) {
        lines << pl << designer
              << (flags.AnyManual ? q("     表中の網掛け部の梁(階名-No)の梁は") : q("     表中の網掛け部の梁(階名-Noのみ)の梁は")) + vqTail;
        if (flags.AnyManual)
            lines << five;
    } else if (flags.AnyVQ) {
        lines << (flags.AnyManual ? q("※4：表中の網掛け部の梁(階名-No)の梁は") : q("※4：表中の網掛け部の梁(階名-Noのみ)の梁は")) + vqTail
              << (flags.AnyManual ? five : QString());
    } else {
        lines << pl << designer;
        if (flags.AnyManual)
            lines << five;
    }
    // The note lines start after ※1 and ※2, and after ※3 when any SRC beam is present.
    const double base = notesTop + (flags.AnySRC ? 525 : 350);
    for (int i = 0; i < lines.size(); ++i)
        at(c, 850, base + 175 * i, lines[i]);
    const int used = int(lines.size());
    // Example: AnyPL, AnyVQ and AnyManual give four lines, so the offset is 500, or 700 with SRC.
    // The legend heading then lands at 12620 + 600 + 700, which is 13920.
    const double e = (used <= 2 ? 100 : used == 3 ? 300 : 500) + (flags.AnySRC ? 200 : 0);
    p.setMarginBottom(-1);
    p.setMarginTop(-1);

    const char *const left[] = {
        "Lt ：梁端部から継手までの寸法【mm】", "Lo ：梁内法寸法【mm】", "Lh ：梁端部から貫通孔中心までの寸法【mm】",
        "d  ：貫通孔径【mm】", "E  ：鉄骨梁天端から貫通孔中心までの高さ【mm】", "N  ：設計用軸力【kN】",
        "Mdl,Mds,Mdu     ：有孔部の長期,短期,終局曲げ応力【kN･m】", "Qdl,Qds,Qdu     ：有孔部の長期,短期,終局せん断応力【kN】",
        "Malh,Mash,Muh   ：純曲げ時の有孔部長期許容,短期許容,終局曲げ耐力【kN･m】",
        "Malhf,Mashf,Muhf：せん断耐力を考慮した有孔部長期許容,短期許容,終局曲げ耐力【kN･m】",
        "Qalh,Qash,Quh ：純せん断時の有孔部長期許容,短期許容,終局せん断耐力【kN】"};
    const char *const right[] = {
        "w    ：等分布荷重【kN/m】", "w決定：等分布荷重の決定要因、以下および「検討概要」参照",
        "     ：長期○○%→梁端部(小梁は中央部)が無孔梁長期許容耐力の○○%による", "     ：たわみ1/△△△→梁のたわみが1/△△△による",
        "     ：P=床荷重【N/m2】、Lw=荷重負担幅【mm】による", "     ：Mp領域上限→塑性化領域の範囲外が塑性化しない上限による(大梁のみ)",
        "     ：指定→ｗを直接入力している", "     ：応力指定→検討用設計応力を直接入力している"};
    at(c, 850, notesTop + 600 + e, q("記号の説明"));
    // The left legend's 11 lines and the right legend's 8 lines share one top and a spacing of
    // 175, at x 850 and x 5200.
    for (int i = 0; i < 11; ++i)
        at(c, 850, notesTop + 775 + e + 175 * i, q(left[i]));
    for (int i = 0; i < 8; ++i)
        at(c, 5200, notesTop + 775 + e + 175 * i, q(right[i]));

    // The note marks beside their labels, inside the rows.
    p.setFontSize(5);
    // 1440 + 17 × 180 is the top of row 18, whose label ※1 explains. ※2 sits in row 59.
    at(c, 2010, kTop + 17 * kRowHeight + 40, q("※1"));
    at(c, 2010, kTop + 58 * kRowHeight + 100, q("※2"));
    p.setFontSize(8);
    // The table cells are set back to size 8 after the size-5 marks.
    p.setTableCell(print::CellFontSize, 1, 1, kRows, kColumns, 8);
    // The caller's columns start from the table top.
    p.setCurrentY(kTop);
    return kColumns;
}

} // namespace modPrint
