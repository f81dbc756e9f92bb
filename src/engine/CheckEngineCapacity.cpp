/*
 * Computes the capacities of the beam end and of the opened, reinforced section into the engine
 * state, sending the opened-section formulas to calculation method 1 or 2 of the current ring.
 * Calc_Capacity calls the routines in a fixed order because later ones read what earlier ones
 * stored. uQd reads Mue, and sQd reads Mase and Qase. Msp stores d' before the method 2 stick-part
 * moduli read it. Mashf and Qash build on Muh, Muhf and Quh. Allowable values are the short-term
 * ones divided by 1.5.
 */
#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"
#include "engine/Edition.h"
#include "engine/EngineArithmetic.h"

#include <cmath>

using engine::checkedDiv;
using engine::checkedFinite;

namespace {

// Shear yield is taken as the tensile strength divided by √3.
const double kSqrt3 = std::sqrt(3.0);

// Strength of the ring plate and of the stick part, N/mm².
constexpr double kRingF = 325.0;

} // namespace

void CheckEngine::Calc_Capacity(std::uint8_t flag)
{
    CapacityQuantities &c = m_state.Capacity;
    c.Mue = Calc_Mue();
    c.Que = Calc_Que();
    c.Que_Edge = Calc_QueEdge();
    // A flag other than 1 must not leave the uQd of an earlier call behind.
    c.uQd = flag == 1 ? Calc_uQd(c.Que_Edge) : 0.0;
    c.Quh = Calc_Quh(m_state.Ring.Ring.TypeCode, c.Que);
    c.Muef = Calc_Muef();
    c.Msp = Calc_Msp(); // also sets d'
    c.Muh = Calc_Muh(c.Muef, c.Msp);
    c.Muhf = Calc_Muhf(m_state.Ring.Ring.TypeCode, c.Muef, c.Msp);
    c.Mase = Calc_Mase();
    c.Qase = c.Que_Edge;
    c.sQd = Calc_sQd();
    c.Mash = Calc_Mash();
    c.Mashf = Calc_Mashf(c.Muhf, c.Muh, c.Mash);
    c.Qash = Calc_Qash();
    // Allowable = short-term / 1.5; for example, a Mase of 300e6 N·mm gives a Male of 200e6 N·mm.
    c.Male = c.Mase / 1.5;
    c.Qale = c.Qase / 1.5;
    c.Malh = c.Mash / 1.5;
    c.Malhf = c.Mashf / 1.5;
    c.Qalh = c.Qash / 1.5;
    // n is set only for method 2; with method 1 it keeps its earlier value. For example, d/D = 0.5
    // gives t = 0.5 and n = 1 + 0.75 × 0.5 = 1.375.
    if (m_state.Ring.CalcMethod == 2) {
        const double t = checkedDiv(m_state.Ring.d, m_state.Section.D);
        c.n = 1 + (1 - t * t) * (1 - t);
    }
}

double CheckEngine::Calc_GrossI() const
{
    const SectionRecord &s = m_state.Work.EndCapacitySectionCopy2;
    const double web = s.H - 2 * s.Tf;
    // The full rectangle B·H³, less the two voids beside the web, (B − Tw)(H − 2Tf)³, all over 12.
    return checkedFinite((s.B * s.H * s.H * s.H - (s.B - s.Tw) * web * web * web) / 12);
}

double CheckEngine::Calc_Mue() const
{
    const SectionRecord &e = m_state.Work.EndCapacitySection;
    const SectionQuantities &q = m_state.Section;
    const double he = e.H - 2 * e.Tf;
    // Plastic moment of the end section: the flange pair B·Tf·(H − Tf) at bF2, plus the web
    // Tw·he²/4, whose strength is Fw2 in edition 17 and bF2 otherwise.
    const double webF = engine::isEdition17() ? q.Fw2 : q.bF2;
    const double ke = engine::factorInForce(m_state.Load.UltimateFactor);
    return checkedFinite(ke * (e.B * e.Tf * (e.H - e.Tf) * q.bF2 + e.Tw * he * he / 4 * webF));
}

double CheckEngine::Calc_Que() const
{
    const SectionQuantities &q = m_state.Section;
    const double F = engine::isEdition17() ? q.Fw : q.bF;
    const double ke = engine::factorInForce(m_state.Load.UltimateFactor);
    return checkedFinite(ke * q.h * q.tw * F / kSqrt3);
}

double CheckEngine::Calc_QueEdge() const
{
    const SectionRecord &e = m_state.Work.EndCapacitySection;
    const SectionQuantities &q = m_state.Section;
    const double he = e.H - 2 * e.Tf;
    const double F = engine::isEdition17() ? q.Fw2 : q.bF2;
    // Unlike Que, the end-section shear takes no ultimate factor.
    return checkedFinite(he * e.Tw * F / kSqrt3);
}

