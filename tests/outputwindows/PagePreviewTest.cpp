/*
 * Tests the page preview in two layers. PreviewLayout is pure geometry: each page size is
 * multiplied by the scale, pages are stacked top to bottom with kGap around them and centred on
 * the widest page. pagesIn turns a vertical band into a range of page indices, and mostVisible
 * picks the page that fills most of a view. PagePreview is driven as a user would drive it,
 * through its named actions, its page box and its zoom combo. Its checks look at both the reported
 * current page, which counts from 1, and the colour actually painted. Black and white pages
 * alternate, so the sampled pixel shows which page sits under the top of the view.
 */
#include "outputwindows/PagePreview.h"
#include "outputwindows/PreviewLayout.h"
#include "support/WidgetApp.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A4 in twips; a page given as width then height is portrait, and swapping the two gives
// landscape.
constexpr double kA4Width = 11906, kA4Height = 16838;

// Two portrait pages around a landscape one, at a twentieth of a pixel a twip.
outputwindows::PreviewLayout threePages()
{
    outputwindows::PreviewLayout layout;
    // The landscape page in the middle is the widest, at 16838 × 0.05 = 841.9 px, so it sets the
    // content width.
    layout.setSizes({{kA4Width, kA4Height}, {kA4Height, kA4Width}, {kA4Width, kA4Height}});
    layout.setScale(0.05);
    return layout;
}

} // namespace

TEST(PreviewLayout, PagesLieOneBelowTheOtherCentredAcrossTheWidest)
{
    const outputwindows::PreviewLayout layout = threePages();
    const double gap = outputwindows::PreviewLayout::kGap;
    // Width is the widest page plus a gap on each side; height is three pages plus four gaps: one
    // above, two between, one below.
    EXPECT_DOUBLE_EQ(layout.contentSize().width(), kA4Height * 0.05 + 2 * gap);
    EXPECT_DOUBLE_EQ(layout.contentSize().height(), (2 * kA4Height + kA4Width) * 0.05 + 4 * gap);
    // The portrait page is centred: (841.9 − 595.3) / 2 ≈ 123.3 px of slack on its left, after the
    // gap.
    EXPECT_EQ(layout.pageRect(0), QRectF((kA4Height - kA4Width) * 0.05 / 2 + gap, gap, kA4Width * 0.05, kA4Height * 0.05));
    EXPECT_EQ(layout.pageRect(1), QRectF(gap, kA4Height * 0.05 + 2 * gap, kA4Height * 0.05, kA4Width * 0.05));
    EXPECT_DOUBLE_EQ(layout.pageRect(2).top(), (kA4Height + kA4Width) * 0.05 + 3 * gap);
    // Fit-width scales the widest page so that it and two gaps fill 500 px; fit-page takes the
    // tighter of the two axes, here the 500 px height against the portrait pages' 16838 twips.
    EXPECT_DOUBLE_EQ(layout.fitWidthScale(500), (500 - 2 * gap) / kA4Height);
    EXPECT_DOUBLE_EQ(layout.fitPageScale({2000, 500}), (500 - 2 * gap) / kA4Height);
}

TEST(PreviewLayout, PagesInARowBandAndThePageShowingMost)
{
    const outputwindows::PreviewLayout layout = threePages();
    const double top1 = layout.pageRect(1).top(), bottom0 = layout.pageRect(0).bottom();
    const double end = layout.contentSize().height();
    struct Case
    {
        double top, bottom;
        int first, last;
    };
    // pagesIn reports an empty band as first = last + 1: (0, −1) above all pages, (1, 0) between
    // two, (3, 2) below the last.
    const Case cases[] = {
        {0, 5, 0, -1},                    // the gap above the first page
        {20, 30, 0, 0},                   // inside the first
        {bottom0 + 1, top1 - 1, 1, 0},    // the gap between two pages
        {bottom0 - 1, top1 + 1, 0, 1},    // the edges of two
        {0, end, 0, 2},                   // everything
        {end - 5, end + 100, 3, 2},       // below the last
    };
    for (const Case &c : cases) {
        const auto [first, last] = layout.pagesIn(c.top, c.bottom);
        EXPECT_EQ(first, c.first) << c.top;
        EXPECT_EQ(last, c.last) << c.top;
    }
    const double width = layout.contentSize().width();
    // Most of the view on the second page; of two equal parts the first.
    EXPECT_EQ(layout.mostVisible({0, bottom0 - 10, width, 100}), 1);
    outputwindows::PreviewLayout alike;
    alike.setSizes({{kA4Width, kA4Height}, {kA4Width, kA4Height}});
    alike.setScale(0.05);
    const double between = alike.pageRect(0).bottom();
    // Ten pixels on each page either side of the gap is a tie, and the lower index is returned; a
    // layout with no pages gives −1.
    EXPECT_EQ(alike.mostVisible({0, between - 10, width, 20 + outputwindows::PreviewLayout::kGap}), 0);
    EXPECT_EQ(outputwindows::PreviewLayout().mostVisible({0, 0, 100, 100}), -1);
}

