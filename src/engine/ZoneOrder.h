#pragma once

#include <QtGlobal>

// Place of an opening in an overfilled end zone, as the end-zone hole rule
// finds it.
struct ZoneOrder
{
    qint32 OrderInZone = 0; // order of the opening in the zone
    quint8 ZoneEnd = 0;     // 1 start end, 2 finish end

    friend bool operator==(const ZoneOrder &, const ZoneOrder &) = default;
};
