#pragma once

#include "controls/Twips.h"

#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QVector>

#include <utility>

// Where the pages of a document lie in the preview: one below the other,
// each centred across the widest, at one scale and with a gap around each.
// Held as running sums, so that finding the pages in view, and the page
// shown, takes a search, not a walk over the document.
namespace outputwindows {

class PreviewLayout
{
public:
    static constexpr double kGap = 12; // pixels between the pages and around them

    // The pages' sizes in twips.
    void setSizes(const QVector<QSizeF> &sizes);
    // Pixels per twip; the pages' size on paper until set.
    void setScale(double scale);
    double scale() const { return m_scale; }
    int count() const { return int(m_sizes.size()); }

    // Every page with its gaps, pixels.
    QSizeF contentSize() const;
    // A page's sheet, pixels from the content's top-left; index from 0.
    QRectF pageRect(int index) const;
    // The first and last page that meet the rows top to bottom (pixels);
    // first > last when none does.
    std::pair<int, int> pagesIn(double top, double bottom) const;
    // The page showing most of itself in the view (content pixels); of
    // equal ones the first; -1 without pages.
    int mostVisible(const QRectF &view) const;

    // The scale at which the widest page fills the width with its gaps.
    double fitWidthScale(double width) const;
    // The scale at which every page shows whole in the view.
    double fitPageScale(const QSizeF &view) const;

private:
    QVector<QSizeF> m_sizes;
    QVector<double> m_tops{0}; // twips above each page; one more: the total
    double m_widest = 0, m_tallest = 0;
    double m_scale = 1 / controls::kTwipsPerPixel;
};

} // namespace outputwindows
