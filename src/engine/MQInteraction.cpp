/*
 * Tests a moment-shear pair against the interaction between Mp at Q = 0 and M0 at Q = Qu, straight
 * or curved. Chk_MQ only turns the calculation method into the curve flag.
 */
#include "engine/MQInteraction.h"

#include "engine/CheckedMath.h"

namespace modVelkorCalc {

bool Chk_MQInteraction(std::uint8_t kind, bool curve, double M, double Q, double Mp, double M0,
                       double Qu, double n, double &limit)
{
    if (kind != 3)
        curve = false;
    limit = 0.0;
    if (Mp == 0.0 || M0 == 0.0 || Qu == 0.0 || (M == 0.0 && Q == 0.0))
        return true;
    if (Q > Qu)
        return false;

    try {
        const double q = engine::checkedDiv(Q, Qu);
        // On the line, Q = 50, Qu = 100, Mp = 300 and M0 = 100 give q = 0.5, a = 0.5 and limit =
        // 100 + 0.5 · 200 = 200.
        const double a = curve
            ? engine::checkedPow(1.0 - engine::checkedPow(q, n), engine::checkedDiv(1.0, n))
            : 1.0 - q;
        limit = engine::checkedFinite(M0 + a * (Mp - M0));
    } catch (const engine::EngineFault &) {
        limit = 0.0;
        return false;
    }
    return M <= limit;
}

bool Chk_MQ(std::uint8_t calcMethod, std::uint8_t kind, double M, double Q, double Mp, double M0,
            double Qu, double n, double &limit)
{
    return Chk_MQInteraction(kind, calcMethod != 1, M, Q, Mp, M0, Qu, n, limit);
}

} // namespace modVelkorCalc
