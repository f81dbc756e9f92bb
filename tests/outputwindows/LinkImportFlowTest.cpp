#include "outputwindows/LinkCommands.h"
#include "outputwindows/LinkDialogs.h"

#include "core/TextFile.h"
#include "evaluation/EngineService.h"
#include "evaluation/NewProject.h"
#include "support/LinkRow.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace shelltest;
using testsupport::linkRow;

namespace {

// Answers every request with the single candidate 150S, marked as chosen.
class PassingEngine final : public modDummy::EngineService
{
public:
    SleeveJudgement run(const modDummy::EngineRequest &) override
    {
        SleeveCandidate c;
        c.Mark = q("150S");
        c.Type = 8;
        c.Result.W = 8;
        SleeveJudgement j;
        j.Candidates = {c};
        j.Chosen = 1;
        return j;
    }
};

} // namespace

class LinkImportFlow : public Shell
{
protected:
    void TearDown() override
    {
        // These hooks are static, so clearing them keeps one test's handlers out of the next.
        dlgCSVStart::modalHook() = nullptr;
        dlgCSVImport_Setting::modalHook() = nullptr;
        dlgCSVImport_Check::modalHook() = nullptr;
        Shell::TearDown();
    }
    QString file(const QVector<QStringList> &dataRows)
    {
        QStringList lines{q("// 24/01/15 物件A"), q("VER,1.0"), q("ABSOL,0,0,0"), q("t")};
        for (const QStringList &r : dataRows)
            lines << r.join(QLatin1Char(','));
        lines << q("END");
        const QString path = dir.filePath(q("link.csv"));
        EXPECT_EQ(core::TextFile::writeLines(path, lines), core::FileStatus::Ok);
        return path;
    }
    PassingEngine engine;
    modDummy::EngineServiceOverride use{engine};
};

TEST_F(LinkImportFlow, SettingsDialog)
{
    dlgCSVImport_Setting::modalHook() = [&](dlgCSVImport_Setting &d) {
        EXPECT_EQ(d.windowTitle(), q("インポート条件設定"));
        auto *pitch = d.findChild<QLineEdit *>(q("txtVQ_Pitch_1"));
        auto *note = d.findChild<QLabel *>(q("picPitch_S"));
        // The warning label starts hidden and the R type box starts disabled.
        EXPECT_FALSE(note->isVisibleTo(&d));
        EXPECT_FALSE(d.findChild<QCheckBox *>(q("chkUseTypeR"))->isEnabled());
        // 1.49 is under the 1.5 minimum, so the note appears as soon as the text changes.
        pitch->setText(q("1.49"));
        EXPECT_TRUE(note->isVisibleTo(&d));
        EXPECT_EQ(note->text(), q("1.5以上の数値を入力してください"));
        // Escape and Return do not close the dialog, and prpCancel stays true. OK with the bad
        // pitch is refused as well.
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_TRUE(d.prpCancel());
        d.cmdOK_Click();
        EXPECT_TRUE(d.prpCancel());
        pitch->setText(q("2"));
        // A negative ratio is refused as the pitch was.
        auto *mainU = d.findChild<QLineEdit *>(q("txtHole_Input_U_1"));
        // A negative value shows the picR_S warning, and OK is refused again.
        mainU->setText(q("-1"));
        EXPECT_TRUE(d.findChild<QLabel *>(q("picR_S"))->isVisibleTo(&d));
        d.cmdOK_Click();
        EXPECT_TRUE(d.prpCancel());
        mainU->setText(q("2"));
        d.findChild<QLineEdit *>(q("txtHole_Input_D_2"))->setText(q("6"));
        d.findChild<QCheckBox *>(q("chkUseTypeB"))->setChecked(false);
        // With every value valid, OK clears prpCancel and the read-back values match the edits.
        d.cmdOK_Click();
        EXPECT_FALSE(d.prpCancel());
        EXPECT_EQ(d.prpValue_VQ_Pitch_S(), 2);
        EXPECT_EQ(d.prpValue_Hole_Input_D_2(), 6);
        EXPECT_EQ(d.prpCheck_Use_B(), 0);
    };
    // The returned settings carry the accepted values. UseR keeps its default of 1 because its box
    // was disabled.
    const std::optional<modMain::LinkImportSettings> s = dlgCSVImport_Setting::ShowOver(nullptr);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->PitchS, 2);
    EXPECT_EQ(s->SubD, 6);
    EXPECT_EQ(s->UseB, 0);
    EXPECT_EQ(s->UseR, 1);
    // Each of the two refused OKs showed one message. The first is critical and the last asks for
    // a positive number.
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(messages.messages.front().icon, state::MessageIcon::Critical);
    EXPECT_EQ(messages.texts().back(), q("正の数値を入力してください"));

    // Every showing starts from the defaults; cancelling gives nothing.
    dlgCSVImport_Setting::modalHook() = [&](dlgCSVImport_Setting &d) {
        EXPECT_EQ(d.findChild<QLineEdit *>(q("txtVQ_Pitch_1"))->text(), q("1.5"));
        d.cmdCancel_Click();
    };
    EXPECT_FALSE(dlgCSVImport_Setting::ShowOver(nullptr));
}

