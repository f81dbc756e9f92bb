#pragma once

#include "model/records/SectionRecord.h"

#include <QVector>

// The engine's input for one opening: the beam with its three section parts,
// the opening, the loads, the design conditions in force and the positions of
// every opening of the same beam, flattened so that the engine never touches
// the project store. Lengths in mm, floor load in N/m², w in kN/m, forces in
// kN, moments in kN·m. Lists are 0-based; HoleIndex counts from 1 as the
// beam's opening list does (0: the opening is not in it).
struct SleeveCalcInput
{
    quint8 Kind = 0;          // 0 大梁, 1 小梁, 2 片持梁
    quint8 CalcKind = 0;      // 1 straight-line limits; the builders always give 2
    double FloorLoad = 0;     // P, only without direct w
    double Diameter = 0;      // d
    SectionRecord SectionCentre;
    double Span = 0;          // Lo
    double HoleLevel = 0;     // -E: negative downwards from the beam top
    double Position = 0;      // Lh from the beam start
    double MaxRatio = 0;      // largest d/D of the beam (2/3 when not given)
    double MaxDiameter = 0;   // largest diameter of the beam
    quint8 AllowTypeJ = 0;    // 1: type J (code 1) may be a candidate
    quint8 AllowTypeM = 0;    // 1: type M (code 4) may be a candidate for 100 <= d <= 300
    quint8 OnePin = 0;        // 片ピン
    quint8 WebWTRatioCheck = 0; // 塑性化領域内のFC,FD使用不可
    SectionRecord SectionLeft;  // section used at the start end
    SectionRecord SectionRight; // section used at the finish end
    double JointDistLeft = 0;   // Lt used at the start end (0 without end parts)
    double JointDistRight = 0;  // Lt used at the finish end
    quint8 JointCheck = 0;      // 継手考慮
    double LoadWidth = 0;       // Lw, only without direct w
    quint8 IsSRC = 0;
    double RCDepth = 0;         // Drc of the centre part
    double RCDepthLeft = 0;
    double RCDepthRight = 0;
    double SRCEndZone = 0;
    quint8 ConsiderW = 0;       // 1 forced with direct w
    bool ManualStress = false;  // the hand-given stresses below are in force
    quint8 RingGeneration = 0;  // 0 first, 1 Ⅱ, 2 Ⅲ, 3 second product line
    quint8 DepthCheck = 0;      // はり成考慮
    quint8 WDirect = 0;         // 1: w given directly (and positive)
    double WDirectValue = 0;    // kN/m
    quint8 RangeTableRun = 0;   // 1 in the installable-range table runs
    quint8 WFloorLoad = 0;      // w考慮_床荷重
    quint8 WMpLimit = 0;        // w考慮_Mp上限
    quint8 WLongTerm = 0;       // w考慮_長期耐力
    double StrengthPercent = 0; // 耐力％
    quint8 WDeflection = 0;     // w考慮_たわみ
    double Deflection = 0;      // たわみ量 (x of 1/x)
    QVector<double> Diameters;  // d of every opening of the beam, in list order
    QVector<double> Positions;  // Lh of the same openings
    qint16 HoleIndex = 0;       // place of this opening in the beam's list, from 1
    bool StressGivenByHand = false;
    double Mdl = 0;             // hand-given stresses, only when given by hand
    double Qdl = 0;
    double Mds1 = 0;
    double Qds1 = 0;
    double Mds2 = 0;
    double Qds2 = 0;
    double Mdu1 = 0;
    double Qdu1 = 0;
    double Mdu2 = 0;
    double Qdu2 = 0;
    quint8 UltimateCheck = 0;   // 終局応力考慮
    double ShearFactor = 0;     // せん断応力割増
    double UltimateFactor = 0;  // 終局応力割増
    double CheckRatio = 0;      // 検定比指定
    quint8 UseTypeB = 0;
    quint8 SupportCode = 0;     // 1 両端固定, 2 両端ピン, 3 片ピン, 4 cantilever
    quint8 AxialPL = 0;
    quint8 TaperLeft = 0;
    quint8 TaperRight = 0;
    quint8 UseTypeS = 0;
    quint8 UseTypeRS = 0;
    quint8 UseTypeBS = 0;
    quint8 AxialVQ = 0;
    double AxialForce = 0;      // N, kN
    quint8 PlasticZoneGiven = 0; // 塑性化領域指定
    double PlasticZone_D = 0;
    double PlasticZone_L0 = 0;
    double PlasticZoneValue = 0;
    bool MinHoleCheck = false;  // the minimum-hole setting is in force
    double MinHoleRatio = 0;    // d/D (1/3 when not given)
    double MinHoleDiameter = 0;
    quint8 PlasticZoneChoice = 0; // per-beam choice: 0 floor 1, 1 off, other on
    double JointWorkLeft = 0;   // the engine's working copies of the joint distances
    double JointWorkRight = 0;

    friend bool operator==(const SleeveCalcInput &, const SleeveCalcInput &) = default;
};
