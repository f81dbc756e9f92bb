/*
 * Gives the unrounded least end distance of an opening centre, by the SRC or the steel formula.
 */
#include "engine/EndDistance.h"

#include "engine/MinMax.h"

namespace modVelkorCalc {

double Calc_EndDistanceBase(quint8 isSRC, double rcDepthHole, double d, double D)
{
    if (isSRC != 0)
        return 0.4 * rcDepthHole;
    // For example, d = 300 and D = 900 give 150 + max(75, 100) = 250.
    return d / 2.0 + Max2(D / 12.0, 100.0);
}

} // namespace modVelkorCalc
