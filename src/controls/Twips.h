#pragma once

#include <QRect>
#include <QSize>

#include <cmath>

// Every layout of the windows is given in twips (1/1440 inch); the screen
// takes pixels. This is the one conversion: 15 twips a pixel at 96 dpi.
namespace controls {

inline constexpr double kTwipsPerPixel = 15.0;

inline int toPixels(double twips)
{
    return int(std::lround(twips / kTwipsPerPixel));
}

// The same without rounding, for drawing.
inline double toPixelsF(double twips)
{
    return twips / kTwipsPerPixel;
}

inline double toTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// A rectangle in twips (left, top, width, height).
struct TwipsRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    QRect toPixels() const
    {
        return QRect(controls::toPixels(left), controls::toPixels(top), controls::toPixels(width),
                     controls::toPixels(height));
    }
    friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};

inline QSize toPixels(double widthTwips, double heightTwips)
{
    return QSize(toPixels(widthTwips), toPixels(heightTwips));
}

} // namespace controls
