/*
 * Prints the installation range report, one or more pages per beam and ring family. For each
 * requested girder ID that the store holds, it loads the girder and builds its range table through
 * the engine. It then groups the shown diameters into families keyed by ring generation and prints
 * the pages of each family. page() resets the per-page state and calls the sheet steps in a fixed
 * order. Print_DiameterRows sets s.continued and s.resume when rows overflow, which makes the
 * do/while print another page of the same family. With continueFlag false this call starts and
 * ends the document itself; with true it prints into one the caller has open.
 */
#include "reports/installrange/InstallRangeReport.h"

#include "engine/RangeText.h"
#include "evaluation/EngineService.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"
#include "print/FrontMatter.h"
#include "print/PrintSurface.h"
#include "reports/installrange/RangeSheet.h"
#include "state/Globals.h"

#include <QMap>

namespace modPrint {

namespace {

using namespace installrange;

// One page of a sheet: the frame, then the steps in page order.
void page(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(s.bodySize);
    p.setFontItalic(false);
    // The beam block is laid out with the sheet's body pitch (8.6 or 10 point), so lineY rows
    // there match the body font. The pitch switches to the 10-point value before the conditions.
    run.c->LinePitch = int(s.bodyPitch);
    // Both flags are per page: Print_DiameterRows sets continued again on overflow, and
    // notApplicable records whether this page printed "適用不可" so that Print_Notes adds its legend.
    s.continued = false;
    s.notApplicable = false;
    print::Set_PageHeaderFooter(*run.c, run.linkFlag, gstrProductName + q("工法 設置可否範囲表"), run.project, run.setting,
                                800, true);
    p.setMarginBottom(-1);
    p.setMarginTop(-1);
    p.setPenWidth(3);
    Print_BeamBlock(run, s);
    run.c->LinePitch = int(run.pitch10);
    Print_Conditions(run, s);
    Print_TableHead(run, s);
    Print_DiameterRows(run, s);
    Print_ClosingLines(run, s);
    Print_Notes(run, s);
    // Margins and font size are put back afterwards, so whatever prints after the sheet sees
    // 800/1080 and 10 point.
    p.setMarginTop(800);
    p.setMarginBottom(1080);
    p.setFontSize(10);
}

} // namespace

void Print_InstallRangeTable(print::ReportContext &context, const print::ReportRequest &request, bool continueFlag)
{
    const clsVELKORData *store = &request.ProjectStore();
    // The catalogue and the settings stay for the whole report: equal
    // engine runs are answered once.
    modDummy::RunCacheScope cache;
    installrange::Run run;
    run.c = &context;
    run.store = store;
    run.setting = request.Setting;
    run.linkFlag = store->Get_LinkFlag();
    // The product name chosen here is inserted into the condition warnings and the notes.
    run.product = gblnType4Mode ? q("サルドーラ") : q("ベルコール");
    run.useB = store->Get_UseTypeB() == 1;
    print::PrintSurface &p = *context.Printer;
    // Only a fresh document sets the start page number and orientation and calls StartDoc. A
    // continued call keeps the caller's page number and open document.
    if (!continueFlag) {
        context.PageNo = request.Setting.StartPageNo;
        p.setOrientation(0);
        p.setFontName(q("ＭＳ 明朝"));
        p.setFontSize(10);
        p.setFontItalic(false);
        p.StartDoc();
    }
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(10);
    // Line pitch is 1.5 times the rounded height of "A", floored. For example, a height of 13.4
    // rounds to 13 and gives 19.5, which floors to 19.
    run.pitch10 = std::floor(1.5 * std::round(p.TextHeight(q("A"))));
    p.setFontSize(8.6);
    run.pitch86 = std::floor(1.5 * std::round(p.TextHeight(q("A"))));
    p.setFontSize(10);
    // Fills run.project, which the page header, the pitch-ratio texts and Get_AppendixVariant
    // read.
    store->Get_Floor(1, run.project, true);
    run.variant = Get_AppendixVariant(run.project);
    run.onePinMethod = store->Get_KataPinMode();

    // No NewPage is issued before the first page that this call prints; every later page, across
    // beams and families, starts with one.
    bool firstPage = true;
    for (const qint32 id : request.GirderIds) {
        installrange::Sheet s;
        if (!store->Get_Girder(id, s.g))
            continue; // an ID the store does not hold prints no sheet
        modMain::Set_GirSectionData(s.g);
        // Kind 2 beams get endFlag 0, so no end rows, joint rows or joint texts appear; other
        // kinds take HasEnds.
        s.endFlag = s.g.Kind == 2 ? 0 : s.g.HasEnds;
        s.jointRows = s.endFlag == 1;
        s.onePinNew = s.g.SupportCode == 3 && run.onePinMethod >= 26;
        // Span shifted by the difference of the two joint distances. For example, 6000 + 500 − 300
        // gives 6200, which is later handed to Calc_InstallRanges as its first length.
        s.mirrored = s.g.Span + s.g.JointDistStart - s.g.JointDistEnd;
        modDummy::Make_InstallRangeTable(*store, s.g, true, s.ranges);
        // RangeEnd texts are rewritten against the span before any page uses them; the joined
        // "start/end" cells print these rewritten texts.
        for (QString &text : s.ranges.Table.RangeEnd)
            modVelkorCalc::Mirror_RangeText(text, s.g.Span);
        // One sheet for each family of the shown diameters, in the order of
        // their generations, so that every ring's ranges are listed; a beam
        // without diameters gets the first generation's empty sheet.
        QMap<int, Family> sheets;
        for (const double d : std::as_const(s.ranges.Admitted)) {
            if (!shown(s, d))
                continue;
            const int generation = store->Get_RingGenerationBySize(d);
            const Family family = familyOf(s.g, generation);
            // Both flags gather over all shown diameters; only the first family's sheet uses them
            // to pick its figures.
            s.gen3 = s.gen3 || thirdFamily(family);
            s.second = s.second || secondLineFamily(family);
            // A family already present is not added again, so two generations of one family give a
            // single sheet under the generation met first. The QMap then iterates in ascending
            // generation order.
            if (!sheets.values().contains(family))
                sheets.insert(generation, family);
        }
        if (sheets.isEmpty())
            sheets.insert(0, Family::First);
        // A far-end section row makes the sheet use the 8.6-point body and its pitch.
        s.farEndRow = s.endFlag == 1 && s.g.EndMemberEnd == 1;
        s.bodySize = s.farEndRow ? 8.6 : 10;
        s.bodyPitch = s.farEndRow ? run.pitch86 : run.pitch10;
        store->Get_Floor(s.g.FloorID, s.floor);
        for (const Family family : std::as_const(sheets)) {
            s.family = family;
            // Each family starts at diameter index 0; a continued page starts from the index that
            // Print_DiameterRows stored.
            s.resume = 0;
            // Every family gets at least one page, even when none of its diameters prints a row.
            do {
                if (!firstPage)
                    p.NewPage();
                firstPage = false;
                page(run, s);
            } while (s.continued);
        }
    }
    if (!continueFlag)
        p.EndDoc();
}

} // namespace modPrint

namespace reports {

void InstallInstallRangeReport()
{
    print::InstallReportWriter(print::ReportKind::InstallRange,
                               [](print::PrintSurface &surface, const print::ReportRequest &request) {
                                   print::ReportContext context;
                                   context.startDocument(surface, request.Setting);
                                   modPrint::Print_InstallRangeTable(context, request, false);
                               });
    print::InstallContinuedWriter(print::ReportKind::InstallRange,
                                  [](print::ReportContext &context, const print::ReportRequest &request) {
                                      modPrint::Print_InstallRangeTable(context, request, true);
                                  });
}

} // namespace reports
