/*
 * Supplies the method 1 capacities of the opened section, which Calc_Capacity reaches through its
 * dispatchers. Quh reduces the web shear Que, and Muh adds the web and plate plastic moments to
 * the flange moment Muef. Muhf reduces Muef, and Mash is the elastic modulus times bF. Muh and
 * Mash also store Mpw, Mps and Z in the capacity state.
 */
#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"

using engine::checkedDiv;
using engine::checkedFinite;

// Capacities of the opened section for the first ring generation (types 1
// to 4, J C S M): linear interaction, coefficients fitted per type code.

double CheckEngine::Get_QuhCoef(std::uint8_t typeCode) const
{
    const double d = m_state.Ring.d;
    const double R = m_state.Ring.R;
    // Each coefficient is a quadratic in R whose terms grow or shrink with d. A type code outside
    // 1 to 4 leaves all three at 0, so the result is 0. For example, type 1 with d 100 gives a
    // 0.6939, b 0.295 and c −0.0071, so R 0.5 yields about 0.3139.
    double a = 0, b = 0, c = 0;
    switch (typeCode) {
    case 1:
        a = 0.5739 + 0.0012 * d;
        b = 0.535 - 0.0024 * d;
        c = 0.0006 * d - 0.0671;
        break;
    case 2:
        a = 0.6992 + 0.0014 * d;
        b = 0.6841 - 0.0029 * d;
        c = 0.0007 * d - 0.0926;
        break;
    case 3:
        a = 0.838 + 0.0017 * d;
        b = 0.9093 - 0.0036 * d;
        c = 0.0008 * d - 0.123;
        break;
    case 4:
        a = 1.0035 + 0.0018 * d;
        b = 1.1575 - 0.0042 * d;
        c = 0.0009 * d - 0.1479;
        break;
    default:
        break;
    }
    return a * R * R + b * R + c;
}

double CheckEngine::Get_MuhfCoef(std::uint8_t typeCode) const
{
    const double R = m_state.Ring.R;
    // Unlike the shear coefficients, these do not depend on d; any other type code gives 0.
    double a = 0, b = 0, c = 0;
    switch (typeCode) {
    case 1:
        a = -0.0908;
        b = 0.2758;
        c = 0.0017;
        break;
    case 2:
        a = 0.1068;
        b = 0.2142;
        c = 0.0065;
        break;
    case 3:
        a = 0.385;
        b = 0.1657;
        c = 0.01;
        break;
    case 4:
        a = 0.6433;
        b = 0.1562;
        c = 0.0112;
        break;
    default:
        break;
    }
    return a * R * R + b * R + c;
}

double CheckEngine::Calc_Quh_Method1(std::uint8_t typeCode, double que) const
{
    const SectionQuantities &q = m_state.Section;
    const RingQuantities &g = m_state.Ring;
    const double t = checkedDiv(g.d, q.D);
    const double v = g.R * (1 - 0.93 * checkedDiv(2 * q.tf, q.h));
    const double Bk = Get_QuhCoef(typeCode);
    // When bs equals tw, the Bk term vanishes and only the cubic in v remains.
    const double bracket = (checkedDiv(g.bs, q.tw) - 1) * Bk + 1 - 0.167 * v - 0.016 * v * v
                           - 0.292 * v * v * v;
    return checkedFinite(que * (1 - g.R) * (1 + 0.0319 * t - 0.4891 * t * t) * bracket);
}

double CheckEngine::Calc_Muh_Method1(double muef)
{
    const SectionQuantities &q = m_state.Section;
    const RingQuantities &g = m_state.Ring;
    CapacityQuantities &c = m_state.Capacity;
    // The web plastic moment leaves out the ring's outer diameter d + 2·Pr.
    const double outer = g.d + 2 * g.Pr;
    c.Mpw = checkedFinite(q.bF * q.tw * (q.h * q.h - outer * outer) / 4);
    c.Mps = checkedFinite(q.bF * g.bs * g.Pr * (g.Pr + g.d));
    return checkedFinite(muef + c.Mpw + c.Mps);
}

double CheckEngine::Calc_Muhf_Method1(std::uint8_t typeCode, double muef) const
{
    const SectionQuantities &q = m_state.Section;
    const double ck = Get_MuhfCoef(typeCode);
    // Muef falls with the web-to-flange area ratio tw·h / (2·B·tf), weighted by the type's
    // coefficient.
    return checkedFinite(muef * (1 - ck * checkedDiv(q.tw * q.h, 2 * q.B * q.tf)));
}

double CheckEngine::Calc_Mash_Method1()
{
    const SectionQuantities &q = m_state.Section;
    const RingQuantities &g = m_state.Ring;
    const double outer = 2 * g.Pr + g.d;
    const double D3 = q.D * q.D * q.D;
    const double h3 = q.h * q.h * q.h;
    const double o3 = outer * outer * outer;
    const double d3 = g.d * g.d * g.d;
    // Sums three parts: the flanges between D and h, the web between h and the outer diameter, and
    // the ring between the outer diameter and d.
    const double Z = checkedDiv(q.B * (D3 - h3), 6 * q.D) + checkedDiv(q.tw * (h3 - o3), 6 * q.D)
                     + checkedDiv(g.bs * (o3 - d3), 6 * q.D);
    m_state.Capacity.Z = checkedFinite(Z);
    return checkedFinite(q.bF * m_state.Capacity.Z);
}
