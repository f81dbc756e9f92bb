/*
 * A print-preview widget that stacks rendered pages in a scrolling view under a tool bar for
 * paging and zoom. PageView holds the pages, a PreviewLayout that places them at one scale, the
 * index of the page shown and the fit mode. Every change of scale goes through applyScale, which
 * resets the scroll bars and keeps the reading position. PageView reports each change of page,
 * zoom or fit through its changed callback, which PagePreview points at showState so the bar
 * follows. Bar actions and typed entries go the other way, through PagePreview's 1-based page and
 * factor methods into PageView's 0-based goTo and setZoom.
 */
#include "outputwindows/PagePreview.h"

#include "controls/Twips.h"
#include "core/Text.h"
#include "outputwindows/PreviewLayout.h"
#include "print/PageRender.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace outputwindows {

namespace {

// The zoom steps of the bar, as factors.
constexpr std::array<double, 10> kZoomSteps = {0.125, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 4, 8};

using core::q;

// Rounds to one decimal place of a percent: 0.125 gives 125 / 10 = 12.5 and so "12.5%", and 1
// gives "100%".
QString percent(double factor)
{
    return QString::number(std::round(factor * 1000) / 10) + QLatin1Char('%');
}

} // namespace

// The pages drawn in a scroll area of their own extent: the scroll bars
// count pixels of the whole document, and a repaint draws only the pages
// that meet the part repainted.
class PageView : public QAbstractScrollArea
{
public:
    explicit PageView(QWidget *parent) : QAbstractScrollArea(parent)
    {
        setObjectName(QStringLiteral("pages"));
        // With the vertical bar always shown, the viewport's width does not change when the
        // content grows taller than the view.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Grey around the sheets.
        QPalette p = viewport()->palette();
        p.setColor(viewport()->backgroundRole(), QColor(128, 128, 128));
        viewport()->setPalette(p);
    }

    // Called when the page shown, the zoom or the fitting changes.
    std::function<void()> changed;

    // Each call starts over. The layout gets every page's Width and Height as its sizes, and the
    // first page becomes current (-1 when there are none). Fitting returns to the width, and the
    // view goes to the top of the first page.
    void setPages(const QVector<print::Page> &pages)
    {
        m_pages = pages;
        QVector<QSizeF> sizes;
        sizes.reserve(pages.size());
        for (const print::Page &page : pages)
            sizes << QSizeF(page.Width, page.Height);
        m_layout.setSizes(sizes);
        m_current = pages.isEmpty() ? -1 : 0;
        m_fit = PagePreview::Fit::Width;
        applyScale(fittedScale());
        goTo(0);
    }
    const QVector<print::Page> &pages() const { return m_pages; }
    int current() const { return m_current; }

    // Clamps the index into the pages, so -1 or one past the end lands on the first or last page.
    // The bar is set kGap above the page's top so the gap over the sheet shows. m_moving stops
    // scrollContentsBy from replacing the chosen page with the one most in view, which may differ.
    void goTo(int index)
    {
        if (m_pages.isEmpty())
            return;
        m_current = std::clamp(index, 0, int(m_pages.size()) - 1);
        m_moving = true;
        verticalScrollBar()->setValue(int(std::floor(m_layout.pageRect(m_current).top() - PreviewLayout::kGap)));
        m_moving = false;
        notify();
    }

