#pragma once

#include "print/PageFrame.h"
#include "print/ReportRegistry.h"

// The study report (report kind 4): the cover, then in mode 1 the quantity
// table, the front matter, the batch table and a sample page per beam group;
// in mode 2 the front matter and the installation range sheets; one
// document, one page numbering. The contained reports are the ones
// installed for continue mode.
namespace modPrint {

void Print_StudyReport(print::PrintSurface &surface, const print::ReportRequest &request);

} // namespace modPrint

namespace reports {

// Installs the study report as report kind 4.
void InstallStudyReport();

} // namespace reports
