#pragma once

#include <QString>

class PlacedForm;

// The beam list's column widths and hidden flags in section "frmMain" of
// "Velkor3.ini", with the main window's placement.
namespace shell {

// The columns as the layout reads and sets them (widths in twips).
class ColumnGrid
{
public:
    virtual ~ColumnGrid() = default;
    virtual double columnWidth(int column) const = 0;
    virtual void setColumnWidth(int column, double twips) = 0;
    virtual void setColumnHidden(int column, bool hidden) = 0;
};

// Placement first (gobjIni is left on "frmMain"), then every column's width
// key and hidden key; columns 6 to 9 are read twice and the later key wins.
void LoadGridLayout(PlacedForm &form, ColumnGrid &grid);
// Placement and the 33 width keys; hidden keys are never written.
void SaveGridLayout(PlacedForm &form, const ColumnGrid &grid);

} // namespace shell
