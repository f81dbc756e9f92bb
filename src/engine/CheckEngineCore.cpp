/*
 * Runs one sleeve-with-ring opening check as a fixed sequence of stages over the shared engine
 * state `m_state`. `Calc_SleeveWithRing` resets the output and sets the ring's calculation method
 * and type group. It then calls `Prepare_Core`, `Run_PlacementLimits`, `Set_RangeText` and
 * `Finish_Core`, in that order, on one `CoreRun` that carries the call, the input, the output, the
 * result code and the flags passed between stages. `Prepare_Core` copies section, ring, position
 * and load data into `m_state` and runs the geometry check. `Run_PlacementLimits` picks a
 * minimum-position routine by support mode and shifts the allowed windows. An `EngineFault` thrown
 * anywhere in the sequence becomes result code 13.
 */
#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"
#include "engine/CoreRun.h"
#include "engine/Edition.h"
#include "engine/EngineArithmetic.h"
#include "engine/Material.h"
#include "engine/ResultCodes.h"
#include "engine/SectionFormulas.h"
#include "state/Globals.h"

#include <algorithm>

using namespace modVelkorCalc;

namespace {

// Calculation method and type group of a ring type code.
quint8 calcMethodOf(quint8 typeCode)
{
    // Codes 1 to 4 give method 1, for which `Prepare_Core` derives `Pr` from the ring diameters.
    // Codes 5 to 15 give method 2. Any other code gives 0, which `Calc_SleeveWithRing` rejects
    // with code 13.
    if (typeCode >= 1 && typeCode <= 4)
        return 1;
    if (typeCode >= 5 && typeCode <= 15)
        return 2;
    return 0;
}

// Every code not listed, including codes outside 1 to 15, falls into group 1. Group 4 makes
// `Prepare_Core` read `bs` from the ring's `PBs` instead of `Bs`.
quint8 typeGroupOf(quint8 typeCode)
{
    switch (typeCode) {
    case 8: return 2;
    case 11:
    case 12: return 3;
    case 14:
    case 15: return 4;
    default: return 1;
    }
}

// The larger of two values, the second only when strictly larger.
double larger(double a, double b)
{
    // When the values are equal, or `b` is NaN, `a` is returned.
    return b > a ? b : a;
}


} // namespace

// Computes `Lp` from the span `L` and `LpW` from `L0` for the `W` calculation, and stores both
// after `Round_PlasticZone`. Edition 17 chooses between an SRC rule, user-given factors and a
// span-to-depth rule. Other editions always compare 0.1 of the span with twice a depth.
void CheckEngine::Calc_PlasticZone(const SleeveCalcInput &in, double rcDepthEnds)
{
    EngineState &s = m_state;
    const double L = s.Work.Span;
    const double L0 = s.Work.L0;
    const double De = s.Work.StrongerEndSection.H;
    const double Dw = s.Work.EndCapacitySection.H;
    const bool src = s.Beam.IsSRC != 0;
    double Lp = 0;
    double LpW = 0;
    // Up to a span/depth ratio of 6 the depth itself is compared, above it twice the depth. Span
    // 3000 with depth 600 gives a ratio of 5, so max(300, 600) = 600. Span 6000 with depth 600
    // gives a ratio of 10, so max(600, 1200) = 1200.
    const auto byDepth = [](double span, double depth) {
        return span / depth <= 6 ? larger(0.1 * span, depth) : larger(0.1 * span, 2 * depth);
    };
    if (engine::isEdition17()) {
        if (src) {
            Lp = larger(0.1 * L, 2 * rcDepthEnds);
            LpW = larger(0.1 * L0, 2 * rcDepthEnds);
        } else if (in.PlasticZoneGiven == 1) {
            // The given factors scale the span and the section depth, and the fixed given value
            // acts as a floor. The largest of the three wins.
            Lp = larger(larger(L * in.PlasticZone_L0, De * in.PlasticZone_D), in.PlasticZoneValue);
            LpW = larger(larger(L0 * in.PlasticZone_L0, Dw * in.PlasticZone_D), in.PlasticZoneValue);
        } else {
            Lp = byDepth(L, De);
            LpW = byDepth(L0, Dw);
        }
    } else if (src) {
        // Outside edition 17 the SRC case uses the same length for `W`, measured on `L` rather
        // than `L0`.
        Lp = larger(0.1 * L, 2 * rcDepthEnds);
        LpW = Lp;
    } else {
        Lp = larger(0.1 * L, 2 * De);
        // Both lengths are measured on `L` here. Only the depth differs: the stronger end for
        // `Lp`, the end-capacity section for `LpW`.
        LpW = larger(0.1 * L, 2 * Dw);
    }
    s.Position.Lp = Round_PlasticZone(Lp);
    s.Position.LpForW = Round_PlasticZone(LpW);
}

