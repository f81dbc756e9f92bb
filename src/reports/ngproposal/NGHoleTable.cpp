/*
 * Prints the NG-opening table in pieces of at most one page, each with the headings in row 1.
 * HoleTable fills one table row per NGTableRow, reloading the beam, floor and opening from the
 * row's IDs. A line budget m_u counts printed lines. When the next row's estimate would pass
 * RowsPerPage and the table already holds a data row, the table is closed, NewPage runs and a
 * fresh headed table starts. endTable trims each table to the rows it filled.
 */
#include "reports/ngproposal/NGHoleTable.h"

#include "core/NumberText.h"
#include "core/Text.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "state/ModMain.h"

#include <exception>

namespace modPrint {

namespace {

using core::q;

// Height of one text line; every row height is a multiple of it.
constexpr double kLine = 240;
constexpr int kRows = 35;

QString joined(const QString &first, const QString &second, bool gap)
{
    if (second.isEmpty())
        return first;
    // A gap puts two CRs between the parts, leaving an empty line; an empty second part leaves the
    // first alone.
    return first + (gap ? QStringLiteral("\r\r") : QStringLiteral("\r")) + second;
}

QString modelOf(const QVector<ModelText> &list, qint32 id)
{
    // The first text listed for the opening, or an empty string when none is listed.
    for (const ModelText &m : list) {
        if (m.SleeveID == id)
            return m.Text;
    }
    return {};
}

class HoleTable
{
public:
    HoleTable(print::ReportContext &context, const NGHoleTableInput &input)
        : m_p(*context.Printer), m_in(input), m_R(input.RowsPerPage)
    {
    }

    void print()
    {
        setUp();
        const NGRowList &rows = *m_in.Rows;
        for (int r = 0; r < rows.size(); ++r) {
            try {
                printRow(rows[r]);
            } catch (const std::exception &) {
                // A row that cannot be printed is passed over; the table goes on.
            }
        }
        endTable();
    }

private:
    void setUp()
    {
        m_p.StartTable();
        m_p.AddTable(q("850|850|850|1050|1050|650|1050|1050|1450|1300|5200"), QString(), QString());
        // The table is created with R rows up front; endTable later resizes it to the rows filled.
        m_p.setTableCell(print::Rows, -1, -1, -1, -1, m_R);
        m_p.setTableCell(print::CellAlign, 1, 1, m_R, 10, 7);
        m_p.setTableCell(print::CellAlign, 1, 11, 1, 11, 7);
        // Column 11 of the body rows is aligned apart from the heading, and only when body rows
        // exist.
        if (m_R > 1)
            m_p.setTableCell(print::CellAlign, 2, 11, m_R, 11, 6);
        m_p.setTableCell(print::RowHeight, 1, 1, m_R, 3, kLine);
        // With colour printing, the body cells of columns 5 and 9 get their own fore colour.
        if (m_in.Setting.ColorPrint && m_R > 1) {
            m_p.setTableCell(print::CellFore, 2, 5, m_R, 5, 255);
            m_p.setTableCell(print::CellFore, 2, 9, m_R, 9, 255);
        }
        static const char *const headings[11] = {"No", "階名", "通り", "梁符号", "(仮型式)", "孔径d",
                                                 "孔位置Lh", "高さE", "判定", "要因", "対処法"};
        for (int c = 1; c <= 11; ++c)
            m_p.setTableCell(print::CellText, 1, c, q(headings[c - 1]));
        // Row 1 holds the headings and uses one line of the budget.
        m_t = 1;
        m_u = 1;
        m_open = true;
    }

    void endTable()
    {
        // Guards against a second EndTable, since print ends the table after every page break too.
        if (!m_open)
            return;
        m_open = false;
        // A table without rows keeps its R rows: the headings and empty rows.
        const int rows = m_t > 1 ? m_t : m_R;
        m_p.setTableCell(print::Rows, -1, -1, -1, -1, rows);
        m_p.setTableCell(print::CellFontSize, 1, 1, rows, 3, 8.5);
        m_p.EndTable();
    }