TEST_F(LinkImportFlow, ImportReplacesTheProjectOnlyWhenConfirmed)
{
    auto w = window();
    outputwindows::InstallLinkCommands(*w);
    clsVELKORData *before = gclsVelkorData.get();
    const QString path = file({linkRow(), linkRow({{1, q("2")}, {59, q("3000")}}), linkRow({{56, q("NO")}})});

    // Declining the disclaimer leaves the project alone.
    dlgCSVStart::modalHook() = [](dlgCSVStart &d) { d.btnCancel_Click(); };
    w->tbrMain_ToolClick(q("ID_CSV_Read"));
    EXPECT_EQ(gclsVelkorData.get(), before);

    // Accepted, the check first refuses the error row, then it is excluded.
    dlgCSVStart::modalHook() = [](dlgCSVStart &d) { d.btnOK_Click(); };
    // dialogs.answers gives the file dialog the path. messages.answers gives vbOK to the final
    // confirmation.
    dialogs.answers = {{path, 1}};
    dlgCSVImport_Setting::modalHook() = [](dlgCSVImport_Setting &d) { d.cmdOK_Click(); };
    int shown = 0;
    dlgCSVImport_Check::modalHook() = [&](dlgCSVImport_Check &d) {
        ++shown;
        auto *grid = d.findChild<QTableWidget *>(q("grdDisp_Data"));
        EXPECT_EQ(grid->rowCount(), 3);
        EXPECT_EQ(grid->item(0, 1)->text(), q("5"));
        EXPECT_EQ(grid->item(0, 5)->text(), q("H400x200x8x13"));
        // The notices of a row name the line it stands on in the file (the
        // window's catalogue has no rings: every diameter is raised).
        d.grdDisp_Data_RowColChange(2);
        EXPECT_EQ(d.findChild<QTableWidget *>(q("grdDisp_Critical_Girder"))->item(1, 1)->text(),
                  q("7行目: 無補強、在来工法で設定された孔は読込みません。"));
        d.cmdOK_Click(); // an error row is still in
        // Turning the selected row off excludes it, so the next OK goes on to the confirmation
        // question.
        d.cmdChange_OFF_Click();
        messages.answers = {vbOK};
        d.cmdOK_Click();
    };
    messages.messages.clear();
    w->tbrMain_ToolClick(q("ID_CSV_Read"));
    EXPECT_EQ(shown, 1);
    // The first message comes from the refused OK, the second is the confirmation answered with
    // vbOK.
    EXPECT_EQ(messages.texts(), (QStringList{q("変換できないエラーデータがあります。"), q("変換を行います。\rよろしいですか?")}));
    // The import installs a new project object marked as linked and unmodified, with no project
    // file path, and titles the window after the CSV file.
    ASSERT_NE(gclsVelkorData.get(), before);
    EXPECT_TRUE(gclsVelkorData->Get_LinkFlag());
    EXPECT_EQ(gclsVelkorData->Get_SleeveCount(), 2);
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
    EXPECT_TRUE(gstrProjectFilePath.isEmpty());
    EXPECT_EQ(w->windowTitle(), q("link.csv - ") + gstrSystemName);

    // Back to the settings reads the file again; cancelling them imports nothing.
    clsVELKORData *imported = gclsVelkorData.get();
    dialogs.answers = {{path, 1}};
    int settingsShown = 0;
    dlgCSVImport_Setting::modalHook() = [&](dlgCSVImport_Setting &d) {
        // The first showing accepts. The second comes after the check is cancelled and is itself
        // cancelled, so no project is installed.
        if (++settingsShown == 1)
            d.cmdOK_Click();
        else
            d.cmdCancel_Click();
    };
    dlgCSVImport_Check::modalHook() = [](dlgCSVImport_Check &d) { d.cmdCancel_Click(); };
    w->tbrMain_ToolClick(q("ID_CSV_Read"));
    EXPECT_EQ(settingsShown, 2);
    EXPECT_EQ(gclsVelkorData.get(), imported);
}

