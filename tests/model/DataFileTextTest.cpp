/*
 * Checks the one-line text form of single field values: formatValue turns a typed value into the
 * line written to the data file, and parseValue reads a line back into a value of the given field
 * type, or gives nothing when the line does not fit that type. Doubles are written without a
 * leading zero and with an exponent of at least two digits, booleans between # signs, and strings
 * in quotes with each line break replaced by a mark, so every value fills exactly one line.
 * Get_UnquotedText is checked on its own because it removes the quotes but leaves the mark in
 * place.
 */
#include "model/file/DataFileText.h"
#include "model/VelkorData.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace model;
using namespace model::DataFileText;

namespace {

TEST(DataFileText, ValuesAreWrittenInTheFileForm)
{
    struct Case { FieldType type; FieldValue value; const char16_t *line; };
    // Inner quotes are not doubled on writing, so a lone quote comes out as three quote marks. 2/3
    // keeps 15 significant digits. A lone \n or \r gets the same mark as a \r\n pair.
    const Case cases[] = {
        {FieldType::Long, qint64(1261), u"1261"},
        {FieldType::Long, qint64(-1), u"-1"},
        {FieldType::Byte, qint64(0), u"0"},
        {FieldType::Double, 3000.0, u"3000"},
        {FieldType::Double, 0.1, u".1"},
        {FieldType::Double, -0.25, u"-.25"},
        {FieldType::Double, 1e16, u"1E+16"},
        {FieldType::Double, 1.5e-7, u"1.5E-07"},
        {FieldType::Double, 2.0 / 3.0, u".666666666666667"},
        {FieldType::Boolean, true, u"#TRUE#"},
        {FieldType::Boolean, false, u"#FALSE#"},
        {FieldType::String, QString(), u"\"\""},
        {FieldType::String, QStringLiteral("\""), u"\"\"\""},
        {FieldType::String, QStringLiteral("a,\"b\""), u"\"a,\"b\"\""},
        {FieldType::String, QStringLiteral("本社\r\nビル"), u"\"本社*****@*****ビル\""},
        {FieldType::String, QStringLiteral("a\nb\rc"), u"\"a*****@*****b*****@*****c\""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatValue(c.type, c.value), QString::fromUtf16(c.line));
}

TEST(DataFileText, LinesReadBackIntoValues)
{
    // A nullopt value means parseValue must refuse the line for that field type.
    struct Case { FieldType type; const char16_t *line; std::optional<FieldValue> value; };
    // Whole-number types are range-checked: Long refuses 2147483648, Integer takes -32768 but
    // refuses -32769 and 40000, and Byte takes only 0 to 255. A fraction such as 2.5 is cut to 2.
    // A string needs no quotes, a doubled inner quote stays doubled, and a lone quote reads as the
    // empty string.
    const Case cases[] = {
        {FieldType::Long, u"1261", qint64(1261)},
        {FieldType::Long, u"  -7 ", qint64(-7)},
        {FieldType::Long, u"2147483648", std::nullopt},
        {FieldType::Long, u"abc", std::nullopt},
        {FieldType::Long, u"", std::nullopt},
        {FieldType::Integer, u"40000", std::nullopt},
        // The edges of the short path for whole numbers of up to nine digits.
        {FieldType::Long, u"-123456789", qint64(-123456789)},
        {FieldType::Long, u"0000000012", qint64(12)},
        {FieldType::Long, u"2.5", qint64(2)},
        {FieldType::Long, u"-", std::nullopt},
        {FieldType::Integer, u"-32768", qint64(-32768)},
        {FieldType::Integer, u"-32769", std::nullopt},
        {FieldType::Byte, u"-0", qint64(0)},
        {FieldType::Byte, u"255", qint64(255)},
        {FieldType::Byte, u"256", std::nullopt},
        {FieldType::Byte, u"-1", std::nullopt},
        {FieldType::Double, u".5", 0.5},
        {FieldType::Double, u"0.5", 0.5},
        {FieldType::Double, u"-.25", -0.25},
        {FieldType::Double, u"1E+16", 1e16},
        {FieldType::Double, u"1.5E-07", 1.5e-7},
        {FieldType::Double, u"\"G1\"", std::nullopt},
        {FieldType::Boolean, u"#TRUE#", true},
        {FieldType::Boolean, u"#FALSE#", false},
        {FieldType::Boolean, u"yes", std::nullopt},
        {FieldType::String, u"\"\"", QString()},
        {FieldType::String, u"\"", QString()},
        {FieldType::String, u"\"\"\"", QStringLiteral("\"")},
        {FieldType::String, u"\"a\"\"b\"", QStringLiteral("a\"\"b")},
        {FieldType::String, u"\"G1,G2\"", QStringLiteral("G1,G2")},
        {FieldType::String, u"bare text", QStringLiteral("bare text")},
        {FieldType::String, u"\"本社*****@*****ビル\"", QStringLiteral("本社\r\nビル")},
    };
    for (const Case &c : cases) {
        const auto got = parseValue(c.type, QString::fromUtf16(c.line));
        // Streaming the input line into the message names the case that failed, since the loop
        // gives no other clue.
        EXPECT_EQ(got, c.value) << QString::fromUtf16(c.line).toStdString();
    }
    // "-0" is the negative zero, which == does not tell from 0.
    EXPECT_TRUE(std::signbit(std::get<double>(*parseValue(FieldType::Double, QStringLiteral("-0")))));
}

// Get_UnquotedText removes one quote from each end only when the text both starts and ends with
// one; otherwise it returns the text unchanged.
TEST(DataFileText, UnquotedTextStripsOnlyTheOuterQuotes)
{
    EXPECT_EQ(clsVELKORData::Get_UnquotedText(QStringLiteral("\"2FL\"")), QStringLiteral("2FL"));
    EXPECT_EQ(clsVELKORData::Get_UnquotedText(QStringLiteral("\"\"")), QString());
    // A leading quote without a closing one is kept, unlike parseValue, which reads a lone quote
    // as empty.
    EXPECT_EQ(clsVELKORData::Get_UnquotedText(QStringLiteral("\"x")), QStringLiteral("\"x"));
    EXPECT_EQ(clsVELKORData::Get_UnquotedText(QStringLiteral("G1")), QStringLiteral("G1"));
    // The mark is undone by decodeString, not here.
    EXPECT_EQ(clsVELKORData::Get_UnquotedText(QStringLiteral("\"a*****@*****b\"")),
              QStringLiteral("a*****@*****b"));
}

} // namespace
