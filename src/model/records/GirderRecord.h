#pragma once

#include "core/Geometry.h"
#include "model/records/GirderOverrides.h"
#include "model/records/IdList.h"
#include "model/records/SectionRecord.h"

#include <QString>

#include <array>

// Number of data-link cell texts a beam keeps; only the first
// kSavedGirderLinkTexts go into the data file.
inline constexpr int kGirderLinkTexts = 31;
inline constexpr int kSavedGirderLinkTexts = 18;

// A pair of values the beam keeps without interpreting them here.
struct KeptPair
{
    qint16 Code = 0;
    double Value = 0;

    friend bool operator==(const KeptPair &, const KeptPair &) = default;
};

// One beam. Default-constructed it is all 0 and empty; new beams take their
// values from the new-project builder or from the current beam.
// Arrays are 0-based (the data file's element k is index k - 1).
// Fields not written to the data file are marked "unsaved".
struct GirderRecord
{
    qint32 FloorID = 0;
    qint32 GirderID = 0;
    qint32 GirderNo = 0;
    QString GirderMark;
    qint32 BeamCode = 0;       // drawing tool: 4 大梁 element, 5 小梁 element
    qint32 GirderKeptLong = 0;
    quint8 Kind = 0;           // 0 大梁, 1 小梁, 2 片持梁
    double Span = 0;
    quint8 OnePin = 0;
    quint8 SupportCode = 0;    // 1 両端固定, 2 両端ピン, 3 片ピン, 4 片持梁, 0 to be derived
    double JointDistStart = 0;
    double JointDistEnd = 0;
    qint32 GirderReserved1 = 0;       // unsaved
    QString GirderReservedText1;      // unsaved
    QString GirderReservedText2;      // unsaved
    qint32 GirderReserved2 = 0;       // unsaved
    SectionRecord SectionCentre;      // unsaved
    SectionRecord SectionStart;       // unsaved
    SectionRecord SectionEnd;         // unsaved
    qint32 GirderReserved3 = 0;       // unsaved
    Line2D PlanLine;
    std::array<double, 8> KeptValues8{};
    IdList SleeveIDs; // ascending Position
    qint16 GirderReserved4 = 0;       // unsaved
    qint32 GirderReserved5 = 0;       // unsaved
    QString GridLines;
    QString GirderReservedText3;      // unsaved
    double FloorLoad = 0;
    double TributaryWidth = 0;
    double GirderCheckValue = 0;
    quint8 HalfTributary = 0;
    double GirderKeptValue1 = 0;
    double GirderKeptValue2 = 0;
    quint8 OwnLevels = 0;
    double LevelStart = 0;
    double LevelEnd = 0;
    double LevelValue = 0;
    qint32 Structure = 0; // 1 S造, 2 SRC造
    QString WebGrade;
    qint32 SizeKind = 0;  // 1 rolled inner, 2 rolled outer, 3 built-up
    QString Size;         // "H*B*tw*tf"
    double RCDepth = 0;
    QString FlangeGrade;
    quint8 HasEnds = 0;
    quint8 JointDistEndOwn = 0;
    quint8 EndMemberStart = 0;
    QString WebGradeStart;
    QString FlangeGradeStart;
    qint32 SizeKindStart = 0;
    QString SizeStart;
    double RCDepthStart = 0;
    quint8 EndMemberEnd = 0;
    QString WebGradeEnd;
    QString FlangeGradeEnd;
    qint32 SizeKindEnd = 0;
    QString SizeEnd;
    double RCDepthEnd = 0;
    quint8 UseDirectW = 0;
    double DirectW = 0;
    quint8 UseCapacityW = 0;
    double CapacityPct = 0;
    quint8 UseDeflectionW = 0;
    double DeflectionRatio = 0;
    quint8 UseFloorLoadW = 0;
    double LoadWidth = 0;
    quint8 UseMpLimit = 0;
    quint8 PrintFlag = 0;
    quint8 BeamAutoStress = 0;
    quint8 GirderKeptFlag = 0;
    quint8 Collapsed = 0;
    std::array<KeptPair, 3> KeptPairs{};
    QString GirderKeptText;
    double HoleRatioLimit = 0;
    double MaxHoleMainU = 0;
    double MaxHoleMainD = 0;
    double MaxHoleMainDia = 0;
    double MaxHoleSubU = 0;
    double MaxHoleSubD = 0;
    double MaxHoleSubDia = 0;
    double PitchRatioS = 0;
    double PitchDepthRatioS = 0;
    double PitchValueS = 0;
    qint32 GirderKeptLong2 = 0;
    double GirderKeptValue3 = 0;
    quint8 JointCheck = 0;
    quint8 TaperStart = 0;
    quint8 TaperEnd = 0;
    quint8 AxialPL = 0;
    quint8 AxialVQ = 0;
    double AxialForce = 0;
    std::array<QString, kGirderLinkTexts> LinkTexts; // the first 18 are saved
    GirderOverrides Overrides;

    friend bool operator==(const GirderRecord &, const GirderRecord &) = default;
};
