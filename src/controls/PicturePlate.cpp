/*
 * Renders a label plate as a pixmap: a transparent pixmap, a rounded rectangle inset one pixel and
 * filled in the colour, then the text centred in bold white. The text starts at half the height
 * and shrinks a pixel at a time until it fits the width less 8, never below 6.
 */
#include "controls/PicturePlate.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace controls {

QPixmap PicturePlate(const QString &text, const QColor &colour, int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), 6, 6);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(std::max(6, height / 2));
    f.setBold(true);
    while (f.pixelSize() > 6 && QFontMetrics(f).horizontalAdvance(text) > width - 8)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, text);
    return pixmap;
}

} // namespace controls
