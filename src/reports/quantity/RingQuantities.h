#pragma once

#include "model/records/IdList.h"
#include "reports/quantity/QuantityItems.h"

#include <array>
#include <numeric>

class clsVELKORData;

namespace modPrint {

// A beam with NG openings, in the beam's order of openings.
struct NGGirderEntry
{
    qint32 GirderID = 0;
    IdList NGHoleIDs;
};

// Slots set by the classes of NG openings met; the NG proposal reads them.
using NGKindFlags = std::array<bool, 16>;

// What the count of the selected beams gives besides the item counts.
struct RingQuantities
{
    // The printed floors in tab order, from 0.
    QVector<qint32> PrintedFloorIDs;
    QStringList PrintedFloorNames;
    QVector<qint32> FloorHoleTotals;
    QVector<qint32> FloorMainHoleTotals; // 大梁 and 片持梁
    QVector<qint32> FloorSubHoleTotals;  // 小梁
    bool HasSBeam = false;
    bool HasSRCBeam = false;
    quint8 AxialPLFlag = 0;
    quint8 AxialVQFlag = 0;
    QVector<NGGirderEntry> NGGirders;
    NGKindFlags KindFlags{};

    int PrintedFloorCount() const { return int(PrintedFloorIDs.size()); }
    // The holes of every printed floor together.
    qint64 HoleTotal() const { return std::accumulate(FloorHoleTotals.begin(), FloorHoleTotals.end(), qint64(0)); }
};

// Counts the openings of the selected beams on the printed floors into the
// items: a ringed opening on its ring model (by the ring's size), every other
// opening (NG code, failed pitch check, no ring) on the item "NG" of its own
// diameter when the diameter accepts its NG kind. The stored NG code is
// used; only the pitch to the neighbours is checked again. A beam listed
// twice counts twice; an ID that finds no record is passed over.
// result carries in the flags the caller had set.
void Collect_RingQuantities(const clsVELKORData &store, QuantityGroupList &list, const IdList &girderIds,
                            RingQuantities &result);

} // namespace modPrint
