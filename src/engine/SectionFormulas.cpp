/*
 * Shared section formulas: the unrounded end distance of an opening and the factored full plastic
 * moment of an H section, with strengths read per grade code.
 */
#include "engine/SectionFormulas.h"

#include "engine/CheckedMath.h"
#include "engine/Edition.h"
#include "engine/EngineArithmetic.h"
#include "engine/Material.h"

namespace modVelkorCalc {

double Calc_EndDistanceBase(quint8 isSRC, double rcDepthHole, double d, double D)
{
    if (isSRC != 0)
        return 0.4 * rcDepthHole;
    // Example: d 300 and D 600 give 150 + max(50, 100) = 250.
    return d / 2.0 + Max2(D / 12.0, 100.0);
}

double Calc_SectionMp(const SectionRecord &section, double factor)
{
    const double k = engine::factorInForce(factor);
    const double h = section.H - 2 * section.Tf;
    double F1 = 0;
    Get_MaterialF(section.FlangeCode, F1);
    // F2 starts as the flange strength, so a web of the same grade needs no second lookup.
    double F2 = F1;
    if (section.WebCode != section.FlangeCode)
        Get_MaterialF(section.WebCode, F2);
    const double webF = engine::isEdition17() ? F2 : F1;
    return engine::checkedFinite(k * section.B * section.Tf * (section.H - section.Tf) * F1
                                 + k * section.Tw * h * h / 4 * webF);
}

} // namespace modVelkorCalc
