#include "reports/individual/IndividualPage.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "evaluation/GraphValues.h"
#include "evaluation/BeamPass.h"
#include "evaluation/EngineService.h"
#include "evaluation/StudyChoice.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "print/FrontMatter.h"
#include "print/PrintSurface.h"
#include "state/Globals.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
        // The stresses at an opening do not depend on a ring: those its study shows.
        s.DesignStress = modDummy::StressesWithoutModel(page.Evaluation);
        return;
    }
    const int place = modDummy::FirstPlaceOfType(page.Evaluation, s.RingNo);
    const SleeveCandidate *c = page.Evaluation.at(place);
    if (!c)
        return; // no candidate of the ring: the stored stresses stay
    gclsVelkor.Get_RingByMark(modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark), page.Ring);
    page.Chosen = place;
    page.Result = c->Result;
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

    // The pages in order: each opening is prepared (evaluated) on every
    // core; its page is laid out there too, apart, from the settings the
    // first opening's page left, and joined in order. A page whose settings
    // or page number turn out otherwise is laid out again in order, so the
    // pages are those of one thread. Inside the study report only a sample
    // page per group is written, in order.
    struct Opening
    {
        int Beam = 0, Index = 0;
    };
    QVector<Opening> openings;
    for (int b = 0; b < beams.size(); ++b) {
        for (int o = 0; o < beams[b].Openings.size(); ++o)
            openings << Opening{b, o};
    }
    struct Prepared
    {
        bool Found = false;
        IndividualPage Page;
        std::optional<print::PrintSurface> Pages; // laid out apart
        print::ReportContext Began, After;        // the context they began with and left
    };
    std::vector<std::unique_ptr<Prepared>> prepared(static_cast<std::size_t>(openings.size()));
    const int threads = modDummy::BeamPassThreads(request.Threads, qint32(openings.size()));
    std::optional<print::PrintSurface> startedAs; // the settings the pages begin with
    std::vector<print::PrintSurface> branches;    // made here, laid out apart
    print::ReportContext contextAs;
    const auto writePage = [&](print::ReportContext &c, IndividualRun &r, IndividualPage &page) {
        print::PrintSurface &s = *c.Printer;
        // Page start: texts and rules at absolute places.
        s.setMarginTop(-1);
        s.setMarginBottom(-1);
        s.setFontName(QStringLiteral("ＭＳ 明朝"));
        s.setFontSize(10);
        s.setFontItalic(false);
        c.LinePitch = int(std::lround(s.TextHeight(QStringLiteral("A"))) * 3 / 2);
        Print_DataBlock(r, page);
        Print_CapacityDiagram(r, page);
        Print_StressTable(r, page);
    };
    const auto prepare = [&](const clsVELKORData &project, qint32 item) {
        const Opening &o = openings[item];
        prepared[size_t(item)] = std::make_unique<Prepared>();
        Prepared &done = *prepared[size_t(item)];
        IndividualPage &page = done.Page;
        page.Girder = beams[o.Beam].Girder;
        project.Get_Floor(page.Girder.FloorID, page.Floor);
        page.SeismicApplies = page.Girder.Kind == 0 && (page.Girder.SupportCode == 1 || page.Girder.SupportCode == 3);
        if (!project.Get_Sleeve(beams[o.Beam].Openings[o.Index], page.Sleeve))
            return;
        done.Found = true;
        Prepare_IndividualPage(project, page);
        if (!startedAs)
            return;
        // Every page before it took one page number.
        done.Pages = std::move(branches[size_t(item)]);
        done.Began = contextAs;
        done.Began.PageNo += item - 1;
        done.After = done.Began;
        done.After.Printer = &*done.Pages;
        IndividualRun apart = run;
        apart.Context = &done.After;
        apart.Store = &project;
        writePage(done.After, apart, page);
        done.Pages->EndDoc();
    };

    std::array<bool, 4> groupDone{};
    bool newPage = newPageFirst;
    bool first = true;
    const auto write = [&](qint32 item) {
        const std::unique_ptr<Prepared> held = std::move(prepared[size_t(item)]);
        Prepared &done = *held;
        if (!done.Found)
            return;
        IndividualPage &page = done.Page;
        if (page.Chosen != 0)
            modKVVELKORConnect::Set_GraphValues(page.Result);
        if (continueFlag) {
            const int group = (page.Girder.Structure == 1 ? 0 : 2) + (page.Girder.Kind == 0 ? 0 : 1);
            if (page.Sleeve.NGCode != 0 || groupDone[size_t(group)] || page.Pitch.found())
                return;
            groupDone[size_t(group)] = true;
            if (newPage)
                p.NewPage();
            newPage = true;
        } else if (!first) {
            p.NewPage();
        }
        first = false;
        if (done.Pages) {
            done.Began.Printer = done.After.Printer = &p;
            if (done.Began == context && p.join(std::move(*done.Pages))) {
                context = done.After;
                return;
            }
        }
        writePage(context, run, page);
    };
    // The first page is written in order; the others may then begin from
    // the settings it left.
    if (!openings.isEmpty()) {
        prepare(*store, 0);
        write(0);
    }
    // Each page laid out apart is begun here, with a quarter as much room
    // again as the first page took.
    if (!continueFlag && threads > 1) {
        startedAs = p.branch();
        contextAs = context;
        const print::Page &firstPage = p.pages().last();
        branches.reserve(size_t(openings.size()));
        for (qsizetype i = 0; i < openings.size(); ++i)
            branches.push_back(startedAs->branch(firstPage.Texts.size() * 5 / 4, firstPage.Shapes.size() * 5 / 4));
    }
    modDummy::RunBeamPass(
        *store, std::max<qint32>(0, qint32(openings.size()) - 1),
        [&](const clsVELKORData &project, qint32 item) { prepare(project, item + 1); },
        [&](qint32 item) { write(item + 1); }, nullptr, threads);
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
