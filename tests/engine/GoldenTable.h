#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// One table of expected values written by the golden scripts beside the
// tests: UTF-8 CSV, one header line, "." decimals, quoted fields where needed.
class GoldenTable
{
public:
    class Row
    {
    public:
        Row(const QHash<QString, int> *columns, QStringList fields)
            : m_columns(columns), m_fields(std::move(fields))
        {
        }
        bool has(const QString &column) const { return m_columns->contains(column); }
        QString text(const QString &column) const;
        // The column as a number; a missing column or a non-number fails the test.
        double num(const QString &column) const;

    private:
        const QHash<QString, int> *m_columns;
        QStringList m_fields;
    };

    // Loads VELKOR_GOLDEN_DATA/<fileName>; an unreadable file gives no rows.
    explicit GoldenTable(const QString &fileName);
    GoldenTable(const GoldenTable &) = delete; // rows point at the column index
    GoldenTable &operator=(const GoldenTable &) = delete;

    const QStringList &header() const { return m_header; }
    const QVector<Row> &rows() const { return m_rows; }

    // Relative agreement to 1e-9 (absolute below magnitude 1).
    static bool close(double actual, double expected);

private:
    QStringList m_header;
    QHash<QString, int> m_columns;
    QVector<Row> m_rows;
};
