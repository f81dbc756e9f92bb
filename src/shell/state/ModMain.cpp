/*
 * Message boxes titled with gstrSystemName, a number text rounded to three decimals, and a flag
 * getter that answers 0 whatever it is given.
 */
#include "shell/state/ModMain.h"

#include "core/CADProc.h"
#include "core/NumberText.h"
#include "shell/state/Globals.h"
#include "shell/state/MessageSink.h"

namespace modMain {

void MsgError(const QString &prompt)
{
    shell::ShowMessage(gstrSystemName, prompt, shell::MessageIcon::Critical, shell::MessageButtons::Ok);
}

std::int32_t MsgYesNo(const QString &prompt)
{
    const int answer = shell::ShowMessage(gstrSystemName, prompt, shell::MessageIcon::Question,
                                          shell::MessageButtons::YesNo);
    // A box with Yes and No alone cannot answer anything else.
    return answer == vbYes ? vbYes : vbNo;
}

// The same answer as MsgYesNo, vbYes or vbNo, as a plain int.
int MsgYesNoInt(const QString &prompt)
{
    return MsgYesNo(prompt);
}

// Rounds to three places with RoundEx first, then turns the result into text with
// core::NumberText.
QString FormatRound3(double value)
{
    return core::NumberText(zPBCADProc::RoundEx(value, 3, 0));
}

std::uint8_t Get_ZeroFlag(const core::Variant &, const core::Variant &)
{
    return 0;
}

} // namespace modMain