std::uint8_t CheckEngine::Calc_SleeveWithRing(const CoreCheckCall &call, const SleeveWork &work,
                                              const RingRecord &ring, const SleeveCalcInput &input,
                                              CoreCheckOutput &out)
{
    // Clearing the whole output first means no field from an earlier ring survives an early
    // return.
    out = CoreCheckOutput{};
    CoreRun run{call, input, out};
    // The one-pin gate needs both a pin mode of at least 26 and a one-pin side. It switches the
    // later stages to the `KataPin` routines and the gate paths in `Set_RangeText`.
    run.onePinGate = gintKataPinMode >= 26 && call.OnePinSide != 0;

    const quint8 method = calcMethodOf(ring.TypeCode);
    // An unknown type code returns before any engine state is written.
    if (method == 0)
        return 13;
    try {
        // Method and group must be set before `Prepare_Core`, which reads them to choose `bs` and
        // how `Pr` or `tRP` is derived.
        m_state.Ring.CalcMethod = method;
        m_state.Ring.TypeGroup = typeGroupOf(ring.TypeCode);
        Prepare_Core(run, work, ring);
        Run_PlacementLimits(run);
        Set_RangeText(run);
        Finish_Core(run);
    } catch (const engine::EngineFault &) {
        // A fault ends the run with code 13. Whatever the stages had already written to `m_state`
        // and to `out` stays as written.
        return 13;
    }
    // This is the geometry code as replaced along the way by the routine, range and final-code
    // rules of the later stages.
    return run.code;
}

