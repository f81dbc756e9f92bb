#include "support/WindowFixture.h"

#include "beams/BeamList.h"
#include "beams/BeamPanel.h"
#include "beams/BuiltUpDialog.h"
#include "beams/SectionPanel.h"
#include "beams/SizeText.h"
#include "beams/GirderListGrid.h"
#include "beams/GuideFigure.h"
#include "controls/OutlineGrid.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "holes/OpeningPanel.h"
#include "holes/StudyDisplay.h"
#include "holes/ZoneStudy.h"
#include "shell/ToolRegistry.h"
#include "shell/MainInputs.h"
#include "shell/UndoHistory.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

namespace {

// The main window with its list, panels and study on the sample catalogue;
// floor 2FL holds girder G1 of 10 m (built-up 400*200*8*13) with openings of
// 150 mm at 2 m and 200 mm at 5 m.
class PanelEdit : public Shell
{
protected:
    void TearDown() override
    {
        testsupport::ClearRings();
        Shell::TearDown();
    }

    std::unique_ptr<frmMain> project()
    {
        auto w = window();
        useSampleCatalogue();
        modDummy::ResetParaIniLoaded();
        GirderRecord g;
        gclsVelkorData->Get_Girder(1, g, true);
        g.Span = 10000;
        g.SizeKind = 3;
        g.Size = g.SizeStart = g.SizeEnd = q("400*200*8*13");
        gclsVelkorData->Edit_Girder(g, false);
        SleeveRecord first;
        gclsVelkorData->Get_Sleeve(g.SleeveIDs.front(), first);
        first.Position = 2000;
        first.Diameter = 150;
        first.Height = 200;
        first.AutoStress = 1;
        gclsVelkorData->Edit_Sleeve(first, nullptr, false);
        SleeveRecord second = first;
        second.Position = 5000;
        second.Diameter = 200;
        gclsVelkorData->Add_Sleeve(second);
        ids = {first.SleeveID, second.SleeveID};
        w->records().editFloor([](FloorRecord &floor) { gclsVelkorData->Get_Floor(1, floor, true); });
        w->inputs().FillLists();
        beams::AttachBeamList(*w);
        holes::AttachStudyDisplay(*w);
        w->show();
        QApplication::setActiveWindow(w.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->SelectSleeveRow(ids[0]);
        gclsVelkorData->Set_DataChanged(false);
        return w;
    }

    // Types a text into a box of the panels and leaves it with Enter.
    static void type(frmMain &w, const char *name, const QString &text)
    {
        QWidget *box = w.panelControl(q(name));
        const bool hole = w.findChild<QWidget *>(q("TabPanelInput2"))->isAncestorOf(box);
        w.inputTabs()->setCurrentIndex(hole ? 1 : 0);
        box->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QWidget *target = box;
        if (auto *combo = qobject_cast<QComboBox *>(box)) {
            target = combo->lineEdit();
            combo->lineEdit()->selectAll();
        } else if (auto *edit = qobject_cast<QLineEdit *>(box)) {
            edit->selectAll();
        }
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Delete);
        else
            QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Return);
        QApplication::processEvents();
    }

    static SleeveRecord opening(qint32 id)
    {
        SleeveRecord s;
        gclsVelkorData->Get_Sleeve(id, s);
        return s;
    }
    static GirderRecord beam()
    {
        GirderRecord g;
        gclsVelkorData->Get_Girder(1, g, true);
        return g;
    }
    static QCheckBox *check(frmMain &w, const char *name) { return qobject_cast<QCheckBox *>(w.panelControl(q(name))); }

    QList<qint32> ids;
};

} // namespace

