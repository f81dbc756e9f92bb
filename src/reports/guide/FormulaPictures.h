#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace print {
struct ReportContext;
}

// The formula pictures of the selection guide, kept by key ("Com_e1",
// "Draft2_H3", "O_Long_KataPin", ...): the formulas, load and stress
// diagrams and section drawings its sections show. Each is drawn once, at
// its own pixel size; on paper a pixel is 5 twips, whatever the screen.
namespace modPrint {

inline constexpr double kTwipsPerFormulaPixel = 5;

// The picture of the key; a null image for a key the store does not hold.
QImage FormulaPicture(const QString &key);
// The formula that the picture of the key sets, as formula markup (lines
// joined by '\n'); "" for a diagram, a drawing or a key the store does not
// hold.
QString FormulaPictureText(const QString &key);
// Every key, in the store's order.
QStringList FormulaPictureKeys();

// The picture of the key with its top left at (x, y) twips on the page
// being written, 5 twips per pixel. The print position and the fonts stay
// as they were; a key the store does not hold draws nothing.
void Draw_FormulaImage(print::ReportContext &context, const QString &key, double x, double y);

} // namespace modPrint
