#include "reports/batch/BatchReport.h"

#include "catalog/RolledSections.h"
#include "core/Text.h"
#include "evaluation/BeamPass.h"
#include "evaluation/EngineService.h"
#include "evaluation/PitchNG.h"
#include "evaluation/StudyChoice.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "state/Globals.h"

#include <QThreadPool>

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace modPrint {

namespace {

using core::q;

const char *kRowNote1 = "注意:表中の網掛け部(行全体)の梁に設計用軸力が作用する場合は軸力負担用の補強が必要です。";
const char *kRowNote2 = "     設計者にご確認の上、別途補強をしてください。";
const char *kJudgeNote = "注意:表中の網掛け部(判定)の孔は指定応力で検討しています。";

} // namespace

void BatchRun::resetNoNote()
{
    NoNote = q("注意:表中の網掛け部(Noのみ)の梁は") + ProductWord + q("補強で設計用軸力を考慮して検討しています。");
}

void Close_BatchPage(BatchRun &run)
{
    print::PrintSurface &p = run.printer();
    // Each beam's data stands once beside all its openings on the page.
    QVector<int> starts = run.BlockStarts;
    starts << run.TableRow + 1;
    for (int i = 0; i + 1 < starts.size(); ++i) {
        const int span = starts[i + 1] - starts[i];
        for (int col : {2, 3, 4, 5, 6, 9, 15})
            p.setTableCell(print::RowSpan, starts[i], col, span);
    }
    p.EndTable();
    const QString judge = run.JudgeShadeUsed ? q(kJudgeNote) : QString();
    QStringList notes;
    if (run.RowShadeUsed && run.NoShadeUsed)
        notes = {q(kRowNote1), q(kRowNote2), run.NoNote, judge};
    else if (run.RowShadeUsed)
        notes = {QString(), q(kRowNote1), q(kRowNote2), judge};
    else if (run.NoShadeUsed)
        notes = {QString(), run.NoNote, judge};
    else
        notes = {QString(), judge};
    for (int i = 0; i < notes.size(); ++i) {
        if (!notes[i].isEmpty())
            p.TextAt(1100, 10250 + 200 * i, notes[i]);
    }
    if (run.NGOnPage && run.NGNoDisp == 1) {
        p.setMarginBottom(-1);
        p.setMarginTop(-1);
        p.TextAt(13600, 10450, q("判定欄のNG番号はCADデータ参照"));
    }
    print::Set_PageHeaderFooter(*run.Context, run.LinkFlag, gstrProductName + q("工法 選定表"), run.Project, run.Setting,
                                1080, true);
    run.RowShadeUsed = run.NoShadeUsed = run.JudgeShadeUsed = run.NGOnPage = false;
    run.resetNoNote();
}

void Print_BatchStyle(print::ReportContext &context, const print::ReportRequest &request, bool continueFlag,
                      bool study)
{
    const clsVELKORData *store = &request.ProjectStore();
    // The catalogue and the settings stay for the whole report: equal
    // engine runs are answered once, and the sections of the beams are
    // looked up without a look at the database file each time.
    modDummy::RunCacheScope cache;
    const catalog::SteadyDatabaseScope steady;
    print::PrintSurface &p = *context.Printer;
    BatchRun run;
    run.Context = &context;
    run.Setting = request.Setting;
    run.LinkFlag = store->Get_LinkFlag();
    run.NGNoDisp = store->Get_FirstFloor().NGNoDisp;
    run.ProductWord = gblnType4Mode ? q("サルドーラ") : q("ベルコール");
    if (!continueFlag)
        context.PageNo = request.Setting.StartPageNo;
    store->Get_Floor(1, run.Project, true);
    const BatchRowSettings settings = BatchSettingsOf(run);
    // The views of a beam's openings in their order; the beam with its
    // section data filled, each end's too.
    const auto beamViews = [&](const clsVELKORData &project, const GirderRecord &girder,
                               const QVector<SleeveRecord> &sleeves) {
        const modDummy::BeamPitchCheck pitch(project, girder, sleeves);
        std::vector<BatchRowView> views;
        views.reserve(size_t(sleeves.size()));
        for (const SleeveRecord &sleeve : sleeves)
            views.push_back(
                Make_BatchRowView(girder, sleeve, Study_BatchRow(project, run.Project, girder, sleeve, pitch), settings));
        return views;
    };
    // The six groups: S造 大梁, 片持梁, 小梁, then SRC造 alike (structure and
    // kind are no matter of the study).
    std::array<BatchGroup, 6> groups;
    for (const qint32 id : request.GirderIds) {
        GirderRecord g;
        if (!store->Get_Girder(id, g))
            continue; // an ID the store does not hold adds nothing
        modMain::Set_GirSectionData(g);
        modMain::Set_GirSectionDataStart(g);
        modMain::Set_GirSectionDataEnd(g);
        const QVector<SleeveRecord> sleeves = store->Get_SleevesOf(g);
        const int kind = g.Kind == 0 ? 0 : g.Kind == 1 ? 2 : 1;
        Add_GirderHoles(g, sleeves, groups[size_t((g.Structure == 2 ? 3 : 0) + kind)]);
    }
    p.setMarginLeft(1080);
    p.setMarginRight(1080);
    p.setOrientation(1);
    context.FontSize = 10;
    if (!continueFlag) {
        p.setFontName(q("ＭＳ 明朝"));
        p.setFontSize(10);
        p.setFontItalic(false);
        p.StartDoc();
    }

    // The rows of the groups in order, a beam's openings together, each
    // row's view derived from the records alone, beam by beam on every core.
    struct BeamRows
    {
        int Group = 0;
        int First = 0, End = 0; // the openings of the beam in the group
        qint32 GirderID = 0;
    };
    QVector<BeamRows> items;
    for (int gi = 0; gi < 6; ++gi) {
        const BatchGroup &group = groups[size_t(gi)];
        for (int i = 0; i < group.count(); ++i) {
            if (i == 0 || group.Openings[i].Beam != group.Openings[i - 1].Beam)
                items << BeamRows{gi, i, i, group.girder(i).GirderID};
            ++items.last().End;
        }
    }
    const int figures[] = {1, 1, 2, 3, 3, 4};
    const auto write = [&](qint32 item, const std::vector<BatchRowView> &rows) {
        const BeamRows &beam = items[item];
        const BatchGroup &group = groups[size_t(beam.Group)];
        if (beam.First == 0) {
            run.RowShadeUsed = run.NoShadeUsed = run.JudgeShadeUsed = run.NGOnPage = false;
            run.resetNoNote();
            run.NoteRows = 0;
            run.BlockStarts.clear();
            run.LastBlockGirder = 0;
            if (run.GroupPrinted)
                p.NewPage();
            run.GroupPrinted = true;
            p.setMarginBottom(-1);
            p.setMarginTop(-1);
            context.RowsPerPage = 30;
            Print_BatchHeading(context, gblnType4Mode != 0, figures[beam.Group], beam.Group + 1, true);
            run.TableRow = 1;
            run.PageLines = 0;
        }
        for (int i = beam.First; i < beam.End; ++i)
            Print_BatchRow(run, group.girder(i), rows[size_t(i - beam.First)]);
        if (beam.End == group.count())
            Close_BatchPage(run);
    };

    // Studied here, each beam's views (and load-basis row) are derived on
    // the thread that studied it, from the runs of its study (the groups'
    // openings are then those before the study, and only their places
    // count); a slot for every beam listed is made first, and each worker
    // fills only its beams'. The rows are written as soon as their beam and
    // those before it in the groups are studied.
    struct StudiedBeam
    {
        bool Stored = false;
        std::vector<BatchRowView> Views;
        LoadBasisRow LoadBasis;
    };
    clsVELKORData studiedStore;
    std::unordered_map<qint32, StudiedBeam> studiedBeams;
    std::vector<LoadBasisRow> loadBasis; // of the beams in their order
    loadBasis.reserve(size_t(request.GirderIds.size()));
    if (study && !request.GirderIds.isEmpty()) {
        studiedStore = *store;
        run.Store = &studiedStore;
        for (const qint32 id : request.GirderIds)
            studiedBeams.try_emplace(id);
        qint32 written = 0;
        modDummy::Take_StudyChoices(
            studiedStore, request.GirderIds, request.Threads,
            [&](const clsVELKORData &project, const GirderRecord &girder, const QVector<SleeveRecord> &sleeves) {
                GirderRecord filled = girder;
                modMain::Set_GirSectionDataStart(filled);
                modMain::Set_GirSectionDataEnd(filled);
                StudiedBeam &beam = studiedBeams.at(girder.GirderID);
                beam.Views = beamViews(project, filled, sleeves);
                beam.LoadBasis = Make_LoadBasisRow(project, filled, sleeves);
            },
            [&](qint32 girderId) {
                studiedBeams.at(girderId).Stored = true;
                for (; written < qint32(items.size()) && studiedBeams.at(items[written].GirderID).Stored; ++written)
                    write(written, studiedBeams.at(items[written].GirderID).Views);
            });
        for (const qint32 id : request.GirderIds)
            loadBasis.push_back(studiedBeams.at(id).LoadBasis);
        // The views are many small blocks made on the workers: they are let
        // go of on a thread of the pool while this one goes on.
        QThreadPool::globalInstance()->start(
            [held = std::make_shared<std::unordered_map<qint32, StudiedBeam>>(std::move(studiedBeams))]() mutable {
                held.reset();
            });
    } else {
        run.Store = store;
        // The rows are written in order as their views come.
        std::vector<std::vector<BatchRowView>> views(static_cast<std::size_t>(items.size()));
        const auto derive = [&](const clsVELKORData &project, qint32 item) {
            const BeamRows &beam = items[item];
            const BatchGroup &group = groups[size_t(beam.Group)];
            QVector<SleeveRecord> sleeves;
            for (int i = beam.First; i < beam.End; ++i)
                sleeves << group.sleeve(i);
            views[size_t(item)] = beamViews(project, group.girder(beam.First), sleeves);
        };
        modDummy::RunBeamPass(
            *store, qint32(items.size()), derive,
            [&](qint32 item) { write(item, std::exchange(views[size_t(item)], {})); }, nullptr, request.Threads);
        for (const qint32 id : request.GirderIds)
            loadBasis.push_back(Make_LoadBasisRow(*store, id));
    }
    p.NewPage();
    Print_LoadBasisTable(run, request.GirderIds, loadBasis);
    if (!continueFlag)
        p.EndDoc();
}

} // namespace modPrint

namespace reports {

void InstallBatchReport()
{
    print::InstallReportWriter(print::ReportKind::Batch,
                               [](print::PrintSurface &surface, const print::ReportRequest &request) {
                                   print::ReportContext context;
                                   context.startDocument(surface, request.Setting);
                                   modPrint::Print_BatchStyle(context, request, false, true);
                               });
    print::InstallContinuedWriter(print::ReportKind::Batch,
                                  [](print::ReportContext &context, const print::ReportRequest &request) {
                                      modPrint::Print_BatchStyle(context, request, true, false);
                                  });
}

} // namespace reports
