#pragma once

#include "model/records/FloorRecord.h"
#include "print/PrintSetting.h"
#include "print/PrintSurface.h"

#include <QString>

#include <optional>

// The state of the report being drawn and the frame of its pages: margins,
// header, footer with the page number and the notes, numbered text lines and
// blank lines. One context lives from the start of a document to its end,
// so reports chained into one document number their pages on.
namespace print {

struct ReportContext
{
    PrintSurface *Printer = nullptr; // mobjPrinter
    qint32 PageNo = 1;               // mlngPageNo
    double FontSize = 10;            // msngFontSize
    qint32 RowsPerPage = 0;          // mlngRowsPerPage
    qint32 LinePitch = 0;            // mlngLinePitch
    // The selection guide's ring family (1 up to type code 4, 2 for 5 to
    // 15) and whether its section tables are ruled.
    quint8 GuideRingFamily = 0;      // mbytGuideRingFamily
    bool GuideTableBorder = false;   // mblnGuideTableBorder

    // A document starts: its pages count from the setting's first number.
    void startDocument(PrintSurface &printer, const PrintSetting &setting);

    friend bool operator==(const ReportContext &, const ReportContext &) = default;
};

// The page setup of the page that is open; the page number rises by one.
void Set_PageHeaderFooter(ReportContext &context, bool linkFlag, const QString &title, const FloorRecord &first,
                          const PrintSetting &setting, double leftMargin, bool noteFlag);
// The y of a numbered text line.
double Get_LineY(const ReportContext &context, int line, bool noGap);
// An empty line of 20 points (or of the size given), the body size after.
void Add_BlankLine(ReportContext &context);
void Add_BlankLineSize(ReportContext &context, double size);
void Print_TextAt(ReportContext &context, double x, double y, const QString &text);
// A cell of the batch table's height-range column: a text of more than seven
// characters in 8 points (or the size given).
void Set_RemarkCell(ReportContext &context, int row, const QString &text, double size);
// The font size of such a cell: none (the table's) for seven characters or
// fewer, else 8 points for size -1 and otherwise the size given.
std::optional<double> Get_RemarkFontSize(const QString &text, double size);

} // namespace print
