#pragma once

#include "core/Parts.h"
#include "core/TextFile.h"
#include "model/records/AssistEntities.h"
#include "model/file/DataFileText.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/NGInfoEntry.h"
#include "model/records/SleeveRecord.h"

#include <QStringList>
#include <QVarLengthArray>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

// The layout of the project data file, described once for the writer and the
// reader: the file's structure (header, sections, since which version each
// part is there) and, per record kind, one descriptor per position.
//
// A record is its positions in order, then the end marker line. Each
// descriptor says what stands at its position: a field of the record (read
// and written through get / set), a spare (a fixed value, kept only for its
// place), or the ring database version of the writer. A list takes one
// position: its count (a Long), then count elements, each element being one
// value per entry of itemTypes (the remark list has two: text and tick).
//
// Versions: a descriptor is in files of version `since` and later. For an
// older file the reader does not read the position and calls whenAbsent
// (when set) to give the field its value for that version; an empty
// whenAbsent leaves the field as the record started (0 or empty). In files
// older than the record's endMarkerSince the record is short: it ends after
// shortRecordEnd, has no end marker, and the positions beyond it keep their
// starting values without whenAbsent. A spare position that a file lacks
// counts as its written value. A value that is read goes through whenRead
// (when set), which turns older forms into the field's value.
//
// Texts: every String value is one whole line between its outer quotes
// (DataFileText::decodeString); wholeLine marks the positions the older
// reader also read that way.
namespace model {

// What the defaults of older versions depend on; filled by the reader.
struct LayoutContext
{
    qint32 fileVersion = 0;
    qint32 recordNo = 0;                     // 1 for the first record of its section
    const FloorRecord *firstFloor = nullptr; // floor 1 of the file; nullptr when it has none
    const GirderRecord *girder = nullptr;    // an opening's beam; nullptr when not found
    // When girder is not given: finds an opening's beam by its ID, which is
    // known only once the record's second value is read; nullptr when none.
    std::function<const GirderRecord *(qint32 girderId)> findGirder;
    // Spare values of the current record with their positions; a record has
    // a handful at most.
    QVarLengthArray<std::pair<int, FieldValue>, 4> spares;

    // A spare value of the current record as a whole number (0 when unknown).
    qint64 spareNumber(int position) const;
    // The beam of an opening: girder, else what findGirder gives.
    const GirderRecord *girderOf(qint32 girderId) const;
};

enum class FieldRole {
    Field,     // a field of the record
    Spare,     // a fixed value that only holds its place
    DbVersion, // the writer's ring database version (floor records)
};

template <class Rec>
struct FieldLayout
{
    int position = 0; // "No." of the value within its record, from 1
    FieldType type = FieldType::Long; // for a list: the type of its count
    QString name;     // the field, e.g. "RingGeneration[13]"; the note for spares
    int since = 0;
    bool wholeLine = false;
    FieldRole role = FieldRole::Field;

    bool isList = false;
    QVector<FieldType> itemTypes; // values per list element

    std::function<FieldValue(const Rec &)> get;
    std::function<void(Rec &, const FieldValue &)> set;
    // Writer: the field's line appended straight from the record, as
    // get and DataFileText::appendValue would give it.
    std::function<void(core::Cp932Bytes &, const Rec &)> appendLine;
    // Reader only, for a field taken as read: the line's value stored in the
    // field straight away; false (the field untouched) when it does not read.
    // The line is handed on as it lies, not copied once more: the reader
    // calls this for most lines of a file.
    std::function<bool(Rec &, const QStringView &line)> readLine;
    // Lists: the elements' values one after another (count = size / itemTypes.size()).
    std::function<QVector<FieldValue>(const Rec &)> getItems;
    std::function<void(Rec &, const QVector<FieldValue> &)> setItems;

    FieldValue spareValue; // Spare: the value written

