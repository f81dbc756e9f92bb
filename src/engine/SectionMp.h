#pragma once

#include "model/SectionRecord.h"

namespace modVelkorCalc {

// Factored full plastic moment (N·mm) of an H section:
// k B tf (H - tf) F1 + k tw (H - 2 tf)² / 4 F2, with F1 and F2 the strengths
// of the flange and web grades and k the factor (1 when it is 0). Edition 16
// takes the flange strength for the web as well.
double Calc_SectionMp(const SectionRecord &section, double factor);

} // namespace modVelkorCalc
