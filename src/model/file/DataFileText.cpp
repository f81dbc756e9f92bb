#include "model/file/DataFileText.h"

#include "core/NumberText.h"
#include "core/VbMath.h"

#include <charconv>

namespace model::DataFileText {

namespace {

const QString kTrueText = QStringLiteral("#TRUE#");
const QString kFalseText = QStringLiteral("#FALSE#");

} // namespace

namespace {

bool holdsLineBreak(QStringView text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

// The ASCII text of a value of a type other than String.
std::string_view scalarText(FieldType type, const FieldValue &value, core::NumberChars &buffer)
{
    switch (type) {
    case FieldType::Long:
    case FieldType::Integer:
    case FieldType::Byte: {
        char *const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::get<qint64>(value)).ptr;
        return std::string_view(buffer.data(), std::size_t(end - buffer.data()));
    }
    case FieldType::Double:
        return core::NumberText(std::get<double>(value), core::LeadingZero::Drop, buffer);
    case FieldType::Boolean:
        return std::get<bool>(value) ? "#TRUE#" : "#FALSE#";
    case FieldType::String:
        break;
    }
    return {};
}

} // namespace

QString escapeLineBreaks(const QString &text)
{
    if (!holdsLineBreak(text))
        return text;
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

QStringView unquote(QStringView line)
{
    const QChar quote = QLatin1Char('"');
    if (line.isEmpty() || line.front() != quote || line.back() != quote)
        return line;
    if (line.size() < 3)
        return {};
    return line.sliced(1, line.size() - 2);
}

QString unquote(const QString &line)
{
    const QStringView inner = unquote(QStringView(line));
    // The line itself when it is not quoted: shared, not copied.
    return inner.size() == line.size() ? line : inner.toString();
}

QString encodeString(const QString &text)
{
    return QLatin1Char('"') + escapeLineBreaks(text) + QLatin1Char('"');
}

void appendString(core::Cp932Bytes &out, const QString &text)
{
    out.appendAscii("\"");
    out.append(escapeLineBreaks(text));
    out.appendAscii("\"");
}

QString decodeString(QStringView line)
{
    const QStringView inner = unquote(line);
    if (!inner.contains(kLineBreakMark))
        return inner.toString();
    return unescapeLineBreaks(inner.toString());
}

QString formatValue(FieldType type, const FieldValue &value)
{
    if (type == FieldType::String)
        return encodeString(std::get<QString>(value));
    core::NumberChars buffer;
    const std::string_view text = scalarText(type, value, buffer);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void appendValue(core::Cp932Bytes &out, FieldType type, const FieldValue &value)
{
    if (type == FieldType::String) {
        appendString(out, std::get<QString>(value));
        return;
    }
    core::NumberChars buffer;
    out.appendAscii(scalarText(type, value, buffer));
}

std::optional<FieldValue> parseValue(FieldType type, QStringView line)
{
    if (type == FieldType::String)
        return FieldValue(decodeString(line));

    const QStringView text = line.trimmed();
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
