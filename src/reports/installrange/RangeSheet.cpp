/*
 * Shared helpers for the installation range sheets. They draw text, lines and filled boxes through
 * the run's report context and printer, test a beam's kept text, map a ring generation to the
 * family whose sheet lists it, and lay out that family's columns. familyOf picks the family.
 * columnsOf then places columns from the sheet's left edge s.C, which Print_TableHead sets.
 * tableRowOf finds the range table row that a column's cell reads.
 */
#include "reports/installrange/RangeSheet.h"

#include "catalog/CatalogGlobals.h"
#include "core/CADProc.h"
#include "core/NumberText.h"
#include "core/VbColor.h"
#include "engine/Material.h"
#include "print/PrintSurface.h"
#include "state/ModMain.h"

namespace modPrint::installrange {

double lineY(const Run &run, int n, bool rule)
{
    return print::Get_LineY(*run.c, n, rule);
}

void text(Run &run, double x, double y, const QString &t)
{
    print::Print_TextAt(*run.c, x, y, t);
}

void line(Run &run, double x1, double y1, double x2, double y2)
{
    run.p().DrawLine(x1, y1, x2, y2);
}

void fill(Run &run, double x1, double y1, double x2, double y2, int colourValue)
{
    print::PrintSurface &p = run.p();
    // The integer colour value is converted by core::vbColor before it becomes the fill colour.
    p.setFillColor(core::vbColor(colourValue));
    // Fill style 0 is used for this rectangle only and is put back to 1 afterwards, so later
    // drawing on the surface sees style 1 again.
    p.setFillStyle(0);
    p.setPenWidth(1);
    p.setPenColor(Qt::black);
    p.DrawRectangle(x1, y1, x2, y2);
    p.setFillStyle(1);
}

bool shown(const Sheet &s, double d)
{
    // The test is a substring search of GirderKeptText for the diameter's NumberText form; when
    // the text is found, the diameter is not shown.
    return !s.g.GirderKeptText.contains(core::NumberText(d));
}

QString fText(const QString &web, const QString &flange)
{
    const auto f = [](const QString &grade) { return modMain::FormatRound3(gobjMaterial.Get_FValue(grade)); };
    // Equal grades give one rounded F value; different grades give the flange value first, then
    // "/" and the web value.
    return web == flange ? f(web) : f(flange) + q("/") + f(web);
}

Family familyOf(const GirderRecord &g, int generation)
{
    // Generation 0 is tested before the structure, so a Structure 2 beam still lists generation 0
    // on the First sheet.
    if (generation == 0)
        return Family::First;
    // For Structure 2 every other generation goes to SRC3. Example: Structure 1, Kind 1,
    // generation 3 gives Other2nd; generation 1 or above 3 gives Second.
    if (g.Structure == 2)
        return Family::SRC3;
    if (generation == 2)
        return g.Kind == 0 ? Family::Main3 : Family::Other3;
    if (generation == 3)
        return g.Kind == 0 ? Family::Main2nd : Family::Other2nd;
    return Family::Second;
}

bool thirdFamily(Family f)
{
    return f == Family::SRC3 || f == Family::Main3 || f == Family::Other3;
}

bool secondLineFamily(Family f)
{
    return f == Family::Main2nd || f == Family::Other2nd;
}

QVector<Column> columnsOf(const Run &run, const Sheet &s)
{
    const double C = s.C;
    switch (s.family) {
    case Family::First:
        // Lh and E positions are offsets from s.C; with C at 2100 type 1 sits at 2100 and 3100,
        // and type 4 at 8100 and 9100.
        return {{1, C, C + 1000, kNoModel}, {2, C + 2000, C + 3000, kNoModel}, {3, C + 4000, C + 5000, kNoModel},
                {4, C + 6000, C + 7000, kNoModel}};
    case Family::SRC3: {
        // In the Ⅲ and second-line families the first column's missing cell reads kNotApplicable
        // and later columns read kNoModel; the type 10 column is appended only when useB, so its
        // position depends on how many columns come before it.
        QVector<Column> c{{9, C, C + 1250, kNotApplicable}};
        if (run.useB)
            c << Column{10, C + 2500, C + 3750, kNoModel};
        return c;
    }
    case Family::Main3: {
        QVector<Column> c{{9, C, C + 1250, kNotApplicable}, {11, C + 2500, C + 3750, kNoModel}};
        if (run.useB)
            c << Column{10, C + 5000, C + 6750, kNoModel};
        return c;
    }
    case Family::Other3:
        return {{8, C, C + 1250, kNotApplicable}, {9, C + 2500, C + 3750, kNoModel}, {11, C + 5000, C + 6750, kNoModel}};
    case Family::Main2nd: {
        QVector<Column> c{{14, C, C + 1250, kNotApplicable}};
        if (run.useB)
            c << Column{10, C + 2500, C + 3750, kNoModel};
        return c;
    }
    case Family::Other2nd: {
        QVector<Column> c{{14, C, C + 1250, kNotApplicable}, {8, C + 2500, C + 3750, kNoModel}};
        if (run.useB)
            c << Column{10, C + 5000, C + 6750, kNoModel};
        return c;
    }
    // Second, and any family not matched above, yields an empty list, so no typed columns come
    // from here.
    case Family::Second: break;
    }
    return {};
}

int tableRowOf(const modDummy::InstallRangeTable &t, quint8 type, double d)
{
    // The loop is bounded by both Count and the size of Types. Diameters.value(i) gives 0 when
    // Diameters is shorter. Diameters match within a tolerance of 0.001, the first match wins, and
    // -1 means no row.
    for (int i = 0; i < t.Count && i < t.Types.size(); ++i) {
        if (t.Types[i] == type && zPBCADProc::ChkEqualTol(d, t.Diameters.value(i), 0.001))
            return i;
    }
    return -1;
}

} // namespace modPrint::installrange
