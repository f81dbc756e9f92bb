#pragma once

#include <QStringDecoder>
#include <QStringEncoder>

// The system code page of every file and database text: CP932, the Windows
// form of Shift-JIS. Never the plain "Shift_JIS" codec, which refuses Ⅱ, ㎡
// and ～. Converters are stateless: each call converts a whole text.
namespace core {

// Whether the platform's converters know CP932; checked once. Without it no
// file of the program can be read or written correctly.
bool Cp932Available();

QStringEncoder Cp932Encoder();
QStringDecoder Cp932Decoder();

} // namespace core
