/*
 * Tests the capacity diagram by drawing into a RecordingSurface, which logs lines, points and
 * label placements instead of painting. The tests then check scales, tick texts, outline colours,
 * label overlap and the enlarged copy. The Diagram fixture resets the globals and sets a beam, an
 * opening and ring results that every test starts from; each test changes only what it checks. One
 * test draws into real DiagramPicture widgets instead, to check the labels' laid-out geometry in a
 * window.
 */
#include "core/Text.h"
#include "holes/CapacityDiagram.h"
#include "holes/DiagramPicture.h"
#include "holes/GraphWindow.h"

#include "state/CapacityValues.h"
#include "state/Globals.h"
#include "support/WidgetApp.h"

#include <QHash>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using core::q;

// Keeps what was drawn since the last clear and where each label stands.
class RecordingSurface : public DiagramSurface
{
public:
    struct Line
    {
        double x1, y1, x2, y2;
        QColor color;
        int width;
    };
    struct Label
    {
        double left = 0, top = 0;
        QString text;
        bool shown = false;
    };

    RecordingSurface(double w, double h) : m_w(w), m_h(h) {}
    double width() const override { return m_w; }
    double height() const override { return m_h; }
    void clear() override
    {
        // Labels are kept across a clear; only lines and points go. clears counts the calls, so a
        // test can see whether a draw started afresh.
        lines.clear();
        points.clear();
        ++clears;
    }
    void line(double x1, double y1, double x2, double y2, const QColor &c, int w) override
    {
        lines.append({x1, y1, x2, y2, c, w});
    }
    // A point is stored as a zero-length line so the same fields can hold it; x1 and y1 give its
    // place.
    void point(double x, double y, const QColor &c, int w) override { points.append({x, y, x, y, c, w}); }
    void showLabel(const QString &g, int i, double left, double top, const QString &text) override
    {
        Label &l = labels[key(g, i)];
        // A negative position or a null text keeps the earlier value, so a call can move a label
        // without retyping it, or retype it without moving it.
        if (left >= 0)
            l.left = left;
        if (top >= 0)
            l.top = top;
        if (!text.isNull())
            l.text = text;
        l.shown = true;
    }
    void hideLabel(const QString &g, int i) override { labels[key(g, i)].shown = false; }

    // The key is the group name followed by the index: lblQ and 1 give lblQ1.
    static QString key(const QString &g, int i) { return g + QString::number(i); }
    // An unknown key gives a default Label: position 0, empty text, not shown.
    Label label(const char *g, int i) const { return labels.value(key(q(g), i)); }
    int count(const QColor &c, int width) const
    {
        int n = 0;
        for (const Line &l : lines)
            n += l.color == c && l.width == width ? 1 : 0;
        return n;
    }
    QStringList ticks(const char *g) const
    {
        QStringList t;
        // Indexes 1 to 4 are the ticks between the zero label at 0 and the axis titles at 5 and 6,
        // as the tests read them.
        for (int i = 1; i <= 4; ++i)
            t << label(g, i).text;
        return t;
    }

    QList<Line> lines;
    QList<Line> points;
    QHash<QString, Label> labels;
    int clears = 0;

private:
    double m_w, m_h;
};

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

class Diagram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state::ResetGlobals();
        girder.Kind = 0;
        girder.SupportCode = 1;
        sleeve.RingNo = 9;
        result.Mue = 400;
        result.Quh = 250;
        result.Muh = 400;
        result.Muhf = 300;
    }

    // The size the main diagram is drawn at; the enlarged tests use 9135 by 6855.
    RecordingSurface surface{3855, 3255};
    CapacityDiagram diagram{surface};
    GirderRecord girder;
    SleeveRecord sleeve;
    RingCheckResult result;
    DiagramValues values{200, 150, 120, 300, 220, 180, 400, 300, 250};
    DiagramJudgements judged;
};

