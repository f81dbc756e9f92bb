/*
 * Checks zPBGetSys, which reads window metrics in pixels from a SystemMetricsProvider and returns
 * sizes in twips. StubMetrics lets each test set every value the provider hands back.
 * sampleDesktop gives a fixed base that a test then edits before constructing the object. The
 * values are read when the object is built, so any edit must come before construction.
 */
#include "core/GetSys.h"

#include <gtest/gtest.h>

namespace {

// A provider with values chosen per test.
class StubMetrics : public core::SystemMetricsProvider
{
public:
    core::SystemMetrics m;
    // Both axes default to 15 twips per pixel, the factor behind every expected number unless a
    // test changes it.
    float twipsX = 15;
    float twipsY = 15;
    core::ScreenRect area;
    core::OsVersionInfo os;

    core::SystemMetrics metrics() const override { return m; }
    float twipsPerPixelX() const override { return twipsX; }
    float twipsPerPixelY() const override { return twipsY; }
    core::ScreenRect workArea() const override { return area; }
    core::OsVersionInfo version() const override { return os; }
};

// The sample desktop: 15 twips per pixel, sizing frame 4, caption 23, menu
// row 19, thin border 1, 3-D edge 2.
std::shared_ptr<StubMetrics> sampleDesktop()
{
    // The dialog frame differs between axes (3 by 5) so the tests can tell which metric a style
    // uses.
    auto s = std::make_shared<StubMetrics>();
    s->m.BorderWidth = 1;
    s->m.BorderHeight = 1;
    s->m.DialogFrameWidth = 3;
    s->m.DialogFrameHeight = 5;
    s->m.SizingFrameWidth = 4;
    s->m.SizingFrameHeight = 4;
    s->m.MenuHeight = 19;
    s->m.EdgeWidth = 2;
    s->m.EdgeHeight = 2;
    s->m.CaptionHeight = 23;
    s->m.SmallCaptionHeight = 17;
    return s;
}

} // namespace

TEST(GetSys, NonClientHeight)
{
    const zPBGetSys sys(sampleDesktop());
    // Style 2 takes a sizing frame of 4 px × 15 on top and bottom (120) plus a 23 px caption
    // (345), giving 465. Each menu row adds (19 + 1) × 15 = 300, and any rows add 2 × (2 px edge ×
    // 15) = 60 once. Zero or negative rows add nothing, and an unknown style has no frame or
    // caption.
    const struct {
        int style;
        int menuRows;
        std::int32_t height;
    } cases[] = {
        {2, 0, 2 * 60 + 345},       // 465
        {2, 1, 465 + 360},          // one menu row: (19 + 1) x 15 + 2 x 30
        {2, 2, 465 + 2 * 300 + 60},
        {2, -1, 465},               // no menu
        {0, 0, 0},
        {0, 1, 360},                // the menu part alone
        {6, 0, 0},                  // unknown style: no frame, no caption
        {6, 1, 360},
        {-1, 0, 0},
        {1, 0, 2 * (3 * 15) + 345}, // edge + thin border
        {3, 0, 2 * 75 + 345},       // dialog frame
        {4, 0, 2 * 75 + 255},       // small caption
        {5, 0, 2 * 45 + 255},       // sizing frame less thin border
    };
    for (const auto &c : cases)
        EXPECT_EQ(sys.GetFormNoneClientHeight(c.style, c.menuRows), c.height)
            << "style " << c.style << " menu rows " << c.menuRows;
}

TEST(GetSys, NonClientHeightRoundsHalvesToEven)
{
    auto s = sampleDesktop();
    s->twipsY = 12.5f;
    s->m.SizingFrameHeight = 1;
    s->m.CaptionHeight = 23;          // 25 + 287.5
    EXPECT_EQ(zPBGetSys(s).GetFormNoneClientHeight(2, 0), 312);
    s->m.CaptionHeight = 21;          // 25 + 262.5
    EXPECT_EQ(zPBGetSys(s).GetFormNoneClientHeight(2, 0), 288);
}

