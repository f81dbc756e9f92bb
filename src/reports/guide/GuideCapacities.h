#pragma once

#include "engine/RingCheckResult.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"
#include "print/PageFrame.h"

// Section 3 of the selection guide, from a new page: the capacities and the
// design stresses at the opening with their judgement. The general writer
// serves beams fixed at both ends; the long-term writer beams pinned at
// both ends, small beams not fixed at both ends and cantilevers.
namespace modPrint {

void Print_GuideCapacities(print::ReportContext &context, const RingCheckResult &r, const FloorRecord &project,
                           const GirderRecord &girder, const SleeveRecord &sleeve, bool twoDistances,
                           bool smallBeam, bool type4);
void Print_GuideCapacitiesLong(print::ReportContext &context, const RingCheckResult &r, const GirderRecord &girder,
                               const SleeveRecord &sleeve, const FloorRecord &project, bool type4);

} // namespace modPrint
