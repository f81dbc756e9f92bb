/*
 * Answers whether a database holds a table, or a column in a table, of an exact name; an
 * unopenable file or an unreadable table counts as absent.
 */
#include "catalog/DaoProc.h"

#include "catalog/Database.h"

namespace zPBDAOProc {

bool ChkTableExists(const catalog::Database &db, const QString &tableName)
{
    const auto names = db.tableNames();
    return names && names->contains(tableName, Qt::CaseSensitive);
}

bool ChkFieldExists(const catalog::Database &db, const QString &tableName, const QString &fieldName)
{
    if (!ChkTableExists(db, tableName) || fieldName.isEmpty())
        return false;
    // The whole table is read only to learn its columns.
    const auto table = db.readTable(tableName);
    return table && table->columnIndex(fieldName) >= 0;
}

} // namespace zPBDAOProc
