#pragma once

#include "catalog/Database.h"

namespace catalog {

// A Jet database file (Jet 3 or Jet 4, .mdb), read through libmdb. The file is
// opened read-only by every call and closed before the call returns.
//
// The password of the connect string is accepted and not used: a Jet database
// password only obfuscates a field of the file header and does not change how
// the data are stored, so the file reads the same with or without one. It is
// neither kept nor logged.
//
// Files that are not Jet 3 or Jet 4 databases are refused before libmdb sees
// them, which also keeps its complaints about foreign files off stderr.
class JetDatabase : public Database
{
public:
    JetDatabase(const QString &path, const QString &password);

    std::optional<QStringList> tableNames() const override;
    std::optional<DbTable> readTable(const QString &tableName) const override;

private:
    QString m_path;
};

} // namespace catalog
