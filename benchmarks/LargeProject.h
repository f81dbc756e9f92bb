#pragma once

// The generated project the file benchmarks share: 5 floors of 100 beams
// with 20 openings each, 10,000 openings in all.
#include "model/VelkorData.h"

namespace {

constexpr int kFloors = 5;
constexpr int kBeamsPerFloor = 100;
constexpr int kOpeningsPerBeam = 20;

inline void buildLargeProject(clsVELKORData &store)
{
    store.setPrpExamineSys(true);
    for (int f = 0; f < kFloors; ++f) {
        FloorRecord floor;
        floor.FloorName = QStringLiteral("%1FL").arg(f + 1);
        const qint32 floorId = store.Add_Floor(floor);
        for (int b = 0; b < kBeamsPerFloor; ++b) {
            GirderRecord g;
            g.FloorID = floorId;
            g.GirderMark = QStringLiteral("G%1").arg(b + 1);
            g.Span = 7200;
            const qint32 girderId = store.Add_Girder(g);
            for (int o = 0; o < kOpeningsPerBeam; ++o) {
                SleeveRecord s;
                s.FloorID = floorId;
                s.GirderID = girderId;
                s.Position = 500 + 300 * o;
                s.Diameter = 150;
                store.Add_Sleeve(s);
            }
        }
    }
}

} // namespace
