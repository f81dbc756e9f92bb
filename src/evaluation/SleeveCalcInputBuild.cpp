/*
 * Fills the engine input of one opening from the store, its beam, the opening and the least-hole
 * record. The first build of a run reads the parameter set once, under a lock, through a
 * replaceable reader. Every list place uses the stored diameter and position except the opening's
 * own, which uses its working values. The beam's per-beam override bytes and floor 1's settings
 * combine through byChoice. Set_RangeTableHoleLevel reads the section that Make_SleeveCalcInput
 * put into the input, so it must run afterwards.
 */
#include "evaluation/SleeveCalcInputBuild.h"

#include "core/CADProc.h"
#include "engine/EngineArithmetic.h"
#include "model/ModelGlobals.h"
#include "model/para/ParaIni.h"
#include "model/VelkorData.h"

#include <QMutex>

namespace modDummy {

namespace {

// The parameter set is read by the first build of a run and never again:
// one file read per run, not one per opening.
bool gParaIniLoaded = false;

// The parameter set's own reader fills gudtPara unless another is installed.
ParaIniReader &paraIniReader()
{
    // The default reader writes into the global gudtPara. setParaIniReader can replace it, for
    // example to supply other values.
    static ParaIniReader reader = [](const QString &folder, const QString &fileName) {
        modKVVELKORConnect::Read_ParaIni(gudtPara, folder, fileName);
    };
    return reader;
}

void readParameterSetOnce()
{
    // Openings may be evaluated on several threads: one of them reads.
    static QMutex reading;
    // The lock is held through the read, so other threads wait until gParaIniLoaded is set instead
    // of reading the file a second time.
    const QMutexLocker locked(&reading);
    if (gParaIniLoaded)
        return;
    // An empty reader skips the file but still marks the set as loaded. After that, only
    // ResetParaIniLoaded leads to another read.
    if (paraIniReader())
        paraIniReader()(QString(), QStringLiteral("VELKORPara_2.ini"));
    gParaIniLoaded = true;
}

// A per-beam choice byte: 0 takes floor 1's setting, 1 is off, anything else on.
quint8 byChoice(quint8 choice, quint8 floorSetting)
{
    // For example, choice 0 with floor setting 1 gives 1, choice 1 gives 0, and choice 2 gives 1
    // whatever floor 1 says.
    if (choice == 0)
        return floorSetting;
    return choice == 1 ? 0 : 1;
}

bool hasOwnEndSections(const GirderRecord &g)
{
    // Only beams of kind 0 or 2 take end sections of their own. Other kinds keep the centre
    // section at both ends.
    return g.Kind == 0 || g.Kind == 2;
}

} // namespace

void setParaIniReader(ParaIniReader reader)
{
    // Replacing the reader does not clear the loaded flag. If a run has already read the set, the
    // new reader runs only after ResetParaIniLoaded.
    paraIniReader() = std::move(reader);
}

void ResetParaIniLoaded()
{
    gParaIniLoaded = false;
}

void Make_SleeveCalcInput(const clsVELKORData &store, const MinHoleRecord &minHole,
                          const GirderRecord &girder, const SleeveRecord &sleeve,
                          bool rangeTableMode, quint8 rangeTableRun, SleeveCalcInput &input)
{
    // The input is reset first, so nothing from a previous opening remains.
    input = SleeveCalcInput{};
    readParameterSetOnce();

    // The opening's own working d and Lh stand in the lists, not the stored ones.
    const qsizetype count = girder.SleeveIDs.size();
    input.Diameters.resize(count);
    input.Positions.resize(count);
    for (qsizetype i = 0; i < count; ++i) {
        const qint32 id = girder.SleeveIDs[i];
        if (id == sleeve.SleeveID) {
            input.Diameters[i] = sleeve.Diameter;
            input.Positions[i] = sleeve.Position;
            // HoleIndex counts from 1. It stays 0 when the opening is not listed in the beam's
            // SleeveIDs.
            input.HoleIndex = qint16(i + 1);
        } else {
            SleeveRecord other;
            store.Get_Sleeve(id, other);
            input.Diameters[i] = other.Diameter;
            input.Positions[i] = other.Position;
        }
    }

    double u = 0, d = 0, dia = 0;
    modVelkorCalc::Select_ByGirderKind(girder.Kind, girder.MaxHoleMainU, girder.MaxHoleMainD,
                                       girder.MaxHoleMainDia, girder.MaxHoleSubU,
                                       girder.MaxHoleSubD, girder.MaxHoleSubDia, u, d, dia);
    // Without a lower value the ratio defaults to 2/3 (1/3 for the least hole). For example, u 2
    // and d 3 give 0.667.
    input.MaxRatio = d == 0 ? 2.0 / 3.0 : u / d;
    input.MaxDiameter = dia;

    input.MinHoleCheck = minHole.Flag == 1;
    modVelkorCalc::Select_ByGirderKind(girder.Kind, minHole.MainU, minHole.MainD, minHole.MainDia,
                                       minHole.SubU, minHole.SubD, minHole.SubDia, u, d, dia);
    input.MinHoleRatio = d == 0 ? 1.0 / 3.0 : u / d;
    input.MinHoleDiameter = dia;

    input.AllowTypeJ = 1;
    input.AllowTypeM = 1;
    input.CalcKind = 2;
    input.WebWTRatioCheck = store.Get_WebWTRatioCheck();
    input.DepthCheck = store.Get_DepthCheck();
    input.Diameter = sleeve.Diameter;
    input.RingGeneration = store.Get_RingGenerationBySize(sleeve.Diameter);

    input.SectionCentre = girder.SectionCentre;
    input.OnePin = girder.OnePin;
    input.Span = girder.Span;
    // The hole level is the negative of the stored height, so a height of 200 gives −200.
    input.HoleLevel = -sleeve.Height;
    input.Position = sleeve.Position;
    input.Kind = girder.Kind;
    input.SupportCode = girder.SupportCode;
    input.ConsiderW = girder.HalfTributary;

    // End parts: a 小梁 keeps the centre section at both ends but still takes
    // the start joint distance for both.
    input.SectionLeft = input.SectionRight = girder.SectionCentre;
    input.RCDepthLeft = input.RCDepthRight = girder.RCDepth;
    if (girder.HasEnds == 1) {
        input.JointDistLeft = input.JointDistRight = girder.JointDistStart;
        if (hasOwnEndSections(girder) && girder.EndMemberStart == 1) {
            input.SectionLeft = input.SectionRight = girder.SectionStart;
            input.RCDepthLeft = input.RCDepthRight = girder.RCDepthStart;
            input.TaperLeft = input.TaperRight = girder.TaperStart;
        }
        if (hasOwnEndSections(girder) && girder.EndMemberEnd == 1) {
            // The right joint distance changes from the start value only when the finish end has
            // its own distance.
            if (girder.JointDistEndOwn == 1)
                input.JointDistRight = girder.JointDistEnd;
            input.SectionRight = girder.SectionEnd;
            input.RCDepthRight = girder.RCDepthEnd;
            input.TaperRight = girder.TaperEnd;
        }
    }

    input.JointCheck = girder.JointCheck;
    if (rangeTableMode) {
        // In range-table mode a zero span becomes 1.0 and a zero joint distance becomes 0.000001,
        // with zero judged within a 0.001 tolerance. Both ends change together.
        if (zPBCADProc::ChkEqualTol(input.Span, 0, 0.001))
            input.Span = 1.0;
        if (girder.HasEnds == 1 && zPBCADProc::ChkEqualTol(input.JointDistLeft, 0, 0.001))
            input.JointDistLeft = input.JointDistRight = 0.000001;
    }

    // With a direct W, WDirect is set only for a positive value, but ConsiderW is forced to 1
    // either way. The floor-load fields keep their reset values.
    if (girder.UseDirectW == 1) {
        if (girder.DirectW > 0) {
            input.WDirect = 1;
            input.WDirectValue = girder.DirectW;
        }
        input.ConsiderW = 1;
    } else {
        input.WFloorLoad = girder.UseFloorLoadW;
        input.FloorLoad = girder.FloorLoad;
        input.LoadWidth = girder.LoadWidth;
        input.WLongTerm = girder.UseCapacityW;
        input.StrengthPercent = girder.CapacityPct;
        input.WDeflection = girder.UseDeflectionW;
        input.Deflection = girder.DeflectionRatio;
        input.WMpLimit = girder.UseMpLimit;
    }

    // The ten hand-given stresses are copied only when stresses are not computed. Otherwise they
    // stay at their reset values.
    input.StressGivenByHand = sleeve.AutoStress == 0;
    if (sleeve.AutoStress == 0) {
        const auto &s = sleeve.ManualStress;
        input.Mdl = s[kMdl];
        input.Qdl = s[kQdl];
        input.Mds1 = s[kMds1];
        input.Qds1 = s[kQds1];
        input.Mds2 = s[kMds2];
        input.Qds2 = s[kQds2];
        input.Mdu1 = s[kMdu1];
        input.Qdu1 = s[kQdu1];
        input.Mdu2 = s[kMdu2];
        input.Qdu2 = s[kQdu2];
        input.ManualStress = true;
    }

    input.IsSRC = girder.Structure == 2 ? 1 : 0;
    input.RCDepth = girder.RCDepth;
    input.SRCEndZone = girder.GirderCheckValue;

    const GirderOverrides &ovr = girder.Overrides;
    input.UltimateCheck = byChoice(ovr.OvrUltimateCheck, store.Get_UltimateCheck());
    input.UseTypeB = byChoice(ovr.OvrUseTypeB, store.Get_UseTypeB());
    input.UseTypeS = byChoice(ovr.OvrUseTypeS, store.Get_UseTypeS());
    input.UseTypeRS = byChoice(ovr.OvrUseTypeRS, store.Get_UseTypeRS());
    input.UseTypeBS = store.Get_UseTypeBS();
    input.ShearFactor = store.Get_ShearFactor();
    input.UltimateFactor = store.Get_UltimateFactor();
    input.CheckRatio = store.Get_CheckRatio();

    input.AxialPL = girder.AxialPL;
    input.AxialVQ = girder.AxialVQ;
    input.AxialForce = girder.AxialForce;

    // Override 0 takes all four plastic-zone values from floor 1. Override 1 means not given (0),
    // and any other value means given (1). In both cases the override's own D, L0 and value are
    // used.
    if (ovr.OvrPlasticZoneGiven == 0) {
        input.PlasticZoneGiven = store.Get_PlasticZoneGiven();
        input.PlasticZone_D = store.Get_PlasticZone_D();
        input.PlasticZone_L0 = store.Get_PlasticZone_L0();
        input.PlasticZoneValue = store.Get_PlasticZoneValue();
    } else {
        input.PlasticZoneGiven = ovr.OvrPlasticZoneGiven != 1 ? 1 : 0;
        input.PlasticZone_D = ovr.OvrPlasticZone_D;
        input.PlasticZone_L0 = ovr.OvrPlasticZone_L0;
        input.PlasticZoneValue = ovr.OvrPlasticZoneValue;
    }
    input.PlasticZoneChoice = ovr.OvrPlasticZone;

    input.RangeTableRun = rangeTableRun;
}

void Make_SleeveCalcInput(const MinHoleRecord &minHole, const GirderRecord &girder,
                          const SleeveRecord &sleeve, bool rangeTableMode, quint8 rangeTableRun,
                          SleeveCalcInput &input)
{
    // Without an open project the settings of floor 1 take their defaults.
    static const clsVELKORData noProject;
    // With no project open, the data of the static empty store stands in.
    Make_SleeveCalcInput(gclsVelkorData ? *gclsVelkorData : noProject, minHole, girder, sleeve,
                         rangeTableMode, rangeTableRun, input);
}

void Set_RangeTableHoleLevel(const GirderRecord &girder, bool rangeTableMode,
                             SleeveCalcInput &input)
{
    // The hole moves to mid-depth of the start section, so H 400 gives −200. This happens only in
    // range-table mode, for a beam with ends of its own kind whose start member is set.
    if (rangeTableMode && girder.HasEnds == 1 && hasOwnEndSections(girder)
        && girder.EndMemberStart == 1)
        input.HoleLevel = -input.SectionLeft.H / 2;
}

} // namespace modDummy
