/*
 * Keeps the project tables in m_tables and maintains their cross-links: each floor lists its beam
 * IDs and each beam its opening IDs. Adds take the next ID from a counter, append the record,
 * enter it in m_girderIndex or m_sleeveIndex and append its ID to the parent's list by a Get,
 * change and Edit round trip. Deletes take the ID out of the parent's list first, then remove the
 * record. Deleting a floor deletes its beams with a drawing target, so their openings go too. Each
 * removal, and each replacement by position, calls tablesChanged so the ID indexes are
 * invalidated.
 */
#include "model/VelkorData.h"

#include "model/records/FloorSettings.h"
#include "model/GirderDefaults.h"

#include <utility>

namespace {

// Removes the first occurrence of id; the lists never hold an ID twice.
void removeFirst(IdList &ids, qint32 id)
{
    const qsizetype at = ids.indexOf(id);
    if (at >= 0)
        ids.remove(at);
}

} // namespace

clsVELKORData::clsVELKORData() = default;

void clsVELKORData::initialise()
{
    // The fresh tables leave every stored position stale, so both ID indexes are invalidated.
    m_tables = ProjectTables{};
    tablesChanged();
}

int clsVELKORData::floorIndex(qint32 floorId) const
{
    // Floors are found by a linear search; no ID index is kept for them.
    for (int i = 0; i < m_tables.floors.size(); ++i)
        if (m_tables.floors[i].FloorID == floorId)
            return i;
    return -1;
}

int clsVELKORData::girderIndex(qint32 girderId) const
{
    return m_girderIndex.find(m_tables.girders, girderId, [](const GirderRecord &g) { return g.GirderID; });
}

int clsVELKORData::sleeveIndex(qint32 sleeveId) const
{
    return m_sleeveIndex.find(m_tables.sleeves, sleeveId, [](const SleeveRecord &s) { return s.SleeveID; });
}

const FloorRecord *clsVELKORData::firstFloor() const
{
    // nullptr when the project has no floor.
    return m_tables.floors.isEmpty() ? nullptr : &m_tables.floors.front();
}

// --- floors -------------------------------------------------------------------

qint32 clsVELKORData::Add_Floor(FloorRecord &floor)
{
    m_dataChanged = true;
    m_tables.floors.append(floor);
    // The maximum is taken after the append, so it includes the new record's own OrderNo: with
    // floors at 1 and 2, a new floor at 0 gets 3, one at 5 gets 6.
    qint32 order = 0;
    for (const FloorRecord &f : std::as_const(m_tables.floors))
        order = std::max(order, f.OrderNo);
    // A new record with OrderNo 0 gets the next position.
    floor.OrderNo = order + 1;
    // Pre-increment: the first ID is the counter plus one, and the caller's record and the stored
    // copy get the same ID and position.
    floor.FloorID = ++m_tables.floorIdCounter;
    m_tables.floors.back().OrderNo = floor.OrderNo;
    m_tables.floors.back().FloorID = floor.FloorID;
    return floor.FloorID;
}

FloorRecord clsVELKORData::Get_FirstFloor() const
{
    return m_tables.floors.isEmpty() ? FloorRecord{} : m_tables.floors.front();
}

bool clsVELKORData::Get_Floor(qint32 key, FloorRecord &floor, bool byIndex) const
{
    // byIndex reads key as a 1-based position; on false the output record is left as it was.
    const int at = byIndex ? key - 1 : floorIndex(key);
    if (at < 0 || at >= m_tables.floors.size())
        return false;
    floor = m_tables.floors[at];
    return true;
}

bool clsVELKORData::Edit_Floor(const FloorRecord &floor, bool mark)
{
    // The flag is set before the lookup, so an unknown ID still marks the project modified when
    // mark is true.
    if (mark)
        m_dataChanged = true;
    const int at = floorIndex(floor.FloorID);
    if (at < 0)
        return false;
    m_tables.floors[at] = floor;
    // Only an edit of the first record spreads; editing any later floor changes that floor alone.
    if (at == 0) {
        // The project settings edited on floor 1 hold for every floor.
        for (int i = 1; i < m_tables.floors.size(); ++i)
            CopyEditedProjectSettings(floor, m_tables.floors[i]);
    }
    return true;
}

bool clsVELKORData::Del_Floor(qint32 floorId)
{
    m_dataChanged = true;
    int at = floorIndex(floorId);
    if (at < 0)
        return false;
    // A target makes the beam deletions take their openings along.
    const zKVF5 target;
    // A copy, since each Del_Girder removes its ID from this floor's list through Edit_Floor.
    const IdList girderIds = m_tables.floors[at].GirderIDs;
    for (qint32 id : girderIds)
        Del_Girder(id, &target);
    at = floorIndex(floorId);
    const qint32 order = m_tables.floors[at].OrderNo;
    m_tables.floors.remove(at);
    // Later tab positions close the gap: orders 1, 2, 3 with 2 deleted become 1, 2.
    for (FloorRecord &f : m_tables.floors)
        if (f.OrderNo > order)
            --f.OrderNo;
    return true;
}

