#pragma once

// The small maxima and minima of the placement-limit routines. Ties and the
// order of the comparisons are kept as the limits rely on them: a later value
// replaces the running result only when strictly beyond it.
namespace modVelkorCalc {

double Max2(double a, double b);
double Min2(double a, double b);
double Max3(double a, double b, double c);
double Max4(double a, double b, double c, double d);
double Min3(double a, double b, double c);
double Min4(double a, double b, double c, double d);

} // namespace modVelkorCalc
