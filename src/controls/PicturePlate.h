#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace controls {

// A picture of a button or a caption: a rounded plate in the colour with its
// label in white, the label shrunk until it fits.
QPixmap PicturePlate(const QString &text, const QColor &colour, int width, int height);

} // namespace controls
