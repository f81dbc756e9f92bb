/*
 * Exercises the beam-list edit commands against a three-beam floor: refused and confirmed deletes,
 * moving and copying beams, adding openings, the fixed-size dialogs, the details and floor-chooser
 * dialogs, the mark-renaming helper, and inserting floors from a second saved project file. The
 * Edits fixture builds the floor in the shared store, attaches the beam list and caches the
 * StructuralEdits child that each test drives. Insert extends it with a second file saved to the
 * test directory. Message boxes, file dialogs and the insert dialog are answered through the
 * messages, dialogs and insertAnswer hooks, and each test then checks the store, the floor record
 * and the grid.
 */
#include "support/ThreeBeamFloor.h"
#include "support/WindowFixture.h"

#include "beams/BeamList.h"
#include "beams/BuiltUpDialog.h"
#include "beams/ConditionDialogs.h"
#include "beams/FloorDialog.h"
#include "beams/GirderListGrid.h"
#include "beams/InsertDialog.h"
#include "beams/RenameDialog.h"
#include "shell/ProjectFiles.h"
#include "beams/StructuralEdits.h"
#include "controls/OutlineGrid.h"
#include "controls/WindowUtilities.h"
#include "shell/CatalogDialogs.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Floor 2FL with three beams G1 (one opening), G2 (openings at 1, 3 and 5 m)
// and G3 (one opening); the beam list attached.
class Edits : public Shell
{
protected:
    // Must run before edits is used, since it is what sets that pointer. G1 gets an 8000 span and
    // serves as the model for G2 (three openings) and G3 (one opening). The floor is reread so the
    // window's record sees the new beams, and the changed flag is cleared last so later tests can
    // expect it to stay false.
    std::unique_ptr<frmMain> project()
    {
        auto w = window();
        const qint32 floor = w->records().floor().FloorID;
        GirderRecord model;
        gclsVelkorData->Get_Girder(1, model, true);
        model.Span = 8000;
        gclsVelkorData->Edit_Girder(model, false);
        SleeveRecord opening;
        opening.FloorID = floor;
        testsupport::AddBeamsG2AndG3(*gclsVelkorData, model, opening, {{1000, 150}, {3000, 150}, {5000, 150}},
                                     {{2000, 150}});
        w->records().readFloor(floor);
        beams::AttachBeamList(*w);
        edits = w->findChild<beams::StructuralEdits *>();
        w->RefreshGirderList(QString());
        // RefusalsLeaveTheProjectAsItWas checks this flag to be sure nothing was written, so it
        // must start false.
        gclsVelkorData->Set_DataChanged(false);
        return w;
    }

