#pragma once

#include "core/Variant.h"

#include <QString>

#include <cstdint>

// Result codes of the hole check: 0 passes, every other code names one reason
// for refusal. The NG kind is the short label the engine chooses remedies and
// rings by, and that the lists and reports show.
namespace modVelkorCalc {

// Fixed message of a code; codes 18, 28 and 30 to 255 have none ("").
QString Get_ErrorText(std::uint8_t code);

// NG kind of a code: "なし", "Lh_NG", "はり成NG", "e_NG", "P_NG", "Q_NG", "幅厚比NG",
// "塑性化_NG", "N_NG", "無補強" or "NG"; codes 30 to 255 are "Lh_NG".
QString Get_NGName(std::uint8_t code);

// Picks one of two triples by beam kind: kind 1 (小梁) takes (d, e, f), every
// other kind (a, b, c).
void Select_ByGirderKind(std::uint8_t kind, double a, double b, double c, double d, double e,
                         double f, double &r1, double &r2, double &r3);

// A Variant holding the second Byte; the first is ignored, as in the original.
core::Variant CVarByte(std::uint8_t unused, std::uint8_t value);

} // namespace modVelkorCalc
