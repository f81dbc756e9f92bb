#include "catalog/RolledSections.h"

#include "catalog/Database.h"
#include "catalog/DatabasePassword.h"
#include "core/ComProc.h"
#include "core/File.h"
#include "state/Globals.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <atomic>

namespace {

const QString kSizeColumn = QStringLiteral("サイズ");

QString tableName(int series)
{
    switch (series) {
    case catalog::InnerSeries: return QStringLiteral("ロールH内法");
    case catalog::OuterSeries: return QStringLiteral("ロールH外法");
    default: return QString();
    }
}

std::optional<catalog::DbTable> readTable(const QString &name)
{
    const auto db = catalog::openDatabase(core::nativePath(gstrDBFilePath), catalog::databasePassword());
    if (!db)
        return std::nullopt;
    return db->readTable(name);
}

// A section table as read from one state of one database file: the beams'
// sections are looked up for every study, the file rarely changes. Each size
// is found through an index of the table's first row of that size.
struct CachedTable
{
    QString path;
    QDateTime modified;
    qint64 size = 0;
    std::optional<catalog::DbTable> table;
    QHash<QString, catalog::RolledSection> bySize;
};

std::atomic<int> steadyScopes{0};

QMutex &cacheLock()
{
    static QMutex lock;
    return lock;
}

// Row by row: 2 H, 3 B, 4 tw, 5 tf, 6 r; the first row of a size counts.
QHash<QString, catalog::RolledSection> indexBySize(const catalog::DbTable &table)
{
    QHash<QString, catalog::RolledSection> bySize;
    const int sizeColumn = table.columnIndex(kSizeColumn);
    if (sizeColumn < 0 || table.columns.size() < 7)
        return bySize;
    for (const auto &row : table.rows) {
        const core::Variant &cell = row[sizeColumn];
        if (cell.isNull())
            continue;
        const QString size = zPBComProc::CStrSafe(cell);
        if (bySize.contains(size))
            continue;
        catalog::RolledSection section;
        section.H = zPBComProc::CDblSafe(row[2]);
        section.B = zPBComProc::CDblSafe(row[3]);
        section.Tw = zPBComProc::CDblSafe(row[4]);
        section.Tf = zPBComProc::CDblSafe(row[5]);
        section.R = zPBComProc::CDblSafe(row[6]);
        bySize.insert(size, section);
    }
    return bySize;
}

// The table of series as the database file now holds it, read again when
// the file changed; nothing when the file is missing. While a steady scope
// lives, a table read from the same file is taken without looking at the
// file. The cache lock must be held.
const CachedTable *currentTable(int series)
{
    static QHash<int, CachedTable> cache;
    CachedTable &entry = cache[series];
    if (steadyScopes.load() > 0 && !entry.path.isEmpty() && entry.path == gstrDBFilePath)
        return &entry;
    if (!zPBFile().ChkFileExists(gstrDBFilePath))
        return nullptr;
    const QFileInfo file(gstrDBFilePath);
    if (entry.path != gstrDBFilePath || entry.modified != file.lastModified() || entry.size != file.size()) {
        entry.path = gstrDBFilePath;
        entry.modified = file.lastModified();
        entry.size = file.size();
        entry.table = readTable(tableName(series));
        entry.bySize = entry.table ? indexBySize(*entry.table) : QHash<QString, catalog::RolledSection>();
    }
    return &entry;
}

std::optional<catalog::DbTable> readSectionTable(int series)
{
    const QString name = tableName(series);
    if (name.isEmpty())
        return std::nullopt;
    if (catalog::databaseOpenerReplaced())
        return zPBFile().ChkFileExists(gstrDBFilePath) ? readTable(name) : std::nullopt;
    const QMutexLocker locked(&cacheLock());
    const CachedTable *entry = currentTable(series);
    return entry ? entry->table : std::nullopt;
}

// ORDER BY on a number column: Null before every value, then ascending.
bool lessByNumber(const core::Variant &a, const core::Variant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull();
    return zPBComProc::CDblSafe(a) < zPBComProc::CDblSafe(b);
}

} // namespace

namespace catalog {

std::optional<RolledSection> findRolledSection(int series, const QString &size)
{
    if (tableName(series).isEmpty())
        return std::nullopt;
    const auto sectionOf = [&size](const QHash<QString, RolledSection> &bySize) -> std::optional<RolledSection> {
        const auto found = bySize.constFind(size);
        return found == bySize.constEnd() ? std::nullopt : std::optional<RolledSection>(*found);
    };
    if (databaseOpenerReplaced()) {
        const auto table = readSectionTable(series);
        return table ? sectionOf(indexBySize(*table)) : std::nullopt;
    }
    const QMutexLocker locked(&cacheLock());
    const CachedTable *entry = currentTable(series);
    return entry ? sectionOf(entry->bySize) : std::nullopt;
}

SteadyDatabaseScope::SteadyDatabaseScope()
{
    ++steadyScopes;
}

SteadyDatabaseScope::~SteadyDatabaseScope()
{
    --steadyScopes;
}

} // namespace catalog

namespace modMain {

void Set_RollHSizeCombo(QStringList &list, int sizeKind)
{
    list.clear();
    if (sizeKind != catalog::InnerSeries && sizeKind != catalog::OuterSeries)
        return;
    if (!zPBFile().ChkFileExists(gstrDBFilePath))
        return;
    const auto table = readSectionTable(sizeKind);
    if (!table)
        return;

    const int sizeColumn = table->columnIndex(kSizeColumn);
    const QVector<int> keys{table->columnIndex(QStringLiteral("A")), table->columnIndex(QStringLiteral("B")),
                            table->columnIndex(QStringLiteral("t1")), table->columnIndex(QStringLiteral("t2"))};
    if (sizeColumn < 0 || keys.contains(-1))
        return;

    QVector<const QVector<core::Variant> *> rows;
    for (const auto &row : table->rows)
        rows.append(&row);
    // Stable, so rows with equal keys keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [&keys](const auto *a, const auto *b) {
        for (int key : keys) {
            if (lessByNumber((*a)[key], (*b)[key]))
                return true;
            if (lessByNumber((*b)[key], (*a)[key]))
                return false;
        }
        return false;
    });
    for (const auto *row : rows)
        list.append(zPBComProc::CStrSafe((*row)[sizeColumn]));
}

void Split_SizeText(const QString &size, QVector<double> &values)
{
    values.fill(0, 5);
    if (size.isEmpty())
        return;
    const QStringList parts = size.split(QLatin1Char('*'));
    for (int i = 0; i < parts.size() && i < 4; ++i)
        values[i + 1] = zPBComProc::CDblSafe(parts[i]);
}

} // namespace modMain
