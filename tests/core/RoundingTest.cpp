#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/PowersOfTen.h"
#include "core/RoundOffset.h"
#include "core/VbMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

using zPBCADProc::ChkEqualTol;
using zPBCADProc::RoundEx;
using zPBComProc::RoundCy;

// Results are compared with ==: the rounding must give these Doubles bit for bit.
TEST(RoundingModes, ModesOfRoundExAndRoundCy)
{
    const struct {
        double value;
        int digits;
        int mode;
        double expected;
    } cases[] = {
        {2.5, 0, 0, 3},
        {-2.5, 0, 0, -3},
        {0, 0, 0, 0},
        {7.05, 0, 2, 7},
        {7.1, 0, 2, 8},
        {7.5, 0, 2, 8},
        {-7.1, 0, 2, -8},
        {1.05, 1, 2, 1.1},
        {1.005, 1, 2, 1.0},
        {-1.19, 1, 1, -1.1},
        {123.45, 1, 3, 0},
        {-5, 0, 7, 0},
        {123.4, -1, 0, 120},
        // Whole number times 10^-digits, not divided by 10^digits.
        {-1.15, 1, 2, -1.2000000000000002},
        {1.15, 1, 0, 1.2000000000000002},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RoundEx(c.value, c.digits, c.mode), c.expected)
            << "RoundEx(" << c.value << ", " << c.digits << ", " << c.mode << ")";
        EXPECT_EQ(RoundCy(c.value, c.digits, c.mode), c.expected)
            << "RoundCy(" << c.value << ", " << c.digits << ", " << c.mode << ")";
    }
}

TEST(RoundingModes, RoundCyCountsNoiseBelowAWholeNumberAsThatNumber)
{
    // 0.285 * 100 + 0.5 is 28.999999999999996: truncated by RoundEx, a whole
    // 29 once it is a fixed-point number with four decimals.
    EXPECT_EQ(RoundEx(0.285, 2, 0), 0.28);
    EXPECT_EQ(RoundCy(0.285, 2, 0), 0.29);
    EXPECT_EQ(RoundEx(234.99999999997, 0, 1), 234);
    EXPECT_EQ(RoundCy(234.99999999997, 0, 1), 235);
    EXPECT_EQ(RoundCy(-234.99999999997, 0, 1), -235);
}

TEST(RoundingModes, FailedStepsFallBackWithoutInfOrNaN)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // RoundEx: the value read back from its 15-digit text form.
    EXPECT_EQ(RoundEx(1.0000000000000002e300, 10, 0), 1e300); // product overflows
    EXPECT_EQ(RoundEx(0.1 + 0.2, 400, 1), 0.3);               // 10^400 overflows
    EXPECT_EQ(RoundEx(5, -400, 0), 5);                        // 10^400 again, for the way back

    // RoundCy: the value unchanged when it does not fit the fixed-point type.
    EXPECT_EQ(RoundCy(1e15, 0, 0), 1e15);
    EXPECT_EQ(RoundCy(0.1 + 0.2, 20, 0), 0.1 + 0.2);
    EXPECT_EQ(RoundCy(1e300, 10, 0), 1e300);

    for (double bad : {inf, -inf, nan}) {
        EXPECT_EQ(RoundEx(bad, 2, 0), 0);
        EXPECT_EQ(RoundCy(bad, 2, 0), 0);
    }
}

// pow of the library as the program runs: the compiler folds a pow it can
// see through into the correctly rounded power, which pow itself need not
// give (10^23 is one unit above it).
double libraryPow10(int exponent)
{
    double (*volatile libraryPow)(double, double) = &::pow;
    return libraryPow(10.0, exponent);
}

// The roundings as they were with pow for their powers of ten.
double powRoundEx(double value, int digits, int mode)
{
    if (!std::isfinite(value))
        return 0;
    const double scale = libraryPow10(digits);
    const double unscale = libraryPow10(-digits);
    const double x = core::RoundOffset(value, scale, mode);
    const double result = core::Fix(x) * unscale;
    if (!std::isfinite(scale) || !std::isfinite(unscale) || !std::isfinite(x) || !std::isfinite(result))
        return zPBComProc::CleanDbl(value);
    return result;
}

double powRoundCy(double value, int digits, int mode)
{
    if (!std::isfinite(value))
        return 0;
    const double scale = libraryPow10(digits);
    const double unscale = libraryPow10(-digits);
    const double x = core::RoundOffset(value, scale, mode);
    const auto currency = core::ToCurrency(x);
    if (!currency || !std::isfinite(scale) || !std::isfinite(unscale))
        return value;
    const double result = double(*currency / 10000) * unscale;
    return std::isfinite(result) ? result : value;
}

