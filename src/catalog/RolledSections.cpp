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
// sections are looked up for every study, the file rarely changes.
struct CachedTable
{
    QString path;
    QDateTime modified;
    qint64 size = 0;
    std::optional<catalog::DbTable> table;
};

std::optional<catalog::DbTable> readSectionTable(int series)
{
    const QString name = tableName(series);
    if (name.isEmpty())
        return std::nullopt;
    if (catalog::databaseOpenerReplaced())
        return readTable(name);
    static QMutex lock;
    static QHash<int, CachedTable> cache;
    const QFileInfo file(gstrDBFilePath);
    const QMutexLocker locked(&lock);
    CachedTable &entry = cache[series];
    if (entry.path != gstrDBFilePath || entry.modified != file.lastModified() || entry.size != file.size()) {
        entry.path = gstrDBFilePath;
        entry.modified = file.lastModified();
        entry.size = file.size();
        entry.table = readTable(name);
    }
    return entry.table;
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
    if (!zPBFile().ChkFileExists(gstrDBFilePath))
        return std::nullopt;
    const auto table = readSectionTable(series);
    if (!table)
        return std::nullopt;
    const int sizeColumn = table->columnIndex(kSizeColumn);
    if (sizeColumn < 0 || table->columns.size() < 7)
        return std::nullopt;

    for (const auto &row : table->rows) {
        const core::Variant &cell = row[sizeColumn];
        if (cell.isNull() || zPBComProc::CStrSafe(cell) != size)
            continue;
        RolledSection section;
        section.H = zPBComProc::CDblSafe(row[2]);
        section.B = zPBComProc::CDblSafe(row[3]);
        section.Tw = zPBComProc::CDblSafe(row[4]);
        section.Tf = zPBComProc::CDblSafe(row[5]);
        section.R = zPBComProc::CDblSafe(row[6]);
        return section;
    }
    return std::nullopt;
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
