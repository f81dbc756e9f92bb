#include "model/file/DataFileReader.h"

#include "catalog/RingTypes.h"
#include "core/CADProc.h"
#include "core/ComProc.h"
#include "model/file/DataFileLayout.h"
#include "model/records/FloorSettings.h"
#include "model/GirderDefaults.h"
#include "model/para/ParaRecord.h"
#include "model/records/StdRemarks.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace model {

using namespace DataFileLayout;

namespace {

quint8 typeCodeOf(qint32 ringNo)
{
    return ringNo >= 0 && ringNo <= 255 ? quint8(ringNo) : 0;
}

// An end part that is not there cannot be a member of its own; an end part
// drawn with a section of its own that differs from the start is one.
void applyEndFlags(GirderRecord &g)
{
    if (g.HasEnds != 1) {
        if (g.EndMemberStart == 1)
            g.EndMemberStart = 0;
        if (g.EndMemberEnd == 1)
            g.EndMemberEnd = 0;
        if (g.JointDistEndOwn == 1)
            g.JointDistEndOwn = 0;
        return;
    }
    if (g.EndMemberStart == 1 && g.EndMemberEnd == 0 && g.JointDistEndOwn == 1 && !g.SizeEnd.isEmpty()
        && (g.WebGradeEnd != g.WebGradeStart || g.SizeEnd != g.SizeStart))
        g.EndMemberEnd = 1;
}

class Reader
{
public:
    Reader(QStringView text, const QSet<QString> &ringMarks, bool examineSys, DataFileContent &content)
        : m_in(text), m_ringMarks(ringMarks), m_examineSys(examineSys), m_c(content)
    {
    }

    DataFileParse read()
    {
        const std::optional<QStringView> header = m_in.take();
        if (!header || !DataFileText::decodeString(*header).contains(kProductWord))
            return DataFileParse::NotAProject;
        const std::optional<QStringView> versionLine = m_in.take();
        if (!versionLine)
            return DataFileParse::Damaged;
        m_v = zPBComProc::CLngSafe(DataFileText::decodeString(*versionLine));
        // Version 0 stands for every file older than 1001 (and a version line
        // that is no number); no version was ever negative. Such a file would
        // read records of no lines at all.
        if (m_v < 0)
            return DataFileParse::Damaged;
        m_c.fileVersion = m_v;
        m_ctx.fileVersion = m_v;

        readFloors();
        if (m_v >= kAssistLinesSince)
            readAssistLines();
        readGirders();
        readSleeves();
        if (m_v >= kAssistTextsSince)
            readAssistTexts();
        m_c.reserved = longValue();
        if (m_v >= kCirclesArcsNGInfoSince)
            readCirclesArcsAndNGList();
        if (m_v >= kNGSerialSince) {
            sectionName();
            m_c.tables.ngSerial = longValue();
        }
        if (m_damaged)
            return DataFileParse::Damaged;
        if (m_v <= 1236)
            repairJointChecks();
        return DataFileParse::Read;
    }

private:
    // A Long of its own line (a count, a counter); 0 when it does not read.
    qint32 longValue()
    {
        const std::optional<QStringView> line = m_in.take();
        std::optional<FieldValue> value;
        if (line)
            value = DataFileText::parseValue(FieldType::Long, *line);
        if (!value) {
            m_damaged = true;
            return 0;
        }
        return qint32(std::get<qint64>(*value));
    }

    // Section names are read without a test.
    void sectionName()
    {
        if (!m_in.take())
            m_damaged = true;
    }

    // count records, each prepared, read and finished; stops at the first
    // damage. A record that is not there at all is damage too.
    template <class Rec, class Prepare, class Finish>
    void readRecords(const RecordLayout<Rec> &layout, qint32 count, QVector<Rec> &out, Prepare prepare,
                     Finish finish)
    {
        // Every record takes at least one line: the lines left bound the room
        // to reserve, whatever count the file gives.
        if (count > 0)
            out.reserve(out.size() + m_in.remaining(count));
        for (qint32 i = 1; i <= count && !m_damaged; ++i) {
            if (m_in.atEnd()) {
                m_damaged = true;
                break;
            }
            Rec r;
            prepare(r);
            m_ctx.recordNo = i;
            qint32 dbVersion = 0;
            const qsizetype before = m_in.position();
            // Every record of a known version holds at least one line; one
            // that holds none would repeat for whatever count the file gives.
            if (!readRecord(layout, m_in, m_ctx, r, &dbVersion) || m_in.position() == before)
                m_damaged = true;
            finish(r, i, dbVersion);
            // Moved in: a copy of every record, its texts and lists, was a
            // good part of the read.
            out.append(std::move(r));
        }
    }

