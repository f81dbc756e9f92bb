#pragma once

namespace core {

// The scaled and offset value that RoundEx and RoundCy truncate: value * scale
// moved by 0.5 (mode 0) or 0.9 (mode 2) away from zero, as is (mode 1), or 0
// for any other mode. A value of 0 counts as negative, which is harmless as
// truncation brings -0.5 and -0.9 back to 0.
inline double RoundOffset(double value, double scale, int mode)
{
    switch (mode) {
    case 0:
        return value > 0 ? value * scale + 0.5 : value * scale - 0.5;
    case 1:
        return value * scale;
    case 2:
        return value > 0 ? value * scale + 0.9 : value * scale - 0.9;
    default:
        return 0;
    }
}

} // namespace core
