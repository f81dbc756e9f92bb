/*
 * Keeps the shared database password in a function-local static that the two accessors read and
 * replace whole.
 */
#include "catalog/DatabasePassword.h"

namespace catalog {

namespace {
QString &passwordSetting()
{
    static QString value;
    return value;
}
} // namespace

QString databasePassword()
{
    return passwordSetting();
}

void setDatabasePassword(const QString &password)
{
    passwordSetting() = password;
}

} // namespace catalog
