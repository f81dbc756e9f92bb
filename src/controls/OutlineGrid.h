#pragma once

#include "controls/OutlineRows.h"
#include "core/VbColor.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QTableView>
#include <QVector>

#include <memory>

// A grid of text cells addressed by flat row and column numbers, header rows
// included: rows 0 to fixedRows() - 1 are the header rows, data rows follow.
// Cells carry their own colours, font size, alignment and an optional check
// box; rows carry an outline level and may be nodes that collapse the rows
// of deeper level below them. Making a row current, from code or by a click
// or a key, raises one cancellable notice before and one after.
class OutlineGrid : public QTableView
{
    Q_OBJECT
public:
    explicit OutlineGrid(QWidget *parent = nullptr);
    ~OutlineGrid() override;

    int rows() const;
    // Fewer rows drop the last ones; more rows are added empty.
    void setRows(int rows);
    // Adds an empty row at the end and gives its number.
    int addRow();
    // Adds rows built beforehand (for the grid's columns) at the end, as
    // they were built; a collapsed node hides its rows as setCollapsed does.
    void appendRows(OutlineRows rows);
    int cols() const;
    void setCols(int cols);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols) { m_fixedCols = cols; }

    // Widens the column, when narrower, so that text shows whole in it.
    void widenColumnFor(int col, const QString &text);
    // Shows the column at least as wide as the widest text its data rows
    // hold now, and at its own width when that is wider: the width last
    // given by code, a saved layout or a drag, which it returns to when
    // narrower texts fill it again.
    void fitColumnToText(int col);
    // The width the column has of its own, without the widening for its texts:
    // the width a layout keeps.
    int columnOwnWidth(int col) const;

    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    // The value a cell holds under Qt::UserRole (an ID the row stands for).
    QVariant cellData(int row, int col) const;
    void setCellData(int row, int col, const QVariant &value);
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor &color);
    // Paints columns first to last of a row.
    void setRowBackColor(int row, int first, int last, const QColor &color);
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor &color);
    int cellFontSize(int row, int col) const; // 0: the grid's
    void setCellFontSize(int row, int col, int points);
    Qt::Alignment cellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    // A check box in the cell; hasCheckBox is false until one is set.
    bool hasCheckBox(int row, int col) const;
    bool cellChecked(int row, int col) const;
    void setCellChecked(int row, int col, bool checked);

    int outlineLevel(int row) const;
    void setOutlineLevel(int row, int level);
    bool isNode(int row) const;
    void setNode(int row, bool node);
    bool isCollapsed(int row) const;
    // Collapsing a node hides the rows of deeper level that follow it.
    void setCollapsed(int row, bool collapsed);
    int treeColumn() const { return m_treeColumn; }
    void setTreeColumn(int col) { m_treeColumn = col; }

    // The current row, -1 when none.
    int row() const { return m_row; }
    // Makes a row current (-1: none); false when the notice was cancelled.
    bool setRow(int row);
    int topRow() const;
    void setTopRow(int row);
    int bottomRow() const;
    // Rows of a multi-row selection, ascending.
    QList<int> selectedRows() const;

    // Drawing suspended while false; on again repaints once.
    void setRedraw(bool redraw);

    // Cells of data rows may be edited in place (typing, F2, a double click,
    // a check box's tick); each edit asks beforeEdit first.
    void setEditable(bool editable);
    bool editable() const { return m_editable; }
    // A cell's editor is open.
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }

signals:
    void beforeRowChange(int oldRow, int newRow, bool &cancel);
    void rowChanged(int row);
    void afterCollapse(int row, bool collapsed);
    void beforeEdit(int row, int col, bool &cancel);
    // The cell holds the typed text, or its check box the new tick.
    void afterEdit(int row, int col);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class Model;
    void applyHidden(int fromRow);
    // What a column needs besides its text's advance to show it whole.
    int textMargins() const;
    std::unique_ptr<Model> m_model;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_treeColumn = 0;
    int m_row = -1;
    bool m_editable = false;
    struct Fit
    {
        int own;   // the width the column was given
        int shown; // the width the fit set
    };
    QHash<int, Fit> m_fits;
};

