/*
 * Checks the front matter of the reports: the layout of the condition page, the special conditions
 * found among the beams, the overview pages for each database format, the choice of appendix
 * variant, and the report pictures. The fixture builds new data, takes its first floor with all
 * three factors at 1.0 and the first girder's id, and starts both the report context and the
 * surface. onlyPage ends the document before returning its first page, so a test calls it once,
 * after all its drawing.
 */
#include "core/Text.h"
#include "print/FrontMatter.h"
#include "print/ReportPictures.h"

#include "core/VbMath.h"
#include "evaluation/NewProject.h"
#include "model/VelkorData.h"
#include "state/Globals.h"
#include "support/GuiApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace modPrint;

namespace {

using core::q;

// The y of the first text on the page that starts with prefix.
std::optional<double> textY(const print::Page &page, const QString &prefix)
{
    // Returns the Y of the first run whose text starts with the prefix; nullopt lets EXPECT_FALSE
    // check that a line is absent.
    for (const print::TextRun &t : page.Texts) {
        if (t.Text.startsWith(prefix))
            return t.Y;
    }
    return std::nullopt;
}

QStringList pictureNames(const print::Page &page)
{
    QStringList names;
    // Names of picture shapes only, in drawing order; lines and other shapes are skipped.
    for (const print::Shape &s : page.Shapes) {
        if (s.Type == print::Shape::Kind::Picture)
            names << s.Name;
    }
    return names;
}

class FrontMatter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::guiApp();
        state::ResetGlobals();
        modDummy::Make_NewData(store);
        first = store.Get_FirstFloor();
        // With each factor at 1.0, the condition page draws no factor block unless a test changes
        // them.
        first.ShearFactor = first.UltimateFactor = first.CheckRatio = 1.0;
        GirderRecord g;
        store.Get_Girder(1, g, true);
        ids = {g.GirderID};
        // The context is tied to the surface and setting before the document starts, the same
        // order as in the page frame tests.
        context.startDocument(surface, setting);
        surface.StartDoc();
    }
    void TearDown() override { state::ResetGlobals(); }

    const print::Page &onlyPage()
    {
        surface.EndDoc();
        return surface.pages().front();
    }

    clsVELKORData store;
    FloorRecord first;
    IdList ids;
    PrintSetting setting;
    print::PrintSurface surface;
    print::ReportContext context;
};

} // namespace

TEST_F(FrontMatter, ConditionPageBlocksMoveWithTheirContent)
{
    // Standard two-line plastic range, factors 1.0: no factor block, the
    // invisible type block 400 below the ultimate line's note place.
    first.PlasticZoneGiven = 0;
    first.RemarkListFlag = 1;
    first.Remarks.StdRemarks = {{q("孔補強は工場溶接とする"), 0}};
    // A single empty free remark, which is never printed.
    first.Remarks.FreeRemarks = {QString()};
    Print_ConditionPage(context, first, SpecialConditions{});
    const print::Page &page = onlyPage();
    // On the two-line standard range, the ultimate line stands at 8250, 200 lower than on the
    // one-line range of the next test (8050).
    EXPECT_EQ(textY(page, q("終局応力を考慮する")), 8250);
    EXPECT_FALSE(textY(page, q("応力割り増し")));
    // The type block is still laid out, 600 below the ultimate line, though drawn in white.
    EXPECT_EQ(textY(page, q("適用型式タイプ")), 8850);
    // The only standard remark has flag 0 and the free remark is empty, so no remark heading
    // appears.
    EXPECT_FALSE(textY(page, q("【特記事項】")));
    EXPECT_FALSE(textY(page, q("※上記以外")));
    for (const print::TextRun &t : page.Texts) {
        if (t.Text == q("適用型式タイプ") || t.Text == q("Sタイプ")) {
            EXPECT_EQ(t.Color, QColor(Qt::white)) << t.Text.toStdString();
        }
    }
    // The unchecked box is drawn in its white form, matching the white type block.
    EXPECT_TRUE(pictureNames(page).contains(q("picCheck_OFF_White")));
}

