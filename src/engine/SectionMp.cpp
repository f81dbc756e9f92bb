/*
 * Computes the factored full plastic moment of an H section from its dimensions and the strengths
 * of its flange and web grades.
 */
#include "engine/SectionMp.h"

#include "engine/CheckedMath.h"
#include "engine/Edition.h"
#include "engine/FactorInForce.h"
#include "engine/Material.h"

namespace modVelkorCalc {

double Calc_SectionMp(const SectionRecord &section, double factor)
{
    const double k = engine::factorInForce(factor);
    const double h = section.H - 2 * section.Tf;
    double F1 = 0;
    Get_MaterialF(section.FlangeCode, F1);
    double F2 = F1;
    if (section.WebCode != section.FlangeCode)
        Get_MaterialF(section.WebCode, F2);
    // Only edition 17 takes the web's own strength; every other edition uses F1 for the web as
    // well.
    const double webF = engine::isEdition17() ? F2 : F1;
    // Flange couple B·tf·(H − tf)·F1 plus the web term tw·h²/4·webF, both scaled by k.
    return engine::checkedFinite(k * section.B * section.Tf * (section.H - section.Tf) * F1
                                 + k * section.Tw * h * h / 4 * webF);
}

} // namespace modVelkorCalc
