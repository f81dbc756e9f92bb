/*
 * Checks how zKVForm saves and restores a form's size, place and window state in an ini file,
 * using FakeForm, an in-memory form on a fixed screen. Each Placement test points the program
 * folder at a fresh temporary folder and resets the globals, so it starts with no saved file. Also
 * checked: a real dialog reopening in place, the screen work area read in twips, and the word and
 * twip helpers.
 */
#include "controls/ScreenMetrics.h"
#include "controls/Twips.h"
#include "controls/WindowUtilities.h"

#include "core/ProgramFolder.h"
#include "state/Globals.h"
#include "support/WidgetApp.h"

#include <QDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A form on a screen of 19200 x 10800 twips (1280 x 720 pixels).
class FakeForm : public PlacedForm
{
public:
    QString name() const override { return QStringLiteral("frmTest"); }
    int borderStyle() const override { return style; }
    double top() const override { return t; }
    double left() const override { return l; }
    double height() const override { return h; }
    double width() const override { return w; }
    void setTop(double v) override { t = v; }
    void setLeft(double v) override { l = v; }
    void setHeight(double v) override { h = v; }
    void setWidth(double v) override { w = v; }
    int windowState() const override { return state; }
    // Only states 0 to 2 are accepted; any other value returns false, which the refused case at
    // the end of SavedPlacementStateAndScreen depends on.
    bool setWindowState(int s) override
    {
        if (s < 0 || s > 2)
            return false;
        state = s;
        return true;
    }
    double screenHeight() const override { return screenH; }
    double screenWidth() const override { return screenW; }

    int style = 2;
    // The designed placement is 6000 x 8000 twips. The first load centres it, for example top =
    // (10800 - 6000) / 2 = 2400.
    double t = 100, l = 100, h = 6000, w = 8000;
    int state = 0;
    double screenH = 10800, screenW = 19200;
};

class Placement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Globals are reset on both sides, so the ini object and the program folder do not carry
        // over into another test.
        state::ResetGlobals();
        core::setProgramFolder(dir.path());
    }
    void TearDown() override
    {
        core::setProgramFolder(QString());
        state::ResetGlobals();
    }
    void load(FakeForm &f) { zKVForm::LoadFormPos(f, QStringLiteral("Velkor3.ini"), QString(), 0, 0, -1, -1); }
    void save(FakeForm &f) { zKVForm::SaveFormPos(f, QStringLiteral("Velkor3.ini"), QString()); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Placement, FirstStartCentresTheDesignedSize)
{
    FakeForm f;
    load(f);
    EXPECT_EQ(f.h, 6000);
    EXPECT_EQ(f.w, 8000);
    EXPECT_EQ(f.t, 10800 / 2 - 3000);
    EXPECT_EQ(f.l, 19200 / 2 - 4000);
    save(f);
    // Selects the form's section to read back what save wrote there.
    gobjIni.setPrpSecName(QStringLiteral("frmTest"));
    EXPECT_EQ(gobjIni.Read_Int(QStringLiteral("Width"), 0), 8000);
    EXPECT_EQ(gobjIni.Read_Int(QStringLiteral("ScreenHeight"), 0), 10800);
}

TEST_F(Placement, SavedPlacementStateAndScreen)
{
    FakeForm f;
    f.t = 500;
    f.l = 700;
    f.h = 7000;
    f.w = 9000;
    save(f);
    // A maximised close keeps the normal placement.
    f.state = 2;
    // These values describe the maximised window; the load below still yields 500, 700 and 9000
    // with state 2.
    f.t = 0;
    f.w = 19200;
    save(f);

    FakeForm again;
    load(again);
    EXPECT_EQ(again.t, 500);
    EXPECT_EQ(again.l, 700);
    EXPECT_EQ(again.w, 9000);
    EXPECT_EQ(again.state, 2);

    // Another screen: the size stays, the place is centred.
    FakeForm other;
    other.screenW = 24000;
    load(other);
    EXPECT_EQ(other.w, 9000);
    // The saved screen width was 19200, so on a 24000 screen the width stays 9000 and the left is
    // centred: 12000 - 4500 = 7500.
    EXPECT_EQ(other.l, 24000 / 2 - 4500);

    // A fixed dialog keeps its designed size.
    FakeForm fixed;
    fixed.style = 3;
    load(fixed);
    EXPECT_EQ(fixed.w, 8000);

    // Off the screen: the corner goes to 0; a minimised state opens normal;
    // a state the form refuses centres it.
    gobjIni.Write_Value(QStringLiteral("Top"), 20000);
    gobjIni.Write_Value(QStringLiteral("Left"), -50);
    gobjIni.Write_Value(QStringLiteral("WindowState"), 1);
    FakeForm corner;
    load(corner);
    // Top 20000 lies below a 10800 screen and left -50 lies before it, so both go to 0.
    EXPECT_EQ(corner.t, 0);
    EXPECT_EQ(corner.l, 0);
    EXPECT_EQ(corner.state, 0);
    gobjIni.Write_Value(QStringLiteral("WindowState"), 3);
    FakeForm refused;
    load(refused);
    EXPECT_EQ(refused.state, 0);
    // State 3 is refused by setWindowState, so the form opens normal and centred: 9600 - 4500 =
    // 5100.
    EXPECT_EQ(refused.l, 19200 / 2 - 4500);
}

