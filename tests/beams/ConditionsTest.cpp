/*
 * Tests of the design-conditions functions and the dialogs around them. The first tests call the
 * load, check and normalise functions and the axial texts directly on a store of their own. The
 * Conditions tests run the window through the Shell fixture and replace the ConditionCommands
 * hooks (showConditions, chooseKataPin) with lambdas that fill controls and press OK, so a tool
 * click runs without a visible dialog. Results are read back from the store and from the globals
 * the dialogs set.
 */
#include "support/WindowFixture.h"

#include "beams/BeamList.h"
#include "beams/ConditionDialogs.h"
#include "beams/DesignConditions.h"
#include "evaluation/NewProject.h"
#include "shell/CatalogDialogs.h"
#include "shell/MainInputs.h"
#include "shell/ToolRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

// OK's checks and what it makes of the inputs, on floor record 1 of a new
// project.
TEST(DesignConditions, ChecksAndNormalisations)
{
    // A store of its own, filled as a new project, with no window involved.
    clsVELKORData store;
    modDummy::Make_NewData(store);
    FloorRecord first;
    store.Get_Floor(1, first, true);
    // Each case edits a copy of floor 1 and the inputs loaded from it. An empty message means
    // accepted, and holds is left empty exactly for the refused cases.
    struct Case
    {
        const char *name;
        std::function<void(FloorRecord &, beams::ConditionInputs &)> edit;
        const char *message; // "" accepted
        std::function<bool(const FloorRecord &)> holds;
    };
    const Case cases[] = {
        {"S pitch 1.49", [](FloorRecord &, beams::ConditionInputs &in) { in.PitchRatioS = q("1.49"); },
         "S造の連続孔ピッチPは 1.5d 以上の数値を入力して下さい。", {}},
        {"S pitch 1.5", [](FloorRecord &, beams::ConditionInputs &in) { in.PitchRatioS = q("1.5"); }, "",
         [](const FloorRecord &f) { return f.PitchRatioS == 1.5; }},
        {"SRC pitch given 2.99",
         [](FloorRecord &, beams::ConditionInputs &in) {
             // With PitchSRCGiven the typed factor is checked against 3.0. Without it, as the next
             // case shows, 3.0 is stored whatever is typed.
             in.PitchSRCGiven = true;
             in.PitchRatioSRC = q("2.99");
         },
         "SRC造の連続孔ピッチPは 3.0d 以上の数値を入力して下さい。", {}},
        {"3.0d whatever the box",
         [](FloorRecord &, beams::ConditionInputs &in) { in.PitchRatioSRC = q("4.5"); }, "",
         [](const FloorRecord &f) { return f.PitchRatioSRC == 3.0; }},
        {"hole ratio limit 0.6", [](FloorRecord &f, beams::ConditionInputs &) { f.HoleRatioLimit = 0.6; }, "",
         [](const FloorRecord &f) { return f.HoleRatioLimit == 0.5; }},
        {"hole ratio limit about 2/3", [](FloorRecord &f, beams::ConditionInputs &) { f.HoleRatioLimit = 0.6669; },
         "", [](const FloorRecord &f) { return f.HoleRatioLimit == 2.0 / 3.0; }},
        {"tributary mode 5", [](FloorRecord &f, beams::ConditionInputs &) { f.HalfTributary = 5; }, "",
         [](const FloorRecord &f) { return f.HalfTributary == 1; }},
        {"free text two lines", [](FloorRecord &, beams::ConditionInputs &in) { in.FreeText = q("a\r\nb"); }, "",
         [](const FloorRecord &f) { return f.Remarks.FreeRemarks == QVector<QString>{q("a"), q("b")}; }},
        {"free text trailing break", [](FloorRecord &, beams::ConditionInputs &in) { in.FreeText = q("a\r\n"); },
         "", [](const FloorRecord &f) { return f.Remarks.FreeRemarks == QVector<QString>{q("a"), QString()}; }},
        {"stamps", [](FloorRecord &, beams::ConditionInputs &) {}, "",
         [](const FloorRecord &f) { return f.VelkorSelectMode == 17 && f.KataPinMode == 26; }},
    };
    for (const Case &c : cases) {
        // A fresh copy for each case keeps one case's edits out of the next.
        FloorRecord f = first;
        beams::ConditionInputs in = beams::LoadConditionInputs(f);
        c.edit(f, in);
        // 17 and 26 are the stamps the last case expects in VelkorSelectMode and KataPinMode.
        const beams::ConditionsOutcome out = beams::ApplyConditionInputs(f, in, 17, 26);
        EXPECT_EQ(out.Message, q(c.message)) << c.name;
        // Accepted must agree with whether the case supplies a check.
        EXPECT_EQ(out.Accepted, c.holds != nullptr) << c.name;
        if (c.holds) {
            EXPECT_TRUE(c.holds(out.Floor)) << c.name;
        }
    }
    // A stored SRC factor within 0.001 of 3 shows as "3.0d"; the factors with two decimals.
    first.PitchRatioSRC = 3.0004;
    first.ShearFactor = 1.234;
    const beams::ConditionInputs shown = beams::LoadConditionInputs(first);
    EXPECT_FALSE(shown.PitchSRCGiven);
    EXPECT_EQ(shown.ShearFactor, q("1.23"));
}

