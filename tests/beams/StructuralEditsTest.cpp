#include "support/WindowFixture.h"

#include "beams/BeamList.h"
#include "beams/FloorDialog.h"
#include "beams/GirderListGrid.h"
#include "beams/StructuralEdits.h"
#include "controls/OutlineGrid.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Floor 2FL with three beams G1 (one opening), G2 (openings at 1, 3 and 5 m)
// and G3 (one opening); the beam list attached.
class Edits : public Shell
{
protected:
    std::unique_ptr<frmMain> project()
    {
        auto w = window();
        const qint32 floor = w->state().Floor.FloorID;
        GirderRecord model;
        gclsVelkorData->Get_Girder(1, model, true);
        model.Span = 8000;
        gclsVelkorData->Edit_Girder(model, false);
        for (const char *mark : {"G2", "G3"}) {
            GirderRecord g = model;
            g.GirderMark = q(mark);
            g.SleeveIDs.clear();
            const qint32 id = gclsVelkorData->Add_Girder(g);
            const QList<double> at = g.GirderMark == q("G2") ? QList<double>{1000, 3000, 5000} : QList<double>{2000};
            for (double position : at) {
                SleeveRecord s;
                s.FloorID = floor;
                s.GirderID = id;
                s.Position = position;
                s.Diameter = 150;
                gclsVelkorData->Add_Sleeve(s);
            }
        }
        gclsVelkorData->Get_Floor(floor, w->state().Floor);
        beams::AttachBeamList(*w);
        edits = w->findChild<beams::StructuralEdits *>();
        w->RefreshGirderList(QString());
        gclsVelkorData->Set_DataChanged(false);
        return w;
    }

    static void select(OutlineGrid &grid, const QList<int> &rows)
    {
        grid.selectionModel()->clearSelection();
        for (int r : rows)
            grid.selectionModel()->select(grid.model()->index(r, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static GirderRecord beam(const char *mark)
    {
        for (qint32 i = 1; i <= gclsVelkorData->Get_GirderCount(); ++i) {
            GirderRecord g;
            if (gclsVelkorData->Get_Girder(i, g, true) && g.GirderMark == q(mark))
                return g;
        }
        return {};
    }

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
    const Case cases[] = {
        {"every beam", {g1, g2, g3, o1}, false, "すべての梁は削除できません。"},
        {"a beam row in an opening delete", {o1, g2}, true, "補強リング削除のコマンドで梁は削除できません。"},
        {"every opening of a beam", {o1, o2, o3}, true, "梁のすべての補強リングを削除することはできません。"},
        {"two beams declined", {g1, o1}, false, "現在選択している梁 2 本を削除してもよろしいですか？"},
        {"two openings declined", {o1, o2}, true, "現在選択している 2 個の補強リングを削除してもよろしいですか？"},
    };
    const GirderSleeveSnapshot before = gclsVelkorData->Get_GirderSleeveSnapshot();
    for (const Case &c : cases) {
        messages.messages.clear();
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
    select(grid, {g2, o1});
    edits->DeleteGirders();
    EXPECT_EQ(messages.texts().last(), q("現在選択している梁 1 本を削除してもよろしいですか？"));
    EXPECT_EQ(beam("G2").GirderID, 0);
    EXPECT_EQ(w->state().Floor.GirderIDs.size(), 2);
    EXPECT_GE(grid.row(), 2); // a remaining row is current
}

TEST_F(Edits, MoveCopyAndAdd)
{
    auto w = project();
    OutlineGrid &grid = *w->girderList();
    // G3 one place up: the list, the store's sequence and the floor's order.
    w->SelectGirderRow(beam("G3").GirderID);
    edits->MoveGirders(3);
    FloorRecord floor;
    gclsVelkorData->Get_Floor(w->state().Floor.FloorID, floor);
    EXPECT_EQ(floor.GirderIDs, (IdList{beam("G1").GirderID, beam("G3").GirderID, beam("G2").GirderID}));
    EXPECT_LT(modMain::FindGirderRow(grid, beam("G3").GirderID), modMain::FindGirderRow(grid, beam("G2").GirderID));
    EXPECT_EQ(w->state().Girder.GirderMark, q("G3"));
    edits->MoveGirders(3);
    edits->MoveGirders(3); // already first: nothing moves
    gclsVelkorData->Get_Floor(w->state().Floor.FloorID, floor);
    EXPECT_EQ(floor.GirderIDs.front(), beam("G3").GirderID);

    // A copy keeps the mark; its NG and model-less openings get new serial numbers.
    w->SelectGirderRow(beam("G2").GirderID);
    const qint32 serialBefore = gclsVelkorData->NGSerialCounter();
    edits->AddGirder(true);
    EXPECT_EQ(w->state().Girder.GirderMark, q("G2"));
    EXPECT_NE(w->state().Girder.GirderID, beam("G2").GirderID);
    EXPECT_EQ(w->state().Girder.SleeveIDs.size(), 3);
    EXPECT_EQ(gclsVelkorData->NGSerialCounter(), serialBefore + 3);

    // Onto another floor through the chooser; cancelled, nothing.
    FloorRecord third = floor;
    third.GirderIDs.clear();
    third.FloorName = q("3FL");
    const qint32 other = gclsVelkorData->Add_Floor(third);
    const int beamsBefore = gclsVelkorData->Get_GirderCount();
    edits->chooseFloor = [](qint32) { return 0; };
    w->tbrMain_ToolClick(q("mnuEditCopyGir_Floor"));
    EXPECT_EQ(gclsVelkorData->Get_GirderCount(), beamsBefore);
    edits->chooseFloor = [other](qint32) { return other; };
    w->tbrMain_ToolClick(q("mnuEditCopyGir_Floor"));
    FloorRecord target;
    gclsVelkorData->Get_Floor(other, target);
    EXPECT_EQ(target.GirderIDs.size(), 1);

    // A new opening: no position yet, at mid-depth, computed stresses.
    w->SelectGirderRow(beam("G1").GirderID);
    edits->AddSleeve(false);
    const SleeveRecord &added = w->state().Sleeve;
    EXPECT_EQ(added.Position, 0);
    EXPECT_EQ(added.Height, w->state().Girder.SectionCentre.H / 2);
    EXPECT_EQ(added.AutoStress, 1);
    EXPECT_EQ(modMain::SleeveIdOfRow(grid, grid.row()), added.SleeveID);
}

TEST_F(Edits, DetailDialogsKeepWhatTheyDoNotShow)
{
    auto w = project();
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    dlg物件詳細設定 details;
    details.Load(first);
    details.findChild<QPlainTextEdit *>(q("txtBukken"))->setPlainText(q("新築工事\n事務所棟"));
    details.cmdOK_Click();
    EXPECT_EQ(details.floor().ProjectName, q("新築工事\r\n事務所棟"));
    EXPECT_EQ(details.floor().PersonInCharge, q("設計係員"));

    dlgFloor chooser;
    chooser.Load(999);
    EXPECT_EQ(chooser.findChild<QComboBox *>(q("cboFloor"))->currentIndex(), -1);
    chooser.cmdOK_Click();
    EXPECT_EQ(chooser.floorId(), 999); // no choice: the preset stays
    chooser.Load(first.FloorID);
    EXPECT_EQ(chooser.findChild<QComboBox *>(q("cboFloor"))->currentText(), first.FloorName);
}
