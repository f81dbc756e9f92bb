#pragma once

#include "catalog/Database.h"
#include "core/Variant.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

// How the fields of a Jet row are turned into values: from the stored bytes by
// column type, never through a text form, so numbers keep every bit.
namespace catalog::jet {

// Jet 3 files keep texts in the system code page (Shift-JIS on the machines
// the data come from); Jet 4 files keep UCS-2, optionally "Unicode compressed".
enum class TextEncoding { CodePage, Unicode };

// The value of a fixed-size field of the given type (Byte, Integer, Long,
// Currency, Single, Double, DateTime), from its little-endian bytes. nullopt
// when the bytes are too few for the type, for a date outside the years 100 to
// 9999, and for any other type.
std::optional<core::Variant> fixedValue(DbColumnType type, QByteArrayView bytes);

// The text of a Text or Memo field, exactly as stored.
QString text(QByteArrayView bytes, TextEncoding encoding);

// An OLE automation date (days since 1899-12-30; the fraction, taken without
// its sign, is the time of day) as local date and time, to the millisecond.
// Invalid for values outside the years 100 to 9999.
QDateTime dateTimeFromOle(double oleDate);

} // namespace catalog::jet
