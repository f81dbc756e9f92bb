/*
 * Draws the shared pieces of the capacity section: CapacityRun's helpers for headings, blank lines
 * and formula pictures placed relative to the left margin, and the generic stress table. The
 * one-pin and other-beam branches build their loadings from Print_StressTable.
 */
#include "reports/guide/GuideSections.h"

#include "core/Text.h"
#include "reports/guide/FormulaPictures.h"
#include "reports/guide/GuideTables.h"
#include "reports/guide/SelectionGuide.h"

namespace modPrint::guide {

QString CapacityRun::productWord() const
{
    return Get_GuideProductWord();
}

void CapacityRun::heading(const QString &text) const
{
    p().setCurrentX(left());
    p().setTextAlign(6);
    p().Paragraph(text);
}

void CapacityRun::blank(int count) const
{
    for (int i = 0; i < count; ++i)
        p().Paragraph(QString());
}

void CapacityRun::picture(const char *key, double dx, double y) const
{
    Draw_FormulaImage(context, QString::fromUtf8(key), left() + dx, y);
}

// The "=" goes in column 3, or column 4 with spanFormula. For example, six rows with spanFormula
// span columns 2–3 in rows 1–5; row 6's words go in column 3, "=" in column 4 and the value in
// column 5.
void Print_StressTable(const CapacityRun &run, const QString &format, const QVector<StressRow> &rows, bool spanFormula)
{
    print::PrintSurface &p = run.p();
    const int n = int(rows.size());
    const int eq = spanFormula ? 4 : 3;
    StartTable(run.context, format, n);
    Align(p, 6);
    Align(p, 8, 1, 1, n, 1);
    Height(p, 600);
    Height(p, 300, 3);
    if (spanFormula) {
        for (int row = 1; row <= std::min(n, 5); ++row)
            Span(p, row, 2, 2);
    }
    for (int i = 0; i < n; ++i) {
        Cell(p, i + 1, 1, core::q(rows[i].label));
        // Only a non-empty text is written, which leaves the cell free for a formula picture.
        if (*rows[i].text)
            Cell(p, i + 1, spanFormula && i == 5 ? 3 : 2, core::q(rows[i].text));
        Cell(p, i + 1, eq, QStringLiteral("="));
        Cell(p, i + 1, eq + 1, Num(rows[i].value) + core::q(rows[i].unit));
    }
    EndTable(run.context);
}

} // namespace modPrint::guide
