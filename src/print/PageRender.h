#pragma once

#include "print/PrintSurface.h"

#include <QString>

class QPainter;
class QPagedPaintDevice;

// Recorded pages drawn with a painter: onto the preview, a printer or PDF.
namespace print {

// Draws a page; the painter's coordinates are twips (the caller scales).
void RenderPage(const Page &page, QPainter &painter);

// The pages as a PDF file at 1440 dpi on A4, each in its own orientation.
// False with the cause in error when the file cannot be written.
bool WritePdf(const QVector<Page> &pages, const QString &path, QString &error);
// Every page on a paged device (PDF writer, printer) at resolution dots per
// inch, each in its own orientation; the painter's unit is the twip. False
// when the device cannot be painted on.
bool PaintPages(const QVector<Page> &pages, QPagedPaintDevice &device, int resolution);

} // namespace print
