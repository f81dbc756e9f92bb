/*
 * Two-value maximum and minimum. The three- and four-value forms fold one more value into the
 * result of the next smaller form.
 */
#include "engine/MinMax.h"

namespace modVelkorCalc {

double Max2(double a, double b)
{
    // On equal values a is returned. Min2 does the same.
    return a < b ? b : a;
}

double Min2(double a, double b)
{
    return a < b ? a : b;
}

double Max3(double a, double b, double c)
{
    const double m = Max2(a, b);
    return m < c ? c : m;
}

double Max4(double a, double b, double c, double d)
{
    const double m = Max3(a, b, c);
    return m < d ? d : m;
}

double Min3(double a, double b, double c)
{
    const double m = Min2(a, b);
    return m > c ? c : m;
}

double Min4(double a, double b, double c, double d)
{
    const double m = Min3(a, b, c);
    return m > d ? d : m;
}

} // namespace modVelkorCalc
