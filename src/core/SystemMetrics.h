#pragma once

#include <QString>

#include <cstdint>

// What the window layout code needs to know about the desktop, in the units
// the layout code works in: pixel counts, the twips (1/1440
// inch) per pixel of the screen, the work area and the version numbers. A
// provider hands them to zPBGetSys; the windows install one that asks the
// screen, the core has the stand-in below.
namespace core {

// Pixel counts, named after the desktop metrics.
struct SystemMetrics {
    std::int32_t BorderWidth = 0;        // thin border
    std::int32_t BorderHeight = 0;
    std::int32_t DialogFrameWidth = 0;   // fixed dialog frame
    std::int32_t DialogFrameHeight = 0;
    std::int32_t SizingFrameWidth = 0;   // sizable frame
    std::int32_t SizingFrameHeight = 0;
    std::int32_t FullScreenWidth = 0;    // client area of a maximised window
    std::int32_t FullScreenHeight = 0;
    std::int32_t HScrollHeight = 0;
    std::int32_t VScrollWidth = 0;
    std::int32_t MenuHeight = 0;         // one menu bar row
    std::int32_t EdgeWidth = 0;          // 3-D edge
    std::int32_t EdgeHeight = 0;
    std::int32_t CaptionHeight = 0;
    std::int32_t SmallCaptionHeight = 0; // tool window caption
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenHeight = 0;
};

// A rectangle of the screen in pixels (the work area: the screen less the
// task bar).
struct ScreenRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

// The version numbers the platform name is made from. PlatformId 2 is the
// NT line; SuiteMask bit 0x200 marks a home edition.
struct OsVersionInfo {
    std::int32_t MajorVersion = 0;
    std::int32_t MinorVersion = 0;
    std::int32_t BuildNumber = 0;
    std::int32_t PlatformId = 0;
    QString CSDVersion;                  // service pack text
    std::uint16_t SuiteMask = 0;
};

class SystemMetricsProvider
{
public:
    virtual ~SystemMetricsProvider() = default;
    virtual SystemMetrics metrics() const = 0;
    virtual float twipsPerPixelX() const = 0;
    virtual float twipsPerPixelY() const = 0;
    virtual ScreenRect workArea() const = 0;
    virtual OsVersionInfo version() const = 0;
};

// Fixed values of a plain desktop at 96 dpi (15 twips per pixel) reporting
// version 6.1 of the NT line, for code that runs without a screen.
class FixedSystemMetrics : public SystemMetricsProvider
{
public:
    SystemMetrics metrics() const override;
    float twipsPerPixelX() const override { return 15.0f; }
    float twipsPerPixelY() const override { return 15.0f; }
    ScreenRect workArea() const override;
    OsVersionInfo version() const override;
};

} // namespace core
