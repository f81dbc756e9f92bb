#include "core/NumberText.h"

#include <charconv>
#include <cmath>

namespace core {

QString NumberText(double value, LeadingZero zero)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0

    // "%.15G" semantics: the general form switches to the exponent form when
    // the decimal exponent is below -4 or at least the precision.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    text.replace(QLatin1Char('e'), QLatin1Char('E'));

    if (zero == LeadingZero::Drop) {
        if (text.startsWith(QLatin1String("0.")))
            text.remove(0, 1);
        else if (text.startsWith(QLatin1String("-0.")))
            text.remove(1, 1);
    }
    return text;
}

} // namespace core
