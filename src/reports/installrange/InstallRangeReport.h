#pragma once

#include "print/PageFrame.h"
#include "print/ReportRegistry.h"

// The installation range report (report kind 5): per beam and ring family
// a sheet of the beam's data, the design conditions with the zone diagram,
// and for every shown diameter the positions and heights at which each ring
// type of the family can go.
namespace modPrint {

void Print_InstallRangeTable(print::ReportContext &context, const print::ReportRequest &request, bool continueFlag);

} // namespace modPrint

namespace reports {

// Installs the installation range report as report kind 5, on its own and
// inside the study report.
void InstallInstallRangeReport();

} // namespace reports
