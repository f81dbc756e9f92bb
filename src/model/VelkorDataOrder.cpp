// Beam order: the swap with a neighbour, the table snapshot, the sort of a
// floor's beams, and the position order of a beam's openings.
#include "model/VelkorData.h"

#include "core/ComProc.h"
#include "core/SortProc.h"
#include "model/records/GirderTori.h"

using zPBSortProc::gdblSortKey;
using zPBSortProc::glngSortIdx;
using zPBSortProc::glngSortKey;
using zPBSortProc::gstrSortKey;

// Orders the IDs by each opening's Position through the shared sort arrays: slot i+1 holds ID i
// and its key, SortIndexDbl reorders them, and the IDs are read back from slot 1 on. An ID with no
// opening in the table sorts with key 0.0. An empty list still resizes both arrays to one slot and
// clears them again.
void clsVELKORData::sortSleeveIds(IdList &ids) const
{
    // The shared sort arrays run from slot 1; they are emptied again so that
    // no later sort sees these keys.
    const qsizetype n = ids.size();
    glngSortIdx.assign(n + 1, 0);
    gdblSortKey.assign(n + 1, 0.0);
    for (qsizetype i = 0; i < n; ++i) {
        glngSortIdx[i + 1] = ids[i];
        const int at = sleeveIndex(ids[i]);
        // sleeveIndex gives a negative index for an unknown ID, which is why that case gets the
        // 0.0 key.
        gdblSortKey[i + 1] = at < 0 ? 0.0 : m_tables.sleeves[at].Position;
    }
    zPBSortProc::SortIndexDbl(false);
    for (qsizetype i = 0; i < n; ++i)
        ids[i] = glngSortIdx[i + 1];
    glngSortIdx.clear();
    gdblSortKey.clear();
}

// Moves a beam one place within its floor's part of the table. Direction 1 moves it toward index 0
// and 2 moves it toward the end. It gives false, changing nothing, when there are fewer than two
// beams, the ID is unknown, the direction is any other value, or no beam of the same floor lies
// that way.
bool clsVELKORData::Edit_GirderUpDown(qint32 girderId, quint8 direction)
{
    if (m_tables.girders.size() < 2)
        return false;
    const int at = girderIndex(girderId);
    if (at < 0 || (direction != 1 && direction != 2))
        return false;

    // The neighbour is the next beam of the same floor in the table: a beam
    // never moves into another floor's list.
    const qint32 floorId = m_tables.girders[at].FloorID;
    const int step = direction == 1 ? -1 : 1;
    int other = at + step;
    // Beams of other floors are stepped over. For example, with floors [1, 2, 1] at indexes 0..2,
    // moving index 0 with direction 2 skips index 1 and swaps with index 2.
    while (other >= 0 && other < m_tables.girders.size() && m_tables.girders[other].FloorID != floorId)
        other += step;
    if (other < 0 || other >= m_tables.girders.size())
        return false;

    // The IDs stay at their table positions; the contents change places.
    const qint32 idAt = m_tables.girders[at].GirderID;
    const qint32 idOther = m_tables.girders[other].GirderID;
    // The whole records change places, SleeveIDs included, so each opening list now sits under the
    // other ID. The two lines below put the IDs back at their positions.
    std::swap(m_tables.girders[at], m_tables.girders[other]);
    m_tables.girders[at].GirderID = idAt;
    m_tables.girders[other].GirderID = idOther;

    // Each opening listed by either swapped beam is rewritten through Edit_Sleeve so that its
    // GirderID names the ID now at that position. IDs that Get_Sleeve cannot find are skipped.
    for (const int pos : {at, other}) {
        const GirderRecord girder = m_tables.girders[pos];
        for (qint32 sleeveId : girder.SleeveIDs) {
            SleeveRecord sleeve;
            if (!Get_Sleeve(sleeveId, sleeve))
                continue;
            sleeve.GirderID = girder.GirderID;
            Edit_Sleeve(sleeve, nullptr, true);
        }
    }
    return true;
}

// Copies the beam and opening tables together with their ID and number counters, so
// Set_GirderSleeveSnapshot can later put back both tables and the counters at once.
GirderSleeveSnapshot clsVELKORData::Get_GirderSleeveSnapshot() const
{
    GirderSleeveSnapshot s;
    s.Girders = m_tables.girders;
    s.GirderIDCounter = m_tables.girderIdCounter;
    s.GirderNoCounter = m_tables.girderNoCounter;
    s.Sleeves = m_tables.sleeves;
    s.SleeveIDCounter = m_tables.sleeveIdCounter;
    s.SleeveNo1Counter = m_tables.sleeveNo1Counter;
    s.SleeveNo2Counter = m_tables.sleeveNo2Counter;
    return s;
}

