#pragma once

#include "print/PrintSurface.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

class QFontMetricsF;
class QPainter;
class QPagedPaintDevice;

// Recorded pages drawn with a painter: onto the preview, a printer or PDF.
namespace print {

// Draws a page; the painter's coordinates are twips (the caller scales).
void RenderPage(const Page &page, QPainter &painter);

// The lines of a table's grid: the left of each column and the right of the
// last, the top of each row and the bottom of the last.
struct TableGrid
{
    QVector<double> Xs, Ys;
};
TableGrid GridOf(const Table &table);
// A cell of a table as it is drawn: the cells a span covers draw nothing of
// their own; a cell's box takes in its span.
struct CellBox
{
    int Row = 0, Col = 0; // from 0
    QRectF Box;
};
QVector<CellBox> TableCellBoxes(const Table &table);
// How a cell's text stands in its box (its lines wrap within it).
Qt::Alignment CellAlignment(const TableCell &cell);
// The rectangle a cell's lines are laid out in, with the metrics of the
// cell's font: the box less the side insets; lines centred in height are
// lowered so that the middle of their figures and ideographs (half the cap
// height above the baseline) stands at the middle of the box.
QRectF CellTextArea(const QRectF &box, const TableCell &cell, const QFontMetricsF &metrics);

// A line of a page's header or footer, laid out in the header font: its
// text and the top left of its advance.
struct BandLine
{
    QString Text;
    QPointF TopLeft;
};
// The lines of the header and the footer, each "left|centre|right" with its
// lines joined by CR LF. The header hangs from 400 twips above the top margin;
// the footer stands on a line 400 twips above the paper's foot, its parts'
// lines stacked upwards from there.
QVector<BandLine> PageBandLines(const Page &page, const QFontMetricsF &metrics);

// The pages as a PDF file at 1440 dpi on A4, each in its own orientation.
// False with the cause in error when the file cannot be written.
bool WritePdf(const QVector<Page> &pages, const QString &path, QString &error);
// Every page on a paged device (PDF writer, printer) at resolution dots per
// inch, each in its own orientation; the painter's unit is the twip. False
// when the device cannot be painted on.
bool PaintPages(const QVector<Page> &pages, QPagedPaintDevice &device, int resolution);

} // namespace print
