#include "reports/individual/IndividualPage.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "evaluation/GraphValues.h"
#include "evaluation/EngineService.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "print/FrontMatter.h"
#include "print/PrintSurface.h"
#include "state/Globals.h"

namespace modPrint {

void Prepare_IndividualPage(const clsVELKORData &store, IndividualPage &page)
{
    modMain::Set_GirSectionData(page.Girder);
    page.Generation = clsVELKORData::Get_RingGeneration(page.Sleeve.RingNo);
    page.Evaluation = {};
    modDummy::Calc_SleeveAllRing(store, modDummy::EvaluationCall{}, page.Girder, page.Sleeve, page.Evaluation);
    page.Chosen = 0;
    page.Pitch = {};
    page.Result = RingCheckResult{};
    page.Ring = RingRecord{};
    SleeveRecord &s = page.Sleeve;
    if (s.AutoStress == 1 && s.RingNo == 0) {
        page.Pitch = modDummy::Find_PitchNG(store, page.Girder, page.Sleeve);
        s.DesignStress.fill(0);
        return;
    }
    const int place = modDummy::FirstPlaceOfType(page.Evaluation, s.RingNo);
    const SleeveCandidate *c = page.Evaluation.at(place);
    if (!c)
        return; // no candidate of the ring: the stored stresses stay
    gclsVelkor.Get_RingByMark(modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark), page.Ring);
    page.Chosen = place;
    page.Result = c->Result;
    modKVVELKORConnect::Set_GraphValues(c->Result);
    s.DesignStress = s.AutoStress == 1 ? modDummy::DesignStressesOf(c->Result) : s.ManualStress;
    page.Pitch = modDummy::Find_PitchNG(store, page.Girder, page.Sleeve);
}

void Print_IndividualStyle(print::ReportContext &context, const print::ReportRequest &request, bool onlyPrintable,
                           bool newPageFirst, bool continueFlag)
{
    const clsVELKORData *store = &request.ProjectStore();
    // The catalogue and the settings stay for the whole report: equal
    // engine runs are answered once.
    modDummy::RunCacheScope cache;
    print::PrintSurface &p = *context.Printer;
    IndividualRun run;
    run.Context = &context;
    run.Store = store;
    run.Setting = request.Setting;
    run.LinkFlag = store->Get_LinkFlag();
    run.ProductWord = gblnType4Mode ? QStringLiteral("サルドーラ") : QStringLiteral("ベルコール");
    if (!continueFlag) {
        context.PageNo = request.Setting.StartPageNo;
        p.setOrientation(0);
        p.setFontName(QStringLiteral("ＭＳ 明朝"));
        p.setFontSize(10);
        p.setFontItalic(false);
        p.StartDoc();
    }
    store->Get_Floor(1, run.Project, true);
    if (!continueFlag) {
        Print_StudyOverviewPages(context, *store, onlyPrintable, request.GirderIds, run.Project, run.LinkFlag,
                                 request.Setting);
        p.NewPage();
    }

    // The beams and their openings to print.
    struct Listed
    {
        GirderRecord Girder;
        IdList Openings;
    };
    QVector<Listed> beams;
    for (const qint32 id : request.GirderIds) {
        Listed beam;
        if (!store->Get_Girder(id, beam.Girder))
            continue; // an ID the store does not hold prints nothing
        for (const qint32 sid : beam.Girder.SleeveIDs) {
            SleeveRecord s;
            if (store->Get_Sleeve(sid, s) && (!onlyPrintable || s.NoPrint == 0))
                beam.Openings << sid;
        }
        if (!onlyPrintable || !beam.Openings.isEmpty())
            beams << beam;
    }

    std::array<bool, 4> groupDone{};
    bool newPage = newPageFirst;
    bool first = true;
    for (int b = 0; b < beams.size(); ++b) {
        for (int o = 0; o < beams[b].Openings.size(); ++o) {
            IndividualPage page;
            page.Girder = beams[b].Girder;
            store->Get_Floor(page.Girder.FloorID, page.Floor);
            page.SeismicApplies = page.Girder.Kind == 0 && (page.Girder.SupportCode == 1 || page.Girder.SupportCode == 3);
            if (!store->Get_Sleeve(beams[b].Openings[o], page.Sleeve))
                continue;
            Prepare_IndividualPage(*store, page);
            if (continueFlag) {
                const int group = (page.Girder.Structure == 1 ? 0 : 2) + (page.Girder.Kind == 0 ? 0 : 1);
                if (page.Sleeve.NGCode != 0 || groupDone[size_t(group)] || page.Pitch.found())
                    continue;
                groupDone[size_t(group)] = true;
                if (newPage)
                    p.NewPage();
                newPage = true;
            } else if (!first) {
                p.NewPage();
            }
            first = false;
            // Page start: texts and rules at absolute places.
            p.setMarginTop(-1);
            p.setMarginBottom(-1);
            p.setFontName(QStringLiteral("ＭＳ 明朝"));
            p.setFontSize(10);
            p.setFontItalic(false);
            context.LinePitch = int(std::lround(p.TextHeight(QStringLiteral("A"))) * 3 / 2);
            Print_DataBlock(run, page);
            Print_CapacityDiagram(run, page);
            Print_StressTable(run, page);
        }
    }
    if (!continueFlag)
        p.EndDoc();
}

} // namespace modPrint

namespace reports {

void InstallIndividualReport()
{
    print::InstallReportWriter(print::ReportKind::Individual,
                               [](print::PrintSurface &surface, const print::ReportRequest &request) {
                                   print::ReportContext context;
                                   context.startDocument(surface, request.Setting);
                                   modPrint::Print_IndividualStyle(context, request, true, false, false);
                               });
    // Inside the study report: every opening, a sample page per group, each
    // on a page of its own.
    print::InstallContinuedWriter(print::ReportKind::Individual,
                                  [](print::ReportContext &context, const print::ReportRequest &request) {
                                      modPrint::Print_IndividualStyle(context, request, false, true, true);
                                  });
}

} // namespace reports
