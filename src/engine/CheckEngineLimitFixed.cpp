#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"
#include "engine/SectionFormulas.h"
#include "engine/LoadCriteria.h"
#include "engine/EngineArithmetic.h"

#include "core/CADProc.h"

using engine::checkedDiv;
using engine::checkedSqrt;
using namespace modVelkorCalc;

namespace {

// The limits of the shear checks: a candidate inside an end part beyond the
// joint counts as mid-span, otherwise it is kept within 0 .. L0/2.
double clampShearLimit(double c, double halfSpan, bool jointZone, double jointDistance)
{
    // Example with half = 3000: in a joint zone with jointDistance 500, c = 800 gives 3000;
    // outside one, 3200 gives 3000 and -50 gives 0.
    if (jointZone && jointDistance < c)
        return halfSpan;
    if (c > halfSpan)
        return halfSpan;
    if (c < 0)
        return 0;
    return c;
}

} // namespace

double CheckEngine::Calc_LhLimitFixed(std::uint8_t &code, bool lh1Only, std::uint8_t jointCheck,
                                      PlacementWindows &windows, std::uint8_t ultimateCheck,
                                      std::uint8_t kind)
{
    // Solve does not take code, so it stays 0 on return.
    code = 0;
    Reset_LoadAndEndShears();
    Calc_Capacity(2);
    m_state.Capacity.I = Calc_GrossI();
    return Solve_LhLimitFixed(lh1Only, jointCheck, windows, ultimateCheck, kind);
}