void clsVELKORData::Set_GirderSleeveSnapshot(const GirderSleeveSnapshot &s)
{
    m_tables.girders = s.Girders;
    m_tables.girderIdCounter = s.GirderIDCounter;
    m_tables.girderNoCounter = s.GirderNoCounter;
    m_tables.sleeves = s.Sleeves;
    // tablesChanged runs once both tables are in place, before the opening counters are restored.
    tablesChanged();
    m_tables.sleeveIdCounter = s.SleeveIDCounter;
    m_tables.sleeveNo1Counter = s.SleeveNo1Counter;
    m_tables.sleeveNo2Counter = s.SleeveNo2Counter;
}

// Reorders a floor's beams by key and then by Kind within equal keys. keyKind 0 uses GirderMark
// and 1 uses Get_GirderTori; any other value leaves every key empty. Unknown or empty floors do
// nothing. The draw argument is not used.
void clsVELKORData::Sort_FloorGirders(qint32 floorId, quint8 keyKind, const zKVF5 * /*draw*/)
{
    FloorRecord floor;
    if (!Get_Floor(floorId, floor) || floor.GirderIDs.isEmpty())
        return;
    const qsizetype n = floor.GirderIDs.size();

    auto rawKey = [keyKind](const GirderRecord &g) -> QString {
        if (keyKind == 0)
            return g.GirderMark;
        if (keyKind == 1)
            return modDummy::Get_GirderTori(g);
        return {};
    };

    glngSortIdx.assign(n + 1, 0);
    gstrSortKey.assign(n + 1, QString());
    for (qsizetype i = 0; i < n; ++i) {
        const qint32 id = floor.GirderIDs[i];
        glngSortIdx[i + 1] = id;
        GirderRecord g;
        // Key slots stay empty strings for other key kinds or for beams Get_Girder cannot find.
        if (keyKind <= 1 && Get_Girder(id, g))
            gstrSortKey[i + 1] = zPBComProc::FormatDigitRuns(rawKey(g), 8, 0, QString());
    }
    zPBSortProc::SortIndexStr(false);
    IdList sortedIds;
    for (qsizetype i = 1; i <= n; ++i)
        sortedIds.append(glngSortIdx[i]);
    glngSortIdx.clear();
    gstrSortKey.clear();

    // The runs of equal keys are judged on the raw keys in sorted order, not on the
    // FormatDigitRuns texts the sort used.
    QStringList rawKeys;
    QVector<quint8> kinds;
    for (qint32 id : std::as_const(sortedIds)) {
        GirderRecord g;
        Get_Girder(id, g);
        rawKeys << rawKey(g);
        kinds << g.Kind;
    }
    const IdList order = Sort_GirderRuns(sortedIds, rawKeys, kinds);

    // Re-creating each beam at the end of the table puts the floor's list in
    // the sorted order; the numbers stay, the IDs are new.
    for (qint32 id : order) {
        GirderRecord girder;
        if (!Get_Girder(id, girder))
            continue;
        // The openings are copied out before Del_Girder. SleeveIDs is then cleared, so the new
        // beam starts with no list and Add_SleeveNo attaches each opening under newId with its old
        // SleeveNo1 and SleeveNo2.
        QVector<SleeveRecord> sleeves;
        for (qint32 sleeveId : std::as_const(girder.SleeveIDs)) {
            SleeveRecord s;
            if (Get_Sleeve(sleeveId, s))
                sleeves.append(s);
        }
        Del_Girder(id, nullptr);
        girder.SleeveIDs.clear();
        const qint32 newId = Add_GirderNo(girder, girder.GirderNo, nullptr, false);
        for (SleeveRecord &s : sleeves) {
            s.GirderID = newId;
            Add_SleeveNo(s, s.SleeveNo1, s.SleeveNo2, nullptr);
        }
    }
}

// Walks runs of adjacent equal keys. A single beam is appended as is, and a run of two or more is
// reordered by its kinds with SortIndexLng. For example, keys [G1, G1, G2] with kinds [1, 0, 0]
// give one run of two ordered by kind, then the G2 beam. rawKeys and kinds must be at least as
// long as ids. Fewer than two IDs come back unchanged.
IdList clsVELKORData::Sort_GirderRuns(const IdList &ids, const QStringList &rawKeys,
                                      const QVector<quint8> &kinds)
{
    const qsizetype n = ids.size();
    if (n < 2)
        return ids;
    IdList out;
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start + 1;
        while (end < n && rawKeys[end] == rawKeys[start])
            ++end;
        if (end - start == 1) {
            out.append(ids[start]);
        } else {
            const qsizetype m = end - start;
            glngSortIdx.assign(m + 1, 0);
            glngSortKey.assign(m + 1, 0);
            for (qsizetype i = 0; i < m; ++i) {
                glngSortIdx[i + 1] = ids[start + i];
                glngSortKey[i + 1] = kinds[start + i];
            }
            zPBSortProc::SortIndexLng(false);
            for (qsizetype i = 1; i <= m; ++i)
                out.append(glngSortIdx[i]);
            glngSortIdx.clear();
            glngSortKey.clear();
        }
        start = end;
    }
    return out;
}
