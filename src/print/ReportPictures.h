#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The fixed figures of the reports, kept by name ("picCheck_ON",
// "pic検討概要_13", ...): check boxes, cover headings, study-overview pages,
// appendix sheets, the batch table's heading figures and the judgement
// formulas beside the capacity diagram. They are drawn here when first asked
// for, at a resolution that prints sharply in the boxes the reports give
// them, and kept while recorded pages hold them.
namespace print {

class PrintSurface;

// A white picture to draw a figure on.
QImage BlankPicture(int width, int height);
// The picture of that name; a null image for a name the store does not hold.
QImage ReportPicture(const QString &name);
// The pictures no recorded page holds any more are dropped (a closed
// preview gives their memory back); they are drawn again when asked for.
void DropUnusedReportPictures();
// Every name the store holds.
QStringList ReportPictureNames();
// Draws the picture of that name stretched into the box (its own size for a
// width of 0); a name the store does not hold draws nothing.
void DrawReportPicture(PrintSurface &surface, const QString &name, double x, double y, double width = 0,
                       double height = 0);

} // namespace print
