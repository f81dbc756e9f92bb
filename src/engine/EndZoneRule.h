#pragma once

#include "engine/SleeveCalcInput.h"
#include "engine/ZoneOrder.h"

#include <QVector>

// The end zones of a beam, where it may yield: their length and the number of
// openings one zone may hold (two on a steel beam, the second only while both
// diameters stay within 2/3 of the depth; one on an SRC beam).
namespace modVelkorCalc {

// Checks the opening of input against the hole rule of its end zone.
// plastic: the plastic zone is considered for the beam (else no holes are
// counted); rcDepth: the RC depth of an SRC beam; section: the section whose
// depth governs a steel beam. zone receives the zone length, spare 0; order
// is (0, 1) unless the rule is broken, then the opening's place in the zone
// and the zone's end (1 start, 2 finish). True when the rule is kept or does
// not apply.
bool Chk_EndZoneRule(bool plastic, double rcDepth, const SleeveCalcInput &input,
                     const SectionRecord &section, double &zone, quint8 &spare, ZoneOrder &order);

// The indices 1 to n ordered by ascending key (keys[0] unused) through the
// shared index sort; order[0] is unused.
void SortIndexByKey(qint32 n, const QVector<double> &keys, QVector<qint32> &order);

} // namespace modVelkorCalc