    // Clearing first keeps each case's selection from adding to the previous one; every index is
    // selected as a whole row.
    static void select(OutlineGrid &grid, const QList<int> &rows)
    {
        grid.selectionModel()->clearSelection();
        for (int r : rows)
            grid.selectionModel()->select(grid.model()->index(r, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Scans store indices 1 to count for the mark. With no match it returns a default record,
    // whose GirderID the delete test expects to be 0 once G2 is gone.
    static GirderRecord beam(const char *mark)
    {
        for (qint32 i = 1; i <= gclsVelkorData->Get_GirderCount(); ++i) {
            GirderRecord g;
            if (gclsVelkorData->Get_Girder(i, g, true) && g.GirderMark == q(mark))
                return g;
        }
        return {};
    }

    // Null until project() runs.
    beams::StructuralEdits *edits = nullptr;
};

} // namespace

// Refused or declined, a delete changes nothing; the refusals come before
// any question.
TEST_F(Edits, RefusalsLeaveTheProjectAsItWas)
{
    auto w = project();
    OutlineGrid &grid = *w->girderList();
    const int g1 = modMain::FindGirderRow(grid, beam("G1").GirderID);
    const int g2 = modMain::FindGirderRow(grid, beam("G2").GirderID);
    const int g3 = modMain::FindGirderRow(grid, beam("G3").GirderID);
    // G2's openings in stored order, used to find their grid rows.
    const IdList g2Openings = beam("G2").SleeveIDs;
    const int o1 = modMain::FindSleeveRow(grid, g2Openings[0]);
    const int o2 = modMain::FindSleeveRow(grid, g2Openings[1]);
    const int o3 = modMain::FindSleeveRow(grid, g2Openings[2]);
    struct Case
    {
        const char *name;
        QList<int> rows;
        bool openings; // the opening delete, else the beam delete
        const char *message;
    };
    // The first three cases are refusals shown before any question. The last two reach the
    // confirmation and are declined by the default No. In {g1, o1} the opening row belongs to G2,
    // so the question counts two beams, G1 and G2.
    const Case cases[] = {
        {"every beam", {g1, g2, g3, o1}, false, "すべての梁は削除できません。"},
        {"a beam row in an opening delete", {o1, g2}, true, "補強リング削除のコマンドで梁は削除できません。"},
        {"every opening of a beam", {o1, o2, o3}, true, "梁のすべての補強リングを削除することはできません。"},
        {"two beams declined", {g1, o1}, false, "現在選択している梁 2 本を削除してもよろしいですか？"},
        {"two openings declined", {o1, o2}, true, "現在選択している 2 個の補強リングを削除してもよろしいですか？"},
    };
    // Taken once, so every case is compared against the untouched project.
    const GirderSleeveSnapshot before = gclsVelkorData->Get_GirderSleeveSnapshot();
    for (const Case &c : cases) {
        messages.messages.clear();
        // Makes every question in the loop answer No.
        messages.defaultAnswer = vbNo;
        select(grid, c.rows);
        if (c.openings)
            edits->DeleteSleeves();
        else
            edits->DeleteGirders();
        EXPECT_EQ(messages.texts(), QStringList{q(c.message)}) << c.name;
        EXPECT_TRUE(gclsVelkorData->Get_GirderSleeveSnapshot().Girders == before.Girders) << c.name;
        EXPECT_TRUE(gclsVelkorData->Get_GirderSleeveSnapshot().Sleeves == before.Sleeves) << c.name;
        EXPECT_FALSE(gclsVelkorData->Get_DataChanged()) << c.name;
    }

    // Confirmed: a beam and its own opening row count the beam once.
    messages.answers = {vbYes};
    // Both rows name G2, so the question counts one beam and exactly that beam is removed, leaving
    // two on the floor.
    select(grid, {g2, o1});
    edits->DeleteGirders();
    EXPECT_EQ(messages.texts().last(), q("現在選択している梁 1 本を削除してもよろしいですか？"));
    EXPECT_EQ(beam("G2").GirderID, 0);
    EXPECT_EQ(w->records().floor().GirderIDs.size(), 2);
    EXPECT_GE(grid.row(), 2); // a remaining row is current
}

TEST_F(Edits, MoveCopyAndAdd)
{
    auto w = project();
    OutlineGrid &grid = *w->girderList();
    // G3 one place up: the list, the store's sequence and the floor's order.
    w->SelectGirderRow(beam("G3").GirderID);
    // The move has to show in three places: the list order, the store's sequence and the floor's
    // GirderIDs.
    edits->MoveGirders(3);
    FloorRecord floor;
    gclsVelkorData->Get_Floor(w->records().floor().FloorID, floor);
    EXPECT_EQ(floor.GirderIDs, (IdList{beam("G1").GirderID, beam("G3").GirderID, beam("G2").GirderID}));
    EXPECT_LT(modMain::FindGirderRow(grid, beam("G3").GirderID), modMain::FindGirderRow(grid, beam("G2").GirderID));
    EXPECT_EQ(w->records().girder().GirderMark, q("G3"));
    edits->MoveGirders(3);
    // G3 is already first after the previous move, so this call must leave the order unchanged.
    edits->MoveGirders(3); // already first: nothing moves
    gclsVelkorData->Get_Floor(w->records().floor().FloorID, floor);
    EXPECT_EQ(floor.GirderIDs.front(), beam("G3").GirderID);

    // A copy keeps the mark; its NG and model-less openings get new serial numbers.
    w->SelectGirderRow(beam("G2").GirderID);
    // Copying G2 renumbers each of its three openings, so the counter rises by exactly 3.
    const qint32 serialBefore = gclsVelkorData->NGSerialCounter();
    edits->AddGirder(true);
    EXPECT_EQ(w->records().girder().GirderMark, q("G2"));
    EXPECT_NE(w->records().girder().GirderID, beam("G2").GirderID);
    EXPECT_EQ(w->records().girder().SleeveIDs.size(), 3);
    EXPECT_EQ(gclsVelkorData->NGSerialCounter(), serialBefore + 3);

    // Onto another floor through the chooser; cancelled, nothing.
    FloorRecord third = floor;
    third.GirderIDs.clear();
    third.FloorName = q("3FL");
    const qint32 other = gclsVelkorData->Add_Floor(third);
    const int beamsBefore = gclsVelkorData->Get_GirderCount();
    // A chooser returning 0 stands for a cancel, and the beam count must not change.
    edits->chooseFloor = [](qint32) { return 0; };
    w->tbrMain_ToolClick(q("mnuEditCopyGir_Floor"));
    EXPECT_EQ(gclsVelkorData->Get_GirderCount(), beamsBefore);
    edits->chooseFloor = [other](qint32) { return other; };
    // Recorded so the test can check that copying to another floor leaves the current row and its
    // highlight where they were.
    const int current = grid.row();
    w->tbrMain_ToolClick(q("mnuEditCopyGir_Floor"));
    FloorRecord target;
    gclsVelkorData->Get_Floor(other, target);
    EXPECT_EQ(target.GirderIDs.size(), 1);
    // The copy has no row here: the current row stays, highlighted.
    EXPECT_EQ(grid.row(), current);
    EXPECT_EQ(grid.selectedRows(), QList<int>{current});

    // A new opening: no position yet, at mid-depth, computed stresses.
    w->SelectGirderRow(beam("G1").GirderID);
    edits->AddSleeve(false);
    const SleeveRecord &added = w->records().sleeve();
    EXPECT_EQ(added.Position, 0);
    // A new opening's Height is half of the section's H.
    EXPECT_EQ(added.Height, w->records().girder().SectionCentre.H / 2);
    EXPECT_EQ(added.AutoStress, 1);
    EXPECT_EQ(modMain::SleeveIdOfRow(grid, grid.row()), added.SleeveID);
}

// The fixed dialogs keep their size: no resizing or maximising, and room
// for the whole title.
TEST_F(Edits, FixedDialogsKeepTheirSizeAndWholeTitle)
{
    // Each dialog is shown and events are processed so its layout settles before sizes are read.
    // Equal minimum and maximum sizes mean the dialog cannot be resized, and its width must reach
    // the width its title needs.
    auto w = project();
    std::vector<std::unique_ptr<QDialog>> fixed;
    fixed.push_back(std::make_unique<dlg物件詳細設定>(w.get()));
    fixed.push_back(std::make_unique<dlg階詳細設定>(w.get()));
    fixed.push_back(std::make_unique<dlgFloor>(w.get()));
    fixed.push_back(std::make_unique<dlgInput_Jiku>(w.get()));
    fixed.push_back(std::make_unique<dlgKataPinModeSelect>(w.get()));
    fixed.push_back(std::make_unique<dlgNameAllEdit>(w.get()));
    fixed.push_back(std::make_unique<dlgビルドH>(w.get()));
    fixed.push_back(std::make_unique<dlg新旧ベルコール>(w.get()));
    for (const auto &dialog : fixed) {
        dialog->show();
        QApplication::processEvents();
        const std::string title = dialog->windowTitle().toStdString();
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << title;
        EXPECT_GE(dialog->width(), controls::TitleWidth(*dialog)) << title;
        EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)) << title;
        dialog->hide();
    }
}

