#pragma once

#include "print/PageFrame.h"
#include "print/ReportRegistry.h"
#include "reports/quantity/RingQuantities.h"

#include <array>
#include <functional>

// The working state of one run of the quantity table, shared by its steps.
namespace modPrint {

// The NG kinds and causes met among the NG openings of one run, studied
// again; a walk only ever sets them.
struct NGKindsPresent
{
    bool EccentricityNG = false, WidthThicknessNG = false, PitchNG = false, DepthNG = false, AxialNG = false;
    bool LhNG = false;
    bool LhCause1 = false, LhCause2 = false, LhCause3 = false;
    bool PlasticHoles3 = false, PlasticDiaSum = false, PlasticHoles2 = false;
    bool NGCause1 = false, NGCause2 = false, NGCause3 = false, NGCause4 = false, NGCause5 = false, NGCause6 = false;

    // The cause flags by their codes (Lh 1 to 3, NG 1 to 6); other codes set
    // and read nothing.
    void noteLhCause(int code)
    {
        bool *const flags[] = {&LhCause1, &LhCause2, &LhCause3};
        if (code >= 1 && code <= 3)
            *flags[code - 1] = true;
    }
    void noteNGCause(int code)
    {
        bool *const flags[] = {&NGCause1, &NGCause2, &NGCause3, &NGCause4, &NGCause5, &NGCause6};
        if (code >= 1 && code <= 6)
            *flags[code - 1] = true;
    }
    bool ngCause(int code) const
    {
        const bool flags[] = {NGCause1, NGCause2, NGCause3, NGCause4, NGCause5, NGCause6};
        return code >= 1 && code <= 6 && flags[code - 1];
    }
};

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
    NGKindsPresent Presence; // for section 2

    print::PrintSurface &printer() const { return *Context->Printer; }
    // The page setup of every page of the report.
    void pageSetup() const;
};


// Small steps both layouts of section 1 take alike.
// Whether an item gets a row: a counted diameter, a shown item, and a B+S
// model only when it was counted on some printed floor.
bool Chk_QuantityRowShown(const QuantityDiameterGroup &group, const QuantityItem &item);
// The back colour of heading and total rows.
int QuantityShade(const QuantityRun &run);
// Reads the open table part back into the run's rows.
void Read_QuantityPart(QuantityRun &run);
// After a finished part that is not the last: a long part closes its page.
void Break_AfterQuantityPart(QuantityRun &run);
// The diameter and name cells of an item row, its diameter cell spanning
// the group's rows, and red NG rows in colour printing.
void Set_QuantityItemCells(QuantityRun &run, const QuantityDiameterGroup &group, int position, int row,
                           int firstRow, int lastCol);
// One row for every shown item of the run's groups, after the rows so far:
// added, aligned, its diameter and name cells set; `counts` writes the count
// cells of the row.
void Add_QuantityItemRows(QuantityRun &run, int lastCol,
                          const std::function<void(const QuantityItem &item, int row)> &counts);

// The printed floors of one part of the count table, from 0.
struct FloorPart
{
    int First = 0, Last = 0;
    bool IsLast = false; // the last part, which adds the column of totals

    int count() const { return Last - First + 1; }
};
// Section 1 in parts of at most perPart printed floors, each a table of its
// own: writePart lays the part's table out and fills it, then the part is
// read back. A part before the last ends its table (a long one its page).
// After the last part, collect mode discards the document and gives true;
// else its table stays open and false is given.
bool Layout_FloorParts(QuantityRun &run, int perPart, const std::function<void(const FloorPart &part)> &writePart);
// An item's count on every printed floor together.
qint64 Get_ItemTotal(const QuantityItem &item, int floors);

// Section 1 with main and secondary beams counted together; in collect mode
// the document is discarded after the last part and true is given.
bool Layout_CombinedTable(QuantityRun &run);
// The same with a 大梁 and a 小梁 column per floor.
bool Layout_ByKindTable(QuantityRun &run);

// Section 3, "3.適用範囲": the axial-force notes and the appendix pictures
// of the application range, stacked at full size while the page has room,
// else at half size side by side.
void Print_RangeSection(QuantityRun &run);

} // namespace modPrint