    void printRow(const NGTableRow &row)
    {
        const clsVELKORData &store = *m_in.Store;
        GirderRecord girder;
        FloorRecord floor;
        SleeveRecord sleeve;
        // The results of the getters are not checked; a failed load leaves a default record.
        store.Get_Girder(row.GirderID, girder);
        store.Get_Floor(girder.FloorID, floor);
        store.Get_Sleeve(row.SleeveID, sleeve);
        // Grid texts longer than 6 characters count as long and reserve a second line.
        const bool longGrid = girder.GridLines.size() > 6;
        // m_t > 1 keeps at least one row in each table, so a row larger than a page is printed
        // instead of breaking again and again.
        if (m_u + Estimate_NGRowLines(row, longGrid) > m_R && m_t > 1) {
            endTable();
            if (m_in.NewPage)
                m_in.NewPage();
            setUp();
        }
        const int t = ++m_t;
        qint32 place = 0, beamPlace = 0;
        const auto cell = [&](int c, const QString &text) { m_p.setTableCell(print::CellText, t, c, text); };
        cell(1, store.Get_SleeveLabel(girder, sleeve.SleeveID, place, beamPlace));
        cell(2, floor.FloorName);
        cell(3, girder.GridLines);
        cell(4, girder.GirderMark);
        QString model = modelOf(m_in.Walk->Models, sleeve.SleeveID);
        // Only pitch rows fall back to the pitch models; a row with neither model prints "(-)".
        if (model.isEmpty() && row.Kind == NGKind::Pitch)
            model = modelOf(m_in.Walk->PitchModels, sleeve.SleeveID);
        cell(5, q("(") + (model.isEmpty() ? q("-") : model) + q(")"));
        cell(6, core::NumberText(sleeve.Diameter));
        const QString lh = modMain::FormatRound3(sleeve.Position);
        cell(7, lh);
        // The Lh cell shrinks with its length: 16 characters or more get size 5, 11 to 15 get size
        // 9.
        if (lh.size() >= 16)
            m_p.setTableCell(print::CellFontSize, t, 7, 5);
        else if (lh.size() >= 11)
            m_p.setTableCell(print::CellFontSize, t, 7, 9);
        const QString e = modMain::FormatRound3(sleeve.Height);
        cell(8, e);
        if (e.size() > 4)
            m_p.setTableCell(print::CellFontSize, t, 8, 5);
        cell(9, joined(row.Judge, row.Judge2, row.Judge2Gap));
        if (row.CauseCount == 1)
            cell(10, joined(row.Cause, row.Cause2, row.Cause2Gap));
        else
            cell(10, joined(row.CauseList, row.Cause2, false));
        // Each remedy gets a leading space; an empty Remedy2 stays empty so no line break is
        // added.
        cell(11, joined(QLatin1Char(' ') + row.Remedy, row.Remedy2.isEmpty() ? QString() : QLatin1Char(' ') + row.Remedy2,
                        row.Remedy2Gap));
        // The counted lines, not the estimate, set the row height and advance the budget.
        const int lines = Count_NGRowLines(row, longGrid);
        if (lines > 1)
            m_p.setTableCell(print::RowHeight, t, 1, t, 11, kLine * lines);
        m_u += lines;
    }

    print::PrintSurface &m_p;
    const NGHoleTableInput &m_in;
    int m_R;
    int m_t = 1; // the table row last filled, 1 the headings
    int m_u = 1; // lines used on the page
    bool m_open = false;
};

} // namespace

int Get_NGRowsPerPage(const FloorRecord &project, const PrintSetting &setting)
{
    int rows = kRows;
    if (setting.HeaderPrint) {
        // The header prints the name's lines; text typed here holds LF, a
        // stored one may hold CR LF or CR.
        QString name = project.ProjectName;
        // CR LF becomes LF first, so a pair counts once. Example: "A\r\nB\rC" has 2 breaks, which
        // gives 33 rows.
        name.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        rows -= int(name.count(QLatin1Char('\r')) + name.count(QLatin1Char('\n')));
        if (rows < 1)
            rows = kRows;
    }
    return rows;
}

int Estimate_NGRowLines(const NGTableRow &row, bool longGridName)
{
    // One line, two with Remedy2, three with its gap. A long grid name lifts a single line to 2,
    // and several causes lift the count to CauseCount.
    int e = row.Remedy2.isEmpty() ? 1 : row.Remedy2Gap ? 3 : 2;
    if (e == 1 && longGridName)
        e = 2;
    if (row.CauseCount >= 2 && row.CauseCount > e)
        e = row.CauseCount;
    return e;
}

int Count_NGRowLines(const NGTableRow &row, bool longGridName)
{
    int k = row.CauseCount;
    // A second judgement adds a line under several causes. Any gap needs at least 3 lines, any
    // second text at least 2. Example: CauseCount 3 with Judge2 and no gap gives 4.
    if (row.CauseCount >= 2 && !row.Judge2.isEmpty())
        ++k;
    if (row.Judge2Gap || row.Cause2Gap || row.Remedy2Gap)
        return k > 3 ? k : 3;
    if (row.Judge2.isEmpty() && row.Cause2.isEmpty() && row.Remedy2.isEmpty())
        return k > 1 ? k : longGridName ? 2 : 1;
    return k > 2 ? k : 2;
}

void Print_NGHoleTable(print::ReportContext &context, const NGHoleTableInput &input)
{
    // The temporary table holds references to the printer and the input only for this call.
    HoleTable(context, input).print();
}

} // namespace modPrint
