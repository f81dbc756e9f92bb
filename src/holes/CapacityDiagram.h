#pragma once

#include "controls/DrawingSurface.h"
#include "engine/RingCheckResult.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <array>

// The moment-shear capacity diagram of an opening: shear Q (kN) to the
// right, moment M (kN·m) upwards, the long-term, short-term and ultimate
// outlines and the design points. Drawn in twips on a surface of fixed size;
// the main window's picture, its enlarged window and the tests provide one.

// The diagram's labels go by group ("lblQ", "lblM", "lblQMhf", "lblQMhfwith",
// "lblPar") and index.

// The captions the labels carry in the form.
QString DiagramLabelCaption(const QString &group, int index);

// The room a capacity's label (symbol and subscript, indexes 0 to 8) takes
// with its top-left corner at left, top; twips.
QRectF DiagramValueLabelBox(int index, double left, double top);

// The capacities the diagram draws (kN·m, kN).
struct DiagramValues
{
    double Malh = 0, Malhf = 0, Qalh = 0;
    double Mash = 0, Mashf = 0, Qash = 0;
    double Muh = 0, Muhf = 0, Quh = 0;

    static DiagramValues of(const RingCheckResult &result);
    friend bool operator==(const DiagramValues &, const DiagramValues &) = default;
};

// The verdicts of the design points; entries 1 and 2 of the pairs are the
// two load cases, entry 0 is not used.
struct DiagramJudgements
{
    bool Long = false;
    std::array<bool, 3> Short{};
    std::array<bool, 3> Ult{};

    friend bool operator==(const DiagramJudgements &, const DiagramJudgements &) = default;
};

// The scales of the last drawing and their candidate lists.
struct DiagramScale
{
    double X = 0; // twips per kN
    double Y = 0; // twips per kN·m
    std::array<double, 4> XList{};
    std::array<double, 4> YList{};
};

// The diagram of the main window (modMain's drawing routines): the values and
// verdicts it is given.
class CapacityDiagram
{
public:
    explicit CapacityDiagram(DiagramSurface &surface) : m_surface(surface) {}

    void Draw_StrengthDiagram(const GirderRecord &girder, const SleeveRecord &sleeve, const RingCheckResult &result,
                              const DiagramValues &values);
    void Draw_StrengthDiagramLoads(int kind, const GirderRecord &girder, const SleeveRecord &sleeve,
                                   const RingCheckResult &result, const DiagramValues &values,
                                   const DiagramJudgements &judgements);
    void Clear_StrengthDiagram();

    double Get_DiagramX(double q) const;
    double Get_DiagramY(double m) const;

    const DiagramScale &scale() const { return m_scale; }
    double stepQ() const { return m_stepQ; }
    double stepM() const { return m_stepM; }

    // Drawing steps in diagram values (Q kN, M kN·m) at the current scale.
    void Draw_DiagramLine(double q1, double m1, double q2, double m2, const QColor &color, int width);
    void Draw_DiagramPoint(double q, double m, const QColor &color);
    void Show_DiagramQLabel(int index, double value, int position);
    void Show_DiagramMLabel(int index, double value, double position);
    void Show_DiagramValueLabel(int index, double q, double m);
    // The design-point markers; a point that failed its check is a cross.
    void Draw_LongMarker(double q, double m, const QColor &color, bool passed);
    void Draw_ShortMarker(double q, double m, const QColor &color, bool passed);
    void Draw_UltMarker(double q, double m, const QColor &color, bool passed);

    static double Get_AxisStep(double value) { return value / 4; }
    // Smallest first; the smallest scale candidate is the one taken.
    template <std::size_t N>
    static void Sort_Ascending(std::array<double, N> &values)
    {
        std::sort(values.begin(), values.end());
    }
    // A beam with short-term and ultimate checks: 大梁 fixed at both ends or one.
    static bool IsFrameBeam(const GirderRecord &girder);

private:
    void cross(double x, double y, double half, const QColor &color);

    DiagramSurface &m_surface;
    DiagramScale m_scale;
    double m_stepQ = 0;
    double m_stepM = 0;
};

// The enlarged diagram (frmGraph): the same outlines on a larger picture at
// a scale derived from the main diagram's, design points as plain dots.
void DrawEnlargedDiagram(DiagramSurface &surface, const DiagramScale &mainScale, double mainWidth,
                         double mainHeight, const DiagramValues &values, const GirderRecord &girder,
                         const SleeveRecord &sleeve, const RingCheckResult &result);
