#pragma once

#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

class clsVELKORData;

// Whether an opening counts as NG in the reports: its stored NG code, the
// web width-thickness rule of its chosen ring and, for an opening without a
// code, the pitch to its neighbours.
namespace modPrint {

bool Chk_HoleNG(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve);
// True as soon as one opening of the beam, in the beam's order, is NG.
bool Chk_GirderHasNG(const clsVELKORData &store, const GirderRecord &girder);

} // namespace modPrint
