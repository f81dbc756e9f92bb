/*
 * Supplies the method 2 capacities reached through Calc_Capacity's dispatchers, building each one
 * from small section-modulus and scaled-thickness helpers chosen by the ring's type group. Muh,
 * Muhf, Mash and Mashf write their intermediate values back into the engine state: the plate
 * moments, tRP', the interaction coefficients, Z and Zf. The stick-part modulus reads the d' that
 * Calc_Msp stores, so Calc_Msp has to run first, as Calc_Capacity orders it.
 */
#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"
#include "engine/Edition.h"
#include "engine/EngineArithmetic.h"

#include <cmath>

using engine::checkedDiv;
using engine::checkedFinite;

// Capacities of the opened section for the later ring generations (types 5
// to 15). The reinforcement kind is the type group: 1 ring plate, 2 stick
// part alone, 3 ring plate and stick part, 4 P plate. The ultimate values use
// web and plate thicknesses scaled to the flange strength; the allowable
// values use the plain thicknesses with the strength Fh of the opened section.

namespace {

// This file keeps its own copy of the ring and stick-part strength for its helpers.
constexpr double kRingF = 325.0;

double cube(double x)
{
    return x * x * x;
}

// Edition 16 keeps the plain thicknesses for an SRC beam.
bool thicknessesScaled(const EngineState &s)
{
    // Edition 17 always scales the thicknesses; edition 16 scales them only for non-SRC beams.
    return engine::isEdition17() || s.Beam.IsSRC == 0;
}

// tw*: the web thickness scaled to the flange strength.
double scaledTw(const EngineState &s)
{
    if (!thicknessesScaled(s))
        return s.Section.tw;
    // For example, Fw 235, bF 325 and tw 12 give tw* ≈ 8.68.
    return checkedDiv(s.Section.Fw, s.Section.bF) * s.Section.tw;
}

// bs*: the ring plate thickness scaled to the flange strength.
double scaledBs(const EngineState &s)
{
    if (!thicknessesScaled(s))
        return s.Ring.bs;
    return checkedDiv(kRingF, s.Section.bF) * s.Ring.bs;
}

// tRP': equivalent radial width of the P plate with the scaled thicknesses,
// never negative. Worked out from its definition wherever it is read, so no
// value of an earlier call or candidate takes part.
double scaledPlateWidth(const EngineState &s)
{
    const double bsStar = scaledBs(s);
    // A zero bs* returns 0 before any division by it.
    if (bsStar == 0)
        return 0;
    const RingQuantities &g = s.Ring;
    // Takes the plate area at flange strength, removes the web area between ds and d, and spreads
    // the rest over bs*.
    const double value = checkedDiv(checkedDiv(kRingF, s.Section.bF) * g.Ap
                                         - (g.ds - g.d) * scaledTw(s) / 2,
                                     bsStar);
    return value < 0 ? 0 : value;
}

// Section moduli of the opened section, all over 6 D.
double Zfl(const EngineState &s, double x)
{
    const SectionQuantities &q = s.Section;
    // The flange part from the outer depth D down to depth x.
    return checkedDiv(q.B * (cube(q.D) - cube(x)), 6 * q.D);
}

double Zweb(const EngineState &s, double x, double a)
{
    const SectionQuantities &q = s.Section;
    // The web between depths x and a, at the plain thickness tw.
    return checkedDiv(q.tw * (cube(x) - cube(a)), 6 * q.D);
}

double Zring(const EngineState &s, double t)
{
    const RingQuantities &g = s.Ring;
    // A ring band of thickness bs between the diameters d and d + 2t.
    return checkedDiv(g.bs * (cube(2 * t + g.d) - cube(g.d)), 6 * s.Section.D);
}

double Zsp(const EngineState &s)
{
    const double tsp = s.Ring.SP.Sb;
    const double wsp = s.Ring.SP.Tb;
    // Reads the d' that Calc_Msp stored.
    const double dDash = s.Capacity.dDash;
    return checkedDiv(wsp * (cube(2 * tsp + dDash) - cube(dDash)), 6 * s.Section.D);
}

} // namespace

