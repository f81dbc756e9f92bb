/*
 * Computes moments and shears at an opening for a beam under uniform load W over span L0, storing
 * them in m_state.Forces. Calc_HoleForce picks one of three support cases for the long-term pair
 * and uses fixed-end formulas at Lh and at L0 − Lh for the short-term and ultimate pairs.
 * Calc_HoleForce_KataPin does the same for a span fixed at x = 0 and pinned at L0, using paired
 * end shears instead of mirroring.
 */
#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"
#include "engine/Units.h"

#include <cmath>

using engine::checkedFinite;

// Each moment term sums its parts first and takes the absolute value once.

double CheckEngine::Calc_ShortTermMoment(double x) const
{
    // With Qk = 0 at midspan x = L0/2 this gives W·L0²/8 − W·L0²/12 = W·L0²/24.
    const double L0 = m_state.Work.L0;
    const double W = m_state.Load.W;
    const double Qk = m_state.Shears.Qk;
    return std::abs(-Qk * (L0 / 2.0 - x) + W / 2.0 * (L0 * x - x * x) - W * L0 * L0 / 12.0);
}

double CheckEngine::Calc_ShortTermShear(double x) const
{
    // With Qk = 0 the shear is zero at midspan; a nonzero Qk moves that zero point off centre.
    const double L0 = m_state.Work.L0;
    return std::abs(m_state.Load.W * (L0 / 2.0 - x) + m_state.Shears.Qk);
}

double CheckEngine::Calc_UltimateMoment(double x) const
{
    // At x = 0 this reduces to |−Qm·L0 − Mue|, and at x = L0 to |Mue|.
    const double L0 = m_state.Work.L0;
    const double W = m_state.Load.W;
    return std::abs((W * x / 2.0 - m_state.Shears.Qm) * (L0 - x) - m_state.Capacity.Mue);
}

double CheckEngine::Calc_UltimateShear(double x) const
{
    const double L0 = m_state.Work.L0;
    return std::abs(m_state.Load.W * (L0 / 2.0 - x) + m_state.Shears.Qm);
}

double CheckEngine::Calc_KataPinMoment(double x, double q) const
{
    // With q = 0, x = 0 gives W·L0²/8 and x = L0 gives 0, since W/2·(5/4 − 1)·L0² equals W·L0²/8.
    const double L0 = m_state.Work.L0;
    const double W = m_state.Load.W;
    return std::abs(-q * (L0 - x) + W / 2.0 * (5.0 / 4.0 * L0 * x - x * x) - W * L0 * L0 / 8.0);
}

double CheckEngine::Calc_KataPinShear(double x, double q) const
{
    // With q = 0 this is 5/8·W·L0 at x = 0 and |−3/8·W·L0| at x = L0.
    const double L0 = m_state.Work.L0;
    return std::abs((5.0 / 8.0 * L0 - x) * m_state.Load.W + q);
}

double CheckEngine::Calc_KataPinUltMoment(double x, double q) const
{
    return Calc_KataPinMoment(x, q);
}

