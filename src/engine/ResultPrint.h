#pragma once

#include "engine/RingCheckResult.h"

#include <QString>
#include <QVector>

// What the windows and reports do with a candidate's result before they show
// it: printed precision, ratios near 1, the ultimate moment-shear curve and
// the note reference.
namespace modVelkorCalc {

// A ratio just below 1 shows as 0.99, one at or just above 1 as 1.01: never
// as 1.00.
double Adjust_Ratio(double x);

// Rounds the result in place to the precision it is printed in: forces,
// capacities, positions and coefficients to one decimal, Ze and I to whole
// numbers, n to three decimals, the ratios to two (the moment ratios of the
// short-term and ultimate cases after Adjust_Ratio).
void Round_ResultForPrint(RingCheckResult &result);

// count + 1 points of the curve from (0, Muh) to (Quh, Muhf); all 0 when n
// is 0 (the straight-line methods) or Quh is 0.
void Make_MQCurve(const RingCheckResult &result, int count, QVector<double> &moments, QVector<double> &shears);

// prefix, "※" and the first count numbers joined by ","; "" for count 0.
QString Make_NoteText(int count, const QVector<quint8> &numbers, const QString &prefix);

} // namespace modVelkorCalc