// Fills `m_state` from the work, ring and input in dependency order, then runs the geometry check
// whose code seeds `run.code`. `s.Work` and `s.Beam.IsSRC` must be written before
// `Calc_PlasticZone` reads them.
void CheckEngine::Prepare_Core(CoreRun &run, const SleeveWork &work, const RingRecord &ring)
{
    EngineState &s = m_state;
    const SleeveCalcInput &in = run.input;
    const CoreCheckCall &call = run.call;

    s.Ring.SP = ring.SP;
    s.Work = work;
    s.Ring.Ring = ring;
    // Hole forces from an earlier ring would otherwise remain in the shared state.
    s.clearHoleForces();

    // Materials of the section in force and of the end-capacity section.
    SectionQuantities &q = s.Section;
    const SectionRecord &sec = work.SectionInForce;
    q.ZaiKind = qint16(Get_MaterialF(sec.FlangeCode, q.bF));
    // When the web and flange share a material code, the flange strength and kind are reused
    // rather than looked up again.
    if (sec.WebCode == sec.FlangeCode) {
        q.Fw = q.bF;
        q.ZaiKindWeb = q.ZaiKind;
    } else {
        q.ZaiKindWeb = qint16(Get_MaterialF(sec.WebCode, q.Fw));
    }
    const SectionRecord &end = work.EndCapacitySection;
    // For the end-capacity section only the strengths are kept; the returned material kinds are
    // discarded.
    Get_MaterialF(end.FlangeCode, q.bF2);
    Get_MaterialF(end.WebCode, q.Fw2);
    q.F325a = 325.0;
    q.F325b = 325.0;
    // Both minima are capped at 325, whatever the material strengths are.
    q.Fmin1 = std::min({q.bF, q.Fw, 325.0});
    q.Fmin2 = std::min({q.bF2, q.Fw2, 325.0});
    q.Fmax2 = std::max(q.bF2, q.Fw2);

    // Web rank and squash loads.
    q.Rank = Get_WebRank(sec.H, sec.Tw, sec.Tf, q.bF, q.ZaiKind, q.WebRatio);
    run.out.WebRank = q.Rank;
    q.Ny1 = Calc_Ny(sec);
    q.Ny4 = Calc_Ny(work.CentreSection);
    // A zero depth marks a part section as absent. `Ny5` then falls back to the centre section,
    // and `Ny6` to `Ny5`, so it can reach the centre value through two steps.
    q.Ny5 = work.StartPartSection.H == 0 ? q.Ny4 : Calc_Ny(work.StartPartSection);
    q.Ny6 = work.EndPartSection.H == 0 ? q.Ny5 : Calc_Ny(work.EndPartSection);
    q.AN = Calc_AxialRatio(sec, in.AxialForce, q.Ny1);

    // Section, and the flange reduced by the axial force.
    q.B = sec.B;
    q.D = sec.H;
    q.tf = sec.Tf;
    q.tw = sec.Tw;
    q.h = q.D - 2 * q.tf;
    // Built-up sections get a fillet of 0.8 `tw` instead of the section's own `R`.
    q.r = sec.BuiltUp == 1 ? 0.8 * q.tw : sec.R;
    BeamConditions &beam = s.Beam;
    beam.IsSRC = in.IsSRC;
    beam.RCDepthEnds = call.RCDepthEnds;
    beam.RCDepthHole = call.RCDepthHole;
    beam.DepthCheck = in.DepthCheck;
    beam.WebWTRatioCheck = in.WebWTRatioCheck;
    // A zero `MaxRatio` means the default of 2/3.
    beam.MaxRatio = in.MaxRatio == 0 ? 2.0 / 3.0 : in.MaxRatio;
    beam.MaxDiameter = in.MaxDiameter;
    beam.MinHoleCheck = in.MinHoleCheck;
    beam.MinHoleRatio = in.MinHoleRatio;
    beam.MinHoleDiameter = in.MinHoleDiameter;
    if (engine::isEdition17() && in.IsSRC == 0 && in.AxialVQ == 1) {
        // The axial force thins the flange by `AN/(2B)`. For example, `AN` 4000, `B` 200 and `tf`
        // 16 give `tf'` = 16 − 10 = 6, and `h'` grows accordingly.
        q.tfDash = q.tf - engine::checkedDiv(q.AN, 2 * q.B);
        q.hDash = q.D - 2 * q.tfDash;
    } else {
        q.tfDash = q.tf;
        q.hDash = q.h;
    }

    Calc_PlasticZone(in, call.RCDepthEnds);

    // Positions: from the nearer end unless the one-pin beam measures from its fixed end.
    PositionQuantities &pos = s.Position;
    pos.Lh = call.ForcePosition;
    pos.Lh_Real = in.Position;
    pos.Lh_Real2 = in.Position;
    pos.MeasuredFromFarEnd = false;
    // Positions at or past mid-span are measured from the far end: position 7000 on a 10000 span
    // gives `Lh_Real` 3000. The exception is support mode 0 with one-pin side 1, which keeps the
    // raw position. `Lh_Real2` always keeps the raw position.
    if (!(call.SupportMode == 0 && call.OnePinSide == 1) && in.Position >= work.Span / 2) {
        pos.Lh_Real = work.Span - in.Position;
        pos.MeasuredFromFarEnd = true;
    }

    // Ring dimensions and plate quantities.
    RingQuantities &g = s.Ring;
    g.d = ring.D;
    g.bs = g.TypeGroup == 4 ? ring.PBs : ring.Bs;
    g.bsf = ring.T;
    g.d1 = ring.D1;
    g.d2 = ring.D2;
    g.d3 = ring.D3;
    g.d6 = ring.PD6;
    g.w2 = ring.PW2;
    g.Ap = ring.PAP;
    g.ds = ring.PDs;
    g.a = ring.A;
    g.tR = ring.TR;
    g.Pr = 0;
    g.tRP = 0;
    if (g.CalcMethod == 1) {
        // For method 1, 300 and 400 for `d1` and `d2` with `d` 200 give `Pr` = (350 − 200)/2 = 75.
        g.Pr = ((g.d2 + g.d1) / 2 - g.d) / 2;
    } else if (g.bs != 0) {
        // For method 2 the plate area minus the web strip is spread over `bs`, and the result is
        // clamped at 0. A zero `bs` leaves `tRP` at 0.
        g.tRP = (g.Ap - (g.ds - g.d) * q.tw / 2) / g.bs;
        if (g.tRP < 0)
            g.tRP = 0;
    }

    // Load criteria as the placement routines read them.
    LoadQuantities &load = s.Load;
    // The reset keeps load values from an earlier ring from reaching the placement routines.
    load = LoadQuantities{};
    load.WDirect = in.WDirect;
    load.WDirectValue = in.WDirectValue;
    load.WFloorLoad = in.WFloorLoad;
    load.LoadWidth = in.WFloorLoad == 1 ? in.LoadWidth : 0.0;
    if (load.LoadWidth == 0)
        load.LoadWidth = call.SupportMode == 1 ? 3000.0 : work.Span;
    load.FloorLoad = in.WFloorLoad == 1 ? in.FloorLoad : 10000.0;
    // The shear factor is stored as its reciprocal, with 0 meaning 1.
    load.ShearFactor = in.ShearFactor == 0 ? 1.0 : 1.0 / in.ShearFactor;
    load.UltimateFactor = in.UltimateFactor == 0 ? 1.0 : in.UltimateFactor;
    load.CheckRatio = in.CheckRatio == 0 ? 1.0 : in.CheckRatio;
    load.WMpLimit = in.Kind == 1 ? 0 : in.WMpLimit;
    load.WLongTerm = in.WLongTerm;
    // For long-term loading, a percentage of 80 gives a strength ratio of 0.8. Otherwise the ratio
    // is 1 and the percentage 100.
    load.StrengthRatio = in.WLongTerm == 1 ? in.StrengthPercent / 100.0 : 1.0;
    load.StrengthPercent = in.WLongTerm == 1 ? in.StrengthPercent : 100.0;
    load.WDeflection = in.WDeflection;
    if (in.WDeflection == 1)
        load.DeflectionRatios = {in.Deflection, in.Deflection, in.Deflection};
    else
        load.DeflectionRatios = {300.0, 300.0, 250.0};
    // The ratios are indexed by support mode: with the defaults, mode 2 takes 250. Modes above 2
    // get a limit of 0.
    load.DeflectionLimit = call.SupportMode <= 2 ? load.DeflectionRatios[call.SupportMode] : 0.0;
    s.clearCapacityWork();

    // With `d` 200 and `D` 600 this gives RoundUp(100 + max(50, 100)) = 200.
    run.out.EndLimit = RoundUp(g.d / 2 + std::max(q.D / 12, 100.0));

    // Geometry.
    double pClearance = 0;
    // The geometry check also sets `flagA`, `flagB`, the eccentricity and web-ratio flags, the
    // clearance and `s.Eccentricity`, which later stages read.
    run.geometryCode = Chk_SleeveGeometry(work.TaperFlag, call.PlasticZoneConsidered, call.SupportMode,
                                          in.RangeTableRun, call.OnePinSide, run.flagA, run.flagB,
                                          run.eccentricityFlag, run.webRatioFlag, pClearance, in.AxialPL,
                                          in.AxialVQ, in.AxialForce, call.DbFormat, call.CheckOption);
    run.out.Result.PClearance = pClearance;
    // The geometry code is also kept apart so `Finish_Core` can restore it for manual stresses.
    run.code = run.geometryCode;
    run.out.EccentricityLimit = IntPart(s.Eccentricity.eMax);
    g.R = engine::checkedDiv(g.d, q.h);
}

