/*
 * An in-memory Database for tests: names and tables sit in parallel lists in order of first
 * addition. A table marked broken answers nullopt when read, an unopenable instance answers
 * nullopt to every call, and opener() serves copies by path.
 */
#include "catalog/MemoryDatabase.h"

#include <stdexcept>

namespace catalog {

MemoryDatabase &MemoryDatabase::addTable(const QString &name, const QVector<DbColumn> &columns,
                                         const QVector<QVector<core::Variant>> &rows)
{
    // Rows are checked before anything is stored, so a bad row leaves the database unchanged.
    for (const QVector<core::Variant> &row : rows) {
        if (row.size() != columns.size())
            throw std::invalid_argument("MemoryDatabase: a row of table " + name.toStdString()
                                        + " does not have one value per column");
    }
    const DbTable table{columns, rows};
    // Replacing a table keeps its position, so tableNames() still follows the order of first
    // addition.
    const qsizetype at = m_names.indexOf(name);
    if (at >= 0) {
        m_tables[at] = table;
    } else {
        m_names.append(name);
        m_tables.append(table);
    }
    return *this;
}

MemoryDatabase &MemoryDatabase::breakTable(const QString &name)
{
    m_broken.insert(name);
    return *this;
}

MemoryDatabase MemoryDatabase::unopenable()
{
    MemoryDatabase db;
    db.m_openable = false;
    return db;
}

DatabaseOpener MemoryDatabase::opener(const QMap<QString, MemoryDatabase> &byPath)
{
    return [byPath](const QString &path, const QString &) -> std::unique_ptr<Database> {
        return std::make_unique<MemoryDatabase>(byPath.value(path, unopenable()));
    };
}

std::optional<QStringList> MemoryDatabase::tableNames() const
{
    if (!m_openable)
        return std::nullopt;
    return m_names;
}

std::optional<DbTable> MemoryDatabase::readTable(const QString &tableName) const
{
    // A broken table still appears in tableNames(); only reading it fails.
    if (!m_openable || m_broken.contains(tableName))
        return std::nullopt;
    const qsizetype at = m_names.indexOf(tableName); // exact and case-sensitive
    if (at < 0)
        return std::nullopt;
    return m_tables[at];
}

} // namespace catalog
