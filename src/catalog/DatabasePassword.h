#pragma once

#include <QString>

// The password of the ring and section databases: one configuration value for
// all of them, empty until the program is told otherwise.
namespace catalog {

QString databasePassword();
void setDatabasePassword(const QString &password);

} // namespace catalog
