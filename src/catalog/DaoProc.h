#pragma once

#include <QString>

namespace catalog {
class Database;
}

// Probes for the optional tables and columns of a database.
namespace zPBDAOProc {

// True when the database has a table of exactly this name (case-sensitive).
bool ChkTableExists(const catalog::Database &db, const QString &tableName);

// True when the table exists and has a column of exactly this name; any
// failure to read the table counts as an absent column.
bool ChkFieldExists(const catalog::Database &db, const QString &tableName, const QString &fieldName);

} // namespace zPBDAOProc
