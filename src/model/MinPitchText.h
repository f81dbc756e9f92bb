#pragma once

#include <QString>

namespace modMain {

// The smallest centre distance (mm, as text rounded to 3 decimals) at which
// the ring mark2 may stand next to the ring mark1 in a beam of the given
// structure (2 SRC造, anything else S造), by the pitch factors of floor 1 of
// the open project; empty when either mark is not in the catalogue.
QString Get_MinPitchText(const QString &mark1, const QString &mark2, int structure);

} // namespace modMain