// The frame is saved where it is restored: a dialog opened and closed again
// and again stays where it was, its size too.
TEST_F(Placement, ADialogReopensWhereItWasClosed)
{
    testsupport::widgetApp();
    QList<QRect> frames;
    for (int i = 0; i < 3; ++i) {
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("dlgTest"));
        dialog.resize(300, 200);
        WidgetForm placed(&dialog, 2);
        zKVForm::LoadFormPos(placed, QStringLiteral("Velkor3.ini"), QString(), 0, 0, -1, -1);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        if (i == 0)
            dialog.move(dialog.pos() + QPoint(31, 17));
        frames << dialog.frameGeometry();
        zKVForm::SaveFormPos(placed, QStringLiteral("Velkor3.ini"), QString());
    }
    EXPECT_EQ(frames[1], frames[0]);
    EXPECT_EQ(frames[2], frames[0]);
}

// Placement reads the work area and scale of the window's screen; the
// offscreen platform of the tests keeps the fixed desktop.
TEST(ScreenMetrics, WorkAreaAndScaleOfTheScreen)
{
    testsupport::widgetApp();
    const QScreen &screen = *QGuiApplication::primaryScreen();
    const zPBGetSys sys(std::make_shared<controls::ScreenMetrics>(screen));
    const QRect work = screen.availableGeometry();
    // Twips per pixel: 1440 divided by the logical dots per inch.
    const double perX = 1440.0 / screen.logicalDotsPerInchX();
    const double perY = 1440.0 / screen.logicalDotsPerInchY();
    float left = 0, right = 0, top = 0, bottom = 0;
    sys.GetScreenWorkArea(left, right, top, bottom);
    EXPECT_FLOAT_EQ(left, float(work.left() * perX));
    EXPECT_FLOAT_EQ(right, float((work.left() + work.width()) * perX));
    EXPECT_FLOAT_EQ(top, float(work.top() * perY));
    EXPECT_FLOAT_EQ(bottom, float((work.top() + work.height()) * perY));

    QWidget window;
    controls::GetSysOf(window).GetScreenWorkArea(left, right, top, bottom);
    // A plain widget gets the fixed offscreen desktop: a work area of 1920 x 1040 pixels at 15
    // twips per pixel.
    EXPECT_EQ(QList<float>({left, right, top, bottom}), QList<float>({0, 1920 * 15, 0, 1040 * 15}));
}

TEST(WindowUtilities, WordsAndTwips)
{
    // The words are read as signed 16-bit values, so 65535 gives a low word of -1 and -65536 a
    // high word of -1.
    EXPECT_EQ(zPBWordOpe::LoWord(65535), -1);
    EXPECT_EQ(zPBWordOpe::HiWord(-65536), -1);
    EXPECT_EQ(zPBWordOpe::HiWord(0x00030004), 3);
    EXPECT_EQ(zPBWordOpe::LoWord(0x00030004), 4);
    EXPECT_EQ(controls::toPixels(12700), 847);
    // At 15 twips per pixel, 12700 / 15 = 846.67 rounds to 847 pixels, and 847 x 15 = 12705, so
    // the round trip does not return the same twips.
    EXPECT_EQ(controls::toTwips(847), 12705);
}