// --- beams --------------------------------------------------------------------

qint32 clsVELKORData::Add_GirderNo(GirderRecord &girder, qint32 girderNo, const zKVF5 *draw,
                                   bool applyDefaults)
{
    return Add_GirderCore(girder, true, girderNo, draw, applyDefaults);
}

qint32 clsVELKORData::Add_Girder(GirderRecord &girder, const zKVF5 *draw, bool applyDefaults)
{
    return Add_GirderCore(girder, false, 0, draw, applyDefaults);
}

qint32 clsVELKORData::Add_GirderCore(GirderRecord &girder, bool keepNumber, qint32 girderNo,
                                     const zKVF5 * /*draw*/, bool applyDefaults)
{
    m_dataChanged = true;
    if (applyDefaults)
        VELKOR_Para::Set_GirderDefault(girder);
    m_tables.girders.append(girder);
    // stored is the table's copy; from here the caller's record gets only the ID, so its own
    // SleeveIDs and GirderNo are not changed.
    GirderRecord &stored = m_tables.girders.back();
    stored.SleeveIDs.clear(); // a new beam holds no openings
    girder.GirderID = stored.GirderID = ++m_tables.girderIdCounter;
    m_girderIndex.appended(stored.GirderID, int(m_tables.girders.size() - 1));
    if (keepNumber) {
        stored.GirderNo = girderNo;
        // A kept number raises the counter so later automatic numbers go past it: counter 4, kept
        // 10, next automatic 11.
        m_tables.girderNoCounter = std::max(m_tables.girderNoCounter, girderNo);
    } else {
        stored.GirderNo = ++m_tables.girderNoCounter;
    }
    FloorRecord floor;
    // A beam whose FloorID names no floor is stored but listed by no floor.
    if (Get_Floor(stored.FloorID, floor)) {
        floor.GirderIDs.append(stored.GirderID);
        Edit_Floor(floor, true);
    }
    return girder.GirderID;
}

bool clsVELKORData::Get_GirderByIndex(qint32 position, GirderRecord &girder) const
{
    return Get_Girder(position, girder, true);
}

bool clsVELKORData::Get_Girder(qint32 key, GirderRecord &girder, bool byIndex) const
{
    const int at = byIndex ? key - 1 : girderIndex(key);
    if (at < 0 || at >= m_tables.girders.size())
        return false;
    girder = m_tables.girders[at];
    return true;
}

QString clsVELKORData::Get_SleeveLabel(const GirderRecord &girder, qint32 sleeveId,
                                       qint32 &sleevePosition, qint32 &girderPosition) const
{
    // i counts the beams of the same floor in table order, not in the floor's GirderIDs order, and
    // the opening is searched in the passed record's list, not the stored one. The position
    // outputs are written only when a label is given.
    qint32 i = 0;
    for (const GirderRecord &g : m_tables.girders) {
        if (g.FloorID != girder.FloorID)
            continue;
        ++i;
        if (g.GirderID != girder.GirderID)
            continue;
        const qsizetype k = girder.SleeveIDs.indexOf(sleeveId);
        if (k < 0)
            return {};
        girderPosition = i;
        sleevePosition = qint32(k + 1);
        return QString::number(girderPosition) + QLatin1Char('-') + QString::number(sleevePosition);
    }
    return {};
}

bool clsVELKORData::Edit_GirderByIndex(qint32 position, const GirderRecord &girder, bool mark)
{
    // The range check comes before the flag, so an out-of-range position changes nothing.
    if (position < 1 || position > m_tables.girders.size())
        return false;
    if (mark)
        m_dataChanged = true;
    m_tables.girders[position - 1] = girder;
    // The record at this position may carry another ID than before, so the ID indexes are
    // invalidated; Edit_Girder replaces by ID and keeps them.
    tablesChanged();
    return true;
}

bool clsVELKORData::Edit_Girder(const GirderRecord &girder, bool mark)
{
    if (mark)
        m_dataChanged = true;
    const int at = girderIndex(girder.GirderID);
    if (at < 0)
        return false;
    m_tables.girders[at] = girder;
    return true;
}

