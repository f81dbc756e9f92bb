/*
 * Writes the study report as one printed document whose page numbers run through everything after
 * the cover. Print_StudyReport sets up the page and font, draws the cover table, then renders the
 * contained reports chosen by MenuMode through RenderContinued with one shared ReportContext. Each
 * contained report receives a copy of the request that points at the project store.
 * InstallStudyReport registers the function as the writer for the Study report kind.
 */
#include "reports/study/StudyReport.h"

#include "core/Text.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "print/FrontMatter.h"
#include "print/PrintSurface.h"
#include "print/ReportPictures.h"
#include "state/Globals.h"

#include <stdexcept>

namespace modPrint {

namespace {

using core::q;

// Mode selection: the maker row appears only when its flag is set and its text is not empty.
void cover(print::PrintSurface &p, const FloorRecord &project, const print::ReportRequest &request)
{
    const bool maker = request.MakerFlag && !request.MakerText.isEmpty();
    const int rows = maker ? 4 : 3;
    p.StartTable();
    // No cell lines: the border is the table's when it is added.
    p.setTableBorder(0);
    p.AddTable(q("9000"), QString(), QString());
    p.setTableBorder(7); // the tables of the reports after it are ruled
    // Row heights keep the same total either way: 2000 + 6000 + 2000 = 10000 without the maker
    // row, and 2000 + 5500 + 500 + 2000 = 10000 with it.
    p.setTableCell(print::Rows, -1, -1, -1, -1, rows);
    p.setTableCell(print::CellAlign, 1, 1, rows, 1, 1);
    for (int i = 0; i < 20; ++i)
        p.Paragraph(QString());
    // Type 3 mode takes precedence over type 4 mode when both are set.
    const char *picture = gblnType3Mode ? "pic表紙_14" : gblnType4Mode ? "pic表紙_サルドーラ" : "pic表紙";
    print::DrawReportPicture(p, q(picture), 1000, 2600, 9760, 1150);
    const auto row = [&](int r, double height, const QString &text, double size, bool bold) {
        p.setTableCell(print::RowHeight, r, -1, r, -1, height);
        p.setTableCell(print::CellText, r, 1, text);
        p.setTableCell(print::CellFontSize, r, 1, size);
        if (bold)
            p.setTableCell(print::CellBold, r, 1, true);
    };
    row(1, 2000, q(" ") + gstrProductName + q("工法 "), 28, false);
    row(2, maker ? 5500 : 6000, project.ProjectName, 20, true);
    if (maker) {
        row(3, 500, request.MakerText, 20, false);
        row(4, 2000, project.ProjectDate, 20, false);
    } else {
        row(3, 2000, project.ProjectDate, 20, false);
    }
    p.EndTable();
}

} // namespace

void Print_StudyReport(print::PrintSurface &p, const print::ReportRequest &request)
{
    const clsVELKORData *store = &request.ProjectStore();
    // Every contained report gets this copy with Store set; the batch and group requests below are
    // copied from it.
    print::ReportRequest r = request;
    r.Store = store;
    const bool linkFlag = store->Get_LinkFlag();
    FloorRecord project;
    // Floor 1 supplies the project name and date for the cover.
    store->Get_Floor(1, project, true);

    print::ReportContext context;
    context.startDocument(p, request.Setting);
    p.setHeader(QString());
    p.setFooter(QString());
    p.setOrientation(0);
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(10);
    p.setFontItalic(false);
    p.StartDoc();
    // The numbering starts from the setting before the cover, which itself prints no number.
    context.PageNo = request.Setting.StartPageNo;
    // The cover gets no page setup: no header, no footer, no number.
    cover(p, project, request);

    const int mode = request.MenuMode;
    if (mode == 1) {
        p.setOrientation(0);
        p.NewPage();
        print::RenderContinued(print::ReportKind::Quantity, context, r);
    }
    p.setOrientation(0);
    // The beams in six groups, their order kept within a group.
    std::array<IdList, 6> groups;
    for (const qint32 id : request.GirderIds) {
        GirderRecord g;
        // Ids whose record cannot be read are left out of the groups, though the overview below
        // still receives the full id list.
        if (!store->Get_Girder(id, g))
            continue;
        // Kind 0 maps to 0, Kind 1 to 2 and any other kind to 1, and SRC adds 3. An SRC Kind 1
        // beam therefore lands in group 5.
        const int kind = g.Kind == 0 ? 0 : g.Kind == 1 ? 2 : 1;
        groups[size_t((g.Structure == 2 ? 3 : 0) + kind)] << id;
    }
    p.NewPage();
    Print_StudyOverviewPages(context, *store, false, request.GirderIds, project, linkFlag, request.Setting);
    if (mode == 1) {
        p.setOrientation(1);
        p.NewPage();
        // Every opening in the study, whatever the dialog's choice.
        print::ReportRequest all = r;
        all.Setting.SelectionRows = 0;
        print::RenderContinued(print::ReportKind::Batch, context, all);
        p.setOrientation(0);
        for (const IdList &group : groups) {
            // Empty groups are skipped; each other group gets its own individual render with only
            // its ids.
            if (group.isEmpty())
                continue;
            print::ReportRequest part = r;
            part.GirderIds = group;
            print::RenderContinued(print::ReportKind::Individual, context, part);
        }
    } else if (mode == 2) {
        p.setOrientation(0);
        p.NewPage();
        print::RenderContinued(print::ReportKind::InstallRange, context, r);
    }
    p.EndDoc();
}

} // namespace modPrint

namespace reports {

void InstallStudyReport()
{
    print::InstallReportWriter(print::ReportKind::Study,
                               [](print::PrintSurface &surface, const print::ReportRequest &request) {
                                   modPrint::Print_StudyReport(surface, request);
                               });
}

} // namespace reports