double CheckEngine::Calc_uQd(double queEdge) const
{
    const double byMoment = checkedDiv(2 * m_state.Capacity.Mue, m_state.Work.L0);
    // Takes the smaller of two values: the shear reached when both ends yield in moment, and the
    // end shear capacity. For example, Mue 400e6 N·mm over L0 8000 mm gives 100000 N, which is
    // chosen over a QueEdge of 150000 N.
    return byMoment < queEdge ? byMoment : queEdge;
}

double CheckEngine::Calc_Quh(std::uint8_t typeCode, double que)
{
    if (m_state.Ring.CalcMethod == 1)
        return Calc_Quh_Method1(typeCode, que);
    return Calc_Quh_Method2();
}

double CheckEngine::Calc_Muef() const
{
    const SectionQuantities &q = m_state.Section;
    return checkedFinite((q.D - q.tfDash) * q.tfDash * q.B * q.bF);
}

double CheckEngine::Calc_Msp()
{
    const SectionQuantities &q = m_state.Section;
    const double tsp = m_state.Ring.SP.Sb;
    const double wsp = m_state.Ring.SP.Tb;
    // Edition 16 example: h 500 and r 13 give a base of 464; with tsp 9, d' is 446.
    const double base = engine::isEdition17() ? q.h - 50 : q.h - 2 * (q.r + 5);
    const double dDash = base - 2 * tsp;
    m_state.Capacity.dDash = dDash;
    // Dividing and then multiplying by bF cancels in value, but the division still goes through
    // checkedDiv.
    return checkedFinite(checkedDiv(kRingF, q.bF) * wsp * tsp * (dDash + tsp) * q.bF);
}

double CheckEngine::Calc_Muh(double muef, double msp)
{
    if (m_state.Ring.CalcMethod == 1)
        return Calc_Muh_Method1(muef);
    return Calc_Muh_Method2(muef, msp);
}

double CheckEngine::Calc_Muhf(std::uint8_t typeCode, double muef, double msp)
{
    if (m_state.Ring.CalcMethod == 1)
        return Calc_Muhf_Method1(typeCode, muef);
    return Calc_Muhf_Method2(muef, msp);
}

double CheckEngine::Calc_Mase()
{
    const SectionRecord &e = m_state.Work.EndCapacitySection;
    const SectionQuantities &q = m_state.Section;
    const double web = e.H - 2 * e.Tf;
    // Ze, the elastic modulus of the end section with the voids beside the web removed, is stored
    // for later reads.
    m_state.Capacity.Ze = checkedFinite(e.B * e.H * e.H / 6
                                        - checkedDiv(web * web * web * (e.B - e.Tw), 6 * e.H));
    const double F = engine::isEdition17() ? q.Fmax2 : q.bF2;
    return checkedFinite(m_state.Capacity.Ze * F);
}

double CheckEngine::Calc_sQd() const
{
    const CapacityQuantities &c = m_state.Capacity;
    const double byMoment = checkedDiv(2 * c.Mase, m_state.Work.L0);
    // Needs Qase, which Calc_Capacity sets just before this call.
    return byMoment < c.Qase ? byMoment : c.Qase;
}

double CheckEngine::Calc_Mash()
{
    if (m_state.Ring.CalcMethod == 1)
        return Calc_Mash_Method1();
    return Calc_Mash_Method2();
}

double CheckEngine::Calc_Mashf(double muhf, double muh, double mash)
{
    if (m_state.Ring.CalcMethod == 1)
        return checkedFinite(mash * checkedDiv(muhf, muh));
    return Calc_Mashf_Method2();
}

double CheckEngine::Calc_Qash() const
{
    const CapacityQuantities &c = m_state.Capacity;
    if (m_state.Ring.CalcMethod == 1)
        return 0.8 * c.Quh;
    const SectionQuantities &q = m_state.Section;
    const RingQuantities &g = m_state.Ring;
    double bracket = 0;
    // Groups 2 and 4 keep the full web height h − d. Any other group removes 2·tR of web and adds
    // the ring plate area 2·bs·tR.
    switch (g.TypeGroup) {
    case 2:
        bracket = (q.h - g.d) * q.tw;
        break;
    case 4:
        bracket = (q.h - g.d) * q.tw + 2 * g.bs * g.tRP;
        break;
    default:
        bracket = (q.h - g.d - 2 * g.tR) * q.tw + 2 * g.bs * g.tR;
        break;
    }
    const double ks = engine::factorInForce(m_state.Load.ShearFactor);
    const double ku = engine::factorInForce(m_state.Load.CheckRatio);
    // Uses the plain thicknesses and the strength Fmin1, not the scaled thicknesses and bF of the
    // method 2 Quh.
    return checkedFinite(bracket * q.Fmin1 / kSqrt3 * ks * ku);
}
