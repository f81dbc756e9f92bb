#pragma once

// A generated project of 10,000 ringed openings as the report benchmarks
// print it: 5 floors of 100 built-up girders of 7.2 m, 20 openings each of
// 150, 200 or 250 mm with the sample catalogue's ring, every floor and beam
// marked for printing. The catalogue must be loaded first.
#include "LargeProject.h"

#include "catalog/CatalogGlobals.h"
#include "model/GirSectionData.h"
#include "state/Globals.h"

namespace {

inline IdList buildRingedProject(clsVELKORData &store)
{
    IdList ids;
    store.setPrpExamineSys(true);
    for (int f = 0; f < kFloors; ++f) {
        FloorRecord floor;
        floor.FloorName = QStringLiteral("%1FL").arg(f + 1);
        floor.OrderNo = f + 1;
        floor.PrintFlag = 1;
        std::copy(gbytDBGeneration.cbegin(), gbytDBGeneration.cend(), floor.RingGeneration.begin());
        const qint32 floorId = store.Add_Floor(floor);
        for (int b = 0; b < kBeamsPerFloor; ++b) {
            GirderRecord g;
            g.FloorID = floorId;
            g.GirderMark = QStringLiteral("G%1").arg(b + 1);
            g.Span = 7200;
            g.Structure = 1;
            g.SupportCode = 1;
            g.SizeKind = 3;
            g.Size = g.SizeStart = g.SizeEnd = QStringLiteral("600*200*11*17");
            g.PrintFlag = 1;
            const qint32 girderId = store.Add_Girder(g);
            ids << girderId;
            for (int o = 0; o < kOpeningsPerBeam; ++o) {
                SleeveRecord s;
                s.FloorID = floorId;
                s.GirderID = girderId;
                s.Position = 500 + 300 * o;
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
                store.Add_Sleeve(s);
            }
        }
    }
    return ids;
}

} // namespace
