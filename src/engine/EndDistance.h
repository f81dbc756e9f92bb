#pragma once

#include <QtGlobal>

namespace modVelkorCalc {

// Least distance of the opening centre from the beam end before rounding:
// d/2 + max(D/12, 100) for a steel beam, 0.4 times the RC depth at the
// opening for an SRC beam (isSRC not 0). mm.
double Calc_EndDistanceBase(quint8 isSRC, double rcDepthHole, double d, double D);

} // namespace modVelkorCalc