double CheckEngine::Calc_Quh_Method2() const
{
    const SectionQuantities &q = m_state.Section;
    const RingQuantities &g = m_state.Ring;
    const double twStar = scaledTw(m_state);
    const double bsStar = scaledBs(m_state);
    double bracket = 0;
    // An SRC beam uses the ring-plate form whatever its group. This shear takes the full depth D,
    // while Qash takes h.
    if (m_state.Beam.IsSRC != 0 || g.TypeGroup == 1 || g.TypeGroup == 3)
        bracket = (q.D - g.d - 2 * g.tR) * twStar + 2 * bsStar * g.tR;
    else if (g.TypeGroup == 2)
        bracket = (q.D - g.d) * twStar;
    else
        bracket = (q.D - g.d) * twStar + 2 * bsStar * scaledPlateWidth(m_state);
    const double ks = engine::factorInForce(m_state.Load.ShearFactor);
    const double ku = engine::factorInForce(m_state.Load.CheckRatio);
    // The ultimate shear uses the scaled thicknesses with bF, multiplied by the shear factor and
    // the check ratio.
    return checkedFinite(bracket * q.bF / std::sqrt(3.0) * ks * ku);
}

double CheckEngine::Calc_Muh_Method2(double muef, double msp)
{
    const SectionQuantities &q = m_state.Section;
    RingQuantities &g = m_state.Ring;
    CapacityQuantities &c = m_state.Capacity;
    const double twStar = scaledTw(m_state);
    const double bsStar = scaledBs(m_state);
    const double ku = engine::factorInForce(m_state.Load.CheckRatio);
    const double outer = g.d + 2 * g.tR;
    c.Mpw = checkedFinite(q.bF * twStar * (q.hDash * q.hDash - outer * outer) / 4);
    c.Mps = checkedFinite(q.bF * bsStar * g.tR * (g.tR + g.d));
    // Reset on every call, so group 4's plate moments never carry over to another ring; only group
    // 4 sets them.
    c.MpwpDash = 0;
    c.Mpsp = 0;
    // tRP' is stored in the ring state even when the group does not use it.
    g.tRPDash = scaledPlateWidth(m_state);
    // Group 2 sums web, flange and stick part, and group 3 adds the ring plate. Group 4 takes the
    // web down to d with the P plate. Group 1 and any other group take web, flange and ring plate.
    switch (g.TypeGroup) {
    case 2:
        return checkedFinite((c.Mpw + muef + msp) * ku);
    case 3:
        return checkedFinite((c.Mpw + muef + c.Mps + msp) * ku);
    case 4:
        c.MpwpDash = checkedFinite(q.bF * twStar * (q.hDash * q.hDash - g.d * g.d) / 4);
        c.Mpsp = checkedFinite(q.bF * bsStar * g.tRPDash * (g.d + g.tRPDash));
        return checkedFinite((c.MpwpDash + muef + c.Mpsp) * ku);
    default:
        return checkedFinite((c.Mpw + muef + c.Mps) * ku);
    }
}

double CheckEngine::Calc_Muhf_Method2(double /*muef*/, double msp)
{
    const SectionQuantities &q = m_state.Section;
    const RingQuantities &g = m_state.Ring;
    InteractionCoefficients &k = m_state.Coefficients;
    const double twStar = scaledTw(m_state);
    const double bsStar = scaledBs(m_state);
    const double ku = engine::factorInForce(m_state.Load.CheckRatio);
    const double flangeWidth = q.B - twStar;
    const double openRatio = 1 - checkedDiv(g.d, q.D);

    // All three coefficient pairs are computed and stored on every call; the group only chooses
    // which one enters the result.
    k.alpha1 = (1 - checkedDiv(g.tR * bsStar, flangeWidth * q.tfDash)) * openRatio;
    // For example, α1 = 1 gives β1 = 1.86 − 3.77 + 2.53 + 0.39 = 1.01.
    k.beta1 = 1.86 * cube(k.alpha1) - 3.77 * k.alpha1 * k.alpha1 + 2.53 * k.alpha1 + 0.39;

    const double webPart = (q.D - g.d) * twStar;
    const double flangePart = 2 * flangeWidth * q.tf;
    // Capped at 1 once the web part exceeds the flange part; at 1, β1' = 0.67.
    k.alpha1Dash = webPart > flangePart ? 1.0 : checkedDiv(webPart, flangePart);
    k.beta1Dash = 1.17 * cube(k.alpha1Dash) - 4.3 * k.alpha1Dash * k.alpha1Dash
                  + 4.5 * k.alpha1Dash - 0.7;

    const double tRPDash = scaledPlateWidth(m_state);
    k.alpha1DDash = (1 - checkedDiv(tRPDash * bsStar, flangeWidth * q.tfDash)) * openRatio;
    // For example, α1'' = 1 gives β1'' = 1.00.
    k.beta1DDash = 2.94 * cube(k.alpha1DDash) - 5.93 * k.alpha1DDash * k.alpha1DDash
                   + 3.97 * k.alpha1DDash + 0.02;

    // Groups 2 and 3 use tf and add the stick moment. Group 4 and the rest use tf' and leave msp
    // out. muef is not read in any case.
    switch (g.TypeGroup) {
    case 2:
        return checkedFinite(
            (flangeWidth * k.beta1Dash * q.tf * (q.D - q.tf) * q.bF + msp) * ku);
    case 3:
        return checkedFinite((flangeWidth * k.beta1 * q.tf * (q.D - q.tf) * q.bF + msp) * ku);
    case 4:
        return checkedFinite(flangeWidth * k.beta1DDash * q.tfDash * (q.D - q.tfDash) * q.bF
                             * ku);
    default:
        return checkedFinite(flangeWidth * k.beta1 * q.tfDash * (q.D - q.tfDash) * q.bF * ku);
    }
}