TEST(PagePreview, WithoutPagesNothingToStepOrFit)
{
    testsupport::widgetApp();
    outputwindows::PagePreview preview;
    preview.resize(600, 500);
    preview.setPages({});
    preview.show();
    // With no pages the current page stays at 0, not 1, and a requested page is ignored.
    EXPECT_EQ(preview.currentPage(), 0);
    EXPECT_DOUBLE_EQ(preview.zoomFactor(), 1);
    EXPECT_EQ(preview.findChild<QLabel *>(QStringLiteral("pageCount"))->text(), QStringLiteral("/ 0"));
    EXPECT_FALSE(preview.findChild<QAction *>(QStringLiteral("nextPage"))->isEnabled());
    preview.setCurrentPage(3);
    EXPECT_EQ(preview.currentPage(), 0);
}

namespace {

// Ten thousand pages; every other one black all over, from the first.
QVector<print::Page> manyPages()
{
    // Page 0 and every even index are black, so pages numbered 1, 3, 5, … from 1 show black and
    // even numbers show white.
    print::Page black;
    black.Width = kA4Width;
    black.Height = kA4Height;
    print::Shape fill;
    fill.Type = print::Shape::Kind::Rectangle;
    fill.Points = {0, 0, kA4Width, kA4Height};
    fill.Filled = true;
    fill.Fill = Qt::black;
    black.Shapes << fill;
    print::Page white = black;
    white.Shapes.clear();
    QVector<print::Page> pages;
    for (int i = 0; i < 10000; ++i)
        pages << (i % 2 == 0 ? black : white);
    return pages;
}

class PagePreviewControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        preview.resize(600, 500);
        preview.setPages(manyPages());
        preview.show();
        // Waiting for the window to be exposed makes grab() return painted pixels rather than an
        // unpainted widget.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    }
    void trigger(const char *name) { preview.findChild<QAction *>(QString::fromLatin1(name))->trigger(); }
    QLineEdit *pageBox() const { return preview.findChild<QLineEdit *>(QStringLiteral("pageNumber")); }
    QScrollBar *vertical() const { return preview.pageView()->verticalScrollBar(); }
    // The colour at the middle of the view, a little below its top.
    QColor seen() const
    {
        QWidget *view = preview.pageView()->viewport();
        // Forty pixels below the viewport's top samples the page drawn at the top of the view.
        return view->grab().toImage().pixelColor(view->width() / 2, 40);
    }

    // Declared before the preview, so the application exists when the widget is constructed.
    QApplication &app = testsupport::widgetApp();
    outputwindows::PagePreview preview;
};

} // namespace

