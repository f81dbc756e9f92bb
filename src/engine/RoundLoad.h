#pragma once

namespace modVelkorCalc {

// Rounding of the governing design load W (N/mm). A load whose hundredths
// digit (the fraction scaled by 100, rounded half to even) ends in 0 is kept
// as it is, further digits included (12.304 stays 12.304); any other load is
// rounded half away from zero to one decimal (12.34 gives 12.3).
double Round_Load(double x);

} // namespace modVelkorCalc