TEST(GetSys, BorderWidthsUseTheirOwnAxis)
{
    auto s = sampleDesktop();
    // X uses 10 twips per pixel against 15 on Y. Style 2 then gives 4 px as 40 and 60, and style 3
    // uses the dialog frame as 3 × 10 and 5 × 15.
    s->twipsX = 10;
    const zPBGetSys sys(s);
    const struct {
        int style;
        float x, y;
    } cases[] = {
        {0, 0, 0},
        {1, 30, 45},
        {2, 40, 60},
        {3, 30, 75},
        {4, 30, 75},
        {5, 40, 45},
    };
    for (const auto &c : cases) {
        float x = -1, y = -1;
        sys.GetFormBorderWidth(c.style, x, y);
        EXPECT_EQ(x, c.x) << c.style;
        EXPECT_EQ(y, c.y) << c.style;
    }
    float x = 7, y = 8;
    // An unknown style leaves both outputs as they were.
    sys.GetFormBorderWidth(6, x, y);
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(y, 8.0f);

    float ex = 0, ey = 0;
    sys.Get3DEdgeWidth(ex, ey);
    EXPECT_EQ(ex, 20.0f);
    EXPECT_EQ(ey, 30.0f);
    // The menu margin is one menu row, (19 + 1) × 15.
    EXPECT_EQ(sys.GetMenuMargin(), 300.0f);
}

TEST(GetSys, WorkAreaComesLeftRightTopBottom)
{
    auto s = sampleDesktop();
    s->twipsX = 10;
    // The rect holds left, top, right, bottom. The outputs come left, right, top, bottom: 1 × 10,
    // 3 × 10, 2 × 15 and 4 × 15.
    s->area = core::ScreenRect{1, 2, 3, 4};
    float l = 0, r = 0, t = 0, b = 0;
    zPBGetSys(s).GetScreenWorkArea(l, r, t, b);
    EXPECT_EQ(l, 10.0f);
    EXPECT_EQ(r, 30.0f);
    EXPECT_EQ(t, 30.0f);
    EXPECT_EQ(b, 60.0f);
}

TEST(GetSys, ValuesAreReadOnceAtCreation)
{
    auto s = sampleDesktop();
    const zPBGetSys sys(s);
    // The change after construction has no effect, because the values were read when the object
    // was built.
    s->m.CaptionHeight = 100;
    EXPECT_EQ(sys.GetFormNoneClientHeight(2, 0), 465);
}

TEST(GetSys, PlatformName)
{
    // The name is picked from platform id, major and minor version, and suite mask. On platform 1
    // the minor version splits the family, with 10 to 88 giving one name and 90 another. On 5.1,
    // suite 0x200 picks the Home name. Minor 1 to 3 on major 6 share a name, and an unknown
    // platform id gives empty text.
    const struct {
        int platform, major, minor;
        std::uint16_t suite;
        const char *name;
    } cases[] = {
        {0, 3, 1, 0, "Win32s"},
        {1, 4, 0, 0, "Windows 95"},
        {1, 4, 10, 0, "Windows 98"},
        {1, 4, 88, 0, "Windows 98"},
        {1, 4, 90, 0, "Windows ME"},
        {2, 4, 0, 0, "Windows NT"},
        {2, 5, 0, 0x200, "Windows 2000"},
        {2, 5, 1, 0x200, "Windows XP Home"},
        {2, 5, 2, 0x100, "Windows XP Professional"},
        {2, 6, 0, 0, "Windows Vista"},
        {2, 6, 1, 0, "Windows 7"},
        {2, 6, 2, 0, "Windows 7"},
        {2, 6, 3, 0, "Windows 7"},
        {2, 10, 0, 0, "New Windows OS"},
        {3, 10, 0, 0, ""},
    };
    for (const auto &c : cases) {
        auto s = sampleDesktop();
        s->os.PlatformId = c.platform;
        s->os.MajorVersion = c.major;
        s->os.MinorVersion = c.minor;
        s->os.SuiteMask = c.suite;
        EXPECT_EQ(zPBGetSys(s).GetOSPlatformName(), QString::fromLatin1(c.name)) << c.name;
    }
}

TEST(GetSys, StandInDesktop)
{
    // Without a provider the built-in values match the sample desktop.
    const zPBGetSys sys;
    EXPECT_EQ(sys.GetOSPlatformName(), QStringLiteral("Windows 7"));
    EXPECT_EQ(sys.GetFormNoneClientHeight(2, 0), 465);
}
