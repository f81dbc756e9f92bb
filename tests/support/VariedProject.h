#pragma once

#include "evaluation/NewProject.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "model/VelkorData.h"
#include "support/EngineState.h"

// A project whose beams all differ, for the passes over a whole project that
// run on several threads: each is run on one thread and on many, and the
// projects must end alike.
namespace testsupport {

// The engine's standard state with a catalogue of R and B rings of 150 to
// 250 mm, every diameter of generation 2, and no parameter file.
inline void UseVariedProjectCatalogue()
{
    SetStandardEngineState();
    gbytDBGeneration.fill(2);
    modDummy::ResetParaIniLoaded();
    modDummy::setParaIniReader(nullptr);
    UseRings({Ring("150R", 9, 150, 28, 28, 5, 220), Ring("200R", 9, 200, 35, 35, 5.5, 285),
              Ring("200B", 10, 200, 41, 42, 8, 304), Ring("250R", 9, 250, 41, 41, 6, 348)});
}

// A new project with twelve more girders that differ in span and section,
// three openings each of differing diameter: the middle one with computed
// stresses and an R ring, the others with stresses given by hand (zero).
inline void AddVariedBeams(clsVELKORData &store)
{
    modDummy::Make_NewData(store);
    GirderRecord model;
    store.Get_Girder(1, model, true);
    const char *sizes[] = {"600*200*11*17", "700*300*13*24", "500*200*10*16"};
    for (int b = 0; b < 12; ++b) {
        GirderRecord g = model;
        g.SleeveIDs.clear();
        g.GirderMark = QStringLiteral("G%1").arg(b + 1);
        g.Span = 7200 + 600 * (b % 4);
        g.SizeKind = 3;
        g.Size = g.SizeStart = g.SizeEnd = QString::fromLatin1(sizes[b % 3]);
        const qint32 id = store.Add_Girder(g);
        for (int o = 0; o < 3; ++o) {
            SleeveRecord s;
            s.FloorID = g.FloorID;
            s.GirderID = id;
            s.Position = 1500 + 1800 * o;
            s.Diameter = 150 + 50 * ((b + o) % 3);
            s.Height = 250;
            s.AutoStress = o == 1 ? 1 : 0;
            s.RingNo = o == 1 ? 9 : 0;
            store.Add_Sleeve(s);
        }
    }
}

} // namespace testsupport
