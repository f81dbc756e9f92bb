#pragma once

#include "engine/NGKind.h"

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
NGKind Get_NGKind(std::uint8_t code);
// The text of the code's kind.
QString Get_NGName(std::uint8_t code);

} // namespace modVelkorCalc
