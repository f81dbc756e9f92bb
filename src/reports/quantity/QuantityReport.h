#pragma once

#include "print/ReportRegistry.h"
#include "reports/quantity/QuantityRun.h"

namespace modPrint {

// The run up to section 1: the project record, the item lists of the
// catalogue's diameters with the catalogue's models shown, the product word,
// and the ring count of the selected beams.
void Prepare_QuantityRun(QuantityRun &run, const clsVELKORData &store, const IdList &girderIds);

// The quantity table (report kind 2) of the selected beams. continueFlag:
// the context's document is open and goes on after the report (the study
// report); otherwise a document of its own from the first page number.
void Print_QuantityTable(print::ReportContext &context, const print::ReportRequest &request, bool continueFlag);

// The count table of the quantity table as the CSV files read it: section 1
// laid out in the chosen layout on a surface that is never shown, read back
// and discarded. A failing read-back is raised, not passed over.
QVector<print::QuantityRow> Collect_QuantityTable(print::PrintSurface &surface, const print::ReportRequest &request);

} // namespace modPrint

namespace reports {

// Installs what the quantity table offers the print framework.
void InstallQuantityReport();

} // namespace reports
