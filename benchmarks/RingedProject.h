#pragma once

// A generated project of 10,000 ringed openings as the report benchmarks
// print it: 5 floors of 100 built-up girders of 7.2 m, 20 openings each of
// 150, 200 or 250 mm with the sample catalogue's ring, every floor and beam
// marked for printing. The catalogue must be loaded first.
#include "LargeProject.h"

#include "catalog/CatalogGlobals.h"
#include "model/GirSectionData.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

inline IdList buildRingedProject(clsVELKORData &store)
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
    IdList ids;
    for (qint32 g = 1; g <= store.Get_GirderCount(); ++g) {
        GirderRecord girder;
        store.Get_Girder(g, girder, true);
        ids << girder.GirderID;
    }
    return ids;
}

} // namespace
