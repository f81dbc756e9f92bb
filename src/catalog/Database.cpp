#include "catalog/Database.h"

#include "catalog/JetDatabase.h"

namespace catalog {

namespace {

// The one replaceable hook of the interface; empty means the Jet files.
DatabaseOpener &currentOpener()
{
    static DatabaseOpener opener;
    return opener;
}

} // namespace

int DbTable::columnIndex(const QString &name) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(name, Qt::CaseSensitive) == 0)
            return i;
    }
    return -1;
}

std::unique_ptr<Database> openDatabase(const QString &path, const QString &password)
{
    if (const DatabaseOpener &opener = currentOpener())
        return opener(path, password);
    return std::make_unique<JetDatabase>(path, password);
}

bool databaseOpenerReplaced()
{
    return bool(currentOpener());
}

void setDatabaseOpener(DatabaseOpener opener)
{
    currentOpener() = std::move(opener);
}

} // namespace catalog
