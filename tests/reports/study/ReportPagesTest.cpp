#include "reports/all/AllReports.h"

#include "core/Text.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/StudyChoice.h"
#include "model/GirSectionData.h"
#include "print/PageRender.h"
#include "print/ReportRegistry.h"
#include "support/EngineState.h"
#include "support/CrowdedDiagrams.h"
#include "support/GuiApp.h"
#include "support/OfficeProject.h"
#include "support/PageOverlaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

// Every report kind on an office project, on the same project with every
// option that adds notes (the longest notes and legend of the section
// calculation table, the most footer lines), and on a project of crowded
// capacity diagrams: no text of any page crosses a rule, a line or marker of
// a diagram, or another text.
namespace {

using core::q;

print::ReportRequest requestFor(const clsVELKORData &store, const IdList &ids)
{
    print::ReportRequest request;
    request.Store = &store;
    request.GirderIds = ids;
    return request;
}

enum class Project { Office, OfficeEveryOption, CrowdedDiagrams };

// The project's name in the tests' names and the pages' file names.
const char *nameOf(Project project)
{
    switch (project) {
    case Project::Office: return "Office";
    case Project::OfficeEveryOption: return "OfficeEveryOption";
    case Project::CrowdedDiagrams: return "CrowdedDiagrams";
    }
    return "";
}

void PrintTo(Project project, std::ostream *out)
{
    *out << nameOf(project);
}

struct BuiltProject
{
    clsVELKORData Store;
    IdList Ids;
};

} // namespace


// The pages of every kind, and the guide of an opening of each beam.
class ReportPages : public ::testing::TestWithParam<std::tuple<Project, int>>
{
protected:
    static void SetUpTestSuite()
    {
        testsupport::guiApp();
        state::ResetGlobals();
        testsupport::UseSampleCatalogue(3);
        projects = new std::map<Project, BuiltProject>;
        (*projects)[Project::Office].Ids = testsupport::BuildOfficeProject((*projects)[Project::Office].Store);
        BuiltProject &everyOption = (*projects)[Project::OfficeEveryOption];
        everyOption.Ids = testsupport::BuildOfficeProject(everyOption.Store);
        testsupport::SwitchOnEveryOption(everyOption.Store, everyOption.Ids);
        (*projects)[Project::CrowdedDiagrams].Ids =
            testsupport::BuildCrowdedDiagramProject((*projects)[Project::CrowdedDiagrams].Store);
        reports::InstallAllReports();
    }
    static void TearDownTestSuite()
    {
        print::ClearReportWriters();
        delete projects;
        projects = nullptr;
        testsupport::ClearEngineState();
    }

    static QVector<print::Page> pagesOf(const BuiltProject &project, print::ReportKind kind)
    {
        const clsVELKORData *store = &project.Store;
        if (kind != print::ReportKind::SelectionGuide) {
            print::PrintSurface surface;
            EXPECT_TRUE(print::RenderReport(kind, surface, requestFor(*store, project.Ids)));
            return surface.pages();
        }
        // The guide of the first opening of every beam, as the window asks for it.
        QVector<print::Page> pages;
        for (const qint32 gid : project.Ids) {
            print::ReportRequest request;
            request.Store = store;
            store->Get_Floor(1, request.Project, true);
            store->Get_Girder(gid, request.Girder);
            modMain::Set_GirSectionData(request.Girder);
            store->Get_Sleeve(request.Girder.SleeveIDs.front(), request.Sleeve);
            modDummy::SleeveEvaluation e;
            modDummy::Calc_SleeveAllRing(*store, modDummy::EvaluationCall{}, request.Girder, request.Sleeve, e);
            const int k = modDummy::StudyChoice(*store, e, request.Sleeve);
            if (k <= 0)
                continue;
            modDummy::AssignCandidate(request.Sleeve, e, k);
            request.Result = e.at(k)->Result;
            print::PrintSurface surface;
            EXPECT_TRUE(print::RenderReport(kind, surface, request));
            pages += surface.pages();
        }
        return pages;
    }

    static std::map<Project, BuiltProject> *projects;
};

std::map<Project, BuiltProject> *ReportPages::projects = nullptr;

TEST_P(ReportPages, NoTextCrossesARuleOrAnotherText)
{
    const auto [project, kindNumber] = GetParam();
    const QVector<print::Page> pages = pagesOf(projects->at(project), print::ReportKind(kindNumber));
    ASSERT_FALSE(pages.isEmpty());
    for (int i = 0; i < pages.size(); ++i) {
        for (const QString &overlap : testsupport::PageOverlaps(pages[i]))
            ADD_FAILURE() << "page " << i + 1 << ": " << overlap.toStdString();
    }
    // The options show where they crowd the foot of a page most: the section
    // calculation table's notes run to ※3 (an SRC beam) and ※5 (stresses
    // given by hand), pushing its legend deep into the bottom margin, and the
    // footer has its five lines.
    if (project == Project::OfficeEveryOption && print::ReportKind(kindNumber) == print::ReportKind::SectionCalc) {
        const print::Page &last = pages.last();
        const auto printed = [&](const QString &start) {
            return std::any_of(last.Texts.cbegin(), last.Texts.cend(),
                               [&](const print::TextRun &r) { return r.Text.startsWith(start); });
        };
        EXPECT_TRUE(printed(q("※3：")));
        EXPECT_TRUE(printed(q("※5：")));
        EXPECT_EQ(last.Footer.count(q("\r\n")), 4) << last.Footer.toStdString();
    }
    // A look at the pages: VELKOR_PAGES_DIR=<folder> writes them as PDF.
    const QString dir = qEnvironmentVariable("VELKOR_PAGES_DIR");
    if (!dir.isEmpty()) {
        QString error;
        const QString name = QString::fromLatin1(nameOf(project));
        EXPECT_TRUE(print::WritePdf(pages, dir + QStringLiteral("/%1-kind%2.pdf").arg(name).arg(kindNumber), error));
    }
}

