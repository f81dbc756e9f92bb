#include "core/ComProc.h"

#include "core/NumberText.h"
#include "core/PowersOfTen.h"
#include "core/RoundOffset.h"
#include "core/VbMath.h"

#include <cmath>
#include <limits>
#include <optional>

namespace zPBComProc {

namespace {

using core::Variant;

// A date as the files count it: days since 1899-12-30, the time
// of day as the fraction (for dates before the epoch the fraction still counts
// away from zero, -1.25 is 1899-12-29 06:00).
std::optional<double> dateSerial(const QDateTime &t)
{
    if (!t.isValid())
        return std::nullopt;
    const double days = double(QDate(1899, 12, 30).daysTo(t.date()));
    const double fraction = t.time().msecsSinceStartOfDay() / 86400000.0;
    return days >= 0 ? days + fraction : days - fraction;
}

// The numeric value the standard conversions see in a value: Empty is 0, True
// -1; Null, a text that is no number and a non-finite Double have none.
std::optional<double> numberOf(const Variant &value)
{
    switch (value.type()) {
    case Variant::Type::Empty:
        return 0.0;
    case Variant::Type::Null:
        return std::nullopt;
    case Variant::Type::Boolean:
        return value.toBool() ? -1.0 : 0.0;
    case Variant::Type::Integer:
        return double(value.toInteger());
    case Variant::Type::Double:
        if (!std::isfinite(value.toDouble()))
            return std::nullopt;
        return value.toDouble();
    case Variant::Type::String:
        return core::ParseDecimal(value.toString());
    case Variant::Type::DateTime:
        return dateSerial(value.toDateTime());
    }
    return std::nullopt;
}

// Whole-number conversions read Integer values directly so that large 64-bit
// values are range checked exactly, not through a Double.
template<typename T>
T wholeNumber(const Variant &value, std::optional<T> (*round)(double))
{
    if (value.type() == Variant::Type::Integer) {
        const std::int64_t i = value.toInteger();
        if (i < std::int64_t(std::numeric_limits<T>::min()) || i > std::int64_t(std::numeric_limits<T>::max()))
            return 0;
        return T(i);
    }
    const auto number = numberOf(value);
    if (!number)
        return 0;
    return round(*number).value_or(T(0));
}

QString dateText(const QDateTime &t)
{
    // The short date and long time of the system locale (Japanese: 2024/01/05
    // 9:03:07); the midnight time and the epoch date are left out.
    const bool hasDate = t.date() != QDate(1899, 12, 30);
    const bool hasTime = t.time().msecsSinceStartOfDay() != 0;
    QString text;
    if (hasDate || !hasTime)
        text = t.date().toString(QStringLiteral("yyyy/MM/dd"));
    if (hasTime) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += t.time().toString(QStringLiteral("H:mm:ss"));
    }
    return text;
}

} // namespace

bool CBoolSafe(const core::Variant &value)
{
    if (value.type() == Variant::Type::Boolean)
        return value.toBool();
    if (value.type() == Variant::Type::String) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    const auto number = numberOf(value);
    return number && *number != 0;
}

std::uint8_t CByteSafe(const core::Variant &value)
{
    return wholeNumber<std::uint8_t>(value, core::RoundToByte);
}

std::int16_t CIntSafe(const core::Variant &value)
{
    return wholeNumber<std::int16_t>(value, core::RoundToInteger);
}

std::int32_t CLngSafe(const core::Variant &value)
{
    return wholeNumber<std::int32_t>(value, core::RoundToLong);
}

double CDblSafe(const core::Variant &value)
{
    return numberOf(value).value_or(0.0);
}

QString CStrSafe(const core::Variant &value)
{
    switch (value.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null:
        return {};
    case Variant::Type::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Variant::Type::Integer:
        return QString::number(value.toInteger());
    case Variant::Type::Double:
        return core::NumberText(value.toDouble());
    case Variant::Type::String:
        return value.toString();
    case Variant::Type::DateTime:
        return value.toDateTime().isValid() ? dateText(value.toDateTime()) : QString();
    }
    return {};
}

double CleanDbl(double value)
{
    return core::ParseDecimal(core::NumberText(value)).value_or(0.0);
}

double RoundCy(double value, int digits, int mode)
{
    if (!std::isfinite(value))
        return 0;
    const double scale = core::PowerOfTen(digits);
    const double unscale = core::PowerOfTen(-digits);
    const double x = core::RoundOffset(value, scale, mode);
    const auto currency = core::ToCurrency(x);
    if (!currency || !std::isfinite(scale) || !std::isfinite(unscale))
        return value;
    // Integer division truncates towards zero, as Fix does.
    const double result = double(*currency / 10000) * unscale;
    return std::isfinite(result) ? result : value;
}

} // namespace zPBComProc