TEST_F(PagePreviewControl, PageStepsAndAPageTypedIn)
{
    // The view opens on page 1, so "previous" has nowhere to go.
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_EQ(preview.findChild<QLabel *>(QStringLiteral("pageCount"))->text(), QStringLiteral("/ 10000"));
    EXPECT_FALSE(preview.findChild<QAction *>(QStringLiteral("previousPage"))->isEnabled());
    EXPECT_EQ(seen(), QColor(Qt::black));
    trigger("nextPage");
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_EQ(pageBox()->text(), QStringLiteral("2"));
    EXPECT_EQ(seen(), QColor(Qt::white));
    trigger("lastPage");
    EXPECT_EQ(preview.currentPage(), 10000);
    EXPECT_FALSE(preview.findChild<QAction *>(QStringLiteral("nextPage"))->isEnabled());
    trigger("firstPage");
    EXPECT_EQ(preview.currentPage(), 1);

    // The page typed in shows from its top, drawn where it lies.
    pageBox()->setText(QStringLiteral("5001"));
    // Return commits the typed number; 5001 is odd and therefore a black page.
    QTest::keyClick(pageBox(), Qt::Key_Return);
    EXPECT_EQ(preview.currentPage(), 5001);
    EXPECT_EQ(seen(), QColor(Qt::black));
    const int top = vertical()->value();
    trigger("previousPage");
    EXPECT_EQ(preview.currentPage(), 5000);
    EXPECT_EQ(seen(), QColor(Qt::white));
    // Stepping back scrolls the view up, so the page is drawn at its own place in the stack rather
    // than redrawn in place.
    EXPECT_LT(vertical()->value(), top);
    // A page past the count is not taken.
    pageBox()->setText(QStringLiteral("10001"));
    // A number past the count is rejected and the current page stays put.
    QTest::keyClick(pageBox(), Qt::Key_Return);
    EXPECT_EQ(preview.currentPage(), 5000);
}

TEST_F(PagePreviewControl, TheCurrentPageFollowsTheScrolling)
{
    preview.setCurrentPage(300);
    // Half a page down: the next page shows the most.
    vertical()->setValue(vertical()->value() + preview.pageView()->viewport()->height() / 2 + 400);
    EXPECT_EQ(preview.currentPage(), 301);
    EXPECT_EQ(pageBox()->text(), QStringLiteral("301"));
    vertical()->setValue(vertical()->maximum());
    EXPECT_EQ(preview.currentPage(), 10000);
}

TEST_F(PagePreviewControl, ZoomKeepsThePageShown)
{
    EXPECT_EQ(preview.fit(), outputwindows::PagePreview::Fit::Width);
    const double gaps = 2 * outputwindows::PreviewLayout::kGap;
    const auto fitsWidth = [&] {
        // The test takes zoom 1 as 15 twips per pixel; fit-width means the page plus two gaps
        // exactly fills the viewport width.
        return std::abs(preview.zoomFactor() * kA4Width / 15 - (preview.pageView()->viewport()->width() - gaps)) < 0.01;
    };
    EXPECT_TRUE(fitsWidth());
    const double fitted = preview.zoomFactor();
    preview.setCurrentPage(4000);
    // Zooming by hand drops the fit mode but keeps the same page in view.
    preview.zoomIn();
    EXPECT_EQ(preview.fit(), outputwindows::PagePreview::Fit::None);
    EXPECT_GT(preview.zoomFactor(), fitted);
    EXPECT_EQ(preview.currentPage(), 4000);
    auto *zoom = preview.findChild<QComboBox *>(QStringLiteral("zoomFactor"));
    zoom->setEditText(QStringLiteral("150%"));
    QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(preview.zoomFactor(), 1.5);
    EXPECT_EQ(preview.currentPage(), 4000);
    // At 150% the page is wider than the 600 px view, so a horizontal scroll bar appears.
    EXPECT_GT(preview.pageView()->horizontalScrollBar()->maximum(), 0);

    // The whole page in view, and so on when the view grows.
    trigger("fitPage");
    EXPECT_EQ(preview.fit(), outputwindows::PagePreview::Fit::Page);
    EXPECT_EQ(preview.currentPage(), 4000);
    const auto pageHeight = [&] { return preview.zoomFactor() * kA4Height / 15; };
    EXPECT_LE(pageHeight(), preview.pageView()->viewport()->height());
    preview.resize(1200, 900);
    // Fit-page is reapplied on resize; the portrait page is height-bound, so its height becomes
    // the viewport height less two gaps.
    EXPECT_NEAR(pageHeight(), preview.pageView()->viewport()->height() - gaps, 0.01);
    trigger("fitWidth");
    EXPECT_TRUE(fitsWidth());
    EXPECT_EQ(preview.currentPage(), 4000);
}
