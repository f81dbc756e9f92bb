#include "catalog/jet/JetTableReader.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace catalog::jet {

namespace {

// Flags in the high bits of a row's offset on its data page.
constexpr int DeletedRow = 0x4000;
constexpr int RowOffsetMask = 0x1FFF;

// A Memo field in the row is a 12-byte reference: length and kind, then the
// address (page << 8 | row) of the first separate row that holds the text.
constexpr int MemoReferenceSize = 12;
constexpr quint32 MemoInRow = 0x80000000;
constexpr quint32 MemoInOneRow = 0x40000000;
constexpr quint32 MemoKindMask = 0xFF000000;
constexpr quint32 MemoLengthMask = 0x00FFFFFF;

struct TableFreer
{
    void operator()(MdbTableDef *table) const { mdb_free_tabledef(table); }
};
using Table = std::unique_ptr<MdbTableDef, TableFreer>;

quint32 readUint32(const void *bytes)
{
    quint32 value;
    std::memcpy(&value, bytes, sizeof value);
    return value; // little-endian, like the file
}

DbColumnType columnType(int mdbType)
{
    switch (mdbType) {
    case MDB_BOOL: return DbColumnType::Boolean;
    case MDB_BYTE: return DbColumnType::Byte;
    case MDB_INT: return DbColumnType::Integer;
    case MDB_LONGINT: return DbColumnType::Long;
    case MDB_MONEY: return DbColumnType::Currency;
    case MDB_FLOAT: return DbColumnType::Single;
    case MDB_DOUBLE: return DbColumnType::Double;
    case MDB_DATETIME: return DbColumnType::DateTime;
    case MDB_TEXT: return DbColumnType::Text;
    case MDB_MEMO: return DbColumnType::Memo;
    default: return DbColumnType::Other;
    }
}

// One separate row of a long value, checked to lie on its page.
std::optional<QByteArrayView> longValueRow(MdbHandle *mdb, quint32 address)
{
    void *page = nullptr;
    int offset = 0;
    size_t length = 0;
    if (mdb_find_pg_row(mdb, int(address), &page, &offset, &length) != 0)
        return std::nullopt;
    if (offset < 0 || size_t(offset) + length > size_t(mdb->fmt->pg_size))
        return std::nullopt;
    return QByteArrayView(static_cast<const char *>(page) + offset, qsizetype(length));
}

std::optional<QByteArray> memoBytes(MdbHandle *mdb, QByteArrayView reference)
{
    if (reference.isEmpty())
        return QByteArray();
    if (reference.size() < MemoReferenceSize)
        return std::nullopt;
    const quint32 head = readUint32(reference.data());
    const qsizetype length = qsizetype(head & MemoLengthMask);
    quint32 address = readUint32(reference.data() + 4);

    if (head & MemoInRow) {
        if (length > reference.size() - MemoReferenceSize)
            return std::nullopt;
        return reference.sliced(MemoReferenceSize, length).toByteArray();
    }
    if (head & MemoInOneRow) {
        const std::optional<QByteArrayView> row = longValueRow(mdb, address);
        if (!row || row->size() < length)
            return std::nullopt;
        return row->first(length).toByteArray();
    }
    if ((head & MemoKindMask) != 0)
        return std::nullopt;
    // A chain of rows, each led by the address of the next; it must hold the
    // whole length, and every row must bring something (no endless loop).
    QByteArray text;
    text.reserve(length);
    while (text.size() < length) {
        const std::optional<QByteArrayView> row = address ? longValueRow(mdb, address) : std::nullopt;
        if (!row || row->size() <= 4)
            return std::nullopt;
        address = readUint32(row->data());
        text.append(row->sliced(4, std::min(row->size() - 4, length - text.size())));
    }
    return text;
}

std::optional<core::Variant> fieldValue(MdbHandle *mdb, DbColumnType type, const MdbField &field,
                                        TextEncoding encoding)
{
    switch (type) {
    case DbColumnType::Boolean:
        // Jet keeps a Yes/No value in the row's null mask, set for Yes.
        return core::Variant(!field.is_null);
    case DbColumnType::Other:
        return core::Variant();
    default:
        break;
    }
    if (field.is_null)
        return core::Variant::null();
    if (field.siz < 0 || field.start < 0 || field.start + field.siz > mdb->fmt->pg_size)
        return std::nullopt;
    const QByteArrayView bytes(reinterpret_cast<const char *>(mdb->pg_buf) + field.start, field.siz);
    switch (type) {
    case DbColumnType::Text:
        return core::Variant(text(bytes, encoding));
    case DbColumnType::Memo: {
        const std::optional<QByteArray> stored = memoBytes(mdb, bytes);
        if (!stored)
            return std::nullopt;
        return core::Variant(text(*stored, encoding));
    }
    default:
        return fixedValue(type, bytes);
    }
}

// Walks the table's data pages as libmdb's own row fetch does, but refuses the
// table at the first row or field that cannot be read instead of skipping it,
// and when the rows found are not as many as the definition counts (a data
// page missing from a cut-off file ends libmdb's walk silently).
bool readRows(MdbTableDef *table, TextEncoding encoding, const std::vector<bool> &decode, DbTable &out)
{
    MdbHandle *mdb = table->entry->mdb;
    std::vector<MdbField> fields(table->num_cols);
    mdb_rewind_table(table);
    while (mdb_read_next_dpg(table)) {
        const int rowCount = mdb_get_int16(mdb->pg_buf, mdb->fmt->row_count_offset);
        for (int r = 0; r < rowCount; ++r) {
            int start = 0;
            size_t size = 0;
            if (mdb_find_row(mdb, r, &start, &size) != 0)
                return false;
            if ((start & DeletedRow) || size == 0)
                continue;
            if (mdb_crack_row(table, start & RowOffsetMask, size, fields.data()) < 0)
                return false;
            QVector<core::Variant> row(out.columns.size());
            for (qsizetype c = 0; c < out.columns.size(); ++c) {
                if (!decode[size_t(c)])
                    continue;
                const std::optional<core::Variant> value
                    = fieldValue(mdb, out.columns[c].type, fields[size_t(c)], encoding);
                if (!value)
                    return false;
                row[c] = *value;
            }
            out.rows.append(std::move(row));
        }
    }
    return size_t(out.rows.size()) == table->num_rows;
}

// libmdb 1.0 walks a table's usage map without checking its size; a map too
// short for its kind (0: a bitmap after a 4-byte start page; 1: addresses of
// bitmap pages) is damage.
bool usageMapIsWhole(const MdbTableDef &table)
{
    if (!table.usage_map || table.map_sz < 1)
        return false;
    return table.usage_map[0] != 0 || table.map_sz >= 5;
}

} // namespace

QString objectName(const char *name, TextEncoding encoding)
{
    const QString converted = QString::fromUtf8(name);
    if (encoding == TextEncoding::Unicode)
        return converted;
    return text(converted.toLatin1(), TextEncoding::CodePage);
}

std::optional<DbTable> readJetTable(MdbCatalogEntry *entry, TextEncoding encoding,
                                    const std::vector<QString> &wanted)
{
    Table table(mdb_read_table(entry));
    if (!table || !usageMapIsWhole(*table) || !mdb_read_columns(table.get())
        || table->columns->len != table->num_cols)
        return std::nullopt;
    DbTable out;
    std::vector<bool> decode;
    for (guint i = 0; i < table->num_cols; ++i) {
        const auto *column = static_cast<const MdbColumn *>(g_ptr_array_index(table->columns, i));
        const QString name = objectName(column->name, encoding);
        out.columns.append(DbColumn{name, columnType(column->col_type)});
        decode.push_back(wanted.empty() || std::find(wanted.begin(), wanted.end(), name) != wanted.end());
    }
    if (!readRows(table.get(), encoding, decode, out))
        return std::nullopt;
    return out;
}

} // namespace catalog::jet