TEST_F(FrontMatter, ConditionPageWithFactorsNotesAndRemarks)
{
    first.PlasticZoneGiven = 1;
    first.PlasticZone_D = 2;
    first.PlasticZone_L0 = 0.1;
    first.PlasticZoneValue = 500;
    first.ShearFactor = 1.2;
    first.CheckRatio = 1.25;
    first.RemarkListFlag = 1;
    first.Remarks.StdRemarks = {{q("第一"), 1}, {q("第二"), 0}};
    first.Remarks.FreeRemarks = {QString(), q("自由記述")};
    SpecialConditions special;
    special.LoadsDiffer = special.UltimateDiffers = true;
    Print_ConditionPage(context, first, special);
    const print::Page &page = onlyPage();
    // One-line custom range: everything below moves 200 up.
    EXPECT_EQ(textY(page, q("2D/0.1Lo/500mm")), 7050);
    EXPECT_EQ(textY(page, q("終局応力を考慮する")), 8050);
    EXPECT_EQ(textY(page, q("応力割り増し／耐力低減")), 8650);
    EXPECT_EQ(textY(page, q("せん断応力の割り増し 1.2")), 8850);
    // CheckRatio 1.25 is printed as its reciprocal, 1/1.25 = .80, without the leading zero.
    EXPECT_EQ(textY(page, q("安全率 .80 (実際には耐力を低減しています)")), 9050);
    EXPECT_EQ(textY(page, q("【特記事項】")), 10650);
    // A remark with flag 1 is printed with a bullet, and the next one, the free remark, follows
    // 200 lower; the remark with flag 0 and the empty free remark are left out.
    EXPECT_EQ(textY(page, q("・第一")), 11050);
    EXPECT_EQ(textY(page, q("・自由記述")), 11250);
    EXPECT_FALSE(textY(page, q("・第二")));
    int notes = 0;
    for (const print::TextRun &t : page.Texts) {
        if (t.Text.startsWith(q("※上記以外"))) {
            ++notes;
            EXPECT_EQ(t.Color, QColor(255, 0, 0));
        }
    }
    // With LoadsDiffer and UltimateDiffers both set, two red notes appear.
    EXPECT_EQ(notes, 2);
}

TEST_F(FrontMatter, SpecialConditionsOfTheBeams)
{
    GirderRecord g;
    store.Get_Girder(ids.front(), g);
    g.UseFloorLoadW = 0;
    store.Edit_Girder(g, false);
    // A girder that does not use the floor load and has no overrides gives no special condition.
    EXPECT_EQ(Chk_SpecialConditions(store, ids, first), SpecialConditions{});

    g.UseFloorLoadW = 1;
    // The override value is chosen from the floor's UltimateCheck, so that the test expects
    // UltimateDiffers whatever the floor holds.
    g.Overrides.OvrUltimateCheck = first.UltimateCheck == 1 ? 1 : 2;
    g.Overrides.OvrUseTypeB = 2;
    first.UseTypeB = 0;
    g.CapacityPct = first.DefCapacityPct + 1;
    store.Edit_Girder(g, false);
    SpecialConditions expected;
    // FloorLoadUsed follows the girder's UseDirectW: 1 when it is not 1.
    expected.FloorLoadUsed = g.UseDirectW != 1 ? 1 : 0;
    expected.LoadsDiffer = true;
    expected.UltimateDiffers = true;
    expected.TypesDiffer = true;
    EXPECT_EQ(Chk_SpecialConditions(store, ids, first), expected);
}

TEST_F(FrontMatter, OverviewPagesByEdition)
{
    // Database format 2: one overview page, no condition page.
    gintDBFormat = 2;
    // gblnType4Mode is a global; the fixture's ResetGlobals restores it after the test.
    gblnType4Mode = vbTrue;
    Print_StudyOverviewPages(context, store, false, ids, first, false, setting);
    surface.EndDoc();
    ASSERT_EQ(surface.pages().size(), 1);
    EXPECT_EQ(pictureNames(surface.pages()[0]), QStringList{q("pic検討概要")});
}

TEST_F(FrontMatter, SecondLineOverviewGivesEveryPageItsOwnNumber)
{
    gintDBFormat = 1;
    gblnType4Mode = vbTrue;
    // All four type uses are off, as in the ring overview test below.
    first.UseTypeS = first.UseTypeRS = first.UseTypeB = first.UseTypeBS = 0;
    Print_StudyOverviewPages(context, store, false, ids, first, false, setting);
    surface.EndDoc();
    // Under format 1 there are two overview pictures, each on its own page, then the condition
    // page.
    ASSERT_EQ(surface.pages().size(), 3);
    EXPECT_EQ(pictureNames(surface.pages()[0]), QStringList{q("pic検討概要_20231114_01_サルドーラ_318パーセント拡大")});
    EXPECT_EQ(pictureNames(surface.pages()[1]), QStringList{q("pic検討概要_20231114_02_サルドーラ_318パーセント拡大")});
    EXPECT_TRUE(textY(surface.pages()[2], q("検討条件")));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(surface.pages()[i].Footer.startsWith(QStringLiteral("|-%1-|").arg(i + 1))) << i;
    // PageNo is left at 4, the number the next page would get.
    EXPECT_EQ(context.PageNo, 4);
}

