/*
 * Computes placement limits for an opening in a beam fixed at x = 0 and pinned at x = L0. The
 * Calc_ entry clears the outputs, fills s.Capacity and the gross I, then hands over to
 * Solve_LhLimitKataPin. Solve derives the end distance Lh1 and the governing load W, then the
 * distances at which the end capacities are reached, the end shears and the long-term interaction
 * roots for each third. It converts these to kN, kNm and metres for Chk_KataPinZone, which sets
 * the code, the text, six limits and up to three windows. Every intermediate value is left in
 * m_state's Limits, Shears and Load.
 */
#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"
#include "engine/EngineArithmetic.h"
#include "engine/LoadCriteria.h"
#include "engine/SectionFormulas.h"
#include "engine/Units.h"

#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"

using engine::checkedDiv;
using engine::checkedFinite;
using engine::checkedSqrt;
using namespace modVelkorCalc;

// The beam fixed at x = 0 and pinned at x = L0. Nothing is symmetric: limits
// run over the whole span, and each check can forbid a band in one of the
// span's thirds (0..L/4, L/4..5L/8, 5L/8..L), where its moment changes sign.

namespace {

// The distance from the end at which the ultimate (or short-term) moment
// reaches the end's capacity under W; 0 when it does not.
double distanceOf(double L0, double moment, double W)
{
    // Finds where W x²/2 measured from the pinned end reaches the moment, at x = L0 - sqrt(2M/W).
    // For example, M = 9e6 and W = 2 give sqrt(9e6) = 3000, so with L0 = 6000 the result is 3000.
    // When 2M/W exceeds L0² the result is negative and is clamped to 0.
    const double x = L0 - checkedSqrt(checkedDiv(2.0 * moment, W));
    return x < 0 ? 0.0 : x;
}

} // namespace

// The beam kind plays no part: a 小梁 has the plastic criterion switched off
// by the core before this routine runs.
double CheckEngine::Calc_LhLimitKataPin(int kataPinEnd, std::uint8_t &code, bool lh1Only,
                                        std::uint8_t jointCheck, PlacementWindows &windows,
                                        std::uint8_t ultimateCheck, std::uint8_t /*kind*/,
                                        QString &text)
{
    code = 0;
    text.clear();
    Reset_LoadAndEndShears();
    Calc_Capacity(2);
    m_state.Capacity.I = Calc_GrossI();
    return Solve_LhLimitKataPin(kataPinEnd, code, lh1Only, jointCheck, windows, ultimateCheck, text);
}