// Powers of ten from the table: every rounding gives the Double it gave with
// pow, over the digits the table holds and beyond it, for values halfway
// between two results at each digit and for values of representation noise.
TEST(RoundingModes, PowersOfTenFromTheTableRoundAsPowDid)
{
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const double noisy[] = {0.285, 1.005, 2.675, 1.15, -1.15, 234.99999999997, 0.1 + 0.2, 1e-7, 123456.785,
                            7.05, -7.1, 0, 9.2e14, 1e300};
    for (int digits = -40; digits <= 40; ++digits) {
        ASSERT_TRUE(same(core::PowerOfTen(digits), libraryPow10(digits))) << digits;
        std::vector<double> values(std::begin(noisy), std::end(noisy));
        for (int k : {0, 1, 2, 7, 12, 99, 12345})
            for (double sign : {1.0, -1.0})
                values.push_back(sign * (k + 0.5) * libraryPow10(-digits));
        for (double v : values) {
            for (int mode : {0, 1, 2, 3}) {
                EXPECT_TRUE(same(RoundEx(v, digits, mode), powRoundEx(v, digits, mode)))
                    << "RoundEx(" << v << ", " << digits << ", " << mode << ")";
                EXPECT_TRUE(same(RoundCy(v, digits, mode), powRoundCy(v, digits, mode)))
                    << "RoundCy(" << v << ", " << digits << ", " << mode << ")";
            }
        }
    }
}

TEST(RoundingModes, ChkEqualTolIsStrict)
{
    EXPECT_FALSE(ChkEqualTol(1.0, 1.5, 0.5)); // difference equal to the tolerance
    EXPECT_TRUE(ChkEqualTol(1.0, 1.25, 0.5));
    EXPECT_TRUE(ChkEqualTol(1.25, 1.0, 0.5));
    EXPECT_FALSE(ChkEqualTol(2.0, 2.0, 0));
}

TEST(VbMath, WholeNumbersRoundHalfToEvenWithinTheirRange)
{
    const struct {
        double value;
        double expected;
    } halves[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {2.4999999, 2}, {-7.6, -8}};
    for (const auto &c : halves)
        EXPECT_EQ(core::RoundHalfEven(c.value), c.expected) << c.value;

    EXPECT_EQ(core::Fix(-2.5), -2);
    EXPECT_EQ(core::Int(-2.5), -3);

    EXPECT_EQ(core::RoundToLong(2147483647.4), 2147483647);
    EXPECT_FALSE(core::RoundToLong(2147483647.5)); // rounds to 2147483648
    EXPECT_EQ(core::RoundToLong(-2147483648.5), -2147483647 - 1);
    EXPECT_FALSE(core::RoundToInteger(32767.5));
    EXPECT_EQ(core::RoundToInteger(-32768.0), -32768);
    EXPECT_EQ(core::RoundToByte(-0.5), 0);
    EXPECT_FALSE(core::RoundToByte(255.5));
    EXPECT_FALSE(core::RoundToLong(std::numeric_limits<double>::quiet_NaN()));

    // Currency: ten-thousandths, ties to the even one.
    EXPECT_EQ(core::ToCurrency(0.00025), 2);
    EXPECT_EQ(core::ToCurrency(0.00035), 4);
    EXPECT_EQ(core::ToCurrency(-1.5), -15000);
    EXPECT_EQ(core::ToCurrency(9.2e14), 9200000000000000000LL);
    EXPECT_FALSE(core::ToCurrency(9.3e14));
    EXPECT_FALSE(core::ToCurrency(std::numeric_limits<double>::infinity()));
}

TEST(VbMath, ParseDecimal)
{
    const struct {
        const char *text;
        double expected;
    } numbers[] = {
        {" 12.5 ", 12.5}, {"\t-3\t", -3}, {"1e3", 1000}, {"1E+3", 1000}, {"2.5e-3", 0.0025},
        {".5", 0.5},      {"5.", 5},      {"-.5", -0.5}, {"+7", 7},      {"007", 7},
        {"1e-400", 0},    {"0e999", 0},
        // Whole numbers either side of the short form's 15 digits.
        {"-123456789012345", -123456789012345.0}, {"12345678901234567", 12345678901234567.0},
    };
    for (const auto &c : numbers) {
        const auto value = core::ParseDecimal(QString::fromUtf8(c.text));
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(*value, c.expected) << c.text;
    }

    const char *notNumbers[] = {"", "  ", ".", "-", "+", "abc", "1.2.3", "1e", "1e+", "1,000",
                                "&H10", "12abc", "1 2", "１２", "1e400", "--1", "-+1", "12 3"};
    for (const char *text : notNumbers)
        EXPECT_FALSE(core::ParseDecimal(QString::fromUtf8(text))) << text;
}

TEST(VbMath, LeadingNumber)
{
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"1,234", 1}, {"  -2.5mm", -2.5}, {"150φ", 150}, {"1.2.3", 1.2}, {".5", 0.5},
        {"", 0},      {".", 0},           {"-", 0},      {"abc", 0},     {"１２", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::LeadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}
