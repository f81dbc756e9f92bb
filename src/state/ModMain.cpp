/*
 * Thin wrappers that title every box with gstrSystemName and send it through the message sink,
 * plus number helpers built on RoundEx. SaySettingsWriteFailuresOnce installs a notice on the
 * settings writer that reports each failing file once.
 */
#include "state/ModMain.h"

#include "core/CADProc.h"
#include "core/Ini.h"
#include "core/NumberText.h"
#include "state/Globals.h"
#include "state/MessageSink.h"

#include <QDir>
#include <QSet>

#include <memory>

namespace modMain {

void MsgError(const QString &prompt)
{
    state::ShowMessage(gstrSystemName, prompt, state::MessageIcon::Critical, state::MessageButtons::Ok);
}

void SaySettingsWriteFailuresOnce()
{
    // A shared pointer lets every copy of the lambda held by the settings writer use one set of
    // files already reported. Calling this function again starts a fresh, empty set.
    auto said = std::make_shared<QSet<QString>>();
    zPBIni::setWriteFailureNotice([said](const QString &file, const QString &reason) {
        // The file path as given is the key, so each distinct path is reported once.
        if (said->contains(file))
            return;
        said->insert(file);
        MsgError(QStringLiteral("設定を保存できませんでした。\n") + QDir::toNativeSeparators(file) + QStringLiteral("\n")
                 + reason);
    });
}

std::int32_t MsgYesNo(const QString &prompt)
{
    const int answer = state::ShowMessage(gstrSystemName, prompt, state::MessageIcon::Question,
                                          state::MessageButtons::YesNo);
    // A box with Yes and No alone cannot answer anything else.
    return answer == vbYes ? vbYes : vbNo;
}

int MsgYesNoInt(const QString &prompt)
{
    return MsgYesNo(prompt);
}

QString FormatRound3(double value)
{
    return core::NumberText(zPBCADProc::RoundEx(value, 3, 0));
}

double Round_Int(double value)
{
    return zPBCADProc::RoundEx(value, 0, 0);
}

std::uint8_t Get_ZeroFlag(const core::Variant &, const core::Variant &)
{
    return 0;
}

} // namespace modMain
