#pragma once

#include "core/Variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The small value helpers every subsystem leans on: conversions that never
// fail (a value that does not convert gives a neutral result), RoundCy, text
// splits, the digit-run sort key, exchanges and the list cleaners.
//
// The conversions take a core::Variant, so texts, numbers, Booleans and
// database fields (Null included) are passed as they are: CDblSafe(text),
// CLngSafe(2.5), CStrSafe(field). Numbers are read locale-independently with
// "." as the point (core::ParseDecimal). A Double that is not finite does not
// convert.
//
// Arrays count from 1: the data lie in slots 1 to count, slot 0 exists
// and is not data (a vector of count + 1 elements).
namespace zPBComProc {

// Boolean: 0 is False, every other number True; the texts "True" and "False"
// (any letter case) and numeric texts convert. False when it does not convert.
bool CBoolSafe(const core::Variant &value);

// Whole numbers: rounded half to even (CLngSafe("2.5") is 2), 0 when the value
// does not convert or the rounded value is outside the type's range.
std::uint8_t CByteSafe(const core::Variant &value);
std::int16_t CIntSafe(const core::Variant &value);
std::int32_t CLngSafe(const core::Variant &value);

// Double; 0 when it does not convert (empty text, Null, any non-number).
// True gives -1.
double CDblSafe(const core::Variant &value);

// Text: a number in its standard text form (core::NumberText), a Boolean as
// "True" / "False", Empty and Null as the empty text.
QString CStrSafe(const core::Variant &value);

// The Double written with 15 significant digits and read back, which removes
// binary noise (0.1 + 0.2 gives 0.3). 0 for a value that is not finite.
double CleanDbl(double value);

// Rounding with RoundEx's digits and modes (core/CADProc.h), but the scaled
// value is first made a Currency (ten-thousandths, ties to even), so noise
// just below a whole number counts as that number: RoundCy(0.285, 2, 0) is
// 0.29. When the Currency overflows the value comes back unchanged; a value
// that is not finite gives 0.
double RoundCy(double value, int digits, int mode);

// The character conversions of StrConvSafe.
inline constexpr int vbNarrow = 8;       // full-width forms to half-width
inline constexpr int vbUnicode = 64;     // code-page bytes back to text
inline constexpr int vbFromUnicode = 128; // text to the bytes of the code page

// Converts text with one of the modes above. A byte string (the result of
// vbFromUnicode, the input of vbUnicode) holds one byte per character (U+0000
// to U+00FF) of the system code page CP932, so its length is the byte count.
// Characters CP932 cannot hold become "?". Any other mode, and a vbUnicode
// input that is no byte string, give the text unchanged.
QString StrConvSafe(const QString &text, int mode);

// Length of text in bytes of the system code page: 1 for ASCII and half-width
// katakana, 2 for the double-byte characters.
int AnsiByteLength(const QString &text);

// Splits text at every occurrence of delimiter (letter case ignored) into
// parts 0 to n (empty parts kept) and gives n, the number of delimiters found.
// The empty text gives one empty part and 0; so does an empty delimiter give
// the whole text as its one part.
std::int32_t SplitStr(const QString &text, const QString &delimiter, QStringList &parts);

// A digit layout "whole.decimals": "8.5" gives 8 and 5, "4" gives 4
// and 0, "abc" 0 and 0 (each part through CLngSafe).
void SplitDigitFormat(const QString &text, std::int32_t &wholeDigits, std::int32_t &decimalDigits);

// The key under which names holding numbers sort by the value of the numbers
// (G2 before G10). Each run of digits ("0"-"9" and ".") is left-padded with
// zeros to its width: width for every run when maxRuns >= 1 (the text from run
// maxRuns on is kept as it is), else width - n for run n (the rest kept once
// that width reaches 0). A text starting with a non-digit gets a leading run
// of nines, whose last digit tells the position of that first character in
// charList when charList is not empty. With width 8 and maxRuns 0: "G1" gives
// "99999999G0000001", "" gives "00000000".
QString FormatDigitRuns(const QString &text, int width, int maxRuns, const QString &charList);

void SwapInt(int &a, int &b);
void SwapLng(std::int32_t &a, std::int32_t &b);
void SwapStr(QString &a, QString &b);

// Sorts slots 1 to count ascending and drops repeated values; values and count
// are replaced (the vector keeps count + 1 elements). A count below 2 changes
// nothing; a count beyond the vector is refused (false, nothing changed).
bool SortUniqueLng(std::vector<std::int32_t> &values, std::int32_t &count);

// Sorts slots 1 to count ascending, then removes one occurrence of values for
// every entry of removal (slots 1 to removalCount, sorted ascending in place as
// well). With removalCount below 1 the values are only sorted. False, with
// nothing changed, when a count lies beyond its vector.
bool SortExceptLng(std::vector<std::int32_t> &values, std::int32_t &count,
                   std::vector<std::int32_t> &removal, std::int32_t removalCount);

// As SortUniqueLng for Doubles: a value is kept when it lies at least
// tolerance from the last kept value (1.0, 1.4, 1.8 with 0.5 keep 1.0 and 1.8);
// with tolerance 0 when it differs at all. The values are not cleaned first.
bool SortUniqueDbl(std::vector<double> &values, std::int32_t &count, double tolerance);

} // namespace zPBComProc
