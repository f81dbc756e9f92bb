#pragma once

#include <QColor>

// Header only: QColor is a Qt Gui type, so its users link Qt6::Gui; the
// core library itself stays on Qt6::Core.

namespace core {

// A colour written as the number of a BGR colour value (blue in the high
// byte), as the program keeps and stores colours: 12648384 is (192,255,192).
inline QColor vbColor(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline int vbColorValue(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace core