// A position or height within 0.001 mm of the stored one is no change; any
// other is stored with an undo step, the ring cleared and the study run. The
// position box takes whole numbers and the height box one decimal; finer
// values come through the same routines from the list's cells and the undo.
TEST_F(PanelEdit, PositionAndHeightWithinATolerance)
{
    auto w = project();
    struct Case
    {
        const char *box;
        double stored;
        const char *typed;
        bool changed;
        bool viaBox;
    };
    const Case cases[] = {
        {"txtHolePos", 2500, "2500.0004", false, false}, {"txtHolePos", 2500, "2500.002", true, false},
        {"txtHolePos", 500, "500.001", false, false},    {"txtHolePos", 100, "100.001", true, false},
        {"txtHolePos", 2500, "2600", true, true},        {"txtHolePos", 2600, "2600", false, true},
        {"txtHenshin", 200, "200.0004", false, false},   {"txtHenshin", 200, "150", true, true},
    };
    for (const Case &c : cases) {
        const bool position = q(c.box) == q("txtHolePos");
        w->records().editSleeve([&](SleeveRecord &s) {
            (position ? s.Position : s.Height) = c.stored;
            s.RingNo = 9;
            s.RingMark = q("kept");
        });
        gclsVelkorData->Edit_Sleeve(w->records().sleeve(), nullptr, false);
        const int entries = w->undoHistory().top();
        if (c.viaBox)
            type(*w, c.box, q(c.typed));
        else if (position)
            w->mobjEditBox_txtHolePos_Validate(q(c.typed));
        else
            w->mobjEditBox_txtHenshin_Validate(q(c.typed));
        const SleeveRecord stored = opening(ids[0]);
        const double value = position ? stored.Position : stored.Height;
        EXPECT_EQ(value, c.changed ? zPBComProc::CDblSafe(q(c.typed)) : c.stored) << c.typed;
        EXPECT_EQ(w->undoHistory().top(), entries + (c.changed ? 1 : 0)) << c.typed;
        if (c.changed) {
            EXPECT_EQ(w->undoHistory().entry(w->undoHistory().top()),
                      (UndoRecord{position ? 1 : 2, ids[0], c.stored, zPBComProc::CDblSafe(q(c.typed))}))
                << c.typed;
            EXPECT_NE(stored.RingMark, q("kept")) << c.typed; // cleared, then chosen afresh
        } else {
            EXPECT_EQ(stored.RingMark, q("kept")) << c.typed;
        }
    }
    // D 400 at the opening, E 150: 50 mm off the centre line.
    EXPECT_EQ(qobject_cast<QLabel *>(w->panelControl(q("lbl偏心量")))->text(), q("偏心量e=50mm"));
}

// Moving an opening past its neighbour lists the beam's openings in their new
// order, with the edited opening's row current.
TEST_F(PanelEdit, APositionPastTheNeighbourReordersTheList)
{
    auto w = project();
    type(*w, "txtHolePos", q("6000"));
    EXPECT_EQ(beam().SleeveIDs, (IdList{ids[1], ids[0]}));
    OutlineGrid &grid = *w->girderList();
    EXPECT_EQ(modMain::SleeveIdOfRow(grid, grid.row()), ids[0]);
    EXPECT_EQ(modMain::SleeveIdOfRow(grid, grid.row() - 1), ids[1]);
    EXPECT_EQ(grid.text(grid.row(), 8), q("6000"));
    // Undone, the opening goes back before its neighbour.
    w->tbrMain_ToolClick(q("Undo"));
    EXPECT_EQ(beam().SleeveIDs, (IdList{ids[0], ids[1]}));
    EXPECT_EQ(opening(ids[0]).Position, 2000);
}

TEST(DiameterSnap, TypedTextsBecomeListItems)
{
    const QStringList items = {q("150"), q("175"), q("200")};
    const std::pair<const char *, int> cases[] = {
        {"175", 1}, {"180", 2}, {"999", 2}, {"50", 0}, {"", 0}, {"  175mm", 1}, {"abc", 0},
    };
    for (const auto &[typed, index] : cases)
        EXPECT_EQ(holes::SnapIndex(items, q(typed)), index) << typed;
    EXPECT_EQ(holes::SnapIndex({}, q("150")), -1);
}

TEST_F(PanelEdit, ATypedDiameterIsSnappedAndStored)
{
    auto w = project();
    w->inputs().FillCatalogLists({150, 175, 200}, {});
    type(*w, "cboVelkorHole", q("180"));
    EXPECT_EQ(w->inputs().combo(q("cboVelkorHole"))->currentText(), q("200"));
    EXPECT_EQ(opening(ids[0]).Diameter, 200);
    type(*w, "cboVelkorHole", q("50"));
    EXPECT_EQ(opening(ids[0]).Diameter, 150);
}

