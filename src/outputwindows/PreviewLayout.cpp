#include "outputwindows/PreviewLayout.h"

#include <algorithm>

namespace outputwindows {

void PreviewLayout::setSizes(const QVector<QSizeF> &sizes)
{
    m_sizes = sizes;
    m_tops.resize(sizes.size() + 1);
    m_widest = m_tallest = 0;
    double top = 0;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        m_tops[i] = top;
        top += sizes[i].height();
        m_widest = std::max(m_widest, sizes[i].width());
        m_tallest = std::max(m_tallest, sizes[i].height());
    }
    m_tops.back() = top;
}

// A view too small for a page still shows it, at a pixel or so.
void PreviewLayout::setScale(double scale)
{
    m_scale = std::max(scale, 1e-4);
}

// A page's top: the twips above it scaled, and a gap above every page.
QSizeF PreviewLayout::contentSize() const
{
    return {m_widest * m_scale + 2 * kGap, m_tops.back() * m_scale + (count() + 1) * kGap};
}

QRectF PreviewLayout::pageRect(int index) const
{
    const QSizeF size = m_sizes[index] * m_scale;
    return {(contentSize().width() - size.width()) / 2, m_tops[index] * m_scale + (index + 1) * kGap, size.width(),
            size.height()};
}

std::pair<int, int> PreviewLayout::pagesIn(double top, double bottom) const
{
    // The first page ending below top, and the last starting above bottom.
    const auto firstAfter = [&](double y, bool byBottom) {
        int lo = 0, hi = count();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            const QRectF r = pageRect(mid);
            if ((byBottom ? r.bottom() : r.top()) < y)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    };
    return {firstAfter(top, true), firstAfter(bottom, false) - 1};
}

int PreviewLayout::mostVisible(const QRectF &view) const
{
    const auto [first, last] = pagesIn(view.top(), view.bottom());
    int best = first <= last ? first : std::min(first, count() - 1);
    double most = 0;
    for (int i = first; i <= last; ++i) {
        const QRectF seen = pageRect(i).intersected(view);
        const double area = seen.width() * seen.height();
        if (area > most) {
            most = area;
            best = i;
        }
    }
    return best;
}

// Without pages there is nothing to fit: the scale stays.
double PreviewLayout::fitWidthScale(double width) const
{
    return m_widest > 0 ? std::max(0.0, width - 2 * kGap) / m_widest : m_scale;
}

double PreviewLayout::fitPageScale(const QSizeF &view) const
{
    if (m_widest <= 0 || m_tallest <= 0)
        return m_scale;
    return std::min(std::max(0.0, view.width() - 2 * kGap) / m_widest, std::max(0.0, view.height() - 2 * kGap) / m_tallest);
}

} // namespace outputwindows
