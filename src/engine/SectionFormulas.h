#pragma once

#include "model/records/SectionRecord.h"

#include <QtGlobal>

// Formulas of the beam section the placement limits and capacities share.
namespace modVelkorCalc {

// Least distance of the opening centre from the beam end before rounding:
// d/2 + max(D/12, 100) for a steel beam, 0.4 times the RC depth at the
// opening for an SRC beam (isSRC not 0). mm.
double Calc_EndDistanceBase(quint8 isSRC, double rcDepthHole, double d, double D);

// Factored full plastic moment (N·mm) of an H section:
// k B tf (H - tf) F1 + k tw (H - 2 tf)² / 4 F2, with F1 and F2 the strengths
// of the flange and web grades and k the factor (1 when it is 0). Edition 16
// takes the flange strength for the web as well.
double Calc_SectionMp(const SectionRecord &section, double factor);

} // namespace modVelkorCalc
