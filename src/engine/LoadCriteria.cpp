/*
 * Builds the participation mask of the five load criteria from the design switches, then picks the
 * smallest participating candidate as the governing load. The mask that Get_LoadParticipation
 * returns is the `use` input that Select_GoverningLoad expects.
 */
#include "engine/LoadCriteria.h"

namespace modVelkorCalc {

std::array<bool, 6> Get_LoadParticipation(quint8 longTerm, quint8 deflection, quint8 floorLoad,
                                          quint8 mpLimit, bool criterion5Applies,
                                          bool hasCriterion5)
{
    std::array<bool, 6> use{};
    // All four switches at 0 is read as no choice made, so every criterion takes part instead of
    // none.
    if (longTerm == 0 && deflection == 0 && floorLoad == 0 && mpLimit == 0) {
        for (int k = 1; k <= 4; ++k)
            use[k] = true;
        use[5] = hasCriterion5;
        return use;
    }
    use[1] = longTerm == 1;
    use[2] = longTerm == 1;
    use[3] = deflection == 1;
    use[4] = floorLoad == 1;
    use[5] = hasCriterion5 && mpLimit == 1 && criterion5Applies;
    return use;
}

GoverningLoad Select_GoverningLoad(const std::array<double, 6> &candidates,
                                   const std::array<bool, 6> &use)
{
    GoverningLoad load;
    for (int k = 1; k <= 5; ++k) {
        if (!use[k])
            continue;
        if (load.Case == 0 || candidates[k] < load.W) {
            load.W = candidates[k];
            load.Case = static_cast<qint16>(k);
        }
    }
    return load;
}

} // namespace modVelkorCalc
