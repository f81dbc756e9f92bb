#include "state/ModMain.h"

#include "state/Globals.h"
#include "state/MessageSink.h"

#include <gtest/gtest.h>

using state::MessageButtons;
using state::MessageIcon;

TEST(ModMain, FormatRound3)
{
    const struct {
        double value;
        const char *expected;
    } cases[] = {
        {330, "330"},       {262.5, "262.5"}, {0.0625, "0.063"}, {-0.0625, "-0.063"},
        {2, "2"},           {1.25, "1.25"},   {0.0004, "0"},     {1234.56789, "1234.568"},
        {0.1 + 0.2, "0.3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(modMain::FormatRound3(c.value), QString::fromUtf8(c.expected)) << c.value;
}

TEST(ModMain, MessagesAreTitledWithTheSystemNameOfTheMoment)
{
    state::RecordingMessageSink recorder;
    recorder.answers = {vbYes, vbNo};
    state::ScopedMessageSink installed(recorder);
    const QString savedName = gstrSystemName;

    gstrSystemName = QStringLiteral("サルドーラ工法検討システム4");
    modMain::MsgError(QStringLiteral("データがありません"));
    EXPECT_EQ(modMain::MsgYesNo(QStringLiteral("削除しますか？")), 6);
    gstrSystemName = QStringLiteral("ベルコールⅢ工法検討システム4");
    EXPECT_EQ(modMain::MsgYesNoInt(QStringLiteral("再引き当てしますか？")), 7);
    EXPECT_EQ(modMain::MsgYesNo(QStringLiteral("終了しますか？")), 7); // queue used up: No
    gstrSystemName = savedName;

    ASSERT_EQ(recorder.messages.size(), 4);
    const auto &error = recorder.messages[0];
    EXPECT_EQ(error.title, QStringLiteral("サルドーラ工法検討システム4"));
    EXPECT_EQ(error.text, QStringLiteral("データがありません"));
    EXPECT_EQ(error.icon, MessageIcon::Critical);
    EXPECT_EQ(error.buttons, MessageButtons::Ok);
    const auto &question = recorder.messages[2];
    EXPECT_EQ(question.title, QStringLiteral("ベルコールⅢ工法検討システム4"));
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
}

TEST(ModMain, WithoutAnInstalledSinkQuestionsAreDeclined)
{
    state::RecordingMessageSink recorder;
    {
        state::ScopedMessageSink installed(recorder);
    }
    // The scope put the stderr sink back: No, and nothing recorded.
    EXPECT_EQ(modMain::MsgYesNo(QStringLiteral("上書きしますか？")), vbNo);
    EXPECT_TRUE(recorder.messages.isEmpty());
}
