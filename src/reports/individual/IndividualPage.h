#pragma once

#include "catalog/RingRecord.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/RowVerdict.h"
#include "print/PageFrame.h"
#include "print/ReportRegistry.h"

#include <array>

class clsVELKORData;

// The individual style (report kind 1): per opening one portrait page with
// the data block, the capacity diagram and the stress table.
namespace modPrint {

// What a run of the report keeps for all its pages.
struct IndividualRun
{
    print::ReportContext *Context = nullptr;
    const clsVELKORData *Store = nullptr;
    PrintSetting Setting;
    FloorRecord Project; // floor record 1
    bool LinkFlag = false;
    QString ProductWord; // "サルドーラ" or "ベルコール"

    print::PrintSurface &printer() const { return *Context->Printer; }
};

// What one opening's page hands from the data block to the diagram and from
// the diagram to the stress table.
struct IndividualPage
{
    GirderRecord Girder;
    FloorRecord Floor; // the beam's floor
    SleeveRecord Sleeve; // a working copy with the design stresses in force
    bool SeismicApplies = false; // a 大梁 fixed at both ends or at one
    modDummy::SleeveEvaluation Evaluation;
    int Chosen = 0; // the candidate of the assigned ring, from 1; 0 none
    RingCheckResult Result; // the chosen candidate's, else zero values
    RingRecord Ring;
    quint8 Generation = 0; // of the assigned ring's type
    modDummy::PitchFinding Pitch; // checked where a model is shown or chosen
    bool Is650R = false, Is700R = false;
    // Set by the diagram: the design point of the loading was marked inside.
    bool LongMarkOK = false;
    std::array<bool, 3> ShortMarkOK{}; // 1 positive, 2 negative loading
    std::array<bool, 3> UltMarkOK{};
};

// The report. onlyPrintable: only openings ticked for printing, and only
// beams that have one. continueFlag: one sample page per beam group inside
// the study report's open document, preceded by a new page when
// newPageFirst (then always).
void Print_IndividualStyle(print::ReportContext &context, const print::ReportRequest &request, bool onlyPrintable,
                           bool newPageFirst, bool continueFlag);

// The opening's evaluation, chosen candidate and design stresses in force.
void Prepare_IndividualPage(const clsVELKORData &store, IndividualPage &page);
// The three parts of a page, in order.
void Print_DataBlock(IndividualRun &run, IndividualPage &page);
void Print_CapacityDiagram(IndividualRun &run, IndividualPage &page);
void Print_StressTable(IndividualRun &run, IndividualPage &page);

} // namespace modPrint

namespace reports {

// Installs the individual style as report kind 1.
void InstallIndividualReport();

} // namespace reports
