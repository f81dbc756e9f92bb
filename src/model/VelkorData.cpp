#include "model/VelkorData.h"

#include "model/GirderDefaults.h"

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
    m_floors.clear();
    m_floorIdCounter = 0;
    m_assistLines.clear();
    m_assistCircles.clear();
    m_assistArcs.clear();
    m_assistTexts.clear();
    m_assistIdCounter = 0;
    m_girders.clear();
    m_girderIdCounter = 0;
    m_girderNoCounter = 0;
    m_sleeves.clear();
    m_sleeveIdCounter = 0;
    m_sleeveNo1Counter = 0;
    m_sleeveNo2Counter = 0;
    m_ngInfo.clear();
    m_ngInfoValue = 0;
    m_ngSerial = 0;
}

int clsVELKORData::floorIndex(qint32 floorId) const
{
    for (int i = 0; i < m_floors.size(); ++i)
        if (m_floors[i].FloorID == floorId)
            return i;
    return -1;
}

int clsVELKORData::girderIndex(qint32 girderId) const
{
    for (int i = 0; i < m_girders.size(); ++i)
        if (m_girders[i].GirderID == girderId)
            return i;
    return -1;
}

int clsVELKORData::sleeveIndex(qint32 sleeveId) const
{
    for (int i = 0; i < m_sleeves.size(); ++i)
        if (m_sleeves[i].SleeveID == sleeveId)
            return i;
    return -1;
}

const FloorRecord *clsVELKORData::firstFloor() const
{
    return m_floors.isEmpty() ? nullptr : &m_floors.front();
}

// --- floors -------------------------------------------------------------------

qint32 clsVELKORData::Add_Floor(FloorRecord &floor)
{
    m_dataChanged = true;
    m_floors.append(floor);
    qint32 order = 0;
    for (const FloorRecord &f : std::as_const(m_floors))
        order = std::max(order, f.OrderNo);
    // A new record with OrderNo 0 gets the next position.
    floor.OrderNo = order + 1;
    floor.FloorID = ++m_floorIdCounter;
    m_floors.back().OrderNo = floor.OrderNo;
    m_floors.back().FloorID = floor.FloorID;
    return floor.FloorID;
}

FloorRecord clsVELKORData::Get_FirstFloor() const
{
    return m_floors.isEmpty() ? FloorRecord{} : m_floors.front();
}

bool clsVELKORData::Get_Floor(qint32 key, FloorRecord &floor, bool byIndex) const
{
    const int at = byIndex ? key - 1 : floorIndex(key);
    if (at < 0 || at >= m_floors.size())
        return false;
    floor = m_floors[at];
    return true;
}

