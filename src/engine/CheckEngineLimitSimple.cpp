#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"
#include "engine/SectionFormulas.h"
#include "engine/LoadCriteria.h"
#include "engine/EngineArithmetic.h"

using engine::checkedDiv;
using namespace modVelkorCalc;

double CheckEngine::Calc_LhLimitSimple(bool lh1Only, PlacementWindows &windows)
{
    Reset_LoadAndEndShears();
    Calc_Capacity(1);
    if (!lh1Only)
        m_state.Capacity.I = Calc_GrossI();
    return Solve_LhLimitSimple(lh1Only, windows);
}

double CheckEngine::Solve_LhLimitSimple(bool lh1Only, PlacementWindows &windows)
{
    EngineState &s = m_state;
    Reset_LoadAndEndShears();

    const CapacityQuantities &cap = s.Capacity;
    LimitQuantities &lim = s.Limits;
    const double L0 = s.Work.L0;
    const double half = L0 / 2.0;

    // This member keeps the end distance unrounded.
    const double e1 = Calc_EndDistanceBase(s.Beam.IsSRC, s.Beam.RCDepthHole, s.Ring.d, s.Section.D);
    // Lh1 keeps the unrounded end distance and EndDistance the rounded-up one. When only Lh1 is
    // asked for, the unrounded value is returned.
    lim.Lh1 = e1;
    lim.Lh1Uncorrected = e1;
    lim.EndDistance = RoundUp(e1);
    if (lh1Only)
        return e1;

    const LoadQuantities &load = s.Load;
    const double k = load.StrengthRatio;
    const double delta = load.DeflectionRatios[1];
    std::array<double, 6> candidates{};
    candidates[1] = checkedDiv(8.0 * cap.Male * k, L0 * L0);
    candidates[2] = checkedDiv(2.0 * cap.Qale * k, L0);
    candidates[3] = checkedDiv(78720000.0 * cap.I, L0 * L0 * L0 * 5.0 * delta);
    candidates[4] = load.LoadWidth * load.FloorLoad / 1000000.0;
    Set_GoverningLoad(candidates, Get_LoadParticipation(load.WLongTerm, load.WDeflection,
                                                        load.WFloorLoad, load.WMpLimit, false,
                                                        false));
    const double W = s.Load.W;

    // M/Malh + Q kl <= 1 with the sign turned: it fails between the roots.
    const double kl = checkedDiv(cap.Malh - cap.Malhf, cap.Qalh * cap.Malh);
    const double a = checkedDiv(W, 2.0 * cap.Malh);
    const double b = -checkedDiv(L0 * W, 2.0 * cap.Malh) + W * kl;
    const double c = 1.0 - (W * L0 / 2.0) * kl;

    // Shear W(L0/2 - x) stays within Qalh for x ≥ L0/2 - Qalh/W. For example, L0 = 6000, Qalh =
    // 20000 and W = 10 give 3000 - 2000 = 1000, so with e1 = 300 the start e is 1000.
    const double e = Max2(e1, half - checkedDiv(cap.Qalh, W));

    double r1 = 0;
    double r2 = 0;
    // When a is 0 both roots stay 0.
    if (a != 0) {
        const QuadraticRoots roots = Solve_Quadratic(a, b, c);
        if (roots.Real) {
            r1 = roots.Minus;
            r2 = roots.Plus;
        } else {
            // With no real roots the interaction never fails, so r1 = half and r2 = e. Both
            // windows then run from e to half, and window 2 is dropped below as a duplicate.
            r1 = half; // no failing band
            r2 = e;
        }
    }
    lim.Lh2_a = r1;
    lim.Lh2_b = r2;

    // Window 1 runs from e, rounded up, to r1, truncated. It is opened only when that range is not
    // empty.
    if (RoundUp(e) <= r1) {
        windows.RawFrom[1] = e;
        windows.RawTo[1] = r1;
        windows.Flag[1] = 1;
        windows.From[1] = RoundUp(e);
        windows.To[1] = IntPart(r1);
    }
    // Window 2 runs from the upper root to mid-span.
    if (r2 <= half) {
        windows.RawFrom[2] = r2;
        windows.RawTo[2] = half;
        windows.Flag[2] = 1;
        windows.From[2] = RoundUp(r2);
        windows.To[2] = RoundUp(half);
        if (windows.Flag[1] == 1 && windows.RawFrom[2] == windows.RawFrom[1]
            && windows.RawTo[2] == windows.RawTo[1]) {
            windows.Flag[2] = 0;
            windows.From[2] = 0;
            windows.To[2] = 0;
        }
    }
    return RoundUp(e);
}
