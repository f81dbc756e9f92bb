#pragma once

#include "catalog/Database.h"

#include <QMap>
#include <QSet>

// A database held in memory, for tests of the code that reads databases: the
// tables are built in code and answered exactly as a file would answer them.
namespace catalog {

class MemoryDatabase : public Database
{
public:
    // Adds a table (or replaces one of the same exact name, keeping its place).
    // Every row must have one value per column; std::invalid_argument otherwise,
    // as a test table built wrong would only mislead.
    MemoryDatabase &addTable(const QString &name, const QVector<DbColumn> &columns,
                             const QVector<QVector<core::Variant>> &rows = {});

    // A table that is listed but cannot be read, like a damaged one in a file.
    MemoryDatabase &breakTable(const QString &name);

    // A database whose file cannot be opened: every call gives nullopt.
    static MemoryDatabase unopenable();

    // An opener that hands out copies of the given databases by path; a path
    // it does not know gives an unopenable database, like a missing file.
    static DatabaseOpener opener(const QMap<QString, MemoryDatabase> &byPath);

    std::optional<QStringList> tableNames() const override;
    std::optional<DbTable> readTable(const QString &tableName) const override;

private:
    bool m_openable = true;
    QStringList m_names;
    QVector<DbTable> m_tables;
    QSet<QString> m_broken;
};

} // namespace catalog
