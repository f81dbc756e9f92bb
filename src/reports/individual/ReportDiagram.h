#pragma once

#include "print/PageFrame.h"

#include <QColor>
#include <QRectF>
#include <QVector>
#include <QString>

// The capacity diagram of the individual report in page twips: Q (kN) to
// the right from x 1752, M (kN·m) upwards, over 5200 × 5505 twips, the
// whole block 1600 twips below the text lines.
namespace modPrint {

class ReportDiagram
{
public:
    explicit ReportDiagram(print::ReportContext &context) : m_c(context) {}

    void setSteps(double stepQ, double stepM);
    double stepQ() const { return m_stepQ; }
    double stepM() const { return m_stepM; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    static constexpr double kOffsetY = 1600; // mlngDiagOffsetY

    qint32 ToPageX(double q) const;
    qint32 ToPageY(double m) const;
    // The bottom of the diagram's frame; the notes under it start below.
    static double FrameBottom(print::ReportContext &c) { return print::Get_LineY(c, 43, false) + kOffsetY; }
    static qint32 Get_SubscriptX(qint32 x) { return x + 170; }
    static qint32 Get_SubscriptY(qint32 y) { return y + 90; }

    void Draw_DiagLine(double q1, double m1, double q2, double m2, const QColor &colour, double width);
    void Print_TickLabelQ(int index, double value, qint32 whole);
    void Print_TickLabelM(int index, double value, qint32 whole);
    void Draw_CircleMarker(double q, double m, const QColor &colour, double radius);
    void Draw_CircleMarkerAt(double x, double y, const QColor &colour);
    void Draw_SquareMarker(double q, double m, const QColor &colour);
    void Draw_SquareMarkerAt(double x, double y, const QColor &colour);
    void Draw_TriangleMarker(double q, double m, const QColor &colour);
    void Draw_TriangleMarker60At(double x, double y, const QColor &colour);
    void Draw_CrossMarker(double q, double m, const QColor &colour);
    // The label of a capacity point (Q, M): above it to the right, else the
    // first of below right, above left and below left, each then a step
    // further away, that stands within the axes, clear of every line, edge
    // and circle drawn so far and of the boxes taken (the design points'
    // markers, the legend, the labels placed before); the ink of its letter
    // and of its subscript joins the boxes taken.
    void Print_CapacityLabel(const QString &main, const QString &subscript, double q, double m,
                             QVector<QRectF> &taken);
    // The box a design point's marker covers: the largest marker, the
    // triangle, reaches 60 from its point, its pen one more.
    QRectF markerBox(double q, double m) const;
    static constexpr double kMarkerReach = 61;

private:
    void square(double x, double y, const QColor &colour);
    void triangle(double x, double y, const QColor &colour);
    print::PrintSurface &p() const { return *m_c.Printer; }

    print::ReportContext &m_c;
    double m_stepQ = 0, m_stepM = 0;
    double m_scaleX = 0, m_scaleY = 0;
};

// Texts the report sets with their own fonts.
void Print_Text10(print::ReportContext &context, double x, double y, const QString &text);
// The unit of moment in the stress table's unit line, set as Print_Text10 sets a text.
void Print_Text10Copy(print::ReportContext &context, double x, double y, const QString &text);
void Print_Symbol10(print::ReportContext &context, double x, double y, const QString &text);
void Print_Subscript7(print::ReportContext &context, double x, double y, const QString &text);

} // namespace modPrint
