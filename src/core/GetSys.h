#pragma once

#include "core/SystemMetrics.h"

#include <QString>

#include <cstdint>
#include <memory>

// Window frame, caption and menu sizes, the screen's work area and the
// platform name, for the layout code of the windows. Every size is in twips:
// horizontal pixel counts times the horizontal twips per pixel, vertical ones
// times the vertical factor.
//
// The values are read once, when the object is made, from the provider it is
// given (the fixed stand-in when none).
class zPBGetSys
{
public:
    explicit zPBGetSys(std::shared_ptr<const core::SystemMetricsProvider> provider = nullptr);

    // Reads the metrics, factors and version from the provider.
    void RefreshSysInfo();

    // Frame widths of a window of border style 0 none, 1 fixed single,
    // 2 sizable, 3 fixed dialog, 4 fixed tool window, 5 sizable tool window;
    // any other style leaves both outputs as they were.
    void GetFormBorderWidth(int vintFormBorderStyle, float &rsngFrmBorderX, float &rsngFrmBorderY) const;

    // The height of one menu row.
    float GetMenuMargin() const;

    // Note the order: left, right, top, bottom.
    void GetScreenWorkArea(float &rsngLeft, float &rsngRight, float &rsngTop, float &rsngBottom) const;

    void Get3DEdgeWidth(float &rsng3DEdgeX, float &rsng3DEdgeY) const;

    // "Windows 7", "Windows XP Home" ... from the version numbers.
    QString GetOSPlatformName() const;

    // The caption heights of a normal and of a tool window.
    void GetTitleBarWidth(float &rsngLarge, float &rsngSmall) const;

    // The height a window of the border style with so many menu rows spends
    // outside its client area, rounded half to even at every step.
    std::int32_t GetFormNoneClientHeight(std::int32_t vlngWinBorder, int vintMenuRows) const;

private:
    std::shared_ptr<const core::SystemMetricsProvider> m_provider;
    core::SystemMetrics m_metrics;
    float m_twipsX = 0;
    float m_twipsY = 0;
    core::ScreenRect m_workArea;
    core::OsVersionInfo m_version;
};
