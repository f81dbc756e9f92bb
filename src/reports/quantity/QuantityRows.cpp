/*
 * Reads the laid-out count table back from the print surface, then joins the parts into full rows.
 * Each row holds a diameter plus the text of every column after the first.
 */
#include "reports/quantity/QuantityRows.h"

#include "core/ComProc.h"
#include "print/PrintSurface.h"

namespace modPrint {

QVector<print::QuantityRow> Read_QuantityTableRows(const print::PrintSurface &surface)
{
    const int cols = surface.TableCell(print::Cols).toInt();
    const int rows = surface.TableCell(print::Rows).toInt();
    QVector<print::QuantityRow> out;
    for (int i = 1; i <= rows; ++i) {
        print::QuantityRow row;
        const QString first = surface.TableCell(print::CellText, i, 1).toString();
        // For example, "φ150" becomes 150. The header row's "孔径" gives 0.
        row.Diameter = first == QStringLiteral("孔径") ? 0 : zPBComProc::CDblSafe(QString(first).remove(QStringLiteral("φ")));
        for (int j = 2; j <= cols; ++j)
            row.Cells << surface.TableCell(print::CellText, i, j).toString();
        out << row;
    }
    return out;
}

bool Add_QuantityTableRows(const QVector<print::QuantityRow> &part, QVector<print::QuantityRow> &rows)
{
    if (rows.isEmpty()) {
        rows = part;
        return true;
    }
    // On refusal the rows gathered so far stay as they were.
    if (part.size() != rows.size())
        return false;
    for (int i = 0; i < part.size(); ++i)
        rows[i].Cells << part[i].Cells.mid(1);
    return true;
}

} // namespace modPrint