TEST(DesignConditions, EffectiveChoicesAndAxialLabels)
{
    // Each tuple is the beam's choice, the project's setting and the expected result: choice 0
    // follows the project, 1 is off and 2 is on.
    const std::tuple<quint8, quint8, bool> choices[] = {{0, 1, true}, {0, 0, false}, {1, 1, false}, {2, 0, true}};
    for (const auto &[choice, project, on] : choices)
        EXPECT_EQ(beams::EffectiveSetting(choice, project), on) << int(choice) << int(project);
    // 0.25 of 600 is 150, and 0.25 of 1234.5 is 308.625, shown as 308.6. As ratios, 150/600 shows
    // 0.25Ny and -100/300 shows -0.33Ny.
    EXPECT_EQ(beams::AxialLimitText(600), q("0.25Ny=150kN"));
    EXPECT_EQ(beams::AxialRatioText(150, 600), q("0.25Ny"));
    EXPECT_EQ(beams::AxialRatioText(-100, 300), q("-0.33Ny"));
    EXPECT_EQ(beams::AxialRatioText(150, 0), QString()); // no squash load: no share
    EXPECT_EQ(beams::AxialLimitText(1234.5), q("0.25Ny=308.6kN"));
}

namespace {

// The Shell fixture under its own name for the window tests below.
class Conditions : public Shell
{
};

} // namespace

// After OK every beam holds the new values, and the beam shown keeps them
// through its next edit: the window takes its records back from the store.
TEST_F(Conditions, OkReachesEveryBeamAndTheBeamShown)
{
    auto w = window();
    beams::AttachBeamList(*w);
    GirderRecord other;
    gclsVelkorData->Get_Girder(1, other, true);
    other.GirderID = 0;
    other.SleeveIDs.clear();
    // A second beam copied from record 1 with id 0 and no openings, so OK has more than one beam
    // to reach.
    gclsVelkorData->Add_Girder(other);
    w->RefreshGirderList(QString());
    w->SelectGirderRow(1);

    auto *commands = w->findChild<beams::ConditionCommands *>();
    // The hook receives the dialog the command built and returns its result. The dialog is
    // expected to open in the normal view with the three captions present.
    commands->showConditions = [](dlg設計条件 &dialog) {
        EXPECT_FALSE(dialog.serviceView());
        for (const char *caption : {"lblSendannOuryokuWari", "lblAlphaF", "lblZeta"})
            EXPECT_TRUE(dialog.findChild<QLabel *>(q(caption))) << caption;
        qobject_cast<QLineEdit *>(dialog.control(q("txtVQ_Pitch_1")))->setText(q("1.8"));
        qobject_cast<QLineEdit *>(dialog.control(q("txtHole_Input_Value_1")))->setText(q("550"));
        dialog.cmdOK_Click();
        return dialog.result();
    };
    w->tbrMain_ToolClick(q("mnuFilePara"));
    // The two typed values are expected in every girder as PitchRatioS and MaxHoleMainDia.
    for (qint32 i = 1; i <= gclsVelkorData->Get_GirderCount(); ++i) {
        GirderRecord g;
        gclsVelkorData->Get_Girder(i, g, true);
        EXPECT_EQ(g.PitchRatioS, 1.8);
        EXPECT_EQ(g.MaxHoleMainDia, 550);
    }
    // Editing and storing the shown beam must not bring back the values it held before OK.
    w->records().editGirder([](GirderRecord &g) { g.GirderMark = q("G9"); });
    w->OnGirderChanged(false);
    GirderRecord edited;
    gclsVelkorData->Get_Girder(w->records().girder().GirderID, edited);
    EXPECT_EQ(edited.GirderMark, q("G9"));
    EXPECT_EQ(edited.PitchRatioS, 1.8);
    EXPECT_EQ(edited.MaxHoleMainDia, 550);

    // A refused OK stores nothing and keeps the dialog.
    commands->showConditions = [this](dlg設計条件 &dialog) {
        qobject_cast<QLineEdit *>(dialog.control(q("txtVQ_Pitch_1")))->setText(q("1.2"));
        messages.messages.clear();
        dialog.cmdOK_Click();
        EXPECT_EQ(messages.texts(), QStringList{q("S造の連続孔ピッチPは 1.5d 以上の数値を入力して下さい。")});
        return dialog.result();
    };
    w->tbrMain_ToolClick(q("mnuFilePara"));
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    EXPECT_EQ(first.PitchRatioS, 1.8);

    // The one-pin method: outside 25 and 26 the chooser gives the nearer.
    for (const auto &[preset, chosen] : {std::pair{24, 25}, std::pair{27, 26}, std::pair{26, 26}}) {
        dlgKataPinModeSelect chooser;
        chooser.setPrpMode(preset);
        chooser.cmdOK_Click();
        EXPECT_EQ(chooser.prpMode(), chosen) << preset;
    }
    // The hook answers 25 without a dialog; the choice is expected both in gintKataPinMode and in
    // the store.
    commands->chooseKataPin = [](int) { return 25; };
    w->tbrMain_ToolClick(q("ID_KataPinMode"));
    EXPECT_EQ(gintKataPinMode, 25);
    EXPECT_EQ(gclsVelkorData->Get_KataPinMode(), 25);
}

