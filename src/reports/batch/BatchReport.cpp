#include "reports/batch/BatchReport.h"

#include "core/Text.h"
#include "evaluation/BeamPass.h"
#include "evaluation/EngineService.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "state/Globals.h"

#include <stdexcept>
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

void Print_BatchStyle(print::ReportContext &context, const print::ReportRequest &request, bool continueFlag)
{
    const clsVELKORData *store = &request.ProjectStore();
    // The catalogue and the settings stay for the whole report: equal
    // engine runs are answered once.
    modDummy::RunCacheScope cache;
    print::PrintSurface &p = *context.Printer;
    BatchRun run;
    run.Context = &context;
    run.Store = store;
    run.Setting = request.Setting;
    run.LinkFlag = store->Get_LinkFlag();
    run.NGNoDisp = store->Get_FirstFloor().NGNoDisp;
    run.ProductWord = gblnType4Mode ? q("サルドーラ") : q("ベルコール");
    if (!continueFlag)
        context.PageNo = request.Setting.StartPageNo;
    store->Get_Floor(1, run.Project, true);

    // The six groups: S造 大梁, 片持梁, 小梁, then SRC造 alike.
    std::array<BatchGroup, 6> groups;
    for (const qint32 id : request.GirderIds) {
        GirderRecord g;
        if (!store->Get_Girder(id, g))
            continue; // an ID the store does not hold adds nothing
        modMain::Set_GirSectionData(g);
        modMain::Set_GirSectionDataStart(g);
        modMain::Set_GirSectionDataEnd(g);
        const int kind = g.Kind == 0 ? 0 : g.Kind == 1 ? 2 : 1;
        Add_GirderHoles(*store, g, groups[size_t((g.Structure == 2 ? 3 : 0) + kind)]);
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

    // The rows of the groups in order, a beam's openings together: each
    // row's view is derived from the records alone, beam by beam on every
    // core, and the rows are written in order as their views come.
    struct BeamRows
    {
        int Group = 0;
        int First = 0, End = 0; // the openings of the beam in the group
    };
    QVector<BeamRows> items;
    for (int gi = 0; gi < 6; ++gi) {
        const BatchGroup &group = groups[size_t(gi)];
        for (int i = 0; i < group.count(); ++i) {
            if (i == 0 || group.Openings[i].Beam != group.Openings[i - 1].Beam)
                items << BeamRows{gi, i, i};
            ++items.last().End;
        }
    }
    const BatchRowSettings settings = BatchSettingsOf(run);
    std::vector<std::vector<BatchRowView>> views(static_cast<std::size_t>(items.size()));
    const auto derive = [&](const clsVELKORData &project, qint32 item) {
        const BeamRows &beam = items[item];
        const BatchGroup &group = groups[size_t(beam.Group)];
        for (int i = beam.First; i < beam.End; ++i) {
            const GirderRecord &girder = group.girder(i);
            const SleeveRecord &sleeve = group.sleeve(i);
            views[size_t(item)].push_back(
                Make_BatchRowView(girder, sleeve, Study_BatchRow(project, run.Project, girder, sleeve), settings));
        }
    };
    const int figures[] = {1, 1, 2, 3, 3, 4};
    const auto write = [&](qint32 item) {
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
        const std::vector<BatchRowView> rows = std::exchange(views[size_t(item)], {});
        for (int i = beam.First; i < beam.End; ++i)
            Print_BatchRow(run, group.girder(i), rows[size_t(i - beam.First)]);
        if (beam.End == group.count())
            Close_BatchPage(run);
    };
    modDummy::RunBeamPass(*store, qint32(items.size()), derive, write, nullptr, request.Threads);
    p.NewPage();
    Print_LoadBasisTable(run, request.GirderIds);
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
                                   modPrint::Print_BatchStyle(context, request, false);
                               });
    print::InstallContinuedWriter(print::ReportKind::Batch,
                                  [](print::ReportContext &context, const print::ReportRequest &request) {
                                      modPrint::Print_BatchStyle(context, request, true);
                                  });
}

} // namespace reports