    // The layout's scale times kTwipsPerPixel; setZoom divides by the same constant, so the two
    // convert between a zoom factor and a layout scale.
    double zoom() const { return m_layout.scale() * controls::kTwipsPerPixel; }
    void setZoom(double zoom)
    {
        m_fit = PagePreview::Fit::None;
        // The factor is clamped to the list's ends, 0.125 to 8, before conversion, and choosing a
        // factor ends fitting.
        applyScale(std::clamp(zoom, kZoomSteps.front(), kZoomSteps.back()) / controls::kTwipsPerPixel);
    }
    // The zoom step after the zoom in force, up or down.
    double step(bool up) const
    {
        const double z = zoom();
        if (up) {
            // The 1.001 margin keeps a zoom that equals a step, within rounding, from being taken
            // as the next one. From 1, up finds 1.25 and down finds 0.75. From 1.1, up gives 1.25
            // and down gives 1. Past either end the end step itself comes back, so zooming in at 8
            // stays at 8.
            const auto it = std::find_if(kZoomSteps.begin(), kZoomSteps.end(), [&](double s) { return s > z * 1.001; });
            return it != kZoomSteps.end() ? *it : kZoomSteps.back();
        }
        const auto it = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(), [&](double s) { return s < z / 1.001; });
        return it != kZoomSteps.rend() ? *it : kZoomSteps.front();
    }
    PagePreview::Fit fit() const { return m_fit; }
    void setFit(PagePreview::Fit fit)
    {
        m_fit = fit;
        applyScale(fittedScale());
    }

protected:
    // The repainted rectangle is moved into content coordinates to ask the layout for the first
    // and last pages it meets, and only those are rendered. Each page is drawn in its own saved
    // painter state. It is clipped to its sheet within the repainted area and scaled by the
    // layout's scale, so RenderPage works in page units from the sheet's top-left.
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QPointF origin = contentOrigin();
        const QRectF dirty = QRectF(event->rect()).translated(-origin);
        const auto [first, last] = m_layout.pagesIn(dirty.top(), dirty.bottom());
        const double k = m_layout.scale();
        for (int i = first; i <= last; ++i) {
            const QRectF sheet = m_layout.pageRect(i).translated(origin);
            painter.save();
            painter.setClipRect(sheet.intersected(event->rect()));
            painter.translate(sheet.topLeft());
            painter.scale(k, k);
            print::RenderPage(m_pages[i], painter);
            painter.restore();
        }
    }

    // In the fitted modes the scale is recomputed for the new viewport. Without fitting the scale
    // is kept, and applyScale still runs to reset the scroll ranges and steps to the new size.
    void resizeEvent(QResizeEvent *event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        applyScale(m_fit == PagePreview::Fit::None ? m_layout.scale() : fittedScale());
    }

    // viewport()->scroll moves the pixels already drawn and leaves only the uncovered strip to
    // repaint. A user scroll makes the page most in view the current one and tells the bar only
    // when it changes. Placements made by the program are skipped while m_moving is set.
    void scrollContentsBy(int dx, int dy) override
    {
        viewport()->scroll(dx, dy);
        if (m_moving)
            return;
        const int shown = m_layout.mostVisible(viewRect());
        if (shown != m_current) {
            m_current = shown;
            notify();
        }
    }

    // Ctrl with the wheel zooms.
    void wheelEvent(QWheelEvent *event) override
    {
        if (!(event->modifiers() & Qt::ControlModifier)) {
            QAbstractScrollArea::wheelEvent(event);
            return;
        }
        // A positive vertical delta steps the zoom up and a negative one steps it down. A purely
        // horizontal delta with Ctrl is still accepted, so it neither zooms nor scrolls.
        if (event->angleDelta().y() != 0)
            setZoom(step(event->angleDelta().y() > 0));
        event->accept();
    }

    // Home and End go to the first and the last page.
    void keyPressEvent(QKeyEvent *event) override
    {
        // With no pages, End asks for -1, which goTo ignores.
        if (event->key() == Qt::Key_Home)
            goTo(0);
        else if (event->key() == Qt::Key_End)
            goTo(int(m_pages.size()) - 1);
        else
            QAbstractScrollArea::keyPressEvent(event);
    }

