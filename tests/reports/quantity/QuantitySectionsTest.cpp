/*
 * Checks two outputs of the quantity report. The first is the pitch remedy sentence built from a
 * floor's S and SRC pitch settings. The second is the NG section, which prints a legend table for
 * the NG kinds present and only a heading and a sentence when there are none.
 */
#include "core/Text.h"
#include "reports/quantity/NGSection.h"
#include "reports/quantity/QuantityReport.h"

#include "print/PageRender.h"
#include "print/PrintSurface.h"
#include "support/GuiApp.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace modPrint;

using core::q;

TEST(QuantitySections, PitchRemedyTexts)
{
    struct Case
    {
        double a, b, c, src;
        bool s, srcBeams;
        const char *width;
        const char *text;
    };
    const Case cases[] = {
        {1.5, 0, 0, 2, true, false, "20", "連続孔のピッチ P≧1.5d かつ連続孔の端空き間隔を20mm 確保して下さい。"},
        {1.5, 1, 0, 2, true, false, "20", "連続孔のピッチ P≧Max(1.5d,1D) かつ連続孔の端空き間隔を20mm 確保して下さい。"},
        {1.5, 0, 50, 2, true, false, "20", "連続孔のピッチ P≧Max(1.5d,50mm) かつ連続孔の端空き間隔を20mm 確保して下さい。"},
        {2, 1, 50, 3, true, true, "40",
         "連続孔のピッチ S造: P≧Max(2d,1D,50mm)，SRC造:3d かつ連続孔の端空き間隔を40mm 確保して下さい。"},
        {1.5, 0, 0, 3, false, true, "40", "連続孔のピッチ P≧3d かつ連続孔の端空き間隔を40mm 確保して下さい。"},
    };
    // Ratio a always appears, as 1.5d. A nonzero b adds 1D and a nonzero c adds c in mm, and Max()
    // wraps the list only when it has more than one term. With both beam kinds the S and SRC rules
    // are both written; with SRC beams only, just the SRC ratio remains. The width is inserted as
    // given.
    for (const Case &c : cases) {
        FloorRecord f;
        f.PitchRatioS = c.a;
        f.PitchDepthRatioS = c.b;
        f.PitchValueS = c.c;
        f.PitchRatioSRC = c.src;
        EXPECT_EQ(Get_PitchRemedyText(f, c.s, c.srcBeams, q(c.width)), q(c.text));
    }
}

TEST(QuantitySections, RemedyTableListsTheKindsMetInItsOwnOrder)
{
    testsupport::guiApp();
    NGKindsPresent presence;
    presence.WidthThicknessNG = presence.EccentricityNG = true;
    presence.LhCause2 = true;
    presence.PlasticHoles3 = presence.PlasticHoles2 = presence.PlasticDiaSum = true;
    presence.NGCause5 = true;
    print::PrintSurface surface;
    print::ReportContext context;
    context.startDocument(surface, PrintSetting{});
    surface.StartDoc();
    QuantityRun run;
    run.Context = &context;
    // The rows follow the section's own order, not the order the flags were set in. The
    // plastic-zone flags become three \r-separated notes in the Lh_NG※2 cell: 4 lines × 270 =
    // 1080, against 270 for one line.
    Print_NGSection(run, presence);
    surface.EndDoc();
    const print::Table &t = surface.pages()[0].Tables[0];
    QStringList labels;
    for (const auto &row : t.Cells)
        labels << row[0].Text;
    EXPECT_EQ(labels, (QStringList{q("NG種類"), q("e_NG"), q("Lh_NG※2"), q("幅厚比NG"), q("NG※5")}));
    EXPECT_EQ(t.Cells[2][1].Text.count(QLatin1Char('\r')), 3);
    EXPECT_TRUE(t.Cells[2][1].Text.endsWith(q("\r(孔径合計＞2/3D)：塑性化領域内の孔径の合計を2/3D 以下としてください。")));
    EXPECT_EQ(t.Heights[2], 1080);
    EXPECT_EQ(t.Heights[1], 270);

    // Without NG openings: the heading and the first sentence, no table.
    print::PrintSurface plain;
    context.startDocument(plain, PrintSetting{});
    plain.StartDoc();
    // With no kinds present the section prints two texts and no table.
    Print_NGSection(run, NGKindsPresent{});
    plain.EndDoc();
    EXPECT_TRUE(plain.pages()[0].Tables.isEmpty());
    EXPECT_EQ(plain.pages()[0].Texts.size(), 2);
}
