#pragma once

#include "reports/ngproposal/NGExplanation.h"

#include <functional>

// Section 2 of the NG proposal: one row per NG opening, in tables of at
// most one page each with the headings repeated, pages broken by a budget
// of text lines.
namespace modPrint {

// Rows and lines a page holds: 35, less the line breaks of a printed project
// name (whatever their form); 35 again when that leaves none.
int Get_NGRowsPerPage(const FloorRecord &project, const PrintSetting &setting);

// The lines the page budget reserves for a row before it is printed.
int Estimate_NGRowLines(const NGTableRow &row, bool longGridName);
// The lines a printed row takes.
int Count_NGRowLines(const NGTableRow &row, bool longGridName);

struct NGHoleTableInput
{
    const clsVELKORData *Store = nullptr;
    PrintSetting Setting;
    const NGRowList *Rows = nullptr;
    const NGWalk *Walk = nullptr;
    int RowsPerPage = 35;
    std::function<void()> NewPage; // a new page with its page setup
};

void Print_NGHoleTable(print::ReportContext &context, const NGHoleTableInput &input);

} // namespace modPrint
