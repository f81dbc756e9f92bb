#pragma once

#include "engine/RingCheckResult.h"
#include "engine/ZoneOrder.h"

#include <QString>

#include <array>
#include <span>

// The allowed range of an opening's position as text: "a～b" (closed),
// "a～" (open: up to the symmetric counterpart or a limit the display form
// fills in), two ranges joined by " or ", "-" for no allowed position, ""
// for none computed. "～" is U+FF5E. Numbers are the general text of a
// Double; limits are written rounded to three decimals. The text is read
// back and compared elsewhere, so its form is exact. Malformed texts pass
// through every operation unchanged.
namespace modVelkorCalc {

// Every number x becomes base - x, so that a text computed from the finish
// end reads from the start; the two ends of each range and the first two
// ranges swap places. Texts without a closed range to turn ("-", open
// ranges) are left as they are.
void Shift_RangeText(double base, QString &range);

// A single range mirrored about length: a～b gives (L-b)～(L-a), a～ gives
// (L-a)～L. Anything else is unchanged.
void Mirror_RangeText(QString &range, double length);

// What the display form needs beyond the text (the candidate's result).
struct RangeFormatContext
{
    quint8 Support = 0;        // 1 both ends fixed, 2 both pinned, 3 one pinned, 4 cantilever
    QString Other;             // the same candidate's text from the other end, or ""
    double JointLength = 0;    // start joint distance + span - finish joint distance
    double Span = 0;
    quint8 JointMode = 0;      // 1: JointLength is the mirror length, else Span
    bool ZoneOK = false;       // the end-zone hole rule is kept
    ZoneOrder Zone;
    double Lp = 0;
    double Lo = 0;
    double JointL = 0;
    double JointR = 0;
    double Lh = 0;
    quint8 Rank = 0;           // takes no part in the form
    quint8 AxialPL = 0;
    quint8 AxialVQ = 0;
    double AxialForce = 0;     // takes no part in the form
    QVector<quint8> PlacementCodes;
    std::array<quint8, 5> PZ{}; // PZCountNG, PZDiameterNG, PZCountSRCNG, PZRankNG, PZAxialNG
    double MinPosition = 0;
};

// Rewrites range in its display form: a closed range of a beam pinned at
// both ends gains its mirror after three blanks, an open range gets the end
// its context allows, and a two-part text gets its end and the mirror of its
// first part as a third range.
void Format_RangeText(QString &range, const RangeFormatContext &context);

} // namespace modVelkorCalc

namespace modDummy {

// The text cut at limit: a range that ends beyond it ends there, one that
// starts beyond it gives "-"; of two ranges only the second is cut.
QString Clip_RangeText(const QString &range, double limit);

// Open single ranges that start (rounded half to even) before start begin at
// start + 1 instead.
void Fix_RangeStart(double start, std::span<RingCheckResult> results);

} // namespace modDummy
