/*
 * Writes CSV text: a field is enclosed in double quotes with each inner quote doubled, and a line
 * joins such fields with commas.
 */
#include "core/CsvText.h"

namespace core {

QString CsvQuoted(QStringView text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : text) {
        // The quote is written twice, so a"b becomes "a""b".
        if (c == QLatin1Char('"'))
            quoted += QLatin1Char('"');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString CsvLine(const QStringList &fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        line += CsvQuoted(fields[i]);
    }
    return line;
}

} // namespace core
