#pragma once

// The generated projects the benchmarks share: 5 floors of 100 beams with 20
// openings each, 10,000 openings in all; plain, or of built-up girders alike
// with ringed openings.
#include "catalog/CatalogGlobals.h"
#include "model/VelkorData.h"
#include "state/Globals.h"

#include <algorithm>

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

// The same beams as 7.2 m S girders of built-up 600*200*11*17, both ends
// fixed, printed, on floors of the ring generations in force; the openings
// of 150, 200 or 250 mm at mid-depth with computed stresses, each with the
// first ring of its diameter. The beams are alike: the run cache answers
// most runs. The catalogue must be in force.
inline void buildAlikeProject(clsVELKORData &store)
{
    struct Dress
    {
        int floors = 0;
        void operator()(FloorRecord &floor)
        {
            floor.OrderNo = ++floors;
            floor.PrintFlag = 1;
            std::copy(gbytDBGeneration.cbegin(), gbytDBGeneration.cend(), floor.RingGeneration.begin());
        }
        void operator()(GirderRecord &g) const
        {
            g.Structure = 1;
            g.SupportCode = 1;
            g.SizeKind = 3;
            g.Size = g.SizeStart = g.SizeEnd = QStringLiteral("600*200*11*17");
            g.PrintFlag = 1;
        }
    };
    buildFloorsOfBeams(store, Dress{}, [](SleeveRecord &s, int o) {
        s.Diameter = 150 + 50 * (o % 3);
        s.Height = 300;
        s.AutoStress = 1;
        QVector<QString> marks;
        QVector<quint8> types;
        if (gclsVelkor.Get_MarkBySize(s.Diameter, marks, types) > 0) {
            s.RingMark = marks[1];
            s.RingNo = types[1];
            s.RingSize = s.Diameter;
        }
    });
}

} // namespace