private:
    // The content's top-left in the view: scrolled, or centred when narrower.
    QPointF contentOrigin() const
    {
        const double width = m_layout.contentSize().width();
        // For example, content 600 pixels wide in an 800-pixel viewport starts at x = 100, and the
        // horizontal bar's value is not used.
        const double x = width < viewport()->width() ? (viewport()->width() - width) / 2 : -horizontalScrollBar()->value();
        return {x, double(-verticalScrollBar()->value())};
    }

    // The part of the content in view.
    QRectF viewRect() const { return QRectF(QPointF(0, 0), QSizeF(viewport()->size())).translated(-contentOrigin()); }

    // Fit::Page asks the layout for the scale that fits a sheet in the whole viewport; otherwise
    // the viewport's width alone decides.
    double fittedScale() const
    {
        const QSizeF view = viewport()->size();
        return m_fit == PagePreview::Fit::Page ? m_layout.fitPageScale(view) : m_layout.fitWidthScale(view.width());
    }

    // A new scale keeps the point at the top of the view on the page shown,
    // and the middle of the view across.
    void applyScale(double scale)
    {
        const double before = m_layout.scale();
        // within is how far the view's top lies below the current page's top, in pixels at the old
        // scale, and across is the content x of the view's middle. Both are multiplied by the
        // ratio of new to old scale. At a ratio of 2, a top 30 pixels into the page becomes 60
        // pixels into the rescaled page.
        const double within = m_current >= 0 ? verticalScrollBar()->value() - m_layout.pageRect(m_current).top() : 0;
        const double across = viewRect().center().x();
        m_layout.setScale(scale);
        const double ratio = m_layout.scale() / before;
        const QSizeF content = m_layout.contentSize();
        // m_moving covers the range and value changes below. A shrinking range can clamp the bar
        // and call scrollContentsBy, which must not change the page shown.
        m_moving = true;
        // Each range is the content size rounded up, less the viewport, and never below 0. A page
        // step is one viewport, and a single step is a twentieth of it, at least 1 pixel.
        verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.height())) - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        verticalScrollBar()->setSingleStep(std::max(1, viewport()->height() / 20));
        horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.width())) - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        horizontalScrollBar()->setSingleStep(std::max(1, viewport()->width() / 20));
        if (m_current >= 0)
            verticalScrollBar()->setValue(int(std::floor(m_layout.pageRect(m_current).top() + within * ratio)));
        // Puts the old middle back at the middle of the viewport; QScrollBar clamps a negative or
        // too-large value into its range.
        horizontalScrollBar()->setValue(int(std::floor(across * ratio - viewport()->width() / 2.0)));
        m_moving = false;
        // The whole viewport is repainted because every sheet changed size, and the bar is told of
        // the new zoom.
        viewport()->update();
        notify();
    }

    void notify()
    {
        if (changed)
            changed();
    }

    QVector<print::Page> m_pages;
    PreviewLayout m_layout;
    // -1 while there are no pages; otherwise an index into m_pages.
    int m_current = -1;
    PagePreview::Fit m_fit = PagePreview::Fit::Width;
    bool m_moving = false; // the view is placed by the program: the page shown stays
};

