/*
 * Exercises the helpers behind the install-range cells: fitting and padding range texts while
 * shrinking the surface's font, comparing range texts, limiting girder depth, and formatting the
 * A- and B-type cells of one diameter. Each case starts from a new surface at size 10, so the font
 * size left afterwards shows whether the helper shrank it.
 */
#include "reports/installrange/RangeCells.h"

#include "core/Text.h"
#include "print/PrintSurface.h"
#include "support/GuiApp.h"

#include <gtest/gtest.h>

using namespace modPrint;

using core::q;

TEST(RangeCells, FitAndPadTexts)
{
    testsupport::guiApp();
    struct Case
    {
        bool pad;
        QString in, out;
        double size; // the font size afterwards (10 unchanged)
    };
    const QString twoOr = q("100～200 or 300～400 or 500～600"); // 28 characters
    // Fit_RangeText removes the space inside a range, right-aligns a short open range, turns "-"
    // into 適用不可, and shrinks long or two-line texts to 5, 3.3 or 4.5. Pad_RangeText left-pads to a
    // width of 12: 7 digits get 8 spaces. It keeps size 10 up to 24 characters and drops to 8 at
    // 25.
    const Case cases[] = {
        {false, q("1000～ 2000"), q("1000～2000"), 10},
        {false, q("500～"), q("   500～"), 10},
        {false, q("-"), q(" 適用不可"), 10},
        {false, q("1200～2400 or 3000～3600"), q("1200～2400 or 3000～3600"), 5},
        {false, twoOr, twoOr, 3.3},
        {false, q("100～200 or\r\n300～400 or 500～600"), q("100～200 or\r\n300～400 or 500～600"), 4.5},
        {true, QString(), QString(12, QLatin1Char(' ')), 10},
        {true, q("-"), q("        適用不可"), 10},
        {true, q("－"), QString(12, QLatin1Char(' ')) + q("－"), 10},
        {true, QString(24, QLatin1Char('1')), QString(24, QLatin1Char('1')), 10},
        {true, QString(25, QLatin1Char('1')), QString(25, QLatin1Char('1')), 8},
        {true, QString(7, QLatin1Char('1')), QString(8, QLatin1Char(' ')) + QString(7, QLatin1Char('1')), 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        print::PrintSurface surface;
        surface.setFontSize(10);
        QString text = c.in;
        if (c.pad)
            Pad_RangeText(surface, text);
        else
            Fit_RangeText(surface, text);
        EXPECT_EQ(text, c.out);
        EXPECT_EQ(surface.FontSize(), c.size);
    }
}

TEST(RangeCells, SameTextsAndDepthLimits)
{
    // An ASCII hyphen and a full-width dash count as the same text, but a trailing space makes two
    // texts differ.
    EXPECT_TRUE(Chk_SameRangeText(q("－"), q("-")));
    EXPECT_TRUE(Chk_SameRangeText(q("－"), q("－")));
    EXPECT_FALSE(Chk_SameRangeText(q("1000～2000"), q("1000～2000 ")));
    SectionRecord s;
    s.H = 2400;
    // With arguments 1 and 3 the boundary is 2400 (2401 is over). With 2 and 3, a depth of 1201 is
    // already over. With 1 and 1, even 3000 is not.
    EXPECT_FALSE(Chk_GirderDepthOver(1, 3, s));
    s.H = 2401;
    EXPECT_TRUE(Chk_GirderDepthOver(1, 3, s));
    s.H = 1201;
    EXPECT_TRUE(Chk_GirderDepthOver(2, 3, s));
    s.H = 3000;
    EXPECT_FALSE(Chk_GirderDepthOver(1, 1, s));
}

TEST(RangeCells, ATypeAndBTypeCellsOfADiameter)
{
    testsupport::guiApp();
    modDummy::InstallRangeTable t;
    t.Count = 3;
    // The first row's diameter differs from 150 by 0.0005, which is within 0.001, so it is matched
    // before the exact 150 row. The type-6 row is 200, so 150 has no B-type row.
    t.Diameters = {150.0005, 150, 200};
    t.Types = {5, 5, 6};
    t.RangeCentre = {q("100～900"), q("200～800"), q("-")};
    t.HeightCentre = {q("150～450"), q("x"), q("y")};
    t.RealCodes = {0, 0, 0};
    GirderRecord g;
    g.BeamAutoStress = 1;
    print::PrintSurface surface;
    surface.StartDoc();
    bool notApplicable = false;
    // The surface needs StartDoc to have a page to write on, and EndDoc is called before the runs
    // are read back.
    Format_RangeCells(surface, 1000, 2000, 3000, 4000, t, 150, g, notApplicable, 0);
    surface.EndDoc();
    QStringList texts;
    for (const print::TextRun &r : surface.pages()[0].Texts)
        texts << r.Text;
    // The first row of the type within 0.001 of the diameter; no B row of 150.
    EXPECT_EQ(texts, (QStringList{q(" ") + QString(8, QLatin1Char(' ')) + q("100～900"), q(" 150～450"),
                                  q("         型式なし"), q(" 　　－")}));
    EXPECT_FALSE(notApplicable);

    // A row without a range on a beam marked not applicable.
    print::PrintSurface second;
    second.StartDoc();
    // 200.002 is 0.002 away from 200, beyond the 0.001 tolerance, so no row matches and the flag
    // stays false.
    Format_RangeCells(second, 1000, 2000, 3000, 4000, t, 200.002, g, notApplicable, 0);
    EXPECT_FALSE(notApplicable); // 0.002 off: no row of that diameter
    // The matching row's range is "-". That sets notApplicable and marks the row's RealCodes entry
    // as 255.
    Format_RangeCells(second, 1000, 2000, 3000, 4000, t, 200, g, notApplicable, 0);
    EXPECT_TRUE(notApplicable);
    EXPECT_EQ(t.RealCodes[2], 255);
}