    std::function<void(Rec &, const LayoutContext &)> whenAbsent;
    // Reader only: turns the value as read into the field's value (older
    // forms converted, values rounded as they are read). Empty: taken as read.
    std::function<FieldValue(const FieldValue &, const LayoutContext &)> whenRead;
};

template <class Rec>
struct RecordLayout
{
    QVector<FieldLayout<Rec>> fields; // in position order
    int endMarkerSince = 0;
    int shortRecordEnd = 0; // last position of the short record of older files
};

namespace DataFileLayout {

inline constexpr qint32 kCurrentVersion = 1261;
inline const QString kHeaderText = QStringLiteral("ベルコール情報取り込みシステムデータファイル");
// A header line naming the product holds this.
inline const QString kProductWord = QStringLiteral("ベルコール");
inline const QString kEndMarker = QStringLiteral("$$-+-$$");

// Section names, in file order, with the version since which each is there.
// After the floor records: "補助線" (count, assist ID counter, lines),
// "梁" (count, beam ID counter, beams), "スリーブ" (count, opening ID
// counter, openings), "補助文字" (count, texts), the reserved Long (always
// read, written 0), "補助線(円)" (count, circles), "補助線(円弧)" (count,
// arcs), "NG情報" (count, NGInfoValue, entries), "新NG情報" (the NG serial
// counter).
inline const QString kAssistLineSection = QStringLiteral("補助線");
inline const QString kGirderSection = QStringLiteral("梁");
inline const QString kSleeveSection = QStringLiteral("スリーブ");
inline const QString kAssistTextSection = QStringLiteral("補助文字");
inline const QString kAssistCircleSection = QStringLiteral("補助線(円)");
inline const QString kAssistArcSection = QStringLiteral("補助線(円弧)");
inline const QString kNGInfoSection = QStringLiteral("NG情報");
inline const QString kNGSerialSection = QStringLiteral("新NG情報");

inline constexpr int kAssistLinesSince = 1200;
inline constexpr int kAssistTextsSince = 1222;
inline constexpr int kCirclesArcsNGInfoSince = 1242;
inline constexpr int kNGSerialSince = 1244;

// The font name of an assist text from a file before its position existed.
inline const QString kDefaultFontName = QStringLiteral("ＰＢベクトルフォント");

const RecordLayout<FloorRecord> &floorLayout();
const RecordLayout<GirderRecord> &girderLayout();
const RecordLayout<SleeveRecord> &sleeveLayout();
const RecordLayout<AssistLineRecord> &assistLineLayout();
const RecordLayout<AssistTextRecord> &assistTextLayout();
const RecordLayout<AssistCircleRecord> &assistCircleLayout();
const RecordLayout<AssistArcRecord> &assistArcLayout();
const RecordLayout<NGInfoEntry> &ngInfoLayout();

// Appends the lines of one record as the writer puts them, each ended by
// CR LF, end marker included, to text. dbVersion fills the DbVersion position.
template <class Rec>
void appendRecordText(core::Cp932Bytes &text, const RecordLayout<Rec> &layout, const Rec &record,
                      qint32 dbVersion = 0)
{
    const auto endLine = [&text] { text.endLine(); };
    for (const FieldLayout<Rec> &f : layout.fields) {
        switch (f.role) {
        case FieldRole::Spare:
            DataFileText::appendValue(text, f.type, f.spareValue);
            break;
        case FieldRole::DbVersion:
            DataFileText::appendValue(text, f.type, qint64(dbVersion));
            break;
        case FieldRole::Field:
            if (f.isList) {
                const QVector<FieldValue> items = f.getItems(record);
                const qsizetype width = f.itemTypes.size();
                DataFileText::appendValue(text, f.type, qint64(items.size() / width));
                for (qsizetype i = 0; i < items.size(); ++i) {
                    endLine();
                    DataFileText::appendValue(text, f.itemTypes[i % width], items[i]);
                }
            } else if (f.appendLine) {
                f.appendLine(text, record);
            } else {
                DataFileText::appendValue(text, f.type, f.get(record));
            }
            break;
        }
        endLine();
    }
    DataFileText::appendString(text, kEndMarker);
    endLine();
}

// The number of parts a table of records with values lines in all is made
// in, each on a thread of its own (threads 0: one per core): one for a short
// table, where starting a thread would cost more than it saves.
int RecordParts(qsizetype records, qsizetype values, int threads);

// The first record of part part (0 to parts) of a table of count records
// cut in parts of nearly one size; part parts is the end of the table.
inline qsizetype PartStart(qsizetype count, int part, int parts)
{
    return count * part / parts;
}

// The lines of records from up to to (not included), as appendRecordText
// gives them.
template <class Rec>
void appendRecordRange(core::Cp932Bytes &text, const RecordLayout<Rec> &layout, const QVector<Rec> &records,
                       qsizetype from, qsizetype to, qint32 dbVersion = 0)
{
    for (qsizetype i = from; i < to; ++i)
        appendRecordText(text, layout, records[i], dbVersion);
}

// The lines of the records one after another, as appendRecordText gives
// them. A long table is made in parts on several threads and the parts are
// joined in their order: the bytes are the same on any number of threads.
template <class Rec>
void appendRecordsText(core::Cp932Bytes &text, const RecordLayout<Rec> &layout, const QVector<Rec> &records,
                       qint32 dbVersion = 0, int threads = 0)
{
    const int parts = RecordParts(records.size(), records.size() * layout.fields.size(), threads);
    if (parts <= 1) {
        appendRecordRange(text, layout, records, 0, records.size(), dbVersion);
        return;
    }
    const auto first = [&](int part) { return PartStart(records.size(), part, parts); };
    std::vector<core::Cp932Bytes> made;
    made.reserve(std::size_t(parts));
    for (int part = 0; part < parts; ++part)
        made.emplace_back((first(part + 1) - first(part)) * layout.fields.size() * 8);
    core::RunParts(parts, [&](int part) {
        appendRecordRange(made[std::size_t(part)], layout, records, first(part), first(part + 1), dbVersion);
    });
    for (const core::Cp932Bytes &bytes : made)
        text.appendBytes(bytes);
}

// The lines of one record alone.
template <class Rec>
QStringList recordLines(const RecordLayout<Rec> &layout, const Rec &record, qint32 dbVersion = 0)
{
    core::Cp932Bytes text;
    appendRecordText(text, layout, record, dbVersion);
    return core::TextFile::splitLines(core::TextFile::decode(text.bytes()));
}

// The lines of a data file being read, one value per line, as views into the
// decoded text (which must outlive the cursor).
class LineCursor
{
public:
    explicit LineCursor(QStringView text) : m_lines(text) {}
    // Over lines of their own (tests and small callers): the cursor keeps
    // their text.
    explicit LineCursor(const QStringList &lines) : m_own(joined(lines)), m_lines(m_own) {}
    LineCursor(const LineCursor &) = delete;
    LineCursor &operator=(const LineCursor &) = delete;

