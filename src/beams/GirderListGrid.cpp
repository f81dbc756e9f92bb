/*
 * Builds the beam list of one floor in an outline grid. Set_GirListGrid walks every beam of the
 * store. Add_GirListRows keeps the beams of the floor and writes them into detached OutlineRows,
 * and Bind_GirListGrid moves those rows into the grid under its two header rows.
 * Set_GirListGridRow writes one beam straight into the grid through the same writeBeamRows
 * template, either appended or rewritten in place. Each row carries its beam or opening ID as cell
 * data, and every writer clears the other ID. The row lookups at the end depend on that.
 */
#include "beams/GirderListGrid.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "catalog/RolledSections.h"
#include "controls/OutlineGrid.h"
#include "core/ComProc.h"
#include "engine/Material.h"
#include "evaluation/RowVerdict.h"
#include "model/GirSectionData.h"
#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "state/ModMain.h"

namespace modMain {

namespace {

const QColor kLightGreen(192, 255, 192);
const QColor kWhite(255, 255, 255);
const QColor kGrey(192, 192, 192);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kCyan(0, 255, 255);
const QColor kBlue(0, 0, 255);
// Row colours are painted from column 1 to the last column, so the running number in column 0
// keeps its own colour.
constexpr int kLastCol = kGirderListCols - 1;
// The colour is kept as text in this column so that a later rewrite with no colour of its own can
// read it back.
constexpr int kColourCol = 33;

QString number(double value)
{
    return FormatRound3(value);
}

// f starts at 0, and the cell shows whatever Get_MaterialF leaves in it for the grade's material
// code.
QString strengthOf(const QString &grade)
{
    double f = 0;
    modVelkorCalc::Get_MaterialF(gobjMaterial.Get_MaterialCode(grade), f);
    return number(f);
}

// A Kind other than 0, 1 or 2 gives empty text, though the SRC suffix is still added: Kind 5 with
// Structure 2 shows just "(SRC)".
QString kindText(const GirderRecord &g)
{
    QString kind;
    switch (g.Kind) {
    case 0: kind = QStringLiteral("大梁"); break;
    case 1: kind = QStringLiteral("小梁"); break;
    case 2: kind = QStringLiteral("片持梁"); break;
    default: break;
    }
    if (g.Structure == 2)
        kind += QStringLiteral("(SRC)");
    return kind;
}

// The rows are written alike into the grid itself (a beam rewritten in
// place) or into rows built ahead of it (OutlineRows): Cells is either.
template <class Cells>
void writeBeamColumns(Cells &grid, int row, const GirderRecord &g)
{
    grid.setText(row, 2, QString::number(g.GirderID));
    grid.setCellData(row, kGirderIdColumn, g.GirderID);
    // Clearing the opening ID keeps SleeveIdOfRow at 0 for a beam row, so FindSleeveRow never
    // stops on it.
    grid.setCellData(row, kSleeveIdColumn, QVariant());
    // Only Structure 1 shows as S; every other value shows as SRC.
    grid.setText(row, 4, g.Structure == 1 ? QStringLiteral("S造") : QStringLiteral("SRC造"));
    grid.setText(row, 5, kindText(g));
    grid.setText(row, 6, g.GirderMark);
    grid.setCellAlignment(row, 6, Qt::AlignLeft | Qt::AlignVCenter);
    grid.setText(row, 7, g.GridLines);
    grid.setCellAlignment(row, 7, Qt::AlignLeft | Qt::AlignVCenter);
    grid.setText(row, 8, modPrint::Get_SectionName(g));
    grid.setText(row, 9, strengthOf(g.FlangeGrade) + QLatin1Char('/') + strengthOf(g.WebGrade));
    grid.setText(row, 10, number(g.RCDepth));
    grid.setText(row, 11, g.SizeStart);
    grid.setText(row, 12, g.WebGradeStart.left(3));
    grid.setText(row, 13, number(g.RCDepthStart));
    grid.setText(row, 14, number(g.Span));
    grid.setText(row, 15, number(g.JointDistStart));
    grid.setText(row, 16, g.SupportCode == 3 ? QStringLiteral("始端固定") : QStringLiteral("なし"));
    grid.setText(row, 17, number(g.FloorLoad));
    grid.setText(row, 18, number(g.LoadWidth));
}

template <class Cells>
void writeNGCell(const modDummy::BeamPitchCheck &pitch, Cells &grid, int row, const SleeveRecord &s)
{
    const modDummy::OpeningVerdict verdict = modDummy::StoredNGVerdict(pitch, s);
    if (verdict.isNG()) {
        grid.setCellBackColor(row, 14, kRed);
        grid.setCellForeColor(row, 14, kWhite);
    } else {
        // When the verdict is not NG, column 14 takes column 7's background. This only matches the
        // row colour because writeBeamRows paints the row before it calls writeOpening.
        grid.setCellBackColor(row, 14, grid.cellBackColor(row, 7));
        grid.setCellForeColor(row, 14, Qt::black);
    }
    grid.setText(row, 14, verdict.Text);
}

template <class Cells>
void writeOpening(const clsVELKORData &store, Cells &grid, int row, const modDummy::BeamPitchCheck &pitch,
                  qint32 sleeveId)
{
    SleeveRecord s;
    // For an unknown opening ID, only the row colours written by the caller are left on the row.
    if (!store.Get_Sleeve(sleeveId, s))
        return;
    // An opening whose stress is not automatic is marked cyan in column 8 before its position is
    // written there.
    if (s.AutoStress == 0)
        grid.setCellBackColor(row, 8, kCyan);
    grid.setText(row, 19, QString::number(s.SleeveID));
    grid.setCellData(row, kSleeveIdColumn, s.SleeveID);
    // Clearing the beam ID lets BeamRowOf walk past this row up to its beam row.
    grid.setCellData(row, kGirderIdColumn, QVariant());
    grid.setText(row, 8, number(s.Position));
    grid.setText(row, 9, number(s.Height));
    grid.setCellChecked(row, 22, s.JointCheck == 1);
    grid.setText(row, 6, number(s.Diameter));
    grid.setCellAlignment(row, 7, Qt::AlignRight | Qt::AlignVCenter);
    writeNGCell(pitch, grid, row, s);
    grid.setText(row, 7, modMain::RingMarkText(s));
    // Only six design stresses are shown: columns 26 to 31 take entries 0, 1, 2, 3, 6 and 7, so
    // column 30 shows DesignStress[6].
    const int stressCols[] = {26, 27, 28, 29, 30, 31};
    const int stressIndex[] = {0, 1, 2, 3, 6, 7};
    for (int i = 0; i < 6; ++i)
        grid.setText(row, stressCols[i], number(s.DesignStress[stressIndex[i]]));
    grid.setCellChecked(row, 32, s.SleeveKeptFlag4 == 1);
    grid.setCellAlignment(row, 32, Qt::AlignCenter);
    grid.setCellChecked(row, 34, s.RingLock == 1);
    grid.setCellAlignment(row, 34, Qt::AlignCenter);
}

template <class Cells>
void writeBeamRows(const clsVELKORData &store, Cells &grid, int beamRow, const GirderRecord &g, bool append,
                   int number, int colour, long mode)
{
    // A number of 0 or less leaves column 0 as it is. This is how a rewrite in place keeps the
    // existing running number.
    if (number > 0) {
        grid.setText(beamRow, 0, QString::number(number) + QLatin1Char(' '));
        grid.setCellAlignment(beamRow, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid.setCellForeColor(beamRow, 0, Qt::black);
        grid.setCellFontSize(beamRow, 0, 9);
    }
    writeBeamColumns(grid, beamRow, g);
    if (colour >= 1) {
        grid.setRowBackColor(beamRow, 1, kLastCol, core::vbColor(colour));
        grid.setText(beamRow, kColourCol, QString::number(colour));
    }
    // Precedence: an axial PL beam is grey, then an axial VQ beam is yellow, then a given colour
    // is used. Otherwise the colour kept in column 33 is used, read back with CLngSafe.
    QColor rowColour;
    if (g.AxialPL == 1)
        rowColour = kGrey;
    else if (g.AxialVQ == 1)
        rowColour = kYellow;
    else if (colour > 0)
        rowColour = core::vbColor(colour);
    else
        rowColour = core::vbColor(zPBComProc::CLngSafe(grid.text(beamRow, kColourCol)));
    grid.setRowBackColor(beamRow, 1, kLastCol, rowColour);
    grid.setOutlineLevel(beamRow, 0);
    grid.setNode(beamRow, true);
    // Outside mode 1 only the beam row is written, with no opening rows.
    if (mode != 1)
        return;

    // The pitch rule reads the beam's depth.
    GirderRecord withSections = g;
    modMain::Set_GirSectionData(withSections);
    const modDummy::BeamPitchCheck pitch(store, withSections);
    for (int k = 1; k <= g.SleeveIDs.size(); ++k) {
        // When rewriting in place, the openings are assumed to sit directly below the beam row in
        // their stored order.
        int r = beamRow + k;
        if (append) {
            r = grid.addRow();
            grid.setText(r, 0, QString::number(k));
            grid.setCellForeColor(r, 0, kBlue);
            grid.setCellFontSize(r, 0, 8);
        }
        // When rewriting, a beam whose openings run past the end of the grid has only the rows
        // that fit written.
        if (r >= grid.rows())
            break;
        if (colour >= 1) {
            grid.setRowBackColor(r, 1, kLastCol, core::vbColor(colour));
            grid.setText(r, kColourCol, QString::number(colour));
        }
        grid.setRowBackColor(r, 1, kLastCol, rowColour);
        grid.setOutlineLevel(r, 1);
        grid.setNode(r, true);
        writeOpening(store, grid, r, pitch, g.SleeveIDs[k - 1]);
    }
    // Collapsed == 2 folds the beam's opening rows; a beam without openings is left alone.
    if (!g.SleeveIDs.isEmpty())
        grid.setCollapsed(beamRow, g.Collapsed == 2);
}

} // namespace

QColor GirderListColor(int number)
{
    // A running number of 2 gives light green and 1 gives white. A negative odd number also gives
    // white, since -1 % 2 is -1.
    return number % 2 == 0 ? kLightGreen : kWhite;
}

void Add_GirListRows(const clsVELKORData &store, GirderListRows &rows, const GirderRecord &g)
{
    // Beams of other floors do not advance Numbered, so the numbering and the alternating colours
    // count only this floor's beams.
    if (g.FloorID != rows.FloorId)
        return;
    const int row = rows.Rows.addRow();
    ++rows.Numbered;
    writeBeamRows(store, rows.Rows, row, g, true, rows.Numbered, core::vbColorValue(GirderListColor(rows.Numbered)),
                  rows.Mode);
}

void Bind_GirListGrid(OutlineGrid &grid, GirderListRows rows)
{
    // The selected row is taken before the data rows are replaced, so it can be restored by index
    // afterwards.
    const int remembered = grid.row();
    grid.setRedraw(false);
    grid.setCols(kGirderListCols);
    // Shrinking to two rows drops the old data rows but keeps both header rows.
    grid.setRows(2);
    grid.appendRows(std::move(rows.Rows));
    // The numbers show whole however many beams the floor has.
    grid.fitColumnToText(0);
    grid.setRedraw(true);
    grid.setRowHidden(1, rows.Mode != 1);
    // If the remembered row no longer exists, the last row is selected. That is header row 1 when
    // the floor has no beams.
    if (remembered >= 1 && remembered < grid.rows())
        grid.setRow(remembered);
    else if (grid.rows() >= 2)
        grid.setRow(grid.rows() - 1);
}

void Set_GirListGrid(const clsVELKORData &store, OutlineGrid &grid, qint32 floorId, long mode)
{
    // Every beam's sections are looked up: the catalogue stays as it is
    // while the list is filled, without a look at its file for each.
    const catalog::SteadyDatabaseScope steady;
    GirderListRows rows(floorId, mode);
    // Beam IDs run from 1 to the count. A beam that fails to load is skipped without a row.
    for (qint32 i = 1; i <= store.Get_GirderCount(); ++i) {
        GirderRecord g;
        if (store.Get_Girder(i, g, true))
            Add_GirListRows(store, rows, g);
    }
    Bind_GirListGrid(grid, std::move(rows));
}

void Set_GirListGridRow(const clsVELKORData &store, OutlineGrid &grid, int row, const GirderRecord &g, bool append,
                        int number, int colour, long mode)
{
    int beamRow = row;
    if (!append) {
        beamRow = 0;
        // The search starts at row, clamped to the grid's last row, and stops at row 1. For
        // example, row 10 in a six-row grid is searched from row 5 upwards.
        for (int r = std::min(row, grid.rows() - 1); r >= 1 && beamRow == 0; --r) {
            if (GirderIdOfRow(grid, r) == g.GirderID)
                beamRow = r;
        }
        if (beamRow == 0)
            return;
    }
    writeBeamRows(store, grid, beamRow, g, append, number, colour, mode);
}

QString RingMarkText(const SleeveRecord &s)
{
    // A mark needs both a positive ring size and a nonzero ring number; the number is narrowed to
    // quint8.
    return s.RingSize > 0 && s.RingNo != 0 ? modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark)
                                           : QString();
}

qint32 GirderIdOfRow(const OutlineGrid &grid, int row)
{
    // A row without cell data in the column gives 0.
    return grid.cellData(row, kGirderIdColumn).toInt();
}

qint32 SleeveIdOfRow(const OutlineGrid &grid, int row)
{
    return grid.cellData(row, kSleeveIdColumn).toInt();
}

int BeamRowOf(const OutlineGrid &grid, int row)
{
    // If no beam row is found, the result is fixedRows() - 1. With two fixed rows, an opening on
    // row 5 below the beam on row 3 gives 3.
    while (row >= grid.fixedRows() && GirderIdOfRow(grid, row) == 0)
        --row;
    return row;
}

int FindGirderRow(const OutlineGrid &grid, qint32 girderId)
{
    // The search starts at row 1, which is a header row, and returns the first match.
    for (int r = 1; r < grid.rows(); ++r) {
        if (GirderIdOfRow(grid, r) == girderId)
            return r;
    }
    return 0;
}

int FindSleeveRow(const OutlineGrid &grid, qint32 sleeveId)
{
    for (int r = 1; r < grid.rows(); ++r) {
        if (SleeveIdOfRow(grid, r) == sleeveId)
            return r;
    }
    return 0;
}

} // namespace modMain
