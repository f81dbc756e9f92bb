/*
 * Supplies fixed desktop values (a 1920 by 1080 screen, its work area and version numbers), so
 * layout code gets the same answers without asking a screen.
 */
#include "core/SystemMetrics.h"

namespace core {

SystemMetrics FixedSystemMetrics::metrics() const
{
    SystemMetrics m;
    m.BorderWidth = 1;
    m.BorderHeight = 1;
    m.DialogFrameWidth = 3;
    m.DialogFrameHeight = 3;
    m.SizingFrameWidth = 4;
    m.SizingFrameHeight = 4;
    m.FullScreenWidth = 1920;
    // 1017 is the work area height 1040 less the caption height 23, the client height of a
    // maximised window.
    m.FullScreenHeight = 1017;
    m.HScrollHeight = 17;
    m.VScrollWidth = 17;
    m.MenuHeight = 19;
    m.EdgeWidth = 2;
    m.EdgeHeight = 2;
    m.CaptionHeight = 23;
    m.SmallCaptionHeight = 17;
    m.ScreenWidth = 1920;
    m.ScreenHeight = 1080;
    return m;
}

ScreenRect FixedSystemMetrics::workArea() const
{
    // The work area is the 1080-pixel screen less a 40-pixel band at the bottom.
    return ScreenRect{0, 0, 1920, 1040};
}

OsVersionInfo FixedSystemMetrics::version() const
{
    OsVersionInfo v;
    v.MajorVersion = 6;
    v.MinorVersion = 1;
    v.BuildNumber = 7601;
    v.PlatformId = 2;
    v.CSDVersion = QStringLiteral("Service Pack 1");
    v.SuiteMask = 0x100;
    return v;
}

} // namespace core