bool clsVELKORData::Edit_Floor(const FloorRecord &floor, bool mark)
{
    if (mark)
        m_dataChanged = true;
    const int at = floorIndex(floor.FloorID);
    if (at < 0)
        return false;
    m_floors[at] = floor;
    if (at == 0) {
        // The project settings edited on floor 1 hold for every floor.
        for (int i = 1; i < m_floors.size(); ++i) {
            FloorRecord &f = m_floors[i];
            f.ProjectDate = floor.ProjectDate;
            f.PersonInCharge = floor.PersonInCharge;
            f.ProjectName = floor.ProjectName;
            f.PitchRatioS = floor.PitchRatioS;
            f.PitchDepthRatioS = floor.PitchDepthRatioS;
            f.PitchValueS = floor.PitchValueS;
            f.HalfTributary = floor.HalfTributary;
            f.HoleRatioLimit = floor.HoleRatioLimit;
            f.MaxHoleMainU = floor.MaxHoleMainU;
            f.MaxHoleMainD = floor.MaxHoleMainD;
            f.MaxHoleMainDia = floor.MaxHoleMainDia;
            f.MaxHoleSubU = floor.MaxHoleSubU;
            f.MaxHoleSubD = floor.MaxHoleSubD;
            f.MaxHoleSubDia = floor.MaxHoleSubDia;
        }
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
    const IdList girderIds = m_floors[at].GirderIDs;
    for (qint32 id : girderIds)
        Del_Girder(id, &target);
    at = floorIndex(floorId);
    const qint32 order = m_floors[at].OrderNo;
    m_floors.remove(at);
    for (FloorRecord &f : m_floors)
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
    m_girders.append(girder);
    GirderRecord &stored = m_girders.back();
    stored.SleeveIDs.clear(); // a new beam holds no openings
    girder.GirderID = stored.GirderID = ++m_girderIdCounter;
    if (keepNumber) {
        stored.GirderNo = girderNo;
        m_girderNoCounter = std::max(m_girderNoCounter, girderNo);
    } else {
        stored.GirderNo = ++m_girderNoCounter;
    }
    FloorRecord floor;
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
    if (at < 0 || at >= m_girders.size())
        return false;
    girder = m_girders[at];
    return true;
}

QString clsVELKORData::Get_SleeveLabel(const GirderRecord &girder, qint32 sleeveId,
                                       qint32 &sleevePosition, qint32 &girderPosition) const
{
    qint32 i = 0;
    for (const GirderRecord &g : m_girders) {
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
    if (position < 1 || position > m_girders.size())
        return false;
    if (mark)
        m_dataChanged = true;
    m_girders[position - 1] = girder;
    return true;
}

bool clsVELKORData::Edit_Girder(const GirderRecord &girder, bool mark)
{
    if (mark)
        m_dataChanged = true;
    const int at = girderIndex(girder.GirderID);
    if (at < 0)
        return false;
    m_girders[at] = girder;
    return true;
}

bool clsVELKORData::Del_Girder(qint32 girderId, const zKVF5 *draw)
{
    m_dataChanged = true;
    int at = girderIndex(girderId);
    if (at < 0)
        return false;
    if (draw) {
        const IdList sleeveIds = m_girders[at].SleeveIDs;
        for (qint32 id : sleeveIds)
            Del_Sleeve(id, draw);
        at = girderIndex(girderId);
    }
    FloorRecord floor;
    if (Get_Floor(m_girders[at].FloorID, floor)) {
        removeFirst(floor.GirderIDs, girderId);
        Edit_Floor(floor, true);
    }
    m_girders.remove(at);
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
    sleeve.SleeveID = ++m_sleeveIdCounter;
    if (keepNumbers) {
        sleeve.SleeveNo1 = no1;
        sleeve.SleeveNo2 = no2;
        m_sleeveNo1Counter = std::max(m_sleeveNo1Counter, no1);
        m_sleeveNo2Counter = std::max(m_sleeveNo2Counter, no2);
    } else {
        sleeve.SleeveNo2 = ++m_sleeveNo2Counter;
        sleeve.SleeveNo1 = ++m_sleeveNo1Counter;
    }
    m_sleeves.append(sleeve);
    GirderRecord girder;
    if (Get_Girder(sleeve.GirderID, girder)) {
        girder.SleeveIDs.append(sleeve.SleeveID);
        if (girder.SleeveIDs.size() > 1)
            sortSleeveIds(girder.SleeveIDs);
        Edit_Girder(girder, true);
    }
    return sleeve.SleeveID;
}

bool clsVELKORData::Get_Sleeve(qint32 key, SleeveRecord &sleeve, bool byIndex) const
{
    const int at = byIndex ? key - 1 : sleeveIndex(key);
    if (at < 0 || at >= m_sleeves.size())
        return false;
    sleeve = m_sleeves[at];
    return true;
}

bool clsVELKORData::Edit_Sleeve(const SleeveRecord &sleeve, const zKVF5 * /*draw*/, bool mark)
{
    if (mark)
        m_dataChanged = true;
    const int at = sleeveIndex(sleeve.SleeveID);
    if (at < 0)
        return false;
    m_sleeves[at] = sleeve;
    GirderRecord girder;
    if (Get_Girder(sleeve.GirderID, girder)) {
        sortSleeveIds(girder.SleeveIDs);
        Edit_Girder(girder, true);
    }
    return true;
}

bool clsVELKORData::Edit_SleeveByIndex(qint32 position, const SleeveRecord &sleeve, const zKVF5 *draw,
                                       bool mark)
{
    if (position < 1 || position > m_sleeves.size())
        return false;
    if (m_sleeves[position - 1].SleeveID != sleeve.SleeveID)
        return false;
    return Edit_Sleeve(sleeve, draw, mark);
}

bool clsVELKORData::Edit_SleeveNGInfo(const SleeveRecord &sleeve)
{
    const int at = sleeveIndex(sleeve.SleeveID);
    if (at < 0)
        return false;
    SleeveRecord &s = m_sleeves[at];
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
    if (Get_Girder(m_sleeves[at].GirderID, girder)) {
        removeFirst(girder.SleeveIDs, sleeveId);
        Edit_Girder(girder, true);
    }
    m_sleeves.remove(at);
    return true;
}

// --- NG numbers and labels ----------------------------------------------------

bool clsVELKORData::Get_NG_CountNo(qint32 ringTypeCode, quint8 ngCode, qint32 &ngNo)
{
    if (ringTypeCode != 0 && ngCode == 0)
        return false;
    if (ngNo != 0)
        return false;
    ++m_ngSerial;
    if (m_ngSerial >= 10000)
        m_ngSerial = 1;
    ngNo = m_ngSerial;
    return true;
}

QString clsVELKORData::Get_NGLabel(const SleeveRecord &sleeve, quint8 withNumber) const
{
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
    m_assistLines = std::move(lines);
    m_assistCircles = std::move(circles);
    m_assistArcs = std::move(arcs);
    m_assistTexts = std::move(texts);
    m_assistIdCounter = idCounter;
}

void clsVELKORData::setNGInfo(QVector<NGInfoEntry> entries, qint32 value)
{
    m_ngInfo = std::move(entries);
    m_ngInfoValue = value;
}
