#include "reports/quantity/QuantityReport.h"

#include "catalog/CatalogGlobals.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"

namespace modPrint {

void Prepare_QuantityRun(QuantityRun &run, const clsVELKORData &store, const IdList &girderIds)
{
    store.Get_Floor(1, run.Project, true);
    run.LinkFlag = store.Get_LinkFlag();
    QVector<double> sizes;
    const int sizeCount = gclsVelkor.Get_SizeList(sizes);
    QVector<RingRecord> table;
    const int ringCount = gclsVelkor.Get_RingTable(table);
    const QVector<RingRecord> rings = table.mid(1, ringCount);
    int lastGeneration = 0;
    run.Groups.Groups.clear();
    for (int i = 1; i <= sizeCount; ++i) {
        lastGeneration = store.Get_RingGenerationBySize(sizes[i]);
        run.Groups.Groups << Build_QuantityGroup(sizes[i], lastGeneration, rings, run.Project);
    }
    run.ProductWord = lastGeneration == 3 ? QStringLiteral("サルドーラ") : QStringLiteral("ベルコール");
    run.WidthText = lastGeneration == 3 ? QStringLiteral("40") : QStringLiteral("20");
    Mark_CatalogueItems(run.Groups, rings);
    Collect_RingQuantities(store, run.Groups, girderIds, run.Quantities);
}

QVector<print::QuantityRow> Collect_QuantityTable(print::PrintSurface &surface, const print::ReportRequest &request)
{
    const clsVELKORData *store = request.Store ? request.Store : gclsVelkorData.get();
    if (!store)
        return {};
    print::ReportContext context;
    context.startDocument(surface, request.Setting);
    context.FontSize = 10;
    QuantityRun run;
    run.Context = &context;
    run.Setting = request.Setting;
    run.Collect = true;
    Prepare_QuantityRun(run, *store, request.GirderIds);

    surface.setFontName(QStringLiteral("ＭＳ 明朝"));
    surface.setFontSize(context.FontSize);
    surface.setFontBold(false);
    surface.StartDoc();
    surface.setOrientation(0);
    surface.setMarginLeft(1440);
    surface.setMarginRight(1440);
    surface.setMarginTop(-1);
    surface.setMarginBottom(-1);
    surface.Text(QStringLiteral("1.数量表"));
    surface.setTableBorder(7);
    print::Add_BlankLine(context);
    if (request.Setting.QuantityTotals == 1)
        Layout_ByKindTable(run);
    else
        Layout_CombinedTable(run);
    // Nothing of the document is kept: only the rows are wanted.
    surface.KillDoc();
    return run.Rows;
}

} // namespace modPrint

namespace reports {

void InstallQuantityReport()
{
    print::InstallQuantityCollector(modPrint::Collect_QuantityTable);
}

} // namespace reports
