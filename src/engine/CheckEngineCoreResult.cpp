/*
 * Fills `RingCheckResult` from the engine state left by the earlier stages, runs the long-term,
 * short-term and ultimate moment-shear checks, settles the final and second codes, and runs the
 * placement checks on the result. `Finish_Core` is the last stage of `Calc_SleeveWithRing`. It
 * reads `m_state` and the flags in `CoreRun` set by `Prepare_Core`, `Run_PlacementLimits` and
 * `Set_RangeText`. Capacities are converted to kN and kN·m with `ForceKN` and `MomentKNm`, while
 * hole forces are copied as they are. When `m_trace` is set, `Write_Trace` adds labelled lines of
 * the intermediate values to the result.
 */
#include "engine/CheckEngine.h"

#include "engine/CoreRun.h"
#include "engine/Material.h"
#include "engine/PlacementChecks.h"
#include "engine/ResultCodes.h"
#include "engine/Units.h"

#include "core/NumberText.h"

using namespace modVelkorCalc;
using engine::ForceKN;
using engine::MomentKNm;

namespace {

// value / divisor, 0 when the divisor is 0.
double ratio(double value, double divisor)
{
    // A zero limit gives a ratio of 0, which the `<= 1.0` tests below count as passing.
    return divisor == 0 ? 0.0 : value / divisor;
}

// The end shears in the result's unit, kN; the distances stay as they are.
EndShearQuantities shearsInKN(EndShearQuantities s)
{
    // Each listed shear field is converted in place on the copy, so `m_state` keeps its own units.
    for (double *q : {&s.Qk, &s.QkDash, &s.QkDDash, &s.Qm, &s.QmDash, &s.QmDDash, &s.Qk1, &s.Qk1Dash, &s.Qk1DDash,
                      &s.Qk2, &s.Qk2Dash, &s.Qk2DDash, &s.Qm1, &s.Qm1Dash, &s.Qm1DDash, &s.Qm2, &s.Qm2Dash,
                      &s.Qm2DDash})
        *q = ForceKN(*q);
    return s;
}

} // namespace

