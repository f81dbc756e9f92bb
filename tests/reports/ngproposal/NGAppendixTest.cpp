/*
 * Tests how Print_NGAppendix places its caption, figures and pitch labels, for each combination of
 * S and SRC beams, product-line globals and edition. Each parameter sets the globals, puts the
 * flow's current y where the explanation table would have ended, and runs the appendix. The test
 * then compares each picture's name, origin and size, with y measured from the line below the
 * caption, against the expected Placed values. It also checks the text runs added after the
 * caption. TearDown resets the globals so that the mode settings do not leak between cases.
 */
#include "reports/ngproposal/NGAppendix.h"

#include "core/Text.h"
#include "print/PrintSurface.h"
#include "state/Globals.h"
#include "support/GuiApp.h"

#include <gtest/gtest.h>

namespace {

using core::q;

struct Placed
{
    const char *name;
    // yBelowCaption is measured from the y where the caption's line ends, not from the top of the
    // page.
    double x, yBelowCaption, w, h;
};

struct AppendixCase
{
    const char *what;
    bool hasS, hasSRC;
    double room; // where the explanation table left the flow
    // These three values are copied into the type-3, type-4 and edition globals before printing.
    int type3, type4, edition;
    std::vector<Placed> pictures;
    std::vector<const char *> labels;
};

// The caption's paragraph moves the flow down by one line; pictures stand
// relative to where it leaves the flow.
class NGAppendix : public ::testing::TestWithParam<AppendixCase>
{
protected:
    void SetUp() override { testsupport::guiApp(); }
    void TearDown() override { state::ResetGlobals(); }
};

TEST_P(NGAppendix, PlacesFiguresAndLabels)
{
    const AppendixCase &c = GetParam();
    gblnType3Mode = c.type3;
    gblnType4Mode = c.type4;
    gintVelkorSelectMode = c.edition;
    FloorRecord project;
    project.PitchRatioS = 2;
    project.PitchRatioSRC = 3.5;

    print::PrintSurface surface;
    print::ReportContext context;
    context.startDocument(surface, {});
    surface.StartDoc();
    // The starting y stands in for where the explanation table left the flow. Values near the
    // bottom of the page force the smaller figures.
    surface.setCurrentY(c.room);
    surface.setFontSize(10);
    // The run count before printing is saved so that only the runs added by the appendix are
    // inspected.
    const qsizetype textsBefore = surface.pages().back().Texts.size();
    // The caption's line height is measured at size 10, the size set just above, so below matches
    // what the appendix advances.
    const double line = surface.TextHeight(q("　S造用"));
    modPrint::Print_NGAppendix(context, project, c.hasS, c.hasSRC);
    const print::Page &page = surface.pages().back();

    QVector<print::Shape> pictures;
    for (const print::Shape &s : page.Shapes)
        if (s.Type == print::Shape::Kind::Picture)
            pictures << s;
    if (!c.hasS && !c.hasSRC) {
        EXPECT_TRUE(pictures.isEmpty());
        EXPECT_EQ(page.Texts.size(), textsBefore);
        return;
    }
    ASSERT_GT(page.Texts.size(), textsBefore);
    // The first added run is the caption, and it must start exactly at the given y.
    EXPECT_EQ(page.Texts[textsBefore].Y, c.room);
    const double below = c.room + line; // where the caption leaves the flow
    ASSERT_EQ(pictures.size(), qsizetype(c.pictures.size())) << c.what;
    for (size_t i = 0; i < c.pictures.size(); ++i) {
        const Placed &want = c.pictures[i];
        const print::Shape &got = pictures[qsizetype(i)];
        EXPECT_EQ(got.Name, q(want.name)) << c.what;
        ASSERT_EQ(got.Points.size(), 4);
        // Points hold two corners, so width is x2 − x1 and height is y2 − y1.
        EXPECT_EQ(got.Points[0], want.x) << c.what << " " << want.name;
        EXPECT_DOUBLE_EQ(got.Points[1] - below, want.yBelowCaption) << c.what << " " << want.name;
        EXPECT_EQ(got.Points[2] - got.Points[0], want.w) << c.what;
        EXPECT_EQ(got.Points[3] - got.Points[1], want.h) << c.what;
    }
    QStringList labels;
    // The loop starts one past the caption, so only the labels drawn after the figures are
    // compared.
    for (qsizetype i = textsBefore + 1; i < page.Texts.size(); ++i)
        labels << page.Texts[i].Text;
    QStringList wanted;
    for (const char *l : c.labels)
        wanted << q(l);
    EXPECT_EQ(labels, wanted) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, NGAppendix,
    ::testing::Values(
        AppendixCase{"SRC only, current line, edition 17, room left", false, true, 5000, -1, 0, 17,
                     {{"picSRC造別紙_20170915", 1300, 150, 10000, 3300}}, {}},
        AppendixCase{"SRC only, current line, edition 17, page nearly full", false, true, 14000, -1, 0, 17,
                     {{"picSRC造別紙_20170915", 1300, 150, 5000, 1650}}, {}},
        AppendixCase{"SRC only, older line, half size with its pitch", false, true, 14000, 0, 0, 16,
                     {{"picSRC造別紙", 1300, 150, 5000, 1650}}, {"3.5d"}},
        AppendixCase{"S only, older line, full size with its pitch", true, false, 5000, 0, 0, 16,
                     {{"picS造別紙2", 1300, 50, 10000, 3300}}, {"2d"}},
        // The older line reads the flow again after its S label (at 150 + 360).
        AppendixCase{"S and SRC, older line, one under the other", true, true, 5000, 0, 0, 16,
                     {{"picS造別紙2", 1300, 50, 10000, 3300}, {"picSRC造別紙", 1300, 510 + 3650, 10000, 3300}},
                     {"2d", "　SRC造用", "3.5d"}},
        AppendixCase{"S and SRC, older line, side by side", true, true, 9000, 0, 0, 16,
                     {{"picS造別紙2", 1300, 50, 5000, 1650}, {"picSRC造別紙", 6300, 150, 5000, 1650}},
                     {"2d", "3.5d"}},
        AppendixCase{"S and SRC, current line, edition 16, side by side", true, true, 9500, -1, 0, 16,
                     {{"picS造別紙3_20151224", 1300, 50, 5000, 1650}, {"picSRC造別紙", 6300, 150, 5000, 1650}},
                     {"3.5d"}},
        AppendixCase{"nothing printed", false, false, 5000, -1, 0, 17, {}, {}}));

} // namespace
