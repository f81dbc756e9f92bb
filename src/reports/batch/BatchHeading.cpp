/*
 * Draws the heading of each batch-table page and supplies two helpers for building the table. On a
 * group's first page it draws the figure, dimension labels, title, symbol and note legends, and a
 * box around them. Every page then starts the 16-column table and writes its bold heading row 1,
 * leaving the table open for Print_BatchRow. Add_GirderHoles collects a beam's openings into a
 * group, and Get_WebRankText names a section's web rank.
 */
#include "reports/batch/BatchReport.h"

#include "core/Text.h"
#include "engine/Material.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "print/ReportPictures.h"
#include "state/Globals.h"

namespace modPrint {

namespace {

using core::q;

// The sixteen heading texts in column order: column col takes kHeaders[col - 1].
const char *const kHeaders[] = {"No",   "階名", "通り", "梁符号", "梁サイズ", "bF", "d",       "E",
                                "Lo",   "Lh",   "RC梁成", "適用型式\r\n(仮型式)", "Eの範囲", "Lhの範囲", "その他", "判定"};

} // namespace

void Print_BatchHeading(print::ReportContext &c, bool type4, int figureKind, int group, bool firstPage)
{
    print::PrintSurface &p = *c.Printer;
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(10);
    p.setMarginLeft(900);
    // A continuation page (pageFor passes firstPage false and group 0) skips the legend box and
    // starts its table at y 1000.
    if (!firstPage) {
        p.setCurrentY(1000);
    } else {
        p.setFontSize(7);
        // Pictures and titles are indexed by group 1 to 6. Slot 0 is empty so a group number
        // indexes them directly, and group 0 draws neither.
        const char *const pictures[] = {"", "pic選定表S", "pic選定表S_Kata", "pic選定表S小梁", "pic選定表SRC", "pic選定表SRC",
                                        "pic選定表SRC"};
        if (group >= 1 && group <= 6)
            print::DrawReportPicture(p, q(pictures[group]), 11900, 1400, 4110, 1560);
        struct Label
        {
            int angle;
            double x, y;
            const char *text;
        };
        QVector<Label> labels;
        // Dimension labels placed over the figure; group 2 gets none, and each angle is passed to
        // setTextAngle as written.
        if (group == 1)
            labels = {{0, 13820, 1600, "Lo"}, {0, 12600, 1750, "Lh"}, {900, 13100, 2180, "E"},
                      {300, 12630, 2330, "d"}, {0, 15200, 1750, "Lt"}};
        else if (group == 3)
            labels = {{0, 13820, 1600, "Lo"}, {0, 12600, 1780, "Lh"}, {900, 13100, 2180, "E"}, {300, 12600, 2360, "d"}};
        else if (group >= 4 && group <= 6)
            labels = {{0, 13820, 1420, "Lo"},   {0, 12800, 1620, "Lh"},       {0, 13470, 2120, "E"},
                      {900, 12950, 2800, "ed"}, {900, 14750, 2550, "鉄骨梁成"}, {900, 14970, 2500, "RC梁成"}};
        for (const Label &l : std::as_const(labels)) {
            p.setTextAngle(l.angle);
            p.TextAt(l.x, l.y, q(l.text));
        }
        // The angle is reset so that the legends and the table text print level.
        p.setTextAngle(0);
        p.setFontSize(10);
        const char *const titles[] = {"", "S造【大梁】検討", "S造【片持梁】検討", "S造【小梁】検討", "SRC造【大梁】検討",
                                      "SRC造【片持梁】検討", "SRC造【小梁】検討"};
        if (group >= 1 && group <= 6)
            p.TextAt(1100, 1000, q(titles[group]));
        // figureKind 3 and 4 are the SRC figures: Print_BatchStyle gives 3 to groups 4 and 5 and 4
        // to group 6.
        const bool src = figureKind == 3 || figureKind == 4;
        if (src)
            p.TextAt(5500, 1000,
                   q("本検討は、S造部分の耐力検討のみです。RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認下さい。"));
        p.TextAt(1300, 1400, q("記号の説明"));
        p.TextAt(1400, 1600, q("bF：梁のF値[N/㎜2](ﾌﾗﾝｼﾞ/ｳｪﾌﾞ)"));
        p.TextAt(1400, 1800, q("d：貫通孔径[㎜]"));
        p.TextAt(1400, 2000, src ? q("E：鉄骨梁天端から孔中心までの高さ[㎜]") : q("E：梁天端から孔中心までの高さ[㎜]"));
        p.TextAt(1400, 2200, q("Lo：梁内法寸法[㎜]"));
        p.TextAt(1400, 2400, q("Lh：梁端から孔中心までの寸法[㎜]"));
        p.TextAt(1400, 2600, type4 ? q("適用型式：サルドーラ型式名") : q("適用型式：ベルコール型式名"));
        p.TextAt(1400, 2800, q("仮型式：高さEまたは位置Lhを変更した場合の適用型式"));
        p.TextAt(5500, 1400, q("注記部の説明"));
        p.TextAt(5600, 1600, q("Eの範囲：適用型式(または仮型式)での設置可能範囲[mm]"));
        p.TextAt(5600, 1800, q("Lhの範囲：適用型式(または仮型式)での設置可能範囲[mm]"));
        p.TextAt(5600, 2000, q("連続孔：連続孔のピッチが規定外の場合にP_NGと出力されます"));
        // Joint notes apply to figureKind 1 and 3. With them the clearance line sits at y 2800,
        // below their three lines; without them it goes at 3000.
        const bool joints = figureKind == 1 || figureKind == 3;
        if (joints) {
            p.TextAt(5600, 2200, q("その他：継手位置考慮した場合に継手位置までの寸法Ltが"));
            p.TextAt(6375, 2400, q("出力されます"));
            p.TextAt(6375, 2600, q("\"Lhの範囲\"に端部継手距離Ltが含まれる場合は、設置の際"));
        }
        if (figureKind >= 1 && figureKind <= 4) {
            // The required clearance is 30 mm in type-4 mode. Otherwise it is 20 mm when
            // gintVelkorSelectMode is 17 or more, and 50 mm below that.
            const QString clearance = type4 ? q("サルドーラ端からガセット、スプライスプレート端までの距離Gを30mm以上確保して下さい")
                                      : gintVelkorSelectMode >= 17
                                          ? q("ベルコール端からガセット、スプライスプレート端までの距離Gを20mm以上確保して下さい")
                                          : q("ベルコール端からガセット、スプライスプレート端までの距離Gを50mm以上確保して下さい");
            p.TextAt(6375, joints ? 2800 : 3000, clearance);
        }
        p.setCurrentX(6375);
        p.setCurrentY(3000);
        p.setFillStyle(1);
        p.setPenWidth(1);
        p.DrawRectangle(1100, 1300, 16000, 3220);
        print::Add_BlankLine(c);
        // The table starts no higher than y 3300, clear of the legend box, whatever height the
        // blank line left.
        p.setCurrentY(std::max(p.CurrentY(), 3300.0));
    }
    p.setFontSize(8);
    p.StartTable();
    const bool src = figureKind == 3 || figureKind == 4;
    // The non-SRC layout gives the RC depth column a width of 000 and widens the Lh-range column
    // instead. A figureKind outside 1 to 4 sets no column layout.
    if (figureKind >= 1 && figureKind <= 4)
        p.AddTable(src ? q("650|950|950|950|2000|450|450|550|700|1200|650|1200|950|1500|1200|1440")
                       : q("650|950|950|950|2000|450|450|550|700|1200|000|1200|950|1900|1200|1500"),
                   QString(), QString());
    // Row 1 is the heading row, so data rows begin at 2; Print_BatchRow relies on this when it
    // treats row 2 as the first block of a page.
    p.setTableCell(print::Rows, -1, -1, -1, -1, 1);
    p.setTableCell(print::CellAlign, 1, 1, 1, 100, 7);
    p.setTableCell(print::RowHeight, 1, -1, 1, -1, 600);
    for (int col = 1; col <= 16; ++col)
        p.setTableCell(print::CellText, 1, col, q(kHeaders[col - 1]));
    p.setTableCell(print::CellBold, 1, 1, 1, 16, true);
}

// Each opening stores beam, the index its girder will take in Beams. The girder is appended only
// when at least one opening was added, so a beam with no openings leaves no entry and the stored
// indexes stay aligned with Beams.
void Add_GirderHoles(const GirderRecord &girder, const QVector<SleeveRecord> &sleeves, BatchGroup &group)
{
    const qsizetype beam = group.Beams.size();
    for (const SleeveRecord &sleeve : sleeves)
        group.Openings << BatchGroup::Opening{beam, sleeve};
    if (group.Openings.size() > 0 && group.Openings.last().Beam == beam)
        group.Beams << girder;
}

// Looks up the web's F value from its material code, ranks the section's H, Tw and Tf with that F,
// and returns the rank's name.
QString Get_WebRankText(const SectionRecord &section)
{
    double f = 0;
    modVelkorCalc::Get_MaterialF(section.WebCode, f);
    double value = 0;
    return modVelkorCalc::Get_RankName(modVelkorCalc::Get_WebRank(section.H, section.Tw, section.Tf, f, 0, value));
}

} // namespace modPrint