bool clsVELKORData::Del_Girder(qint32 girderId, const zKVF5 *draw)
{
    m_dataChanged = true;
    int at = girderIndex(girderId);
    if (at < 0)
        return false;
    if (draw) {
        // A copy, since each Del_Sleeve edits this beam's list; its tablesChanged also invalidates
        // the index, hence the new lookup below.
        const IdList sleeveIds = m_tables.girders[at].SleeveIDs;
        for (qint32 id : sleeveIds)
            Del_Sleeve(id, draw);
        at = girderIndex(girderId);
    }
    FloorRecord floor;
    if (Get_Floor(m_tables.girders[at].FloorID, floor)) {
        removeFirst(floor.GirderIDs, girderId);
        Edit_Floor(floor, true);
    }
    // Removal shifts every later beam down one position, so the indexes are invalidated.
    m_tables.girders.remove(at);
    tablesChanged();
    return true;
}

// --- openings -----------------------------------------------------------------

qint32 clsVELKORData::Add_SleeveNo(SleeveRecord &sleeve, qint32 no1, qint32 no2, const zKVF5 *draw)
{
    return Add_SleeveCore(sleeve, true, no1, no2, draw);
}

qint32 clsVELKORData::Add_Sleeve(SleeveRecord &sleeve, const zKVF5 *draw)
{
    return Add_SleeveCore(sleeve, false, 0, 0, draw);
}

qint32 clsVELKORData::Add_SleeveCore(SleeveRecord &sleeve, bool keepNumbers, qint32 no1, qint32 no2,
                                     const zKVF5 * /*draw*/)
{
    m_dataChanged = true;
    sleeve.SleeveID = ++m_tables.sleeveIdCounter;
    // Kept numbers raise their counters as beam numbers do; automatic ones number SleeveNo2 before
    // SleeveNo1, each from its own growing counter.
    if (keepNumbers) {
        sleeve.SleeveNo1 = no1;
        sleeve.SleeveNo2 = no2;
        m_tables.sleeveNo1Counter = std::max(m_tables.sleeveNo1Counter, no1);
        m_tables.sleeveNo2Counter = std::max(m_tables.sleeveNo2Counter, no2);
    } else {
        sleeve.SleeveNo2 = ++m_tables.sleeveNo2Counter;
        sleeve.SleeveNo1 = ++m_tables.sleeveNo1Counter;
    }
    // The caller's record already holds its ID and numbers, so the stored copy matches it.
    m_tables.sleeves.append(sleeve);
    m_sleeveIndex.appended(sleeve.SleeveID, int(m_tables.sleeves.size() - 1));
    GirderRecord girder;
    if (Get_Girder(sleeve.GirderID, girder)) {
        girder.SleeveIDs.append(sleeve.SleeveID);
        // A list of one needs no sort.
        if (girder.SleeveIDs.size() > 1)
            sortSleeveIds(girder.SleeveIDs);
        Edit_Girder(girder, true);
    }
    return sleeve.SleeveID;
}

bool clsVELKORData::Add_SleeveRaw(const SleeveRecord &sleeve)
{
    // The counter is raised to the taken ID so later adds give IDs above it; the number counters
    // and the beam's list are left alone.
    if (sleeve.SleeveID <= 0 || sleeveIndex(sleeve.SleeveID) >= 0)
        return false;
    m_dataChanged = true;
    m_tables.sleeveIdCounter = std::max(m_tables.sleeveIdCounter, sleeve.SleeveID);
    m_tables.sleeves.append(sleeve);
    m_sleeveIndex.appended(sleeve.SleeveID, int(m_tables.sleeves.size() - 1));
    return true;
}

bool clsVELKORData::Get_Sleeve(qint32 key, SleeveRecord &sleeve, bool byIndex) const
{
    const int at = byIndex ? key - 1 : sleeveIndex(key);
    if (at < 0 || at >= m_tables.sleeves.size())
        return false;
    sleeve = m_tables.sleeves[at];
    return true;
}

QVector<SleeveRecord> clsVELKORData::Get_SleevesOf(const GirderRecord &girder) const
{
    QVector<SleeveRecord> sleeves;
    sleeves.reserve(girder.SleeveIDs.size());
    // The passed record's list decides, not the stored beam's; each ID is looked up through the
    // index.
    for (const qint32 id : girder.SleeveIDs) {
        const int at = sleeveIndex(id);
        if (at >= 0 && at < m_tables.sleeves.size())
            sleeves.append(m_tables.sleeves[at]);
    }
    return sleeves;
}

bool clsVELKORData::Edit_Sleeve(const SleeveRecord &sleeve, const zKVF5 * /*draw*/, bool mark)
{
    if (mark)
        m_dataChanged = true;
    const int at = sleeveIndex(sleeve.SleeveID);
    if (at < 0)
        return false;
    m_tables.sleeves[at] = sleeve;
    // A stored opening is a change, whether or not its beam is still there.
    m_dataChanged = true;
    // The beam's list stays in position order. Only the list is sorted and
    // stored, and only when its order changed: a copy of the whole beam in
    // and out was most of what storing an opening cost.
    const int beam = girderIndex(sleeve.GirderID);
    if (beam >= 0) {
        // Reading through std::as_const keeps the implicitly shared QVector from detaching; only a
        // changed order writes back.
        IdList ids = std::as_const(m_tables.girders)[beam].SleeveIDs;
        sortSleeveIds(ids);
        if (ids != std::as_const(m_tables.girders)[beam].SleeveIDs)
            m_tables.girders[beam].SleeveIDs = std::move(ids);
    }
    return true;
}

