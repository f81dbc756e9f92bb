/*
 * Derives the notices of one data-link row before import. Get_CsvNotices tests the load, axial
 * force, method and diameter cells, then the required columns, appending notice numbers in that
 * order. Get_NextRingSize compares the diameter with the catalogue sizes, and Chk_CsvRequired
 * picks the required columns by the member kind in column 15. Chk_InList is the membership test
 * shared with the import check.
 */
#include "csvlink/LinkNotices.h"

#include "core/ComProc.h"

namespace modVelkorCalc {

namespace {

QVector<int> requiredColumns(const QString &kind)
{
    if (kind == QLatin1String("G")) {
        QVector<int> columns;
        for (int c = 15; c <= 42; ++c)
            columns << c;
        // A G beam needs every column from 15 to 42, plus 49, 54, 55 and 61; the other kinds need
        // the shorter list below.
        return columns << 49 << 54 << 55 << 61;
    }
    if (kind == QLatin1String("B") || kind == QLatin1String("CG") || kind == QLatin1String("C")
        || kind == QLatin1String("CB"))
        return {15, 17, 25, 26, 27, 28, 35, 36, 39, 40, 49, 61};
    return {};
}

} // namespace

bool Chk_CsvRequired(const csvlink::CsvFields &row)
{
    const QVector<int> columns = requiredColumns(row.text(15));
    // An unknown or empty kind counts as incomplete, which yields notice 8.
    if (columns.isEmpty())
        return true;
    for (const int c : columns)
        if (row.text(c).isEmpty())
            return true;
    return false;
}

bool Get_NextRingSize(int sizeCount, const QVector<double> &sizes, double d, double &nextSize)
{
    nextSize = d;
    // Only the first sizeCount entries count, and never more than the vector holds.
    const int n = std::min(sizeCount, int(sizes.size()));
    for (int i = 0; i < n; ++i)
        if (sizes[i] == d)
            return false;
    // With an empty catalogue every diameter is "raised" but keeps its own value.
    if (n == 0)
        return true;
    // With sizes {100, 150, 200}: d 120 gives 150, d 250 falls back to the last listed size (200),
    // and d 150 returns false.
    nextSize = sizes[n - 1];
    for (int i = 0; i < n; ++i) {
        if (sizes[i] >= d) {
            nextSize = sizes[i];
            break;
        }
    }
    return true;
}

bool Chk_InList(int count, const QVector<qint16> &list, qint16 value)
{
    for (int i = 0; i < std::min(count, int(list.size())); ++i)
        if (list[i] == value)
            return true;
    return false;
}

void Get_CsvNotices(const csvlink::CsvFields &row, int &count, QVector<qint16> &notices, int sizeCount,
                    const QVector<double> &sizes)
{
    notices.clear();
    if (row.text(57).isEmpty())
        notices << 1;
    if (row.text(58).isEmpty())
        notices << 2;
    const QString method = row.text(56);
    // Notices 3 and 4 exclude each other, since one method code is read.
    if (method == QLatin1String("FR") || method == QLatin1String("EG") || method == QLatin1String("OS"))
        notices << 3;
    else if (method == QLatin1String("CO") || method == QLatin1String("NO"))
        notices << 4;
    const double d = zPBComProc::CDblSafe(row.text(61));
    double next = 0;
    const bool raised = Get_NextRingSize(sizeCount, sizes, d, next);
    // Only one of 7, 6 and 5 is given. A diameter of 650 gets 6 whatever the catalogue holds, and
    // 5 applies only up to 600.
    if (d > 700)
        notices << 7;
    else if (d > 600)
        notices << 6;
    else if (raised)
        notices << 5;
    if (Chk_CsvRequired(row))
        notices << 8;
    count = int(notices.size());
}

} // namespace modVelkorCalc