void CheckEngine::Calc_HoleForce(std::uint8_t mode, std::uint8_t ultimateSwitch)
{
    HoleForceQuantities &f = m_state.Forces;
    // The reset keeps the ultimate terms zero when ultimateSwitch is not 1, and Mdlh and Qdlh zero
    // for an unknown mode.
    f = HoleForceQuantities{};
    const double L0 = m_state.Work.L0;
    const double Lh = m_state.Position.Lh;
    const double W = m_state.Load.W;

    switch (mode) {
    case 0: {
        // Mode 0, both ends fixed: at Lh = L0/2 this is W·L0²/24 with zero shear.
        const double M = W / 2.0 * (L0 * Lh - Lh * Lh) - W * L0 * L0 / 12.0;
        f.Mdlh = engine::MomentKNm(std::abs(M));
        f.Qdlh = engine::ForceKN(std::abs((L0 / 2.0 - Lh) * W));
        break;
    }
    case 1:
        // Mode 1, simply supported: W·Lh·(L0 − Lh)/2, which is W·L0²/8 at midspan.
        f.Mdlh = std::abs(engine::MomentKNm(Lh * W / 2.0 * (L0 - Lh)));
        f.Qdlh = engine::ForceKN(std::abs((L0 / 2.0 - Lh) * W));
        break;
    case 2:
        // Signed: a position beyond the free end gives a negative shear.
        f.Mdlh = engine::MomentKNm((L0 - Lh) * (L0 - Lh) * W / 2.0);
        f.Qdlh = engine::ForceKN((L0 - Lh) * W);
        break;
    default:
        break;
    }

    // Short-term and ultimate forces are those of the fixed beam in every
    // mode; the second loading direction is the first mirrored.
    f.Mdsh1 = engine::MomentKNm(Calc_ShortTermMoment(Lh));
    f.Qdsh1 = engine::ForceKN(Calc_ShortTermShear(Lh));
    f.Mdsh2 = engine::MomentKNm(Calc_ShortTermMoment(L0 - Lh));
    f.Qdsh2 = engine::ForceKN(Calc_ShortTermShear(L0 - Lh));
    if (ultimateSwitch == 1) {
        f.Mduh1 = engine::MomentKNm(Calc_UltimateMoment(Lh));
        f.Qduh1 = engine::ForceKN(Calc_UltimateShear(Lh));
        f.Mduh2 = engine::MomentKNm(Calc_UltimateMoment(L0 - Lh));
        f.Qduh2 = engine::ForceKN(Calc_UltimateShear(L0 - Lh));
    }

    for (double v : {f.Mdlh, f.Qdlh, f.Mdsh1, f.Qdsh1, f.Mdsh2, f.Qdsh2, f.Mduh1, f.Qduh1, f.Mduh2,
                     f.Qduh2})
        checkedFinite(v);
}

void CheckEngine::Calc_HoleForce_KataPin(std::uint8_t mode, std::uint8_t ultimateSwitch)
{
    HoleForceQuantities &f = m_state.Forces;
    f = HoleForceQuantities{};
    const double L0 = m_state.Work.L0;
    const double Lh = m_state.Position.Lh;
    const double W = m_state.Load.W;
    const EndShearQuantities &sh = m_state.Shears;

    // Positions from the fixed end; the pinned end is at L0.
    if (mode == 0 || mode == 1) {
        // Modes 0 and 1 share the propped-span formula; any other mode leaves Mdlh and Qdlh at
        // zero.
        const double M = W / 2.0 * (5.0 / 4.0 * L0 * Lh - Lh * Lh) - W * L0 * L0 / 8.0;
        f.Mdlh = engine::MomentKNm(std::abs(M));
        f.Qdlh = engine::ForceKN(std::abs((5.0 / 8.0 * L0 - Lh) * W));
    }
    // Both loading directions at the same position, told apart by the end shears.
    f.Mdsh1 = engine::MomentKNm(Calc_KataPinMoment(Lh, sh.Qk1));
    f.Qdsh1 = engine::ForceKN(Calc_KataPinShear(Lh, sh.Qk1));
    f.Mdsh2 = engine::MomentKNm(Calc_KataPinMoment(Lh, sh.Qk2));
    f.Qdsh2 = engine::ForceKN(Calc_KataPinShear(Lh, sh.Qk2));
    if (ultimateSwitch == 1) {
        f.Mduh1 = engine::MomentKNm(Calc_KataPinUltMoment(Lh, sh.Qm1));
        f.Qduh1 = engine::ForceKN(Calc_KataPinShear(Lh, sh.Qm1));
        f.Mduh2 = engine::MomentKNm(Calc_KataPinUltMoment(Lh, sh.Qm2));
        f.Qduh2 = engine::ForceKN(Calc_KataPinShear(Lh, sh.Qm2));
    }

    for (double v : {f.Mdlh, f.Qdlh, f.Mdsh1, f.Qdsh1, f.Mdsh2, f.Qdsh2, f.Mduh1, f.Qduh1, f.Mduh2,
                     f.Qduh2})
        checkedFinite(v);
}
