/*
 * Builds screen-based metrics over the fixed defaults: sizes from the screen's full and available
 * geometry, scroll bar width from the style, and twips per pixel from logical dpi. MetricsOfScreen
 * picks these or the fixed provider, and GetSysOf wraps the result.
 */
#include "controls/ScreenMetrics.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace controls {

ScreenMetrics::ScreenMetrics(const QScreen &screen)
    : m_metrics(core::FixedSystemMetrics().metrics())
{
    const QRect all = screen.geometry();
    const QRect work = screen.availableGeometry();
    m_metrics.ScreenWidth = all.width();
    m_metrics.ScreenHeight = all.height();
    m_metrics.FullScreenWidth = work.width();
    // The full-screen height leaves out one caption height.
    m_metrics.FullScreenHeight = work.height() - m_metrics.CaptionHeight;
    if (const QStyle *style = QApplication::style()) {
        m_metrics.VScrollWidth = style->pixelMetric(QStyle::PM_ScrollBarExtent);
        m_metrics.HScrollHeight = m_metrics.VScrollWidth;
    }
    // At 96 logical dpi this gives 15 twips a pixel, at 144 dpi 10.
    m_twipsX = float(1440.0 / screen.logicalDotsPerInchX());
    m_twipsY = float(1440.0 / screen.logicalDotsPerInchY());
    // Right and bottom are left plus width and top plus height, one past the last pixel, not
    // QRect's inclusive right() and bottom().
    m_workArea = core::ScreenRect{work.left(), work.top(), work.left() + work.width(), work.top() + work.height()};
}

std::shared_ptr<const core::SystemMetricsProvider> MetricsOfScreen(const QScreen *screen)
{
    if (!screen || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return std::make_shared<core::FixedSystemMetrics>();
    return std::make_shared<ScreenMetrics>(*screen);
}

zPBGetSys GetSysOf(const QWidget &widget)
{
    return zPBGetSys(MetricsOfScreen(widget.screen()));
}

} // namespace controls
