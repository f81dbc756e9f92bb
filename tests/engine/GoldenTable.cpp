/*
 * Loads a CSV table of expected values from the golden data directory and offers the relative
 * comparison the tests use on doubles. The constructor splits the file into non-empty lines and
 * parses the first line as the header, which fills the name-to-index map. Every later line becomes
 * a Row that holds a pointer to that map, so rows look their fields up by column name. A repeated
 * header name keeps the index of its last occurrence.
 */
#include "GoldenTable.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

// Splits on commas outside quotes; inside quotes a doubled quote gives one quote. For example,
// a,"b,""c""", gives a, b,"c" and an empty last field. Fields never span lines, because the file
// is split on newlines first.
QStringList splitCsvLine(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

} // namespace

GoldenTable::GoldenTable(const QString &fileName)
{
    QFile file(QStringLiteral(VELKOR_GOLDEN_DATA "/") + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Blank lines are dropped, and trimming strips outer spaces from each line's first and last
    // fields.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return;
    m_header = splitCsvLine(lines.first().trimmed());
    for (int i = 0; i < m_header.size(); ++i)
        m_columns.insert(m_header.at(i), i);
    for (int i = 1; i < lines.size(); ++i)
        m_rows.append(Row(&m_columns, splitCsvLine(lines.at(i).trimmed())));
}

QString GoldenTable::Row::text(const QString &column) const
{
    const int index = m_columns->value(column, -1);
    // A missing column or a short row gives an empty string.
    return index >= 0 && index < m_fields.size() ? m_fields.at(index) : QString();
}

double GoldenTable::Row::num(const QString &column) const
{
    bool ok = false;
    // An empty string does not parse, so a missing column fails the test; 0 is then returned.
    const double value = text(column).toDouble(&ok);
    EXPECT_TRUE(ok) << "column " << column.toStdString() << " holds no number";
    return value;
}

bool GoldenTable::close(double actual, double expected)
{
    // With actual 1000.0000005 and expected 1000, the scale is 1000 and the difference of 5e-7 is
    // within 1e-6.
    const double scale = std::max({std::fabs(actual), std::fabs(expected), 1.0});
    return std::fabs(actual - expected) <= 1e-9 * scale;
}
