// The project settings kept in floor record 1, with their defaults for a
// project that has no floor yet.
#include "model/VelkorData.h"

#include "core/ComProc.h"
#include "state/Globals.h"

namespace {

// The Ⅱ-line types B, S and R+S are usable unless the サルドーラ line runs.
quint8 defaultTypeFlag()
{
    return gintMethodType == 4 ? 0 : 1;
}

constexpr std::array<qint32, kRingGenerationSlots> kSlotDiameters{
    100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700};

// Slot index of a nominal diameter, or -1 when it has no slot of its own.
int slotOf(qint32 diameter)
{
    for (int i = 0; i < kRingGenerationSlots; ++i)
        if (kSlotDiameters[i] == diameter)
            return i;
    return -1;
}

constexpr int kSlot600 = 12;

} // namespace

void clsVELKORData::pmtd_Edit_VelkorSelectMode(qint16 vintVelkorSelectMode)
{
    FloorRecord floor;
    if (!Get_Floor(1, floor, true))
        return;
    floor.VelkorSelectMode = vintVelkorSelectMode;
    Edit_Floor(floor, true);
}

void clsVELKORData::pmtd_Edit_VelkorKataPinMode(qint16 vintKataPinMode)
{
    FloorRecord floor;
    if (!Get_Floor(1, floor, true))
        return;
    floor.KataPinMode = vintKataPinMode;
    Edit_Floor(floor, true);
}

quint8 clsVELKORData::Get_WebWTRatioCheck() const
{
    return firstFloor() ? firstFloor()->WebWTRatioCheck : 1;
}

quint8 clsVELKORData::Get_DepthCheck() const
{
    return firstFloor() ? firstFloor()->DepthCheck : 1;
}

quint8 clsVELKORData::Get_UltimateCheck() const
{
    return firstFloor() ? firstFloor()->UltimateCheck : 1;
}

quint8 clsVELKORData::Get_UseTypeB() const
{
    return firstFloor() ? firstFloor()->UseTypeB : defaultTypeFlag();
}

quint8 clsVELKORData::Get_UseTypeS() const
{
    return firstFloor() ? firstFloor()->UseTypeS : defaultTypeFlag();
}

quint8 clsVELKORData::Get_UseTypeRS() const
{
    return firstFloor() ? firstFloor()->UseTypeRS : defaultTypeFlag();
}

quint8 clsVELKORData::Get_UseTypeBS() const
{
    return firstFloor() ? firstFloor()->UseTypeBS : 0;
}

quint8 clsVELKORData::Get_PlasticZoneGiven() const
{
    return firstFloor() ? firstFloor()->PlasticZoneGiven : 0;
}

double clsVELKORData::Get_PlasticZone_D() const
{
    return firstFloor() ? firstFloor()->PlasticZone_D : 2.0;
}

double clsVELKORData::Get_PlasticZone_L0() const
{
    return firstFloor() ? firstFloor()->PlasticZone_L0 : 0.1;
}

double clsVELKORData::Get_PlasticZoneValue() const
{
    return firstFloor() ? firstFloor()->PlasticZoneValue : 0.0;
}

qint16 clsVELKORData::Get_VelkorSelectMode() const
{
    return firstFloor() ? firstFloor()->VelkorSelectMode : qint16(gintVelkorSelectMode);
}

qint16 clsVELKORData::Get_KataPinMode() const
{
    return firstFloor() ? firstFloor()->KataPinMode : qint16(gintKataPinMode);
}

quint8 clsVELKORData::Get_NGNoDisp() const
{
    return firstFloor() ? firstFloor()->NGNoDisp : 0;
}

double clsVELKORData::Get_UltimateFactor() const
{
    return firstFloor() ? firstFloor()->UltimateFactor : 1.0;
}

double clsVELKORData::Get_CheckRatio() const
{
    return firstFloor() ? firstFloor()->CheckRatio : 1.0;
}

double clsVELKORData::Get_ShearFactor() const
{
    return firstFloor() ? firstFloor()->ShearFactor : 1.0;
}

bool clsVELKORData::Chk_PlasticZone(qint32 /*ignored*/, quint8 kind, quint8 supportCode,
                                    quint8 beamChoice) const
{
    return Chk_PlasticZone2(kind, supportCode, beamChoice);
}

bool clsVELKORData::Chk_PlasticZone2(quint8 kind, quint8 supportCode, quint8 beamChoice) const
{
    // Only a 大梁 that is not pinned at both ends forms a plastic zone.
    if (kind != 0 || supportCode == 2)
        return false;
    switch (beamChoice) {
    case 0:
        return firstFloor() && firstFloor()->PlasticZoneCheck == 1;
    case 1:
        return false;
    default:
        return true;
    }
}

quint8 clsVELKORData::Get_RingGenerationBySize(double diameter) const
{
    // Left open for a project without a floor: it always has one when asked,
    // and 0 (the first generation) is the neutral answer.
    if (!firstFloor())
        return 0;
    const int slot = slotOf(zPBComProc::CLngSafe(diameter));
    return firstFloor()->RingGeneration[slot < 0 ? kSlot600 : slot];
}

quint8 clsVELKORData::Get_RingGeneration(qint32 typeCode)
{
    if (typeCode >= 1 && typeCode <= 4)
        return 0;
    if (typeCode >= 5 && typeCode <= 7)
        return 1;
    if (typeCode >= 8 && typeCode <= 13)
        return 2;
    if (typeCode == 14 || typeCode == 15)
        return 3;
    return 0;
}

bool clsVELKORData::Chk_RingModelUsable(double d, qint32 typeCode) const
{
    if (!firstFloor())
        return false;
    // Unlike the diameter lookup there is no fall-back slot here.
    const int slot = slotOf(zPBComProc::CLngSafe(d));
    return slot >= 0 && Get_RingGeneration(typeCode) == firstFloor()->RingGeneration[slot];
}