// A list box whose list is opened and closed again with Escape has not lost
// its focus: nothing is snapped or stored. A box left, or an item picked from
// the list, is.
TEST_F(PanelEdit, OpeningAListAndEscapingChangesNothing)
{
    auto w = project();
    w->inputs().FillCatalogLists({100, 125, 150}, {});
    w->tbrMain_ToolClick(q("mnuEditAddVQ")); // a new opening: no diameter yet
    const qint32 added = w->records().sleeve().SleeveID;
    ASSERT_EQ(opening(added).Diameter, 0);
    w->inputs().combo(q("cboSeries"))->setCurrentIndex(0); // rolled: the sizes are listed
    const auto focus = [&w](const char *name) {
        QWidget *box = w->panelControl(q(name));
        const bool hole = w->findChild<QWidget *>(q("TabPanelInput2"))->isAncestorOf(box);
        w->inputTabs()->setCurrentIndex(hole ? 1 : 0);
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        return qobject_cast<QComboBox *>(box);
    };
    // The diameter of the new opening, and a size typed but not yet left.
    for (const auto &[name, text] : {std::pair{"cboVelkorHole", ""}, std::pair{"cboSize", "400*200*8"}}) {
        QComboBox *combo = focus(name);
        combo->setEditText(q(text));
        gclsVelkorData->Set_DataChanged(false);
        const GirderRecord beamBefore = beam();
        const SleeveRecord openingBefore = opening(added);
        combo->showPopup();
        QApplication::processEvents();
        ASSERT_TRUE(combo->view()->isVisible()) << name;
        EXPECT_EQ(combo->currentText(), q(text)) << name; // nothing taken while the list is open
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(combo->view()->isVisible()) << name;
        EXPECT_EQ(QApplication::focusWidget(), combo) << name;
        EXPECT_EQ(combo->currentText(), q(text)) << name;
        EXPECT_TRUE(opening(added) == openingBefore) << name;
        EXPECT_TRUE(beam() == beamBefore) << name;
        EXPECT_FALSE(gclsVelkorData->Get_DataChanged()) << name;
    }

    // Left, the typed size becomes an item of its list and is stored.
    QComboBox *diameters = focus("cboVelkorHole");
    QComboBox *sizes = w->inputs().combo(q("cboSize"));
    EXPECT_GE(sizes->currentIndex(), 0);
    EXPECT_EQ(beam().Size, sizes->currentText());
    diameters->showPopup();
    QApplication::processEvents();
    const QModelIndex last = diameters->model()->index(diameters->count() - 1, 0);
    diameters->view()->scrollTo(last);
    QTest::mouseClick(diameters->view()->viewport(), Qt::LeftButton, {}, diameters->view()->visualRect(last).center());
    QApplication::processEvents();
    EXPECT_EQ(opening(added).Diameter, 150);
}

// Hand-given stresses come into force as last typed; computed ones are
// studied again.
TEST_F(PanelEdit, HandGivenAndComputedStresses)
{
    auto w = project();
    QCheckBox *automatic = check(*w, "chkSekkei2");
    ASSERT_TRUE(automatic->isChecked());
    const double computed = opening(ids[0]).DesignStress[kMdl];
    ASSERT_NE(computed, 0);
    automatic->click();
    EXPECT_EQ(opening(ids[0]).AutoStress, 0);
    EXPECT_EQ(opening(ids[0]).DesignStress, opening(ids[0]).ManualStress);
    EXPECT_FALSE(qobject_cast<QLineEdit *>(w->panelControl(q("txtMDL")))->isReadOnly());
    type(*w, "txtMDL", q("12.5"));
    EXPECT_EQ(opening(ids[0]).ManualStress[kMdl], 12.5);
    EXPECT_EQ(opening(ids[0]).DesignStress[kMdl], 12.5);
    automatic->click();
    EXPECT_EQ(opening(ids[0]).AutoStress, 1);
    EXPECT_EQ(opening(ids[0]).DesignStress[kMdl], computed);
    EXPECT_EQ(opening(ids[0]).ManualStress[kMdl], 12.5);
}

// The kind sets its load defaults; the span its load widths; values typed
// again change nothing.
TEST_F(PanelEdit, KindSpanAndLoadWidths)
{
    auto w = project();
    QComboBox *kind = w->inputs().combo(q("cboGirType"));
    QComboBox *support = w->inputs().combo(q("cboSupport"));
    type(*w, "txtSpan", q("7001"));
    EXPECT_EQ(beam().Span, 7001);
    EXPECT_EQ(beam().TributaryWidth, 3501);
    EXPECT_EQ(beam().LoadWidth, 7001);
    EXPECT_EQ(qobject_cast<QLabel *>(w->panelControl(q("txtSpanLabel")))->text(), q("7001"));

    struct Case
    {
        int kind;
        double loadWidth, deflection, tributary;
        quint8 supportCode;
        const char *picture;
    };
    const Case cases[] = {
        {1, 3000, 300, 3000, 1, "pic継手なし"},
        {2, 7001, 250, 7001, 4, "pic継手なし1"},
        {0, 7001, 300, 3501, 1, "pic継手なし"},
    };
    for (const Case &c : cases) {
        kind->setCurrentIndex(c.kind);
        const GirderRecord g = beam();
        EXPECT_EQ(g.Kind, c.kind);
        EXPECT_EQ(g.LoadWidth, c.loadWidth) << c.kind;
        EXPECT_EQ(g.DeflectionRatio, c.deflection) << c.kind;
        EXPECT_EQ(g.TributaryWidth, c.tributary) << c.kind;
        EXPECT_EQ(g.SupportCode, c.supportCode) << c.kind;
        EXPECT_EQ(support->isEnabled(), c.kind != 2) << c.kind;
        EXPECT_EQ(w->guideFigure()->property("picture").toString(), q(c.picture)) << c.kind;
    }
    EXPECT_EQ(beam().UseMpLimit, 1);
    EXPECT_EQ(beam().OnePin, 0);
    support->setCurrentIndex(2);
    EXPECT_EQ(beam().SupportCode, 3);
    EXPECT_EQ(beam().OnePin, 1);

    gclsVelkorData->Set_DataChanged(false);
    type(*w, "txtSpan", q("7001"));
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
    type(*w, "txtName", q("G1a"));
    EXPECT_EQ(beam().GirderMark, q("G1a"));
    EXPECT_EQ(w->girderList()->text(modMain::FindGirderRow(*w->girderList(), 1), 6), q("G1a"));
}

