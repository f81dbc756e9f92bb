#pragma once

#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>

class clsVELKORData;

// The default content of a project: a new project, a floor with the default
// design conditions (or the values an import gives), and the default beam
// with one opening.
namespace modDummy {

// The values an import gives instead of the defaults.
struct FloorValues
{
    double PitchRatioS = 1.5;
    double PitchRatioSRC = 3.0;
    double MainU = 2;
    double MainD = 3;
    double SubU = 2;
    double SubD = 3;
    quint8 UseTypeS = 0;
    quint8 UseTypeRS = 0;
    quint8 UseTypeB = 0;
};

// The floor "2FL" with the default beam and opening in an empty store; gives
// the new floor's ID.
qint32 Make_NewData(clsVELKORData &store);

// A floor of the default design conditions; given (when not null) supplies
// the pitch factors, the hole ratios and the type switches. An empty date is
// today's as "YY/MM/DD".
void Make_FloorData(const clsVELKORData &store, const QString &floorName, const QString &projectName,
                    const QString &date, FloorRecord &floor, const FloorValues *given = nullptr);

// Adds the default beam "G1" on "X1Y1" (400*200*8*13, steel) with one opening
// to floor floorId and gives both as stored.
void Make_DefaultGirder(clsVELKORData &store, GirderRecord &girder, SleeveRecord &sleeve, qint32 floorId);

} // namespace modDummy