void CheckEngine::Finish_Core(CoreRun &run)
{
    EngineState &s = m_state;
    RingCheckResult &r = run.out.Result;
    const SleeveCalcInput &in = run.input;
    const CoreCheckCall &call = run.call;
    HoleForceQuantities &f = s.Forces;
    const CapacityQuantities &cap = s.Capacity;

    // Forces as computed, then the hand-given ones in force.
    const HoleForceQuantities computed = f;
    if (s.Work.StressGivenByHand) {
        // The hand values come in moment-shear pairs: long term, short term case 1 and 2, then
        // ultimate case 1 and 2.
        const auto &h = s.Work.HandStresses;
        f.Mdlh = h[0];
        f.Qdlh = h[1];
        f.Mdsh1 = h[2];
        f.Qdsh1 = h[3];
        f.Mdsh2 = h[4];
        f.Qdsh2 = h[5];
        f.Mduh1 = h[6];
        f.Qduh1 = h[7];
        f.Mduh2 = h[8];
        f.Qduh2 = h[9];
    }

    r.Malh = MomentKNm(cap.Malh);
    r.Malhf = MomentKNm(cap.Malhf);
    r.Qalh = ForceKN(cap.Qalh);
    r.Mash = MomentKNm(cap.Mash);
    r.Mashf = MomentKNm(cap.Mashf);
    r.Qash = ForceKN(cap.Qash);
    r.Muh = MomentKNm(cap.Muh);
    r.Muhf = MomentKNm(cap.Muhf);
    r.Quh = ForceKN(cap.Quh);
    // The same `n` feeds every `Chk_MQ` call below.
    const double n = cap.n;
    // Only girder kind 0 in support mode 0 lets a short-term or ultimate failure set code 9 and
    // the NG flags.
    const bool governs = in.Kind == 0 && call.SupportMode == 0;

    // Long-term.
    double limit = 0;
    // A long-term failure only raises `longTermNG`, which reaches the placement check; it does not
    // change the code here.
    if (!Chk_MQ(1, f.Mdlh, f.Qdlh, r.Malh, r.Malhf, r.Qalh, n, limit))
        run.longTermNG = true;
    f.Mdl_Right = limit;
    r.Mdl = f.Mdlh;
    r.Qdl = f.Qdlh;
    r.Mdl_Right = limit;
    r.MdlCalc = computed.Mdlh;
    r.QdlCalc = computed.Qdlh;

    // A pair of load cases: case 2 governs only when case 1 passes and it fails.
    const auto pair = [&](std::uint8_t kind, double M1, double Q1, double M2, double Q2, double Mp, double M0,
                          double Qu, double &right1, double &right2, bool &ng) {
        double limit1 = 0;
        double limit2 = 0;
        const bool ok1 = Chk_MQ(kind, M1, Q1, Mp, M0, Qu, n, limit1);
        const bool ok2 = Chk_MQ(kind, M2, Q2, Mp, M0, Qu, n, limit2);
        right1 = limit1;
        right2 = limit2;
        if (governs && (!ok1 || !ok2)) {
            if (run.code == 0)
                run.code = 9;
            ng = true;
        }
        // When both cases fail, or both pass, case 1 is reported.
        return ok1 && !ok2 ? 2 : 1;
    };
    const int shortCase = pair(2, f.Mdsh1, f.Qdsh1, f.Mdsh2, f.Qdsh2, r.Mash, r.Mashf, r.Qash, r.Mds_Right1,
                               r.Mds_Right2, run.shortTermNG);
    // Index 0 is unused so the case numbers 1 and 2 index the arrays directly.
    r.MdsCase = {0, f.Mdsh1, f.Mdsh2};
    r.QdsCase = {0, f.Qdsh1, f.Qdsh2};
    r.MdsCalc = {0, computed.Mdsh1, computed.Mdsh2};
    r.QdsCalc = {0, computed.Qdsh1, computed.Qdsh2};
    r.Mds = r.MdsCase[shortCase];
    r.Qds = r.QdsCase[shortCase];
    r.Mds_Right = shortCase == 2 ? r.Mds_Right2 : r.Mds_Right1;

    const int ultimateCase = pair(3, f.Mduh1, f.Qduh1, f.Mduh2, f.Qduh2, r.Muh, r.Muhf, r.Quh, r.Mdu_Right1,
                                  r.Mdu_Right2, run.ultimateNG);
    r.MduCase = {0, f.Mduh1, f.Mduh2};
    r.QduCase = {0, f.Qduh1, f.Qduh2};
    r.MduCalc = {0, computed.Mduh1, computed.Mduh2};
    r.QduCalc = {0, computed.Qduh1, computed.Qduh2};
    r.Mdu = r.MduCase[ultimateCase];
    r.Qdu = r.QduCase[ultimateCase];
    r.Mdu_Right = ultimateCase == 2 ? r.Mdu_Right2 : r.Mdu_Right1;

    // Every other value of the check.
    r.uQd = cap.uQd;
    r.Muef = MomentKNm(cap.Muef);
    r.Mpw = MomentKNm(cap.Mpw);
    r.Mps = MomentKNm(cap.Mps);
    r.Msp = MomentKNm(cap.Msp);
    r.MpwpDash = MomentKNm(cap.MpwpDash);
    r.Mpsp = MomentKNm(cap.Mpsp);
    r.dDash = cap.dDash;
    r.Que = ForceKN(cap.Que);
    r.Que_Edge = ForceKN(cap.Que_Edge);
    r.Qase = ForceKN(cap.Qase);
    r.Mue = MomentKNm(cap.Mue);
    r.Mase = MomentKNm(cap.Mase);
    r.sQd = cap.sQd;
    r.eMax = s.Eccentricity.eMax;
    r.Ze = cap.Ze;
    r.Male = MomentKNm(cap.Male);
    r.Qale = ForceKN(cap.Qale);

    r.Mdsh1 = f.Mdsh1;
    r.Qdsh1 = f.Qdsh1;
    r.Mdsh2 = f.Mdsh2;
    r.Qdsh2 = f.Qdsh2;
    r.Mdlh = f.Mdlh;
    r.Qdlh = f.Qdlh;
    r.W = s.Load.W;
    r.WCase = s.Load.WCase;
    r.WCaseFigure = WCaseFigureOf(s.Load.WCase);
    // The use flags are taken in the order 4, 2, 3, 5 from `WUse`.
    r.WCaseUse = {s.Load.WUse[4], s.Load.WUse[2], s.Load.WUse[3], s.Load.WUse[5]};
    r.Mduh1 = f.Mduh1;
    r.Qduh1 = f.Qduh1;
    r.Mduh2 = f.Mduh2;
    r.Qduh2 = f.Qduh2;

    r.Lh = s.Position.Lh;
    r.Lh_Real = s.Position.Lh_Real;
    r.Lh_Real2 = s.Position.Lh_Real2;
    r.LoadWidth = s.Load.LoadWidth;
    r.Pr = s.Ring.Pr;
    r.tR = s.Ring.tR;
    r.n = cap.n;
    r.Z = cap.Z;
    r.Zf = cap.Zf;
    r.I = cap.I;
    r.Limits = s.Limits;
    r.Coefficients = s.Coefficients;

    const EccentricityQuantities &e = s.Eccentricity;
    r.eHole = e.eHole;
    r.e1 = e.e1;
    r.e2 = e.e2;
    r.e3 = e.e3;
    r.L = s.Work.Span;
    r.HoleLevel = s.Work.HoleLevel;
    r.ZoneLength = s.Work.JointDistance;
    r.JointCheck = in.JointCheck;
    r.OnePinSide = call.OnePinSide;
    const SectionQuantities &q = s.Section;
    r.bF = q.bF;
    r.Fw = q.Fw;
    r.bF2 = q.bF2;
    r.Fw2 = q.Fw2;
    r.B = q.B;
    r.D = q.D;
    r.tf = q.tf;
    r.tw = q.tw;
    r.h = q.h;
    r.r = q.r;
    const RingQuantities &g = s.Ring;
    r.d = g.d;
    r.bs = g.bs;
    r.bsf = g.bsf;
    r.d1 = g.d1;
    r.d2 = g.d2;
    r.d3 = g.d3;
    r.d6 = g.d6;
    r.w2 = g.w2;
    r.Ap = g.Ap;
    r.ds = g.ds;
    r.R = g.R;
    r.FloorLoad = s.Load.FloorLoad;
    r.MaxRatio = s.Beam.MaxRatio;
    r.MaxDiameter = s.Beam.MaxDiameter;
    r.ZaiKind = q.ZaiKind;
    r.ZaiKindWeb = q.ZaiKindWeb;
    r.Rank = q.Rank;
    r.RCDepthEnd = s.Beam.RCDepthEnds;
    r.Lp = s.Position.Lp;
    r.RingValue = g.Ring.Extra1;
    r.a = g.a;
    r.Ring = g.Ring;
    r.ConsiderW = s.Work.ConsiderW;
    r.GirderKind = in.Kind;
    r.SupportMode = call.SupportMode;

    r.Section = s.Work.SectionInForce;
    r.SectionEnd = s.Work.EndCapacitySection;
    r.IsSRC = s.Beam.IsSRC;
    r.MinPositionMoved = run.movedToPlasticZone;
    r.StrengthPercent = s.Load.StrengthPercent;
    r.DeflectionLimit = s.Load.DeflectionLimit;
    r.WebRatio = q.WebRatio;
    r.MinHoleCheck = s.Beam.MinHoleCheck;
    r.MinHoleRatio = s.Beam.MinHoleRatio;
    r.MinHoleDiameter = s.Beam.MinHoleDiameter;
    r.MinPosition = run.out.MinPosition;
    r.Shears = shearsInKN(s.Shears);
    r.ZoneOK = call.ZoneOK;
    r.ZoneOrderRecord = call.Zone;
    r.AxialOptPL = in.AxialPL;
    r.AxialOptVQ = in.AxialVQ;
    r.AxialForce = in.AxialForce;

    // Check ratios; exactly 1 passes.
    r.RatioMl = ratio(r.Mdl, r.Mdl_Right);
    r.RatioQl = ratio(r.Qdl, r.Qalh);
    r.OkL = r.RatioMl <= 1.0 && r.RatioQl <= 1.0;
    const std::array<double, 3> msRight{0, r.Mds_Right1, r.Mds_Right2};
    const std::array<double, 3> muRight{0, r.Mdu_Right1, r.Mdu_Right2};
    for (int i = 1; i <= 2; ++i) {
        r.RatioMs[i] = ratio(r.MdsCase[i], msRight[i]);
        r.RatioQs[i] = ratio(r.QdsCase[i], r.Qash);
        r.OkS[i] = r.RatioMs[i] <= 1.0 && r.RatioQs[i] <= 1.0;
        r.RatioMu[i] = ratio(r.MduCase[i], muRight[i]);
        r.RatioQu[i] = ratio(r.QduCase[i], r.Quh);
        r.OkU[i] = r.RatioMu[i] <= 1.0 && r.RatioQu[i] <= 1.0;
    }

    if (m_trace)
        Write_Trace(r, run.out.Windows);

    // The final code and the code beside it.
    if (in.ManualStress) {
        // With manual stresses the code returns to the geometry code, dropping every code set
        // after it.
        run.code = run.geometryCode;
    } else if (run.code != 0) {
        const NGKind kind = Get_NGKind(run.code);
        // An `Lh` code gets second code 5 for eccentricity, else 14 for web ratio. A
        // width-thickness code with eccentricity becomes 5, with 14 beside it. An eccentricity
        // code gets 14 for web ratio.
        if (kind == NGKind::Lh) {
            if (run.eccentricityFlag)
                run.out.SecondCode = 5;
            else if (run.webRatioFlag)
                run.out.SecondCode = 14;
        } else if (kind == NGKind::WidthThickness) {
            if (run.eccentricityFlag) {
                run.code = 5;
                run.out.SecondCode = 14;
            }
        } else if (kind == NGKind::Eccentricity) {
            if (run.webRatioFlag)
                run.out.SecondCode = 14;
        }
    }

    PlacementCheckInput p;
    p.Input = &in;
    // The placement check sees the final code just settled, together with the three NG flags.
    p.CandidateCode = run.code;
    p.TaperFlag = s.Work.TaperFlag;
    p.StressGivenByHand = s.Work.StressGivenByHand;
    p.GoverningDepth = s.Work.StrongerEndSection.H;
    p.MaxRatio = s.Beam.MaxRatio;
    p.Plastic = call.PlasticZoneConsidered;
    p.EndMode = call.SupportMode;
    p.AxialPL = in.AxialPL;
    p.AxialVQ = in.AxialVQ;
    p.LongTermFailed = run.longTermNG;
    p.ShortTermFailed = run.shortTermNG;
    p.UltimateFailed = run.ultimateNG;
    p.MinEndDistance = run.out.EndLimit;
    p.NewOnePin = run.onePinGate;
    p.WorkSpan = s.Work.Span;
    p.Lp = s.Position.Lp;
    p.LhReal = s.Position.Lh_Real;
    p.MeasuredFromFinishEnd = s.Position.MeasuredFromFarEnd;
    p.IsSRC = s.Beam.IsSRC;
    p.Drc = s.Beam.RCDepthHole;
    p.d = g.d;
    p.D = q.D;
    p.B = q.B;
    p.tw = q.tw;
    p.tf = q.tf;
    p.r = q.r;
    p.Rank = q.Rank;
    p.d3 = g.d3;
    p.d6 = g.d6;
    p.w2 = g.w2;
    p.a = g.a;
    p.SPd = g.SP.D;
    p.SPS1 = g.SP.S1;
    p.SPw1 = g.SP.W1;
    p.TypeGroup = g.TypeGroup;
    p.CalcMethod = g.CalcMethod;
    p.F = q.bF;
    PlacementNotes notes;
    Chk_Placement(p, notes);
    r.PlacementCodes = notes.ZoneCodes;
    r.PlacementList2 = notes.SectionCodes;
    r.PlacementList3 = notes.SectionErrorCodes;
    r.PlacementFlag = notes.SectionErrorCount;
    r.PZCountNG = notes.PZCountNG;
    r.PZDiameterNG = notes.PZDiameterNG;
    r.PZCountSRCNG = notes.PZCountSRCNG;
    r.PZRankNG = notes.PZRankNG;
    r.PZAxialNG = notes.PZAxialNG;
}