// 端部 carries into every opening's joint flag; an opening's flag carries
// into its beam while any opening of the beam has it.
TEST_F(PanelEdit, JointFlagsCascade)
{
    auto w = project();
    check(*w, "chk端部")->click();
    EXPECT_EQ(beam().HasEnds, 1);
    EXPECT_EQ(beam().JointCheck, 1);
    for (qint32 id : ids)
        EXPECT_EQ(opening(id).JointCheck, 1);
    EXPECT_TRUE(check(*w, "chkJoint")->isChecked());
    EXPECT_EQ(w->guideFigure()->property("picture").toString(), q("pic継手あり"));
    EXPECT_FALSE(w->panelControl(q("txtJointDisLF"))->isHidden());

    check(*w, "chkJoint")->click(); // the other opening still considers its joint
    EXPECT_EQ(opening(ids[0]).JointCheck, 0);
    EXPECT_EQ(beam().JointCheck, 1);
    w->SelectSleeveRow(ids[1]);
    check(*w, "chkJoint")->click();
    EXPECT_EQ(beam().JointCheck, 0);
}

namespace {

// Counts the lines drawn in each colour.
class LineCount : public DiagramSurface
{
public:
    double width() const override { return 5930; }
    double height() const override { return 2650; }
    void clear() override { lines.clear(); }
    void line(double, double, double, double, const QColor &color, int) override { lines[color.rgb()]++; }
    void point(double, double, const QColor &, int) override {}
    void showLabel(const QString &, int, double, double, const QString &text) override { labels << text; }
    void hideLabel(const QString &, int) override {}
    QHash<QRgb, int> lines;
    QStringList labels;
};

} // namespace

// The four guide pictures: joints drawn only where the beam has them, the
// far support only on a beam held at both ends.
TEST(GuideFigure, PicturesByKindSupportAndEnds)
{
    struct Case
    {
        quint8 kind, support, ends;
        beams::GuidePicture picture;
        const char *name;
        bool joints; // dashed joint lines drawn
    };
    const Case cases[] = {
        {0, 1, 0, beams::GuidePicture::NoJoints, "pic継手なし", false},
        {0, 2, 1, beams::GuidePicture::Joints, "pic継手あり", true},
        {0, 3, 0, beams::GuidePicture::NoJointsOneEnd, "pic継手なし1", false},
        {2, 4, 1, beams::GuidePicture::JointsOneEnd, "pic継手あり1", true},
    };
    int previousBeamLines = 0;
    for (const Case &c : cases) {
        GirderRecord g;
        g.Kind = c.kind;
        g.SupportCode = c.support;
        g.HasEnds = c.ends;
        EXPECT_EQ(beams::ChooseGuidePicture(g), c.picture) << c.name;
        EXPECT_EQ(beams::GuidePictureName(c.picture), q(c.name));
        LineCount surface;
        beams::DrawGuidePicture(surface, c.picture);
        const int jointLines = surface.lines.value(QColor(0, 0, 192).rgb());
        EXPECT_EQ(jointLines > 0, c.joints) << c.name;
        EXPECT_EQ(surface.labels.contains(q("Lt")), c.joints) << c.name;
        EXPECT_TRUE(surface.labels.contains(q("Lh")) && surface.labels.contains(q("E"))) << c.name;
        if (c.picture == beams::GuidePicture::NoJointsOneEnd) { // one wall fewer than both ends
            EXPECT_LT(surface.lines.value(QColor(Qt::black).rgb()), previousBeamLines);
        }
        previousBeamLines = surface.lines.value(QColor(Qt::black).rgb());
    }
}

TEST(SizeText, NormalisedAndMatched)
{
    const std::pair<const char *, const char *> normal[] = {
        {"400*200*9*12", "400*200*9*12"}, {"400*200*9", "400*200*9*0"},     {"400.0*200*9*12", "400*200*9*12"},
        {"", "0*0*0*0"},                  {"600x250x12x19", "0*0*0*0"},     {"612.5*250*12*19*7", "612.5*250*12*19"},
    };
    for (const auto &[in, out] : normal)
        EXPECT_EQ(beams::NormalizeSizeText(q(in)), q(out)) << in;

    const QStringList list = {q("200*100*5.5*8"), q("250*125*6*9"), q("250*125*5*8"), q("400*200*8*13"),
                              q("400*200*9*14")};
    const std::pair<const char *, int> found[] = {
        {"400*200*9*14", 4}, {"400*200*8*14", 3}, {"250*125", 1}, {"400*150*8*13", 3}, {"999*1*1*1", 0}, {"", 0},
    };
    for (const auto &[typed, index] : found)
        EXPECT_EQ(beams::FindSizeIndex(list, q(typed)), index) << typed;
    EXPECT_EQ(beams::FindSizeIndex({}, q("400")), -1);
}