std::string pagesName(const ::testing::TestParamInfo<std::tuple<Project, int>> &info)
{
    return std::string(nameOf(std::get<0>(info.param))) + "Kind" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ReportPages,
                         ::testing::Combine(::testing::Values(Project::Office, Project::OfficeEveryOption,
                                                              Project::CrowdedDiagrams),
                                            ::testing::Range(1, print::kReportKinds + 1)),
                         pagesName);

// The check itself: what it must see, and what it must not.
TEST(PageOverlapCheck, SeesTextsOnRulesAndOnEachOther)
{
    testsupport::guiApp();
    const auto page = [](const std::function<void(print::PrintSurface &)> &draw) {
        print::PrintSurface p;
        p.StartDoc();
        p.setFontName(q("ＭＳ 明朝"));
        p.setFontSize(10);
        draw(p);
        return p.pages().front();
    };
    // Lines one em apart, a rule under a line and a text right of another: clear.
    EXPECT_TRUE(testsupport::PageOverlaps(page([](print::PrintSurface &p) {
                    p.TextAt(1000, 1000, q("長期許容耐力"));
                    p.TextAt(1000, 1200, q("短期許容耐力"));
                    p.DrawLine(1000, 1410, 5000, 1410);
                    p.TextAt(p.CurrentX(), 1200, q("OK"));
                })).isEmpty());
    // A rule through a text, a table rule on a note, a text on another.
    EXPECT_EQ(testsupport::PageOverlaps(page([](print::PrintSurface &p) { p.TextAt(1000, 1000, q("判定式"));
                                                                           p.DrawLine(900, 1100, 2000, 1100); }))
                  .size(),
              1);
    EXPECT_EQ(testsupport::PageOverlaps(page([](print::PrintSurface &p) {
                  p.setCurrentY(1000);
                  p.StartTable();
                  p.AddTable(q("2000"), QString(), QString());
                  p.setTableCell(print::Rows, -1, -1, -1, -1, 1);
                  p.setTableCell(print::RowHeight, 1, -1, 1, -1, 300);
                  p.EndTable();
                  p.TextAt(1440, 1250, q("※1：注記"));
              })).size(),
              1);
    // The lines and markers of a diagram beside a label whose ink ends one em
    // below its top, each as wide as its pen: an envelope whose pen reaches
    // into it, a triangle marker's edge, a circle marker's rim; the envelope's
    // line drawn as thin as a grid line stays clear.
    const struct
    {
        const char *what;
        std::function<void(print::PrintSurface &)> draw;
        int overlaps;
    } diagram[] = {
        {"envelope", [](print::PrintSurface &p) { p.setPenWidth(20); p.DrawLine(900, 1208, 2000, 1208); }, 1},
        {"grid line", [](print::PrintSurface &p) { p.setPenWidth(1); p.DrawLine(900, 1208, 2000, 1208); }, 0},
        {"triangle", [](print::PrintSurface &p) { p.DrawPolygon(q("1000,1260,1120,1260,1060,1140")); }, 1},
        {"circle", [](print::PrintSurface &p) { p.DrawCircle(1050, 1250, 60); }, 1},
    };
    for (const auto &c : diagram) {
        EXPECT_EQ(testsupport::PageOverlaps(page([&](print::PrintSurface &p) {
                      p.TextAt(1000, 1000, q("M"));
                      c.draw(p);
                  })).size(),
                  c.overlaps)
            << c.what;
    }
    // A number in a row hardly higher than its figures stands on the rule
    // under it; in a roomy row it stands clear.
    const auto numberInRow = [&](double height) {
        return testsupport::PageOverlaps(page([&](print::PrintSurface &p) {
            p.setCurrentY(1000);
            p.StartTable();
            p.AddTable(q("2000"), QString(), QString());
            p.setTableCell(print::Rows, -1, -1, -1, -1, 1);
            p.setTableCell(print::RowHeight, 1, -1, 1, -1, height);
            p.setTableCell(print::CellText, 1, 1, q("152.5"));
            p.setTableCell(print::CellAlign, 1, 1, 8);
            p.EndTable();
        }));
    };
    EXPECT_TRUE(numberInRow(300).isEmpty());
    const QStringList tight = numberInRow(165);
    ASSERT_EQ(tight.size(), 1);
    EXPECT_TRUE(tight.front().contains(q("stands on the rule"))) << tight.front().toStdString();
    // A text laid into the blanks of another crosses it: the box spans its blanks.
    EXPECT_EQ(testsupport::PageOverlaps(page([](print::PrintSurface &p) {
                  p.TextAt(1000, 1000, q("（単位   : 　 、 :  ）"));
                  p.TextAt(1400, 1000, q("M"));
              })).size(),
              1);
    EXPECT_EQ(testsupport::PageOverlaps(page([](print::PrintSurface &p) {
                  p.TextAt(1000, 1000, q("Malh"));
                  p.TextAt(1000 + p.TextWidth(q("Malh")) - 30, 1050, q("alh"));
              })).size(),
              1);
}

