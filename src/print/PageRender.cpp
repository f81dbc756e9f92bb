/*
 * Draws recorded pages with a QPainter in twips: shapes first, then tables, then text runs, then
 * the header and footer bands, so each layer paints over the earlier ones. GridOf, TableCellBoxes
 * and CellTextArea compute a table's boxes apart from painting it. PaintPages scales each page
 * from twips to the device resolution and sets its layout page by page. WritePdf runs PaintPages
 * at 1440 dpi through a QSaveFile, so a failed write leaves the earlier file in place.
 */
#include "print/PageRender.h"

#include "core/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QSaveFile>
#include <QPainterPath>
#include <QPdfWriter>

namespace print {

namespace {

QFont fontOf(const QPainter &p, const QString &name, double size, bool bold, bool italic)
{
    // The device's vertical logical dpi lets ReportFont offset the painter's twip scale, so a
    // point stays 20 units.
    return ReportFont(name, size, bold, italic, p.device()->logicalDpiY());
}

void drawBands(QPainter &p, const Page &page)
{
    p.setFont(fontOf(p, page.HeaderFont, page.HeaderSize, false, false));
    const QFontMetricsF fm(p.font(), p.device());
    // TopLeft is the top of the line's advance; adding the ascent gives the baseline that drawText
    // expects.
    for (const BandLine &line : PageBandLines(page, fm))
        p.drawText(line.TopLeft + QPointF(0, fm.ascent()), line.Text);
}

void drawTable(QPainter &p, const Table &t)
{
    const auto &[xs, ys] = GridOf(t);
    // Cells covered by another cell's span are not listed, so they draw neither fill nor border.
    for (const auto &[r, c, box] : TableCellBoxes(t)) {
        const TableCell &cell = t.Cells[r][c];
        // A column of width 0 is hidden, rules and text alike.
        if (box.width() <= 0)
            continue;
        if (cell.Back.isValid())
            p.fillRect(box, cell.Back);
        if (t.Border != 0) {
            p.setPen(QPen(Qt::black, 10));
            p.drawRect(box);
        }
        if (cell.Text.isEmpty())
            continue;
        p.setPen(cell.Fore);
        p.setFont(fontOf(p, t.Font, cell.FontSize > 0 ? cell.FontSize : t.FontSize, cell.Bold, false));
        p.drawText(CellTextArea(box, cell, QFontMetricsF(p.font(), p.device())),
                   int(CellAlignment(cell)) | Qt::TextWordWrap, CellLines(cell.Text));
    }
    // Heavier rules over the ordinary ones.
    for (auto it = t.RowRules.cbegin(); it != t.RowRules.cend(); ++it) {
        // A rule key runs from 0 (the top edge) to rows() (the bottom edge), matching the grid's
        // rows()+1 lines; any other key is skipped.
        if (it.key() < 0 || it.key() > t.rows())
            continue;
        p.setPen(QPen(Qt::black, it.value()));
        p.drawLine(QPointF(xs.front(), ys[it.key()]), QPointF(xs.back(), ys[it.key()]));
    }
    for (auto it = t.ColumnRules.cbegin(); it != t.ColumnRules.cend(); ++it) {
        if (it.key() < 0 || it.key() > t.cols())
            continue;
        p.setPen(QPen(Qt::black, it.value()));
        p.drawLine(QPointF(xs[it.key()], ys.front()), QPointF(xs[it.key()], ys.back()));
    }
}

} // namespace

Qt::Alignment CellAlignment(const TableCell &cell)
{
    // Only codes 1, 7 and 8 have a meaning here; every other value, 0 included, is left-aligned
    // and centred vertically.
    switch (cell.Align) {
    case 1: return Qt::AlignTop | Qt::AlignHCenter;
    case 7: return Qt::AlignVCenter | Qt::AlignHCenter;
    case 8: return Qt::AlignVCenter | Qt::AlignRight;
    default: return Qt::AlignVCenter | Qt::AlignLeft;
    }
}

QRectF CellTextArea(const QRectF &box, const TableCell &cell, const QFontMetricsF &metrics)
{
    const QRectF area = box.adjusted(kCellInset, 0, -kCellInset, 0);
    if (!(CellAlignment(cell) & Qt::AlignVCenter))
        return area;
    // The layout centres the line's ascent and descent. The layouts were
    // made for fonts whose descent is shallow; a deeper one (the IPA fonts)
    // would set the text high in its row, its figures against the rule above
    // while the space under them stays empty.
    const double drop = metrics.capHeight() / 2 - (metrics.ascent() - metrics.descent()) / 2;
    return area.translated(0, drop);
}

namespace {

// A band's lines from top (or upwards from bottom when atBottom).
void layBand(QVector<BandLine> &out, const Page &page, const QFontMetricsF &fm, const QString &text, double y,
             bool atBottom)
{
    if (text.isEmpty())
        return;
    // Only the first three parts are laid out, as left, centre and right; any further part is
    // dropped.
    const QStringList parts = text.split(QLatin1Char('|'));
    const double left = page.MarginLeft;
    const double right = page.Width - page.MarginRight;
    for (int k = 0; k < 3 && k < parts.size(); ++k) {
        const QStringList lines =
            QString(parts[k]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
        // At the bottom, the block's top is y less its full height, so its last line ends on y.
        double top = atBottom ? y - lines.size() * fm.height() : y;
        for (const QString &line : lines) {
            const double w = fm.horizontalAdvance(line);
            // The centre part is centred between the margins, and the right part ends at the right
            // margin.
            const double x = k == 0 ? left : (k == 1 ? (left + right - w) / 2 : right - w);
            out.append(BandLine{line, QPointF(x, top)});
            top += fm.height();
        }
    }
}

} // namespace

QVector<BandLine> PageBandLines(const Page &page, const QFontMetricsF &metrics)
{
    // The footer stands on a line fixed to the paper's foot, its note lines
    // stacked upwards: the page number, on the lowest line, keeps below what
    // a page places at fixed positions in its bottom margin, and the band
    // ends well within what a printer prints.
    constexpr double footerFoot = 400;
    QVector<BandLine> out;
    // The header's top is clamped to the paper's top when the top margin is under 400.
    layBand(out, page, metrics, page.Header, std::max(0.0, page.MarginTop - 400), false);
    layBand(out, page, metrics, page.Footer, page.Height - footerFoot, true);
    return out;
}

TableGrid GridOf(const Table &t)
{
    // Each list starts at the table's origin and adds one edge per width or height, so it has one
    // entry more than there are columns or rows.
    TableGrid g{{t.X}, {t.Y}};
    for (double w : t.Widths)
        g.Xs << g.Xs.last() + w;
    for (double h : t.Heights)
        g.Ys << g.Ys.last() + h;
    return g;
}

QVector<CellBox> TableCellBoxes(const Table &t)
{
    const auto &[xs, ys] = GridOf(t);
    QVector<CellBox> out;
    QVector<QVector<bool>> covered(t.rows(), QVector<bool>(t.cols(), false));
    for (int r = 0; r < t.rows(); ++r) {
        for (int c = 0; c < t.cols(); ++c) {
            if (covered[r][c])
                continue;
            const TableCell &cell = t.Cells[r][c];
            // Spans are clipped to the table, so a span that runs past the last row or column
            // stops at the edge.
            const int r2 = std::min(t.rows() - 1, r + cell.RowSpan - 1);
            const int c2 = std::min(t.cols() - 1, c + cell.ColSpan - 1);
            // Marking the covered cells now keeps a spanned cell from getting a box of its own
            // later in the scan.
            for (int rr = r; rr <= r2; ++rr)
                for (int cc = c; cc <= c2; ++cc)
                    covered[rr][cc] = true;
            // c2 + 1 and r2 + 1 are the grid lines just past the span's last column and row.
            out.append(CellBox{r, c, QRectF(QPointF(xs[c], ys[r]), QPointF(xs[c2 + 1], ys[r2 + 1]))});
        }
    }
    return out;
}

void RenderPage(const Page &page, QPainter &p)
{
    p.save();
    p.fillRect(QRectF(0, 0, page.Width, page.Height), Qt::white);
    for (const Shape &s : page.Shapes) {
        // A pen narrower than one twip is widened to one, so thin lines still show.
        p.setPen(s.Type == Shape::Kind::Picture ? Qt::NoPen : QPen(s.Pen, std::max(1.0, s.PenWidth)));
        p.setBrush(s.Filled ? QBrush(s.Fill) : Qt::NoBrush);
        switch (s.Type) {
        case Shape::Kind::Line:
            p.drawLine(QPointF(s.Points[0], s.Points[1]), QPointF(s.Points[2], s.Points[3]));
            break;
        case Shape::Kind::Rectangle:
            p.drawRect(QRectF(QPointF(s.Points[0], s.Points[1]), QPointF(s.Points[2], s.Points[3])));
            break;
        case Shape::Kind::Circle:
            p.drawEllipse(QPointF(s.Points[0], s.Points[1]), s.Points[2], s.Points[2]);
            break;
        case Shape::Kind::Polygon: {
            QPolygonF polygon;
            for (int i = 0; i + 1 < s.Points.size(); i += 2)
                polygon << QPointF(s.Points[i], s.Points[i + 1]);
            p.drawPolygon(polygon);
            break;
        }
        case Shape::Kind::Picture:
            // Filtered, so that thin strokes survive a preview drawn smaller.
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(QPointF(s.Points[0], s.Points[1]), QPointF(s.Points[2], s.Points[3])), s.Picture);
            p.restore();
            break;
        }
    }
    for (const Table &t : page.Tables)
        drawTable(p, t);
    for (const TextRun &r : page.Texts) {
        p.setPen(r.Color);
        p.setFont(fontOf(p, r.Font, r.Size, r.Bold, r.Italic));
        const QFontMetricsF fm(p.font(), p.device());
        p.save();
        p.translate(r.X, r.Y);
        // Angle is in tenths of a degree, counter-clockwise; the painter turns positive angles
        // clockwise, hence the minus sign.
        p.rotate(-r.Angle / 10.0);
        p.drawText(QPointF(0, fm.ascent()), r.Text);
        p.restore();
    }
    p.setPen(Qt::black);
    drawBands(p, page);
    p.restore();
}

namespace {

QPageLayout layoutOf(const Page &page)
{
    return QPageLayout(QPageSize(QPageSize::A4), page.Orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
}

} // namespace

bool PaintPages(const QVector<Page> &pages, QPagedPaintDevice &device, int resolution)
{
    // The first page's layout is set before the painter begins, since begin() opens that page;
    // later pages get theirs before each newPage().
    if (!pages.isEmpty())
        device.setPageLayout(layoutOf(pages.front()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Example: at 600 dpi the scale is 600/1440 ≈ 0.417, so 1440 twips become 600 dots.
    const double scale = resolution / 1440.0;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            device.setPageLayout(layoutOf(pages[i]));
            device.newPage();
        }
        painter.save();
        painter.scale(scale, scale);
        RenderPage(pages[i], painter);
        painter.restore();
    }
    return painter.end();
}

bool WritePdf(const QVector<Page> &pages, const QString &path, QString &error)
{
    // The previous file stays until the new one is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = core::TextFile::reasonOf(file);
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(1440);
        if (!PaintPages(pages, writer, writer.resolution())) {
            error = QStringLiteral("PDFを描けませんでした。");
            // Cancelling discards the partial output and leaves any previous file at path.
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        error = core::TextFile::reasonOf(file);
        return false;
    }
    return true;
}

} // namespace print
