#pragma once

#include <QHash>
#include <QVector>

// Position by ID in one of the store's tables, built when first asked and
// dropped whenever the table changes shape (records added, removed, moved or
// a record's ID replaced). With an ID listed twice (a damaged file) the first
// record wins, as a walk from the front would find it.
class IdIndex
{
public:
    template <class Rec, class Id>
    int find(const QVector<Rec> &table, qint32 id, Id idOf) const
    {
        if (!m_valid) {
            m_positions.clear();
            m_positions.reserve(table.size());
            for (int i = int(table.size()) - 1; i >= 0; --i)
                m_positions.insert(idOf(table[i]), i); // from the back: the first stays
            m_valid = true;
        }
        return m_positions.value(id, -1);
    }

    // A record was appended at position: kept up to date rather than rebuilt,
    // so adding n records costs n, not n².
    void appended(qint32 id, int position)
    {
        if (m_valid && !m_positions.contains(id))
            m_positions.insert(id, position);
    }

    void invalidate() { m_valid = false; }

private:
    mutable QHash<qint32, int> m_positions;
    mutable bool m_valid = false;
};
