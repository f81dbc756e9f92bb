#pragma once

#include "print/ReportRegistry.h"

#include <QVector>

namespace print {
class PrintSurface;
}

// The count table of section 1 as laid out, read back part by part for the
// quantity CSV files.
namespace modPrint {

// The rows of the table being built: the first column gives the diameter
// (every "φ" removed; 0 for "孔径" and any text that is no number), the
// other columns the cells.
QVector<print::QuantityRow> Read_QuantityTableRows(const print::PrintSurface &surface);
// Joins a table part into the rows: the first part as it is, a later one
// adds its columns after the model column to the rows of the same number.
// A part whose rows differ in number from the rows so far is refused.
bool Add_QuantityTableRows(const QVector<print::QuantityRow> &part, QVector<print::QuantityRow> &rows);

} // namespace modPrint
