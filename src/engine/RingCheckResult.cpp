/*
 * Keeps a check result's calculation trace by appending lines to TraceLines, and maps a governing
 * load criterion to its figure number.
 */
#include "engine/RingCheckResult.h"

namespace modVelkorCalc {

void Add_Trace(RingCheckResult &result, const QString &text)
{
    result.TraceLines.append(text);
}

qint16 WCaseFigureOf(qint16 wCase)
{
    switch (wCase) {
    case 0:
        return 5;
    case 1:
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 1;
    case 5:
        return 4;
    default:
        return 0;
    }
}

} // namespace modVelkorCalc
