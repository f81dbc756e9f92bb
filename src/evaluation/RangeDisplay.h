#pragma once

#include "engine/RangeText.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

// The allowed-position texts as the engineer reads them: the context the
// display form of a range text takes from the beam, the opening and the
// candidate's results.
namespace modDummy {

// The finish-end joint distance in force: its own when given, else the start's.
double FinishJointDistance(const GirderRecord &girder);

// The context of a range text taken from the result `from`, with the
// placement switches (axial options, placement codes, plastic-zone flags,
// least position) of `switches`. jointLength is the mirror length a beam
// with its joints considered uses.
modVelkorCalc::RangeFormatContext RangeContextOf(const GirderRecord &girder, const SleeveRecord &sleeve,
                                                 const RingCheckResult &from, const RingCheckResult &switches,
                                                 double jointLength);

} // namespace modDummy