TEST_F(Diagram, ScaleStepsAndTicks)
{
    diagram.Draw_StrengthDiagram(girder, sleeve, result, values);
    EXPECT_DOUBLE_EQ(diagram.stepQ(), 62.5);
    // X scale = 3300 / (5 steps × 62.5) = 10.56, so the five-step axis starting at x 555 fills the
    // width.
    EXPECT_DOUBLE_EQ(diagram.scale().X, 10.56);
    EXPECT_DOUBLE_EQ(diagram.Get_DiagramX(0), 555);
    EXPECT_DOUBLE_EQ(diagram.Get_DiagramY(0), 2700);
    // Tick texts are multiples of the step, rounded down to a multiple of 5: 62.5 reads 60 and
    // 187.5 reads 185.
    EXPECT_EQ(surface.ticks("lblQ"), (QStringList{q("60"), q("125"), q("185"), q("250")}));
    EXPECT_EQ(surface.label("lblQ", 0).text, q("0"));
    // The label stands 100 to the left of its tick text's x, floored: 555 + 60 × 10.56 = 1188.6,
    // floored to 1188, gives 1088. The text value 60 is used here, not the step 62.5.
    EXPECT_EQ(surface.label("lblQ", 1).left, std::floor(555 + 60 * 10.56) - 100);
    EXPECT_EQ(surface.label("lblQ", 1).top, 2750);
    EXPECT_EQ(surface.label("lblM", 2).left, 55);
    // The Q axis runs five steps: to 312.5 kN, the picture's right edge.
    const RecordingSurface::Line &axis = surface.lines[5];
    // 312.5 × 10.56 = 3300, and 555 + 3300 = 3855, the surface width.
    EXPECT_DOUBLE_EQ(axis.x2, 555 + 312.5 * 10.56);
    EXPECT_TRUE(surface.label("lblQ", 5).shown);
    // Each "with" value label stands 150 to the right of the plain value label with the same
    // index.
    EXPECT_EQ(surface.label("lblQMhfwith", 2).left, surface.label("lblQMhf", 2).left + 150);

    // Below 2.64 kN the scale is capped and every Q tick reads 0.
    values.Quh = 2;
    diagram.Draw_StrengthDiagram(girder, sleeve, result, values);
    EXPECT_DOUBLE_EQ(diagram.scale().X, 1000);
    // With the scale capped, the 3300-wide axis covers 3.3 kN in five steps of 0.66, and every
    // tick floors to 0.
    EXPECT_DOUBLE_EQ(diagram.stepQ(), 0.66);
    EXPECT_EQ(surface.ticks("lblQ"), (QStringList{q("0"), q("0"), q("0"), q("0")}));
}

