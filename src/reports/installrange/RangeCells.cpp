/*
 * Formats and prints the range cells of the installation range sheets. Calc_InstallRanges hands
 * the lengths to the engine's range formatter, and Fit_RangeText and Pad_RangeText adjust a text
 * and the font size to a narrow cell. Format_RangeCells finds a diameter's A and B rows by type
 * code and prints their range and height. All printing goes through the surface's current
 * position, so the caller sets Y before a cell and these functions set X.
 */
#include "reports/installrange/RangeCells.h"

#include "core/CADProc.h"
#include "core/Text.h"
#include "engine/RangeText.h"
#include "model/PrintTexts.h"
#include "print/PrintSurface.h"

namespace modPrint {

namespace {

using core::q;

void printHere(print::PrintSurface &p, const QString &text)
{
    p.Text(text);
}

} // namespace

void Calc_InstallRanges(bool skip, QString &text, double length1, double length2, quint8 selector)
{
    if (skip)
        return;
    modVelkorCalc::RangeFormatContext context;
    context.JointLength = length1;
    context.Span = length2;
    context.JointMode = selector;
    modVelkorCalc::Format_RangeText(text, context);
}

void Fit_RangeText(print::PrintSurface &p, QString &text)
{
    // A text without alternatives loses its blanks before its length is judged.
    const int ors = Count_OrAlternatives(text);
    if (ors == 0)
        text.remove(QLatin1Char(' '));
    // More than 10 characters leaves the text as it is and only shrinks the font. With two or more
    // alternatives, a 30-character text without a line break gets 3.3 point, while one with "\r\n"
    // or under 28 characters gets 4.5.
    if (text.size() > 10) {
        if (ors < 2)
            p.setFontSize(5);
        else
            p.setFontSize(text.contains(q("\r\n")) || text.size() < 28 ? 4.5 : 3.3);
        return;
    }
    if (text == q("適用不可") || text == q("-"))
        text = q(" 適用不可");
    else if (text.size() <= 4)
        text = q("   ") + text;
    else if (text.size() <= 6)
        text = q("  ") + text;
}

void Pad_RangeText(print::PrintSurface &p, QString &text)
{
    const int n = int(text.size());
    // Texts of 30 or more characters get 5 point, and 25 to 29 get 8 point; both stay unpadded.
    if (n >= 30) {
        p.setFontSize(5);
        return;
    }
    if (n >= 25) {
        p.setFontSize(8);
        return;
    }
    if (text == q("適用不可") || text == q("-")) {
        text = q("        適用不可");
        return;
    }
    // Two blanks for the first step, one for every later one.
    const int blanks = n <= 2 ? 12 : n <= 4 ? 10 : 9 - (n - 5) / 2;
    // Worked values: 3 characters get 10 blanks, 7 get 9 − 1 = 8, and 24 get 9 − 9 = 0.
    text = QString(std::max(0, blanks), QLatin1Char(' ')) + text;
}

void Format_RangeCells(print::PrintSurface &p, double x1, double x2, double x3, double x4,
                       modDummy::InstallRangeTable &t, double diameter, const GirderRecord &g, bool &notApplicable,
                       double xOffset)
{
    const QString none = q(" 　　－");
    const std::array<std::tuple<quint8, double, double>, 2> types = {
        std::tuple{quint8(5), x1, x2}, std::tuple{quint8(6), x3, x4}};
    // Code 5 is the A-type column pair and code 6 the B-type pair.
    for (const auto &[code, first, second] : types) {
        p.setCurrentX(first + 100);
        int row = -1;
        // The search stops at whichever is shorter, Count or Types, and matches the diameter
        // within 0.001.
        for (int i = 0; i < t.Count && i < t.Types.size(); ++i) {
            if (t.Types[i] == code && zPBCADProc::ChkEqualTol(t.Diameters.value(i), diameter, 0.001)) {
                row = i;
                break;
            }
        }
        if (row < 0) {
            printHere(p, q("         型式なし"));
            p.setCurrentX(second + 400 + xOffset);
            printHere(p, none);
            continue;
        }
        // RealCodes is grown to cover the row, so the write below stays in range; new entries
        // start at 0 and mean a range exists.
        if (t.RealCodes.size() <= row)
            t.RealCodes.resize(row + 1);
        // A "-" or empty centre range counts as no range.
        if (t.RangeCentre.value(row) == q("-") || t.RangeCentre.value(row).isEmpty())
            t.RealCodes[row] = 255;
        const bool noRange = t.RealCodes[row] != 0;
        // Without a range, a beam with BeamAutoStress 1 prints "適用不可" and a dash for the height;
        // other beams print a dash and the height text.
        const bool abNotApplicable = g.BeamAutoStress == 1;
        if (noRange && abNotApplicable) {
            printHere(p, q("         適用不可"));
            notApplicable = true;
        } else if (noRange) {
            printHere(p, none);
        } else {
            Pad_RangeText(p, t.RangeCentre[row]);
            printHere(p, q(" ") + t.RangeCentre[row]);
            // Restores the 9-point font that Pad_RangeText may have shrunk.
            p.setFontSize(9);
        }
        p.setCurrentX(second + 500 + xOffset);
        printHere(p, noRange && abNotApplicable ? none : q(" ") + t.HeightCentre.value(row));
    }
}

bool Chk_SameRangeText(const QString &a, const QString &b)
{
    const auto normal = [](const QString &t) { return t == q("－") ? q("-") : t; };
    return normal(a) == normal(b);
}

void Print_Label8(print::PrintSurface &p, double x, double y, const QString &text)
{
    p.setFontSize(8);
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Text(text);
}

void Print_Label5(print::PrintSurface &p, double x, double y, const QString &text)
{
    p.setFontSize(5);
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Text(text);
}

bool Chk_GirderDepthOver(qint32 structure, qint32 sizeKind, const SectionRecord &section)
{
    if (sizeKind != 3)
        return false;
    // For example, a built-up section with H 1300 is too deep in Structure 2 but not in Structure
    // 1.
    return section.H > (structure == 1 ? 2400 : 1200);
}

} // namespace modPrint
