#include "model/file/DataFileText.h"

#include "core/NumberText.h"
#include "core/VbMath.h"

namespace model::DataFileText {

namespace {

const QString kTrueText = QStringLiteral("#TRUE#");
const QString kFalseText = QStringLiteral("#FALSE#");

} // namespace

QString escapeLineBreaks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            out += kLineBreakMark;
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += kLineBreakMark;
        } else {
            out += c;
        }
    }
    return out;
}

QString unescapeLineBreaks(const QString &text)
{
    QString out = text;
    out.replace(kLineBreakMark, QStringLiteral("\r\n"));
    return out;
}

QString unquote(const QString &line)
{
    const QChar quote = QLatin1Char('"');
    if (line.isEmpty() || line.front() != quote || line.back() != quote)
        return line;
    if (line.size() < 3)
        return {};
    return line.mid(1, line.size() - 2);
}

QString encodeString(const QString &text)
{
    return QLatin1Char('"') + escapeLineBreaks(text) + QLatin1Char('"');
}

QString decodeString(const QString &line)
{
    return unescapeLineBreaks(unquote(line));
}

QString formatValue(FieldType type, const FieldValue &value)
{
    switch (type) {
    case FieldType::Long:
    case FieldType::Integer:
    case FieldType::Byte:
        return QString::number(std::get<qint64>(value));
    case FieldType::Double:
        return core::NumberText(std::get<double>(value), core::LeadingZero::Drop);
    case FieldType::Boolean:
        return std::get<bool>(value) ? kTrueText : kFalseText;
    case FieldType::String:
        return encodeString(std::get<QString>(value));
    }
    return {};
}

std::optional<FieldValue> parseValue(FieldType type, const QString &line)
{
    if (type == FieldType::String)
        return FieldValue(decodeString(line));

    const QString text = line.trimmed();
    if (type == FieldType::Boolean) {
        if (text.compare(kTrueText, Qt::CaseInsensitive) == 0)
            return FieldValue(true);
        if (text.compare(kFalseText, Qt::CaseInsensitive) == 0)
            return FieldValue(false);
        if (const auto number = core::ParseDecimal(text))
            return FieldValue(*number != 0.0);
        return std::nullopt;
    }

    const auto number = core::ParseDecimal(text);
    if (!number)
        return std::nullopt;
    switch (type) {
    case FieldType::Double:
        return FieldValue(*number);
    case FieldType::Long:
        if (const auto v = core::RoundToLong(*number))
            return FieldValue(qint64(*v));
        return std::nullopt;
    case FieldType::Integer:
        if (const auto v = core::RoundToInteger(*number))
            return FieldValue(qint64(*v));
        return std::nullopt;
    case FieldType::Byte:
        if (const auto v = core::RoundToByte(*number))
            return FieldValue(qint64(*v));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace model::DataFileText
