#pragma once

#include "print/PrintSurface.h"

#include <QWidget>

class QAbstractScrollArea;
class QAction;
class QComboBox;
class QIntValidator;
class QLabel;
class QLineEdit;
class QToolBar;

namespace outputwindows {

class PageView;

// The print-preview control: the pages of a document one below the other,
// under a bar with the page steps, the page shown and the page count, and
// the zoom (a factor, the page's width, the whole page). Only the pages in
// view are drawn, so a report of ten thousand pages scrolls as one of ten.
class PagePreview : public QWidget
{
public:
    enum class Fit { None, Width, Page };

    explicit PagePreview(QWidget *parent = nullptr);

    // The pages from the first, fitted to the width.
    void setPages(const QVector<print::Page> &pages);
    const QVector<print::Page> &pages() const;
    int pageCount() const;
    // The page showing most of itself, from 1; 0 without pages.
    int currentPage() const;
    // Shows the page from its top; one past either end stands for that end.
    void setCurrentPage(int page);

    // 1: the pages at their size on paper, 15 twips a pixel.
    double zoomFactor() const;
    // A factor of its own ends the fitting.
    void setZoomFactor(double factor);
    // The next zoom step of the bar's list up or down.
    void zoomIn();
    void zoomOut();
    Fit fit() const;
    // Fitting follows the size of the view.
    void setFit(Fit fit);

    // Room at the left of the bar for buttons the owner places over it.
    void setBarIndent(int pixels);
    QToolBar *bar() const { return m_bar; }
    // Where the pages are drawn.
    QAbstractScrollArea *pageView() const;

private:
    // The bar shows the page, the count and the zoom in force.
    void showState();
    void applyPageNumber();
    void applyZoomText();

    PageView *m_view = nullptr;
    QToolBar *m_bar = nullptr;
    QWidget *m_indent = nullptr;
    QLineEdit *m_page = nullptr;
    QIntValidator *m_pageRange = nullptr;
    QLabel *m_count = nullptr;
    QComboBox *m_zoom = nullptr;
    QAction *m_first = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QAction *m_last = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_fitWidth = nullptr;
    QAction *m_fitPage = nullptr;
};

} // namespace outputwindows
