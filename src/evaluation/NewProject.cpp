/*
 * Builds the content of a fresh project. Make_NewData switches the store to an examined, unlinked
 * state, fills one floor through Make_FloorData, stores it, and then adds the default beam and its
 * single opening through Make_DefaultGirder. The floor must be stored before the beam, because
 * Make_DefaultGirder copies floor 1's design conditions. Make_FloorData also reads floor 1
 * whenever one exists, so later floors share the first floor's ring generation.
 */
#include "evaluation/NewProject.h"

#include "model/GirderDefaults.h"
#include "model/records/FloorSettings.h"
#include "model/VelkorData.h"
#include "model/records/StdRemarks.h"
#include "state/Globals.h"

#include <QDate>

namespace modDummy {

void Make_FloorData(const clsVELKORData &store, const QString &floorName, const QString &projectName,
                    const QString &date, FloorRecord &f, const FloorValues *given)
{
    f.ProjectName = projectName;
    // An empty date becomes today's date in "yy/MM/dd" form. Any non-empty date is kept exactly as
    // given, without parsing.
    f.ProjectDate = date.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yy/MM/dd")) : date;
    f.PersonInCharge = QStringLiteral("設計係員");
    f.FloorName = floorName;
    f.PrintFlag = 1;

    // Without given values, a default-constructed FloorValues supplies the pitch factors and hole
    // ratios, for example PitchRatioS 1.5 and MainU/MainD 2 and 3.
    const FloorValues defaults;
    const FloorValues &v = given ? *given : defaults;
    f.PitchRatioS = v.PitchRatioS;
    f.PitchDepthRatioS = 0;
    f.PitchValueS = 0;
    f.PitchRatioSRC = v.PitchRatioSRC;
    f.HalfTributary = 0;
    f.HoleRatioLimit = 0.5;
    f.MaxHoleMainU = v.MainU;
    f.MaxHoleMainD = v.MainD;
    f.MaxHoleMainDia = 700;
    f.MaxHoleSubU = v.SubU;
    f.MaxHoleSubD = v.SubD;
    f.MaxHoleSubDia = 700;
    f.CalcMode = 2;

    // Once the store has a floor, every new floor copies floor 1's ring generation. Only the first
    // floor of a project takes the global generation table.
    if (store.Get_FloorCount() > 0) {
        FloorRecord first;
        store.Get_Floor(1, first, true);
        f.RingGeneration = first.RingGeneration;
    } else {
        std::copy(gbytDBGeneration.cbegin(), gbytDBGeneration.cend(), f.RingGeneration.begin());
    }

    f.WebWTRatioCheck = 1;
    f.DepthCheck = 1;
    f.PlasticZoneCheck = 1;
    f.UltimateCheck = 1;
    f.ShearFactor = 1.0;
    f.UltimateFactor = 1.0;
    f.CheckRatio = 1.0;

    // With given values the three type switches come from the import. Otherwise all three are on
    // (1), except when the global method type is 4, where all are off.
    const quint8 byMethod = gintMethodType != 4 ? 1 : 0;
    f.UseTypeB = given ? v.UseTypeB : byMethod;
    f.UseTypeS = given ? v.UseTypeS : byMethod;
    f.UseTypeRS = given ? v.UseTypeRS : byMethod;
    f.NGNoDisp = 0;
    f.UseTypeBS = 0;

    f.PlasticZoneGiven = 0;
    f.PlasticZone_D = 2.0;
    f.PlasticZone_L0 = 0.1;
    f.PlasticZoneValue = 0;

    // Both modes are read from the globals at creation and kept in the floor from then on.
    f.VelkorSelectMode = qint16(gintVelkorSelectMode);
    f.KataPinMode = qint16(gintKataPinMode);

    f.DefFloorLoadMain = 10000;
    f.DefFloorLoadSub = 10000;
    f.DefUseCapacity = 1;
    f.DefCapacityPct = 100;
    f.DefUseDeflection = 1;
    f.DefDeflection = 300;
    f.DefDeflectionCant = 250;
    f.DefUseMpLimit = 1;

    f.RemarkListFlag = 1;
    VELKOR_Data::Init_StdRemarks(f.Remarks);
}

// Floor 1 is read first so its design conditions can be copied into the beam
// (CopyDesignConditions). Callers therefore store a floor before calling this, as Make_NewData
// does.
void Make_DefaultGirder(clsVELKORData &store, GirderRecord &g, SleeveRecord &s, qint32 floorId)
{
    FloorRecord first;
    store.Get_Floor(1, first, true);

    // Resetting first keeps no field of the caller's previous beam in the new record.
    g = GirderRecord{};
    g.FloorID = floorId;
    g.BeamCode = 4;
    g.Kind = 0;
    g.Structure = 1;
    g.GirderMark = QStringLiteral("G1");
    g.GridLines = QStringLiteral("X1Y1");
    const QString size = QStringLiteral("400*200*8*13");
    const QString grade = QStringLiteral("400");
    g.SizeKind = 1;
    g.Size = size;
    g.WebGrade = grade;
    g.FlangeGrade = grade;
    g.EndMemberStart = 0;
    g.EndMemberEnd = 0;
    // Both ends repeat the centre section and grade, so the default beam is uniform from start to
    // finish.
    g.SizeKindStart = g.SizeKindEnd = 1;
    g.SizeStart = g.SizeEnd = size;
    g.WebGradeStart = g.FlangeGradeStart = grade;
    g.WebGradeEnd = g.FlangeGradeEnd = grade;

    CopyDesignConditions(first, g);

    g.Span = 0;
    g.UseDirectW = 0;
    g.DirectW = 15.0;
    g.FloorLoad = 10000;
    g.TributaryWidth = 0;
    g.UseFloorLoadW = 1;
    g.LoadWidth = 3000;
    g.UseCapacityW = 1;
    g.CapacityPct = 100;
    g.UseDeflectionW = 1;
    g.DeflectionRatio = 300;
    g.UseMpLimit = 1;
    g.PrintFlag = 1;
    g.BeamAutoStress = 1;
    // The support code is set on the fully filled record, before it is stored.
    VELKOR_Para::Set_SupportCode(g);
    store.Add_Girder(g);

    s = SleeveRecord{};
    s.FloorID = floorId;
    // The opening takes g.GirderID as it stands after Add_Girder, so the beam must be added before
    // the opening is built.
    s.GirderID = g.GirderID;
    // The opening starts at position 0 with diameter 0 and height 200, and its stresses are
    // computed rather than given by hand (AutoStress 1).
    s.Position = 0;
    s.Diameter = 0;
    s.Height = 200;
    s.ShowFigOnNG = 1;
    s.AutoStress = 1;
    store.Add_Sleeve(s);
}

qint32 Make_NewData(clsVELKORData &store)
{
    store.setPrpExamineSys(true);
    store.Set_LinkFlag(false);
    store.Set_LinkVer(1.0);
    FloorRecord floor;
    Make_FloorData(store, QStringLiteral("2FL"), QString(), QString(), floor);
    const qint32 floorId = store.Add_Floor(floor);
    GirderRecord girder;
    SleeveRecord sleeve;
    // The beam and opening records are only filled here for storing. Callers receive just the
    // floor ID.
    Make_DefaultGirder(store, girder, sleeve, floorId);
    return floorId;
}

} // namespace modDummy
