/*
 * Prints the selection guide of one opening as a single document: overview pages, a page head, the
 * design tables and notes, the fit checks, then one of two capacity writers. Print_SelectionGuide
 * sets up fonts and margins on the context's printer and starts the document. It then calls the
 * local page writers in a fixed order, each leaving the font, alignment and X position where the
 * next one expects them, and ends the document. Get_GuideCase is computed once from the beam and
 * the unrounded result, and that GuideCase decides the end-section rows, the blank note lines and
 * which capacity writer closes the guide.
 */
#include "reports/guide/SelectionGuide.h"

#include "core/NumberText.h"
#include "core/Text.h"
#include "engine/Material.h"
#include "engine/ResultPrint.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "print/FrontMatter.h"
#include "print/PrintSurface.h"
#include "print/ReportPictures.h"
#include "print/ReportRegistry.h"
#include "reports/guide/GuideCapacities.h"
#include "reports/guide/GuideFitChecks.h"
#include "reports/guide/GuideTables.h"
#include "state/Globals.h"

#include <QRectF>

#include <cmath>
#include <stdexcept>

namespace modPrint {

namespace {

using core::q;

// Every number in the guide goes through core::NumberText, so its form is set in one place.
QString num(double v)
{
    return core::NumberText(v);
}

// A text at (x, y) that leaves the flow where it is. x 0 is the left margin
// and the page's right edge the right margin: nothing prints outside the
// printable area.
void textAt(print::PrintSurface &p, double x, double y, int align, const QString &text)
{
    // Clamping keeps the text inside the margins: with a left margin of 1000, x 0 prints at 1000,
    // and any x past PageWidth minus MarginRight prints at that edge.
    p.setCurrentX(std::clamp(x, p.MarginLeft(), p.PageWidth() - p.MarginRight()));
    p.setCurrentY(y);
    p.setTextAlign(align);
    p.Text(text);
}

QString sectionText(const QString &prefix, const SectionRecord &s)
{
    // For example prefix "H" with 600, 200, 11 and 17 gives "H-600x200x11x17".
    return prefix + q("-") + num(s.H) + q("x") + num(s.B) + q("x") + num(s.Tw) + q("x") + num(s.Tf);
}

double webF(const SectionRecord &s)
{
    double f = 0;
    // f stays 0 when Get_MaterialF leaves it unset, and the table then shows 0.
    modVelkorCalc::Get_MaterialF(s.WebCode, f);
    return f;
}

void overviewPages(print::ReportContext &context, const FloorRecord &project, const SleeveRecord &sleeve, bool linkFlag)
{
    print::PrintSurface &p = *context.Printer;
    const auto page = [&](const char *name, double height) {
        print::DrawReportPicture(p, q(name), 500, 500, 11160, height);
    };
    // The first branch that matches picks the overview, so the DB-format test comes before every
    // mode test. Each picture goes at 500, 500 with width 11160.
    if (gintDBFormat != 1) {
        page("pic検討概要", 15790.5);
    } else if (gblnType3Mode && gintVelkorSelectMode < 17) {
        page("pic検討概要_14", 15790.5);
    } else if (gblnType3Mode && project.KataPinMode >= 26) {
        // The newest layout is two pictures, so it needs a page break between them.
        page("pic検討概要_20231114_ベルコール_318パーセント拡大", 15439.6);
        p.NewPage();
        page("pic検討概要_20231114_02_ベルコール_318パーセント拡大", 15439.6);
    } else if (gblnType3Mode) {
        page("pic検討概要_20170915", 15439.6);
    } else if (gblnType4Mode) {
        // The overview is drawn here instead of a picture, with colour, header, footer, page
        // number and design print switched off.
        PrintSetting off;
        off.ColorPrint = off.HeaderPrint = off.FooterPrint = off.PagePrint = off.SekkeiPrint = false;
        Print_SecondLineOverviewHole(context, sleeve, project, QRectF(500, 500, 11160, 15440), linkFlag, off);
    } else {
        page("pic検討概要_13", 15790.5);
    }
    // The page head and tables always start on a fresh page after the overview.
    p.NewPage();
}

void pageHead(print::ReportContext &context, const FloorRecord &project, const RingCheckResult &r)
{
    print::PrintSurface &p = *context.Printer;
    const double right = p.PageWidth() - p.MarginRight();
    p.setFontSize(context.FontSize);
    // The date goes at the right margin. textAt clamps x, so passing the margin edge itself is
    // allowed.
    textAt(p, right, 100, 8, project.ProjectDate);
    textAt(p, 0, 500, 6, project.ProjectName);
    p.setFontSize(14);
    textAt(p, 4500, 700, 6, gstrProductName + q("工法 選定要領"));
    p.setFontSize(context.FontSize);
    textAt(p, right - 3000, 1000, 6,
           q("【") + (r.IsSRC != 0 ? q("SRC造/") : q("S造/")) + (r.GirderKind == 1 ? q("小梁用】") : q("大梁用】")));
    const QString support = Get_GuideSupportLabel(r);
    if (!support.isEmpty())
        textAt(p, right - 2500, 1200, 6, support);
    else
        p.Paragraph(QString());
    // Alignment, font size and X are reset so the design tables start from the left margin in body
    // text.
    p.setTextAlign(6);
    p.setFontSize(context.FontSize);
    p.setCurrentX(p.MarginLeft());
}

void designTables(print::ReportContext &context, const FloorRecord &project, const GirderRecord &girder,
                  const RingCheckResult &r, const GuideCase &g, const QString &label)
{
    print::PrintSurface &p = *context.Printer;
    p.Paragraph(q("１．設計仕様 ") + label + q("｜") + project.FloorName + q("｜") + girder.GridLines);
    // The table stands on line 1440, or below the heading, clear of it, when
    // the heading itself had to go lower.
    p.setCurrentY(std::max(1440.0, p.CurrentY() + guide::kRuleGap));
    const bool src = r.IsSRC != 0;
    // SRC beams get a ninth column, Drc, the RC depth at the end. The loop below writes 8 or 9
    // columns to match.
    guide::StartTable(context, src ? q("1000|1000|1800|600|1700|600|800|800|800") : q("1000|1000|1800|600|1700|600|800|800"),
                      2, 7);
    p.setTableCell(print::CellAlign, -1, -1, -1, -1, 7);
    // All cells are aligned 7 except the L0 and Lh values in row 2, which get alignment 8.
    p.setTableCell(print::CellAlign, 2, 7, 2, 8, 8);
    p.setTableCell(print::RowHeight, -1, -1, -1, -1, 300);
    const QString product = Get_GuideProductWord();
    const QStringList heads{q("検討箇所"), q("断面位置"), q("梁断面"), q("bF"), product + q("型式"),
                            q("E"), q("L0"), q("Lh"), q("Drc")};
    const QString section = sectionText(girder.SizeKind == 3 ? q("BH") : q("H"), girder.SectionCentre);
    const QStringList values{girder.GirderMark, q("補強部"), section, num(webF(girder.SectionCentre)), r.Ring.Mark,
                             num(std::abs(r.HoleLevel)), num(r.L), num(r.Lh_Real2), num(r.RCDepthEnd)};
    for (int c = 1; c <= (src ? 9 : 8); ++c) {
        p.setTableCell(print::CellText, 1, c, heads[c - 1]);
        p.setTableCell(print::CellText, 2, c, values[c - 1]);
    }
    if (section.size() > 16)
        p.setTableCell(print::CellFontSize, 2, 3, 9);
    guide::EndTable(context);

    // The end-section table has two rows only for a differing finish end. Without end rows it is
    // still started and ended, with no border and no text.
    guide::StartTable(context, q("1000|1800|600"), g.SecondEndRow ? 2 : 1, g.EndRows ? 7 : 0);
    // The 1000 indent puts this table under the section column of the table above, whose first
    // column is 1000 wide.
    p.setTableCell(print::TableIndent, -1, -1, -1, -1, 1000);
    p.setTableCell(print::CellAlign, -1, -1, -1, -1, 7);
    p.setTableCell(print::RowHeight, -1, -1, -1, -1, 300);
    if (g.EndRows) {
        const auto endRow = [&](int row, const SectionRecord &s) {
            p.setTableCell(print::CellText, row, 1, q("端部"));
            p.setTableCell(print::CellText, row, 2, sectionText(q("H"), s));
            p.setTableCell(print::CellText, row, 3, num(webF(s)));
        };
        endRow(1, girder.SectionStart);
        if (g.SecondEndRow)
            endRow(2, girder.SectionEnd);
    }
    guide::EndTable(context);
    p.setFontSize(context.FontSize);
    p.setCurrentX(p.MarginLeft());
}

void notes(print::ReportContext &context, const RingCheckResult &r, const GuideCase &g)
{
    print::PrintSurface &p = *context.Printer;
    const QString product = Get_GuideProductWord();
    const auto red = [&](const QString &text) {
        p.setTextColor(Qt::red);
        p.Paragraph(text);
        p.setTextColor(Qt::black);
    };
    if (r.WebRatio > 95)
        red(q("幅厚比(h/tw≦95)が適用範囲を超えています。") + product + q("採用の際は構造設計者へ確認して下さい。"));
    else if (!g.SecondEndRow)
        p.Paragraph(QString());
    // The depth limit is 1200 for SRC and 2400 for S. For example D = 1300 on an SRC beam prints
    // the note, and on an S beam it does not.
    const double limit = r.IsSRC != 0 ? 1200 : 2400;
    if (r.D > limit)
        red(q("はり成が") + num(limit) + q("を超えるものは") + product + q("評定外となります。") + product
            + q("採用の際は構造設計者へ確認して下さい。"));
    else if (!g.SecondEndRow)
        p.Paragraph(QString());
}

} // namespace

GuideCase Get_GuideCase(const GirderRecord &girder, const RingCheckResult &result)
{
    GuideCase g;
    // A main beam (kind 0) goes to the long-term writer only when pinned at both ends (support
    // mode 1). A small beam (kind 1) goes there for any mode but 0. Every other kind is case 2.
    if (result.GirderKind == 0)
        g.SupportCase = result.SupportMode == 1 ? 1 : 0;
    else if (result.GirderKind == 1)
        g.SupportCase = result.SupportMode != 0 ? 1 : 0;
    else
        g.SupportCase = 2;
    // Two distances need the finish end's own flag, a positive finish distance and a value
    // different from the start. The data block's joint-distance text uses the same test.
    g.TwoDistances = girder.JointDistEnd > 0 && girder.JointDistEndOwn == 1
        && girder.JointDistStart != girder.JointDistEnd;
    g.SmallBeam = result.GirderKind == 1;
    // Kind 2 beams never print end sections, whatever HasEnds holds.
    const quint8 endFlag = girder.Kind == 2 ? 0 : girder.HasEnds;
    g.EndRows = endFlag == 1 && girder.EndMemberStart == 1;
    // A second end row needs a different size or web grade at the finish end. The data block uses
    // the same rule.
    g.SecondEndRow = g.EndRows && girder.EndMemberEnd == 1
        && (girder.SizeStart != girder.SizeEnd || girder.WebGradeStart != girder.WebGradeEnd);
    return g;
}

quint8 Get_GuideRingFamily(quint8 typeCode, quint8 family)
{
    if (typeCode <= 4)
        return 1;
    if (typeCode <= 15)
        return 2;
    return family;
}

QString Get_GuideSupportLabel(const RingCheckResult &r)
{
    // The tests run in this order: a cantilever wins over a one-pin side, and the fixed and pinned
    // labels each need a matching girder kind.
    if (r.SupportMode == 2)
        return q("片持梁");
    if (r.OnePinSide != 0)
        return q("片ピン");
    if (r.SupportMode == 0 && r.GirderKind == 1)
        return q("両端固定");
    if (r.SupportMode == 1 && r.GirderKind == 0)
        return q("両端ピン");
    return {};
}

QString Get_GuideProductWord()
{
    return gblnType4Mode ? q("サルドーラ") : q("ベルコール");
}

void Print_SelectionGuide(print::ReportContext &context, const FloorRecord &project, const GirderRecord &girder,
                          const SleeveRecord &sleeve, const RingCheckResult &result, const clsVELKORData *store)
{
    // A null store falls back to the global data. If that is also null, the link flag is false and
    // the label empty.
    if (!store)
        store = gclsVelkorData.get();
    // Rounding for print works on this copy, so the caller's result keeps its full values. The
    // GuideCase above was derived before rounding.
    RingCheckResult r = result;
    const GuideCase g = Get_GuideCase(girder, r);
    // For example type code 3 gives family 1, 12 gives 2, and 20 keeps the family already in the
    // context.
    context.GuideRingFamily = Get_GuideRingFamily(r.Ring.TypeCode, context.GuideRingFamily);
    modVelkorCalc::Round_ResultForPrint(r);
    context.GuideTableBorder = false;

    print::PrintSurface &p = *context.Printer;
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(10);
    p.setFontBold(false);
    p.setOrientation(0);
    p.StartDoc();
    p.setOrientation(0);
    p.setMarginLeft(1000);
    p.setMarginRight(1440);
    p.setMarginBottom(1240);
    p.setMarginTop(700);
    p.setFontName(q("ＭＳ 明朝"));
    context.FontSize = 10;
    // The store supplies the link flag used by the overview pages.
    const bool linkFlag = store && store->Get_LinkFlag();

    overviewPages(context, project, sleeve, linkFlag);
    pageHead(context, project, r);
    qint32 sleevePosition = 0, girderPosition = 0;
    // Only the label is used; the two position outputs are discarded.
    const QString label = store ? store->Get_SleeveLabel(girder, sleeve.SleeveID, sleevePosition, girderPosition)
                                : QString();
    designTables(context, project, girder, r, g, label);
    notes(context, r, g);

    p.setFontSize(context.FontSize);
    p.setCurrentX(p.MarginLeft());
    p.Paragraph(QString());
    // The unit note goes at x 9200 on the current line, after the notes.
    textAt(p, 9200, p.CurrentY(), 6, q("(単位：mm)"));
    p.setCurrentX(p.MarginLeft());
    p.setTextAlign(6);
    Print_GuideFitChecks(context, r, girder, g);

    p.NewPage();
    // Case 0 uses the general writer, which needs the joint-distance and small-beam flags. Cases 1
    // and 2 share the long-term writer.
    if (g.SupportCase == 0)
        Print_GuideCapacities(context, r, project, girder, sleeve, g.TwoDistances, g.SmallBeam, gblnType4Mode);
    else
        Print_GuideCapacitiesLong(context, r, girder, sleeve, project, gblnType4Mode);
    p.EndDoc();
}

} // namespace modPrint

namespace reports {

void InstallSelectionGuideReport()
{
    print::InstallReportWriter(print::ReportKind::SelectionGuide,
                               [](print::PrintSurface &surface, const print::ReportRequest &request) {
                                   // Each request gets a fresh context, started on the given
                                   // surface with the request's setting before the guide prints
                                   // into it.
                                   print::ReportContext context;
                                   context.startDocument(surface, request.Setting);
                                   modPrint::Print_SelectionGuide(context, request.Project, request.Girder,
                                                                  request.Sleeve, request.Result, request.Store);
                               });
}

} // namespace reports