// The bar is built left to right: a spacer, the page steps, the page box and count, zoom out, the
// zoom list, zoom in and the two fit toggles. m_indent starts at zero width and is widened by
// setBarIndent to leave room at the bar's left.
PagePreview::PagePreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VSPrinter1"));
    m_view = new PageView(this);
    m_bar = new QToolBar(this);
    m_bar->setObjectName(QStringLiteral("bar"));
    m_bar->setIconSize(QSize(16, 16));
    m_bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_bar->setContentsMargins(0, 0, 0, 0);
    m_indent = new QWidget(m_bar);
    m_indent->setFixedWidth(0);
    m_bar->addWidget(m_indent);

    // The desktop's icon, else the style's; without either the button shows
    // its text.
    const auto action = [this](const char *name, const char *icon, const QIcon &fallback, const char *tip,
                               const std::function<void()> &run) {
        // An empty theme name gives a null icon, so the fit actions fall through to their null
        // fallback and show their tip as text.
        const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
        QAction *a = m_bar->addAction(themed.isNull() ? fallback : themed, q(tip));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(q(tip));
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    const auto standard = [this](QStyle::StandardPixmap icon) { return style()->standardIcon(icon); };
    m_first = action("firstPage", "go-first", standard(QStyle::SP_MediaSkipBackward), "最初のページ",
                     [this] { setCurrentPage(1); });
    m_previous = action("previousPage", "go-previous", standard(QStyle::SP_ArrowBack), "前のページ",
                        [this] { setCurrentPage(currentPage() - 1); });
    m_page = new QLineEdit(m_bar);
    m_page->setObjectName(QStringLiteral("pageNumber"));
    m_page->setAlignment(Qt::AlignRight);
    // Wide enough for five digits, with 12 pixels more for the frame and margins.
    m_page->setFixedWidth(m_page->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    // The range starts at 0 to 0, and showState resets it from the page count on every update.
    m_pageRange = new QIntValidator(0, 0, m_page);
    m_page->setValidator(m_pageRange);
    m_page->setToolTip(q("表示するページ"));
    m_bar->addWidget(m_page);
    m_count = new QLabel(m_bar);
    m_count->setObjectName(QStringLiteral("pageCount"));
    m_count->setContentsMargins(4, 0, 4, 0);
    m_bar->addWidget(m_count);
    m_next = action("nextPage", "go-next", standard(QStyle::SP_ArrowForward), "次のページ",
                    [this] { setCurrentPage(currentPage() + 1); });
    m_last = action("lastPage", "go-last", standard(QStyle::SP_MediaSkipForward), "最後のページ",
                    [this] { setCurrentPage(pageCount()); });
    m_zoomOut = action("zoomOut", "zoom-out", QIcon(), "縮小", [this] { zoomOut(); });
    m_zoomOut->setShortcut(QKeySequence::ZoomOut);
    m_zoom = new QComboBox(m_bar);
    m_zoom->setObjectName(QStringLiteral("zoomFactor"));
    m_zoom->setEditable(true);
    // NoInsert keeps typed factors out of the list, so the list stays the ten steps, each item
    // carrying its factor as data.
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    for (double step : kZoomSteps)
        m_zoom->addItem(percent(step), step);
    m_zoom->setToolTip(q("倍率"));
    m_bar->addWidget(m_zoom);
    m_zoomIn = action("zoomIn", "zoom-in", QIcon(), "拡大", [this] { zoomIn(); });
    m_zoomIn->setShortcut(QKeySequence::ZoomIn);
    // The zoom actions have no style fallback, so when zoom-in has no themed icon both buttons get
    // full-width minus and plus text.
    if (m_zoomIn->icon().isNull()) {
        m_zoomOut->setText(QStringLiteral("－"));
        m_zoomIn->setText(QStringLiteral("＋"));
    }
    m_fitWidth = action("fitWidth", "", QIcon(), "幅合わせ", [this] { setFit(Fit::Width); });
    m_fitPage = action("fitPage", "", QIcon(), "全体表示", [this] { setFit(Fit::Page); });
    m_fitWidth->setCheckable(true);
    m_fitPage->setCheckable(true);

    // Return applies the typed page. editingFinished, which also fires on focus loss, rewrites the
    // box from the page shown, so text left unapplied is dropped.
    connect(m_page, &QLineEdit::returnPressed, this, [this] { applyPageNumber(); });
    connect(m_page, &QLineEdit::editingFinished, this, [this] { showState(); });
    // Picking a list item applies its stored factor instead of parsing its label.
    connect(m_zoom, &QComboBox::activated, this, [this](int index) { setZoomFactor(m_zoom->itemData(index).toDouble()); });
    connect(m_zoom->lineEdit(), &QLineEdit::returnPressed, this, [this] { applyZoomText(); });
    connect(m_zoom->lineEdit(), &QLineEdit::editingFinished, this, [this] { showState(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_view, 1);
    // From here on every change in the view refreshes the bar; the call below fills the bar for
    // the empty start.
    m_view->changed = [this] { showState(); };
    showState();
}

void PagePreview::setPages(const QVector<print::Page> &pages)
{
    m_view->setPages(pages);
}

const QVector<print::Page> &PagePreview::pages() const
{
    return m_view->pages();
}

int PagePreview::pageCount() const
{
    return int(m_view->pages().size());
}

int PagePreview::currentPage() const
{
    // Converts the view's 0-based index to 1-based, so -1 for no pages gives 0.
    return m_view->current() + 1;
}

void PagePreview::setCurrentPage(int page)
{
    // goTo clamps, so 0 lands on the first page and pageCount() + 1 on the last.
    m_view->goTo(page - 1);
}

double PagePreview::zoomFactor() const
{
    return m_view->zoom();
}

void PagePreview::setZoomFactor(double factor)
{
    // A factor of zero or below is ignored. showState still runs and rewrites the zoom box, which
    // discards the bad entry.
    if (factor > 0)
        m_view->setZoom(factor);
    showState();
}

void PagePreview::zoomIn()
{
    setZoomFactor(m_view->step(true));
}

void PagePreview::zoomOut()
{
    setZoomFactor(m_view->step(false));
}

PagePreview::Fit PagePreview::fit() const
{
    return m_view->fit();
}

void PagePreview::setFit(Fit fit)
{
    m_view->setFit(fit);
}

void PagePreview::setBarIndent(int pixels)
{
    // Negative widths are taken as 0.
    m_indent->setFixedWidth(std::max(0, pixels));
}

QAbstractScrollArea *PagePreview::pageView() const
{
    return m_view;
}

void PagePreview::applyPageNumber()
{
    bool ok = false;
    // The validator limits typing, but the text can still be empty or incomplete; a failed parse
    // leaves the page unchanged.
    const int page = m_page->text().toInt(&ok);
    if (ok)
        setCurrentPage(page);
    showState();
}

// "150%", "150" and "150 %" are all one and a half times.
void PagePreview::applyZoomText()
{
    QString text = m_zoom->currentText();
    // Both the ASCII percent sign and its full-width form, U+FF05, are removed before parsing.
    text.remove(QLatin1Char('%')).remove(QChar(0xFF05));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The text is read as a percent, so 150 becomes 1.5. Zero, negative or unparsable text only
    // resets the box.
    if (ok && value > 0)
        setZoomFactor(value / 100);
    showState();
}

void PagePreview::showState()
{
    const int count = pageCount();
    const int page = currentPage();
    // With pages the validator accepts 1 to count. With none it accepts 0 to 0, and the box is
    // cleared and disabled.
    m_pageRange->setRange(std::min(1, count), count);
    m_page->setText(count > 0 ? QString::number(page) : QString());
    m_page->setEnabled(count > 0);
    m_count->setText(QStringLiteral("/ ") + QString::number(count));
    // The step buttons follow the 1-based page. With 5 pages and page 1 shown, first and previous
    // are off while next and last are on. With no pages both page and count are 0, so all four are
    // off.
    m_first->setEnabled(page > 1);
    m_previous->setEnabled(page > 1);
    m_next->setEnabled(page < count);
    m_last->setEnabled(page < count);
    m_zoom->setEditText(percent(zoomFactor()));
    // This uses the same 1.001 margin as step: at 0.125 zoom out is disabled, and at 8 zoom in is.
    m_zoomOut->setEnabled(zoomFactor() > kZoomSteps.front() * 1.001);
    m_zoomIn->setEnabled(zoomFactor() < kZoomSteps.back() / 1.001);
    m_fitWidth->setChecked(fit() == Fit::Width);
    m_fitPage->setChecked(fit() == Fit::Page);
}

} // namespace outputwindows
