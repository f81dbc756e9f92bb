#include "engine/RoundLoad.h"

#include "core/CADProc.h"
#include "core/NumberText.h"
#include "core/VbMath.h"

namespace modVelkorCalc {

double Round_Load(double x)
{
    const double whole = core::Fix(x);
    const double hundredths = core::RoundHalfEven((x - whole) * 100.0);
    // The test is made on the text of the rounded hundredths, as the original did.
    if (core::NumberText(hundredths).endsWith(QLatin1Char('0')))
        return x;
    return zPBCADProc::RoundEx(x, 1, 0);
}

} // namespace modVelkorCalc
