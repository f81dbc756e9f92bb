#pragma once

#include "evaluation/InstallRange.h"
#include "model/records/GirderRecord.h"
#include "model/records/SectionRecord.h"
#include "print/PageFrame.h"

#include <QString>

// The cells and labels of the installation range sheets: range texts fitted
// into narrow cells printed as texts at positions, the A- and B-type cells
// of a diameter, and the small letters of the zone diagram.
namespace modPrint {

// Completes a range text through the engine's range formatter; nothing when
// skip. selector 1 measures from the first length, any other the second.
void Calc_InstallRanges(bool skip, QString &text, double length1, double length2, quint8 selector);

// A range cell: blanks removed from a text without "or", short texts
// padded; a long text is left and the font made smaller.
void Fit_RangeText(print::PrintSurface &surface, QString &text);
// A range cell of the wider layout: padded to a fixed width; long texts
// make the font smaller.
void Pad_RangeText(print::PrintSurface &surface, QString &text);

// The A-type (code 5) and B-type (code 6) cells of one diameter at x1/x2
// and x3/x4 on the current line. Pads the range texts in the table and marks
// a row without range (RealCodes 255); notApplicable becomes true when
// "適用不可" was printed.
void Format_RangeCells(print::PrintSurface &surface, double x1, double x2, double x3, double x4,
                       modDummy::InstallRangeTable &table, double diameter, const GirderRecord &girder,
                       bool &notApplicable, double xOffset);

// Equal range texts, "－" and "-" taken as one.
bool Chk_SameRangeText(const QString &a, const QString &b);

void Print_Label8(print::PrintSurface &surface, double x, double y, const QString &text);
void Print_Label5(print::PrintSurface &surface, double x, double y, const QString &text);

// A built-up section deeper than its structure allows: 2400 mm in S造,
// 1200 mm otherwise; rolled sections never.
bool Chk_GirderDepthOver(qint32 structure, qint32 sizeKind, const SectionRecord &section);

} // namespace modPrint
