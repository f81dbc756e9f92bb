#pragma once

#include "print/PrintSurface.h"

#include <QString>

class QPainter;
class QPrinter;

// Recorded pages drawn with a painter: onto the preview, a printer or PDF.
namespace print {

// Draws a page; the painter's coordinates are twips (the caller scales).
void RenderPage(const Page &page, QPainter &painter);

// The pages as a PDF file at 1440 dpi on A4, each in its own orientation.
// False with the cause in error when the file cannot be written.
bool WritePdf(const QVector<Page> &pages, const QString &path, QString &error);
// The pages on the printer as it is set up; false when it cannot print.
bool PrintPages(const QVector<Page> &pages, QPrinter &printer);

} // namespace print
