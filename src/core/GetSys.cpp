/*
 * zPBGetSys keeps its own copies of the metrics, the twips-per-pixel factors, the work area and
 * the version, all taken from a SystemMetricsProvider; when the provider is null, a
 * FixedSystemMetrics is used instead. RefreshSysInfo fills these copies; the constructor calls it,
 * and later calls read the provider again. Each getter multiplies a pixel count by the stored
 * factor in double and narrows the result once to float. GetFormNoneClientHeight adds the frame,
 * caption and menu heights from the other getters and rounds each sum through RoundToLong.
 */
#include "core/GetSys.h"

#include "core/VbMath.h"

namespace {

// A whole number of twips; a value beyond the Long range cannot come from a
// screen and is read as 0.
std::int32_t roundTwips(double v)
{
    return core::RoundToLong(v).value_or(0);
}

} // namespace

zPBGetSys::zPBGetSys(std::shared_ptr<const core::SystemMetricsProvider> provider)
    : m_provider(provider ? std::move(provider) : std::make_shared<core::FixedSystemMetrics>())
{
    RefreshSysInfo();
}

void zPBGetSys::RefreshSysInfo()
{
    // The getters read only these copies, so a provider whose values change is seen only after
    // another RefreshSysInfo.
    m_metrics = m_provider->metrics();
    m_twipsX = m_provider->twipsPerPixelX();
    m_twipsY = m_provider->twipsPerPixelY();
    m_workArea = m_provider->workArea();
    m_version = m_provider->version();
}

void zPBGetSys::GetFormBorderWidth(int vintFormBorderStyle, float &rsngFrmBorderX,
                                   float &rsngFrmBorderY) const
{
    const core::SystemMetrics &m = m_metrics;
    std::int32_t x = 0;
    std::int32_t y = 0;
    switch (vintFormBorderStyle) {
    case 0:
        break;
    case 1:
        x = m.EdgeWidth + m.BorderWidth;
        y = m.EdgeHeight + m.BorderHeight;
        break;
    case 2:
        x = m.SizingFrameWidth;
        y = m.SizingFrameHeight;
        break;
    case 3:
    case 4:
        x = m.DialogFrameWidth;
        y = m.DialogFrameHeight;
        break;
    case 5:
        x = m.SizingFrameWidth;
        // A sizable tool window counts one border less in height than the sizing frame.
        y = m.SizingFrameHeight - m.BorderHeight;
        break;
    default:
        return;
    }
    // For example, 4 px at 15 twips per px gives 60 twips.
    rsngFrmBorderX = float(x * double(m_twipsX));
    rsngFrmBorderY = float(y * double(m_twipsY));
}

float zPBGetSys::GetMenuMargin() const
{
    // One menu row is the menu height plus one border.
    return float((m_metrics.MenuHeight + m_metrics.BorderHeight) * double(m_twipsY));
}

void zPBGetSys::GetScreenWorkArea(float &rsngLeft, float &rsngRight, float &rsngTop,
                                  float &rsngBottom) const
{
    rsngLeft = float(m_workArea.Left * double(m_twipsX));
    rsngRight = float(m_workArea.Right * double(m_twipsX));
    rsngTop = float(m_workArea.Top * double(m_twipsY));
    rsngBottom = float(m_workArea.Bottom * double(m_twipsY));
}

void zPBGetSys::Get3DEdgeWidth(float &rsng3DEdgeX, float &rsng3DEdgeY) const
{
    rsng3DEdgeX = float(m_metrics.EdgeWidth * double(m_twipsX));
    rsng3DEdgeY = float(m_metrics.EdgeHeight * double(m_twipsY));
}

QString zPBGetSys::GetOSPlatformName() const
{
    const std::int32_t major = m_version.MajorVersion;
    const std::int32_t minor = m_version.MinorVersion;
    switch (m_version.PlatformId) {
    case 0:
        return QStringLiteral("Win32s");
    case 1:
        if (minor < 10)
            return QStringLiteral("Windows 95");
        if (minor < 89)
            return QStringLiteral("Windows 98");
        return QStringLiteral("Windows ME");
    case 2:
        if (major < 5)
            return QStringLiteral("Windows NT");
        if (major == 5) {
            if (minor == 0)
                return QStringLiteral("Windows 2000");
            // Any nonzero minor version of major 5 is XP; one SuiteMask bit picks the edition.
            return (m_version.SuiteMask & 0x200) ? QStringLiteral("Windows XP Home")
                                                 : QStringLiteral("Windows XP Professional");
        }
        if (major == 6)
            return minor == 0 ? QStringLiteral("Windows Vista") : QStringLiteral("Windows 7");
        // Any major version above 6 gets this generic name.
        return QStringLiteral("New Windows OS");
    default:
        // An unknown platform id gives the empty text.
        return QString();
    }
}

void zPBGetSys::GetTitleBarWidth(float &rsngLarge, float &rsngSmall) const
{
    rsngLarge = float(m_metrics.CaptionHeight * double(m_twipsY));
    rsngSmall = float(m_metrics.SmallCaptionHeight * double(m_twipsY));
}

std::int32_t zPBGetSys::GetFormNoneClientHeight(std::int32_t vlngWinBorder, int vintMenuRows) const
{
    float edgeX = 0, edgeY = 0;
    Get3DEdgeWidth(edgeX, edgeY);
    float frameX = 0, frameY = 0;
    GetFormBorderWidth(vlngWinBorder, frameX, frameY);
    float large = 0, small = 0;
    GetTitleBarWidth(large, small);

    // The top and bottom frames; for a style outside 0–5, frameY stays 0, so h is 0.
    std::int32_t h = roundTwips(2.0 * frameY);
    switch (vlngWinBorder) {
    case 0:
        h = 0;
        break;
    case 1:
    case 2:
    case 3:
        // For example, style 2 with frameY 60 and a caption of 300 gives 120 + 300 = 420.
        h = roundTwips(h + double(large));
        break;
    case 4:
    case 5:
        h = roundTwips(h + double(small));
        break;
    default:
        break;
    }
    // Menu rows are added for every style, style 0 included: one row with a margin of 300 and
    // edgeY 30 turns 420 into 60 + 300 + 420 = 780.
    if (vintMenuRows > 0) {
        const float m = float(vintMenuRows * double(GetMenuMargin()));
        h = roundTwips(2.0 * edgeY + double(m) + h);
    }
    return h;
}
