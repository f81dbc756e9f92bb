#pragma once

#include "evaluation/NewProject.h"
#include "model/GirSectionData.h"
#include "model/GirderDefaults.h"
#include "model/VelkorData.h"

#include <QString>

// A project whose capacity diagrams are crowded, on the sample catalogue
// (OfficeProject.h: UseSampleCatalogue): six 大梁 fixed at both ends, each
// with one opening of computed stresses, five with a ring. In the deep beam the
// short-term and ultimate capacities lie close (Qash 2100.8 and Quh 2341.6
// kN, Mashf 1380.3 and Muhf 1352.8 kN·m), so that the ultimate curve passes
// just above the short-term corner; in the others a design point lies just
// beside a capacity point, or just above the Q axis under its tick labels,
// or a capacity point just left of a grid line. The last opening lies too
// near its beam's end for any ring: its page has no diagram and no ratios.
namespace testsupport {

struct CrowdedBeam
{
    const char *mark;
    const char *size;
    quint8 sizeKind; // 1 inner, 2 outer rolled series, 3 built up
    double span, floorLoad, loadWidth;
    double d, Lh, E;
    const char *ringMark;
    quint8 ringType;
};

// The project on the store, the catalogue in force; the IDs of its beams in list order.
inline IdList BuildCrowdedDiagramProject(clsVELKORData &store)
{
    const CrowdedBeam beams[] = {
        {"G1", "1000*300*19*22", 2, 8076, 10000, 3500, 200, 730, 500, "200J", 1},
        {"G2", "500*200*10*16", 3, 6048, 10000, 4000, 175, 550, 250, "175M", 4},
        {"G3", "650*250*12*16", 2, 6888, 8500, 5000, 200, 4380, 325, "200M", 4},
        {"G4", "700*250*12*22", 2, 7104, 7000, 5500, 150, 3230, 350, "150B", 10},
        {"G5", "458*417*30*50", 1, 7224, 10500, 2000, 100, 660, 229, "100B", 10},
        {"G6", "600*200*11*17", 3, 8000, 10000, 4000, 150, 100, 300, "", 0},
    };
    const qint32 floor = modDummy::Make_NewData(store);
    GirderRecord model;
    store.Get_Girder(1, model, true);
    // The new project's beam and opening make way for the listed ones.
    store.Del_Sleeve(model.SleeveIDs.front());
    store.Del_Girder(model.GirderID);
    model.SleeveIDs.clear();
    IdList girders;
    for (const CrowdedBeam &b : beams) {
        GirderRecord g = model;
        g.FloorID = floor;
        g.GirderMark = QString::fromUtf8(b.mark);
        g.Kind = 0;
        g.SupportCode = 1;
        g.Span = b.span;
        g.SizeKind = g.SizeKindStart = g.SizeKindEnd = b.sizeKind;
        g.Size = g.SizeStart = g.SizeEnd = QString::fromUtf8(b.size);
        g.FloorLoad = b.floorLoad;
        g.UseFloorLoadW = 1;
        g.LoadWidth = b.loadWidth;
        const qint32 id = store.Add_Girder(g);
        SleeveRecord s;
        s.FloorID = floor;
        s.GirderID = id;
        s.Position = b.Lh;
        s.Diameter = s.RingSize = b.d;
        s.Height = b.E;
        s.AutoStress = 1;
        s.RingMark = QString::fromUtf8(b.ringMark);
        s.RingNo = b.ringType;
        store.Add_Sleeve(s);
        girders << id;
    }
    return girders;
}

} // namespace testsupport
