#pragma once

#include "controls/OutlineRows.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QColor>

class OutlineGrid;
class clsVELKORData;

// The beam list: per beam of a floor one beam row followed by one row per
// opening, under two header rows. Column 2 holds the beam ID of a beam row,
// column 19 the opening ID of an opening row; column 33 keeps the row's
// alternate colour as the number of its colour value.
namespace modMain {

inline constexpr int kGirderListCols = 35;

// Light green for even, white for odd running numbers of a floor's beams.
QColor GirderListColor(int number);

// Fills the grid with the floor's beams. Mode 1 writes beam and opening
// rows; any other mode beam rows only and hides header row 1.
void Set_GirListGrid(const clsVELKORData &store, OutlineGrid &grid, qint32 floorId, long mode);

// The data rows Set_GirListGrid writes, built apart from the grid: beam by
// beam, in the beams' order, each beam as the store holds it then.
struct GirderListRows
{
    GirderListRows(qint32 floorId, long mode) : FloorId(floorId), Mode(mode) {}
    qint32 FloorId;
    long Mode;
    OutlineRows Rows{kGirderListCols};
    int Numbered = 0; // the floor's beams so far
};
// Adds the rows of beam g when it stands on the rows' floor.
void Add_GirListRows(const clsVELKORData &store, GirderListRows &rows, const GirderRecord &g);
// Shows the rows in the grid as Set_GirListGrid shows the rows it builds.
void Bind_GirListGrid(OutlineGrid &grid, GirderListRows rows);

// Writes one beam's rows. append: row is the row just added for the beam
// and its openings are added after it; otherwise the beam row is looked for
// from row upwards and it and its opening rows are rewritten in place.
// number > 0 goes to column 0; a colour of 1 or more is applied and kept,
// -1 takes the kept one.
void Set_GirListGridRow(const clsVELKORData &store, OutlineGrid &grid, int row, const GirderRecord &girder,
                        bool append, int number, int colour, long mode);

// The IDs a row stands for sit in Qt::UserRole of the columns that show them:
// a beam row's in column 2, an opening row's in column 19.
inline constexpr int kGirderIdColumn = 2;
inline constexpr int kSleeveIdColumn = 19;
// The beam of a beam row, the opening of an opening row; 0 for other rows.
qint32 GirderIdOfRow(const OutlineGrid &grid, int row);
qint32 SleeveIdOfRow(const OutlineGrid &grid, int row);

// The ring mark of an assigned model; "" without one.
QString RingMarkText(const SleeveRecord &sleeve);

// The beam row a row belongs to (the row itself for a beam row); below the
// fixed rows when there is none.
int BeamRowOf(const OutlineGrid &grid, int row);

// The first row (from 1) that stands for the ID; 0 when none.
int FindGirderRow(const OutlineGrid &grid, qint32 girderId);
int FindSleeveRow(const OutlineGrid &grid, qint32 sleeveId);

} // namespace modMain
