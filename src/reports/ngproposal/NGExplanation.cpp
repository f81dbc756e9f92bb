/*
 * Gathers which NG kinds the openings of NG girders show and turns them into the rows of the
 * explanation table, then prints that table. Walk_NGOpenings visits each opening through
 * ForEach_NGOpening, collecting model texts and presence flags. Build_ExplanationRows turns the
 * NGKindsPresent flags into rows in a fixed order after a header row. Print_ExplanationTable then
 * prints the title and a three-column table. The steps run in that order: walk, build, print.
 */
#include "reports/ngproposal/NGExplanation.h"

#include "core/Text.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"

namespace modPrint {

namespace {

using core::q;

// This is the height of one text line in a row; a multi-line row gets this unit times its line
// count.
constexpr double kRowUnit = 240;

void add(NGRowList &rows, const char *judge, const char *cause, const QString &remedy)
{
    NGRowHead head;
    head.Judge = q(judge);
    // Cause and CauseList carry the same text. The remedy is passed with empty extras and a false
    // flag.
    head.Cause = head.CauseList = q(cause);
    Add_NGHoleRow(rows, head, remedy, {}, {}, false);
}

void add(NGRowList &rows, const char *judge, const char *cause, const char *remedy)
{
    add(rows, judge, cause, q(remedy));
}

} // namespace

NGWalk Walk_NGOpenings(const clsVELKORData &store, const QVector<NGGirderEntry> &ngGirders)
{
    NGWalk walk;
    ForEach_NGOpening(store, ngGirders, [&](const SleeveRecord &sleeve, const modMain::HoleNGInfo &info) {
        // A model text is kept only when non-empty, paired with the sleeve's ID.
        if (!info.Model.isEmpty())
            walk.Models << ModelText{sleeve.SleeveID, info.Model};
        Note_NGPresence(walk.Present, info);
        // A pitch fault counts whether the opening passes otherwise or not.
        if (info.Kind == NGKind::Pitch || info.PitchToo) {
            walk.Present.PitchNG = true;
            // The OK model is collected only for openings with a pitch fault.
            if (!info.OKModel.isEmpty())
                walk.PitchModels << ModelText{sleeve.SleeveID, info.OKModel};
        }
    });
    return walk;
}

NGRowList Build_ExplanationRows(const NGKindsPresent &p, const QString &pitchRemedy)
{
    NGRowList rows;
    // The header row comes first, so the list always holds at least one row.
    add(rows, "NG種類", "要因", "対処方法または説明");
    if (p.EccentricityNG)
        add(rows, "e_NG", "高さ", "高さEを \"Eの範囲\" へ変更して下さい。");
    // The plain Lh_NG row appears only when no numbered Lh cause is flagged. Otherwise one row is
    // added per flagged cause.
    if (p.LhNG && !p.LhCause1 && !p.LhCause2 && !p.LhCause3)
        add(rows, "Lh_NG", "耐力", "耐力が不足するため、\"Lhの範囲\" へ変更して下さい。");
    if (p.LhCause1)
        add(rows, "Lh_NG※1", "耐力", "耐力が不足するため、\"Lhの範囲\" へ変更して下さい。");
    if (p.LhCause2) {
        add(rows, "Lh_NG※2", "塑性化領域",
            "塑性化領域内の規定を満たさないため、塑性化領域外となる \"Lhの範囲\" へ変更して下さい。");
        // Up to three notes are collected, in the order of three or more holes, two holes, then
        // diameter sum. value(i) yields an empty string past the end; for example, with only
        // PlasticDiaSum set, Remedy2 holds that note and both extras stay empty.
        QStringList notes;
        if (p.PlasticHoles3)
            notes << q("(孔3箇所以上)：塑性化領域内の孔数を2箇所以下としてください。");
        if (p.PlasticHoles2)
            notes << q("(孔2箇所以上)：塑性化領域内の孔数を1箇所以下としてください。");
        if (p.PlasticDiaSum)
            notes << q("(孔径合計＞2/3D)：塑性化領域内の孔径の合計を2/3D 以下としてください。");
        // The notes attach to the row just added, Lh_NG※2.
        NGTableRow &row = rows.last();
        row.Remedy2Gap = !notes.isEmpty();
        row.Remedy2 = notes.value(0);
        row.Extra1 = notes.value(1);
        row.Extra2 = notes.value(2);
    }
    if (p.LhCause3)
        add(rows, "Lh_NG※3", "納まり", "梁端部の納まり規定より、\"Lhの範囲\" へ変更して下さい。");
    if (p.PitchNG)
        add(rows, "P_NG", "ピッチ", pitchRemedy);
    if (p.AxialNG)
        add(rows, "N_NG", "軸力範囲", "設計用軸力Nが適用範囲(-0.25Ny≦N≦+0.25Ny)を超えています。");
    if (p.DepthNG)
        add(rows, "はり成_NG", "はり成", "鉄骨はり成が適用範囲(S造:2400mm以下、SRC造:1200mm以下)を超えています。");
    if (p.WidthThicknessNG)
        add(rows, "幅厚比NG", "幅厚比", "幅厚比(h/tw≦95)が適用範囲を超えています。");
    struct Reason
    {
        const char *judge, *cause, *remedy;
    };
    static const Reason reasons[6] = {
        {"NG※1", "耐力", "梁のすべての領域で耐力が不足するため、適用できません。（孔径を下げて適用できる場合があります）"},
        {"NG※2", "孔径比", "孔径比が規定を満たさないため、適用できません。（孔径を下げて適用できる場合があります）"},
        {"NG※3", "高さ納まり",
         "高さ方向の納まりが規定を満たさないため、適用できません。（孔径を下げて適用できる場合があります）"},
        {"NG※4", "軸力規定", "設計用軸力が作用する梁の規定を満たさないため、適用できません。"},
        {"NG※5", "指定応力", "指定応力に対して耐力が不足するため、適用できません。（孔径を下げて適用できる場合があります）"},
        {"NG※6", "その他", "その他の規定を満たさないため、適用できません。（孔径を下げて適用できる場合があります）"},
    };
    // Cause number r, from 1 to 6, selects reasons[r - 1], so rows follow the cause numbering.
    for (int r = 1; r <= 6; ++r) {
        if (p.ngCause(r))
            add(rows, reasons[r - 1].judge, reasons[r - 1].cause, reasons[r - 1].remedy);
    }
    return rows;
}

void Print_ExplanationTable(print::ReportContext &context, const NGRowList &rows)
{
    print::PrintSurface &p = *context.Printer;
    p.Paragraph(q("NG解消提案書"));
    print::Add_BlankLine(context);
    const int n = int(rows.size());
    // A header row alone prints no table, but the blank line after the table is still added.
    if (n > 1) {
        p.StartTable();
        // The three columns are 1150, 1050 and 8500 wide.
        p.AddTable(q("1150|1050|8500"), QString(), QString());
        p.setTableCell(print::Rows, -1, -1, -1, -1, n);
        p.setTableCell(print::CellAlign, 1, 1, n, 2, 7);
        p.setTableCell(print::CellAlign, 1, 3, n, 3, 6);
        p.setTableCell(print::RowHeight, 1, 1, n, 3, kRowUnit);
        for (int i = 1; i <= n; ++i) {
            const NGTableRow &row = rows[i - 1];
            p.setTableCell(print::CellText, i, 1, row.Judge);
            p.setTableCell(print::CellText, i, 2, row.Cause);
            QString remedy = row.Remedy;
            // A noted row joins the remedy, Remedy2 and any non-empty extras with '\r', and its
            // height grows to match; two extras give 4 lines, so the row is 960 high.
            if (row.Remedy2Gap) {
                QStringList lines{row.Remedy, row.Remedy2};
                if (!row.Extra1.isEmpty())
                    lines << row.Extra1;
                if (!row.Extra2.isEmpty())
                    lines << row.Extra2;
                remedy = lines.join(QLatin1Char('\r'));
                p.setTableCell(print::RowHeight, i, 1, i, 3, kRowUnit * lines.size());
            }
            p.setTableCell(print::CellText, i, 3, remedy);
        }
        // Font size 8.5 is applied to the whole table after all its cells are filled.
        p.setTableCell(print::CellFontSize, 1, 1, n, 3, 8.5);
        p.EndTable();
    }
    print::Add_BlankLineSize(context, 12);
}

} // namespace modPrint
