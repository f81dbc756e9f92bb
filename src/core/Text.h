#pragma once

#include <QString>

namespace core {

// A text written in the source: the sources are UTF-8, so their Japanese
// literals become text through this one call. A file brings it in with
// `using core::q;`.
inline QString q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace core
