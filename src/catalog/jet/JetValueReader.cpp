#include "catalog/jet/JetValueReader.h"

#include "core/Cp932.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace catalog::jet {

namespace {

// Jet stores every number little-endian, as does every machine we build for;
// memcpy keeps the read aligned and free of aliasing trouble.
template<typename T>
T readLittleEndian(QByteArrayView bytes)
{
    static_assert(std::endian::native == std::endian::little);
    T value;
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

constexpr qint64 MsecsPerDay = 86'400'000;
// 0100-01-01 and 9999-12-31, the range Jet accepts for dates.
constexpr double FirstOleDay = -657'434.0;
constexpr double LastOleDay = 2'958'465.0;

QString unicodeText(QByteArrayView bytes)
{
    QString out;
    // A leading FF FE marks "Unicode compression": runs of characters below
    // U+0100 kept as single bytes, each 00 byte switching between that and
    // plain two-byte UCS-2. The text starts in the one-byte mode.
    if (bytes.size() >= 2 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xFE) {
        bool compressed = true;
        qsizetype i = 2;
        out.reserve(bytes.size() - 2);
        while (i < bytes.size()) {
            const quint8 b = quint8(bytes[i]);
            if (b == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                out.append(QChar(char16_t(b)));
                ++i;
            } else if (i + 1 < bytes.size()) {
                out.append(QChar(char16_t(b | quint8(bytes[i + 1]) << 8)));
                i += 2;
            } else {
                break; // an odd byte at the end carries no character
            }
        }
        return out;
    }
    out.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out.append(QChar(char16_t(quint8(bytes[i]) | quint8(bytes[i + 1]) << 8)));
    return out;
}

QString codePageText(QByteArrayView bytes)
{
    return core::Cp932Decoder().decode(bytes);
}

} // namespace

QDateTime dateTimeFromOle(double oleDate)
{
    if (!std::isfinite(oleDate) || oleDate < FirstOleDay || oleDate >= LastOleDay + 1.0)
        return {};
    const double wholeDays = std::trunc(oleDate);
    qint64 msecs = std::llround(std::fabs(oleDate - wholeDays) * double(MsecsPerDay));
    qint64 days = qint64(wholeDays);
    if (msecs >= MsecsPerDay) { // rounded up to the next midnight
        msecs -= MsecsPerDay;
        ++days;
    }
    const QDate date = QDate(1899, 12, 30).addDays(days);
    if (date.year() > 9999)
        return {};
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

std::optional<core::Variant> fixedValue(DbColumnType type, QByteArrayView bytes)
{
    const auto enough = [&](qsizetype n) { return bytes.size() >= n; };
    switch (type) {
    case DbColumnType::Byte:
        if (!enough(1))
            return std::nullopt;
        return core::Variant(std::int64_t(readLittleEndian<std::uint8_t>(bytes)));
    case DbColumnType::Integer:
        if (!enough(2))
            return std::nullopt;
        return core::Variant(std::int64_t(readLittleEndian<std::int16_t>(bytes)));
    case DbColumnType::Long:
        if (!enough(4))
            return std::nullopt;
        return core::Variant(std::int64_t(readLittleEndian<std::int32_t>(bytes)));
    case DbColumnType::Currency:
        // A whole number of ten-thousandths; the quotient is the Double nearest
        // to the decimal amount.
        if (!enough(8))
            return std::nullopt;
        return core::Variant(double(readLittleEndian<std::int64_t>(bytes)) / 10000.0);
    case DbColumnType::Single:
        if (!enough(4))
            return std::nullopt;
        return core::Variant(double(readLittleEndian<float>(bytes)));
    case DbColumnType::Double:
        if (!enough(8))
            return std::nullopt;
        return core::Variant(readLittleEndian<double>(bytes));
    case DbColumnType::DateTime: {
        if (!enough(8))
            return std::nullopt;
        const QDateTime when = dateTimeFromOle(readLittleEndian<double>(bytes));
        if (!when.isValid())
            return std::nullopt;
        return core::Variant(when);
    }
    case DbColumnType::Boolean:
    case DbColumnType::Text:
    case DbColumnType::Memo:
    case DbColumnType::Other:
        break;
    }
    return std::nullopt;
}

QString text(QByteArrayView bytes, TextEncoding encoding)
{
    return encoding == TextEncoding::Unicode ? unicodeText(bytes) : codePageText(bytes);
}

} // namespace catalog::jet
