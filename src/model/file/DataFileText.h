#pragma once

#include "core/TextFile.h"

#include <QString>

#include <optional>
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

// The value of a line, or nothing when the line holds no value of the type
// (a whole number out of its type's range included). Numbers are read with a
// full stop, with or without a leading zero; a fraction is rounded half to
// even into a whole-number type. Booleans read #TRUE# / #FALSE# (and, for old
// files, a number: 0 False, else True).
std::optional<FieldValue> parseValue(FieldType type, QStringView line);

} // namespace DataFileText
} // namespace model
