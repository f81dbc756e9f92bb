#include "print/PageRender.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace print {

namespace {

QFont fontOf(const QString &name, double size, bool bold, bool italic)
{
    QFont f(PlatformFont(name));
    f.setPointSizeF(size > 0 ? size : 10);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A header or footer: "left|centre|right", lines joined by CR LF, from top
// (or upwards from bottom when atBottom).
void drawBand(QPainter &p, const Page &page, const QString &text, double y, bool atBottom)
{
    if (text.isEmpty())
        return;
    p.setFont(fontOf(page.HeaderFont, page.HeaderSize, false, false));
    const QFontMetricsF fm(p.font(), p.device());
    const QStringList parts = text.split(QLatin1Char('|'));
    const double left = page.MarginLeft;
    const double right = page.Width - page.MarginRight;
    for (int k = 0; k < 3 && k < parts.size(); ++k) {
        const QStringList lines = QString(parts[k]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
        double top = atBottom ? y - lines.size() * fm.height() : y;
        for (const QString &line : lines) {
            const double w = fm.horizontalAdvance(line);
            const double x = k == 0 ? left : (k == 1 ? (left + right - w) / 2 : right - w);
            p.drawText(QPointF(x, top + fm.ascent()), line);
            top += fm.height();
        }
    }
}

void drawTable(QPainter &p, const Table &t)
{
    QVector<double> xs{t.X};
    for (double w : t.Widths)
        xs << xs.last() + w;
    QVector<double> ys{t.Y};
    for (double h : t.Heights)
        ys << ys.last() + h;
    // Cells covered by a span draw nothing of their own.
    QVector<QVector<bool>> covered(t.rows(), QVector<bool>(t.cols(), false));
    for (int r = 0; r < t.rows(); ++r) {
        for (int c = 0; c < t.cols(); ++c) {
            if (covered[r][c])
                continue;
            const TableCell &cell = t.Cells[r][c];
            const int r2 = std::min(t.rows() - 1, r + cell.RowSpan - 1);
            const int c2 = std::min(t.cols() - 1, c + cell.ColSpan - 1);
            for (int rr = r; rr <= r2; ++rr)
                for (int cc = c; cc <= c2; ++cc)
                    covered[rr][cc] = true;
            const QRectF box(QPointF(xs[c], ys[r]), QPointF(xs[c2 + 1], ys[r2 + 1]));
            if (cell.Back.isValid())
                p.fillRect(box, cell.Back);
            if (t.Border != 0) {
                p.setPen(QPen(Qt::black, 10));
                p.drawRect(box);
            }
            p.setPen(cell.Fore);
            p.setFont(fontOf(t.Font, cell.FontSize > 0 ? cell.FontSize : t.FontSize, cell.Bold, false));
            Qt::Alignment align = Qt::AlignVCenter | Qt::AlignLeft;
            if (cell.Align == 1)
                align = Qt::AlignTop | Qt::AlignHCenter;
            else if (cell.Align == 7)
                align = Qt::AlignVCenter | Qt::AlignHCenter;
            else if (cell.Align == 8)
                align = Qt::AlignVCenter | Qt::AlignRight;
            p.drawText(box.adjusted(40, 0, -40, 0), int(align), QString(cell.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
    }
}

} // namespace

void RenderPage(const Page &page, QPainter &p)
{
    p.save();
    p.fillRect(QRectF(0, 0, page.Width, page.Height), Qt::white);
    for (const Shape &s : page.Shapes) {
        p.setPen(s.Type == Shape::Kind::Picture ? Qt::NoPen : QPen(s.Pen, std::max(1.0, s.PenWidth * 15)));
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
            p.drawImage(QRectF(QPointF(s.Points[0], s.Points[1]), QPointF(s.Points[2], s.Points[3])), s.Picture);
            break;
        }
    }
    for (const Table &t : page.Tables)
        drawTable(p, t);
    for (const TextRun &r : page.Texts) {
        p.setPen(r.Color);
        p.setFont(fontOf(r.Font, r.Size, r.Bold, r.Italic));
        const QFontMetricsF fm(p.font(), p.device());
        p.save();
        p.translate(r.X, r.Y);
        p.rotate(-r.Angle / 10.0);
        p.drawText(QPointF(0, fm.ascent()), r.Text);
        p.restore();
    }
    p.setPen(Qt::black);
    drawBand(p, page, page.Header, std::max(0.0, page.MarginTop - 400), false);
    drawBand(p, page, page.Footer, page.Height - std::max(0.0, page.MarginBottom - 400), true);
    p.restore();
}

bool WritePdf(const QVector<Page> &pages, const QString &path, QString &error)
{
    // Written beside the target and put in its place only when complete.
    const QString partial = path + QStringLiteral(".part");
    {
        QFile probe(partial);
        if (!probe.open(QIODevice::WriteOnly)) {
            error = probe.errorString();
            return false;
        }
    }
    {
        QPdfWriter writer(partial);
        writer.setResolution(1440);
        const auto layoutOf = [](const Page &page) {
            return QPageLayout(QPageSize(QPageSize::A4),
                               page.Orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
        };
        if (!pages.isEmpty())
            writer.setPageLayout(layoutOf(pages.front()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = QFile(partial).errorString();
            QFile::remove(partial);
            return false;
        }
        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(layoutOf(pages[i]));
                writer.newPage();
            }
            RenderPage(pages[i], painter);
        }
        painter.end();
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        error = QFile(path).errorString();
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace print
