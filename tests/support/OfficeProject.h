#pragma once

#include "catalog/CatalogLoader.h"
#include "core/ProgramFolder.h"
#include "evaluation/NewProject.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "model/VelkorData.h"
#include "state/Globals.h"

#include <QString>

// An office building as an engineer enters it, on the sample catalogue: three
// floors, every kind of beam (S and SRC, 大梁 fixed, pinned, one-pin and with
// end parts and joints, 小梁, 片持梁, a beam with axial force) and 30
// openings, among them a pair too close together, openings in the joint
// zones and near the ends, and one too high in the web. Saved before any
// re-selection: no opening carries a ring or a verdict.
namespace testsupport {

// The newest sample database in force for the method (3 ベルコールⅢ, 4 サルドーラ).
inline void UseSampleCatalogue(int method = 3)
{
    const QString kept = core::programFolder();
    // The loader only reads: the sample folder serves as the program folder.
    core::setProgramFolder(QStringLiteral(VELKOR_SAMPLE_DATA));
    gstrDBFileName = gstrNewestDBFileName = QStringLiteral("Data_new_20.mdb");
    gstrDBFilePath = core::programFile(gstrDBFileName);
    gintMethodType = method;
    modMain::Read_VelkorDB();
    core::setProgramFolder(kept);
    modDummy::ResetParaIniLoaded();
}

struct OfficeOpening
{
    double d, Lh, E;
};

struct OfficeBeam
{
    const char *floor, *mark, *grid;
    qint32 structure; // 1 S造, 2 SRC造
    quint8 kind;      // 0 大梁, 1 小梁, 2 片持梁
    quint8 support;   // 1 fixed, 2 pinned, 3 one pin, 4 cantilever
    double span;
    const char *size;
    double rcDepth;
    QVector<OfficeOpening> openings;
};

inline QVector<OfficeBeam> OfficeBeams()
{
    return {
        {"3FL", "G1-1", "Y1 X1-X2", 1, 0, 1, 8000, "600*200*11*17", 0,
         {{150, 400, 300}, {300, 2500, 300}, {200, 2800, 300}, {150, 5000, 300}}},
        {"3FL", "G2-2", "Y2 X1-X2", 1, 0, 1, 9000, "600*200*11*17", 0, {{150, 400, 300}, {200, 4500, 300}, {150, 8600, 300}}},
        {"3FL", "G3", "Y3 X1-X2", 1, 0, 3, 7000, "500*200*10*16", 0, {{150, 1500, 250}, {200, 3500, 250}, {150, 5500, 250}}},
        {"3FL", "G4", "Y4 X1-X2", 1, 0, 2, 6000, "450*200*9*14", 0, {{150, 1500, 225}, {150, 3000, 225}, {150, 4500, 225}}},
        {"3FL", "B1", "X1 Y1-Y2", 1, 1, 2, 6000, "400*200*8*13", 0, {{100, 1500, 200}, {150, 3000, 200}, {125, 4500, 200}}},
        {"3FL", "C1", "Y5 X1", 1, 2, 4, 2500, "500*200*10*16", 0, {{150, 1000, 250}, {150, 1800, 250}}},
        {"2FL", "SG1", "Y1 X1-X2", 2, 0, 1, 8000, "500*200*10*16", 900,
         {{150, 1500, 250}, {200, 4000, 250}, {150, 6500, 250}, {150, 7600, 250}}},
        {"2FL", "SB1", "X1 Y1-Y2", 2, 1, 2, 6000, "400*200*8*13", 700, {{100, 2000, 200}, {125, 4000, 200}}},
        {"2FL", "SC1", "Y5 X1", 2, 2, 4, 2500, "450*200*9*14", 800, {{100, 1200, 225}}},
        {"RFL", "RG1", "Y1 X1-X2", 1, 0, 1, 7200, "600*200*11*17", 0, {{200, 2000, 300}, {200, 5200, 300}}},
        {"RFL", "RG2", "Y2 X1-X2", 1, 0, 1, 7200, "600*200*11*17", 0, {{150, 1800, 300}, {250, 3600, 100}, {150, 5400, 300}}},
    };
}

// The project on the store, the catalogue in force; the IDs of its beams in list order.
inline IdList BuildOfficeProject(clsVELKORData &store)
{
    store.setPrpExamineSys(true);
    store.Set_LinkFlag(false);
    store.Set_LinkVer(1.0);
    IdList girders;
    QMap<QString, qint32> floors;
    for (const OfficeBeam &b : OfficeBeams()) {
        const QString floorName = QString::fromUtf8(b.floor);
        if (!floors.contains(floorName)) {
            FloorRecord floor;
            modDummy::Make_FloorData(store, floorName, QStringLiteral("事務所ビル"), QStringLiteral("24/05/01"), floor);
            floors.insert(floorName, store.Add_Floor(floor));
        }
        GirderRecord g;
        SleeveRecord first;
        modDummy::Make_DefaultGirder(store, g, first, floors.value(floorName));
        store.Get_Girder(g.GirderID, g); // with its first opening
        g.GirderMark = QString::fromUtf8(b.mark);
        g.GridLines = QString::fromUtf8(b.grid);
        g.Structure = b.structure;
        g.Kind = b.kind;
        g.SupportCode = b.support;
        g.OnePin = b.support == 3 ? 1 : 0;
        g.Span = b.span;
        g.LoadWidth = b.kind == 1 ? 3000 : b.span / 2;
        g.SizeKind = g.SizeKindStart = g.SizeKindEnd = 3;
        g.Size = g.SizeStart = g.SizeEnd = QString::fromUtf8(b.size);
        g.RCDepth = g.RCDepthStart = g.RCDepthEnd = b.rcDepth;
        g.PlanLine = {{0, 0}, {b.span, 0}};
        if (QString::fromUtf8(b.mark) == QStringLiteral("G2-2")) {
            // End parts of a heavier section and joints 600 from both ends.
            g.HasEnds = 1;
            g.EndMemberStart = g.EndMemberEnd = 1;
            g.SizeStart = g.SizeEnd = QStringLiteral("600*200*12*22");
            g.JointDistStart = g.JointDistEnd = 600;
            g.JointDistEndOwn = 1;
        }
        if (QString::fromUtf8(b.mark) == QStringLiteral("RG1")) {
            g.AxialVQ = 1;
            g.AxialForce = 200;
        }
        store.Edit_Girder(g, false);
        for (int i = 0; i < b.openings.size(); ++i) {
            SleeveRecord s = first;
            if (i > 0)
                s.SleeveID = 0;
            s.Diameter = b.openings[i].d;
            s.Position = b.openings[i].Lh;
            s.Height = b.openings[i].E;
            if (i == 0)
                store.Edit_Sleeve(s, nullptr, false);
            else
                store.Add_Sleeve(s);
        }
        girders << g.GirderID;
    }
    return girders;
}

// The office project with every option its reports print a note for: beams
// with axial force of both kinds (RG1 VQ, G4 PL), an opening of B1 whose
// design stresses are given by hand, and a data link and shear and check
// factors on the first floor, each adding a line to the footer of every
// report page.
inline void SwitchOnEveryOption(clsVELKORData &store, const IdList &girders)
{
    store.Set_LinkFlag(true);
    FloorRecord first;
    store.Get_Floor(1, first, true);
    first.ShearFactor = 1.2;
    first.CheckRatio = 1.25;
    store.Edit_Floor(first, false);
    const QVector<OfficeBeam> beams = OfficeBeams();
    for (int i = 0; i < beams.size() && i < girders.size(); ++i) {
        const QString mark = QString::fromUtf8(beams[i].mark);
        GirderRecord g;
        store.Get_Girder(girders[i], g);
        if (mark == QStringLiteral("G4")) {
            g.AxialPL = 1;
            g.AxialForce = 150;
            store.Edit_Girder(g, false);
        }
        if (mark == QStringLiteral("B1")) {
            SleeveRecord s;
            store.Get_Sleeve(g.SleeveIDs[1], s);
            s.AutoStress = 0;
            s.ManualStress = {30, 40, 60, 60, 50, 60, 90, 80, 80, 80};
            s.DesignStress = s.ManualStress;
            store.Edit_Sleeve(s, nullptr, false);
        }
    }
}

} // namespace testsupport
