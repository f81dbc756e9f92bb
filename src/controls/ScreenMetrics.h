#pragma once

#include "core/GetSys.h"
#include "core/SystemMetrics.h"

#include <memory>

class QScreen;
class QWidget;

namespace controls {

// The desktop as one screen shows it: its available geometry (the screen
// less the task bar and docks) as the work area, its size, its logical dots
// per inch as the twips per pixel and the scroll bar width of the style;
// the frame, caption and menu sizes and the version stay those of the
// stand-in.
class ScreenMetrics : public core::SystemMetricsProvider
{
public:
    explicit ScreenMetrics(const QScreen &screen);
    core::SystemMetrics metrics() const override { return m_metrics; }
    float twipsPerPixelX() const override { return m_twipsX; }
    float twipsPerPixelY() const override { return m_twipsY; }
    core::ScreenRect workArea() const override { return m_workArea; }
    core::OsVersionInfo version() const override { return core::FixedSystemMetrics().version(); }

private:
    core::SystemMetrics m_metrics;
    float m_twipsX = 15;
    float m_twipsY = 15;
    core::ScreenRect m_workArea;
};

// The metrics of the screen; the fixed stand-in without one and on the
// offscreen platform, whose screen is no desktop (tests).
std::shared_ptr<const core::SystemMetricsProvider> MetricsOfScreen(const QScreen *screen);

// The metrics of the screen the widget stands on.
zPBGetSys GetSysOf(const QWidget &widget);

} // namespace controls