// Close capacities keep readable labels: no label covers another or an
// outline corner, in the main diagram and the enlarged one.
TEST_F(Diagram, LabelsStayClearOfEachOtherAndTheCorners)
{
    const DiagramValues cases[] = {
        values,
        {200, 150, 120, 300, 220, 240, 400, 300, 250}, // Q_ash beside Q_uh
        {200, 150, 30, 300, 290, 40, 400, 300, 45},    // M_ash beside M_uhf, the shears close to the axis
        {300, 295, 240, 305, 300, 245, 310, 302, 250}, // all three outlines nearly alike
    };
    // Takes the boxes of the shown value labels 0 to 8 and skips hidden ones. No two boxes may
    // overlap, and no box may hold an outline corner point.
    const auto check = [](const RecordingSurface &s, const char *where, int c) {
        QList<QRectF> boxes;
        for (int i = 0; i <= 8; ++i) {
            const RecordingSurface::Label l = s.label("lblQMhf", i);
            if (l.shown)
                boxes << DiagramValueLabelBox(i, l.left, l.top);
        }
        for (int a = 0; a < boxes.size(); ++a) {
            for (int b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(boxes[a].intersects(boxes[b])) << where << " case " << c << ": " << a << " " << b;
            for (const RecordingSurface::Line &corner : s.points)
                EXPECT_FALSE(boxes[a].contains(QPointF(corner.x1, corner.y1))) << where << " case " << c << ": " << a;
        }
    };
    for (int c = 0; c < int(std::size(cases)); ++c) {
        diagram.Draw_StrengthDiagram(girder, sleeve, result, cases[c]);
        check(surface, "main", c);
        // The enlarged diagram reuses the main diagram's scale, so it is drawn after the main one
        // for the same case.
        RecordingSurface big(9135, 6855);
        DrawEnlargedDiagram(big, diagram.scale(), kDiagramWidth, kDiagramHeight, cases[c], girder, sleeve, result);
        check(big, "enlarged", c);
    }

    // A design point's marker where M_ash's label would stand moves the label.
    sleeve.DesignStress = {0, 0, 0, 0, 0, 0, values.Mash + 15, 5, 0, 0};
    diagram.Draw_StrengthDiagram(girder, sleeve, result, values);
    const RecordingSurface::Label ash = surface.label("lblQMhf", 7);
    const QPointF marker(diagram.Get_DiagramX(5), diagram.Get_DiagramY(values.Mash + 15));
    // The label box is widened by 60 on each side, so a near miss fails too.
    EXPECT_FALSE(DiagramValueLabelBox(7, ash.left, ash.top).adjusted(-60, -60, 60, 60).contains(marker));
}

// The axes' titles keep clear of the tick values, however long the values
// read, in the main diagram and the enlarged one, as the pictures show them.
TEST_F(Diagram, AxisTitlesStayClearOfTheTickValues)
{
    // Real widgets need an application object before any DiagramPicture is made.
    testsupport::widgetApp();
    const std::pair<double, double> ultimates[] = {{400, 250}, {12000, 1225}, {99990, 99990}}; // M_uh, Q_uh
    for (const auto &[muh, quh] : ultimates) {
        values.Muh = muh;
        values.Quh = quh;
        DiagramPicture main(kDiagramWidth, kDiagramHeight);
        CapacityDiagram drawn(main);
        drawn.Draw_StrengthDiagram(girder, sleeve, result, values);
        DiagramPicture big(9135, 6855);
        DrawEnlargedDiagram(big, drawn.scale(), kDiagramWidth, kDiagramHeight, values, girder, sleeve, result);
        // First confirms that the fourth tick is Quh rounded down to a multiple of 5, then
        // compares the geometry.
        ASSERT_EQ(main.label(q("lblQ"), 4)->text(), QString::number(std::floor(quh / 5) * 5));
        for (DiagramPicture *picture : {&main, &big}) {
            // Shown and with events processed, so the label geometry compared below is the
            // laid-out geometry.
            picture->show();
            QApplication::processEvents();
            const QString where = QString::number(picture->width()) + q(" ") + QString::number(quh);
            for (const char *axis : {"lblQ", "lblM"}) {
                // The titles are labels 5 and 6 of each axis, and the ticks are 0 to 4.
                for (int title = 5; title <= 6; ++title) {
                    const QLabel *t = picture->label(q(axis), title);
                    ASSERT_TRUE(t->isVisible()) << axis << title;
                    EXPECT_TRUE(picture->rect().contains(t->geometry())) << where.toStdString() << axis << title;
                    for (const char *ticks : {"lblQ", "lblM"}) {
                        for (int i = 0; i <= 4; ++i) {
                            const QLabel *tick = picture->label(q(ticks), i);
                            EXPECT_FALSE(t->geometry().intersects(tick->geometry()))
                                << where.toStdString() << " " << axis << title << " over " << ticks << i << " "
                                << tick->text().toStdString();
                        }
                    }
                }
            }
        }
    }
}

TEST_F(Diagram, NothingToDrawClearsThePicture)
{
    diagram.Draw_StrengthDiagram(girder, sleeve, result, values);
    // RingNo 0 leaves nothing to draw, so the second call must take away what the first one drew.
    sleeve.RingNo = 0;
    diagram.Draw_StrengthDiagram(girder, sleeve, result, values);
    EXPECT_TRUE(surface.lines.isEmpty());
    for (const auto &l : std::as_const(surface.labels))
        EXPECT_FALSE(l.shown);
    // The markers of a kind are not drawn either, and nothing is cleared.
    const int clears = surface.clears;
    diagram.Draw_StrengthDiagramLoads(1, girder, sleeve, result, values, judged);
    EXPECT_EQ(surface.clears, clears);
}

TEST_F(Diagram, OutlinesByBeamAndRingType)
{
    struct Case
    {
        quint8 kind;
        quint8 support;
        qint32 ring;
        int redLines; // width 2
        int blueLines;
    };
    // Only kind 0 with support 1 or 3 gets red and blue outlines here. Kind 0 with support 2, and
    // kinds 1 and 2, get neither, while two green width-2 lines appear in every case.
    for (const Case &c : {Case{0, 1, 9, 21, 2}, Case{0, 3, 2, 2, 2}, Case{1, 1, 9, 0, 0}, Case{0, 2, 9, 0, 0},
                          Case{2, 4, 9, 0, 0}}) {
        girder.Kind = c.kind;
        girder.SupportCode = c.support;
        sleeve.RingNo = c.ring;
        diagram.Draw_StrengthDiagram(girder, sleeve, result, values);
        EXPECT_EQ(surface.count(kRed, 2), c.redLines) << int(c.kind) << ' ' << int(c.support) << ' ' << c.ring;
        EXPECT_EQ(surface.count(kBlue, 2), c.blueLines) << int(c.kind);
        EXPECT_EQ(surface.count(kGreen, 2), 2);
        // Value label 1 is shown exactly when blue outline lines are drawn.
        EXPECT_EQ(surface.label("lblQMhf", 1).shown, c.blueLines > 0);
        EXPECT_TRUE(surface.label("lblQMhf", 6).shown);
    }
}

TEST_F(Diagram, MarkersByVerdictAndPlace)
{
    // Long-term (Q 100, M 100) passes; short-term 1 is negative, short-term
    // 2 fails; both ultimate points fail, one of them negative.
    sleeve.DesignStress = {100, 100, -5, 50, 80, 90, 100, 100, -10, 20};
    // Only the long-term verdict is set here.
    judged.Long = true;
    diagram.Draw_StrengthDiagram(girder, sleeve, result, values);
    for (int kind = 1; kind <= 3; ++kind)
        diagram.Draw_StrengthDiagramLoads(kind, girder, sleeve, result, values, judged);
    // Kind 3 drew last: ultimate always (two crosses), long-term square,
    // short-term 2 cross; short-term 1 has a negative moment.
    EXPECT_EQ(surface.count(kGreen, 1), 13);
    EXPECT_EQ(surface.count(kRed, 3), 4);
    EXPECT_EQ(surface.count(kBlue, 3), 2);
    // Nine points are the outline corners, with none added for markers.
    EXPECT_EQ(surface.points.size(), 9); // the outline corners; no passing round marker

    // Kinds outside 1 to 3 change nothing.
    const int lines = int(surface.lines.size());
    diagram.Draw_StrengthDiagramLoads(0, girder, sleeve, result, values, judged);
    diagram.Draw_StrengthDiagramLoads(4, girder, sleeve, result, values, judged);
    EXPECT_EQ(surface.lines.size(), lines);
}

TEST_F(Diagram, EnlargedWindowScalesFromTheMainDiagram)
{
    diagram.Draw_StrengthDiagram(girder, sleeve, result, values);
    RecordingSurface big(9135, 6855);
    sleeve.DesignStress = {100, 100, 0, 50, 80, 90, 100, 100, 10, 20};
    DrawEnlargedDiagram(big, diagram.scale(), kDiagramWidth, kDiagramHeight, values, girder,
                        sleeve, result);
    EXPECT_EQ(big.ticks("lblQ"), (QStringList{q("60"), q("120"), q("180"), q("240")}));
    EXPECT_EQ(big.count(kRed, 2), 41); // 40 curve segments and the shear line
    // Half a unit of slack around x 675, the enlarged origin; the main diagram's origin is at 555.
    EXPECT_NEAR(big.label("lblQ", 0).left, 675, 0.5);
    // Tick labels stand 80 below the enlarged x axis at 6300; in the main diagram they stand 50
    // below 2700.
    EXPECT_EQ(big.label("lblQ", 0).top, 6300 + 80);
    // Nine outline corners and a dot for each design point with both values
    // set: long-term, short-term 2 and both ultimate ones (short-term 1 has M 0).
    EXPECT_EQ(big.points.size(), 9 + 4);
}

} // namespace