    template <class Rec>
    void readPlainRecords(const RecordLayout<Rec> &layout, qint32 count, QVector<Rec> &out)
    {
        readRecords(layout, count, out, [](Rec &) {}, [](Rec &, qint32, qint32) {});
    }

    void readFloors()
    {
        const qint32 count = longValue();
        m_c.tables.floorIdCounter = longValue();
        readRecords(
            floorLayout(), count, m_c.tables.floors,
            [](FloorRecord &f) {
                f.PitchRatioS = 1.5;
                f.PitchDepthRatioS = 0;
                f.PitchValueS = 0;
            },
            [this](FloorRecord &f, qint32 position, qint32 dbVersion) { finishFloor(f, position, dbVersion); });
        for (qsizetype i = 1; i < m_c.tables.floors.size(); ++i)
            m_c.tables.floors[i] = WithProjectSettingsOf(m_c.tables.floors.front(), m_c.tables.floors[i]);
    }

    void finishFloor(FloorRecord &f, qint32 position, qint32 dbVersion)
    {
        if (m_v >= 1234)
            m_c.dbVersionAtSave = dbVersion;
        else if (m_v >= 1200)
            m_c.dbVersionAtSave = 0;
        if (m_v >= 1200) {
            if (f.HoleRatioLimit == 0)
                f.HoleRatioLimit = 0.5;
            if (f.OrderNo == 0)
                f.OrderNo = position;
            VELKOR_Data::Upgrade_StdRemarks(f.Remarks);
        }
        // A 650 mm slot of 0 is one the file never really set.
        if (m_v >= 1251 && f.RingGeneration[13] == 0) {
            f.RingGeneration[13] = f.RingGeneration[12];
            f.RingGeneration[14] = f.RingGeneration[12];
        }
    }

    void readAssistLines()
    {
        sectionName();
        const qint32 count = longValue();
        m_c.tables.assistIdCounter = longValue();
        readPlainRecords(assistLineLayout(), count, m_c.tables.assistLines);
    }

    void readGirders()
    {
        sectionName();
        const qint32 count = longValue();
        m_c.tables.girderIdCounter = longValue();
        m_ctx.firstFloor = m_c.tables.floors.isEmpty() ? nullptr : &m_c.tables.floors.front();
        readRecords(
            girderLayout(), count, m_c.tables.girders, [](GirderRecord &) {},
            [this](GirderRecord &g, qint32, qint32) { finishGirder(g); });
        m_ctx.firstFloor = nullptr;
        m_c.tables.girderNoCounter = 0;
        for (const GirderRecord &g : std::as_const(m_c.tables.girders))
            m_c.tables.girderNoCounter = std::max(m_c.tables.girderNoCounter, g.GirderNo);
    }

    void finishGirder(GirderRecord &g)
    {
        if (m_v < 1200)
            g.FloorLoad = gudtPara.NValue;
        else {
            if (g.SizeKindStart == 0)
                g.SizeKindStart = g.SizeKind;
            if (g.WebGradeStart.isEmpty())
                g.WebGradeStart = g.WebGrade;
            if (g.SizeStart.isEmpty())
                g.SizeStart = g.Size;
        }
        // Lengths are whole millimetres as read; then these values are kept
        // to one decimal.
        for (double *length : {&g.Span, &g.JointDistStart, &g.JointDistEnd, &g.TributaryWidth})
            *length = zPBCADProc::RoundEx(*length, 0, 0);
        for (double *value : {&g.Span, &g.JointDistStart, &g.JointDistEnd, &g.FloorLoad, &g.TributaryWidth,
                              &g.GirderCheckValue})
            *value = zPBCADProc::RoundEx(*value, 1, 0);
        applyEndFlags(g);
        VELKOR_Para::Set_SupportCode(g);
    }

    // The first beam of the ID, as the file lists them.
    const GirderRecord *findGirder(qint32 girderId) const
    {
        const auto it = m_girderAt.constFind(girderId);
        return it == m_girderAt.constEnd() ? nullptr : &m_c.tables.girders[*it];
    }

