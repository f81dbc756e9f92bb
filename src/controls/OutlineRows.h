#pragma once

#include <QColor>
#include <QRgb>
#include <QString>
#include <QVariant>
#include <QVector>

#include <utility>

// Rows of an outline grid as values: built apart from any grid, ahead of the
// moment they show, and handed to a grid at once (OutlineGrid::appendRows).
// Addressed as the grid addresses its rows, from 0 for the first row held;
// there are no header rows here.

struct OutlineCell
{
    QString text;
    QRgb back = 0;
    QRgb fore = 0;
    bool hasBack = false;
    bool hasFore = false;
    qint8 fontSize = 0;
    qint8 check = -1; // -1 none, 0 unticked, 1 ticked
    Qt::Alignment alignment = {};
    QVariant user; // Qt::UserRole: an ID the row stands for
};

struct OutlineRow
{
    QVector<OutlineCell> cells; // empty until a cell is set, then one per column
    int level = 0;
    bool node = false;
    bool collapsed = false;

    // The cell to set: the row's cells are made, cols of them, when the first is set.
    OutlineCell &cell(int col, int cols)
    {
        if (cells.size() <= col)
            cells.resize(cols);
        return cells[col];
    }
    // The cell as set; none before the row's first cell is.
    const OutlineCell *cellAt(int col) const { return col >= 0 && col < cells.size() ? &cells[col] : nullptr; }
};

class OutlineRows
{
public:
    explicit OutlineRows(int cols = 0) : m_cols(cols) {}

    int rows() const { return int(m_rows.size()); }
    int cols() const { return m_cols; }
    int addRow()
    {
        m_rows.append(OutlineRow{});
        return rows() - 1;
    }

    QString text(int row, int col) const
    {
        const OutlineCell *c = cellAt(row, col);
        return c ? c->text : QString();
    }
    void setText(int row, int col, const QString &text) { cell(row, col).text = text; }
    void setCellData(int row, int col, const QVariant &value) { cell(row, col).user = value; }
    // White where no colour was set.
    QColor cellBackColor(int row, int col) const
    {
        const OutlineCell *c = cellAt(row, col);
        return c && c->hasBack ? QColor(c->back) : QColor(Qt::white);
    }
    void setCellBackColor(int row, int col, const QColor &color)
    {
        OutlineCell &c = cell(row, col);
        c.back = color.rgb();
        c.hasBack = true;
    }
    void setRowBackColor(int row, int first, int last, const QColor &color)
    {
        for (int c = first; c <= last; ++c)
            setCellBackColor(row, c, color);
    }
    void setCellForeColor(int row, int col, const QColor &color)
    {
        OutlineCell &c = cell(row, col);
        c.fore = color.rgb();
        c.hasFore = true;
    }
    void setCellFontSize(int row, int col, int points) { cell(row, col).fontSize = qint8(points); }
    void setCellAlignment(int row, int col, Qt::Alignment alignment) { cell(row, col).alignment = alignment; }
    void setCellChecked(int row, int col, bool checked) { cell(row, col).check = checked ? 1 : 0; }
    void setOutlineLevel(int row, int level) { m_rows[row].level = level; }
    void setNode(int row, bool node) { m_rows[row].node = node; }
    void setCollapsed(int row, bool collapsed) { m_rows[row].collapsed = collapsed; }

    QVector<OutlineRow> takeRows() { return std::exchange(m_rows, {}); }

private:
    OutlineCell &cell(int row, int col) { return m_rows[row].cell(col, m_cols); }
    const OutlineCell *cellAt(int row, int col) const
    {
        return row >= 0 && row < m_rows.size() ? m_rows[row].cellAt(col) : nullptr;
    }

    QVector<OutlineRow> m_rows;
    int m_cols = 0;
};
