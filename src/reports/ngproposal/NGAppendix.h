#pragma once

#include "print/PageFrame.h"

// The appendix figures under the explanation table of the NG proposal: the
// application rules of the printed structures, full size one under the
// other while the page has room, else half size side by side.
namespace modPrint {

void Print_NGAppendix(print::ReportContext &context, const FloorRecord &project, bool hasS, bool hasSRC);

} // namespace modPrint