TEST_F(PanelEdit, BuiltUpDepthWarningAndText)
{
    struct Case
    {
        const char *size;
        qint32 structure;
        bool warned;
    };
    const Case cases[] = {
        {"1250*300*16*28", 2, true}, {"1250*300*16*28", 1, false}, {"2400*300*16*28", 1, false},
        {"2401*300*16*28", 1, true}, {"1200*300*16*28", 2, false},
    };
    for (const Case &c : cases) {
        dlgビルドH dialog;
        dialog.Load(q(c.size), c.structure);
        EXPECT_EQ(!dialog.findChild<QLabel *>(q("lblError"))->isHidden(), c.warned) << c.size;
    }
    dlgビルドH dialog;
    dialog.Load(q("400*200*8*13"), 1);
    dialog.findChild<QLineEdit *>(q("txtWH"))->setText(q("612.5"));
    dialog.findChild<QLineEdit *>(q("txtFT"))->setText(QString());
    dialog.cmdOK_Click();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.size(), q("612.5*200*8*0"));
}

// A new centre size puts the openings at mid-depth, entered in the built-up
// dialog as typed: the panel and the guide figure show the stored height at
// once.
TEST_F(PanelEdit, ANewCentreSizeShowsTheNewHeight)
{
    auto w = project();
    auto *sections = w->findChild<beams::SectionPanel *>(q("SectionPanel"));
    ASSERT_NE(sections, nullptr);
    sections->builtUpDialog = [](QString &size, qint32) {
        size = q("600*200*9*16");
        return 1;
    };
    const std::pair<const char *, double> cases[] = {{"dialog", 300}, {"700*200*9*16", 350}};
    for (const auto &[road, height] : cases) {
        if (q(road) == q("dialog"))
            qobject_cast<QPushButton *>(w->panelControl(q("cmdBH")))->click();
        else
            type(*w, "cboSize", q(road));
        QApplication::processEvents();
        EXPECT_EQ(opening(ids[0]).Height, height) << road;
        EXPECT_EQ(w->records().sleeve().Height, height) << road;
        const QString shown = core::NumberText(height);
        EXPECT_EQ(qobject_cast<QLineEdit *>(w->panelControl(q("txtHenshin")))->text(), shown) << road;
        EXPECT_EQ(w->findChild<QLabel *>(q("txtHenshinLabel"))->text(), shown) << road;
        OutlineGrid &grid = *w->girderList();
        EXPECT_EQ(grid.text(modMain::FindSleeveRow(grid, ids[0]), 9), shown) << road;
    }
}

// The structure sets the grades offered; a grade the new structure lacks
// becomes 400. A rolled flange grade is the web's too.
TEST_F(PanelEdit, StructureGradesAndSizes)
{
    auto w = project();
    QComboBox *structure = w->inputs().combo(q("cboKouzou"));
    QComboBox *flange = w->inputs().combo(q("cboZaiF"));
    structure->setCurrentIndex(1); // SRC: three grades
    structure->setCurrentIndex(0); // S: six grades
    ASSERT_EQ(flange->count(), 6);
    flange->setCurrentIndex(2); // 520
    EXPECT_EQ(beam().FlangeGrade, q("520"));
    EXPECT_EQ(qobject_cast<QLabel *>(w->panelControl(q("lblZaiF")))->text(), q("F値=355N/ｍ㎡"));
    structure->setCurrentIndex(1);
    EXPECT_EQ(beam().Structure, 2);
    EXPECT_EQ(flange->count(), 3);
    EXPECT_EQ(beam().FlangeGrade, q("400"));
    EXPECT_TRUE(w->panelControl(q("txtRCHarisei"))->isEnabled());

    // A rolled section: its flange grade goes to the web.
    w->inputs().combo(q("cboSeries"))->setCurrentIndex(0);
    EXPECT_EQ(beam().SizeKind, 1);
    EXPECT_TRUE(beam().Size.isEmpty()); // chosen by hand: the size is typed anew
    flange->setCurrentIndex(2); // 490345
    EXPECT_EQ(beam().WebGrade, q("490345"));
    EXPECT_EQ(qobject_cast<QLabel *>(w->panelControl(q("lblZaiW")))->text(), q("F値=345N/ｍ㎡"));
    EXPECT_FALSE(w->panelControl(q("cboZaiW"))->isEnabled());

    // A built-up centre size of depth 400 puts every opening at mid-depth.
    w->inputs().combo(q("cboSeries"))->setCurrentIndex(2);
    type(*w, "cboSize", q("400*200*9"));
    EXPECT_EQ(beam().Size, q("400*200*9*0"));
    for (qint32 id : ids)
        EXPECT_EQ(opening(id).Height, 200);
    EXPECT_EQ(w->records().sleeve().Height, 200);
}

