/*
 * Installs the writers of the eight report kinds into the print registry, one report library's
 * installer after another, so that each kind the dialog offers has a writer.
 */
#include "reports/all/AllReports.h"

#include "reports/batch/BatchReport.h"
#include "reports/guide/SelectionGuide.h"
#include "reports/individual/IndividualPage.h"
#include "reports/installrange/InstallRangeReport.h"
#include "reports/ngproposal/NGProposalReport.h"
#include "reports/quantity/QuantityReport.h"
#include "reports/sectioncalc/SectionCalc.h"
#include "reports/study/StudyReport.h"

namespace reports {

void InstallAllReports()
{
    // Each installer registers its own kind; the order of these calls only matters if two
    // installers register the same kind.
    InstallQuantityReport();
    InstallIndividualReport();
    InstallBatchReport();
    InstallStudyReport();
    InstallSectionCalcReport();
    InstallInstallRangeReport();
    InstallNGProposalReport();
    InstallSelectionGuideReport();
}

} // namespace reports
