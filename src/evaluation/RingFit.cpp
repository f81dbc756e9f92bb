/*
 * Decides whether a ring model fits a beam section. The web thickness must fall within the ring's
 * allowed band, the ring's half depth must clear half the section height, and the section
 * proportions must pass. The limits depend on the ring type, the global database format and the
 * selection mode. The last two functions are trivial accessors.
 */
#include "evaluation/RingFit.h"

#include "state/Globals.h"

namespace modDummy {

bool Chk_SectionRatio(const SectionRecord &s, quint8 src, double drc)
{
    if (s.B != 0 && s.H / s.B > 8)
        return false;
    if (src == 1 && drc != 0 && s.H / drc < 0.37)
        return false;
    return true;
}

bool Chk_RingFitsSection(const SectionRecord &s, quint8 src, double drc, const RingRecord &ring)
{
    // The clearance term is 0.8 × Tw for a built-up section and the section's R otherwise.
    const double c = s.BuiltUp == 1 ? 0.8 * s.Tw : s.R;
    const quint8 type = ring.TypeCode;
    if (type < 1 || type > 15)
        return false;
    // Types 1 to 4 only require Bs − T ≥ Tw. They skip the depth and proportion tests.
    if (type <= 4)
        return ring.Bs - ring.T >= s.Tw;

    const double tw = s.Tw;
    const double tf = s.Tf;
    const SPRecord &sp = ring.SP;
    double upper = 32;
    double lower = 0; // no lower limit
    double halfDepth = 0;
    if (type >= 14) {
        // The flange-width step applies only to types 14 and 15. For example, B 200 gives 30, and
        // the larger of that and c + PW2 is used.
        const double v = s.B <= 125 ? 25 : (s.B <= 400 ? 30 : (s.B <= 600 ? 40 : 70));
        const double w = std::max(c + ring.PW2, v);
        halfDepth = w + tf + ring.PD6 / 2;
    } else if (gintDBFormat == 1) {
        upper = type == 8 ? 32 : std::min(3.5 * ring.A, 32.0);
        const bool edition17 = gintVelkorSelectMode >= 17;
        if (type == 8) {
            halfDepth = edition17 ? sp.D / 2 + tf + 25 + sp.S1 + 2 * sp.W1 : c + tf + sp.D / 2 + sp.S1 + 5 + 30;
        } else if (type == 11) {
            lower = ring.A;
            halfDepth = edition17 ? ring.D3 / 2 + tf + 25 + sp.S1 + 2 * sp.W1 : c + tf + ring.D3 / 2 + sp.S1 + 5 + 25;
        } else {
            lower = ring.A;
            halfDepth = c + tf + ring.D3 / 2 + 5;
        }
    } else {
        upper = std::min(3 * ring.A, 25.0);
        lower = ring.A;
        halfDepth = c + tf + ring.D3 / 2 + 5;
    }
    if (tw < lower || tw > upper)
        return false;
    // For example, with H 400 and halfDepth 180 the ring clears (200 − 180 ≥ 0), and the
    // proportion test comes next.
    if (s.H / 2 - halfDepth < 0)
        return false;
    return Chk_SectionRatio(s, src, drc);
}

QString Get_GirderTori(const GirderRecord &girder)
{
    return girder.GridLines;
}

double Get_ZeroValue(double)
{
    return 0;
}

} // namespace modDummy
