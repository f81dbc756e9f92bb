#pragma once

#include "print/PageFrame.h"
#include "print/ReportRegistry.h"
#include "reports/quantity/RingQuantities.h"

// The working state of one run of the quantity table, shared by its steps.
namespace modPrint {

struct QuantityRun
{
    print::ReportContext *Context = nullptr;
    PrintSetting Setting;
    FloorRecord Project; // floor record 1, for the page setups
    bool LinkFlag = false;
    bool Collect = false;
    QuantityGroupList Groups;
    RingQuantities Quantities;
    QString ProductWord; // "ベルコール" or "サルドーラ"
    QString WidthText;   // "20" or "40"
    // The table layouts' state.
    int RowNumber = 0;
    int PartsOnPage = 0;
    bool PageBroken = false;
    bool Flag650R = false;
    bool Flag700R = false;
    // The count table as read back.
    QVector<print::QuantityRow> Rows;

    print::PrintSurface &printer() const { return *Context->Printer; }
    // The page setup of every page of the report.
    void pageSetup() const;
};

// A colour as the table cells take it: red in the low byte.
constexpr int vbRgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// Section 1 with main and secondary beams counted together; in collect mode
// the document is discarded after the last part and true is given.
bool Layout_CombinedTable(QuantityRun &run);

} // namespace modPrint
