/*
 * Writes the NG proposal as one document: the explanation table and appendix, then the NG-opening
 * table on a new page, then the condition page in the other orientation. The quantity run and the
 * NG walk are computed first and shared by the later steps. Each part runs inside step(), so an
 * exception skips only that part, and later parts use whatever state was left, such as an empty
 * walk.
 */
#include "reports/ngproposal/NGProposalReport.h"

#include "core/Text.h"
#include "reports/ngproposal/NGAppendix.h"
#include "reports/ngproposal/NGExplanation.h"
#include "reports/ngproposal/NGHoleRows.h"
#include "reports/ngproposal/NGHoleTable.h"
#include "reports/quantity/QuantityReport.h"

#include "evaluation/EngineService.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "print/FrontMatter.h"
#include "print/PrintSurface.h"
#include "state/Globals.h"

#include <exception>
#include <stdexcept>

namespace modPrint {

namespace {

using core::q;

// Only std::exception is caught; anything else still leaves the report.
template <class Step>
void step(Step &&run)
{
    try {
        run();
    } catch (const std::exception &) {
        // Passed over: the report goes on with its next step.
    }
}

} // namespace

void Print_NGProposal(print::ReportContext &context, const print::ReportRequest &request)
{
    const clsVELKORData *store = &request.ProjectStore();
    // Every NG opening is studied several times over: equal engine runs are
    // answered once.
    modDummy::RunCacheScope cache;
    print::PrintSurface &p = *context.Printer;
    const PrintSetting &setting = request.Setting;
    const bool linkFlag = store->Get_LinkFlag();
    FloorRecord project;
    // Floor 1 supplies the project record used by the headers, the pitch remedy and the
    // rows-per-page count.
    store->Get_Floor(1, project, true);

    p.setHeader(QString());
    p.setFooter(QString());
    p.setOrientation(1);
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(10);
    p.setFontBold(false);
    p.StartDoc();
    p.setFontName(q("ＭＳ 明朝"));
    // Page numbers start from the setting's start page.
    context.PageNo = setting.StartPageNo;
    context.FontSize = 9;

    // Called after every new page, to write that page's header and footer.
    const auto pageSetup = [&] {
        step([&] { print::Set_PageHeaderFooter(context, linkFlag, QString(), project, setting, 800, true); });
    };

    QuantityRun tally;
    // If the run fails, the tally keeps its defaults and the later sections find no NG beams.
    step([&] { Prepare_QuantityRun(tally, *store, request.GirderIds); });
    const RingQuantities &found = tally.Quantities;
    NGWalk walk;
    step([&] { walk = Walk_NGOpenings(*store, found.NGGirders); });

    p.setOrientation(1);
    p.setMarginLeft(1440);
    p.setMarginRight(1440);
    p.setMarginBottom(-1);
    p.setMarginTop(-1);
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(context.FontSize);
    p.setTableBorder(7);
    const QString notApplicable = Get_NotApplicableText(gintMethodType);
    pageSetup();

    step([&] {
        // An empty width text falls back to "20".
        const QString widthText = tally.WidthText.isEmpty() ? q("20") : tally.WidthText;
        const NGRowList rows = Build_ExplanationRows(
            walk.Present, Get_PitchRemedyText(project, found.HasSBeam, found.HasSRCBeam, widthText));
        Print_ExplanationTable(context, rows);
    });
    step([&] { Print_NGAppendix(context, project, found.HasSBeam, found.HasSRCBeam); });

    p.NewPage();
    pageSetup();
    step([&] {
        const NGRowList rows = Gather_NGHoleRows(*store, found.NGGirders, notApplicable);
        NGHoleTableInput input;
        input.Store = store;
        input.Setting = setting;
        input.Rows = &rows;
        input.Walk = &walk;
        input.RowsPerPage = Get_NGRowsPerPage(project, setting);
        // The lambda captures p and pageSetup by reference; it is only valid here because
        // Print_NGHoleTable runs inside this step, as does the local rows that input.Rows points
        // to.
        input.NewPage = [&] {
            p.NewPage();
            pageSetup();
        };
        Print_NGHoleTable(context, input);
    });

    // The condition page uses orientation 0 and its own margins, with top 1440 and bottom 0.
    p.setOrientation(0);
    p.NewPage();
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(context.FontSize);
    p.setMarginLeft(1440);
    p.setMarginRight(1440);
    p.setMarginBottom(0);
    p.setMarginTop(1440);
    step([&] {
        const SpecialConditions special = Chk_SpecialConditions(*store, request.GirderIds, project);
        Print_ConditionPage(context, project, special);
    });
    pageSetup();
    p.EndDoc();
}

} // namespace modPrint

namespace reports {

void InstallNGProposalReport()
{
    // Each request gets a fresh context, started on the given surface before printing.
    print::InstallReportWriter(print::ReportKind::NGProposal,
                               [](print::PrintSurface &surface, const print::ReportRequest &request) {
                                   print::ReportContext context;
                                   context.startDocument(surface, request.Setting);
                                   modPrint::Print_NGProposal(context, request);
                               });
}

} // namespace reports
