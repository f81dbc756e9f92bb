/*
 * Prints the section calculation table. After the front pages, each opening of the requested beams
 * becomes one column of a 62-row transposed grid, with its labels in column 1.
 * Print_SectionCalcTable first gathers the beams and the flags that the grid's notes depend on,
 * then draws a grid. It walks the openings, starting a new page with a fresh grid when the columns
 * run out, and merges each beam's header rows across its columns. Study_SectionColumn and
 * Print_SectionCalcColumn evaluate one opening and write its cells. With continueFlag set, the
 * document is neither started nor ended and the front pages are skipped.
 */
#include "reports/sectioncalc/SectionCalc.h"

#include "core/Text.h"
#include "evaluation/EngineService.h"
#include "evaluation/EvaluationDriver.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"
#include "print/FrontMatter.h"
#include "print/PrintSurface.h"
#include "state/Globals.h"

namespace modPrint {

using core::q;

SectionColumnStudy Study_SectionColumn(const clsVELKORData &store, const GirderRecord &g, const SleeveRecord &s)
{
    SectionColumnStudy study;
    qint32 sleevePos = 0, girderPos = 0;
    // The two positions are filled by the call but not used here.
    study.Label = store.Get_SleeveLabel(g, s.SleeveID, sleevePos, girderPos);
    modDummy::SleeveEvaluation e;
    modDummy::Calc_SleeveAllRing(store, modDummy::EvaluationCall{}, g, s, e);
    study.Evaluation = modDummy::Make_RowEvaluation(store, std::move(e));
    study.Pitch = modDummy::Find_PitchNG(store, g, s);
    return study;
}

void Print_SectionCalcColumn(print::ReportContext &c, const clsVELKORData &store, const GirderRecord &g,
                             const FloorRecord &floor, qint32 sleeveId, int k, int count, int col, int columns,
                             bool firstOnPage, const PrintSetting &setting)
{
    SleeveRecord s;
    // A sleeve ID the store lacks leaves its column blank, yet the caller still moves on to the
    // next column.
    if (!store.Get_Sleeve(sleeveId, s))
        return;
    const SectionColumnView view = Make_SectionColumnView(g, floor, s, Study_SectionColumn(store, g, s),
                                                          {k, count, col, columns, firstOnPage}, setting.ColorPrint);
    print::PrintSurface &p = *c.Printer;
    if (view.AxialSpan)
        p.setTableCell(print::ColSpan, 13, col, *view.AxialSpan);
    // Empty text and unset styles leave the grid's own defaults, so each column writes only what
    // its view holds.
    for (int row = 1; row <= 62; ++row) {
        const SectionCell &cell = view.cell(row);
        if (!cell.Text.isEmpty())
            p.setTableCell(print::CellText, row, col, cell.Text);
        if (cell.FontSize)
            p.setTableCell(print::CellFontSize, row, col, *cell.FontSize);
        if (cell.Fore)
            p.setTableCell(print::CellFore, row, col, *cell.Fore);
        if (cell.Back)
            p.setTableCell(print::CellBack, row, col, *cell.Back);
    }
}

void Print_SectionCalcTable(print::ReportContext &c, const print::ReportRequest &request, bool continueFlag)
{
    const clsVELKORData *store = &request.ProjectStore();
    // The catalogue and the settings stay for the whole report: equal
    // engine runs are answered once.
    modDummy::RunCacheScope cache;
    print::PrintSurface &p = *c.Printer;
    const PrintSetting &setting = request.Setting;
    if (!continueFlag) {
        // Page numbering restarts only when a new document begins.
        c.PageNo = setting.StartPageNo;
        // Portrait whatever the surface showed last: the grid is made for it.
        p.setOrientation(0);
        p.setFontName(q("ＭＳ 明朝"));
        p.setFontSize(10);
        p.setFontItalic(false);
        p.StartDoc();
    }
    FloorRecord project;
    // Floor record 1 serves as the project record for the headers and front pages.
    store->Get_Floor(1, project, true);
    const bool linkFlag = store->Get_LinkFlag();
    if (!continueFlag)
        Print_StudyOverviewPages(c, *store, false, request.GirderIds, project, linkFlag, setting);

    SectionGridFlags flags;
    flags.ProductHalf = gblnType4Mode ? q("ｻﾙﾄﾞｰﾗ") : q("ﾍﾞﾙｺｰﾙ");
    flags.ProductFull = gblnType4Mode ? q("サルドーラ") : q("ベルコール");
    p.NewPage();
    QVector<GirderRecord> beams;
    // All beams are read before the first grid, because its notes need the flags of the whole
    // report.
    for (const qint32 id : request.GirderIds) {
        GirderRecord g;
        if (!store->Get_Girder(id, g))
            continue; // an ID the store does not hold prints nothing
        modMain::Set_GirSectionData(g);
        beams << g;
        flags.AnySRC = flags.AnySRC || g.Structure == 2;
        flags.AnyPL = flags.AnyPL || g.AxialPL == 1;
        flags.AnyVQ = flags.AnyVQ || g.AxialVQ == 1;
        for (const qint32 sid : g.SleeveIDs) {
            SleeveRecord s;
            // Once one opening has AutoStress 0, the rest are not read.
            if (!flags.AnyManual && store->Get_Sleeve(sid, s) && s.AutoStress == 0)
                flags.AnyManual = true;
        }
    }
    const QString title = gstrProductName + q("工法 断面算定表");
    const int columns = Print_SectionCalcGrid(c, flags);
    // col is the next column to write. first is the first column of the current beam's merged
    // header on this page.
    int col = 2, first = 2;
    for (const GirderRecord &g : std::as_const(beams)) {
        FloorRecord floor;
        store->Get_Floor(g.FloorID, floor);
        const int count = int(g.SleeveIDs.size());
        int onPage = 0;
        for (int k = 1; k <= count; ++k) {
            // A beam never starts in the last column.
            if ((k == 1 && col == columns) || col > columns) {
                p.EndTable();
                print::Set_PageHeaderFooter(c, linkFlag, title, project, setting, 1080, true);
                p.NewPage();
                Print_SectionCalcGrid(c, flags);
                col = first = 2;
                onPage = 0;
            }
            // After a break inside a beam, first is already 2, so the beam's header is merged
            // again on its new page.
            if (k == 1)
                first = col;
            ++onPage;
            Print_SectionCalcColumn(c, *store, g, floor, g.SleeveIDs[k - 1], k, count, col, columns, onPage == 1,
                                    setting);
            // Rows 1 to 12 merge over the beam's columns on this page. Example: openings in
            // columns 3 to 6 merge width 4 from column 3, draw a rule after 6, and set first to 7.
            if (count > 1 && (k == count || col == columns)) {
                const int w = col + 1 - first;
                if (w != 1) {
                    p.setTableCell(print::ColSpan, 1, first, 12, first, w);
                    p.setColumnRule(col, 15);
                    first = col + 1;
                }
            }
            ++col;
        }
        // A beam alone on its page part stands two columns wide.
        if (count == 1 || onPage == 1) {
            p.setTableCell(print::ColSpan, 1, col - 1, 62, col - 1, 2);
            p.setColumnRule(col, 15);
            ++col;
            first = col;
        }
    }
    // The last page gets its header and footer here; earlier pages get theirs at each break.
    p.EndTable();
    print::Set_PageHeaderFooter(c, linkFlag, title, project, setting, 1080, true);
    if (!continueFlag)
        p.EndDoc();
}

} // namespace modPrint

namespace reports {

void InstallSectionCalcReport()
{
    // Each request gets a fresh context and a full document, because continueFlag is false.
    print::InstallReportWriter(print::ReportKind::SectionCalc,
                               [](print::PrintSurface &surface, const print::ReportRequest &request) {
                                   print::ReportContext context;
                                   context.startDocument(surface, request.Setting);
                                   modPrint::Print_SectionCalcTable(context, request, false);
                               });
}

} // namespace reports
