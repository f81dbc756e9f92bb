#include "model/MinPitchText.h"

#include "catalog/MinPitch.h"
#include "model/records/FloorRecord.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"

namespace modMain {

QString Get_MinPitchText(const QString &mark1, const QString &mark2, int structure)
{
    // Without a project (or a floor) the factors are 0, as on an empty record.
    FloorRecord floor1;
    if (gclsVelkorData)
        gclsVelkorData->Get_Floor(1, floor1, true);
    return catalog::minPitchText(mark1, mark2, structure, {floor1.PitchRatioS, floor1.PitchRatioSRC});
}

} // namespace modMain
