/*
 * Drives the quantity report, both as printed output and as collected rows. Prepare_QuantityRun
 * loads the project record, builds one item group per catalogue diameter and counts the rings.
 * runSectionOne then evaluates the NG presence and lays out section 1. Print_QuantityTable
 * finishes section 1, decides on a page break, and prints the later sections.
 * Collect_QuantityTable runs section 1 alone in collect mode and returns the rows that were read
 * back.
 */
#include "reports/quantity/QuantityReport.h"

#include "reports/quantity/NGSection.h"

#include "catalog/CatalogGlobals.h"
#include "evaluation/EngineService.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"

#include <stdexcept>

namespace modPrint {

void Prepare_QuantityRun(QuantityRun &run, const clsVELKORData &store, const IdList &girderIds)
{
    store.Get_Floor(1, run.Project, true);
    run.LinkFlag = store.Get_LinkFlag();
    QVector<double> sizes;
    const int sizeCount = gclsVelkor.Get_SizeList(sizes);
    QVector<RingRecord> table;
    const int ringCount = gclsVelkor.Get_RingTable(table);
    // The size list and the ring table are used from index 1, so position 0 is dropped here and
    // skipped by the loop below.
    const QVector<RingRecord> rings = table.mid(1, ringCount);
    int lastGeneration = 0;
    run.Groups.Groups.clear();
    for (int i = 1; i <= sizeCount; ++i) {
        // Only the generation of the last diameter is kept afterwards. It alone chooses the
        // product word and the end-gap width, and it stays 0 when there are no sizes.
        lastGeneration = store.Get_RingGenerationBySize(sizes[i]);
        run.Groups.Groups << Build_QuantityGroup(sizes[i], lastGeneration, rings, run.Project);
    }
    run.ProductWord = lastGeneration == 3 ? QStringLiteral("サルドーラ") : QStringLiteral("ベルコール");
    run.WidthText = lastGeneration == 3 ? QStringLiteral("40") : QStringLiteral("20");
    Mark_CatalogueItems(run.Groups, rings);
    Collect_RingQuantities(store, run.Groups, girderIds, run.Quantities);
}

namespace {

// Steps both modes run: the run prepared, the document started when it is
// the report's own, the heading of section 1 and its table in the layout
// chosen. True when collect mode ended the run.
bool runSectionOne(QuantityRun &run, print::ReportContext &context, const print::ReportRequest &request,
                   bool continueFlag)
{
    const clsVELKORData *store = &request.ProjectStore();
    // The catalogue and the settings stay for the whole report: equal
    // engine runs are answered once.
    modDummy::RunCacheScope cache;
    print::PrintSurface &p = *context.Printer;
    context.FontSize = 10;
    run.Context = &context;
    run.Setting = request.Setting;
    Prepare_QuantityRun(run, *store, request.GirderIds);
    // Fonts are set before StartDoc only when the document is the report's own. A continued
    // document keeps the state it already has.
    if (!continueFlag) {
        p.setFontName(QStringLiteral("ＭＳ 明朝"));
        p.setFontSize(context.FontSize);
        p.setFontBold(false);
        p.StartDoc();
    }
    run.Presence = Evaluate_NGPresence(*store, run.Quantities.NGGirders);
    p.setOrientation(0);
    p.setMarginLeft(1440);
    p.setMarginRight(1440);
    p.setMarginTop(-1);
    p.setMarginBottom(-1);
    p.setFontName(QStringLiteral("ＭＳ 明朝"));
    p.setFontSize(context.FontSize);
    p.Text(QStringLiteral("1.数量表"));
    p.setTableBorder(7);
    print::Add_BlankLine(context);
    run.PartsOnPage = 0;
    run.PageBroken = false;
    // Returns true only when collect mode has ended the run after the last part.
    return request.Setting.QuantityTotals == 1 ? Layout_ByKindTable(run) : Layout_CombinedTable(run);
}

} // namespace

void Print_QuantityTable(print::ReportContext &context, const print::ReportRequest &request, bool continueFlag)
{
    QuantityRun run;
    // Only a report's own document restarts at the first page number.
    if (!continueFlag)
        context.PageNo = request.Setting.StartPageNo;
    runSectionOne(run, context, request, continueFlag);
    print::PrintSurface &p = *context.Printer;
    // Layout_FloorParts leaves the last part's table open, and it opens no table when there are no
    // printed floors.
    if (run.Quantities.PrintedFloorCount() > 0)
        p.EndTable();
    // The flags come from Set_QuantityItemCells and are set only when a 650R or 700R row has a
    // positive floor count.
    if (run.Flag650R || run.Flag700R) {
        const QColor kept = p.TextColor();
        if (request.Setting.ColorPrint)
            p.setTextColor(QColor(255, 0, 0));
        if (run.Flag650R)
            p.Paragraph(QStringLiteral("※650Rは受注生産品となります。対応納期をお問い合わせください。"));
        if (run.Flag700R)
            p.Paragraph(QStringLiteral("※700Rは受注生産品となります。対応納期をお問い合わせください。"));
        if (request.Setting.ColorPrint)
            p.setTextColor(kept);
    }
    // For example, 12 rows and 3 parts on the page give 36 > 34, so section 2 starts on a new
    // page. An earlier break also forces a new page.
    if (run.RowNumber * run.PartsOnPage > 34) {
        run.pageSetup();
        p.NewPage();
        run.PageBroken = true;
        p.Paragraph(QStringLiteral("　　　"));
        print::Add_BlankLine(context);
    } else if (run.PageBroken) {
        run.pageSetup();
        p.NewPage();
    }
    Print_NGSection(run, run.Presence);
    Print_RangeSection(run);
    run.pageSetup();
    if (!continueFlag)
        p.EndDoc();
}

QVector<print::QuantityRow> Collect_QuantityTable(print::PrintSurface &surface, const print::ReportRequest &request)
{
    print::ReportContext context;
    context.startDocument(surface, request.Setting);
    QuantityRun run;
    // In collect mode Layout_FloorParts kills the document after the last part. run.Rows then
    // holds every part, read back by Read_QuantityPart.
    run.Collect = true;
    // A runtime_error from a mismatched read-back is not caught here, so it reaches the caller.
    runSectionOne(run, context, request, false);
    // Nothing of the document is kept: only the rows are wanted.
    surface.KillDoc();
    return run.Rows;
}

} // namespace modPrint

namespace reports {

void InstallQuantityReport()
{
    // The standalone writer creates its own context, while the continued writer prints into the
    // context it is given.
    print::InstallReportWriter(print::ReportKind::Quantity,
                               [](print::PrintSurface &surface, const print::ReportRequest &request) {
                                   print::ReportContext context;
                                   context.startDocument(surface, request.Setting);
                                   modPrint::Print_QuantityTable(context, request, false);
                               });
    print::InstallContinuedWriter(print::ReportKind::Quantity,
                                  [](print::ReportContext &context, const print::ReportRequest &request) {
                                      modPrint::Print_QuantityTable(context, request, true);
                                  });
    print::InstallQuantityCollector(modPrint::Collect_QuantityTable);
}

} // namespace reports
