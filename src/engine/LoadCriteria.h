#pragma once

#include <QtGlobal>

#include <array>

// Which load criteria of the design conditions take part in the search for
// the governing uniform load W, and which of them governs. Criteria are
// numbered 1 to 5 (strength by moment, strength by shear, deflection, floor
// load, plastic moment); slot 0 of the arrays is unused.
namespace modVelkorCalc {

// Criteria 1 and 2 follow the strength switch, 3 the deflection switch, 4 the
// floor-load switch and 5 the plastic switch when criterion5Applies (the
// ultimate check is asked and the span exceeds the plastic zone). With all
// four switches 0 every criterion the routine has takes part: 1 to 5 with
// hasCriterion5, else 1 to 4 (slot 5 stays false).
std::array<bool, 6> Get_LoadParticipation(quint8 longTerm, quint8 deflection, quint8 floorLoad,
                                          quint8 mpLimit, bool criterion5Applies,
                                          bool hasCriterion5);

struct GoverningLoad
{
    double W = 0;
    qint16 Case = 0; // 0: no criterion took part
};

// The first participating candidate in the order 1 to 5, replaced by every
// later participating one that is strictly smaller: a tie keeps the lower
// criterion number.
GoverningLoad Select_GoverningLoad(const std::array<double, 6> &candidates,
                                   const std::array<bool, 6> &use);

} // namespace modVelkorCalc
