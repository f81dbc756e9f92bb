#pragma once

// Where the opening lies for the check: the positions and the plastic zone.
struct PositionQuantities
{
    double Lh = 0;        // position used for the forces
    double Lh_Real = 0;   // from the nearer end (mirrored at or past mid-span)
    double Lh_Real2 = 0;  // as entered
    bool MeasuredFromFarEnd = false;
    double Lp = 0;        // plastic zone length at the opening
    double LpForW = 0;    // Lp(W算出時): plastic zone length of the load search

    friend bool operator==(const PositionQuantities &, const PositionQuantities &) = default;
};
