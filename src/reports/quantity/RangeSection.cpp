/*
 * Prints section 3 of the quantity report. It prints a heading, one of four axial-force notes, the
 * figure note, and then the application-range pictures for steel beams, SRC beams or both. The
 * choice between full-size stacked pictures and half-size side-by-side pictures is made once, from
 * the print position. A half-size layout that would pass the bottom margin first starts a new page
 * through the run's page setup. With gblnType3Mode or gblnType4Mode set, the steel picture comes
 * from a drawing routine or a fixed picture. Otherwise fixed pictures are drawn with the project's
 * pitch ratios printed over them.
 */
#include "reports/quantity/QuantityRun.h"

#include "core/NumberText.h"
#include "core/Text.h"
#include "print/FrontMatter.h"
#include "print/PrintSurface.h"
#include "print/ReportPictures.h"
#include "state/Globals.h"

namespace modPrint {

namespace {

using core::q;

// Half size is exactly half of full in both directions. Two half pictures at x 1300 and 6300
// therefore fill the width that one full picture takes.
constexpr double kFullW = 10000, kFullH = 3300, kHalfW = 5000, kHalfH = 1650;

// A label at x, dy below the print position (which it moves there).
void labelAt(print::PrintSurface &p, double x, double dy, const QString &text)
{
    p.setCurrentX(x);
    // dy counts from the current print position, not from any picture's y. A label's place
    // therefore depends on where the output before it left the position.
    p.setCurrentY(p.CurrentY() + dy);
    p.Text(text);
}

void picture(print::PrintSurface &p, const char *name, double x, double y, bool full)
{
    // full chooses width and height together, so a picture is never drawn with one full and one
    // half dimension.
    print::DrawReportPicture(p, q(name), x, y, full ? kFullW : kHalfW, full ? kFullH : kHalfH);
}

} // namespace

void Print_RangeSection(QuantityRun &run)
{
    print::PrintSurface &p = run.printer();
    const RingQuantities &r = run.Quantities;
    p.Paragraph(q("3.適用範囲"));
    const QString figureNote = q("  注意:図は") + gstrProductName
                               + q("工法の標準適用範囲のため、別途指定がある場合は検討条件ページをご参照ください｡ ");
    // The order of tests matters. Both flags at 1 are tested before PL 0 with VQ 1, and any other
    // flag mix with steel beams gets the third note. Without steel beams the one-line note prints
    // whatever the flags hold; the flags are only set from steel beams.
    if (r.HasSBeam && r.AxialPLFlag == 1 && r.AxialVQFlag == 1) {
        p.Paragraph(q("  注意:梁の設計用軸力が作用する場合は軸力負担用の検討が必要となりますので、 "));
        p.Paragraph(q("       設計者に検討方法をご確認ください。"));
        p.Paragraph(q("       検討結果の補強仕様については選定表でご確認ください。"));
    } else if (r.HasSBeam && r.AxialPLFlag == 0 && r.AxialVQFlag == 1) {
        p.Paragraph(q("  注意:") + run.ProductWord + q("補強で設計用軸力を考慮して検討しています。 "));
    } else if (r.HasSBeam) {
        p.Paragraph(q("  注意:梁に設計用軸力が作用する場合は軸力負担用の補強が必要です。 "));
        p.Paragraph(q("       設計者にご確認の上、別途補強をしてください。"));
    } else {
        p.Paragraph(q("  設計用軸力の生じるはりには適用不可。 "));
    }
    p.Paragraph(figureNote);
    p.Paragraph(q(" "));

    const int variant = Get_AppendixVariant(run.Project);
    const bool both = r.HasSBeam && r.HasSRCBeam;
    // With neither structure counted, the section ends after its notes, with no page break or
    // pictures.
    if (!r.HasSBeam && !r.HasSRCBeam)
        return;
    // The threshold is lower for both structures because two stacked full pictures need about 7000
    // of height against 3500 for one. Example: CurrentY 10000 stacks a single structure but puts
    // two side by side.
    const bool stacked = p.CurrentY() < (both ? 9000 : 13000);
    // Half-size pictures that would pass the bottom margin go to a new page
    // with their heading.
    if (!stacked && !p.pages().isEmpty()
        && p.CurrentY() + p.TextHeight(q("　S造用")) + 200 + kHalfH + 400 > p.PageHeight() - p.pages().last().MarginBottom) {
        run.pageSetup();
        p.NewPage();
    }
    const bool newer = gintVelkorSelectMode >= 17;
    const QString sPitch = core::NumberText(run.Project.PitchRatioS) + q("d");
    const QString srcPitch = core::NumberText(run.Project.PitchRatioSRC) + q("d");
    // The 46 spaces move the SRC heading over the right-hand picture at x 6300.
    const QString sideBySide = q("　S造用") + QString(46, QLatin1Char(' ')) + q("SRC造用");

    if (gblnType3Mode || gblnType4Mode) {
        // gblnType4Mode takes precedence over newer. Only the fixed-picture case scales through
        // full; the drawing routines get the width and height directly.
        const auto sPicture = [&](double x, double y, bool full) {
            const double w = full ? kFullW : kHalfW, h = full ? kFullH : kHalfH;
            if (gblnType4Mode)
                Draw_ZNT適用範囲(*run.Context, variant, x, y, w, h);
            else if (newer)
                Draw_S造別紙3(*run.Context, variant, x, y, w, h);
            else
                picture(p, "picS造別紙3_20151224", x, y, full);
        };
        const char *stackedSRC = newer ? "picSRC造別紙_20170915" : "picSRC造別紙_20171006_16";
        if (both && stacked) {
            p.Paragraph(q("　S造用"));
            const double y = p.CurrentY();
            sPicture(1300, y + 200, true);
            // 3700 is the 200 gap plus the 3300 full height plus 200 more, measured from the y
            // saved after the heading.
            picture(p, stackedSRC, 1300, y + 3700, true);
            labelAt(p, 1700, 3300, q("SRC造用"));
        } else if (both) {
            p.Paragraph(sideBySide);
            const double y = p.CurrentY();
            // In gblnType4Mode the newer SRC picture is used even when newer is false.
            if (gblnType4Mode || newer) {
                sPicture(1300, y + 200, false);
                picture(p, "picSRC造別紙_20170915", 6300, y + 200, false);
            } else {
                picture(p, "picS造別紙3_20151224", 1300, y + 200, false);
                picture(p, "picSRC造別紙", 6300, y + 200, false);
                // The font stays at 6 after this function returns.
                p.setFontSize(6);
                labelAt(p, 9150, 360, srcPitch);
            }
        } else if (r.HasSBeam) {
            p.Paragraph(q("　S造用"));
            sPicture(1300, p.CurrentY() + 200, stacked);
        } else if (stacked) {
            p.Paragraph(q("　SRC造用"));
            picture(p, stackedSRC, 1300, p.CurrentY() + 200, true);
        } else {
            p.Paragraph(q("　SRC造用"));
            if (newer) {
                picture(p, "picSRC造別紙_20170915", 1300, p.CurrentY() + 200, false);
            } else {
                picture(p, "picSRC造別紙", 1300, p.CurrentY() + 200, false);
                p.setFontSize(6);
                labelAt(p, 4150, 350, srcPitch);
            }
        }
        return;
    }

    // The older edition carries the project's pitch factors on its pictures.
    if (both && stacked) {
        p.Paragraph(q("　S造用"));
        picture(p, "picS造別紙2", 1300, p.CurrentY() + 200, true);
        labelAt(p, 6700, 560, sPitch);
        // This 3700 counts from the position the pitch label left, not from the heading as in the
        // type-mode case above.
        picture(p, "picSRC造別紙", 1300, p.CurrentY() + 3700, true);
        labelAt(p, 1700, 3300, q("SRC造用"));
        labelAt(p, 7000, 750, srcPitch);
    } else if (both) {
        p.Paragraph(sideBySide);
        const double y = p.CurrentY();
        picture(p, "picS造別紙2", 1300, y + 200, false);
        picture(p, "picSRC造別紙", 6300, y + 200, false);
        p.setFontSize(6);
        labelAt(p, 4000, 360, sPitch);
        // The SRC pitch keeps the Y of the steel pitch label, so both print on one line.
        p.setCurrentX(9150);
        p.Text(srcPitch);
    } else if (r.HasSBeam && stacked) {
        p.Paragraph(q("　S造用"));
        picture(p, "picS造別紙2", 1300, p.CurrentY() + 200, true);
        labelAt(p, 6700, 560, sPitch);
    } else if (r.HasSBeam) {
        p.Paragraph(q("　S造用"));
        picture(p, "picS造別紙2", 1300, p.CurrentY() + 200, false);
        p.setFontSize(6);
        labelAt(p, 4000, 360, sPitch);
    } else if (stacked) {
        p.Paragraph(q("　SRC造用"));
        picture(p, "picSRC造別紙", 1300, p.CurrentY() + 200, true);
        labelAt(p, 7000, 550, srcPitch);
    } else {
        p.Paragraph(q("　SRC造用"));
        picture(p, "picSRC造別紙", 1300, p.CurrentY() + 200, false);
        p.setFontSize(6);
        labelAt(p, 4150, 350, srcPitch);
    }
}

} // namespace modPrint
