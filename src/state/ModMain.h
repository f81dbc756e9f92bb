#pragma once

#include "core/Variant.h"

#include <QString>

#include <cstdint>

// The small shared procedures of the main module that every subsystem uses for
// messages and number texts. The boxes go through the message sink
// (state/MessageSink.h) and are titled with gstrSystemName as it is at
// the time of the call.
namespace modMain {

// Error, refusal or notice: the critical icon and the OK button alone.
void MsgError(const QString &prompt);

// From now on a settings file that cannot be written is said once a run:
// the file and the system's reason in an error box; later failures of the
// same file stay quiet.
void SaySettingsWriteFailuresOnce();

// Yes/No question with the question icon, Yes the default button: vbYes (6)
// or vbNo (7).
std::int32_t MsgYesNo(const QString &prompt);

// The same question with an Integer result.
int MsgYesNoInt(const QString &prompt);

// value rounded half away from zero to 3 decimals, in the shortest decimal
// text: 330 -> "330", 262.5 -> "262.5", 0.0625 -> "0.063".
QString FormatRound3(double value);

// A length in whole millimetres, halves away from zero.
double Round_Int(double value);

// Always 0, whatever it is given.
std::uint8_t Get_ZeroFlag(const core::Variant &first, const core::Variant &second);

} // namespace modMain