bool clsVELKORData::Edit_SleeveByIndex(qint32 position, const SleeveRecord &sleeve, const zKVF5 *draw,
                                       bool mark)
{
    if (position < 1 || position > m_tables.sleeves.size())
        return false;
    // The position must hold the same opening, so this never replaces a different record; the edit
    // itself then goes by ID.
    if (m_tables.sleeves[position - 1].SleeveID != sleeve.SleeveID)
        return false;
    return Edit_Sleeve(sleeve, draw, mark);
}

bool clsVELKORData::Edit_SleeveNGInfo(const SleeveRecord &sleeve)
{
    const int at = sleeveIndex(sleeve.SleeveID);
    if (at < 0)
        return false;
    SleeveRecord &s = m_tables.sleeves[at];
    // Only the verdict and note fields are copied; position, beam and numbers stay as stored.
    s.NGCode = sleeve.NGCode;
    s.NoteText1 = sleeve.NoteText1;
    s.NoteText2 = sleeve.NoteText2;
    return true;
}

bool clsVELKORData::Del_Sleeve(qint32 sleeveId, const zKVF5 * /*draw*/)
{
    m_dataChanged = true;
    const int at = sleeveIndex(sleeveId);
    if (at < 0)
        return false;
    GirderRecord girder;
    // The opening leaves its beam's list before the record goes; an opening whose beam is gone is
    // just removed.
    if (Get_Girder(m_tables.sleeves[at].GirderID, girder)) {
        removeFirst(girder.SleeveIDs, sleeveId);
        Edit_Girder(girder, true);
    }
    m_tables.sleeves.remove(at);
    // Later openings shift down, so the indexes are invalidated.
    tablesChanged();
    return true;
}

// --- NG numbers and labels ----------------------------------------------------

bool clsVELKORData::Get_NG_CountNo(qint32 ringTypeCode, quint8 ngCode, qint32 &ngNo)
{
    // Refused for a ringed opening (type code not 0) with NG code 0, and for an opening that
    // already has a number, which is then kept.
    if (ringTypeCode != 0 && ngCode == 0)
        return false;
    if (ngNo != 0)
        return false;
    ++m_tables.ngSerial;
    // Wraps after 9999: a serial of 9999 becomes 10000, then 1.
    if (m_tables.ngSerial >= 10000)
        m_tables.ngSerial = 1;
    ngNo = m_tables.ngSerial;
    return true;
}

QString clsVELKORData::Get_NGLabel(const SleeveRecord &sleeve, quint8 withNumber) const
{
    // An opening with a ring number and NG code 0 has no label; otherwise "NG", or "NG" with the
    // number, such as "NG12".
    if (sleeve.RingNo != 0 && sleeve.NGCode == 0)
        return {};
    QString label = QStringLiteral("NG");
    if (withNumber != 0)
        label += QString::number(sleeve.NGNo);
    return label;
}

// --- assist entities and NG list ------------------------------------------------

void clsVELKORData::setAssistEntities(QVector<AssistLineRecord> lines,
                                      QVector<AssistCircleRecord> circles,
                                      QVector<AssistArcRecord> arcs,
                                      QVector<AssistTextRecord> texts, qint32 idCounter)
{
    // Replaces the lists wholesale and sets the counter as given; the modified flag is not
    // touched.
    m_tables.assistLines = std::move(lines);
    m_tables.assistCircles = std::move(circles);
    m_tables.assistArcs = std::move(arcs);
    m_tables.assistTexts = std::move(texts);
    m_tables.assistIdCounter = idCounter;
}

void clsVELKORData::setNGInfo(QVector<NGInfoEntry> entries, qint32 value)
{
    m_tables.ngInfo = std::move(entries);
    m_tables.ngInfoValue = value;
}

QVector<FloorRecord> FloorsInTabOrder(const clsVELKORData &store)
{
    QVector<FloorRecord> floors;
    const qint32 count = store.Get_FloorCount();
    for (qint32 position = 1; position <= count; ++position) {
        // Quadratic scan of positions; with two floors at the same OrderNo only the first is
        // taken: orders 2, 1, 1 give the second floor, then the first, and position 3 is left out.
        for (qint32 i = 1; i <= count; ++i) {
            FloorRecord floor;
            if (store.Get_Floor(i, floor, true) && floor.OrderNo == position) {
                floors << floor;
                break;
            }
        }
    }
    return floors;
}