TEST_F(FrontMatter, RTypeRingChoosesTheRingOverviewOnlyForPrintedOpenings)
{
    GirderRecord g;
    store.Get_Girder(ids.front(), g);
    SleeveRecord s;
    store.Get_Sleeve(g.SleeveIDs.front(), s);
    // The opening gets a ring number but is marked not to print.
    s.RingNo = 9;
    s.NoPrint = 1;
    store.Edit_Sleeve(s, nullptr, false);
    first.UseTypeS = first.UseTypeRS = first.UseTypeB = first.UseTypeBS = 0;
    const QRectF box(500, 500, 11160, 15440);
    Print_SecondLineOverview(context, store, true, ids, first, box, false, setting);
    surface.NewPage();
    // The same girders are drawn twice, differing only in the Boolean; the second call's pictures
    // start on page index 2.
    Print_SecondLineOverview(context, store, false, ids, first, box, false, setting);
    surface.EndDoc();
    ASSERT_EQ(surface.pages().size(), 4);
    EXPECT_TRUE(pictureNames(surface.pages()[0]).front().contains(q("_サルドーラ_")));
    EXPECT_TRUE(pictureNames(surface.pages()[2]).front().contains(q("サルドーラベルコール")));
}

TEST(AppendixVariant, PitchAndPlasticZoneStandards)
{
    struct Case
    {
        bool type3, type4;
        double pitchRatio, pitchDepth;
        quint8 zoneCheck, zoneGiven;
        quint8 variant;
    };
    // Example: type-3 mode with pitch ratio 1.5, depth ratio 0, zone check 1 and zone not given
    // yields variant 0, while the same case with zone check 0 yields 2.
    const Case cases[] = {
        {true, false, 1.5, 0, 1, 0, 0}, {false, true, 2.0, 0, 1, 0, 1}, {true, false, 1.5, 0, 0, 0, 2},
        {true, false, 1.5, 1, 1, 1, 3}, {false, false, 2.0, 1, 0, 1, 0},
    };
    for (const Case &c : cases) {
        gblnType3Mode = c.type3 ? vbTrue : vbFalse;
        gblnType4Mode = c.type4 ? vbTrue : vbFalse;
        FloorRecord f;
        f.PitchRatioS = c.pitchRatio;
        f.PitchDepthRatioS = c.pitchDepth;
        f.PlasticZoneCheck = c.zoneCheck;
        f.PlasticZoneGiven = c.zoneGiven;
        EXPECT_EQ(Get_AppendixVariant(f), c.variant) << c.pitchRatio << " " << int(c.zoneCheck);
    }
    // The two mode flags are globals and are reset so that later tests start from false.
    gblnType3Mode = gblnType4Mode = vbFalse;
}

TEST(ReportPictures, EveryNameIsDrawn)
{
    testsupport::guiApp();
    for (const QString &name : print::ReportPictureNames())
        EXPECT_FALSE(print::ReportPicture(name).isNull()) << name.toStdString();
    // An unknown name gives a null image, and drawing it below adds no shape, so the page holds
    // just one.
    EXPECT_TRUE(print::ReportPicture(q("picUnknown")).isNull());
    // A check box keeps its own size on the page: 200 twips.
    print::PrintSurface surface;
    surface.StartDoc();
    print::DrawReportPicture(surface, q("picCheck_ON"), 1000, 1000);
    print::DrawReportPicture(surface, q("picUnknown"), 1000, 1000);
    surface.EndDoc();
    ASSERT_EQ(surface.pages()[0].Shapes.size(), 1);
    const QVector<double> &p = surface.pages()[0].Shapes[0].Points;
    // Points hold x0, y0, x1, y1, so p[2] - p[0] is the drawn width.
    EXPECT_NEAR(p[2] - p[0], 200, 1);
}

// A picture stays drawn while a recorded page holds it, and is let go (to be
// drawn again when asked for) once no page does.
TEST(ReportPictures, KeptWhilePagesHoldThem)
{
    testsupport::guiApp();
    const QString name = q("picCheck_ON");
    auto surface = std::make_unique<print::PrintSurface>();
    surface->StartDoc();
    print::DrawReportPicture(*surface, name, 1000, 1000);
    surface->EndDoc();
    // A deep copy is taken so that the pixels can be compared after the page holding the original
    // is gone.
    const QImage drawn = surface->pages()[0].Shapes[0].Picture.copy();
    const qint64 key = surface->pages()[0].Shapes[0].Picture.cacheKey();
    print::DropUnusedReportPictures();
    // While the surface's page still holds the picture, dropping unused pictures keeps the same
    // image, shown by its unchanged cache key.
    EXPECT_EQ(print::ReportPicture(name).cacheKey(), key);
    surface.reset();
    print::DropUnusedReportPictures();
    const QImage again = print::ReportPicture(name);
    EXPECT_NE(again.cacheKey(), key);
    // Once the page is gone, the picture is drawn again as a new image with equal pixels.
    EXPECT_EQ(again, drawn);
}