double CheckEngine::Calc_Mash_Method2()
{
    const SectionQuantities &q = m_state.Section;
    const RingQuantities &g = m_state.Ring;
    double Z = 0;
    // Groups 2 and 3 bound the flange part at h, while group 1, group 4 and any other group bound
    // it at h'. All use the plain thicknesses, as the allowable values do.
    switch (g.TypeGroup) {
    case 2:
        Z = Zfl(m_state, q.h) + Zweb(m_state, q.h, g.d) + Zsp(m_state);
        break;
    case 3:
        Z = Zfl(m_state, q.h) + Zweb(m_state, q.h, 2 * g.tR + g.d) + Zring(m_state, g.tR)
            + Zsp(m_state);
        break;
    case 4:
        // Group 4 uses the catalogue tRP, not the scaled tRP'.
        Z = Zfl(m_state, q.hDash) + Zweb(m_state, q.hDash, g.d) + Zring(m_state, g.tRP);
        break;
    default:
        Z = Zfl(m_state, q.hDash) + Zweb(m_state, q.hDash, 2 * g.tR + g.d) + Zring(m_state, g.tR);
        break;
    }
    m_state.Capacity.Z = checkedFinite(Z);
    const double ku = engine::factorInForce(m_state.Load.CheckRatio);
    // Z is stored, and Mash is Fmin1·Z times the check ratio.
    return checkedFinite(q.Fmin1 * m_state.Capacity.Z * ku);
}

double CheckEngine::Calc_Mashf_Method2()
{
    const SectionQuantities &q = m_state.Section;
    const RingQuantities &g = m_state.Ring;
    InteractionCoefficients &k = m_state.Coefficients;
    CapacityQuantities &c = m_state.Capacity;

    if (g.TypeGroup == 2 || g.TypeGroup == 3)
        c.Zf = checkedFinite(Zfl(m_state, q.h) + Zsp(m_state));
    else
        c.Zf = checkedFinite(q.B * q.D * q.D / 6 - checkedDiv(q.B * cube(q.hDash), 6 * q.D));

    const double openRatio = 1 - checkedDiv(g.d, q.D);
    const double flangeArea = q.tfDash * q.B;

    // Uses the plain bs and the flange area tf'·B; α2 is stored whatever the group.
    k.alpha2 = (1 - checkedDiv(g.tR * g.bs, flangeArea)) * openRatio;
    const double a2 = k.alpha2;
    // For example, α2 = 1 gives β2 = 0.90, α2' = 1 gives β2' = 0.99, and α2'' = 1 gives β2'' =
    // 0.90.
    k.beta2 = -4.46 * a2 * a2 * a2 * a2 + 10.88 * cube(a2) - 10.04 * a2 * a2 + 4.4 * a2 + 0.12;

    const double webPart = (q.h - g.d) * q.tw;
    const double flangePart = 2 * q.tf * q.B;
    k.alpha2Dash = webPart > flangePart ? 1.0 : checkedDiv(webPart, flangePart);
    k.beta2Dash = 0.35 * k.alpha2Dash + 0.64;

    k.alpha2DDash = (1 - checkedDiv(g.tRP * g.bs, flangeArea)) * openRatio;
    const double a3 = k.alpha2DDash;
    k.beta2DDash = -6.24 * a3 * a3 * a3 * a3 + 15.57 * cube(a3) - 14.47 * a3 * a3 + 6.19 * a3 - 0.15;

    // Group 2 takes β2', group 4 takes β2'', and group 1, group 3 and any other group take β2.
    double beta = k.beta2;
    if (g.TypeGroup == 2)
        beta = k.beta2Dash;
    else if (g.TypeGroup == 4)
        beta = k.beta2DDash;
    const double ku = engine::factorInForce(m_state.Load.CheckRatio);
    return checkedFinite(beta * c.Zf * q.Fmin1 * ku);
}