// The per-beam view: the beam's choices over the project's switches.
TEST_F(Conditions, PerBeamViewShowsTheEffectiveChoices)
{
    auto w = window();
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    first.UltimateCheck = 1;
    first.PlasticZone_D = 2;
    GirderRecord g;
    gclsVelkorData->Get_Girder(1, g, true);
    g.Overrides.OvrUltimateCheck = 1;  // off for this beam
    g.Overrides.OvrPlasticZoneGiven = 2;
    g.Overrides.OvrPlasticZone_D = 3;
    // SetFloor and SetGirder come before Form_Load, which fills the boxes from them. The beam's
    // "off" is expected to win over the project's "on", and its plastic zone value 3 to show in a
    // disabled box.
    dlgGirderSetting view;
    view.SetFloor(first);
    view.SetGirder(g);
    view.Form_Load();
    EXPECT_FALSE(view.checkBox(q("chkSyuukyokuOuryoku"))->isChecked());
    EXPECT_TRUE(view.checkBox(q("chkSoValue"))->isChecked());
    EXPECT_EQ(view.valueBox(q("txtDraft_Figure(21)"))->text(), q("3"));
    EXPECT_FALSE(view.valueBox(q("txtDraft_Figure(21)"))->isEnabled());
    EXPECT_TRUE(view.checkBox(q("chkCalcMode"))->isChecked());
}

TEST_F(Conditions, AxialForceDialog)
{
    auto w = window();
    dlgInput_Jiku dialog;
    dialog.Load(0, 1, 150, 600, 0, 1200);
    // With the values 150 and 600 given, the share 150/600 shows as 0.25Ny and the limit as
    // 0.25Ny=150kN.
    EXPECT_EQ(dialog.label(q("lblVQ_3"))->text(), q("0.25Ny"));
    EXPECT_EQ(dialog.label(q("lblNmax"))->text(), q("0.25Ny=150kN"));
    EXPECT_EQ(dialog.label(q("lblVQ_3_LF"))->text(), QString());
    EXPECT_EQ(dialog.label(q("lblVQ_3_RG"))->text(), q("0.13Ny"));
    EXPECT_TRUE(dialog.label(q("lblNmax"))->isEnabled());
    dialog.findChild<QLineEdit *>(q("txtInputN"))->setText(q("-300"));
    // The ratio label follows the typed force before OK: -300 gives -0.5Ny.
    EXPECT_EQ(dialog.label(q("lblVQ_3"))->text(), q("-0.5Ny"));
    dialog.cmdOK_Click();
    EXPECT_EQ(dialog.result(), 1);
    // OK is expected to give result 1, with VQ on, PL off and N at -300.
    EXPECT_EQ(dialog.vq(), 1);
    EXPECT_EQ(dialog.pl(), 0);
    EXPECT_EQ(dialog.n(), -300);
}