namespace {

// Types into a cell of the list as a user does: the first key opens the
// cell's editor, Enter commits.
void editCell(OutlineGrid &grid, int row, int col, const QString &text)
{
    grid.setFocus(Qt::OtherFocusReason);
    grid.setCurrentIndex(grid.model()->index(row, col));
    QApplication::processEvents();
    QTest::keyClick(&grid, text.at(0).toLatin1());
    QWidget *editor = QApplication::focusWidget();
    if (editor && editor != &grid) {
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QApplication::processEvents();
}

} // namespace

// A row is not entered while an input it needs is empty; code moves the
// rows regardless.
TEST_F(PanelEdit, RowChangeRefusedUntilTheInputsAreGiven)
{
    auto w = project();
    OutlineGrid &grid = *w->girderList();
    const int beamRow = modMain::FindGirderRow(grid, 1);
    const int second = modMain::FindSleeveRow(grid, ids[1]);
    struct Case
    {
        const char *box;
        int row;
        bool direct; // the uniform load given directly
        const char *message;
    };
    const Case cases[] = {
        {"txtSpan", second, false, "長さLoを入力して下さい。"},
        {"txtToubun", second, true, "等分布荷重を入力して下さい。"},
        {"txtHolePos", beamRow, false, "孔位置寸法Lhを入力して下さい。"},
    };
    for (const Case &c : cases) {
        w->SelectSleeveRow(ids[0]);
        w->records().editGirder([&c](GirderRecord &g) { g.UseDirectW = c.direct ? 1 : 0; });
        const int before = grid.row();
        qobject_cast<QLineEdit *>(w->panelControl(q(c.box)))->clear();
        messages.messages.clear();
        EXPECT_FALSE(grid.setRow(c.row)) << c.box;
        EXPECT_EQ(grid.row(), before) << c.box;
        EXPECT_EQ(w->records().sleeve().SleeveID, ids[0]) << c.box;
        ASSERT_EQ(messages.messages.size(), 1) << c.box;
        EXPECT_EQ(messages.messages.front().text, q(c.message));
        // Refused by a click, even one that drags on, the current row keeps
        // its highlight.
        const QRect cell = grid.visualRect(grid.model()->index(c.row, 8));
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseMove(grid.viewport(), cell.center() + QPoint(0, cell.height()));
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, cell.center() + QPoint(0, cell.height()));
        EXPECT_EQ(messages.messages.size(), 2) << c.box;
        EXPECT_EQ(grid.row(), before) << c.box;
        EXPECT_EQ(grid.selectedRows(), QList<int>{before}) << c.box;
        // Moved by code, the row is entered.
        const ScopedFlag byCode = w->hold(shell::WindowFlag::RowByCode);
        EXPECT_TRUE(grid.setRow(c.row)) << c.box;
    }
}

// A wheel passing over a list box that has no focus edits nothing: neither
// the box nor the project changes, and the panel under it scrolls instead.
TEST_F(PanelEdit, APassingWheelEditsNoBox)
{
    auto w = project();
    w->resize(w->minimumSize());
    const GirderRecord beamBefore = beam();
    const SleeveRecord openingBefore = opening(ids[0]);
    const auto notch = [](QWidget *over, int delta) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        QWheelEvent e(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &e);
    };
    int tried = 0;
    for (int tab : {0, 1}) {
        w->inputTabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        auto *panel = qobject_cast<QScrollArea *>(w->inputTabs()->currentWidget());
        ASSERT_NE(panel, nullptr);
        for (QComboBox *box : panel->widget()->findChildren<QComboBox *>()) {
            if (!box->isVisible() || !box->isEnabled() || box->hasFocus())
                continue;
            EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus) << box->objectName().toStdString();
            const int index = box->currentIndex();
            const QString text = box->currentText();
            for (QWidget *over : {static_cast<QWidget *>(box), static_cast<QWidget *>(box->lineEdit())}) {
                if (!over)
                    continue;
                notch(over, -120);
                notch(over, 120);
                notch(over, -120);
            }
            EXPECT_EQ(box->currentIndex(), index) << box->objectName().toStdString();
            EXPECT_EQ(box->currentText(), text) << box->objectName().toStdString();
            ++tried;
        }
    }
    EXPECT_GE(tried, 8);
    EXPECT_TRUE(beam() == beamBefore);
    EXPECT_TRUE(opening(ids[0]) == openingBefore);
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());

    // At the least window size the beam panel scrolls; the wheel over the
    // size box moves it.
    w->inputTabs()->setCurrentIndex(0);
    QApplication::processEvents();
    auto *panel = qobject_cast<QScrollArea *>(w->inputTabs()->currentWidget());
    ASSERT_GT(panel->verticalScrollBar()->maximum(), 0);
    panel->verticalScrollBar()->setValue(0);
    notch(w->panelControl(q("cboSize")), -120);
    EXPECT_GT(panel->verticalScrollBar()->value(), 0);

    // Once focused by a click or Tab, the box takes the wheel as usual.
    auto *support = qobject_cast<QComboBox *>(w->panelControl(q("cboSupport")));
    support->setFocus(Qt::TabFocusReason);
    const int index = support->currentIndex();
    notch(support, index + 1 < support->count() ? -120 : 120);
    EXPECT_NE(support->currentIndex(), index);
}

