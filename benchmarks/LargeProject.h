#pragma once

// The generated project the file benchmarks share: 5 floors of 100 beams
// with 20 openings each, 10,000 openings in all.
#include "model/VelkorData.h"

namespace {

constexpr int kFloors = 5;
constexpr int kBeamsPerFloor = 100;
constexpr int kOpeningsPerBeam = 20;

// The floors, beams and openings, each given its place; dress (called with
// each floor and each beam) and dressOpening fill in the rest before they are
// added.
template <class Dress, class DressOpening>
void buildFloorsOfBeams(clsVELKORData &store, Dress dress, DressOpening dressOpening)
{
    store.setPrpExamineSys(true);
    for (int f = 0; f < kFloors; ++f) {
        FloorRecord floor;
        floor.FloorName = QStringLiteral("%1FL").arg(f + 1);
        dress(floor);
        const qint32 floorId = store.Add_Floor(floor);
        for (int b = 0; b < kBeamsPerFloor; ++b) {
            GirderRecord g;
            g.FloorID = floorId;
            g.GirderMark = QStringLiteral("G%1").arg(b + 1);
            g.Span = 7200;
            dress(g);
            const qint32 girderId = store.Add_Girder(g);
            for (int o = 0; o < kOpeningsPerBeam; ++o) {
                SleeveRecord s;
                s.FloorID = floorId;
                s.GirderID = girderId;
                s.Position = 500 + 300 * o;
                dressOpening(s, o);
                store.Add_Sleeve(s);
            }
        }
    }
}

inline void buildLargeProject(clsVELKORData &store)
{
    buildFloorsOfBeams(
        store, [](auto &) {}, [](SleeveRecord &s, int) { s.Diameter = 150; });
}

} // namespace