// The window's batch passes and list commands.
TEST_F(Conditions, PassesAndListCommands)
{
    auto w = window();
    beams::AttachBeamList(*w);
    // In the zone mode the pass is refused.
    w->tools().comboTool(q("cboMode"))->setCurrentIndex(1);
    messages.messages.clear();
    w->VelkorRun(w.get());
    EXPECT_EQ(messages.texts(), QStringList{q("一括再引当ては「耐力図による検討」のときのみ行えます。")});
    w->tools().comboTool(q("cboMode"))->setCurrentIndex(0);

    // The NG assignment asks first; No changes nothing.
    messages.messages.clear();
    // defaultAnswer answers the confirmation without a queue. No leaves NGAssignMode at 0; Yes
    // sets it to 1, relabels the button and runs a progress with the checked caption.
    messages.defaultAnswer = vbNo;
    w->cmdSettingAllSleeve_Click();
    EXPECT_EQ(messages.texts(), QStringList{q("NG型式割当を行います。\r\nよろしいですか?")});
    EXPECT_EQ(w->records().floor().NGAssignMode, 0);
    messages.defaultAnswer = vbYes;
    w->cmdSettingAllSleeve_Click();
    EXPECT_EQ(w->records().floor().NGAssignMode, 1);
    EXPECT_EQ(w->findChild<QPushButton *>(q("cmdSettingAllSleeve"))->text(), q("NG型式割当オフ"));
    ASSERT_FALSE(progressRuns.isEmpty());
    EXPECT_EQ(progressRuns.back().caption, q("NG型式割当"));

    // Folding every beam is no change of the project.
    gclsVelkorData->Set_DataChanged(false);
    w->tbrMain_ToolClick(q("mnuViewClose"));
    GirderRecord g;
    gclsVelkorData->Get_Girder(1, g, true);
    EXPECT_EQ(g.Collapsed, 2);
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
    w->tbrMain_ToolClick(q("mnuViewOpen"));
    gclsVelkorData->Get_Girder(1, g, true);
    EXPECT_EQ(g.Collapsed, 0);

    // A help file that is not there is said.
    messages.messages.clear();
    w->tbrMain_ToolClick(q("mnuHelpOpen"));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages.front().text.startsWith(q("ヘルプファイルが見つかりません。")));
    // Nothing is opened when the help file is missing.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(Conditions, DatabaseChoice)
{
    auto w = window();
    gstrNewestDBFileName = q("Data_new_20.mdb");
    // Each case is the file in use, its expected index among the four entries and the expected
    // format: the newest file is index 0 and format 1, and the _13 file is index 2 and format 1.
    // Both other names select index 3 and format 2.
    const std::tuple<const char *, int, int> cases[] = {
        {"Data_new_20.mdb", 0, 1}, {"Data_new_13.mdb", 2, 1}, {"Data_new.mdb", 3, 2}, {"Data_old.mdb", 3, 2}};
    for (const auto &[inUse, position, format] : cases) {
        gstrDBFileName = q(inUse);
        dlgDBSelect dialog;
        auto *files = dialog.findChild<QComboBox *>(q("cboDBFileName"));
        EXPECT_EQ(files->count(), 4);
        EXPECT_EQ(files->currentIndex(), position) << inUse;
        dialog.cmdOK_Click();
        EXPECT_EQ(gstrDBFileName, files->itemText(position));
        EXPECT_EQ(gintDBFormat, format);
    }
}

// The ring generation per diameter: the buttons of the main window's road,
// a switch of the database undone by Cancel, the generations stored by OK.
TEST_F(Conditions, RingGenerations)
{
    auto w = window();
    useSampleCatalogue();
    core::setProgramFolder(q(VELKOR_SAMPLE_DATA)); // the database switches read here
    // Kept so the test can check that closing without OK puts both back.
    const QString file = gstrDBFileName;
    const int method = gintMethodType;
    {
        dlg新旧ベルコール dialog;
        dialog.Form_Load(false, 1);
        EXPECT_TRUE(dialog.findChild<QWidget *>(q("cmdSelect(0)"))->isHidden());
        EXPECT_FALSE(dialog.findChild<QWidget *>(q("cmdSelect(6)"))->isHidden());
        EXPECT_TRUE(dialog.findChild<QWidget *>(q("fraVelkorCalc"))->isHidden());
        dialog.cmdSelect_Click(6); // すべてサルドーラ
        EXPECT_EQ(gintMethodType, 4);
        EXPECT_FALSE(dialog.findChild<QWidget *>(q("lblType_P"))->isHidden());
        QTableWidget *list = dialog.list();
        EXPECT_EQ(list->item(0, 1)->text(), q("4 - サルドーラ"));
        // R and R+S are optional models only from 350 up.
        EXPECT_FALSE(list->item(6, 3)->text().contains(q("R ")));
        dialog.Finish(); // closed without OK
    }
    // Finish without OK restores the method and the database file that button 6 changed.
    EXPECT_EQ(gintMethodType, method);
    EXPECT_EQ(gstrDBFileName, file);

    dlg新旧ベルコール dialog;
    // Loaded with true, then button 5 and OK: every diameter of floor 1 is expected to store
    // generation 2.
    dialog.Form_Load(true, 1);
    dialog.cmdSelect_Click(5); // すべてベルコールⅢ
    dialog.cmdOK_Click();
    dialog.Finish();
    EXPECT_EQ(dialog.result(), 1);
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    for (quint8 g : first.RingGeneration)
        EXPECT_EQ(g, 2);
    // The program folder goes back to the test directory for the tests that follow.
    core::setProgramFolder(dir.path());
}
