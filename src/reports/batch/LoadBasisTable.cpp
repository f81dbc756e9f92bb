/*
 * Prints the table of the basis for each beam's uniform long-term load. Make_LoadBasisRow derives
 * a LoadBasisRow of 16 texts and font sizes from the store's girder, floor and sleeve records, and
 * Print_LoadBasisTable lays those rows out in pages of a 38-row table. startPage draws the title
 * bracket and header row, writeRow fills a row and lets Shade_AxialRow reserve shading note rows
 * in run.NoteRows, and closePage fixes the row heights, shrinks the table by the two-line and note
 * rows, and prints the legend and shading notes. TablePage tracks the rows and lines of the open
 * page, shared by the three page helpers.
 */
#include "reports/batch/BatchReport.h"

#include "catalog/CatalogGlobals.h"
#include "core/ComProc.h"
#include "core/Text.h"
#include "evaluation/PitchNG.h"
#include "model/GirSectionData.h"
#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "print/ReportJudgement.h"
#include "state/ModMain.h"

namespace modPrint {

namespace {

using core::q;

const QString kCrLf = QStringLiteral("\r\n");
// Title passed to the page header and footer.
const char *kTitle = "等分布荷重（長期荷重）の設計条件";
// The note rows of one axial-force shading below the table.
constexpr int kShadeNoteRows = 2;

// Which load lines column 9 shows; Both prints the joint line above the general one.
enum class Zone { General, Joint, Both };

struct TablePage
{
    int rows = 0;  // 0: no table open on the page
    // Counts a two-line row twice; twoLineRows lists those rows so closePage can give them double
    // height.
    int lines = 0;
    QVector<int> twoLineRows;
};

void startPage(BatchRun &run, TablePage &page)
{
    print::PrintSurface &p = run.printer();
    // Note rows are reserved per page.
    run.NoteRows = 0;
    // "y 0" of the page-start title is the top of the printable area: the
    // top margin, just above the bracket it names.
    p.TextAt(10730, 800, q("等分布荷重の決定要因（※印にて決定）"));
    p.setPenWidth(1);
    p.DrawLine(10660, 1050, 10660, 1300);
    p.DrawLine(15580, 1050, 15580, 1300);
    p.DrawLine(10660, 1050, 15580, 1050);
    p.setCurrentY(1280);
    p.StartTable();
    p.AddTable(q("980|980|1200|980|980|2000|500|980|980|820|820|820|820|820|820|900"), QString(), QString());
    // 38 rows, trimmed again in closePage.
    p.setTableCell(print::Rows, -1, -1, -1, -1, 38);
    const char *const headings[] = {"階名-No", "通り", "種別", "支持条件", "梁符号", "梁サイズ", "F値",
                                    "梁内法寸法\r\nLo(mm)", "等分布荷重\r\nw(kN/m)", "床荷重\r\n(N/㎡)", "負担幅\r\n(㎜)",
                                    "長期耐力\r\n(%)", "たわみ", "Mp上限", "直接指定", "応力算出"};
    for (int col = 1; col <= 16; ++col)
        p.setTableCell(print::CellText, 1, col, q(headings[col - 1]));
    p.setTableCell(print::CellBold, 1, 1, 1, 16, true);
    p.setTableCell(print::CellFontSize, 1, 8, 1, 9, 7);
    p.setTableCell(print::CellAlign, 1, 1, 38, 16, 7);
    // The header row counts as the first row and line.
    page = TablePage{1, 1, {}};
}

void closePage(BatchRun &run, TablePage &page, bool last)
{
    print::PrintSurface &p = run.printer();
    p.setTableCell(print::RowHeight, 1, -1, 1, -1, 400);
    p.setTableCell(print::RowHeight, 2, -1, 38, -1, 230);
    for (const int r : std::as_const(page.twoLineRows))
        p.setTableCell(print::RowHeight, r, -1, r, -1, 460);
    // Each two-line row and each note row costs one table row, so the table's height stays within
    // the page.
    p.setTableCell(print::Rows, -1, -1, -1, -1, 38 - int(page.twoLineRows.size()) - run.NoteRows);
    p.setTableCell(print::CellAlign, 1, 1, 51, 7, 7);
    p.EndTable();
    // Lifts the legend 600 when both shading kinds appeared and 400 when one did, leaving room for
    // the shading notes from 10250 down.
    const int d = run.RowShadeUsed && run.NoShadeUsed ? 600 : (run.RowShadeUsed || run.NoShadeUsed) ? 400 : 0;
    p.TextAt(1100, 10250 - d, q("※等分布荷重の決定要因（以下および「検討概要」参照、①～④のうち最も小さい荷重を採用）"));
    p.TextAt(11000, 10250 - d, q("直接指定→wを直接入力"));
    p.TextAt(1100, 10450 - d, q("①床荷重・負担幅→床荷重と荷重負担幅による"));
    p.TextAt(5000, 10450 - d, q("②長期耐力→梁端部（小梁は中央部）が無孔梁長期許容耐力の○○%による"));
    p.TextAt(11000, 10450 - d, q("応力算出→検討用設計応力の算出が自動/指定による"));
    p.TextAt(1100, 10650 - d, q("③たわみ→梁のたわみが1/△△△による"));
    p.TextAt(5000, 10650 - d, q("④Mp上限→塑性化領域の範囲外が塑性化しない上限による（大梁のみ）"));
    // The one-pin load-width note is printed only when the project's pin mode is below 26.
    p.TextAt(11000, 10650 - d,
           run.Project.KataPinMode < 26 ? q("注）梁が片ピンの時の荷重負担幅は、実負担幅×1/2を仮定") : QString());
    const QString noNote = q("注意:表中の網掛け部(Noのみ)の梁は") + run.ProductWord + q("補強で設計用軸力を考慮して検討しています。");
    if (run.RowShadeUsed && run.NoShadeUsed) {
        p.TextAt(1100, 10250, q("注意:表中の網掛け部(行全体)の梁に設計用軸力が作用する場合は軸力負担用の補強が必要です。"));
        p.TextAt(1100, 10450, q("     設計者にご確認の上、別途補強をしてください。"));
        p.TextAt(1100, 10650, noNote);
    } else if (run.RowShadeUsed) {
        p.TextAt(1100, 10450, q("注意:表中の網掛け部(行全体)の梁に設計用軸力が作用する場合は軸力負担用の補強が必要です。"));
        p.TextAt(1100, 10650, q("     設計者にご確認の上、別途補強をしてください。"));
    } else if (run.NoShadeUsed) {
        p.TextAt(1100, 10450, noNote);
    }
    // The last page's header and footer are written by Print_LoadBasisTable after the loop.
    if (!last) {
        print::Set_PageHeaderFooter(*run.Context, run.LinkFlag, q(kTitle), run.Project, run.Setting, 1080, true);
        run.RowShadeUsed = run.NoShadeUsed = false;
        p.NewPage();
    }
    // rows 0 marks no open table, so the next written row calls startPage.
    page = TablePage{};
}

// The row of one beam; what it reserves for the shading notes goes to run.
void writeRow(BatchRun &run, TablePage &page, int r, const LoadBasisRow &row)
{
    print::PrintSurface &p = run.printer();
    p.setFontSize(8);
    // A row with end parts takes two lines: it is listed for double height and counted once more.
    if (row.EndParts) {
        page.twoLineRows << r;
        ++page.lines;
    }
    for (int col = 1; col <= 16; ++col) {
        print::TableCell &cell = p.BuildingCell(r, col);
        cell.Text = row.Texts[size_t(col - 1)];
        // A size of 0 or less leaves the table's font.
        if (row.Sizes[size_t(col - 1)] > 0)
            cell.FontSize = row.Sizes[size_t(col - 1)];
    }
    Shade_AxialRow(run, r, row.Shade, kShadeNoteRows);
}

} // namespace

LoadBasisRow Make_LoadBasisRow(const clsVELKORData &store, const GirderRecord &g, const QVector<SleeveRecord> &sleeves)
{
    LoadBasisRow row;
    row.Found = true;
    row.EndParts = g.HasEnds == 1 && g.Kind != 2;
    const bool endParts = row.EndParts;
    // The third line appears only for a far-end member of its own whose web grade or size differs
    // from the start end.
    const bool third = endParts && g.EndMemberEnd == 1 && (g.WebGradeEnd != g.WebGradeStart || g.SizeEnd != g.SizeStart);
    row.Shade = modDummy::AxialShadeOf(g);
    const auto cell = [&](int col, const QString &text) { row.Texts[size_t(col - 1)] = text; };
    const auto size = [&](int col, double pts) { row.Sizes[size_t(col - 1)] = pts; };
    const auto bytes = [](const QString &t) { return zPBComProc::AnsiByteLength(t); };

    FloorRecord floor;
    store.Get_Floor(g.FloorID, floor);
    // The beam's position on its floor.
    int position = 0;
    // Position is 1-based; a girder missing from the floor's list gets 0, and a repeated ID takes
    // its last place.
    for (int i = 0; i < floor.GirderIDs.size(); ++i) {
        if (floor.GirderIDs[i] == g.GirderID)
            position = i + 1;
    }
    const QString col1 = floor.FloorName + q("-") + QString::number(position);
    cell(1, col1);
    if (bytes(col1) > 16)
        size(1, 4.5);
    else if (bytes(col1) > 10)
        size(1, 5);
    cell(2, g.GridLines);
    if (bytes(g.GridLines) > 10)
        size(2, 5);
    const QString kind = (g.Structure == 2 ? q("SRC造") : q("S造"))
                         + (g.Kind == 0 ? q("/大梁") : g.Kind == 1 ? q("/小梁") : q("/片持梁"));
    cell(3, kind);
    if (bytes(kind) > 12)
        size(3, 5);
    // Other support codes leave the cell empty.
    cell(4, g.SupportCode == 1 ? q("固定") : g.SupportCode == 2 ? q("ピン") : g.SupportCode == 3 ? q("片ピン") : QString());
    cell(5, g.GirderMark);
    if (bytes(g.GirderMark) > 10)
        size(5, 5);

    Zone zone = Zone::General;
    int automatic = 0, byHand = 0;
    bool inside = false, outside = false;
    // Sleeves for which Chk_SleevePosRange holds count as inside, which maps to the joint zone;
    // with no sleeves both flags stay false and the zone is Both.
    for (const SleeveRecord &s : sleeves) {
        (s.AutoStress == 1 ? automatic : byHand)++;
        (modDummy::Chk_SleevePosRange(g, s) ? inside : outside) = true;
    }
    if (!endParts) {
        cell(6, Get_SectionName(g));
    } else {
        const QString line1 = (g.EndMemberStart == 1 ? Get_SectionNameStart(g) : Get_SectionName(g)) + q("(端部)");
        QString sizes = line1 + kCrLf + Get_SectionName(g);
        if (third)
            sizes += q("(中央)") + kCrLf + Get_SectionNameEnd(g) + q("(端部)");
        cell(6, sizes);
        if (line1.size() >= 21 || third)
            size(6, 7);
        zone = inside && !outside ? Zone::Joint : outside && !inside ? Zone::General : Zone::Both;
    }
    const auto f = [](const QString &grade) { return modMain::FormatRound3(gobjMaterial.Get_FValue(grade)); };
    if (endParts) {
        // One F value per part, from the web grade only.
        QString fs = f(g.WebGradeStart) + kCrLf + f(g.WebGrade);
        if (third)
            fs += kCrLf + f(g.WebGradeEnd);
        cell(7, fs);
        if (third)
            size(7, 6);
    } else {
        cell(7, f(g.WebGrade));
    }
    const QString lo = modMain::FormatRound3(g.Span);
    cell(8, lo);
    if (bytes(lo) > 10)
        size(8, 5);

    // With no automatic sleeve, which includes an empty list, the load columns print "-" and the
    // method is by hand.
    if (automatic == 0) {
        for (int col = 9; col <= 15; ++col)
            cell(col, q("-"));
        cell(16, q("指定"));
    } else {
        // KeptPairs[1] holds the general load, [2] the joint load and [0] the direct one.
        const KeptPair &general = g.KeptPairs[1];
        const KeptPair &joint = g.KeptPairs[2];
        const quint8 flag = g.UseDirectW;
        QString w = zone == Zone::General ? Format_BySize(general.Value, flag)
                    : zone == Zone::Joint ? Format_BySize(joint.Value, flag)
                                          : Format_BySize(joint.Value, flag) + kCrLf + Format_BySize(general.Value, flag);
        cell(9, w);
        if (bytes(w) > 10)
            size(9, 5);
        // Adds ※ to the line whose pair's Code equals n, marking the factor that decided that
        // zone's load.
        const auto marked = [&](const QString &value, int n) {
            const auto one = [&](const KeptPair &pair) { return value + (pair.Code == n ? q("※") : QString()); };
            if (zone == Zone::General)
                return one(general);
            if (zone == Zone::Joint)
                return one(joint);
            return one(joint) + kCrLf + one(general);
        };
        const bool direct = g.UseDirectW == 1;
        const auto column = [&](int col, bool shown, const QString &value, int n, bool smallFont) {
            const QString text = shown ? marked(value, n) : q("-");
            cell(col, text);
            if (smallFont && bytes(text) > 8)
                size(col, 5);
        };
        // Codes 1 to 4 match the legend's ① to ④; a direct load hides them all.
        column(10, !direct && g.UseFloorLoadW == 1, modMain::FormatRound3(g.FloorLoad), 1, true);
        column(11, !direct && g.UseFloorLoadW == 1, modMain::FormatRound3(g.LoadWidth), 1, true);
        column(12, !direct && g.UseCapacityW == 1, modMain::FormatRound3(g.CapacityPct), 2, true);
        column(13, !direct && g.UseDeflectionW == 1, modMain::FormatRound3(g.DeflectionRatio), 3, true);
        column(14, !direct && g.Kind == 0 && g.UseMpLimit == 1 && (g.SupportCode == 1 || g.SupportCode == 3), q("○"), 4,
               false);
        // Code 5 marks the direct load as deciding.
        cell(15, direct ? q("○") + (g.KeptPairs[0].Code == 5 ? q("※") : QString()) : q("-"));
        cell(16, byHand == 0 ? q("自動") : q("自動/指定"));
    }
    return row;
}

LoadBasisRow Make_LoadBasisRow(const clsVELKORData &store, qint32 girderId)
{
    GirderRecord g;
    // A girder the store lacks gives a default row, which the table skips.
    if (!store.Get_Girder(girderId, g))
        return {};
    // Section data is filled before the row reads section names.
    modMain::Set_GirSectionData(g);
    return Make_LoadBasisRow(store, g, store.Get_SleevesOf(g));
}

void Print_LoadBasisTable(BatchRun &run, const IdList &girderIds, const std::vector<LoadBasisRow> &rows)
{
    print::PrintSurface &p = run.printer();
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontItalic(false);
    p.setFontBold(false);
    p.setFontSize(8);
    run.NoteRows = 0;
    TablePage page;
    for (int i = 0; i < girderIds.size(); ++i) {
        const bool last = i + 1 == girderIds.size();
        // rows is read in step with girderIds, so it needs at least as many entries.
        const LoadBasisRow &row = rows[size_t(i)];
        if (!row.Found) {
            // An ID the store does not hold gets no row.
            if (last && page.rows > 0)
                closePage(run, page, true);
            continue;
        }
        if (page.rows == 0)
            startPage(run, page);
        // Only beams with an NG finding are written when SelectionRows is set.
        if (run.Setting.SelectionRows != 0) {
            GirderRecord g;
            run.Store->Get_Girder(girderIds[i], g);
            modMain::Set_GirSectionData(g);
            if (!Chk_GirderHasNG(*run.Store, g)) {
                if (last)
                    closePage(run, page, true);
                continue;
            }
        }
        // Every written row stays inside the table: a row whose shading would
        // shrink the table below the rows written starts the next page.
        const int notesAfter = NoteRowsAfter(run, row.Shade, kShadeNoteRows);
        const int twoAfter = int(page.twoLineRows.size()) + (row.EndParts ? 1 : 0);
        // page.rows > 1 guarantees at least one body row before a break.
        if (page.rows > 1 && page.rows + 1 > 38 - twoAfter - std::max(notesAfter, run.NoteRows)) {
            closePage(run, page, false);
            startPage(run, page);
        }
        const int r = page.rows + 1;
        writeRow(run, page, r, row);
        // The page closes once 36 minus the note rows is reached, or after the last row.
        if (page.rows < 36 - run.NoteRows && page.lines < 36 - run.NoteRows && !last) {
            ++page.rows;
            ++page.lines;
        } else {
            ++page.rows;
            closePage(run, page, last);
        }
    }
    print::Set_PageHeaderFooter(*run.Context, run.LinkFlag, q(kTitle), run.Project, run.Setting, 1080, true);
}

} // namespace modPrint