// Adds one labelled line to the result for each intermediate value. Capacities and end shears are
// converted to kN and kN·m, while hole forces, limits and geometry are written unconverted. The
// windows are written as they stand after `Set_RangeText`.
void CheckEngine::Write_Trace(RingCheckResult &r, const PlacementWindows &windows) const
{
    const EngineState &s = m_state;
    const SectionQuantities &q = s.Section;
    const CapacityQuantities &c = s.Capacity;
    const RingQuantities &g = s.Ring;
    const LimitQuantities &lim = s.Limits;
    const EndShearQuantities &sh = s.Shears;
    const InteractionCoefficients &k = s.Coefficients;
    const HoleForceQuantities &f = s.Forces;
    const auto line = [&r](const char *label, double value) {
        Add_Trace(r, QString::fromUtf8(label) + core::NumberText(value));
    };
    const auto kNm = [](double v) { return MomentKNm(v); };
    const auto kN = [](double v) { return ForceKN(v); };

    line("bF=", q.bF);
    line("L0=", s.Work.L0);
    line("D=", q.D);
    line("B=", q.B);
    line("tw=", q.tw);
    line("tf=", q.tf);
    line("r=", q.r);
    line("h=", q.h);
    line("tf'=", q.tfDash);
    line("h'=", q.hDash);
    Add_Trace(r, QStringLiteral("ランク=") + Get_RankName(q.Rank));
    line("Muef(Mpf)=", kNm(c.Muef));
    line("Mue=", kNm(c.Mue));
    line("Que=", kN(c.Que));
    line("Que_Edge=", kN(c.Que_Edge));
    line("Mase=", kNm(c.Mase));
    line("Qase=", kN(c.Qase));
    line("Male=", kNm(c.Male));
    line("Qale=", kN(c.Qale));
    line("I=", c.I);
    line("W=", s.Load.W);
    line("X1=", sh.X1);
    line("Xs=", sh.Xs);
    line("d=", g.d);
    line("bs=", g.bs);
    line("bsf=", g.bsf);
    line("d1=", g.d1);
    line("d2=", g.d2);
    line("d3=", g.d3);
    line("d6=", g.d6);
    line("w2=", g.w2);
    line("Ap=", g.Ap);
    line("ds=", g.ds);
    line("a=", g.a);
    line("tR=", g.tR);
    line("tRP=", g.tRP);
    line("tRP'=", g.tRPDash);
    line("Mpw=", kNm(c.Mpw));
    line("Mps=", kNm(c.Mps));
    line("Mpwp'=", kNm(c.MpwpDash));
    line("Mpsp=", kNm(c.Mpsp));
    line("Msp=", kNm(c.Msp));
    line("Muh=", kNm(c.Muh));
    line("d'=", c.dDash);
    line("β1=", k.beta1);
    line("β2=", k.beta2);
    line("β1'=", k.beta1Dash);
    line("β1''=", k.beta1DDash);
    line("β2'=", k.beta2Dash);
    line("β2''=", k.beta2DDash);
    line("Muhf=", kNm(c.Muhf));
    line("n=", c.n);
    line("α1=", k.alpha1);
    line("α2=", k.alpha2);
    line("α1'=", k.alpha1Dash);
    line("α1''=", k.alpha1DDash);
    line("α2'=", k.alpha2Dash);
    line("α2''=", k.alpha2DDash);
    line("Quh=", kN(c.Quh));
    line("e1=", s.Eccentricity.e1);
    line("e2=", s.Eccentricity.e2);
    line("e3=", s.Eccentricity.e3);
    line("Lh1=", lim.Lh1);
    line("Lh2=", lim.Lh2);
    line("Lh2_3=", lim.Lh2_3);
    line("Lh2_1L=", lim.Lh2_1L);
    line("Lh2_2L=", lim.Lh2_2L);
    line("Lh2_3L=", lim.Lh2_3L);
    line("xL=", lim.xL);
    line("耐力左MtaL=", lim.MtaL);
    line("MduL=", lim.MduL);
    line("QduL=", lim.QduL);
    line("Qm=", kN(sh.Qm));
    line("Qm'=", kN(sh.QmDash));
    line("Qm''=", kN(sh.QmDDash));
    line("Qm1=", kN(sh.Qm1));
    line("Qm1'=", kN(sh.Qm1Dash));
    line("Qm1''=", kN(sh.Qm1DDash));
    line("Qm2=", kN(sh.Qm2));
    line("Qm2'=", kN(sh.Qm2Dash));
    line("Qm2''=", kN(sh.Qm2DDash));
    line("Lh2_1R=", lim.Lh2_1R);
    line("Lh2_2R=", lim.Lh2_2R);
    line("Lh2_3R=", lim.Lh2_3R);
    line("Lh3_L1m=", lim.Lh3_L1m);
    line("Lh3_L1p=", lim.Lh3_L1p);
    line("Lh3_r2m=", lim.Lh3_r2m);
    line("Lh3_L4m=", lim.Lh3_L4m);
    line("xR=", lim.xR);
    line("耐力左MtaR=", lim.MtaR);
    line("MduR=", lim.MduR);
    line("QduR=", lim.QduR);
    line("Zf=", c.Zf);
    line("Z=", c.Z);
    line("Mash=", kNm(c.Mash));
    line("Mashf=", kNm(c.Mashf));
    line("Qash=", kN(c.Qash));
    line("Qk=", kN(sh.Qk));
    line("Qk'=", kN(sh.QkDash));
    line("Qk''=", kN(sh.QkDDash));
    line("Qk1=", kN(sh.Qk1));
    line("Qk1'=", kN(sh.Qk1Dash));
    line("Qk1''=", kN(sh.Qk1DDash));
    line("Qk2=", kN(sh.Qk2));
    line("Qk2'=", kN(sh.Qk2Dash));
    line("Qk2''=", kN(sh.Qk2DDash));
    line("aS1=", lim.aS1);
    line("aS2=", lim.aS2);
    line("aS3=", lim.aS3);
    line("cS1=", lim.cS1);
    line("cS2=", lim.cS2);
    line("cS3=", lim.cS3);
    line("Malh=", kNm(c.Malh));
    line("Malhf=", kNm(c.Malhf));
    line("Qalh=", kN(c.Qalh));
    line("aC1=", lim.aC1);
    line("aC2=", lim.aC2);
    line("aC3=", lim.aC3);
    line("aLh4=", lim.aLh4);
    line("bC1=", lim.bC1);
    line("bC2=", lim.bC2);
    line("bC3=", lim.bC3);
    line("bLh4=", lim.bLh4);
    line("Lh5_l=", lim.Lh5_l);
    line("Lh5_r=", lim.Lh5_r);
    line("Lh6_l=", lim.Lh6_l);
    line("Lh6_r=", lim.Lh6_r);
    line("Lh11=", lim.Lh11);
    line("Lh2_a=", lim.Lh2_a);
    line("Lh2_b=", lim.Lh2_b);
    line("R=", g.R);
    line("ZaiKind=", q.ZaiKind);
    line("uQd=", c.uQd);
    line("sQd=", c.sQd);
    line("Ze=", c.Ze);
    line("Mdlh=", f.Mdlh);
    line("Qdlh=", f.Qdlh);
    line("Mdsh1=", f.Mdsh1);
    line("Qdsh1=", f.Qdsh1);
    line("Mdsh2=", f.Mdsh2);
    line("Qdsh2=", f.Qdsh2);
    line("Mduh1=", f.Mduh1);
    line("Qduh1=", f.Qduh1);
    line("Mduh2=", f.Mduh2);
    line("Qduh2=", f.Qduh2);
    line("Lh=", s.Position.Lh);
    line("Lh_Real=", s.Position.Lh_Real);
    line("Lh_Real2=", s.Position.Lh_Real2);
    line("Mdl=", r.Mdl);
    line("Qdl=", r.Qdl);
    line("Mds=", r.Mds);
    line("Qds=", r.Qds);
    line("Mdu=", r.Mdu);
    line("Qdu=", r.Qdu);
    line("Pr=", g.Pr);
    // The windows as the check returns them, one line for each one set.
    for (int i = 1; i <= 3; ++i) {
        if (windows.isSet(i))
            Add_Trace(r, QStringLiteral("Area%1 ").arg(i) + core::NumberText(windows.From[i]) + QStringLiteral("～")
                             + core::NumberText(windows.To[i]));
    }
    line("補正しないLh1=", lim.Lh1Uncorrected);
    line("kLh4_1_r=", lim.kLh4_1_r);
    line("kLh4_2_l=", lim.kLh4_2_l);
    line("kLh4_2_r=", lim.kLh4_2_r);
    line("kLh4_3_l=", lim.kLh4_3_l);
    line("kLh4_3_r=", lim.kLh4_3_r);
    line("kpLh_1_r=", lim.kpLh_1_r);
    line("kpLh_1_l=", lim.kpLh_1_l);
    line("kpLh_2_r=", lim.kpLh_2_r);
    line("kpLh_2_l=", lim.kpLh_2_l);
    line("kpLh_3_r=", lim.kpLh_3_r);
    line("kpLh_3_l=", lim.kpLh_3_l);
    line("cC1=", lim.cC1);
    line("cC2=", lim.cC2);
    line("cC3=", lim.cC3);
    // The one-pin text is traced only when its routine produced one.
    if (!lim.NewLhInfo.isEmpty())
        Add_Trace(r, QStringLiteral("新しいLh情報=") + lim.NewLhInfo);
    line("Lp=", s.Position.Lp);
    line("Lp(W算出時)=", s.Position.LpForW);
}
