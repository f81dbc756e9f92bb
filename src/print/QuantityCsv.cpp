/*
 * Builds the quantity tables a project exports as CSV from rows of ring model counts.
 * Make_ProductQuantityTable sums the counts of each model the store and catalogue allow, per
 * catalogue diameter, and QuantityCsvLines writes those product lines after the raw rows.
 * Count_RingsByFloor reorders rows (heading first, total last) into a fixed column layout per
 * diameter. TotalsCsvLines then turns those columns into one CSV line per heading cell.
 */
#include "print/QuantityCsv.h"

#include "catalog/CatalogGlobals.h"
#include "core/ComProc.h"
#include "core/CsvText.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "model/VelkorData.h"

#include <algorithm>

namespace print {

namespace {

using core::q;

// The diameters that get fixed columns in Count_RingsByFloor, in column order; rows of any other
// diameter are placed after them.
const double kTotalsDiameters[] = {100, 125, 150, 175, 200, 225, 250, 275, 300, 350, 400, 450, 500, 550, 600, 650, 700};

// The named model columns of a diameter, "NG" excluded.
QStringList namedColumns(double d)
{
    const QString t = core::NumberText(d);
    // Up to 300 the P-prefixed model joins the five suffixed ones, up to 450 it drops out, and
    // above that only R and B are named, so 350 gives five names and 500 gives two.
    if (d <= 300)
        return {t + q("S"), t + q("R"), t + q("R+S"), t + q("B"), t + q("B+S"), q("P") + t};
    if (d <= 450)
        return {t + q("S"), t + q("R"), t + q("R+S"), t + q("B"), t + q("B+S")};
    return {t + q("R"), t + q("B")};
}

} // namespace

QVector<QuantityRow> Make_ProductQuantityTable(const QVector<QuantityRow> &rows, const clsVELKORData &store)
{
    // Each type switch counts as on only when the store returns exactly 1.
    const bool useS = store.Get_UseTypeS() == 1, useB = store.Get_UseTypeB() == 1;
    const bool useRS = store.Get_UseTypeRS() == 1, useBS = store.Get_UseTypeBS() == 1;
    QVector<double> sizes;
    // The size list is read from index 1 up to the returned count; index 0 is not used.
    const int sizeCount = gclsVelkor.Get_SizeList(sizes);
    QVector<QuantityRow> products;
    qint64 sum = 0;
    for (int i = 1; i <= sizeCount; ++i) {
        const double d = sizes[i];
        const int generation = store.Get_RingGenerationBySize(d);
        // Only ring generations 2 and 3 give products; sizes of any other generation are skipped
        // whole.
        if (generation != 2 && generation != 3)
            continue;
        const QString t = core::NumberText(d);
        QString ownMark;
        if (generation == 3) {
            QVector<QString> marks;
            QVector<quint8> types;
            const int n = gclsVelkor.Get_MarkBySize(d, marks, types);
            // The mark of type 15 is taken as the size's own model; if several match, the last one
            // found is kept.
            for (int k = 1; k <= n; ++k) {
                if (types[k] == 15)
                    ownMark = marks[k];
            }
        }
        // The candidates are listed in output order, each with whether this generation and the
        // store's switches take it; R is always a candidate.
        const std::pair<QString, bool> candidates[] = {
            {t + q("S"), generation == 2 || useS},  {q("P") + t, generation == 3},
            {t + q("R"), true},                     {t + q("R+S"), generation == 2 || useRS},
            {t + q("B"), generation == 2 || useB},  {t + q("B+S"), useBS},
            {ownMark, generation == 3 && !ownMark.isEmpty()},
        };
        for (int c = 0; c < 7; ++c) {
            const auto &[model, takes] = candidates[c];
            RingRecord ring;
            // A model that the catalogue returns no ring for is left out even when its switch
            // takes it.
            if (!takes || gclsVelkor.Get_RingByMark(model, ring) <= 0)
                continue;
            qint64 count = 0;
            for (const QuantityRow &row : rows) {
                // Each row of this diameter whose first cell names the model adds its last cell,
                // so duplicate rows add up.
                if (row.Diameter == d && !row.Cells.isEmpty() && row.Cells.front() == model)
                    count += zPBComProc::CLngSafe(row.Cells.last());
            }
            // The own mark is listed only when it has a count; the other models stay in even as a
            // zero line.
            if (c == 6 && count <= 0)
                continue;
            products << QuantityRow{0, {model, QString::number(count)}};
            sum += count;
        }
    }
    // The total line appears only when something was counted, so a result with no counts has no
    // total.
    if (sum > 0)
        products << QuantityRow{0, {q("計"), QString::number(sum)}};
    return products;
}

QStringList QuantityCsvLines(const QString &projectName, const QString &projectDate, const QVector<QuantityRow> &rows,
                             const QVector<QuantityRow> &products)
{
    QStringList lines{core::CsvLine({q("物件名"), projectName}), core::CsvLine({q("日付"), projectDate}),
                      core::CsvLine({q("検討書の数量表")})};
    for (const QuantityRow &row : rows)
        lines << core::CsvLine(row.Cells);
    // An empty line separates the raw rows from the product table.
    lines << core::CsvLine({QString()}) << core::CsvLine({q("製品別の数量表")});
    for (const QuantityRow &row : products)
        lines << core::CsvLine(row.Cells);
    return lines;
}

QVector<QuantityRow> Count_RingsByFloor(const QVector<QuantityRow> &rows)
{
    // The first row is the heading and the last is the total; only the rows between them are model
    // rows.
    if (rows.isEmpty())
        return {};
    const QuantityRow &heading = rows.front();
    const auto empty = [&](const QString &model) {
        // A placeholder column keeps the heading's cell count, blank except for the model name in
        // the first cell.
        QuantityRow column = heading;
        column.Cells.fill(QString());
        if (!column.Cells.isEmpty())
            column.Cells.front() = model;
        return column;
    };
    // A row with a count in some floor; rows without any add no column.
    const auto counted = [](const QuantityRow &row) {
        return std::any_of(row.Cells.begin() + 1, row.Cells.end(), [](const QString &c) { return !c.isEmpty(); });
    };
    QVector<QuantityRow> columns{heading};
    for (const double d : kTotalsDiameters) {
        const QString t = core::NumberText(d);
        const QStringList named = namedColumns(d);
        QVector<const QuantityRow *> modelRows(named.size(), nullptr);
        const QuantityRow *ng = nullptr;
        QVector<const QuantityRow *> others;
        // The loop stops before the last row, which is the total. When two rows share the diameter
        // and the model, the later one is taken.
        for (int i = 1; i + 1 < rows.size(); ++i) {
            const QuantityRow &row = rows[i];
            if (row.Diameter != d || row.Cells.isEmpty())
                continue;
            const QString model = row.Cells.front();
            if (const qsizetype at = named.indexOf(model); at >= 0)
                modelRows[at] = &row;
            else if (model == q("NG"))
                ng = &row;
            else
                others << &row;
        }
        // Every named model and NG always gets a column, blank if absent, so each fixed diameter
        // has the same layout; other models appear only with a count.
        for (int k = 0; k < named.size(); ++k)
            columns << (modelRows[k] ? *modelRows[k] : empty(named[k]));
        columns << (ng ? *ng : empty(q("NG")));
        for (const QuantityRow *row : std::as_const(others)) {
            if (counted(*row))
                columns << *row;
        }
    }
    // A catalogue diameter outside the fixed ones: its counted rows after
    // them, in the table's order, so that the columns add up to the total.
    const auto fixed = [](double d) { return std::find(std::begin(kTotalsDiameters), std::end(kTotalsDiameters), d)
                                             != std::end(kTotalsDiameters); };
    for (int i = 1; i + 1 < rows.size(); ++i) {
        const QuantityRow &row = rows[i];
        if (row.Diameter != 0 && !fixed(row.Diameter) && !row.Cells.isEmpty() && counted(row))
            columns << row;
    }
    // The total row closes the columns, which is where TotalsCsvLines reads it.
    columns << rows.last();
    return columns;
}

QStringList TotalsCsvLines(const QString &projectName, const QString &projectDate, const QVector<QuantityRow> &columns)
{
    // Without at least a heading and a total there is nothing to write.
    if (columns.size() < 2)
        return {};
    const QuantityRow &heading = columns.front();
    const QuantityRow &total = columns.last();
    const int n = heading.CellCount();
    const auto cell = [](const QuantityRow &column, int i) {
        const QString text = column.Cells.value(i - 1);
        // An empty cell, or an index past a short column, prints as 0.
        return text.isEmpty() ? q("0") : text;
    };
    QStringList lines;
    for (int i = 1; i <= n; ++i) {
        QStringList fields;
        if (i == 1)
            fields << q("物件名") << q("F") << q("日付");
        else if (i < n)
            fields << projectName << heading.Cells.value(i - 1) << projectDate;
        else
            fields << projectName << q("合計") << projectDate;
        fields << cell(total, i);
        for (int c = 1; c + 1 < columns.size(); ++c)
            fields << cell(columns[c], i);
        lines << core::CsvLine(fields);
    }
    return lines;
}

} // namespace print
