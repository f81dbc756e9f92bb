#pragma once

#include "print/ReportRegistry.h"

#include <QStringList>
#include <QVector>

class clsVELKORData;

// The two CSV files the print dialog's service view writes from the
// quantity table's count rows: "数量表.csv" (the table and the rings per
// product) and the totals file (the table on its side, in a fixed order of
// columns so that files of different projects line up).
namespace print {

// The rings per product of the sizes of generations Ⅲ and the second line:
// model and count, a model the catalogue does not hold left out, and "計"
// with the sum when it is above 0.
QVector<QuantityRow> Make_ProductQuantityTable(const QVector<QuantityRow> &rows, const clsVELKORData &store);
QStringList QuantityCsvLines(const QString &projectName, const QString &projectDate, const QVector<QuantityRow> &rows,
                             const QVector<QuantityRow> &products);

// The columns of the totals file: the heading row, the model columns of the
// fixed diameters (each ending with its "NG" column and the other models it
// counts), the counted rows of any other diameter, the total row last. A
// named model that is no column of its diameter counts among the other
// models, so no count is lost.
QVector<QuantityRow> Count_RingsByFloor(const QVector<QuantityRow> &rows);
QStringList TotalsCsvLines(const QString &projectName, const QString &projectDate, const QVector<QuantityRow> &columns);

} // namespace print
