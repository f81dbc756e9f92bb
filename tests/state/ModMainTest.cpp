/*
 * Tests modMain's helpers: rounding to three decimals for display, the message boxes, and the
 * one-time notice of settings that cannot be written. Messages go to the sink in force: a
 * RecordingMessageSink installed by a ScopedMessageSink keeps each message's title, text, icon and
 * buttons and answers questions from its queue, and once the scope ends the stderr sink answers
 * No. The settings test writes through zPBIni to a read-only file with the Qt translation
 * installed, and expects one critical message for each file that fails.
 */
#include "state/ModMain.h"

#include "core/Ini.h"
#include "core/QtTranslation.h"
#include "state/Globals.h"
#include "state/MessageSink.h"
#include "support/TestApp.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using state::MessageButtons;
using state::MessageIcon;

TEST(ModMain, FormatRound3)
{
    // A fourth decimal of 5 rounds away from zero (0.0625 gives 0.063, -0.0625 gives -0.063),
    // trailing zeros and a bare point are dropped (330, 2), and 0.1 + 0.2 shows as 0.3.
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
    // Answers are used in order, one for each question; MsgError takes none, so the first MsgYesNo
    // gets vbYes (6).
    recorder.answers = {vbYes, vbNo};
    state::ScopedMessageSink installed(recorder);
    const QString savedName = gstrSystemName;

    gstrSystemName = QStringLiteral("サルドーラ工法検討システム4");
    modMain::MsgError(QStringLiteral("データがありません"));
    EXPECT_EQ(modMain::MsgYesNo(QStringLiteral("削除しますか？")), 6);
    // The title is read when each message is shown, so messages 0 and 2 carry different names.
    gstrSystemName = QStringLiteral("ベルコールⅢ工法検討システム4");
    EXPECT_EQ(modMain::MsgYesNoInt(QStringLiteral("再引き当てしますか？")), 7);
    EXPECT_EQ(modMain::MsgYesNo(QStringLiteral("終了しますか？")), 7); // queue used up: No
    // Put back so later tests see the name they expect.
    gstrSystemName = savedName;

    // Four messages: the question asked after the queue ran out is recorded too.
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

// Settings that cannot be written are said once for each file, with the file
// and the reason, in Japanese as a refused save says it; a value refused
// before the file was touched is no failure.
TEST(ModMain, ASettingsFileThatCannotBeWrittenIsSaidOnce)
{
    // The translation supplies the Japanese reason text of the refused save.
    testsupport::testApp<QCoreApplication>();
    ASSERT_TRUE(core::InstallQtTranslation(*QCoreApplication::instance()));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString locked = dir.filePath(QStringLiteral("Velkor3.ini"));
    QFile f(locked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[frmMain]\r\nWindowState=0\r\n");
    f.close();
    // Owner read only: every write to this file is refused.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner));
    state::RecordingMessageSink recorder;
    state::ScopedMessageSink installed(recorder);
    modMain::SaySettingsWriteFailuresOnce();

    zPBIni ini;
    ini.setPrpFileName(locked);
    ini.setPrpSecName(QStringLiteral("frmMain"));
    ini.Write_Value(QStringLiteral("key\r\nbroken"), 1);
    EXPECT_TRUE(recorder.messages.isEmpty());
    // Three refused changes to one file give a single message.
    ini.Write_Value(QStringLiteral("WindowState"), 2);
    ini.Write_StrValue(QStringLiteral("Top"), QStringLiteral("10"));
    ini.Delete_SecName(QString());
    ASSERT_EQ(recorder.texts(), QStringList{QStringLiteral("設定を保存できませんでした。\n") + locked + QStringLiteral("\n")
                                            + QStringLiteral("許可されていません")});
    EXPECT_EQ(recorder.messages.front().icon, MessageIcon::Critical);
    // The file still holds its first value, so none of the writes reached it.
    EXPECT_EQ(ini.Read_Int(QStringLiteral("WindowState"), 9), 0);

    // Another file that fails is said too: a file stands where its folder should.
    ini.setPrpFileName(locked + QStringLiteral("/inner.ini"));
    ini.setPrpSecName(QStringLiteral("frmMain"));
    // Another file name, so a second message.
    ini.Write_Value(QStringLiteral("WindowState"), 2);
    EXPECT_EQ(recorder.messages.size(), 2);
    // The notice is set through a static setter, so it is cleared here to keep it out of later
    // tests.
    zPBIni::setWriteFailureNotice({});
}
