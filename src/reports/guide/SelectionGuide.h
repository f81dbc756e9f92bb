#pragma once

#include "engine/RingCheckResult.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"
#include "print/PageFrame.h"

class clsVELKORData;

// The selection guide of one opening and its chosen ring: overview pages,
// page head, the design table of the opening, section and ring, the fit
// checks of the section and the capacity sections, one document per opening. It prints what the engine
// computed for that ring; it evaluates nothing itself.
namespace modPrint {

// What the guide derives from the beam and the result when it starts.
struct GuideCase
{
    // 0 the general capacity writer; 1 beams pinned at both ends and small
    // beams not fixed at both ends; 2 cantilevers: both long-term only.
    int SupportCase = 0;
    bool TwoDistances = false; // the finish end has a joint distance of its own
    bool SmallBeam = false;
    bool EndRows = false;      // the end section is printed
    bool SecondEndRow = false; // and the finish end differs from the start end
};

GuideCase Get_GuideCase(const GirderRecord &girder, const RingCheckResult &result);
// 1 for type codes up to 4, 2 for 5 to 15; any other code keeps the family.
quint8 Get_GuideRingFamily(quint8 typeCode, quint8 family);
// "片持梁", "片ピン", "両端固定", "両端ピン" or empty (no label).
QString Get_GuideSupportLabel(const RingCheckResult &result);
// The product word of the notes and the model column.
QString Get_GuideProductWord();

// Starts the document, draws every page and ends it. store gives the
// opening's label and the data-link flag (the open project when null).
void Print_SelectionGuide(print::ReportContext &context, const FloorRecord &project, const GirderRecord &girder,
                          const SleeveRecord &sleeve, const RingCheckResult &result,
                          const clsVELKORData *store = nullptr);

} // namespace modPrint

namespace reports {

// Installs the selection guide as report kind 6.
void InstallSelectionGuideReport();

} // namespace reports
