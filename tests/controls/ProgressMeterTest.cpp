#include "controls/ProgressMeter.h"

#include "state/Globals.h"
#include "support/WidgetApp.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

QApplication &meterApp()
{
    return testsupport::widgetApp();
}

class Meter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        meterApp();
        owned = std::make_unique<zPBMeter>();
    }
    std::unique_ptr<zPBMeter> owned;
    zPBMeter &meter() { return *owned; }
};

TEST_F(Meter, LayoutHeightsAndPlacement)
{
    struct Case
    {
        bool cancelHide;
        bool two;
        double height;
    };
    for (const Case &c : {Case{true, false, 505}, Case{true, true, 855}, Case{false, false, 915},
                          Case{false, true, 1265}}) {
        zPBMeter m;
        m.setPrpCancelHide(c.cancelHide);
        m.setPrpUse2(c.two);
        m.Form_Load();
        EXPECT_EQ(m.clientHeight(), c.height) << c.cancelHide << c.two;
    }

    // Centred near the right edge of the work area: the right edge lies on it.
    float left = 0, right = 0, top = 0, bottom = 0;
    gobjGetSys.GetScreenWorkArea(left, right, top, bottom);
    meter().setPrpFormPosition(1);
    meter().setPrpFormCenterX(qint32(right - 100));
    meter().setPrpFormCenterY(qint32((top + bottom) / 2));
    meter().Form_Load();
    EXPECT_DOUBLE_EQ(meter().left(), right - 4785);
}

TEST_F(Meter, RedrawsOnlyWhenWorthShowing)
{
    meter().setPrpCancelHide(true);
    meter().Form_Load();
    meter().setPrpMeterMax(100);
    meter().setPrpRefreshCt1(10);
    // The first call draws: the stored 0 is a multiple of every count.
    meter().MeterDisp(QStringLiteral("Non"), -1);
    EXPECT_EQ(meter().bar(1).draws, 1);
    EXPECT_TRUE(meter().bar(1).shown.isEmpty());
    for (int v = 1; v <= 9; ++v)
        meter().MeterDisp(QStringLiteral("Non"), v);
    EXPECT_EQ(meter().bar(1).draws, 1);
    meter().MeterDisp(QStringLiteral("Non"), 10);
    EXPECT_EQ(meter().bar(1).draws, 2);
    EXPECT_EQ(meter().bar(1).filled, 460);
    // A new text draws at once, also without a new value; "Non" with -1 not.
    meter().MeterDisp(QStringLiteral("11%"), 11);
    EXPECT_EQ(meter().bar(1).draws, 3);
    meter().MeterDisp(QStringLiteral("12%"), -1);
    EXPECT_EQ(meter().bar(1).draws, 4);
    EXPECT_EQ(meter().bar(1).shown, QStringLiteral("12%"));
    meter().MeterDisp(QStringLiteral("Non"), -1);
    EXPECT_EQ(meter().bar(1).draws, 4);
    // At the maximum, and beyond it a full bar.
    meter().MeterDisp(QStringLiteral("Non"), 100);
    EXPECT_EQ(meter().bar(1).draws, 5);
    meter().MeterDisp(QStringLiteral("Non"), 150);
    EXPECT_EQ(meter().bar(1).filled, 4600);

    // A count of 0 set after the load draws every value, as 1 does.
    meter().setPrpRefreshCt1(0);
    meter().MeterDisp(QStringLiteral("Non"), 37);
    EXPECT_EQ(meter().bar(1).draws, 7);
    EXPECT_EQ(meter().bar(1).filled, 1702);
}

TEST_F(Meter, CancelSetsTheFlagAndLeavesTheMeterOpen)
{
    meter().Form_Load();
    meter().show();
    int pushed = 0;
    QObject::connect(&meter(), &zPBMeter::CancelPush, [&] { ++pushed; });
    meter().findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    EXPECT_TRUE(meter().prpCancel());
    EXPECT_EQ(pushed, 1);
    EXPECT_TRUE(meter().isVisible());
}

// A pass's progress: the percentage, the window blocked while it runs.
TEST_F(Meter, PassProgressOverItsWindow)
{
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    controls::MeterProgress progress(&owner);
    progress.begin(QStringLiteral("一括再引当て"), 3);
    ASSERT_NE(progress.meter(), nullptr);
    EXPECT_EQ(progress.meter()->windowTitle(), QStringLiteral("一括再引当て"));
    EXPECT_TRUE(progress.meter()->isModal());
    EXPECT_FALSE(owner.isEnabled());
    EXPECT_TRUE(progress.meter()->isEnabled());
    progress.step(1);
    EXPECT_EQ(progress.meter()->bar(1).shown, QStringLiteral("33%"));
    progress.step(2);
    EXPECT_EQ(progress.meter()->bar(1).shown, QStringLiteral("67%"));
    progress.end();
    EXPECT_EQ(progress.meter(), nullptr);
    EXPECT_TRUE(owner.isEnabled());
}

} // namespace