    bool atEnd() const { return m_lines.atEnd(); }
    // The next line, or nothing at the end of the file.
    std::optional<QStringView> take()
    {
        if (atEnd())
            return std::nullopt;
        ++m_next;
        return m_lines.next();
    }
    qsizetype position() const { return m_next; }
    // The lines left, counted up to most at most: a bound for what a count
    // read from the file may reserve, found without walking the whole file.
    qsizetype remaining(qsizetype most) const { return m_lines.countLeft(most); }

private:
    static QString joined(const QStringList &lines)
    {
        QString text;
        for (const QString &line : lines)
            text += line + QLatin1String("\r\n");
        return text;
    }

    const QString m_own;
    core::TextLines m_lines;
    qsizetype m_next = 0;
};

// Reads one record of a file of version ctx.fileVersion into record, which
// holds the record's starting values. A position the version lacks gets its
// whenAbsent; a value read goes through whenRead. A value that does not read
// (wrong kind, end of the file) leaves its field as it was and reading goes
// on. A list whose count does not read counts 0; an element value that does
// not read takes 0 or the empty text; a list never reads past the end of the
// file, whatever its count. From endMarkerSince on, the lines after the known
// positions are dropped up to and including the end marker, so a record of a
// newer version with more positions is still read right. The values at spare
// positions go to ctx.spares (cleared first); the ring database version, when
// read, to *dbVersion.
//
// Gives false when the record is damaged: the file ends before the record
// does (its end marker included), or a value at a position the version holds
// does not read as its type. The values after the known positions are not
// looked at.
template <class Rec>
bool readRecord(const RecordLayout<Rec> &layout, LineCursor &in, LayoutContext &ctx, Rec &record,
                qint32 *dbVersion = nullptr)
{
    const bool marked = ctx.fileVersion >= layout.endMarkerSince;
    bool whole = true;
    ctx.spares.clear();
    for (const FieldLayout<Rec> &f : layout.fields) {
        if (!marked && f.position > layout.shortRecordEnd)
            break;
        if (ctx.fileVersion < f.since) {
            if (f.role == FieldRole::Spare)
                ctx.spares.append({f.position, f.spareValue});
            else if (f.whenAbsent)
                f.whenAbsent(record, ctx);
            continue;
        }
        const std::optional<QStringView> line = in.take();
        if (!line) {
            whole = false;
            continue;
        }
        if (f.readLine) {
            if (!f.readLine(record, *line))
                whole = false;
            continue;
        }
        std::optional<FieldValue> value = DataFileText::parseValue(f.type, *line);
        if (!value)
            whole = false;
        else if (f.whenRead)
            value = f.whenRead(*value, ctx);
        if (f.role == FieldRole::Spare) {
            ctx.spares.append({f.position, value ? *value : f.spareValue});
        } else if (f.role == FieldRole::DbVersion) {
            if (value && dbVersion)
                *dbVersion = qint32(std::get<qint64>(*value));
        } else if (f.isList) {
            const qint64 count = value ? std::get<qint64>(*value) : 0;
            QVector<FieldValue> items;
            for (qint64 i = 0; i < count; ++i) {
                if (in.atEnd()) {
                    whole = false;
                    break;
                }
                for (FieldType t : f.itemTypes) {
                    const std::optional<QStringView> itemLine = in.take();
                    std::optional<FieldValue> item;
                    if (itemLine)
                        item = DataFileText::parseValue(t, *itemLine);
                    if (!item) {
                        whole = false;
                        item = t == FieldType::String ? FieldValue(QString()) : FieldValue(qint64(0));
                    }
                    items.append(*item);
                }
            }
            f.setItems(record, items);
        } else if (value) {
            f.set(record, *value);
        }
    }
    if (marked) {
        static const QString marker = DataFileText::encodeString(kEndMarker);
        bool found = false;
        while (const std::optional<QStringView> line = in.take()) {
            if (*line == marker) {
                found = true;
                break;
            }
        }
        if (!found)
            whole = false;
    }
    return whole;
}

} // namespace DataFileLayout
} // namespace model
