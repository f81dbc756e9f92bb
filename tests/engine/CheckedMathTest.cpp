/*
 * Tests the checked arithmetic helpers and the conversions to 16-bit, 32-bit and byte integers.
 * Each throws EngineFault on an undefined, non-finite or out-of-range result, and otherwise
 * returns the plain value.
 */
#include "engine/CheckedMath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

using namespace engine;

namespace {

TEST(CheckedMath, FaultsWhereTheOriginalStopped)
{
    // Named lambdas let one loop expect a throw from each, and SCOPED_TRACE names the case that
    // fails. 32767.5 rounds to the even 32768, just past the 16-bit maximum; 255.5 rounds to 256,
    // past a byte.
    const struct
    {
        const char *name;
        std::function<double()> op;
    } faults[] = {
        {"x / 0", [] { return checkedDiv(1, 0); }},
        {"0 / 0", [] { return checkedDiv(0, 0); }},
        {"quotient overflow", [] { return checkedDiv(DBL_MAX, 0.5); }},
        {"sqrt of negative", [] { return checkedSqrt(-1e-12); }},
        {"0 ^ -1", [] { return checkedPow(0, -1); }},
        {"(-8) ^ (1/3)", [] { return checkedPow(-8, 1.0 / 3.0); }},
        {"power overflow", [] { return checkedPow(10, 400); }},
        {"product overflow", [] { return checkedFinite(DBL_MAX * 2); }},
        {"Integer 32767.5", [] { return double(toInt16(32767.5)); }},
        {"Integer -32769", [] { return double(toInt16(-32769)); }},
        {"Long 2^31", [] { return double(toInt32(2147483648.0)); }},
        {"Byte -1", [] { return double(toByte(-1)); }},
        {"Byte 255.5", [] { return double(toByte(255.5)); }},
    };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.name);
        EXPECT_THROW(f.op(), EngineFault);
    }
}

TEST(CheckedMath, ValidOperationsGiveTheirValues)
{
    EXPECT_EQ(checkedDiv(1, 4), 0.25);
    EXPECT_EQ(checkedSqrt(0), 0);
    EXPECT_EQ(checkedSqrt(2.25), 1.5);
    EXPECT_EQ(checkedPow(0, 0), 1);
    EXPECT_EQ(checkedPow(-2, 3), -8);
    EXPECT_EQ(checkedPow(0.25, 0.5), 0.5);
    // Assignments to whole-number types round half to even.
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt16(-3.5), -4);
    // -32768.4 rounds to -32768, the lowest 16-bit value, so unlike -32769 it does not fault.
    EXPECT_EQ(toInt16(-32768.4), -32768);
    EXPECT_EQ(toInt32(1e9 + 0.5), 1000000000);
    // 254.5 rounds to the even 254, where 255.5 above rounds to 256 and faults.
    EXPECT_EQ(toByte(254.5), 254);
}

} // namespace
