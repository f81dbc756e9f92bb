#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace core {

std::string_view NumberText(double value, LeadingZero zero, NumberChars &buffer)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return "0"; // also for -0
    // Whole numbers of up to 15 digits, most numbers of a project file, are
    // written as such in the general form: the integer conversion gives the
    // same characters.
    if (std::abs(value) < 1e15 && value == std::trunc(value)) {
        char *const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), qint64(value)).ptr;
        return std::string_view(buffer.data(), std::size_t(end - buffer.data()));
    }

    // "%.15G" semantics: the general form switches to the exponent form when
    // the decimal exponent is below -4 or at least the precision.
    char *begin = buffer.data();
    char *const end = std::to_chars(begin, begin + buffer.size(), value, std::chars_format::general, 15).ptr;
    std::replace(begin, end, 'e', 'E');
    if (zero == LeadingZero::Drop) {
        if (end - begin >= 2 && begin[0] == '0' && begin[1] == '.') {
            ++begin;
        } else if (end - begin >= 3 && begin[0] == '-' && begin[1] == '0' && begin[2] == '.') {
            begin[1] = '-';
            ++begin;
        }
    }
    return std::string_view(begin, std::size_t(end - begin));
}

QString NumberText(double value, LeadingZero zero)
{
    NumberChars buffer;
    const std::string_view text = NumberText(value, zero, buffer);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace core
