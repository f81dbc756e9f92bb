#pragma once

#include "holes/CapacityDiagram.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

class QLabel;

// A picture box that keeps its drawing (lines and points painted at one
// pixel per 15 twips on a backing pixmap) and carries the diagram's labels
// as child labels named after their group and index ("lblQ(3)").
class DiagramPicture : public QWidget, public DiagramSurface
{
    Q_OBJECT
public:
    DiagramPicture(double widthTwips, double heightTwips, QWidget *parent = nullptr);

    double width() const override { return m_width; }
    double height() const override { return m_height; }
    void clear() override;
    void line(double x1, double y1, double x2, double y2, const QColor &color, int width) override;
    void point(double x, double y, const QColor &color, int width) override;
    void showLabel(const QString &group, int index, double left, double top, const QString &text) override;
    void hideLabel(const QString &group, int index) override;

    QLabel *label(const QString &group, int index) const;
    const QPixmap &pixmap() const { return m_pixmap; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    double m_width;
    double m_height;
    QPixmap m_pixmap;
    QHash<QString, QLabel *> m_labels;
};
