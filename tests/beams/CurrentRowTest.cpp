/*
 * Tests how the current row of the beam list becomes panel contents. The first two tests call the
 * builders directly: BuildCurrentRowView turns a floor, girder, opening and RowPlace into control
 * fills, tool states, a status text and the next button's visibility, and MatchGradeItem and
 * GradeLabelText map grade texts to list items and labels. The fixture then builds a three-girder
 * project in the shared gclsVelkorData store and attaches the beam list and study display. Its
 * test checks that SelectSleeveRow and SelectGirderRow fill the real panels, tools and status bar
 * without marking the project changed.
 */
#include "support/ThreeBeamFloor.h"
#include "support/WindowFixture.h"

#include "beams/BeamList.h"
#include "beams/CurrentRowView.h"
#include "beams/GirderListGrid.h"
#include "catalog/RingTypes.h"
#include "controls/OutlineGrid.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "holes/StudyDisplay.h"
#include "shell/MainInputs.h"
#include "shell/ToolRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Returns the text a view gives one control. For a grade fill this is the label text rather than
// the plain text. A control with no fill gives "(none)", so a missing fill is told apart from an
// empty one.
QString fill(const beams::CurrentRowView &v, const char *control)
{
    for (const beams::ControlFill &f : v.Fills) {
        if (f.Control == q(control))
            return f.Type == beams::ControlFill::Kind::Grade ? f.LabelText : f.Text;
    }
    return q("(none)");
}

// Returns a tool's enabled flag. A tool missing from the view fails the test and reads as
// disabled, so no check passes because a tool was left out.
bool tool(const beams::CurrentRowView &v, const char *id)
{
    for (const auto &[name, enabled] : v.Tools) {
        if (name == q(id))
            return enabled;
    }
    ADD_FAILURE() << id;
    return false;
}

} // namespace

TEST(CurrentRowView, TextsToolsAndStatus)
{
    FloorRecord floor;
    floor.FloorName = q("2FL");
    floor.GirderIDs = {1, 2, 3};
    GirderRecord g;
    g.SleeveIDs = {7, 8};
    g.FlangeGrade = q("490");
    g.SectionCentre.FlangeCode = 2;
    g.WebGrade = q("490345");
    g.SectionCentre.WebCode = 10;
    SleeveRecord s;
    s.AutoStress = 0;
    // The hand-given and design values differ, so the txtMDL check below shows which one the view
    // picks while AutoStress is 0.
    s.ManualStress[kMdl] = 12.34567;
    s.DesignStress[kMdl] = 99;
    beams::RowPlace place;
    place.Row = 3;
    place.RowCount = 2 + 3 + 5;
    // BeamTab false puts the row on the opening tab, where deleting an opening is still offered.
    place.BeamTab = false;

    beams::CurrentRowView v = beams::BuildCurrentRowView(floor, g, s, place);
    EXPECT_EQ(v.Status, q("階名：2FL　梁：3本　補強リング：5個"));
    // Nothing given: empty span, position and load; a height of 0 shows.
    for (const char *empty : {"txtSpan", "txtSpanLabel", "txtHolePos", "txtHolePosLabel", "txtToubun"})
        EXPECT_EQ(fill(v, empty), QString()) << empty;
    EXPECT_EQ(fill(v, "txtHenshin"), q("0"));
    // The design value 99 is ignored, and 12.34567 is shown rounded to three decimals.
    EXPECT_EQ(fill(v, "txtMDL"), q("12.346")); // hand-given stresses are shown
    // Both boxes are grade fills, so fill() yields their label texts rather than the grade
    // numbers.
    EXPECT_EQ(fill(v, "cboZaiF"), q("F値=325N/ｍ㎡"));
    EXPECT_EQ(fill(v, "cboZaiW"), q("F値=345N/ｍ㎡"));
    // With no beam row above, moving left is off. Row 3 of 10 is not the last, so moving right is
    // on.
    EXPECT_FALSE(tool(v, "mnuEditMoveLeft"));
    EXPECT_TRUE(tool(v, "mnuEditMoveRight"));
    EXPECT_TRUE(tool(v, "mnuEditDeleteGir"));
    EXPECT_TRUE(tool(v, "mnuEditDeleteVQ"));
    EXPECT_EQ(v.NextVisible, false);

    // This span is shown as 8000.123, rounded to three decimals like the stress.
    g.Span = 8000.12345;
    g.JointDistStart = 900;
    s.Position = 1500;
    floor.GirderIDs = {1};
    // Row 9 is the last of RowCount 10 (rows 0 to 9), so moving right is off.
    place.Row = 9;
    place.BeamRowAbove = true;
    place.BeamTab = true;
    v = beams::BuildCurrentRowView(floor, g, s, place);
    EXPECT_EQ(fill(v, "txtSpan"), q("8000.123"));
    EXPECT_EQ(fill(v, "txtSpanLabel"), q("8000.123"));
    EXPECT_EQ(fill(v, "txtLtLabel"), q("900"));
    EXPECT_EQ(fill(v, "txtHolePosLabel"), q("1500"));
    EXPECT_TRUE(tool(v, "mnuEditMoveLeft"));
    EXPECT_FALSE(tool(v, "mnuEditMoveRight")); // the last row, an opening row
    EXPECT_FALSE(tool(v, "mnuEditDeleteGir"));
    EXPECT_FALSE(tool(v, "mnuEditDeleteVQ")); // the beam tab
    EXPECT_EQ(v.NextVisible, true);

    // Study mode 2 turns the opening tools off and leaves NextVisible unset rather than false.
    place.StudyMode = 2;
    v = beams::BuildCurrentRowView(floor, g, s, place);
    for (const char *id : {"mnuEditAddVQ", "mnuEditCopyVQ", "mnuEditDeleteVQ", "mnuEditNGList"})
        EXPECT_FALSE(tool(v, id)) << id;
    EXPECT_FALSE(v.NextVisible.has_value());
}