// Gets the minimum hole position and the allowed windows from the routine for the support mode. It
// can move the minimum to just past the plastic zone, adds the joint lengths, and finally computes
// the hole forces at the position.
void CheckEngine::Run_PlacementLimits(CoreRun &run)
{
    EngineState &s = m_state;
    const SleeveCalcInput &in = run.input;
    const CoreCheckCall &call = run.call;
    CoreCheckOutput &out = run.out;
    PlacementWindows &w = out.Windows;
    const bool lh1Only = in.ManualStress;

    std::uint8_t routineCode = 0;
    double minimum = 0;
    QString onePinText;
    // Mode 0 uses the one-pin, linear or fixed routine, mode 1 the one-pin or simple routine, and
    // mode 2 the cantilever routine. Each returns the minimum position and fills `w`.
    switch (call.SupportMode) {
    case 0:
        if (run.onePinGate)
            minimum = Calc_LhLimitKataPin(-1, routineCode, lh1Only, in.JointCheck, w, in.UltimateCheck, in.Kind,
                                          onePinText);
        else if (in.CalcKind == 1)
            minimum = Calc_LhLimitLinear(routineCode, lh1Only, w);
        else
            minimum = Calc_LhLimitFixed(routineCode, lh1Only, in.JointCheck, w, in.UltimateCheck, in.Kind);
        break;
    case 1:
        if (run.onePinGate)
            minimum = Calc_LhLimitKataPin(0, routineCode, lh1Only, 0, w, 0, in.Kind, onePinText);
        else
            minimum = Calc_LhLimitSimple(lh1Only, w);
        break;
    case 2:
        minimum = Calc_LhLimitCantilever(w);
        break;
    default:
        // No routine: nothing of another opening's load may stay in force.
        Reset_LoadAndEndShears();
        break;
    }
    // Only the one-pin routine fills this text. Every other path stores it empty, which clears the
    // text of an earlier ring.
    s.Limits.NewLhInfo = onePinText;

    if (s.Work.StressGivenByHand)
        w.reset();

    // `P` is the first position past the plastic zone.
    const double P = s.Position.Lp + 1;
    const double measuringJoint = s.Work.MeasuringSideJointLength;
    if (call.SupportMode == 0) {
        const bool steel = s.Beam.IsSRC == 0;
        // `flagB` is raised when a rank-3-or-worse steel web, or an SRC section with `flagA`, lies
        // between joints with the joint zone inside the plastic zone. Web-ratio checking must be
        // on.
        if (call.PlasticZoneConsidered && !run.flagB
            && ((s.Section.Rank >= 3 && steel) || (!steel && run.flagA)) && in.WebWTRatioCheck == 1
            && s.Work.BetweenJoints && s.Work.JointDistance < s.Position.Lp && P > measuringJoint + minimum)
            run.flagB = true;
        // The minimum jumps to `P` when it lies beyond the measuring joint plus the routine's
        // minimum. For example, `Lp` 1199 gives `P` 1200; with a joint of 100 and a minimum of
        // 900, 1200 > 1000, so the minimum becomes 1200.
        if ((run.flagA || run.flagB) && P > measuringJoint + minimum) {
            minimum = P;
            run.movedToPlasticZone = true;
        }
        if (routineCode != 0) {
            // The routine's code replaces the current one unless that one is of the general NG
            // kind.
            if (run.code == 0 || Get_NGKind(run.code) != NGKind::General)
                run.code = routineCode;
        }
    }

    double second = minimum;
    // Joint lengths are added to the minima only when the minimum was not moved to `P`, but every
    // set window is always shifted by the start joint length.
    if (!run.movedToPlasticZone) {
        minimum += s.Work.StartJointLength;
        second += s.Work.FinishJointLength;
        out.Result.ZoneOffsetApplied = s.Work.StartJointLength != 0;
    }
    for (int k = 1; k <= 3; ++k) {
        if (w.isSet(k)) {
            w.From[k] += s.Work.StartJointLength;
            w.To[k] += s.Work.StartJointLength;
        }
    }

    // Under the one-pin gate with a flag, each window is clipped to start at `P`. A window left
    // with `From > To` is cleared, and a surviving second window is promoted to first.
    if (run.onePinGate && (run.flagA || run.flagB)) {
        for (int k = 1; k <= 3; ++k) {
            if (w.isSet(k) && w.From[k] < P) {
                w.From[k] = P;
                if (w.From[k] > w.To[k])
                    w.clearWindow(k);
            }
        }
        if (!w.isSet(1) && w.isSet(2))
            w.moveSecondToFirst();
    }
    out.MinPosition = minimum;
    out.SecondMinPosition = second;
    out.Result.MinPositionCapacity = minimum;

    if (call.SupportMode <= 1 && run.onePinGate)
        Calc_HoleForce_KataPin(call.SupportMode, in.UltimateCheck);
    else
        Calc_HoleForce(call.SupportMode, in.UltimateCheck);
}

// The linear case gives no windows and no code. Its minimum is the rounded-up end-distance base,
// used unchanged as both `Lh1` and `EndDistance`.
double CheckEngine::Calc_LhLimitLinear(std::uint8_t &code, bool /*lh1Only*/, PlacementWindows & /*windows*/)
{
    code = 0;
    Reset_LoadAndEndShears();
    LimitQuantities &lim = m_state.Limits;
    lim.Lh1Uncorrected = RoundUp(Calc_EndDistanceBase(m_state.Beam.IsSRC, m_state.Beam.RCDepthHole,
                                                     m_state.Ring.d, m_state.Section.D));
    lim.EndDistance = lim.Lh1Uncorrected;
    lim.Lh1 = lim.Lh1Uncorrected;
    return lim.Lh1;
}
