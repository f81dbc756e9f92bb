/*
 * Scans the eight values from left to right, with a running maximum started from v1.
 */
#include "engine/MaxOf8.h"

#include <initializer_list>

namespace modVelkorCalc {

double Max_Of8(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
               double v8)
{
    double result = v1;
    for (double v : {v2, v3, v4, v5, v6, v7, v8}) {
        if (v > result)
            result = v;
    }
    return result;
}

} // namespace modVelkorCalc
