#pragma once

#include <QPointF>
#include <QString>

class QPainter;

// One line of a formula as the report figures set it: italic serif symbols,
// "_{..}" a subscript, "^{..}" a superscript, Japanese words upright in the
// report's Mincho. Sizes are in pixels of the picture drawn on.
namespace print {

// Draws the line with its baseline starting at origin; gives its width.
double DrawFormulaText(QPainter &painter, QPointF origin, const QString &markup, double pixels);
double FormulaTextWidth(const QString &markup, double pixels);

} // namespace print