// Another opening clicked in the list shows its place and size, however far
// the opening panel was scrolled.
TEST_F(PanelEdit, AnOpeningRowBringsItsPlaceIntoView)
{
    auto w = project();
    w->resize(w->minimumSize());
    OutlineGrid &grid = *w->girderList();
    w->inputTabs()->setCurrentIndex(1);
    QApplication::processEvents();
    auto *panel = qobject_cast<QScrollArea *>(w->inputTabs()->currentWidget());
    ASSERT_GT(panel->verticalScrollBar()->maximum(), 0);
    panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
    ASSERT_TRUE(grid.setRow(modMain::FindSleeveRow(grid, ids[1])));
    for (const char *name : {"txtHolePos", "txtHenshin", "cboVelkorHole"}) {
        QWidget *box = w->panelControl(q(name));
        const QRect shown(box->mapTo(panel->viewport(), QPoint(0, 0)), box->size());
        EXPECT_TRUE(panel->viewport()->rect().contains(shown)) << name;
    }
}

// The design-load box shows the current beam's load or nothing: never the
// number of the beam studied before.
TEST_F(PanelEdit, TheDesignLoadBoxShowsOnlyTheCurrentBeam)
{
    auto w = project();
    auto *load = qobject_cast<QLineEdit *>(w->panelControl(q("txtToubunDummy")));
    ASSERT_FALSE(load->text().isEmpty());
    // A beam without its span has no load.
    type(*w, "txtSpan", QString());
    EXPECT_TRUE(load->text().isEmpty());
    type(*w, "txtSpan", q("10000"));
    EXPECT_FALSE(load->text().isEmpty());
    // Nor has the new project's beam.
    messages.answers = {vbYes}; // the edits above are not kept
    w->tbrMain_ToolClick(q("mnuFileNew"));
    EXPECT_EQ(beam().Span, 0);
    EXPECT_TRUE(load->text().isEmpty());
}

// Cells of the list go through the panels' own routines.
TEST_F(PanelEdit, CellEditsReachThePanels)
{
    auto w = project();
    OutlineGrid &grid = *w->girderList();
    const int row = modMain::FindSleeveRow(grid, ids[0]);
    editCell(grid, row, 8, q("2512.36"));
    EXPECT_EQ(opening(ids[0]).Position, 2512.4);
    const int moved = modMain::FindSleeveRow(grid, ids[0]);
    EXPECT_EQ(grid.text(moved, 8), q("2512.4"));
    editCell(grid, moved, 9, q("175.55"));
    EXPECT_EQ(opening(ids[0]).Height, 175.6);
    EXPECT_EQ(w->undoHistory().entry(w->undoHistory().top()).Kind, 2);
    editCell(grid, modMain::FindSleeveRow(grid, ids[0]), 6, q("180"));
    EXPECT_EQ(opening(ids[0]).Diameter, 200); // snapped to the list
    editCell(grid, modMain::FindGirderRow(grid, 1), 14, q("9000"));
    EXPECT_EQ(beam().Span, 9000);
    // Cells that are no inputs stay as they are.
    const int r = modMain::FindSleeveRow(grid, ids[0]);
    const QString mark = grid.text(r, 7);
    editCell(grid, r, 7, q("x"));
    EXPECT_EQ(grid.text(r, 7), mark);

    // The lock box stores at once; folding the beam is no change.
    gclsVelkorData->Set_DataChanged(false);
    grid.model()->setData(grid.model()->index(r, 34), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(opening(ids[0]).RingLock, 1);
    EXPECT_TRUE(gclsVelkorData->Get_DataChanged());
    gclsVelkorData->Set_DataChanged(false);
    const int beamRow = modMain::FindGirderRow(grid, 1);
    grid.setCollapsed(beamRow, true);
    emit grid.afterCollapse(beamRow, true);
    EXPECT_EQ(beam().Collapsed, 2);
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());

    // Linked data is read only outside the service mode.
    gclsVelkorData->Set_LinkFlag(true);
    bool cancel = false;
    emit grid.beforeEdit(r, 8, cancel);
    EXPECT_TRUE(cancel);
}

