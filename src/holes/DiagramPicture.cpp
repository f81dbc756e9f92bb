/*
 * Implements a drawing surface that paints lines and points into a white backing pixmap and copies
 * that pixmap to the widget on every repaint, so a drawing stays until the next clear. Callers
 * give twips; the painter scales them down to pixels. The constructor creates the form's labels
 * once, hidden and keyed by group and index, and showLabel and hideLabel find them by that key.
 */
#include "holes/DiagramPicture.h"

#include "controls/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Builds both the lookup key and the object name: group "lblPar" with index 2 gives "lblPar(2)".
QString keyOf(const QString &group, int index)
{
    return group + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

constexpr double kTwipsPerPixel = 15.0;

} // namespace

DiagramPicture::DiagramPicture(double widthTwips, double heightTwips, QWidget *parent)
    : QWidget(parent), m_width(widthTwips), m_height(heightTwips)
{
    // The widget is fixed at the twip size turned into pixels, and the pixmap takes that same
    // pixel size, so drawing and widget cover the same area.
    setFixedSize(controls::toPixels(widthTwips), controls::toPixels(heightTwips));
    m_pixmap = QPixmap(size());
    m_pixmap.fill(Qt::white);
    // The form's labels: tick values, axis titles, outline symbols and the
    // design-point frames, all hidden until a drawing places them.
    const auto make = [this](const QString &group, int count) {
        for (int i = 0; i < count; ++i) {
            auto *l = new QLabel(DiagramLabelCaption(group, i), this);
            l->setObjectName(keyOf(group, i));
            // Index 5 of lblQ and lblM and indexes 0 to 8 of lblQMhf get an italic 9-point serif
            // font; every other label gets an 8-point one.
            const bool symbol = (group == QLatin1String("lblQMhf") && i <= 8)
                || ((group == QLatin1String("lblQ") || group == QLatin1String("lblM")) && i == 5);
            QFont f(symbol ? QStringLiteral("Liberation Serif") : QStringLiteral("IPAPGothic"), symbol ? 9 : 8);
            f.setItalic(symbol);
            l->setFont(f);
            l->setAttribute(Qt::WA_TranslucentBackground);
            // Indexes 0 to 4 of lblM are 450 twips wide and right-aligned, so their text ends at
            // the same x for any left given to showLabel.
            if (group == QLatin1String("lblM") && i <= 4) {
                l->setFixedWidth(controls::toPixels(450));
                l->setAlignment(Qt::AlignRight | Qt::AlignTop);
            }
            l->adjustSize();
            l->hide();
            m_labels.insert(l->objectName(), l);
        }
    };
    // The counts are 7, 7, 15, 15 and 3, 47 labels in all; an index outside these finds no label.
    make(QStringLiteral("lblQ"), 7);
    make(QStringLiteral("lblM"), 7);
    make(QStringLiteral("lblQMhf"), 15);
    make(QStringLiteral("lblQMhfwith"), 15);
    make(QStringLiteral("lblPar"), 3);
}

void DiagramPicture::clear()
{
    m_pixmap.fill(Qt::white);
    update();
}

void DiagramPicture::line(double x1, double y1, double x2, double y2, const QColor &color, int width)
{
    QPainter p(&m_pixmap);
    // Scaling by 1/15 lets twip coordinates be drawn directly: (1500, 300) twips lands on pixel
    // (100, 20). The pen width is multiplied by 15 so width 1 stays one pixel after scaling;
    // widths below 1 are raised to 1.
    p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    p.setPen(QPen(color, std::max(1, width) * kTwipsPerPixel));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    update();
}

void DiagramPicture::point(double x, double y, const QColor &color, int width)
{
    QPainter p(&m_pixmap);
    p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    p.setPen(QPen(color, std::max(1, width) * kTwipsPerPixel, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(QPointF(x, y));
    update();
}

void DiagramPicture::showLabel(const QString &group, int index, double left, double top, const QString &text)
{
    QLabel *l = label(group, index);
    if (!l)
        return;
    // A null text keeps the label's caption, and a negative left or top keeps its position, so a
    // call can simply show a label already placed.
    if (!text.isNull()) {
        l->setText(text);
        // A longer value than the label had shows whole.
        l->adjustSize();
    }
    if (left >= 0 && top >= 0)
        l->move(controls::toPixels(left), controls::toPixels(top));
    l->show();
}

void DiagramPicture::hideLabel(const QString &group, int index)
{
    if (QLabel *l = label(group, index))
        l->hide();
}

QLabel *DiagramPicture::label(const QString &group, int index) const
{
    // An unknown key yields nullptr, which showLabel and hideLabel ignore.
    return m_labels.value(keyOf(group, index));
}

void DiagramPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_pixmap);
}

void DiagramPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
