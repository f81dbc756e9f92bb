#pragma once

#include "engine/RingCheckResult.h"
#include "model/records/GirderRecord.h"
#include "print/PageFrame.h"
#include "reports/guide/SelectionGuide.h"

// Section 2 of the selection guide: web thickness, eccentricity and end
// distance of the opening against the beam section, each the rule in
// symbols, filled in with the numbers, and the verdict; then the figures of
// ring, SP stick and section, and the heading of section 3 with the figure
// of the opening's position.
namespace modPrint {

// The rows "OK" or "NG" of the three checks, for the rounded result.
QString Get_WebThicknessVerdict(quint8 family, const RingCheckResult &r);
// The rule cell and the filled-in value cell of the web thickness check.
QString Get_WebThicknessRule(quint8 family, const RingCheckResult &r);
QString Get_WebThicknessValues(quint8 family, const RingCheckResult &r);

struct EccentricityFormula
{
    QString Text;    // filled in with the numbers, ending in "="
    QString Picture; // the formula picture's key
};
EccentricityFormula Get_E1Formula(const RingCheckResult &r);

// Prints section 2 where the flow stands and the opening of section 3; the
// flow is left below figure 3.
void Print_GuideFitChecks(print::ReportContext &context, const RingCheckResult &r, const GirderRecord &girder,
                          const GuideCase &guide);

} // namespace modPrint
