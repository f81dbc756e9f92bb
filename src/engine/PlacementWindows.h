#pragma once

#include <array>

#include <QtGlobal>

// The up to three allowed windows of the opening position (from, to, in mm
// from the measuring end) that a placement routine returns. Slots 1 to 3 as
// the routines number them; slot 0 is unused.
struct PlacementWindows
{
    std::array<quint8, 4> Flag{}; // 1: the window is set
    std::array<double, 4> From{};
    std::array<double, 4> To{};
    // Unrounded bounds of windows 1 and 2 where the routine keeps them (the
    // simply supported beam); the range texts read them.
    std::array<double, 4> RawFrom{};
    std::array<double, 4> RawTo{};

    bool isSet(int k) const { return Flag[k] == 1; }
    // Clearing a window drops its flag only; its bounds stay.
    void clearWindow(int k) { Flag[k] = 0; }
    // Window 2 takes slot 1, and slot 2 is cleared.
    void moveSecondToFirst()
    {
        Flag[1] = 1;
        From[1] = From[2];
        To[1] = To[2];
        clearWindow(2);
    }
    // Flag, start and end 0 in every slot.
    void reset() { *this = PlacementWindows{}; }

    friend bool operator==(const PlacementWindows &, const PlacementWindows &) = default;
};