// Reads the capacity already held in m_state, so it can run again without recomputing it. The
// code, the text, the loads and the shears are cleared first.
double CheckEngine::Solve_LhLimitKataPin(int kataPinEnd, std::uint8_t &code, bool lh1Only,
                                         std::uint8_t jointCheck, PlacementWindows &windows,
                                         std::uint8_t ultimateCheck, QString &text)
{
    EngineState &s = m_state;
    code = 0;
    text.clear();
    Reset_LoadAndEndShears();

    const CapacityQuantities &cap = s.Capacity;
    LimitQuantities &lim = s.Limits;
    EndShearQuantities &sh = s.Shears;
    const double L0 = s.Work.L0;

    // The end distance is rounded up. Lh1 becomes 0 only when the joint check is on and the
    // opening lies between joints, while EndDistance keeps the rounded value either way.
    const double endDistance = RoundUp(Calc_EndDistanceBase(s.Beam.IsSRC, s.Beam.RCDepthHole,
                                                            s.Ring.d, s.Section.D));
    lim.Lh1Uncorrected = endDistance;
    lim.EndDistance = endDistance;
    const bool waived = jointCheck == 1 && s.Work.BetweenJoints;
    lim.Lh1 = waived ? 0.0 : endDistance;
    if (lh1Only)
        return lim.Lh1;

    // Load criteria: deflection of the one-pin beam is 185 E I / (δ L0³).
    const LoadQuantities &load = s.Load;
    const double k = load.StrengthRatio;
    // The deflection ratio at index 0 is used when kataPinEnd is -1, and the one at index 1
    // otherwise.
    const double delta = load.DeflectionRatios[kataPinEnd == -1 ? 0 : 1];
    const double LpW = s.Position.LpForW;
    // Index 0 of the candidates stays 0. Index 1 is moment strength, 2 is shear, 3 is deflection,
    // 4 is floor load and 5 is the plastic limit.
    std::array<double, 6> candidates{};
    candidates[1] = checkedDiv(8.0 * cap.Male * k, L0 * L0);
    candidates[2] = checkedDiv(8.0 * cap.Qale * k, 5.0 * L0);
    candidates[3] = checkedDiv(37925000.0 * cap.I, L0 * L0 * L0 * delta);
    candidates[4] = (load.FloorLoad / 1000000.0) * load.LoadWidth;
    // The plastic-limit candidate counts only for kataPinEnd -1 with the ultimate check on,
    // WMpLimit set, and a span longer than LpForW, which also keeps (L0 - LpW)² above 0.
    const bool criterion5 = kataPinEnd == -1 && ultimateCheck == 1 && load.WMpLimit == 1 && L0 > LpW;
    // When criterion 5 is off, the candidate is set 1 above the floor-load candidate, and its
    // participation flag passes false.
    candidates[5] = criterion5 ? checkedDiv(2.0 * cap.Mue, (L0 - LpW) * (L0 - LpW)) : candidates[4] + 1.0;
    // Set_GoverningLoad takes WDirectValue when WDirect is 1, or otherwise the selected case. It
    // throws EngineFault when no case is chosen, then applies Round_Load.
    Set_GoverningLoad(candidates, Get_LoadParticipation(load.WLongTerm, load.WDeflection, load.WFloorLoad,
                                                        load.WMpLimit, criterion5, true));
    const double W = s.Load.W;

    sh.X1 = distanceOf(L0, cap.Mue, W);
    // Recomputes X1 with the moment in kNm and L0 in metres for the zone check. It is clamped to 0
    // on its own because it does not reuse X1.
    sh.X1Metre = L0 / 1000.0 - checkedSqrt(checkedDiv(2.0 * engine::MomentKNm(cap.Mue), W));
    if (sh.X1Metre < 0)
        sh.X1Metre = 0;
    sh.Xs = distanceOf(L0, cap.Mase, W);

    // End shears: 1 with the fixed end governing, 2 with the span.
    const auto G = [L0](double x) { return 1.25 * L0 * x - x * x - L0 * L0 / 4.0; };
    // The k shears are built from the short-term capacities Mase and Qase, and the m shears from
    // the ultimate Mue and Que. For each end the larger of the pair is kept at end 1 and the
    // smaller at end 2.
    sh.Qk1Dash = checkedDiv(W * G(sh.Xs), 2.0 * (L0 - sh.Xs)) - checkedDiv(cap.Mase, L0 - sh.Xs);
    sh.Qk1DDash = 3.0 * W * L0 / 8.0 - cap.Qase;
    sh.Qk1 = Max2(sh.Qk1Dash, sh.Qk1DDash);
    sh.Qk2Dash = checkedDiv(cap.Mase - W * L0 * L0 / 8.0, L0);
    sh.Qk2DDash = cap.Qase - 5.0 * W * L0 / 8.0;
    sh.Qk2 = Min2(sh.Qk2Dash, sh.Qk2DDash);
    sh.Qm1Dash = checkedDiv(W * G(sh.X1), 2.0 * (L0 - sh.X1)) - checkedDiv(cap.Mue, L0 - sh.X1);
    sh.Qm1DDash = 3.0 * W * L0 / 8.0 - cap.Que_Edge;
    sh.Qm1 = Max2(sh.Qm1Dash, sh.Qm1DDash);
    sh.Qm2Dash = checkedDiv(cap.Mue - W * L0 * L0 / 8.0, L0);
    sh.Qm2DDash = cap.Que - 5.0 * W * L0 / 8.0;
    sh.Qm2 = Min2(sh.Qm2Dash, sh.Qm2DDash);
    // With the ultimate check off, the zone check receives 0 kN for both ultimate shears.
    if (ultimateCheck == 0) {
        sh.Qm1 = 0;
        sh.Qm2 = 0;
    }

    // Long-term: |M|/Malh + |Q| kl = 1 in each third of the span.
    const double kl = checkedDiv(cap.Malh - cap.Malhf, cap.Qalh * cap.Malh);
    const double m = checkedDiv(W * L0 * L0, 8.0 * cap.Malh);
    const double q = 5.0 * W * L0 / 8.0;
    const double quarter = L0 / 4.0;
    const double fiveEighths = 5.0 * L0 / 8.0;

    // The first third, 0 to L/4, gives a quadratic in x. Its upper root is taken only if it is
    // real and lies in [0, L/4], and it is rounded up. Otherwise the result is 0.
    lim.aC1 = -checkedDiv(W, 2.0 * cap.Malh);
    lim.aC2 = checkedDiv(5.0 * W * L0, 8.0 * cap.Malh) + W * kl;
    lim.aC3 = -m - q * kl + 1.0;
    const QuadraticRoots p = Solve_Quadratic(lim.aC1, lim.aC2, lim.aC3);
    lim.kLh4_1_r = (!p.Real || p.Plus < 0 || p.Plus > quarter) ? 0.0 : RoundUp(p.Plus);

    // A root outside its own third belongs to another band: the third's
    // default (L0) stands for "no bound here".
    const auto within = [L0](double r, double from, double to) { return (r < from || r > to) ? L0 : r; };
    lim.bC1 = checkedDiv(W, 2.0 * cap.Malh);
    lim.bC2 = -checkedDiv(5.0 * W * L0, 8.0 * cap.Malh) + W * kl;
    lim.bC3 = m - q * kl + 1.0;
    const QuadraticRoots qr = Solve_Quadratic(lim.bC1, lim.bC2, lim.bC3);
    // For the middle and last thirds the left root defaults to L0 and the right root to 0. The
    // defaults therefore describe an empty band when the roots are missing or fall outside the
    // third.
    lim.kLh4_2_l = qr.Real ? within(qr.Minus, quarter, fiveEighths) : L0;
    lim.kLh4_2_r = qr.Real ? within(qr.Plus, quarter, fiveEighths) : 0.0;

    lim.cC1 = checkedDiv(W, 2.0 * cap.Malh);
    lim.cC2 = -checkedDiv(5.0 * W * L0, 8.0 * cap.Malh) - W * kl;
    lim.cC3 = q * kl + m + 1.0;
    const QuadraticRoots r = Solve_Quadratic(lim.cC1, lim.cC2, lim.cC3);
    lim.kLh4_3_l = r.Real ? within(r.Minus, fiveEighths, L0) : L0;
    lim.kLh4_3_r = r.Real ? within(r.Plus, fiveEighths, L0) : 0.0;
    lim.bLh4 = 0;

    KataPinZoneInput in;
    in.AllTerms = kataPinEnd == -1;
    in.D = s.Section.D;
    in.L = L0 / 1000.0;
    in.d = s.Ring.d;
    in.W = W;
    in.Qm1 = engine::ForceKN(sh.Qm1);
    in.Qm2 = engine::ForceKN(sh.Qm2);
    in.Qk1 = engine::ForceKN(sh.Qk1);
    in.Qk2 = engine::ForceKN(sh.Qk2);
    in.Qalh = engine::ForceKN(cap.Qalh);
    in.Qash = engine::ForceKN(cap.Qash);
    in.Quh = engine::ForceKN(cap.Quh);
    in.Malh = engine::MomentKNm(cap.Malh);
    in.Malhf = engine::MomentKNm(cap.Malhf);
    in.Mash = engine::MomentKNm(cap.Mash);
    in.Mashf = engine::MomentKNm(cap.Mashf);
    in.Waived = waived;
    in.rRMinus = lim.kLh4_3_l / 1000.0;
    in.rRPlus = lim.kLh4_3_r / 1000.0;
    in.rQPlus = lim.kLh4_2_r / 1000.0;
    in.cC1 = lim.cC1;
    in.cC2 = lim.cC2;
    in.cC3 = lim.cC3;
    in.Scan.d = s.Ring.d;
    in.Scan.Mue = engine::MomentKNm(cap.Mue);
    in.Scan.QueEdge = engine::ForceKN(cap.Que_Edge);
    in.Scan.I = cap.I;
    in.Scan.W = W;
    in.Scan.Muef = engine::MomentKNm(cap.Muef);
    in.Scan.ku = engine::factorInForce(load.CheckRatio);

    KataPinZoneResult zone;
    // Chk_KataPinZone writes the code itself. Its six limits come in right-then-left order for
    // thirds 1, 2 and 3.
    Chk_KataPinZone(in, zone, code);
    text = zone.Text;
    lim.kpLh_1_r = zone.Limits[0];
    lim.kpLh_1_l = zone.Limits[1];
    lim.kpLh_2_r = zone.Limits[2];
    lim.kpLh_2_l = zone.Limits[3];
    lim.kpLh_3_r = zone.Limits[4];
    lim.kpLh_3_l = zone.Limits[5];
    // Only the windows the zone check sets are copied. Any other entries in windows keep what the
    // caller passed in.
    for (int k = 1; k <= 3; ++k) {
        if (zone.Windows.isSet(k)) {
            windows.Flag[k] = 1;
            windows.From[k] = zone.Windows.From[k];
            windows.To[k] = zone.Windows.To[k];
        }
    }
    return zone.Minimum;
}