TEST_F(LinkImportFlow, ARefusedFileLeavesTheProjectAndNamesTheLine)
{
    auto w = window();
    outputwindows::InstallLinkCommands(*w);
    clsVELKORData *before = gclsVelkorData.get();
    QStringList shortRow = linkRow();
    shortRow.resize(40);
    dialogs.answers = {{file({linkRow(), shortRow, linkRow()}), 1}};
    dlgCSVStart::modalHook() = [](dlgCSVStart &d) { d.btnOK_Click(); };
    dlgCSVImport_Setting::modalHook() = [](dlgCSVImport_Setting &d) { d.cmdOK_Click(); };
    dlgCSVImport_Check::modalHook() = [](dlgCSVImport_Check &) { ADD_FAILURE() << "a refused file is not checked"; };
    w->tbrMain_ToolClick(q("ID_CSV_Read"));
    EXPECT_EQ(gclsVelkorData.get(), before);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.texts().front().endsWith(q("6行目: 項目が足りません（40項目。61項目まで必要です）。")))
        << messages.texts().front().toStdString();
}

TEST_F(LinkImportFlow, ExportOfTheWholeProject)
{
    auto w = window();
    outputwindows::InstallLinkCommands(*w);
    const QString path = dir.filePath(q("out.csv"));
    dialogs.answers = {{path, 1}};
    // vbYes answers the question the export asks.
    messages.answers = {vbYes};
    w->tbrMain_ToolClick(q("ID_CSV_Write"));
    QStringList lines;
    ASSERT_EQ(core::TextFile::readLines(path, lines), core::FileStatus::Ok);
    EXPECT_EQ(lines[1], q("\"VER\",\"2.0\""));
    EXPECT_EQ(lines.last(), q("\"END\""));
    // Four header lines, one line per sleeve, and the END line.
    EXPECT_EQ(lines.size(), 4 + gclsVelkorData->Get_SleeveCount() + 1);
    EXPECT_EQ(w->windowTitle(), q("out.csv - ") + gstrSystemName);

    // A path that cannot be written says so and keeps the modified flag.
    gclsVelkorData->Set_DataChanged(true);
    // A file inside a folder that does not exist cannot be written.
    gstrLinkCsvPath = dir.filePath(q("no/such.csv"));
    messages.messages.clear();
    // Saving fails with one message and leaves the modified flag set.
    EXPECT_FALSE(modMain::Save_bSJCsv(true));
    EXPECT_TRUE(gclsVelkorData->Get_DataChanged());
    ASSERT_EQ(messages.messages.size(), 1);
}
