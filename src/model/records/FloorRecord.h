#pragma once

#include "model/records/IdList.h"
#include "model/records/RemarkLists.h"

#include <QString>

#include <array>

// Number of ring-generation slots: one per nominal hole diameter
// 100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700 mm.
inline constexpr int kRingGenerationSlots = 15;

// One floor. Floor record 1 (the first of the store's table) doubles as the
// project record: the fields commented "floor 1" are the project settings,
// the other floors carry copies. A default-constructed record is all 0 and
// empty, as the store hands out when there is no floor; the values of a new
// project are set by the new-project builder.
// Fields not written to the data file are marked "unsaved".
struct FloorRecord
{
    qint32 FloorID = 0;
    QString FloorName;
    QString DrawingFile;      // drawing-tool mode only; empty here
    qint32 FloorReserved = 0; // unsaved
    double FloorLevel = 0;
    double FloorKeptValue1 = 0;
    IdList AssistLineIDs;
    IdList AssistCircleIDs;
    IdList AssistArcIDs;
    IdList AssistTextIDs;
    IdList KeptIDs;
    IdList GirderIDs; // in the order of the store's beam table
    bool KeyPlanFlag = false;
    double KeyPlanOffsetX = 0;
    double KeyPlanOffsetY = 0;
    QString ProjectDate;    // floor 1
    QString PersonInCharge; // floor 1
    QString ProjectName;    // floor 1; may hold line breaks
    double PitchRatioS = 0;      // floor 1
    double PitchDepthRatioS = 0; // floor 1
    double PitchValueS = 0;      // floor 1
    double PitchRatioSRC = 0;    // floor 1
    quint8 HalfTributary = 0;    // floor 1
    double HoleRatioLimit = 0;   // floor 1
    double MaxHoleMainU = 0;     // floor 1
    double MaxHoleMainD = 0;
    double MaxHoleMainDia = 0;
    double MaxHoleSubU = 0;
    double MaxHoleSubD = 0;
    double MaxHoleSubDia = 0;
    quint8 WebWTRatioCheck = 0;  // floor 1
    quint8 DepthCheck = 0;       // floor 1
    quint8 PlasticZoneCheck = 0; // floor 1
    quint8 PrintFlag = 0;
    quint8 StudyMode = 0; // floor 1
    quint8 CalcMode = 0;  // floor 1
    std::array<quint8, kRingGenerationSlots> RingGeneration{}; // floor 1
    qint32 OrderNo = 0;
    quint8 UltimateCheck = 0;  // floor 1
    double ShearFactor = 0;    // floor 1
    double UltimateFactor = 0; // floor 1
    quint8 UseTypeB = 0;       // floor 1
    quint8 NGNoDisp = 0;       // floor 1
    quint8 UseTypeS = 0;       // floor 1
    quint8 UseTypeRS = 0;      // floor 1
    quint8 UseTypeBS = 0;      // floor 1
    quint8 PlasticZoneGiven = 0; // floor 1
    double PlasticZone_D = 0;
    double PlasticZone_L0 = 0;
    double PlasticZoneValue = 0;
    qint16 VelkorSelectMode = 0; // floor 1
    quint8 NoRingCheck = 0;      // floor 1
    double NoRingMainU = 0;
    double NoRingMainD = 0;
    double NoRingMainDia = 0;
    double NoRingSubU = 0;
    double NoRingSubD = 0;
    double NoRingSubDia = 0;
    double CheckRatio = 0;   // floor 1
    qint16 KataPinMode = 0;  // floor 1
    quint8 RemarkListFlag = 0; // floor 1
    RemarkLists Remarks;       // floor 1
    double DefFloorLoadMain = 0; // floor 1
    double DefFloorLoadSub = 0;
    quint8 DefUseCapacity = 0;
    double DefCapacityPct = 0;
    quint8 DefUseDeflection = 0;
    double DefDeflection = 0;
    double DefDeflectionCant = 0;
    quint8 DefUseMpLimit = 0;
    quint8 NGAssignMode = 0; // unsaved

    friend bool operator==(const FloorRecord &, const FloorRecord &) = default;
};
