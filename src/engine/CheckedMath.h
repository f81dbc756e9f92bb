#pragma once

#include <cstdint>
#include <stdexcept>

// Arithmetic of the hole check engine with its run-time faults made
// explicit. Where a calculation cannot go on after a division by zero, a
// square root or power out of domain, an overflow of a Double or of a 16-bit
// Integer, these helpers throw EngineFault; the candidate level catches it and
// turns it into result code 13 ("その他のエラー"). No inf or NaN ever leaves them,
// so no comparison of the engine sees one.
namespace engine {

class EngineFault : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// a / b; b == 0 (also 0 / 0) and a quotient beyond the Double range fault.
double checkedDiv(double a, double b);

// Square root; a negative argument faults.
double checkedSqrt(double x);

// base ^ exponent with the power operator's faults: 0 raised to a negative
// power, a negative base with a fractional exponent and an overflowing
// result fault. 0 ^ 0 is 1.
double checkedPow(double base, double exponent);

// The value itself when it is finite, else a fault: guards the result of a
// product or sum that may have left the Double range.
double checkedFinite(double x);

// Assignment of a Double to a 16-bit Integer: rounded half to even, a value
// outside -32768 .. 32767 faults.
std::int16_t toInt16(double x);

// Assignment of a Double to a 32-bit Long, same rules.
std::int32_t toInt32(double x);

// Assignment of a Double to a Byte: rounded half to even, outside 0 .. 255 faults.
std::uint8_t toByte(double x);

} // namespace engine
