#include "reports/guide/GuideCapacities.h"

namespace modPrint {

// The capacity sections are not printed yet: the guide ends after its fit
// checks, on a page of their own.
void Print_GuideCapacities(print::ReportContext &, const RingCheckResult &, const FloorRecord &, const GirderRecord &,
                           const SleeveRecord &, bool, bool, bool)
{
}

void Print_GuideCapacitiesLong(print::ReportContext &, const RingCheckResult &, const GirderRecord &,
                               const SleeveRecord &, const FloorRecord &, bool)
{
}

} // namespace modPrint
