/*
 * Describes, once per table, how a project record lies in the data file. Each field is given by
 * its position, the file version it appeared in, its type and closures that get, set, write or
 * read it. Builder appends these field descriptions in position order. Its modifiers act on the
 * field just added and say how the reader fills a field that older files lack (orValue, orCompute)
 * or converts one it reads (asRead). LayoutContext hands those defaults the spare values read, the
 * record number, the first floor and a beam lookup. RecordParts decides how many pieces the writer
 * splits the beam and opening records into.
 */
#include "model/file/DataFileLayout.h"

#include "catalog/RingTypes.h"
#include "core/CADProc.h"
#include "core/Parts.h"
#include "core/VbMath.h"
#include "model/file/OldGradeText.h"
#include "model/records/StdRemarks.h"
#include "state/Globals.h"

#include <algorithm>
#include <type_traits>

namespace model {

// Gives the value at a spare position as a whole number. The first entry with that position
// decides: a qint64 is given as is, a double is truncated by the cast, and any other alternative
// gives 0. A position with no entry also gives 0.
qint64 LayoutContext::spareNumber(int position) const
{
    for (const auto &[at, value] : spares) {
        if (at != position)
            continue;
        if (const auto *n = std::get_if<qint64>(&value))
            return *n;
        if (const auto *d = std::get_if<double>(&value))
            return qint64(*d);
        return 0;
    }
    return 0;
}

// A beam set directly on the context takes precedence over the lookup callback. With neither set,
// the result is null.
const GirderRecord *LayoutContext::girderOf(qint32 girderId) const
{
    if (girder)
        return girder;
    return findGirder ? findGirder(girderId) : nullptr;
}

namespace DataFileLayout {
namespace {

// Maps a member's C++ type to its file type. A member of any type not listed fails the
// static_assert at compile time, so such a field cannot be registered.
template <class T>
constexpr FieldType typeOf()
{
    if constexpr (std::is_same_v<T, qint32>)
        return FieldType::Long;
    else if constexpr (std::is_same_v<T, qint16>)
        return FieldType::Integer;
    else if constexpr (std::is_same_v<T, quint8>)
        return FieldType::Byte;
    else if constexpr (std::is_same_v<T, double>)
        return FieldType::Double;
    else if constexpr (std::is_same_v<T, bool>)
        return FieldType::Boolean;
    else {
        static_assert(std::is_same_v<T, QString>, "no data-file type for this field");
        return FieldType::String;
    }
}

// Every integer width is widened to qint64, so the variant never holds qint32, qint16 or quint8.
// Doubles, bools and texts are kept as they are.
template <class T>
FieldValue toValue(const T &v)
{
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, QString>)
        return FieldValue(v);
    else
        return FieldValue(qint64(v));
}

// The reader hands values of the field's own type; constants of the tables
// may be written as whole numbers for Doubles.
template <class T>
T fromValue(const FieldValue &v)
{
    if constexpr (std::is_same_v<T, QString>) {
        // std::get throws std::bad_variant_access if the value is not a text.
        return std::get<QString>(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (const auto *b = std::get_if<bool>(&v))
            return *b;
        // A bool field also accepts a whole number: any nonzero value is true.
        return std::get<qint64>(v) != 0;
    } else {
        // A whole number goes into a double field exactly, and a double into an integer field is
        // truncated by T().
        if (const auto *n = std::get_if<qint64>(&v))
            return T(*n);
        return T(std::get<double>(v));
    }
}

// A line's value stored in a field of its own type, as parseValue and
// fromValue would together; false, the field untouched, when it does not read.
template <class T>
bool readInto(T &field, QStringView line)
{
    // A text line always reads. Numbers fail when their parser gives nothing, and the field is
    // then left as it was.
    if constexpr (std::is_same_v<T, QString>) {
        field = DataFileText::decodeString(line);
        return true;
    } else {
        std::optional<T> value;
        if constexpr (std::is_same_v<T, bool>)
            value = DataFileText::parseBoolean(line);
        else if constexpr (std::is_same_v<T, double>)
            value = DataFileText::parseDouble(line);
        else if (const auto whole = DataFileText::parseWhole(typeOf<T>(), line))
            value = T(*whole);
        if (!value)
            return false;
        field = *value;
        return true;
    }
}

// A field's line as toValue and DataFileText::appendValue would together give it.
template <class T>
void appendFrom(core::Cp932Bytes &out, const T &field)
{
    // Writes straight from the member, with no FieldValue in between. This is the writer's direct
    // path alongside get.
    if constexpr (std::is_same_v<T, QString>)
        DataFileText::appendString(out, field);
    else if constexpr (std::is_same_v<T, bool>)
        DataFileText::appendBoolean(out, field);
    else if constexpr (std::is_same_v<T, double>)
        DataFileText::appendDouble(out, field);
    else
        DataFileText::appendWhole(out, qint64(field));
}

// Collects a table's FieldLayouts in position order. endMarkerSince and shortRecordEnd are stored
// on the layout as given. Beams pass 23, the position of SleeveIDs, which the girder layout's
// comment names as where short pre-1200 records end.
template <class Rec>
class Builder
{
public:
    Builder(int endMarkerSince, int shortRecordEnd)
    {
        m_layout.endMarkerSince = endMarkerSince;
        m_layout.shortRecordEnd = shortRecordEnd;
    }

    // ref: a generic lambda giving a reference to the field of a record.
    template <class Ref>
    Builder &field(int position, const QString &name, int since, Ref ref)
    {
        using T = std::remove_cvref_t<decltype(ref(std::declval<Rec &>()))>;
        // T is whatever the accessor returns a reference to, so the field's file type follows the
        // member's declared type. Each of the four closures keeps its own copy of ref.
        FieldLayout<Rec> f = start(position, name, since);
        f.type = typeOf<T>();
        f.get = [ref](const Rec &r) { return toValue<T>(ref(r)); };
        f.set = [ref](Rec &r, const FieldValue &v) { ref(r) = fromValue<T>(v); };
        f.appendLine = [ref](core::Cp932Bytes &out, const Rec &r) { appendFrom(out, ref(r)); };
        f.readLine = [ref](Rec &r, const QStringView &line) { return readInto(ref(r), line); };
        m_layout.fields.append(f);
        return *this;
    }

    // A list of IDs: count, then the IDs.
    template <class Ref>
    Builder &idList(int position, const QString &name, int since, Ref ref)
    {
        // An ID list is written as a count, then the IDs, all of type Long. It has no scalar get
        // or set, so orValue cannot be chained after it.
        FieldLayout<Rec> f = start(position, name, since);
        f.isList = true;
        f.itemTypes = {FieldType::Long};
        f.getItems = [ref](const Rec &r) {
            QVector<FieldValue> items;
            for (qint32 id : ref(r))
                items.append(qint64(id));
            return items;
        };
        f.setItems = [ref](Rec &r, const QVector<FieldValue> &items) {
            IdList &ids = ref(r);
            // Reading replaces the list. Each value is narrowed from qint64 to qint32.
            ids.clear();
            for (const FieldValue &v : items)
                ids.append(qint32(std::get<qint64>(v)));
        };
        m_layout.fields.append(f);
        return *this;
    }

    // For lists whose items are not plain IDs, the caller gives the item types and both
    // converters. Items are flat, so a record of two values takes two items.
    Builder &list(int position, const QString &name, int since, QVector<FieldType> itemTypes,
                  std::function<QVector<FieldValue>(const Rec &)> get,
                  std::function<void(Rec &, const QVector<FieldValue> &)> set)
    {
        FieldLayout<Rec> f = start(position, name, since);
        f.isList = true;
        f.itemTypes = std::move(itemTypes);
        f.getItems = std::move(get);
        f.setItems = std::move(set);
        m_layout.fields.append(f);
        return *this;
    }

    Builder &spare(int position, FieldType type, FieldValue value, int since)
    {
        // A spare holds a fixed value of its own type when written and has no member, get or set
        // in the record.
        FieldLayout<Rec> f = start(position, QStringLiteral("spare"), since);
        f.role = FieldRole::Spare;
        f.type = type;
        f.spareValue = std::move(value);
        m_layout.fields.append(f);
        return *this;
    }

    Builder &dbVersion(int position, int since)
    {
        // The ring database version has no member in the record. Its role marks the position for
        // the reader and writer, which the floor layout places at 41.
        FieldLayout<Rec> f = start(position, QStringLiteral("ring database version"), since);
        f.role = FieldRole::DbVersion;
        m_layout.fields.append(f);
        return *this;
    }

    // Marks the last position as read as a whole line by the older reader.
    Builder &line()
    {
        // Acts on fields.back(), so it must follow a call that added a field.
        m_layout.fields.back().wholeLine = true;
        return *this;
    }

    // The value the last field takes in files without its position.
    Builder &orValue(FieldValue value)
    {
        // Wraps the set closure of the field just added, so it only works after field(). A list,
        // ID list or spare leaves set empty.
        auto set = m_layout.fields.back().set;
        m_layout.fields.back().whenAbsent = [set, value](Rec &r, const LayoutContext &) {
            set(r, value);
        };
        return *this;
    }

    Builder &orCompute(std::function<void(Rec &, const LayoutContext &)> compute)
    {
        m_layout.fields.back().whenAbsent = std::move(compute);
        return *this;
    }

    // How the reader turns the last field's value as read into its value.
    Builder &asRead(std::function<FieldValue(const FieldValue &, const LayoutContext &)> convert)
    {
        // With readLine cleared, the line no longer goes straight into the member, and whenRead
        // gets the value as read together with the context before it is stored.
        m_layout.fields.back().readLine = nullptr;
        m_layout.fields.back().whenRead = std::move(convert);
        return *this;
    }

    RecordLayout<Rec> done() { return m_layout; }

private:
    // Positions are 1-based and follow on without gaps: the n-th field added must have position n.
    // The Q_ASSERT checks this only in builds where assertions are enabled.
    FieldLayout<Rec> start(int position, const QString &name, int since)
    {
        // The tables below give every position explicitly; they must follow on.
        Q_ASSERT(position == m_layout.fields.size() + 1);
        FieldLayout<Rec> f;
        f.position = position;
        f.name = name;
        f.since = since;
        return f;
    }

    RecordLayout<Rec> m_layout;
};

// A generic lambda giving a reference to a member. auto & deduces const for a const record, so one
// accessor serves both get and set.
#define REF(expr) [](auto &r) -> auto & { return r.expr; }

// For example, indexed("RingGeneration", 3) gives "RingGeneration[3]".
QString indexed(const char *name, int element)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(element);
}

bool isNumeric(const QString &text)
{
    return core::ParseDecimal(text).has_value();
}

// Web grades were free texts until 1215; from then on a numeric text is a
// grade code already. An empty text names no grade and stays empty: a start
// part without one takes the centre's, and no grade is made up.
FieldValue webGradeAsRead(const FieldValue &v, const LayoutContext &c)
{
    const QString &text = std::get<QString>(v);
    if (text.isEmpty() || (c.fileVersion >= 1215 && isNumeric(text)))
        return text;
    return model::ConvertOldGradeText(text);
}

// Flange grades appeared in 1247, after 1215, so a numeric text is always kept and only a
// non-numeric one is converted.
FieldValue flangeGradeAsRead(const FieldValue &v, const LayoutContext &)
{
    const QString &text = std::get<QString>(v);
    if (text.isEmpty() || isNumeric(text))
        return text;
    return model::ConvertOldGradeText(text);
}

// B, S and R+S are usable by default unless the サルドーラ line runs.
qint64 defaultTypeFlag()
{
    // Reads the global method type at the moment a record is read, so the default follows the
    // product line loaded at that time.
    return gintMethodType == 4 ? 0 : 1;
}

RecordLayout<FloorRecord> makeFloorLayout()
{
    using F = FloorRecord;
    // Floor records of files before 1200 end at position 9, the GirderIDs list.
    Builder<F> b(1200, 9);
    b.field(1, "FloorID", 0, REF(FloorID));
    b.field(2, "FloorName", 0, REF(FloorName)).line();
    b.field(3, "DrawingFile", 0, REF(DrawingFile));
    b.field(4, "FloorLevel", 1001, REF(FloorLevel));
    b.field(5, "FloorKeptValue1", 1001, REF(FloorKeptValue1));
    b.field(6, "KeyPlanFlag", 1004, REF(KeyPlanFlag));
    b.field(7, "KeyPlanOffsetX", 1004, REF(KeyPlanOffsetX));
    b.field(8, "KeyPlanOffsetY", 1004, REF(KeyPlanOffsetY));
    b.idList(9, "GirderIDs", 0, REF(GirderIDs));
    b.idList(10, "AssistLineIDs", 1200, REF(AssistLineIDs));
    b.field(11, "ProjectDate", 1205, REF(ProjectDate)).line();
    b.field(12, "PersonInCharge", 1205, REF(PersonInCharge)).line();
    b.field(13, "ProjectName", 1208, REF(ProjectName)).line();
    b.field(14, "PrintFlag", 1208, REF(PrintFlag));
    b.field(15, "StudyMode", 1210, REF(StudyMode));
    b.field(16, "PitchRatioS", 1213, REF(PitchRatioS)).orValue(1.5);
    // After the record the reader also turns a HoleRatioLimit of 0 into 0.5
    // and an OrderNo of 0 into the record's position (files from 1200 on).
    b.field(17, "HalfTributary", 1215, REF(HalfTributary)).orValue(0);
    b.field(18, "HoleRatioLimit", 1215, REF(HoleRatioLimit)).orValue(0.5);
    // A floor from a file before 1218 takes its record number in the file as its OrderNo.
    b.field(19, "OrderNo", 1218, REF(OrderNo)).orCompute([](F &r, const LayoutContext &c) {
        r.OrderNo = c.recordNo;
    });
    b.field(20, "PitchRatioSRC", 1219, REF(PitchRatioSRC)).orValue(3.0);
    b.idList(21, "AssistTextIDs", 1223, REF(AssistTextIDs));
    b.field(22, "CalcMode", 1224, REF(CalcMode)).orValue(0);
    // Positions 23 to 35 hold generation slots 0 to 12. By the slot table of the settings code,
    // these are the 100 to 600 mm diameters.
    for (int slot = 0; slot < 13; ++slot) {
        b.field(23 + slot, indexed("RingGeneration", slot + 1), 1226,
                [slot](auto &r) -> auto & { return r.RingGeneration[slot]; })
            .orValue(0);
    }
    // Written as 1. Files from 1227 to before 1233 kept the check flags only in this value.
    b.spare(36, FieldType::Integer, qint64(1), 1227);
    b.idList(37, "KeptIDs", 1229, REF(KeptIDs));
    // Before these flags had positions of their own, the spare value stood for them.
    b.field(38, "WebWTRatioCheck", 1233, REF(WebWTRatioCheck))
        .orCompute([](F &r, const LayoutContext &c) { r.WebWTRatioCheck = quint8(c.spareNumber(36)); });
    b.field(39, "DepthCheck", 1233, REF(DepthCheck))
        .orCompute([](F &r, const LayoutContext &c) { r.DepthCheck = quint8(c.spareNumber(36)); });
    b.field(40, "PlasticZoneCheck", 1233, REF(PlasticZoneCheck)).orValue(1);
    // Absent (files 1200 to 1233): the reader gives dbVersionAtSave 0.
    b.dbVersion(41, 1234);
    b.field(42, "UltimateCheck", 1241, REF(UltimateCheck)).orValue(1);
    b.field(43, "ShearFactor", 1241, REF(ShearFactor)).orValue(1.0);
    b.field(44, "UltimateFactor", 1242, REF(UltimateFactor)).orValue(1.0);
    b.field(45, "UseTypeB", 1242, REF(UseTypeB)).orCompute([](F &r, const LayoutContext &) {
        r.UseTypeB = quint8(defaultTypeFlag());
    });
    b.field(46, "PitchDepthRatioS", 1242, REF(PitchDepthRatioS)).orValue(0.0);
    b.field(47, "PitchValueS", 1242, REF(PitchValueS)).orValue(0.0);
    b.field(48, "MaxHoleMainU", 1242, REF(MaxHoleMainU)).orValue(2.0);
    b.field(49, "MaxHoleMainD", 1242, REF(MaxHoleMainD)).orValue(3.0);
    b.field(50, "MaxHoleMainDia", 1242, REF(MaxHoleMainDia)).orValue(700.0);
    b.field(51, "MaxHoleSubU", 1242, REF(MaxHoleSubU)).orValue(2.0);
    b.field(52, "MaxHoleSubD", 1242, REF(MaxHoleSubD)).orValue(3.0);
    b.field(53, "MaxHoleSubDia", 1242, REF(MaxHoleSubDia)).orValue(700.0);
    b.idList(54, "AssistCircleIDs", 1242, REF(AssistCircleIDs));
    b.idList(55, "AssistArcIDs", 1242, REF(AssistArcIDs));
    b.field(56, "NGNoDisp", 1245, REF(NGNoDisp)).orValue(0);
    b.field(57, "UseTypeS", 1246, REF(UseTypeS)).orCompute([](F &r, const LayoutContext &) {
        r.UseTypeS = quint8(defaultTypeFlag());
    });
    b.field(58, "UseTypeRS", 1246, REF(UseTypeRS)).orCompute([](F &r, const LayoutContext &) {
        r.UseTypeRS = quint8(defaultTypeFlag());
    });
    b.field(59, "PlasticZoneGiven", 1247, REF(PlasticZoneGiven)).orValue(0);
    b.field(60, "PlasticZone_D", 1247, REF(PlasticZone_D)).orValue(2.0);
    b.field(61, "PlasticZone_L0", 1247, REF(PlasticZone_L0)).orValue(0.1);
    b.field(62, "UseTypeBS", 1247, REF(UseTypeBS)).orValue(0);
    b.field(63, "PlasticZoneValue", 1248, REF(PlasticZoneValue)).orValue(0.0);
    b.field(64, "VelkorSelectMode", 1249, REF(VelkorSelectMode)).orValue(16);
    b.field(65, "NoRingCheck", 1250, REF(NoRingCheck)).orValue(0);
    b.field(66, "NoRingMainU", 1250, REF(NoRingMainU)).orValue(1.0);
    b.field(67, "NoRingMainD", 1250, REF(NoRingMainD)).orValue(3.0);
    b.field(68, "NoRingMainDia", 1250, REF(NoRingMainDia)).orValue(100.0);
    b.field(69, "NoRingSubU", 1250, REF(NoRingSubU)).orValue(1.0);
    b.field(70, "NoRingSubD", 1250, REF(NoRingSubD)).orValue(3.0);
    b.field(71, "NoRingSubDia", 1250, REF(NoRingSubDia)).orValue(100.0);
    // The 650 and 700 mm slots came last; older files used the 600 mm choice
    // for them. The reader also copies slot 13 into both when slot 14 reads 0.
    for (int slot = 13; slot < 15; ++slot) {
        // Positions 72 and 73 hold slots 13 and 14. Absent, each copies slot 12, the 600 mm
        // choice, which positions 23 to 35 have already filled from the same record.
        b.field(72 + slot - 13, indexed("RingGeneration", slot + 1), 1251,
                [slot](auto &r) -> auto & { return r.RingGeneration[slot]; })
            .orCompute([slot](F &r, const LayoutContext &) { r.RingGeneration[slot] = r.RingGeneration[12]; });
    }
    b.field(74, "CheckRatio", 1253, REF(CheckRatio)).orValue(1.0);
    b.field(75, "KataPinMode", 1253, REF(KataPinMode)).orValue(25);
    b.field(76, "DefFloorLoadMain", 1259, REF(DefFloorLoadMain)).orValue(10000.0);
    b.field(77, "DefFloorLoadSub", 1259, REF(DefFloorLoadSub)).orValue(10000.0);
    b.field(78, "DefUseCapacity", 1259, REF(DefUseCapacity)).orValue(1);
    b.field(79, "DefCapacityPct", 1259, REF(DefCapacityPct)).orValue(100.0);
    b.field(80, "DefUseDeflection", 1259, REF(DefUseDeflection)).orValue(1);
    b.field(81, "DefDeflection", 1259, REF(DefDeflection)).orValue(300.0);
    b.field(82, "DefDeflectionCant", 1259, REF(DefDeflectionCant)).orValue(250.0);
    b.field(83, "DefUseMpLimit", 1259, REF(DefUseMpLimit)).orValue(1);
    b.field(84, "RemarkListFlag", 1260, REF(RemarkListFlag)).orValue(1);
    // Each standard remark is two items, its text and then its tick.
    b.list(
         85, "Remarks.StdRemarks", 1260, {FieldType::String, FieldType::Byte},
         [](const F &r) {
             QVector<FieldValue> items;
             for (const StdRemark &s : r.Remarks.StdRemarks)
                 items << FieldValue(s.Text) << FieldValue(qint64(s.Tick));
             return items;
         },
         [](F &r, const QVector<FieldValue> &items) {
             r.Remarks.StdRemarks.clear();
             // The setter takes items in pairs. An odd last item is dropped: 5 items give 2
             // remarks.
             for (qsizetype i = 0; i + 1 < items.size(); i += 2)
                 r.Remarks.StdRemarks.append(
                     {std::get<QString>(items[i]), quint8(std::get<qint64>(items[i + 1]))});
         })
        .orCompute([](F &r, const LayoutContext &) {
            // Files before 1260 get the default remark lists from Init_StdRemarks. The free
            // remarks below do the same.
            RemarkLists standard;
            VELKOR_Data::Init_StdRemarks(standard);
            r.Remarks.StdRemarks = standard.StdRemarks;
        });
    b.list(
         86, "Remarks.FreeRemarks", 1260, {FieldType::String},
         [](const F &r) {
             QVector<FieldValue> items;
             for (const QString &line : r.Remarks.FreeRemarks)
                 items << FieldValue(line);
             return items;
         },
         [](F &r, const QVector<FieldValue> &items) {
             r.Remarks.FreeRemarks.clear();
             for (const FieldValue &v : items)
                 r.Remarks.FreeRemarks.append(std::get<QString>(v));
         })
        .orCompute([](F &r, const LayoutContext &) {
            RemarkLists standard;
            VELKOR_Data::Init_StdRemarks(standard);
            r.Remarks.FreeRemarks = standard.FreeRemarks;
        });
    return b.done();
}

RecordLayout<GirderRecord> makeGirderLayout()
{
    using G = GirderRecord;
    // One empty text serves as the written value of every text spare and as the default of texts
    // that older files lack.
    const FieldValue noText = QString();
    Builder<G> b(1200, 23);
    b.field(1, "FloorID", 0, REF(FloorID));
    b.field(2, "GirderID", 0, REF(GirderID));
    b.field(3, "GirderMark", 0, REF(GirderMark)).line();
    b.field(4, "BeamCode", 0, REF(BeamCode));
    b.field(5, "GirderKeptLong", 0, REF(GirderKeptLong));
    // The oldest files tell a 小梁 only by its drawing element code.
    b.field(6, "Kind", 1002, REF(Kind)).orCompute([](G &r, const LayoutContext &) {
        r.Kind = r.BeamCode == 5 ? 1 : 0;
    });
    // The reader rounds the span, the joint distances and the tributary width
    // to whole millimetres.
    b.field(7, "Span", 0, REF(Span));
    b.field(8, "OnePin", 1006, REF(OnePin)).orValue(0);
    b.field(9, "JointDistStart", 0, REF(JointDistStart));
    b.field(10, "JointDistEnd", 0, REF(JointDistEnd));
    b.field(11, "PlanLine.P1.X", 0, REF(PlanLine.P1.X));
    b.field(12, "PlanLine.P1.Y", 0, REF(PlanLine.P1.Y));
    b.field(13, "PlanLine.P2.X", 0, REF(PlanLine.P2.X));
    b.field(14, "PlanLine.P2.Y", 0, REF(PlanLine.P2.Y));
    // Positions 15 to 22 hold the eight kept values.
    for (int i = 0; i < 8; ++i)
        b.field(15 + i, indexed("KeptValues8", i + 1), 0,
                [i](auto &r) -> auto & { return r.KeptValues8[i]; });
    b.idList(23, "SleeveIDs", 0, REF(SleeveIDs));
    // Short records of files before 1200 end above; the reader then gives
    // FloorLoad the parameter set's floor load of a 大梁.
    b.field(24, "FloorLoad", 1200, REF(FloorLoad));
    b.field(25, "TributaryWidth", 1200, REF(TributaryWidth));
    b.field(26, "GirderCheckValue", 1201, REF(GirderCheckValue)).orValue(0.0);
    b.field(27, "GridLines", 1202, REF(GridLines)).line().orValue(noText);
    b.field(28, "WebGrade", 1203, REF(WebGrade)).asRead(webGradeAsRead);
    b.field(29, "SizeKind", 1203, REF(SizeKind));
    b.field(30, "Size", 1203, REF(Size));
    b.field(31, "RCDepth", 1203, REF(RCDepth));
    // Text spares at 32, 34 to 39, 50, 68 and 103 hold the position with an empty text.
    b.spare(32, FieldType::String, noText, 1203);
    b.field(33, "GirderKeptFlag", 1203, REF(GirderKeptFlag));
    for (int p = 34; p <= 39; ++p)
        b.spare(p, FieldType::String, noText, 1203);
    b.field(40, "GirderKeptValue1", 1204, REF(GirderKeptValue1));
    b.field(41, "GirderKeptValue2", 1204, REF(GirderKeptValue2));
    b.field(42, "Structure", 1205, REF(Structure)).orValue(1);
    b.field(43, "EndMemberStart", 1205, REF(EndMemberStart)).orValue(0);
    // Empty or 0 after the record: the reader takes the centre part's values.
    b.field(44, "WebGradeStart", 1205, REF(WebGradeStart)).asRead(webGradeAsRead);
    b.field(45, "SizeKindStart", 1205, REF(SizeKindStart));
    b.field(46, "SizeStart", 1205, REF(SizeStart));
    b.field(47, "RCDepthStart", 1205, REF(RCDepthStart));
    b.field(48, "GirderKeptText", 1205, REF(GirderKeptText));
    b.field(49, "HoleRatioLimit", 1205, REF(HoleRatioLimit));
    b.spare(50, FieldType::String, noText, 1205);
    b.field(51, "GirderKeptLong2", 1207, REF(GirderKeptLong2)).orValue(0);
    b.field(52, "GirderKeptValue3", 1207, REF(GirderKeptValue3)).orValue(0.0);
    b.field(53, "HasEnds", 1208, REF(HasEnds)).orValue(0);
    b.field(54, "JointDistEndOwn", 1208, REF(JointDistEndOwn)).orValue(0);
    b.field(55, "EndMemberEnd", 1208, REF(EndMemberEnd)).orValue(0);
    b.field(56, "WebGradeEnd", 1208, REF(WebGradeEnd)).asRead(webGradeAsRead);
    b.field(57, "SizeKindEnd", 1208, REF(SizeKindEnd));
    b.field(58, "SizeEnd", 1208, REF(SizeEnd));
    b.field(59, "RCDepthEnd", 1208, REF(RCDepthEnd));
    b.field(60, "UseDirectW", 1208, REF(UseDirectW)).orValue(1);
    b.field(61, "DirectW", 1208, REF(DirectW)).orValue(1.0);
    b.field(62, "PrintFlag", 1208, REF(PrintFlag)).orValue(1);
    b.field(63, "BeamAutoStress", 1208, REF(BeamAutoStress)).orValue(1);
    b.field(64, "HalfTributary", 1210, REF(HalfTributary));
    b.field(65, "PitchRatioS", 1212, REF(PitchRatioS)).orValue(2.0);
    b.field(66, "Collapsed", 1214, REF(Collapsed)).orValue(0);
    b.field(67, "JointCheck", 1215, REF(JointCheck));
    b.spare(68, FieldType::String, noText, 1220);
    b.field(69, "UseCapacityW", 1235, REF(UseCapacityW)).orValue(1);
    b.field(70, "CapacityPct", 1235, REF(CapacityPct)).orValue(100.0);
    b.field(71, "UseDeflectionW", 1235, REF(UseDeflectionW)).orValue(1);
    b.field(72, "DeflectionRatio", 1235, REF(DeflectionRatio)).orCompute([](G &r, const LayoutContext &) {
        // Kinds 0 and 1 take 300. Every other kind takes 250.
        r.DeflectionRatio = (r.Kind == 0 || r.Kind == 1) ? 300.0 : 250.0;
    });
    b.field(73, "UseFloorLoadW", 1235, REF(UseFloorLoadW)).orValue(1);
    b.field(74, "LoadWidth", 1235, REF(LoadWidth)).orCompute([](G &r, const LayoutContext &) {
        // The span as the reader keeps it: whole millimetres.
        r.LoadWidth = (r.Kind != 0 && r.Kind != 2) ? 3000.0 : zPBCADProc::RoundEx(r.Span, 0, 0);
    });
    b.field(75, "UseMpLimit", 1235, REF(UseMpLimit)).orValue(1);
    for (int pair = 0; pair < 3; ++pair) {
        // The first pair, at positions 76 and 77, appeared in 1235. The other two pairs, at 78 to
        // 81, appeared in 1240.
        const int since = pair == 0 ? 1235 : 1240;
        b.field(76 + 2 * pair, indexed("KeptPairs.Code", pair + 1), since,
                [pair](auto &r) -> auto & { return r.KeptPairs[pair].Code; });
        b.field(77 + 2 * pair, indexed("KeptPairs.Value", pair + 1), since,
                [pair](auto &r) -> auto & { return r.KeptPairs[pair].Value; });
    }
    b.field(82, "SupportCode", 1242, REF(SupportCode));
    b.field(83, "PitchDepthRatioS", 1242, REF(PitchDepthRatioS)).orValue(0.0);
    b.field(84, "PitchValueS", 1242, REF(PitchValueS)).orValue(0.0);
    b.field(85, "MaxHoleMainU", 1242, REF(MaxHoleMainU)).orValue(2.0);
    b.field(86, "MaxHoleMainD", 1242, REF(MaxHoleMainD)).orValue(3.0);
    b.field(87, "MaxHoleMainDia", 1242, REF(MaxHoleMainDia)).orValue(700.0);
    b.field(88, "MaxHoleSubU", 1242, REF(MaxHoleSubU)).orValue(2.0);
    b.field(89, "MaxHoleSubD", 1242, REF(MaxHoleSubD)).orValue(3.0);
    b.field(90, "MaxHoleSubDia", 1242, REF(MaxHoleSubDia)).orValue(700.0);
    b.field(91, "OwnLevels", 1242, REF(OwnLevels)).orValue(0);
    b.field(92, "LevelStart", 1242, REF(LevelStart)).orValue(0.0);
    b.field(93, "LevelEnd", 1242, REF(LevelEnd)).orValue(0.0);
    b.field(94, "LevelValue", 1242, REF(LevelValue)).orValue(0.0);
    b.field(95, "TaperStart", 1242, REF(TaperStart)).orValue(0);
    b.field(96, "AxialPL", 1242, REF(AxialPL)).orValue(0);
    b.field(97, "TaperEnd", 1243, REF(TaperEnd)).orValue(0);
    b.field(98, "AxialVQ", 1247, REF(AxialVQ)).orValue(0);
    b.field(99, "AxialForce", 1247, REF(AxialForce)).orValue(0.0);
    // Until the flanges had grades of their own they were of the web's grade
    // (as converted above, not converted again).
    b.field(100, "FlangeGrade", 1247, REF(FlangeGrade))
        .asRead(flangeGradeAsRead)
        .orCompute([](G &r, const LayoutContext &) { r.FlangeGrade = r.WebGrade; });
    b.field(101, "FlangeGradeStart", 1247, REF(FlangeGradeStart))
        .asRead(flangeGradeAsRead)
        .orCompute([](G &r, const LayoutContext &) { r.FlangeGradeStart = r.WebGradeStart; });
    b.field(102, "FlangeGradeEnd", 1247, REF(FlangeGradeEnd))
        .asRead(flangeGradeAsRead)
        .orCompute([](G &r, const LayoutContext &) { r.FlangeGradeEnd = r.WebGradeEnd; });
    b.spare(103, FieldType::String, noText, 1254);
    // Link texts 1 to 16 fill positions 104 to 119, then GirderNo takes 120. The remaining link
    // texts start at 121, and the Overrides begin at 123, so the position check in start holds
    // only when kSavedGirderLinkTexts is 18.
    for (int i = 0; i < 16; ++i)
        b.field(104 + i, indexed("LinkTexts", i + 1), 1254,
                [i](auto &r) -> auto & { return r.LinkTexts[i]; })
            .orValue(noText);
    b.field(120, "GirderNo", 1256, REF(GirderNo)).orCompute([](G &r, const LayoutContext &) {
        // A beam from a file before 1256 is numbered by its ID.
        r.GirderNo = r.GirderID;
    });
    for (int i = 16; i < kSavedGirderLinkTexts; ++i)
        b.field(121 + i - 16, indexed("LinkTexts", i + 1), 1258,
                [i](auto &r) -> auto & { return r.LinkTexts[i]; })
            .orValue(noText);
    b.field(123, "Overrides.OvrPlasticZone", 1260, REF(Overrides.OvrPlasticZone)).orValue(0);
    b.field(124, "Overrides.OvrPlasticZoneGiven", 1260, REF(Overrides.OvrPlasticZoneGiven)).orValue(0);
    // A beam of an older file starts from the project's plastic zone.
    b.field(125, "Overrides.OvrPlasticZone_D", 1260, REF(Overrides.OvrPlasticZone_D))
        .orCompute([](G &r, const LayoutContext &c) {
            // Without a first floor in the context, the fall-back matches the floor layout's own
            // defaults: 2.0 here, with 0.1 and 0.0 for the next two fields.
            r.Overrides.OvrPlasticZone_D = c.firstFloor ? c.firstFloor->PlasticZone_D : 2.0;
        });
    b.field(126, "Overrides.OvrPlasticZone_L0", 1260, REF(Overrides.OvrPlasticZone_L0))
        .orCompute([](G &r, const LayoutContext &c) {
            r.Overrides.OvrPlasticZone_L0 = c.firstFloor ? c.firstFloor->PlasticZone_L0 : 0.1;
        });
    b.field(127, "Overrides.OvrPlasticZoneValue", 1260, REF(Overrides.OvrPlasticZoneValue))
        .orCompute([](G &r, const LayoutContext &c) {
            r.Overrides.OvrPlasticZoneValue = c.firstFloor ? c.firstFloor->PlasticZoneValue : 0.0;
        });
    b.field(128, "Overrides.OvrUltimateCheck", 1260, REF(Overrides.OvrUltimateCheck)).orValue(0);
    b.field(129, "Overrides.OvrKeptFlag", 1260, REF(Overrides.OvrKeptFlag)).orValue(0);
    b.field(130, "Overrides.OvrUseTypeB", 1260, REF(Overrides.OvrUseTypeB)).orValue(0);
    b.field(131, "Overrides.OvrUseTypeS", 1260, REF(Overrides.OvrUseTypeS)).orValue(0);
    b.field(132, "Overrides.OvrUseTypeRS", 1260, REF(Overrides.OvrUseTypeRS)).orValue(0);
    return b.done();
}

RecordLayout<SleeveRecord> makeSleeveLayout()
{
    using S = SleeveRecord;
    const FieldValue noText = QString();
    // Opening records of files before 1200 end at position 14.
    Builder<S> b(1200, 14);
    b.field(1, "FloorID", 0, REF(FloorID));
    b.field(2, "GirderID", 0, REF(GirderID));
    b.field(3, "SleeveID", 0, REF(SleeveID));
    b.field(4, "Position", 0, REF(Position));
    b.field(5, "Diameter", 0, REF(Diameter));
    b.field(6, "Height", 0, REF(Height));
    b.field(7, "RingNo", 0, REF(RingNo));
    b.spare(8, FieldType::Long, qint64(0), 0);
    b.spare(9, FieldType::Long, qint64(0), 0);
    b.field(10, "RingSize", 0, REF(RingSize));
    b.field(11, "Level", 0, REF(Level));
    b.spare(12, FieldType::Double, 0.0, 0);
    b.field(13, "NGCode", 1003, REF(NGCode));
    b.field(14, "SleeveKeptFlag3", 1005, REF(SleeveKeptFlag3)).orValue(1);
    b.field(15, "JointCheck", 1200, REF(JointCheck));
    b.spare(16, FieldType::String, noText, 1205);
    b.spare(17, FieldType::String, noText, 1206);
    // Only the long-term, short-term 1 and ultimate 1 stresses are saved.
    const int savedStresses[] = {kMdl, kQdl, kMds1, kQds1, kMdu1, kQdu1};
    for (int i = 0; i < 6; ++i) {
        const int e = savedStresses[i];
        b.field(18 + i, indexed("DesignStress", e + 1), 1206,
                [e](auto &r) -> auto & { return r.DesignStress[e]; })
            .orValue(0.0);
    }
    b.field(24, "SleeveKeptFlag4", 1206, REF(SleeveKeptFlag4)).orValue(0);
    b.spare(25, FieldType::String, noText, 1209);
    b.field(26, "SleeveKeptFlag1", 1211, REF(SleeveKeptFlag1)).orValue(0);
    b.field(27, "SleeveKeptFlag2", 1211, REF(SleeveKeptFlag2)).orValue(0);
    b.field(28, "ShowFigOnNG", 1225, REF(ShowFigOnNG)).orValue(1);
    b.field(29, "CandidateValue", 1228, REF(CandidateValue)).orValue(0.0);
    b.field(30, "NGRingType", 1232, REF(NGRingType)).orValue(0);
    // Files before the manual stresses: the hand values start as the saved
    // stresses in force, element by element as the older layout held them.
    const int manualFrom[kStressCount] = {kMdl, kQdl, -1, -1, kMds1, kQds1, -1, -1, kMdu1, kQdu1};
    for (int e = 0; e < kStressCount; ++e) {
        const int from = manualFrom[e];
        b.field(31 + e, indexed("ManualStress", e + 1), 1236,
                [e](auto &r) -> auto & { return r.ManualStress[e]; })
            .orCompute([e, from](S &r, const LayoutContext &) {
                r.ManualStress[e] = from < 0 ? 0.0 : r.DesignStress[from];
            });
    }
    // Before the mark was saved it followed from the diameter and the type code.
    b.field(41, "RingMark", 1238, REF(RingMark)).orCompute([](S &r, const LayoutContext &) {
        // A RingNo outside 0 to 255 is passed as type code 0.
        const quint8 typeCode = r.RingNo >= 0 && r.RingNo <= 255 ? quint8(r.RingNo) : 0;
        r.RingMark = modVelkor::Get_RingMark(r.Diameter, typeCode, r.RingMark);
    });
    b.field(42, "SleeveKeptValue1", 1242, REF(SleeveKeptValue1)).orValue(0.0);
    b.field(43, "SleeveKeptValue2", 1242, REF(SleeveKeptValue2)).orValue(0.0);
    b.field(44, "NGNo", 1244, REF(NGNo)).orValue(0);
    b.field(45, "NoPrint", 1249, REF(NoPrint)).orCompute([](S &r, const LayoutContext &c) {
        // NoPrint is 0 only when the beam is found and its PrintFlag is 1. A beam that cannot be
        // found also gives 1.
        const GirderRecord *g = c.girderOf(r.GirderID);
        r.NoPrint = (g && g->PrintFlag == 1) ? 0 : 1;
    });
    b.field(46, "RingLock", 1252, REF(RingLock)).orValue(0);
    b.spare(47, FieldType::String, noText, 1254);
    b.spare(48, FieldType::String, noText, 1254);
    // 0 here; after the section the reader gives such openings their ID.
    b.field(49, "SleeveNo2", 1255, REF(SleeveNo2)).orValue(0);
    b.field(50, "SleeveNo1", 1256, REF(SleeveNo1)).orCompute([](S &r, const LayoutContext &) {
        // Files before 1256 number an opening by its ID.
        r.SleeveNo1 = r.SleeveID;
    });
    b.field(51, "NoteText1", 1257, REF(NoteText1)).orValue(noText);
    b.field(52, "NoteText2", 1257, REF(NoteText2)).orValue(noText);
    b.field(53, "AutoStress", 1261, REF(AutoStress)).orValue(0);
    return b.done();
}

RecordLayout<AssistLineRecord> makeAssistLineLayout()
{
    // The assistant tables pass 0 for both markers and add fields only from position 1 on.
    Builder<AssistLineRecord> b(0, 0);
    b.field(1, "FloorID", 0, REF(FloorID));
    b.field(2, "AssistID", 0, REF(AssistID));
    b.field(3, "X1", 0, REF(X1));
    b.field(4, "Y1", 0, REF(Y1));
    b.field(5, "X2", 0, REF(X2));
    b.field(6, "Y2", 0, REF(Y2));
    return b.done();
}

RecordLayout<AssistTextRecord> makeAssistTextLayout()
{
    Builder<AssistTextRecord> b(0, 0);
    b.field(1, "FloorID", 0, REF(FloorID));
    b.field(2, "AssistID", 0, REF(AssistID));
    b.field(3, "DrawingRef", 0, REF(DrawingRef));
    b.field(4, "TextValue4", 0, REF(TextValue4));
    b.field(5, "FontNo", 0, REF(FontNo));
    b.field(6, "X", 0, REF(X));
    b.field(7, "Y", 0, REF(Y));
    b.field(8, "TextValue1", 0, REF(TextValue1));
    b.field(9, "TextValue2", 0, REF(TextValue2));
    b.field(10, "TextValue3", 0, REF(TextValue3));
    b.field(11, "Text", 0, REF(Text));
    b.field(12, "TextStyle", 0, REF(TextStyle));
    // Text records from files before 1230 get kDefaultFontName.
    b.field(13, "FontName", 1230, REF(FontName)).orValue(kDefaultFontName);
    return b.done();
}

RecordLayout<AssistCircleRecord> makeAssistCircleLayout()
{
    Builder<AssistCircleRecord> b(0, 0);
    b.field(1, "FloorID", 0, REF(FloorID));
    b.field(2, "AssistID", 0, REF(AssistID));
    b.field(3, "CenterX", 0, REF(CenterX));
    b.field(4, "CenterY", 0, REF(CenterY));
    b.field(5, "Radius", 0, REF(Radius));
    return b.done();
}

RecordLayout<AssistArcRecord> makeAssistArcLayout()
{
    Builder<AssistArcRecord> b(0, 0);
    b.field(1, "FloorID", 0, REF(FloorID));
    b.field(2, "AssistID", 0, REF(AssistID));
    for (int i = 0; i < 5; ++i)
        b.field(3 + i, indexed("ArcData", i + 1), 0, [i](auto &r) -> auto & { return r.ArcData[i]; });
    return b.done();
}

RecordLayout<NGInfoEntry> makeNGInfoLayout()
{
    Builder<NGInfoEntry> b(0, 0);
    b.field(1, "NGInfoNumber", 0, REF(NGInfoNumber));
    b.field(2, "NGInfoText", 0, REF(NGInfoText));
    return b.done();
}

#undef REF

} // namespace

// Gives how many parts the records are split into: at most one per 20,000 values, never more parts
// than records, and never more than the threads. For example, 1,000 records with 100,000 values
// allow 5 parts. A threads value of 0 or less asks PartThreads. Fewer than 40,000 values, or fewer
// than two records, give 1.
int RecordParts(qsizetype records, qsizetype values, int threads)
{
    // Some 20,000 lines take about a tenth of a millisecond, several times
    // what handing a part to another thread costs.
    constexpr qsizetype kValuesPerPart = 20000;
    const qsizetype worth = std::min(records, values / kValuesPerPart);
    if (worth <= 1)
        return 1;
    if (threads <= 0)
        threads = core::PartThreads();
    return int(std::max<qsizetype>(1, std::min(qsizetype(threads), worth)));
}

const RecordLayout<FloorRecord> &floorLayout()
{
    // Each layout is built on its first call and then shared. A function-local static is
    // initialised once even if several threads call at the same time.
    static const RecordLayout<FloorRecord> layout = makeFloorLayout();
    return layout;
}

const RecordLayout<GirderRecord> &girderLayout()
{
    static const RecordLayout<GirderRecord> layout = makeGirderLayout();
    return layout;
}

const RecordLayout<SleeveRecord> &sleeveLayout()
{
    static const RecordLayout<SleeveRecord> layout = makeSleeveLayout();
    return layout;
}

const RecordLayout<AssistLineRecord> &assistLineLayout()
{
    static const RecordLayout<AssistLineRecord> layout = makeAssistLineLayout();
    return layout;
}

const RecordLayout<AssistTextRecord> &assistTextLayout()
{
    static const RecordLayout<AssistTextRecord> layout = makeAssistTextLayout();
    return layout;
}

const RecordLayout<AssistCircleRecord> &assistCircleLayout()
{
    static const RecordLayout<AssistCircleRecord> layout = makeAssistCircleLayout();
    return layout;
}

const RecordLayout<AssistArcRecord> &assistArcLayout()
{
    static const RecordLayout<AssistArcRecord> layout = makeAssistArcLayout();
    return layout;
}

const RecordLayout<NGInfoEntry> &ngInfoLayout()
{
    static const RecordLayout<NGInfoEntry> layout = makeNGInfoLayout();
    return layout;
}

} // namespace DataFileLayout
} // namespace model
