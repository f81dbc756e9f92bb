#pragma once

#include "core/NumberText.h"
#include "core/TextFile.h"

#include <QString>

#include <charconv>
#include <optional>
#include <string_view>
#include <variant>

// How one value of the project data file stands on its line. The writer and
// the reader both go through these functions, so the two forms cannot drift.
namespace model {

// The value types of the data file.
enum class FieldType { Long, Integer, Byte, Double, Boolean, String };

// A value as it moves between a record and the file: Long, Integer and Byte
// as qint64, Double as double, Boolean as bool, String as QString.
using FieldValue = std::variant<qint64, double, bool, QString>;

namespace DataFileText {

// Stands for a line break inside a text, so that every value keeps to its one
// line. The project name has always been stored that way; the writer now
// treats every text alike.
inline const QString kLineBreakMark = QStringLiteral("*****@*****");

// CR LF, and a CR or LF of its own, become the mark.
QString escapeLineBreaks(const QString &text);
// The mark becomes CR LF.
QString unescapeLineBreaks(const QString &text);

// A line whose first and last characters are double quotes gives the
// characters between them (the empty text for a line shorter than 3); any
// other line is taken unchanged. Inner double quotes stay as they are: the
// writer never doubles them, so the text survives whole.
QString unquote(const QString &line);
QStringView unquote(QStringView line);

// The line of a String value: escaped, between double quotes.
QString encodeString(const QString &text);
// The text of a String value read as a whole line: unquoted, then unescaped.
QString decodeString(QStringView line);

// The line of a value of the given type: decimal whole numbers, Doubles with
// 15 significant digits and no leading zero (".5", "1E+16"), #TRUE# / #FALSE#,
// and texts through encodeString.
QString formatValue(FieldType type, const FieldValue &value);
// The same line appended to the bytes of a file being written (without a
// line end), and a text's line.
void appendValue(core::Cp932Bytes &out, FieldType type, const FieldValue &value);
void appendString(core::Cp932Bytes &out, const QString &text);
// The same line for a value of one type: whole-number types, Doubles,
// Booleans. Inline: the writer calls them for most lines of a file.
inline void appendWhole(core::Cp932Bytes &out, qint64 value)
{
    // A sign and 19 digits at most.
    constexpr qsizetype kMost = 20;
    char *const at = out.room(kMost);
    out.keepTo(std::to_chars(at, at + kMost, value).ptr);
}

inline void appendDouble(core::Cp932Bytes &out, double value)
{
    core::NumberChars buffer;
    out.appendAscii(core::NumberText(value, core::LeadingZero::Drop, buffer));
}

inline void appendBoolean(core::Cp932Bytes &out, bool value)
{
    out.appendAscii(value ? "#TRUE#" : "#FALSE#");
}

// The value of a line, or nothing when the line holds no value of the type
// (a whole number out of its type's range included). Numbers are read with a
// full stop, with or without a leading zero; a fraction is rounded half to
// even into a whole-number type. Booleans read #TRUE# / #FALSE# (and, for old
// files, a number: 0 False, else True).
std::optional<FieldValue> parseValue(FieldType type, QStringView line);
// The same for one type at a time: Booleans here, whole-number types
// (Long, Integer, Byte) and Doubles by parseWhole and parseDouble below.
std::optional<bool> parseBoolean(QStringView line);

// The general path of parseWhole and parseDouble, for lines the short one
// leaves.
std::optional<qint64> parseGeneralWhole(FieldType type, QStringView line);
std::optional<double> parseGeneralDouble(QStringView line);

// Most lines of a file hold a whole number of a few digits: read here on
// the short path, to the very value the general one gives. False for any
// other line.
inline bool readPlainWhole(QStringView line, qint64 &magnitude, bool &minus)
{
    qsizetype i = 0;
    minus = !line.isEmpty() && line.front() == u'-';
    if (minus)
        i = 1;
    const qsizetype digits = line.size() - i;
    if (digits < 1 || digits > 9)
        return false;
    magnitude = 0;
    for (; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + (c - u'0');
    }
    return true;
}

inline std::optional<qint64> parseWhole(FieldType type, QStringView line)
{
    qint64 magnitude = 0;
    bool minus = false;
    if (!readPlainWhole(line, magnitude, minus))
        return parseGeneralWhole(type, line);
    const qint64 v = minus ? -magnitude : magnitude;
    // Nine digits always fit a Long.
    const bool fits = type == FieldType::Long || (type == FieldType::Integer && v >= -32768 && v <= 32767)
        || (type == FieldType::Byte && v >= 0 && v <= 255);
    return fits ? std::optional<qint64>(v) : std::nullopt;
}

inline std::optional<double> parseDouble(QStringView line)
{
    qint64 magnitude = 0;
    bool minus = false;
    // "-0" is the negative zero either way.
    if (readPlainWhole(line, magnitude, minus))
        return minus ? -double(magnitude) : double(magnitude);
    return parseGeneralDouble(line);
}

} // namespace DataFileText
} // namespace model
