/*
 * Checks the loose conversion helpers that turn a Variant into a double, whole numbers, a bool or
 * text, plus CleanDbl and the StrConvSafe width and code-page modes. Each test walks a table of
 * inputs and expected results. Every failure is labelled with the input's own CStrSafe text, so
 * that text form has to work before the labels of the other tests mean anything.
 */
#include "core/ComProc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using core::Variant;
using namespace zPBComProc;

namespace {

// A null Variant is kept apart from a default-constructed Variant(), so the tables check the two
// empty states separately.
const Variant null = Variant::null();
// NaN goes in as a value: the expectations show it becomes 0 as a number and empty as text.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(Conversion, CDblSafe)
{
    // A failed or partial parse gives 0 rather than an error, and true gives -1. A date counts
    // days from the base with the time as a fraction: 1900-01-01 is 2 days on, and noon adds 0.5,
    // giving 2.5.
    const struct {
        Variant value;
        double expected;
    } cases[] = {
        {"", 0},
        {" 12.5 ", 12.5},
        {"1e3", 1000},
        {"abc", 0},
        {"-", 0},
        {null, 0},
        {Variant(), 0},
        {true, -1},
        {false, 0},
        {7, 7},
        {std::int64_t(3000000000), 3000000000.0},
        {notANumber, 0},
        {QDateTime(QDate(1900, 1, 1), QTime(12, 0)), 2.5}, // days since 1899-12-30
    };
    for (const auto &c : cases)
        EXPECT_EQ(CDblSafe(c.value), c.expected) << CStrSafe(c.value).toStdString();
}

TEST(Conversion, WholeNumbersRoundHalfToEvenAndFailOutOfRange)
{
    // Halves round to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. A result outside a width's
    // range gives 0. "255.5" rounds to 256, which fits 32 and 16 bits but not a byte. "40000"
    // fails only at 16 bits, and any negative value fails as a byte.
    const struct {
        Variant value;
        std::int32_t lng;
        std::int16_t integer;
        std::uint8_t byte;
    } cases[] = {
        {"2.5", 2, 2, 2},
        {"3.5", 4, 4, 4},
        {-2.5, -2, -2, 0},
        {" 12 ", 12, 12, 12},
        {"255.5", 256, 256, 0},
        {"40000", 40000, 0, 0},
        {"3000000000", 0, 0, 0},
        {std::int64_t(3000000000), 0, 0, 0},
        {-32768, -32768, -32768, 0},
        {true, -1, -1, 0},
        {null, 0, 0, 0},
        {"", 0, 0, 0},
        {"x1", 0, 0, 0},
        {1e300, 0, 0, 0},
    };
    // Each value is run through all three widths, so one row pins the range edge of each.
    for (const auto &c : cases) {
        const std::string label = CStrSafe(c.value).toStdString();
        EXPECT_EQ(CLngSafe(c.value), c.lng) << label;
        EXPECT_EQ(CIntSafe(c.value), c.integer) << label;
        EXPECT_EQ(CByteSafe(c.value), c.byte) << label;
    }
}

TEST(Conversion, CBoolSafe)
{
    // "True"/"False" are matched without regard to case. Numeric text follows its value, so "-1"
    // is true and "0" is false. Other text is false, and any nonzero number, 2.5 included, is
    // true.
    const struct {
        Variant value;
        bool expected;
    } cases[] = {
        {"True", true}, {"False", false}, {"true", true}, {"", false}, {"abc", false},
        {"0", false},   {"-1", true},     {0, false},     {2.5, true}, {null, false},
        {Variant(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CBoolSafe(c.value), c.expected) << CStrSafe(c.value).toStdString();
}

TEST(Conversion, CStrSafeAndCleanDbl)
{
    // Booleans print as "True"/"False", 1e16 switches to exponent form, and 0.1 + 0.2 prints as
    // "0.3" rather than its full binary digits.
    const struct {
        Variant value;
        const char *expected;
    } cases[] = {
        {null, ""},        {Variant(), ""}, {0.5, "0.5"}, {1e16, "1E+16"}, {0.1 + 0.2, "0.3"},
        {true, "True"},    {false, "False"}, {42, "42"},  {"abc", "abc"},  {notANumber, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CStrSafe(c.value), QString::fromUtf8(c.expected)) << c.expected;

    // CleanDbl keeps 15 significant digits: 0.30000000000000004 becomes 0.3 and 1/3 becomes
    // fifteen 3s. A non-finite input gives 0.
    EXPECT_EQ(CleanDbl(0.1 + 0.2), 0.3);
    EXPECT_EQ(CleanDbl(1.0 / 3), 0.333333333333333);
    EXPECT_EQ(CleanDbl(std::numeric_limits<double>::infinity()), 0);
}

TEST(Conversion, StrConvSafe)
{
    // vbNarrow maps full-width forms to half-width. A voiced katakana becomes two characters, base
    // plus mark (ガ to ｶﾞ). A character with no half-width form passes through. vbUnicode leaves
    // text that is not a byte string alone, and an unused mode returns its input.
    const struct {
        const char *text;
        int mode;
        const char *expected;
    } cases[] = {
        {"１２．５", vbNarrow, "12.5"},
        {"－３", vbNarrow, "-3"},
        {"Ａ　ｂ", vbNarrow, "A b"},
        {"ガパヴ", vbNarrow, "ｶﾞﾊﾟｳﾞ"},
        {"ベルコール。", vbNarrow, "ﾍﾞﾙｺｰﾙ｡"},
        {"あヵ梁", vbNarrow, "あヵ梁"}, // no half-width forms
        {"漢", vbUnicode, "漢"},         // not a byte string: unchanged
        {"abc", 1, "abc"},               // mode not used by the program
    };
    for (const auto &c : cases)
        EXPECT_EQ(StrConvSafe(QString::fromUtf8(c.text), c.mode), QString::fromUtf8(c.expected)) << c.text;

    // Bytes of the system code page: one character per byte.
    const QString text = QStringLiteral("S造/大梁ｱⅢ");
    // Each code-page byte comes back as one QChar. S and / take 1, the three kanji and Ⅲ take 2
    // each, and the half-width ｱ takes 1, giving 11.
    const QString bytes = StrConvSafe(text, vbFromUnicode);
    EXPECT_EQ(bytes.size(), 1 + 2 + 1 + 2 + 2 + 1 + 2);
    EXPECT_EQ(AnsiByteLength(text), bytes.size());
    // Going back with vbUnicode must rebuild the exact text, so no character here may be lost.
    EXPECT_EQ(StrConvSafe(bytes, vbUnicode), text);
    // A character outside the code page becomes a single "?", so "a😀b" counts as 3 bytes.
    EXPECT_EQ(AnsiByteLength(QStringLiteral("a😀b")), 3); // not in the code page: "?"
    EXPECT_EQ(StrConvSafe(QStringLiteral("a😀b"), vbFromUnicode), QStringLiteral("a?b"));
}
