#include "catalog/JetDatabase.h"

#include "catalog/jet/JetTableReader.h"

#include <QFile>
#include <QMutex>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace catalog {

namespace {

using jet::TextEncoding;

// MSysObjects, the catalogue, always has its definition on page 2. Its Type 1
// marks a local table; Flags with these bits set mark system tables (MSys*).
constexpr unsigned long CataloguePage = 2;
constexpr std::int64_t LocalTable = 1;
constexpr std::int64_t SystemFlags = 0x80000002;

struct HandleCloser
{
    void operator()(MdbHandle *mdb) const { mdb_close(mdb); }
};
using Handle = std::unique_ptr<MdbHandle, HandleCloser>;

struct UserTable
{
    QString name;
    std::unique_ptr<MdbCatalogEntry> entry; // for libmdb; stays where it is
};

struct OpenFile
{
    Handle mdb;
    TextEncoding encoding;
    std::vector<UserTable> tables;
};

// Only whole Jet 3 or Jet 4 files reach libmdb: the header names the engine
// and its version, and the file is made of whole pages, the catalogue page
// among them.
std::optional<TextEncoding> probe(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    static constexpr char Magic[] = "\0\1\0\0Standard Jet DB";
    const QByteArray head = file.read(0x15);
    if (head.size() < 0x15 || !head.startsWith(QByteArrayView(Magic, sizeof Magic - 1)))
        return std::nullopt;
    qint64 pageSize = 0;
    TextEncoding encoding;
    switch (head[0x14]) {
    case 0:
        pageSize = 2048;
        encoding = TextEncoding::CodePage;
        break;
    case 1:
        pageSize = 4096;
        encoding = TextEncoding::Unicode;
        break;
    default:
        return std::nullopt;
    }
    if (file.size() <= qint64(CataloguePage) * pageSize || file.size() % pageSize != 0)
        return std::nullopt;
    return encoding;
}

std::unique_ptr<MdbCatalogEntry> catalogueEntry(MdbHandle *mdb, unsigned long page, const QString &name)
{
    auto entry = std::make_unique<MdbCatalogEntry>();
    std::memset(entry.get(), 0, sizeof(MdbCatalogEntry));
    entry->mdb = mdb;
    entry->object_type = MDB_TABLE;
    entry->table_pg = page;
    // Only libmdb's own messages use this name.
    std::snprintf(entry->object_name, sizeof entry->object_name, "%s", name.toUtf8().constData());
    return entry;
}

// The user tables of MSysObjects in its row order. libmdb's mdb_read_catalog is
// not used: it also parses every object's property blob, and on a damaged one
// it can loop for ever; here the catalogue is read like any other table.
std::optional<std::vector<UserTable>> userTables(MdbHandle *mdb, TextEncoding encoding)
{
    const auto catalogue = catalogueEntry(mdb, CataloguePage, u"MSysObjects"_s);
    const std::optional<DbTable> objects
        = jet::readJetTable(catalogue.get(), encoding, {u"Id"_s, u"Name"_s, u"Type"_s, u"Flags"_s});
    if (!objects)
        return std::nullopt;
    const int id = objects->columnIndex(u"Id"_s);
    const int name = objects->columnIndex(u"Name"_s);
    const int type = objects->columnIndex(u"Type"_s);
    const int flags = objects->columnIndex(u"Flags"_s);
    if (id < 0 || name < 0 || type < 0 || flags < 0)
        return std::nullopt;

    std::vector<UserTable> tables;
    const auto whole = [](const core::Variant &v) { return v.type() == core::Variant::Type::Integer; };
    for (const QVector<core::Variant> &row : objects->rows) {
        if (!whole(row[type]) || (row[type].toInteger() & 0x7F) != LocalTable)
            continue;
        if (!whole(row[id]) || !whole(row[flags]) || row[name].type() != core::Variant::Type::String)
            return std::nullopt;
        if (row[flags].toInteger() & SystemFlags)
            continue;
        const QString tableName = row[name].toString();
        tables.push_back({tableName, catalogueEntry(mdb, row[id].toInteger() & 0x00FFFFFF, tableName)});
    }
    return tables;
}

// libmdb converts column names with iconv set up from the environment alone.
// UTF-8 out keeps Jet 4 names exact; for Jet 3, Latin-1 in hands the stored
// bytes through unchanged, and we decode them with the code page of the data
// ourselves. Set once, before the first file is opened.
bool setLibmdbEnvironment()
{
    qputenv("MDBICONV", "UTF-8");
    qputenv("MDB_JET3_CHARSET", "ISO-8859-1");
    return true;
}

std::optional<OpenFile> openFile(const QString &path)
{
    const std::optional<TextEncoding> encoding = probe(path);
    if (!encoding)
        return std::nullopt;
    static const bool environmentSet = setLibmdbEnvironment();
    Q_UNUSED(environmentSet);
    Handle mdb(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!mdb)
        return std::nullopt;
    std::optional<std::vector<UserTable>> tables = userTables(mdb.get(), *encoding);
    if (!tables)
        return std::nullopt;
    return OpenFile{std::move(mdb), *encoding, std::move(*tables)};
}

// The library keeps no promise for several threads: one reads at a time.
QMutex &libraryLock()
{
    static QMutex lock;
    return lock;
}

} // namespace

JetDatabase::JetDatabase(const QString &path, const QString & /*password*/)
    : m_path(path)
{
}

std::optional<QStringList> JetDatabase::tableNames() const
{
    const QMutexLocker locked(&libraryLock());
    const std::optional<OpenFile> file = openFile(m_path);
    if (!file)
        return std::nullopt;
    QStringList names;
    for (const UserTable &table : file->tables)
        names.append(table.name);
    return names;
}

std::optional<DbTable> JetDatabase::readTable(const QString &tableName) const
{
    const QMutexLocker locked(&libraryLock());
    const std::optional<OpenFile> file = openFile(m_path);
    if (!file)
        return std::nullopt;
    // Exact and case-sensitive, unlike libmdb's own look-up by name.
    for (const UserTable &table : file->tables) {
        if (table.name == tableName)
            return jet::readJetTable(table.entry.get(), file->encoding);
    }
    return std::nullopt;
}

} // namespace catalog