TEST(CurrentRowView, GradeItems)
{
    const QList<QVariant> items = {400, 490, 490345};
    EXPECT_EQ(beams::MatchGradeItem(items, q("490"), false), 1);
    EXPECT_EQ(beams::MatchGradeItem(items, q("490345"), false), 2);
    EXPECT_EQ(beams::MatchGradeItem(items, QString(), false), 0); // an empty text is in every number
    // With the flag set, an empty text matches nothing and gives -1. An unmatched non-empty text
    // gives nullopt instead.
    EXPECT_EQ(beams::MatchGradeItem(items, QString(), true), -1);
    EXPECT_EQ(beams::MatchGradeItem(items, q("520"), false), std::nullopt);
    EXPECT_EQ(beams::GradeLabelText(325), q("F値=325N/ｍ㎡"));
}

namespace {

class CurrentRow : public Shell
{
protected:
    void TearDown() override
    {
        // Rings left by project() are cleared before the base teardown runs.
        testsupport::ClearRings();
        Shell::TearDown();
    }

    // Floor 2FL with three 10 m girders; the second has openings at 2, 5 and
    // 8 m (150, 200 and 250 mm), the others one each: five opening rows.
    std::unique_ptr<frmMain> project()
    {
        auto w = window();
        useSampleCatalogue();
        modDummy::ResetParaIniLoaded();
        GirderRecord g;
        gclsVelkorData->Get_Girder(1, g, true);
        g.Span = 10000;
        g.SizeKind = 3;
        g.Size = q("600*200*11*17");
        g.SizeStart = g.SizeEnd = g.Size;
        g.FlangeGrade = q("490");
        g.WebGrade = q("490345");
        g.FlangeGradeStart.clear();
        gclsVelkorData->Edit_Girder(g, false);
        SleeveRecord first;
        gclsVelkorData->Get_Sleeve(g.SleeveIDs.front(), first);
        // Height 300 is mid-depth of the 600 mm section. AutoStress 1 makes this opening's
        // stresses computed.
        first.Position = 2500;
        first.Diameter = 150;
        first.Height = 300;
        first.AutoStress = 1;
        gclsVelkorData->Edit_Sleeve(first, nullptr, false);
        // G2 gets three openings and G3 one. added[0] is G2's girder ID.
        const IdList added = testsupport::AddBeamsG2AndG3(*gclsVelkorData, g, first,
                                                          {{2000, 150}, {5000, 200}, {8000, 250}}, {{4000, 150}});
        gclsVelkorData->Get_Girder(added[0], g2);
        // G2's second opening is the one at 5000 mm with a diameter of 200.
        middle = g2.SleeveIDs[1];
        w->records().editFloor([](FloorRecord &floor) { gclsVelkorData->Get_Floor(1, floor, true); });
        beams::AttachBeamList(*w);
        holes::AttachStudyDisplay(*w);
        w->inputs().FillLists();
        // A grade list that holds 490345 as well.
        w->inputs().combo(q("cboZaiW"))->addItem(q("490345N/m㎡"), 490345);
        return w;
    }

    // Reads the shown text of any panel control by its widget type. Any other type gives "(none)".
    static QString text(frmMain &w, const char *name)
    {
        QWidget *c = w.panelControl(q(name));
        if (auto *box = qobject_cast<QLineEdit *>(c))
            return box->text();
        if (auto *label = qobject_cast<QLabel *>(c))
            return label->text();
        if (auto *combo = qobject_cast<QComboBox *>(c))
            return combo->currentText();
        return q("(none)");
    }

