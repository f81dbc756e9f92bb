#pragma once

// Internal to the Jet layer (JetDatabase.cpp): the one place that walks the
// rows of a libmdb table. Nothing outside src/catalog/jet includes libmdb.

#include "catalog/Database.h"
#include "catalog/jet/JetValueReader.h"

#include <mdbtools.h>

#include <optional>
#include <vector>

namespace catalog::jet {

// Reads the table of the catalogue entry whole: its columns in table order and
// every row. Columns whose flag in `wanted` is false (all are wanted when it is
// empty) are left Empty without being decoded. nullopt when the definition, a
// row or a field cannot be read, or when the rows found are not as many as the
// definition counts.
std::optional<DbTable> readJetTable(MdbCatalogEntry *entry, TextEncoding encoding,
                                    const std::vector<QString> &wanted = {});

// A table or column name as libmdb hands it over (see JetDatabase.cpp for how
// its charsets are set up).
QString objectName(const char *name, TextEncoding encoding);

} // namespace catalog::jet
