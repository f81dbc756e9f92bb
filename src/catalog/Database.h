#pragma once

#include "core/Variant.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace catalog {

// Column types as the database file declares them; numbers are read by type.
enum class DbColumnType { Boolean, Byte, Integer, Long, Currency, Single, Double, DateTime, Text, Memo, Other };

struct DbColumn
{
    QString name;
    DbColumnType type = DbColumnType::Other;
};

// One table read whole: its columns in table order and its rows, each row one
// value per column (Null for a field without value).
struct DbTable
{
    QVector<DbColumn> columns;
    QVector<QVector<core::Variant>> rows;

    // Exact, case-sensitive look-up; -1 when the table has no such column.
    int columnIndex(const QString &name) const;
};

// Read-only access to one database file. Every call opens the file, does its
// work and closes it again, so nothing stays open between operations.
class Database
{
public:
    virtual ~Database() = default;

    // nullopt when the file cannot be opened.
    virtual std::optional<QStringList> tableNames() const = 0;
    // nullopt when the file cannot be opened or holds no table of that exact name.
    virtual std::optional<DbTable> readTable(const QString &tableName) const = 0;
};

// Opens a database file read-only with the password of the connect string.
// The catalogue code opens every file through openDatabase(); tests replace
// the opener with an in-memory stand-in.
using DatabaseOpener = std::function<std::unique_ptr<Database>(const QString &path, const QString &password)>;

std::unique_ptr<Database> openDatabase(const QString &path, const QString &password);
void setDatabaseOpener(DatabaseOpener opener); // an empty opener restores the real one

} // namespace catalog