// Enter on a row goes to its first input; the two buttons go between a beam
// and its first opening.
TEST_F(PanelEdit, EnterAndTheButtonsBetweenBeamAndOpening)
{
    auto w = project();
    OutlineGrid &grid = *w->girderList();
    w->SelectGirderRow(1);
    grid.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->panelControl(q("cboKouzou")));
    qobject_cast<QPushButton *>(w->panelControl(q("cmdNext")))->click();
    EXPECT_EQ(w->records().sleeve().SleeveID, ids[0]);
    EXPECT_EQ(QApplication::focusWidget(), w->panelControl(q("txtHolePos")));
    qobject_cast<QPushButton *>(w->panelControl(q("cmdBack")))->click();
    EXPECT_EQ(grid.row(), modMain::FindGirderRow(grid, 1));
    EXPECT_EQ(QApplication::focusWidget(), w->panelControl(q("cboGirType")));
}

TEST(ZoneStudy, ExcludedDiametersAndModelTexts)
{
    // Cleared 150, cleared 200, ticked 150 again; then every one cleared.
    QString list;
    const std::tuple<const char *, bool, const char *> steps[] = {
        {"150", false, "150,"}, {"200", false, "150,200,"}, {"200", false, "150,200,"}, {"150", true, "200,"},
    };
    for (const auto &[diameter, ticked, expected] : steps) {
        list = holes::WithDiameterTicked(list, q(diameter), ticked);
        EXPECT_EQ(list, q(expected)) << diameter;
    }
    EXPECT_EQ(holes::AllDiametersExcluded({q("150"), q("200"), q("250")}), q("150,200,250,"));

    modDummy::InstallRangeTable t;
    t.Count = 3;
    t.Marks = {q("200R"), q("200B"), q("200J")};
    t.Codes = {0, 14, 3};
    t.RangeCentre = {q("500～2500"), q("600～2400"), q("700～")};
    t.RangeStart = {q("100～300"), q("-"), q("-")};
    t.HeightCentre = {q("150～250"), q("160～240"), q("170～")};
    struct Case
    {
        int entry;
        bool ends, handGiven;
        const char *verdict, *eMax, *lhMin;
        holes::BoxColour colour;
    };
    const Case cases[] = {
        {0, false, false, "OK", "150～250", "500～2500", holes::BoxColour::OK},
        {0, true, false, "OK", "150～250", "100～300\r\n500～2500", holes::BoxColour::OK},
        {1, false, false, "幅厚比NG", "160～240", "600～2400", holes::BoxColour::NG},
        {2, false, false, "適用不可", "-", "-", holes::BoxColour::NG},
        {0, false, true, "OK", "150～250", "-", holes::BoxColour::OK},
    };
    for (const Case &c : cases) {
        const holes::ZoneModelView v = holes::BuildZoneModelView(t, c.entry, c.ends, c.handGiven);
        EXPECT_EQ(v.Verdict.Text, q(c.verdict)) << c.entry;
        EXPECT_EQ(v.Verdict.Colour, c.colour) << c.entry;
        EXPECT_EQ(v.EMax, q(c.eMax)) << c.entry;
        EXPECT_EQ(v.LhMin, q(c.lhMin)) << c.entry;
    }
}

// The zone mode lists the beam's diameters with their report boxes and the
// models with their verdicts; the boxes edit the list of excluded diameters.
TEST_F(PanelEdit, ZoneModeListsDiametersAndModels)
{
    auto w = project();
    w->tools().comboTool(q("cboMode"))->setCurrentIndex(1);
    ASSERT_EQ(w->state().StudyMode, 2);
    auto *grid = w->findChild<QTableWidget *>(q("grdHole"));
    ASSERT_GE(grid->rowCount(), 3);
    for (int r = 0; r < grid->rowCount(); ++r)
        EXPECT_EQ(grid->item(r, 0)->checkState(), Qt::Checked);
    QComboBox *models = w->inputs().combo(q("cboVelkor"));
    ASSERT_GT(models->count(), 0);
    EXPECT_FALSE(w->findChild<QLineEdit *>(q("txtベルコール判定"))->text().isEmpty());
    EXPECT_FALSE(w->findChild<QLineEdit *>(q("txt幅厚比1"))->text().isEmpty());

    const QString d0 = grid->item(0, 1)->text();
    const QString d1 = grid->item(1, 1)->text();
    grid->item(0, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(beam().GirderKeptText, d0 + q(","));
    grid->item(1, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(beam().GirderKeptText, d0 + q(",") + d1 + q(","));
    EXPECT_EQ(grid->item(1, 0)->checkState(), Qt::Unchecked); // shown again from the list
    grid->item(0, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(beam().GirderKeptText, d1 + q(","));
    w->findChild<QPushButton *>(q("cmdSelect(0)"))->click();
    EXPECT_TRUE(beam().GirderKeptText.isEmpty());
    w->findChild<QPushButton *>(q("cmdSelect(1)"))->click();
    EXPECT_EQ(beam().GirderKeptText.count(q(",")), grid->rowCount());
    EXPECT_FALSE(w->findChild<QPushButton *>(q("cmdPreview"))->isEnabled());
}
