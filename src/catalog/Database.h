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

    friend bool operator==(const DbColumn &, const DbColumn &) = default;
};

// One table read whole: its columns in table order and its rows in table order,
// each row one value per column. Values by column type: Boolean as Boolean;
// Byte, Integer and Long as Integer; Currency, Single and Double as Double;
// DateTime as DateTime; Text and Memo as String. A field without value is Null;
// a column of another type (DbColumnType::Other) gives Empty, as it is not read.
struct DbTable
{
    QVector<DbColumn> columns;
    QVector<QVector<core::Variant>> rows;

    // Exact, case-sensitive look-up; -1 when the table has no such column.
    int columnIndex(const QString &name) const;

    friend bool operator==(const DbTable &, const DbTable &) = default;
};

// Read-only access to one database file. Every call opens the file, does its
// work and closes it again, so nothing stays open between operations.
class Database
{
public:
    virtual ~Database() = default;

    // The user tables (no system tables), in the order of the file's catalogue;
    // nullopt when the file cannot be opened.
    virtual std::optional<QStringList> tableNames() const = 0;
    // nullopt when the file cannot be opened, holds no user table of that exact
    // name, or the table cannot be read whole (a damaged table is refused, not
    // half-read).
    virtual std::optional<DbTable> readTable(const QString &tableName) const = 0;
};

// Opens a database file read-only with the password of the connect string.
// The catalogue code opens every file through openDatabase(); tests replace
// the opener with an in-memory stand-in. The real opener never gives null: a
// missing or unreadable file shows as nullopt from the calls above.
using DatabaseOpener = std::function<std::unique_ptr<Database>(const QString &path, const QString &password)>;

std::unique_ptr<Database> openDatabase(const QString &path, const QString &password);
void setDatabaseOpener(DatabaseOpener opener); // an empty opener restores the real one
// True while a stand-in opener is in force.
bool databaseOpenerReplaced();

} // namespace catalog