    void readSleeves()
    {
        sectionName();
        const qint32 count = longValue();
        m_c.tables.sleeveIdCounter = longValue();
        m_girderAt.reserve(m_c.tables.girders.size());
        for (qsizetype i = 0; i < m_c.tables.girders.size(); ++i) {
            if (!m_girderAt.contains(m_c.tables.girders[i].GirderID))
                m_girderAt.insert(m_c.tables.girders[i].GirderID, i);
        }
        m_ctx.findGirder = [this](qint32 id) { return findGirder(id); };
        readRecords(
            sleeveLayout(), count, m_c.tables.sleeves, [](SleeveRecord &) {},
            [this](SleeveRecord &s, qint32, qint32) { finishSleeve(s); });
        m_ctx.findGirder = nullptr;

        for (SleeveRecord &s : m_c.tables.sleeves) {
            if (s.SleeveNo2 == 0)
                s.SleeveNo2 = s.SleeveID;
            m_c.tables.sleeveNo1Counter = std::max(m_c.tables.sleeveNo1Counter, s.SleeveNo1);
            m_c.tables.sleeveNo2Counter = std::max(m_c.tables.sleeveNo2Counter, s.SleeveNo2);
        }
    }

    void finishSleeve(SleeveRecord &s)
    {
        if (m_v < 1200)
            return;
        // An opening whose beam is missing counts as one of a beam of zero
        // values, as for its print default.
        const GirderRecord *g = findGirder(s.GirderID);
        if (!g || g->BeamAutoStress == 0)
            s.DesignStress = s.ManualStress;

        if (!m_examineSys) {
            s.RingMark = modVelkor::Get_RingMark(s.Diameter, typeCodeOf(s.RingNo), s.RingMark);
        } else if (s.RingNo != 0) {
            if (s.RingMark.isEmpty())
                s.RingMark = modVelkor::Get_RingMark(s.Diameter, typeCodeOf(s.RingNo), s.RingMark);
            if (!m_ringMarks.contains(s.RingMark))
                m_c.missingRing = true;
        }
    }

    // Only the texts that a floor lists are kept.
    void readAssistTexts()
    {
        sectionName();
        const qint32 count = longValue();
        QVector<AssistTextRecord> texts;
        readPlainRecords(assistTextLayout(), count, texts);
        std::optional<qint32> leftOut;
        for (const AssistTextRecord &t : std::as_const(texts)) {
            if (leftOut == t.AssistID)
                continue;
            const bool listed = std::any_of(m_c.tables.floors.cbegin(), m_c.tables.floors.cend(), [&t](const FloorRecord &f) {
                return f.FloorID == t.FloorID && f.AssistTextIDs.contains(t.AssistID);
            });
            if (listed)
                m_c.tables.assistTexts.append(t);
            else
                leftOut = t.AssistID;
        }
    }

    void readCirclesArcsAndNGList()
    {
        sectionName();
        readPlainRecords(assistCircleLayout(), longValue(), m_c.tables.assistCircles);
        sectionName();
        readPlainRecords(assistArcLayout(), longValue(), m_c.tables.assistArcs);
        sectionName();
        const qint32 count = longValue();
        m_c.tables.ngInfoValue = longValue();
        readPlainRecords(ngInfoLayout(), count, m_c.tables.ngInfo);
    }

    // Older versions did not keep the beam's joint check in step with its
    // openings.
    void repairJointChecks()
    {
        // The joint check of the first opening of each ID.
        QHash<qint32, quint8> jointCheckOf;
        jointCheckOf.reserve(m_c.tables.sleeves.size());
        for (const SleeveRecord &s : std::as_const(m_c.tables.sleeves)) {
            if (!jointCheckOf.contains(s.SleeveID))
                jointCheckOf.insert(s.SleeveID, quint8(s.JointCheck));
        }
        for (GirderRecord &g : m_c.tables.girders) {
            if (g.JointCheck != 0)
                continue;
            for (qint32 id : std::as_const(g.SleeveIDs)) {
                if (jointCheckOf.value(id) == 1) {
                    g.JointCheck = 1;
                    break;
                }
            }
        }
    }

    LineCursor m_in;
    QHash<qint32, qsizetype> m_girderAt; // beams by ID, once all are read
    const QSet<QString> &m_ringMarks;
    const bool m_examineSys;
    DataFileContent &m_c;
    LayoutContext m_ctx;
    qint32 m_v = 0;
    bool m_damaged = false;
};

} // namespace

DataFileParse ReadDataFileText(QStringView text, const QSet<QString> &ringMarks, bool examineSys,
                               DataFileContent &content)
{
    return Reader(text, ringMarks, examineSys, content).read();
}

} // namespace model
