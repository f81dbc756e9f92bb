/*
 * Converts single field values between their typed form and the text lines of a project data file.
 * Strings are wrapped in double quotes, with each line break replaced by kLineBreakMark, and are
 * unwrapped on the way back. Whole numbers, doubles and booleans are read from trimmed text
 * through core::ParseDecimal. formatValue and appendValue write a value by its FieldType, and
 * parseValue reads one back, giving nullopt when the line does not fit the type.
 */
#include "model/file/DataFileText.h"

#include "core/VbMath.h"

namespace model::DataFileText {

namespace {

const QString kTrueText = QStringLiteral("#TRUE#");
const QString kFalseText = QStringLiteral("#FALSE#");

bool holdsLineBreak(QStringView text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

} // namespace

// A CR directly followed by LF becomes one mark, not two: "a\r\nb" gives "a", the mark, then "b".
// A lone CR or a lone LF gives one mark each. Text with no break is returned unchanged.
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

// Every mark comes back as CRLF, so a text that held a lone LF or CR returns with CRLF in its
// place.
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
    // A line of two quotes and a line of a single quote character both have nothing inside, so
    // both give an empty view. A line that opens with a quote but does not end with one is
    // returned whole.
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

// Quotes inside the text are left as they are; unquote strips only the outer pair, so they survive
// the round trip.
QString encodeString(const QString &text)
{
    return QLatin1Char('"') + escapeLineBreaks(text) + QLatin1Char('"');
}

void appendString(core::Cp932Bytes &out, const QString &text)
{
    out.appendAscii("\"");
    // Most texts hold no line break: they go in as they stand, not copied.
    if (holdsLineBreak(text))
        out.append(escapeLineBreaks(text));
    else
        out.append(text);
    out.appendAscii("\"");
}

QString decodeString(QStringView line)
{
    const QStringView inner = unquote(line);
    // The mark's first character is looked for first: it is rarely there.
    if (!inner.contains(u'*') || !inner.contains(kLineBreakMark))
        return inner.toString();
    return unescapeLineBreaks(inner.toString());
}

QString formatValue(FieldType type, const FieldValue &value)
{
    if (type == FieldType::String)
        return encodeString(std::get<QString>(value));
    // Non-string values go through appendValue, so this text matches what a save writes for the
    // same value.
    core::Cp932Bytes line;
    appendValue(line, type, value); // ASCII only
    return QString::fromLatin1(line.bytes());
}

void appendValue(core::Cp932Bytes &out, FieldType type, const FieldValue &value)
{
    switch (type) {
    case FieldType::Long:
    case FieldType::Integer:
    case FieldType::Byte:
        appendWhole(out, std::get<qint64>(value));
        break;
    case FieldType::Double:
        appendDouble(out, std::get<double>(value));
        break;
    case FieldType::Boolean:
        appendBoolean(out, std::get<bool>(value));
        break;
    case FieldType::String:
        appendString(out, std::get<QString>(value));
        break;
    }
}

// The trimmed line is read as a decimal and then converted by the core conversion for the type. If
// that conversion fails, or the type is not a whole-number type, the result is nullopt.
std::optional<qint64> parseGeneralWhole(FieldType type, QStringView line)
{
    const std::optional<double> number = core::ParseDecimal(line.trimmed());
    if (!number)
        return std::nullopt;
    switch (type) {
    case FieldType::Long:
        if (const auto v = core::RoundToLong(*number))
            return qint64(*v);
        return std::nullopt;
    case FieldType::Integer:
        if (const auto v = core::RoundToInteger(*number))
            return qint64(*v);
        return std::nullopt;
    case FieldType::Byte:
        if (const auto v = core::RoundToByte(*number))
            return qint64(*v);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<double> parseGeneralDouble(QStringView line)
{
    return core::ParseDecimal(line.trimmed());
}

// The marks are matched regardless of case, so "#true#" reads as true. Any number reads as true
// unless it is zero: "0.0" is false and "-1" is true.
std::optional<bool> parseBoolean(QStringView line)
{
    const QStringView text = line.trimmed();
    if (text.compare(kTrueText, Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(kFalseText, Qt::CaseInsensitive) == 0)
        return false;
    if (const auto number = core::ParseDecimal(text))
        return *number != 0.0;
    return std::nullopt;
}

std::optional<FieldValue> parseValue(FieldType type, QStringView line)
{
    switch (type) {
    case FieldType::String:
        return FieldValue(decodeString(line));
    case FieldType::Boolean:
        if (const auto b = parseBoolean(line))
            return FieldValue(*b);
        return std::nullopt;
    case FieldType::Double:
        if (const auto d = parseDouble(line))
            return FieldValue(*d);
        return std::nullopt;
    case FieldType::Long:
    case FieldType::Integer:
    case FieldType::Byte:
        if (const auto v = parseWhole(type, line))
            return FieldValue(*v);
        return std::nullopt;
    }
    // Reached only for a FieldType value outside the cases above.
    return std::nullopt;
}

} // namespace model::DataFileText
