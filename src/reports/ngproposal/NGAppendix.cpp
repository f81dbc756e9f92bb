/*
 * Draws the appendix figures of the NG proposal below the point where the flow stands.
 * Print_NGAppendix picks a layout from which structures are present and from CurrentY on entry,
 * stored in room. With both structures and room below 9000 the figures stack full size. With both
 * structures otherwise they sit half size side by side. With one structure it is full size when
 * room is below 13000, else half size. Appendix carries the context and variant, and which picture
 * or drawing is used depends on the global mode flags gblnType3Mode, gblnType4Mode and
 * gintVelkorSelectMode.
 */
#include "reports/ngproposal/NGAppendix.h"

#include "core/NumberText.h"
#include "core/Text.h"
#include "print/FrontMatter.h"
#include "print/PrintSurface.h"
#include "print/ReportPictures.h"
#include "state/Globals.h"

namespace modPrint {

namespace {

using core::q;

// The half size is exactly half the full size in both width and height.
constexpr double kFullW = 10000, kFullH = 3300, kHalfW = 5000, kHalfH = 1650;
constexpr double kGap = 150;   // below the caption
constexpr double kSLift = 100; // an S figure stands this much higher
constexpr double kDrop = 3500; // a second figure under the first

struct Appendix
{
    print::ReportContext &context;
    int variant = 0;

    print::PrintSurface &p() const { return *context.Printer; }
    void picture(const char *name, double x, double y, bool full) const
    {
        print::DrawReportPicture(p(), q(name), x, y, full ? kFullW : kHalfW, full ? kFullH : kHalfH);
    }
    // The S figure of the edition in force.
    void sFigure(double x, double y, bool full) const
    {
        const double w = full ? kFullW : kHalfW, h = full ? kFullH : kHalfH;
        // gblnType4Mode takes precedence; otherwise gintVelkorSelectMode below 17 chooses the
        // stored picture, and 17 or more chooses the drawn figure.
        if (gblnType4Mode)
            Draw_ZNT適用範囲(context, variant, x, y, w, h);
        else if (gintVelkorSelectMode < 17)
            picture("picS造別紙3_20151224", x, y, full);
        else
            Draw_S造別紙3(context, variant, x, y, w, h);
    }
    void srcFigure(double x, double y, bool full) const
    {
        // The same threshold of 17 on the select mode chooses between the two SRC pictures.
        picture(gintVelkorSelectMode < 17 ? "picSRC造別紙_20171006_16" : "picSRC造別紙_20170915", x, y, full);
    }
    // A text at (x, y); the flow does not move on.
    void textAt(double x, double y, const QString &text) const
    {
        p().setCurrentX(x);
        p().setCurrentY(y);
        p().Text(text);
    }
};

} // namespace

void Print_NGAppendix(print::ReportContext &context, const FloorRecord &project, bool hasS, bool hasSRC)
{
    // The variant comes from Get_AppendixVariant(project) and is handed to the drawn S figures.
    Appendix a{context, Get_AppendixVariant(project)};
    print::PrintSurface &p = a.p();
    // Each label is the structure's pitch ratio followed by "d".
    const QString sLabel = core::NumberText(project.PitchRatioS) + q("d");
    const QString srcLabel = core::NumberText(project.PitchRatioSRC) + q("d");
    const QString sideBySide = q("　S造用") + QString(46, QLatin1Char(' ')) + q("SRC造用");
    // current is true in either Type3 or Type4 mode and selects the newer figure paths below.
    const bool current = gblnType3Mode || gblnType4Mode;
    // room is read before any caption moves the flow; the thresholds 9000 and 13000 compare
    // against this starting Y.
    const double room = p.CurrentY();
    double y = 0;
    // A caption as a paragraph; y is where the flow stands below it.
    const auto caption = [&](const QString &text) {
        p.Paragraph(text);
        y = p.CurrentY();
    };
    // sTop is 150 - 100 = 50, so an S figure's top stands 50 below the caption line while other
    // figures stand 150 below it.
    const double sTop = kGap - kSLift;

    if (hasS && hasSRC && room < 9000) {
        caption(q("　S造用"));
        if (current) {
            a.sFigure(1300, y + sTop, true);
            // The SRC figure is dropped kDrop (3500) under the S figure, and its caption goes at y
            // + 3250 at the current X.
            a.srcFigure(1300, y + kGap + kDrop, true);
            a.textAt(p.CurrentX(), y + kGap + 3100, q("　SRC造用"));
        } else {
            a.picture("picS造別紙2", 1300, y + sTop, true);
            a.textAt(6700, y + kGap + 360, sLabel);
            // Every later step reads y anew, from the label's line.
            y = p.CurrentY();
            a.picture("picSRC造別紙", 1300, y + kGap + kDrop, true);
            a.textAt(1700, y + kGap + 3100, q("　SRC造用"));
            y = p.CurrentY();
            a.textAt(7000, y + kGap + 550, srcLabel);
        }
    } else if (hasS && hasSRC) {
        caption(sideBySide);
        // Side by side, the newer figures need Type4 mode or a select mode of 17 or more.
        // Otherwise the older pictures are used with size 6 labels, and the S label appears only
        // outside the current modes.
        if (current && (gblnType4Mode || gintVelkorSelectMode >= 17)) {
            a.sFigure(1300, y + sTop, false);
            a.picture("picSRC造別紙_20170915", 6300, y + kGap, false);
        } else {
            a.picture(current ? "picS造別紙3_20151224" : "picS造別紙2", 1300, y + sTop, false);
            a.picture("picSRC造別紙", 6300, y + kGap, false);
            p.setFontSize(6);
            if (!current)
                a.textAt(4000, y + kGap + 160, sLabel);
            a.textAt(9150, y + kGap + 160, srcLabel);
        }
    } else if (hasS) {
        // A lone figure is drawn full size only when room is below 13000. Half size also shrinks
        // the label font to 6 and moves the label nearer.
        const bool full = room < 13000;
        caption(q("　S造用"));
        if (current) {
            a.sFigure(1300, y + sTop, full);
        } else {
            a.picture("picS造別紙2", 1300, y + sTop, full);
            if (!full)
                p.setFontSize(6);
            a.textAt(full ? 6700 : 4000, y + kGap + (full ? 360 : 160), sLabel);
        }
    } else if (hasSRC) {
        const bool full = room < 13000;
        caption(q("　SRC造用"));
        // For SRC alone, the full-size current picture comes first; then a half-size newer picture
        // when the select mode is 17 or more; otherwise the older picture with its label.
        if (current && full) {
            a.srcFigure(1300, y + kGap, true);
        } else if (current && gintVelkorSelectMode >= 17) {
            a.picture("picSRC造別紙_20170915", 1300, y + kGap, false);
        } else {
            a.picture("picSRC造別紙", 1300, y + kGap, full);
            if (!full)
                p.setFontSize(6);
            a.textAt(full ? 7000 : 4150, y + kGap + (full ? 350 : 150), srcLabel);
        }
    }
}

} // namespace modPrint