    // middle and g2 are set by project(), so they are only valid after it has run.
    qint32 middle = 0;
    GirderRecord g2;
};

} // namespace

// A row made current fills both panels, the figure, the adjacent ring, the
// tools and the status bar, and leaves the project as modified as it was.
TEST_F(CurrentRow, ShowsTheRowInThePanels)
{
    auto w = project();
    // The flag is cleared first, so the check near the end proves that selecting a row alone marks
    // nothing changed.
    gclsVelkorData->Set_DataChanged(false);
    w->SelectSleeveRow(middle);

    // Index 1 is the opening tab.
    EXPECT_EQ(w->inputTabs()->currentIndex(), 1);
    EXPECT_EQ(text(*w, "txtHolePos"), q("5000"));
    EXPECT_EQ(text(*w, "txtHolePosLabel"), q("5000"));
    EXPECT_EQ(text(*w, "txtHenshin"), q("300"));
    EXPECT_EQ(text(*w, "cboVelkorHole"), q("200"));
    EXPECT_EQ(text(*w, "txtSpan"), q("10000"));
    EXPECT_EQ(text(*w, "txtSpanLabel"), q("10000"));
    EXPECT_EQ(text(*w, "txtName"), q("G2"));
    EXPECT_EQ(text(*w, "lblZaiF"), q("F値=325N/ｍ㎡"));
    EXPECT_EQ(text(*w, "lblZaiW"), q("F値=345N/ｍ㎡"));
    // No load-flange grade is chosen, so the index is -1 and the label shows 0.
    EXPECT_EQ(w->inputs().combo(q("cboZaiLF_F"))->currentIndex(), -1);
    EXPECT_EQ(text(*w, "lblZaiLFF_F"), q("F値= 0 N/ｍ㎡"));
    // Height 300 in a 600 mm beam lies on the centre line, so e = 0.
    EXPECT_EQ(text(*w, "lbl偏心量"), q("偏心量e=0mm"));
    EXPECT_EQ(w->statusPanel(0)->text(), q("階名：2FL　梁：3本　補強リング：5個"));
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
    // The load criteria are offered while the load is not given directly.
    EXPECT_TRUE(w->panelControl(q("chktxtYukaKajyu"))->isEnabled());
    EXPECT_FALSE(w->panelControl(q("txtToubunDummy"))->isHidden());
    EXPECT_TRUE(w->panelControl(q("txtToubun"))->isHidden());

    // The next opening is the larger: its ring is the adjacent one, studied
    // by the display of this row.
    SleeveRecord next;
    gclsVelkorData->Get_Sleeve(g2.SleeveIDs[2], next);
    // Asserted so that the mark comparison is never made against an opening with no ring chosen.
    ASSERT_GT(next.RingNo, 0);
    EXPECT_EQ(text(*w, "cboPMinVelkor"), modVelkor::Get_RingMark(next.RingSize, quint8(next.RingNo), next.RingMark));
    EXPECT_FALSE(text(*w, "txtPMin").isEmpty());
    // The model shown is the opening's own.
    SleeveRecord shown;
    gclsVelkorData->Get_Sleeve(middle, shown);
    EXPECT_EQ(w->records().sleeve().RingMark, shown.RingMark);
    // 200 is the middle opening's diameter.
    EXPECT_EQ(text(*w, "cboVelkorType"), modVelkor::Get_RingMark(200, quint8(shown.RingNo), shown.RingMark));

    shell::ToolRegistry &tools = w->tools();
    EXPECT_TRUE(tools.enabled(q("mnuEditDeleteVQ")));
    EXPECT_TRUE(tools.enabled(q("mnuEditMoveLeft")));
    // On an opening row the next button is hidden and the back button shown.
    EXPECT_FALSE(w->panelControl(q("cmdNext"))->isVisibleTo(w.get()));
    EXPECT_TRUE(w->panelControl(q("cmdBack"))->isVisibleTo(w.get()));

    // The first beam's row: the beam tab, nothing above it.
    w->SelectGirderRow(1);
    // A girder row switches to tab 0, the beam tab.
    EXPECT_EQ(w->inputTabs()->currentIndex(), 0);
    EXPECT_FALSE(tools.enabled(q("mnuEditMoveLeft")));
    EXPECT_FALSE(tools.enabled(q("mnuEditDeleteVQ")));
    EXPECT_TRUE(w->panelControl(q("cmdNext"))->isVisibleTo(w.get()));

    // Linked data: the display ends with the input lock.
    gclsVelkorData->Set_LinkFlag(true);
    // The row is shown again after the link flag is set, because the input lock is applied when
    // the row is displayed.
    w->ShowCurrentRow(w->girderList()->row());
    EXPECT_FALSE(w->panelControl(q("txtHolePos"))->isEnabled());
}