double CheckEngine::Solve_LhLimitFixed(bool lh1Only, std::uint8_t jointCheck,
                                       PlacementWindows &windows, std::uint8_t ultimateCheck,
                                       std::uint8_t kind)
{
    EngineState &s = m_state;
    Reset_LoadAndEndShears();

    const CapacityQuantities &cap = s.Capacity;
    LimitQuantities &lim = s.Limits;
    EndShearQuantities &sh = s.Shears;
    const double L0 = s.Work.L0;
    const double half = L0 / 2.0;

    // End distance.
    const double endDistance = RoundUp(Calc_EndDistanceBase(s.Beam.IsSRC, s.Beam.RCDepthHole,
                                                            s.Ring.d, s.Section.D));
    lim.Lh1Uncorrected = endDistance;
    lim.EndDistance = endDistance;
    // Between joints with jointCheck 1 the end distance no longer bounds the position, but
    // EndDistance keeps the rounded value.
    lim.Lh1 = (jointCheck == 1 && s.Work.BetweenJoints) ? 0.0 : endDistance;

    // Load criteria and the governing load.
    const LoadQuantities &load = s.Load;
    const double k = load.StrengthRatio;
    const double delta = load.DeflectionRatios[0];
    const double LpW = s.Position.LpForW;
    std::array<double, 6> candidates{};
    candidates[1] = checkedDiv(12.0 * cap.Male * k, L0 * L0);
    candidates[2] = checkedDiv(2.0 * cap.Qale * k, L0);
    candidates[3] = checkedDiv(78720000.0 * cap.I, L0 * L0 * L0 * delta);
    candidates[4] = (load.FloorLoad / 1000000.0) * load.LoadWidth;
    // Criterion 5 counts only with ultimateCheck 1, WMpLimit 1 and a span longer than LpW, which
    // keeps (L0 - LpW)² positive; otherwise candidate 5 is set one above candidate 4.
    const bool criterion5 = ultimateCheck == 1 && load.WMpLimit == 1 && L0 > LpW;
    candidates[5] = criterion5 ? checkedDiv(4.0 * cap.Mue, (L0 - LpW) * (L0 - LpW))
                               : candidates[4] + 1.0;
    Set_GoverningLoad(candidates, Get_LoadParticipation(load.WLongTerm, load.WDeflection,
                                                        load.WFloorLoad, load.WMpLimit,
                                                        criterion5, true));
    const double W = s.Load.W;
    // V0 is the end shear of the uniform load over the span.
    const double V0 = engine::checkedFinite(W * L0 / 2.0);

    // Distance of the ultimate load state and the end shears.
    sh.X1 = L0 - 2.0 * checkedSqrt(checkedDiv(cap.Mue, W));
    if (sh.X1 < 0)
        sh.X1 = 0;
    sh.QkDash = W * L0 / 6.0 - checkedDiv(2.0 * cap.Mase, L0);
    sh.QkDDash = V0 - cap.Qase;
    sh.Qk = Max2(sh.QkDash, sh.QkDDash);
    sh.QmDash = sh.X1 * W / 2.0 - checkedDiv(2.0 * cap.Mue, L0 - sh.X1);
    sh.QmDDash = V0 - cap.Que_Edge;
    sh.Qm = Max2(sh.QmDash, sh.QmDDash);
    // With ultimateCheck 0, Qm is zero in every ultimate formula below, and Lh5 is later set to 0
    // as well.
    if (ultimateCheck == 0)
        sh.Qm = 0;
    const double Qk = sh.Qk;
    const double Qm = sh.Qm;

    // Long-term: hogging (A) and sagging (B) forms of |M|/Malh + Q kl = 1.
    const double kl = checkedDiv(cap.Malh - cap.Malhf, cap.Qalh * cap.Malh);
    lim.aC1 = checkedDiv(W, 2.0 * cap.Malh);
    lim.aC2 = -checkedDiv(W * L0, 2.0 * cap.Malh) - W * kl;
    lim.aC3 = V0 * kl + checkedDiv(W * L0 * L0, 12.0 * cap.Malh) - 1.0;
    const QuadraticRoots a = Solve_Quadratic(lim.aC1, lim.aC2, lim.aC3);
    // The hogging root is used only when it is real and lies within [0, half], and then it is
    // rounded up; otherwise aLh4 is 0 and cannot raise the minimum.
    lim.aLh4 = (!a.Real || a.Minus < 0 || a.Minus > half) ? 0.0 : RoundUp(a.Minus);

    lim.bC1 = -checkedDiv(W, 2.0 * cap.Malh);
    lim.bC2 = checkedDiv(W * L0, 2.0 * cap.Malh) - W * kl;
    lim.bC3 = V0 * kl - checkedDiv(W * L0 * L0, 12.0 * cap.Malh) - 1.0;
    lim.bLh4 = 0;
    double upperB = half;
    double lowerB = 0;
    const QuadraticRoots b = Solve_Quadratic(lim.bC1, lim.bC2, lim.bC3);
    // Without real roots the sagging bounds stay at lowerB 0 and upperB half.
    if (b.Real) {
        lowerB = b.Minus < 0 ? 0.0 : (b.Minus > half ? half : b.Minus);
        upperB = b.Plus < 0 ? 0.0 : (b.Plus > half ? half : b.Plus);
    }

    // Ultimate.
    const double ku = checkedDiv(cap.Muh - cap.Muhf, cap.Quh);
    const bool method1 = s.Ring.CalcMethod == 1;
    double upper2 = 0, lower2 = 0, lower3 = 0, upper4 = 0;
    double upperS = 0, lowerS = 0;
    // Method 1 solves the four ultimate bounds as quadratics; other methods use what
    // Search_UltimateRange leaves in lh2, upperS and lowerS, with upperB passed in.
    if (method1) {
        const QuadraticRoots u1 = Solve_Quadratic(W / 2.0, Qm - V0 - ku * W,
                                                  cap.Mue - (Qm - V0) * ku - cap.Muh);
        lim.Lh2 = u1.Real ? u1.Minus : 0.0;
        const QuadraticRoots u2 = Solve_Quadratic(-W / 2.0, V0 + Qm - ku * W,
                                                  (V0 + Qm) * ku - cap.Mue - Qm * L0 - cap.Muh);
        upper2 = u2.Real ? u2.Plus : half;
        lower2 = u2.Real ? u2.Minus : 0.0;
        const QuadraticRoots u3 = Solve_Quadratic(-W / 2.0, ku * W + V0 + Qm,
                                                  (-Qm - V0) * ku - cap.Mue - Qm * L0 - cap.Muh);
        lower3 = u3.Real ? u3.Minus : 0.0;
        const QuadraticRoots u4 = Solve_Quadratic(W / 2.0, V0 - Qm + ku * W,
                                                  (V0 + Qm) * ku + Qm * L0 + cap.Mue - cap.Muh);
        upper4 = u4.Real ? u4.Minus : half;
        // A negative root is treated like no root and replaced by half.
        if (upper4 < 0)
            upper4 = half;
    } else {
        double lh2 = 0;
        Search_UltimateRange(upperB, lh2, upperS, lowerS, ultimateCheck);
        lim.Lh2 = lh2;
    }

    // Short-term.
    const double ks = checkedDiv(cap.Mash - cap.Mashf, cap.Qash);
    lim.aS1 = -W / 2.0;
    lim.aS2 = V0 + Qk - ks * W;
    lim.aS3 = -Qk * L0 / 2.0 - W * L0 * L0 / 12.0 + ks * Qk + ks * V0 - cap.Mash;
    const QuadraticRoots s1 = Solve_Quadratic(lim.aS1, lim.aS2, lim.aS3);
    // s1 roots are kept unrounded; a root beyond half becomes 0 for the minus side and half for
    // the plus side, while the s2 and s3 roots below are rounded up.
    lim.Lh3_L1m = (!s1.Real || s1.Minus > half) ? 0.0 : s1.Minus;
    lim.Lh3_L1p = (!s1.Real || s1.Plus > half) ? half : s1.Plus;

    const QuadraticRoots s2 = Solve_Quadratic(W / 2.0, -V0 + Qk - ks * W,
                                              W * L0 * L0 / 12.0 - Qk * L0 / 2.0 - ks * Qk
                                                  + ks * V0 - cap.Mash);
    lim.Lh3_r2m = (!s2.Real || s2.Minus > half) ? 0.0 : RoundUp(s2.Minus);

    lim.cS1 = W / 2.0;
    lim.cS2 = -V0 - Qk - ks * W;
    lim.cS3 = W * L0 * L0 / 12.0 + Qk * L0 / 2.0 + ks * Qk + ks * V0 - cap.Mash;
    const QuadraticRoots s3 = Solve_Quadratic(lim.cS1, lim.cS2, lim.cS3);
    lim.Lh3_L4m = (!s3.Real || s3.Minus > half) ? 0.0 : RoundUp(s3.Minus);

    // The forbidden band: from upper to lower.
    double upper = 0;
    double lower = 0;
    if (method1) {
        // The band starts at the smallest upper and ends at the largest lower; kind 1 under other
        // methods uses only the sagging long-term bounds, and kind 1 under method 1 still takes
        // this branch.
        upper = Min4(upper2, upper4, lim.Lh3_L1p, upperB);
        lower = Max4(lower2, lower3, lim.Lh3_L1m, lowerB);
    } else if (kind == 1) {
        upper = upperB;
        lower = lowerB;
    } else {
        upper = Min3(upperS, lim.Lh3_L1p, upperB);
        lower = Max3(lowerS, lim.Lh3_L1m, lowerB);
    }

    // Shear limits.
    const bool jointZone = jointCheck == 1 && s.Work.InEndPart;
    const double jointDistance = s.Work.JointDistance;
    const auto clamp = [&](double c) { return clampShearLimit(c, half, jointZone, jointDistance); };
    lim.Lh5_l = clamp(half + checkedDiv(Qm - cap.Quh, W));
    lim.Lh5_r = clamp(half + checkedDiv(-Qm - cap.Quh, W));
    // Without the ultimate check the ultimate shear limits are dropped.
    if (ultimateCheck == 0) {
        lim.Lh5_l = 0;
        lim.Lh5_r = 0;
    }
    const double Lh5 = RoundUp(Max2(lim.Lh5_l, lim.Lh5_r));
    lim.Lh6_l = clamp(half + checkedDiv(Qk - cap.Qash, W));
    lim.Lh6_r = clamp(half + checkedDiv(-Qk - cap.Qash, W));
    const double Lh6 = RoundUp(Max2(lim.Lh6_l, lim.Lh6_r));
    // Example: half = 3000 and Qalh/W = 1200 give Lh11 = 1800; any Qalh/W above 3000 gives 0.
    lim.Lh11 = RoundUp(Max2(0.0, half - checkedDiv(cap.Qalh, W)));

    // Minimum position and windows.
    const double largestOf8 = Max_Of8(lim.Lh1, RoundUp(lim.Lh2), lim.Lh3_r2m, lim.Lh3_L4m,
                                      lim.aLh4, Lh5, Lh6, lim.Lh11);
    const double longTermOnly = Max3(lim.Lh1, lim.aLh4, lim.Lh11);
    // Kind 1 reports a minimum from the long-term limits only: Lh1, aLh4 and Lh11.
    double minimum = kind == 1 ? longTermOnly : largestOf8;

    // The first window starts from the long-term limits only for kind 1 under other methods; under
    // method 1 it starts from the largest of all eight, even when minimum uses the long-term
    // limits.
    const double start = RoundUp((!method1 && kind == 1) ? longTermOnly : largestOf8);
    const double bandStart = IntPart(upper);
    const double bandEnd = RoundUp(lower);
    // Example: start 400, upper 1250, lower 1800 give windows [400, 1250] and [1800, half]; a
    // start at or beyond the band, with the band after 0, leaves only window 2; otherwise a
    // minimum below bandEnd is raised to it.
    if (start < bandStart && bandStart < bandEnd) {
        windows.Flag[1] = 1;
        windows.From[1] = start;
        windows.To[1] = bandStart;
        windows.Flag[2] = 1;
        windows.From[2] = bandEnd;
        windows.To[2] = half;
    } else if (bandStart < bandEnd && bandStart > 0) {
        windows.Flag[2] = 1;
        windows.From[2] = bandEnd;
        windows.To[2] = half;
    } else if (minimum < bandEnd) {
        minimum = bandEnd;
    }
    // A second window whose bounds meet within 0.001 is switched off.
    if (zPBCADProc::ChkEqualTol(windows.From[2], windows.To[2], 0.001))
        windows.Flag[2] = 0;

    // lh1Only returns the end distance limit instead of the minimum.
    return lh1Only ? lim.Lh1 : minimum;
}