TEST_F(Edits, DetailDialogsKeepWhatTheyDoNotShow)
{
    auto w = project();
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    dlg物件詳細設定 details;
    details.Load(first);
    // The newline typed in the edit is stored with a carriage return before it. PersonInCharge,
    // which the dialog does not show, keeps the value loaded from floor 1.
    details.findChild<QPlainTextEdit *>(q("txtBukken"))->setPlainText(q("新築工事\n事務所棟"));
    details.cmdOK_Click();
    EXPECT_EQ(details.floor().ProjectName, q("新築工事\r\n事務所棟"));
    EXPECT_EQ(details.floor().PersonInCharge, q("設計係員"));

    dlgFloor chooser;
    // 999 matches no entry, so the combo shows no selection and OK keeps the preset ID.
    chooser.Load(999);
    EXPECT_EQ(chooser.findChild<QComboBox *>(q("cboFloor"))->currentIndex(), -1);
    chooser.cmdOK_Click();
    EXPECT_EQ(chooser.floorId(), 999); // no choice: the preset stays
    chooser.Load(first.FloorID);
    EXPECT_EQ(chooser.findChild<QComboBox *>(q("cboFloor"))->currentText(), first.FloorName);
}

// MakeNewNames rewrites marks only at the given 1-based rows, numbering them in row order from
// start. In the first case, rows 1, 3 and 4 become G1, G2 and G3 while B2 and B5 stay. Zero fill
// pads to the width of the largest number: twelve rows give two digits, but 7 to 9 stay single.
// The prefix is trimmed, a start of 4.6 gives 5, and an empty row list changes nothing.
TEST(Renaming, PrefixNumbersAndZeroFill)
{
    const auto marks = [](int n) {
        QStringList m;
        for (int i = 1; i <= n; ++i)
            m << q("B%1").arg(i);
        return m;
    };
    const auto all = [](int n) {
        QList<int> rows;
        for (int i = 1; i <= n; ++i)
            rows << i;
        return rows;
    };
    struct Case
    {
        const char *name;
        QStringList marks;
        QList<int> rows;
        const char *prefix;
        double start;
        bool zero;
        QStringList expected;
    };
    const Case cases[] = {
        {"rows 1, 3, 4 of 5", marks(5), {1, 3, 4}, "G", 1, false, {q("G1"), q("B2"), q("G2"), q("G3"), q("B5")}},
        {"twelve filled", marks(12), all(12), "G", 1, true,
         {q("G01"), q("G02"), q("G03"), q("G04"), q("G05"), q("G06"), q("G07"), q("G08"), q("G09"), q("G10"),
          q("G11"), q("G12")}},
        {"nine filled", marks(3), all(3), "G", 7, true, {q("G7"), q("G8"), q("G9")}},
        {"prefix trimmed", marks(2), {2}, " C ", 4.6, false, {q("B1"), q("C5")}},
        {"bare numbers", marks(2), all(2), "", 1, false, {q("1"), q("2")}},
        {"none selected", marks(2), {}, "G", 1, false, {q("B1"), q("B2")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(beams::MakeNewNames(c.marks, c.rows, q(c.prefix), c.start, c.zero), c.expected) << c.name;
}

namespace {

// A second project file with floors 2FL (one beam) and 3FL (two beams, one
// with an NG opening), saved and read back through the insert command.
class Insert : public Edits
{
protected:
    // Adds 3FL with PitchRatioS 9 and two copies of beam 1, marked G10 and G11, to the current
    // store. Each copy gets one opening at 1500 with NGNo 41 or 42. The store is then saved to
    // other.KDX, and the path is returned for the insert command to read.
    QString otherProject()
    {
        auto w = window();
        FloorRecord first;
        gclsVelkorData->Get_Floor(1, first, true);
        FloorRecord third = first;
        third.FloorName = q("3FL");
        third.GirderIDs.clear();
        third.OrderNo = 0;
        third.PitchRatioS = 9; // the other file's own setting
        const qint32 floor = gclsVelkorData->Add_Floor(third);
        GirderRecord g;
        gclsVelkorData->Get_Girder(1, g, true);
        for (int i = 0; i < 2; ++i) {
            GirderRecord beam = g;
            beam.FloorID = floor;
            beam.GirderMark = q("G%1").arg(10 + i);
            const qint32 id = gclsVelkorData->Add_Girder(beam);
            SleeveRecord s;
            s.FloorID = floor;
            s.GirderID = id;
            s.Position = 1500;
            s.Diameter = 200;
            s.NGCode = 3;
            s.NGNo = 41 + i;
            gclsVelkorData->Add_Sleeve(s);
        }
        const QString file = dir.filePath(q("other.KDX"));
        // Answers the save dialog with this path.
        dialogs.answers = {{file, 1}};
        EXPECT_TRUE(modMain::Save_ProjectFile(false));
        return file;
    }
};

} // namespace

TEST_F(Insert, BothModesAndTheRefusal)
{
    const QString file = otherProject();
    struct Case
    {
        const char *name;
        bool untickFirst;
        int mode; // -1 none chosen
        int floorsAfter, beamsAfter;
    };
    // As new floors: 2FL and 3FL are added, giving 3 floors and 3 + 1 + 2 beams. Into the open
    // floor: the floor count stays 1 and all six beams sit on it. Unticking the first row drops
    // 2FL's one beam, giving 3 + 2, and with no mode chosen the insert goes into the open floor.
    const Case cases[] = {
        {"as new floors", false, 0, 3, 3 + 3},
        {"into the floor open now", false, 1, 1, 3 + 3},
        {"no mode chosen: into the floor open now", true, -1, 1, 3 + 2},
    };
    for (const Case &c : cases) {
        auto w = project();
        const qint32 current = w->records().floor().FloorID;
        // Drives the insert dialog the command opens. Its list has one row per floor of the other
        // file, and row 1 must be 3FL with 2 beams.
        insertAnswer = [&](clsVELKORData &second, qint32 floorId) {
            dlg挿入 dialog;
            dialog.Load(second, floorId);
            auto *list = dialog.findChild<QTableWidget *>(q("grdList"));
            EXPECT_EQ(list->rowCount(), 2);
            EXPECT_EQ(list->item(1, 1)->text(), q("3FL"));
            EXPECT_EQ(list->item(1, 2)->text(), q("2"));
            if (c.untickFirst)
                list->item(0, 0)->setCheckState(Qt::Unchecked);
            if (c.mode >= 0)
                dialog.findChild<QRadioButton *>(q("optMode(%1)").arg(c.mode))->setChecked(true);
            dialog.cmdOK_Click();
            return dialog.result();
        };
        dialogs.answers = {{file, 1}};
        w->tbrMain_ToolClick(q("mnuFileInsert"));
        EXPECT_EQ(gclsVelkorData->Get_FloorCount(), c.floorsAfter) << c.name;
        EXPECT_EQ(gclsVelkorData->Get_GirderCount(), c.beamsAfter) << c.name;
        // Floors added as new keep the other file's NG numbers but take the open project's
        // conditions, as the next lines check.
        if (c.mode == 0) {
            FloorRecord added;
            gclsVelkorData->Get_Floor(3, added, true);
            EXPECT_EQ(added.FloorName, q("3FL"));
            EXPECT_NE(added.PitchRatioS, 9); // the open project's own conditions
            EXPECT_EQ(added.GirderIDs.size(), 2);
            SleeveRecord ng;
            GirderRecord b;
            gclsVelkorData->Get_Girder(added.GirderIDs.front(), b);
            gclsVelkorData->Get_Sleeve(b.SleeveIDs.front(), ng);
            EXPECT_EQ(ng.NGNo, 41); // kept from the other file
        } else {
            // In the into-floor modes, every beam in the store ends up on the floor that was open.
            FloorRecord floor;
            gclsVelkorData->Get_Floor(current, floor);
            EXPECT_EQ(floor.GirderIDs.size(), c.beamsAfter) << c.name;
        }
        // After any insert, grid row 2 is current.
        EXPECT_EQ(w->girderList()->row(), 2) << c.name;
        testsupport::ClearRings();
    }

    // Nothing ticked: said, and nothing copied.
    auto w = project();
    insertAnswer = [&](clsVELKORData &second, qint32 floorId) {
        dlg挿入 dialog;
        dialog.Load(second, floorId);
        // Unticks every row, and the message list is cleared so only the refusal raised by OK is
        // compared.
        dialog.cmdSelectAll_Click(false);
        messages.messages.clear();
        dialog.cmdOK_Click();
        EXPECT_EQ(messages.texts(), QStringList{q("挿入する階が選択されていません。")});
        return dialog.result();
    };
    dialogs.answers = {{file, 1}};
    w->tbrMain_ToolClick(q("mnuFileInsert"));
    // The refusal leaves the fixture's three beams alone.
    EXPECT_EQ(gclsVelkorData->Get_GirderCount(), 3);
}
