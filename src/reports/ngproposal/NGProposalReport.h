#pragma once

#include "print/PageFrame.h"
#include "print/ReportRegistry.h"

// The NG resolution proposal (report kind 8): for the chosen beams the NG
// kinds met with their causes and remedies, the appendix figures, every NG
// opening with a concrete remedy, and the design-condition page.
namespace modPrint {

// One document of its own. A step that fails is passed over and the next
// one runs: an engineer still gets every page that can be written.
void Print_NGProposal(print::ReportContext &context, const print::ReportRequest &request);

} // namespace modPrint

namespace reports {

// Installs the NG proposal as report kind 8.
void InstallNGProposalReport();

} // namespace reports
