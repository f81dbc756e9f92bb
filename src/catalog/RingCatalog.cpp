/*
 * Keeps ring and SP rows in 0-based vectors behind a 1-based interface, with a hash from each mark
 * to its first ring row. Every change of the ring rows re-indexes the hash. MakeData_Velkor3
 * derives S and combined rows from whatever ring and SP tables were set before it.
 */
#include "catalog/RingCatalog.h"

#include "catalog/RingTypes.h"
#include "core/ComProc.h"

#include <algorithm>
#include <vector>

namespace {

// Copies slots 1..count of a 1-based array; slots beyond its end are not invented.
template<typename T>
QVector<T> fromOneBased(int count, const QVector<T> &rows)
{
    QVector<T> out;
    // The copy is capped by rows.size() - 1: count 5 with a vector of size 4 copies slots 1..3
    // only.
    const int last = std::min(count, int(rows.size()) - 1);
    for (int i = 1; i <= last; ++i)
        out.append(rows[i]);
    return out;
}

} // namespace

void clsVelkor::MakeData_Velkor3()
{
    // Without SP rows the ring table stays untouched.
    if (m_sps.isEmpty())
        return;

    QVector<RingRecord> sRows;
    for (const SPRecord &sp : std::as_const(m_sps)) {
        RingRecord row;
        row.TypeCode = 8;
        row.Mark = modVelkor::Get_RingMark(sp.D, 8, QString());
        row.D = sp.D;
        row.Combined = -1;
        row.SP = sp;
        sRows.append(row);
    }

    QVector<RingRecord> combinedRows;
    for (const RingRecord &ring : std::as_const(m_rings)) {
        if (ring.TypeCode != 9 && ring.TypeCode != 10)
            continue;
        // Code 9 rows become 11 and code 10 rows become 12, with one new row per SP row of exactly
        // equal diameter.
        const quint8 code = ring.TypeCode == 9 ? 11 : 12;
        for (const SPRecord &sp : std::as_const(m_sps)) {
            if (sp.D != ring.D)
                continue;
            RingRecord row = ring;
            row.TypeCode = code;
            row.Mark = modVelkor::Get_RingMark(ring.D, code, QString());
            row.Combined = -1;
            row.SP = sp;
            combinedRows.append(row);
        }
    }

    // New rows go after all existing ones, so a repeated mark still resolves to its older row.
    m_rings += sRows;
    m_rings += combinedRows;
    indexMarks();
}

int clsVelkor::Get_SizeList(QVector<double> &sizes) const
{
    std::vector<double> values(1, 0.0); // slot 0 unused
    for (const RingRecord &ring : m_rings)
        values.push_back(ring.D);
    // count enters as the row count; only values[1..count], as the sort leaves them, is copied
    // into sizes.
    std::int32_t count = std::int32_t(m_rings.size());
    // Diameters are keys: tolerance 0 keeps every value that differs at all.
    zPBComProc::SortUniqueDbl(values, count, 0);

    sizes.fill(0, count + 1);
    for (int i = 1; i <= count; ++i)
        sizes[i] = values[i];
    return count;
}

int clsVelkor::Get_MarkBySize(double d, QVector<QString> &marks, QVector<quint8> &typeCodes) const
{
    struct Entry
    {
        QString mark;
        quint8 code;
        bool taken = false;
    };
    std::vector<Entry> found;
    bool hasP = false;
    bool hasS = false;
    for (const RingRecord &ring : m_rings) {
        if (ring.D != d)
            continue;
        found.push_back({ring.Mark, ring.TypeCode});
        hasP = hasP || ring.TypeCode == 14 || ring.TypeCode == 15;
        hasS = hasS || ring.TypeCode == 8;
    }

    // With any code 14 or 15 row the trial order starts 8, 14, 9, 11, 10, 12; with code 8 but no P
    // model it starts 8, 9, 11, 10, 12; otherwise the rows keep table order.
    std::vector<quint8> preferred;
    if (hasP)
        preferred = {8, 14, 9, 11, 10, 12};
    else if (hasS)
        preferred = {8, 9, 11, 10, 12};

    std::vector<const Entry *> order;
    for (quint8 code : preferred) {
        // Each preferred code claims only its first unclaimed row, so a second row of that code,
        // like any code 15 row, lands in the table-ordered tail.
        for (Entry &e : found) {
            if (!e.taken && e.code == code) {
                e.taken = true;
                order.push_back(&e);
                break;
            }
        }
    }
    for (Entry &e : found) {
        if (!e.taken)
            order.push_back(&e);
    }

    const int n = int(order.size());
    marks.fill(QString(), n + 1);
    typeCodes.fill(0, n + 1);
    for (int i = 0; i < n; ++i) {
        marks[i + 1] = order[i]->mark;
        typeCodes[i + 1] = order[i]->code;
    }
    return n;
}

int clsVelkor::Get_RingTable(QVector<RingRecord> &rows) const
{
    rows.clear();
    rows.append(RingRecord());
    rows += m_rings;
    return int(m_rings.size());
}

void clsVelkor::Set_RingTable(int count, const QVector<RingRecord> &rows)
{
    m_rings = fromOneBased(count, rows);
    indexMarks();
}

void clsVelkor::Set_SPTable(int count, const QVector<SPRecord> &rows)
{
    m_sps = fromOneBased(count, rows);
}

void clsVelkor::indexMarks()
{
    m_rowOfMark.clear();
    for (int i = int(m_rings.size()) - 1; i >= 0; --i)
        m_rowOfMark.insert(m_rings[i].Mark, i); // from the back: the first row stays
}

int clsVelkor::Get_RingByMark(const QString &mark, RingRecord &ring) const
{
    const auto at = m_rowOfMark.constFind(mark);
    if (at == m_rowOfMark.constEnd()) {
        ring = RingRecord();
        return 0;
    }
    ring = m_rings[*at];
    // Adding one makes the row number count from 1, so 0 can mean not found.
    return *at + 1;
}
