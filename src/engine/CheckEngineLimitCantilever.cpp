/*
 * Finds where a hole may go in a cantilever. Calc_LhLimitCantilever resets loads, computes
 * capacities in mode 1 and the gross I, then calls Solve_LhLimitCantilever. That method picks the
 * governing load from four criteria and solves the long-term moment limit. It writes a single
 * window running from the minimum position to L0 less the rounded end distance, and returns that
 * minimum.
 */
#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"
#include "engine/SectionFormulas.h"
#include "engine/LoadCriteria.h"
#include "engine/EngineArithmetic.h"

using engine::checkedDiv;
using namespace modVelkorCalc;

double CheckEngine::Calc_LhLimitCantilever(PlacementWindows &windows)
{
    Reset_LoadAndEndShears();
    Calc_Capacity(1);
    m_state.Capacity.I = Calc_GrossI();
    return Solve_LhLimitCantilever(windows);
}

double CheckEngine::Solve_LhLimitCantilever(PlacementWindows &windows)
{
    EngineState &s = m_state;
    // Resetting again lets Solve run on its own once capacities are in place.
    Reset_LoadAndEndShears();

    const CapacityQuantities &cap = s.Capacity;
    LimitQuantities &lim = s.Limits;
    const double L0 = s.Work.L0;

    // This member keeps the end distance unrounded.
    const double e1 = Calc_EndDistanceBase(s.Beam.IsSRC, s.Beam.RCDepthHole, s.Ring.d, s.Section.D);
    lim.Lh1 = e1;
    lim.Lh1Uncorrected = e1;
    lim.EndDistance = RoundUp(e1);

    const LoadQuantities &load = s.Load;
    const double k = load.StrengthRatio;
    const double delta = load.DeflectionRatios[2];
    // Only slots 1 to 4 get a criterion; slots 0 and 5 stay zero.
    std::array<double, 6> candidates{};
    candidates[1] = checkedDiv(2.0 * cap.Male * k, L0 * L0);
    candidates[2] = checkedDiv(cap.Qale * k, L0);
    candidates[3] = checkedDiv(1640000.0 * cap.I, L0 * L0 * L0 * delta);
    candidates[4] = load.LoadWidth * load.FloorLoad / 1000000.0;
    Set_GoverningLoad(candidates, Get_LoadParticipation(load.WLongTerm, load.WDeflection,
                                                        load.WFloorLoad, load.WMpLimit, false,
                                                        false));
    // W is read only after the governing load has been set.
    const double W = s.Load.W;

    // W (L0 - x)²/2 + kc W (L0 - x) = Malh, measured from the fixed end.
    const double kc = checkedDiv(cap.Malh - cap.Malhf, cap.Qalh);
    const QuadraticRoots roots = Solve_Quadratic(W / 2.0, -W * (L0 + kc),
                                                 W * L0 * L0 / 2.0 + L0 * W * kc - cap.Malh);
    // The smaller root is used; with no real root Lh2 is 0, and the end distance and shear limit
    // then decide the minimum.
    lim.Lh2 = roots.Real ? roots.Minus : 0.0;

    // The minimum is the largest of the end distance, the moment limit and the shear position L0 -
    // Qalh/W, rounded up.
    const double minimum = RoundUp(Max3(e1, lim.Lh2, L0 - checkedDiv(cap.Qalh, W)));
    windows.Flag[1] = 1;
    windows.From[1] = minimum;
    windows.To[1] = L0 - RoundUp(e1);
    return minimum;
}
