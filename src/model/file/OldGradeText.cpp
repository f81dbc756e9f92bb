/*
 * Maps a grade text of older project files to the current one by the first of five substrings it
 * holds, in a fixed order: "SM520B" gives "520", and "SM490A" gives "490".
 */
#include "model/file/OldGradeText.h"

namespace model {

QString ConvertOldGradeText(const QString &text)
{
    if (text.contains(QLatin1String("400")))
        return QStringLiteral("400");
    if (text.contains(QLatin1String("520")))
        return QStringLiteral("520");
    if (text.contains(QLatin1String("385")))
        return QStringLiteral("550");
    if (text.contains(QLatin1String("440")))
        return QStringLiteral("590");
    if (text.contains(QLatin1String("345")))
        return QStringLiteral("490345");
    return QStringLiteral("490");
}

} // namespace model
