/*
 * Shows rows of OutlineRow values in a QTableView through a private flat table model, with header
 * rows and columns handled as ordinary cells. Every cell read and write goes to the model's rows.
 * A change signals the view only while the model's signal flag is on. setRedraw turns that flag
 * off and on, so that a batch of changes reaches the view as a single reset. Collapsing is done by
 * hiding view rows in applyHidden. The current row is kept apart from the selection, and changing
 * it, or editing a cell, passes through cancellable notices.
 */
#include "controls/OutlineGrid.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QStyle>

namespace {

using Cell = OutlineCell;
using Row = OutlineRow;

// Background for header cells that have no colour of their own; data() and cellBackColor share it.
const QColor kFixedColor(212, 208, 200);

} // namespace

// Its row and column state is public so that the grid reads and writes it directly.
class OutlineGrid::Model : public QAbstractTableModel
{
public:
    explicit Model(OutlineGrid *grid) : m_grid(grid) {}

    // A flat table: no cell has children.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_cols; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const Row &r = m_rows[index.row()];
        const int c = index.column();
        // A row's cells vector stays empty until one of its cells is set, so the cell may be
        // missing here.
        const Cell *cell = c < r.cells.size() ? &r.cells[c] : nullptr;
        const bool fixed = index.row() < m_grid->m_fixedRows || c < m_grid->m_fixedCols;
        switch (role) {
        case Qt::EditRole:
            return cell ? cell->text : QString();
        case Qt::DisplayRole: {
            // A node with children shows "+" or "−" in the tree column in place of its text.
            if (c == m_grid->m_treeColumn && r.node && hasChildren(index.row()))
                return r.collapsed ? QStringLiteral("+") : QStringLiteral("−");
            return cell ? cell->text : QString();
        }
        case Qt::BackgroundRole:
            if (cell && cell->hasBack)
                return QColor(cell->back);
            return fixed ? QVariant(kFixedColor) : QVariant();
        case Qt::ForegroundRole:
            return cell && cell->hasFore ? QVariant(QColor(cell->fore)) : QVariant();
        case Qt::FontRole:
            if (cell && cell->fontSize > 0) {
                QFont f = m_grid->font();
                f.setPointSize(cell->fontSize);
                return f;
            }
            return {};
        case Qt::TextAlignmentRole:
            // An alignment of 0 means none was set.
            return cell && cell->alignment ? QVariant(int(cell->alignment)) : QVariant(int(Qt::AlignVCenter));
        case Qt::CheckStateRole:
            if (cell && cell->check >= 0)
                return cell->check ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::UserRole:
            return cell ? cell->user : QVariant();
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled;
        // Header rows are never selectable.
        if (index.row() >= m_grid->m_fixedRows)
            f |= Qt::ItemIsSelectable;
        const Row &r = m_rows[index.row()];
        // A check-box cell is checkable rather than text-editable.
        const bool checkBox = index.column() < r.cells.size() && r.cells[index.column()].check >= 0;
        if (checkBox)
            f |= Qt::ItemIsUserCheckable;
        else if (m_grid->m_editable && index.row() >= m_grid->m_fixedRows)
            f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return false;
        const int row = index.row();
        const int col = index.column();
        // A tick is stored even when the grid is not editable; the notices are raised only when it
        // is editable.
        if (role == Qt::CheckStateRole) {
            if (m_grid->m_editable) {
                bool cancel = false;
                emit m_grid->beforeEdit(row, col, cancel);
                if (cancel)
                    return false;
            }
            // cell() creates the row's cells on the first write.
            cell(row, col).check = value.toInt() == Qt::Checked ? 1 : 0;
            emit dataChanged(index, index);
            if (m_grid->m_editable)
                emit m_grid->afterEdit(row, col);
            return true;
        }
        if (role != Qt::EditRole || !m_grid->m_editable)
            return false;
        cell(row, col).text = value.toString();
        emit dataChanged(index, index);
        emit m_grid->afterEdit(row, col);
        return true;
    }

    bool hasChildren(int row) const
    {
        // A row has children when the next row is deeper: levels 0 then 1 give row 0 children,
        // while 0 then 0 do not.
        return row + 1 < m_rows.size() && m_rows[row + 1].level > m_rows[row].level;
    }

    Cell &cell(int row, int col) { return m_rows[row].cell(col, m_cols); }
    const Cell *cellAt(int row, int col) const
    {
        return row >= 0 && row < m_rows.size() ? m_rows[row].cellAt(col) : nullptr;
    }
    // Silent while signals are off, because the reset then pending covers the change.
    void changed(int row, int col)
    {
        if (m_signals)
            emit dataChanged(index(row, col), index(row, col));
    }

    // A reset in progress (drawing suspended) already covers the change.
    void setRows(int n)
    {
        if (m_signals)
            beginResetModel();
        m_rows.resize(n);
        if (m_signals)
            endResetModel();
    }
    void appendRows(QVector<Row> rows)
    {
        if (rows.isEmpty())
            return;
        const int at = int(m_rows.size());
        // Holding 10 rows and appending 3 announces rows 10 to 12.
        if (m_signals)
            beginInsertRows({}, at, at + int(rows.size()) - 1);
        m_rows.append(std::move(rows));
        if (m_signals)
            endInsertRows();
    }
    int addRow()
    {
        const int at = int(m_rows.size());
        if (m_signals)
            beginInsertRows({}, at, at);
        m_rows.append(Row{});
        if (m_signals)
            endInsertRows();
        return at;
    }
    void setCols(int n)
    {
        if (m_signals)
            beginResetModel();
        m_cols = n;
        for (Row &r : m_rows) {
            // Only rows holding more cells are cut; shorter rows grow through cell() when next
            // set.
            if (r.cells.size() > n)
                r.cells.resize(n);
        }
        if (m_signals)
            endResetModel();
    }
    // While drawing is suspended the view learns of the changes once, at the end.
    void setSignals(bool on)
    {
        // Going off opens a reset and going on closes it, so begin and end stay paired; repeating
        // the same value does nothing.
        if (!on && m_signals)
            beginResetModel();
        if (on && !m_signals)
            endResetModel();
        m_signals = on;
    }

    QVector<Row> m_rows;
    int m_cols = 0;
    bool m_signals = true;

private:
    OutlineGrid *m_grid;
};

OutlineGrid::OutlineGrid(QWidget *parent) : QTableView(parent), m_model(std::make_unique<Model>(this))
{
    setModel(m_model.get());
    // Header rows are ordinary rows here, so the view's own headers are hidden.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Editing stays off until setEditable turns it on.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

OutlineGrid::~OutlineGrid()
{
    // Detaches the model while m_model still exists, because the unique_ptr is destroyed before
    // the QTableView base.
    setModel(nullptr);
}

int OutlineGrid::rows() const
{
    return m_model->rowCount();
}

void OutlineGrid::setRows(int rows)
{
    const int before = m_model->rowCount();
    // Shrinking, or any change while signals are off, goes through a reset; growing otherwise
    // inserts one row at a time.
    if (rows < before || !m_model->m_signals) {
        m_model->setRows(rows);
    } else {
        while (m_model->rowCount() < rows)
            m_model->addRow();
    }
    // A current row past the new end is cleared without raising the row-change notices.
    if (m_row >= rows)
        m_row = -1;
    applyHidden(0);
}

int OutlineGrid::addRow()
{
    return m_model->addRow();
}

void OutlineGrid::appendRows(OutlineRows rows)
{
    // applyHidden starts from the first new row and walks back to its top-level row.
    const int first = this->rows();
    m_model->appendRows(rows.takeRows());
    applyHidden(first);
}

int OutlineGrid::cols() const
{
    return m_model->columnCount();
}

void OutlineGrid::setCols(int cols)
{
    m_model->setCols(cols);
}

void OutlineGrid::setFixedRows(int rows)
{
    m_fixedRows = rows;
}

QString OutlineGrid::text(int row, int col) const
{
    const Cell *c = m_model->cellAt(row, col);
    return c ? c->text : QString();
}

void OutlineGrid::setText(int row, int col, const QString &text)
{
    m_model->cell(row, col).text = text;
    m_model->changed(row, col);
}

QVariant OutlineGrid::cellData(int row, int col) const
{
    const Cell *c = m_model->cellAt(row, col);
    return c ? c->user : QVariant();
}

void OutlineGrid::setCellData(int row, int col, const QVariant &value)
{
    // The user value is not drawn, so no change is announced.
    m_model->cell(row, col).user = value;
}

QColor OutlineGrid::cellBackColor(int row, int col) const
{
    const Cell *c = m_model->cellAt(row, col);
    if (c && c->hasBack)
        return QColor(c->back);
    // A data cell with no colour of its own reports white.
    return row < m_fixedRows || col < m_fixedCols ? kFixedColor : QColor(Qt::white);
}

void OutlineGrid::setCellBackColor(int row, int col, const QColor &color)
{
    Cell &c = m_model->cell(row, col);
    c.back = color.rgb();
    c.hasBack = true;
    m_model->changed(row, col);
}

void OutlineGrid::setRowBackColor(int row, int first, int last, const QColor &color)
{
    for (int c = first; c <= last; ++c) {
        Cell &cell = m_model->cell(row, c);
        cell.back = color.rgb();
        cell.hasBack = true;
    }
    // One dataChanged covers the whole span of columns.
    if (m_model->m_signals)
        emit m_model->dataChanged(m_model->index(row, first), m_model->index(row, last));
}

QColor OutlineGrid::cellForeColor(int row, int col) const
{
    const Cell *c = m_model->cellAt(row, col);
    return c && c->hasFore ? QColor(c->fore) : QColor(Qt::black);
}

void OutlineGrid::setCellForeColor(int row, int col, const QColor &color)
{
    Cell &c = m_model->cell(row, col);
    c.fore = color.rgb();
    c.hasFore = true;
    m_model->changed(row, col);
}

int OutlineGrid::cellFontSize(int row, int col) const
{
    const Cell *c = m_model->cellAt(row, col);
    return c ? c->fontSize : 0;
}

void OutlineGrid::setCellFontSize(int row, int col, int points)
{
    m_model->cell(row, col).fontSize = qint8(points);
    m_model->changed(row, col);
}

Qt::Alignment OutlineGrid::cellAlignment(int row, int col) const
{
    const Cell *c = m_model->cellAt(row, col);
    return c ? c->alignment : Qt::Alignment();
}

void OutlineGrid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    m_model->cell(row, col).alignment = alignment;
    m_model->changed(row, col);
}

bool OutlineGrid::hasCheckBox(int row, int col) const
{
    const Cell *c = m_model->cellAt(row, col);
    return c && c->check >= 0;
}

bool OutlineGrid::cellChecked(int row, int col) const
{
    const Cell *c = m_model->cellAt(row, col);
    return c && c->check == 1;
}

void OutlineGrid::setCellChecked(int row, int col, bool checked)
{
    m_model->cell(row, col).check = checked ? 1 : 0;
    m_model->changed(row, col);
}

int OutlineGrid::outlineLevel(int row) const
{
    return row >= 0 && row < rows() ? m_model->m_rows[row].level : 0;
}

void OutlineGrid::setOutlineLevel(int row, int level)
{
    // No hiding is reapplied here; that waits for setRows, appendRows, setCollapsed or
    // setRedraw(true).
    m_model->m_rows[row].level = level;
}

bool OutlineGrid::isNode(int row) const
{
    return row >= 0 && row < rows() && m_model->m_rows[row].node;
}

void OutlineGrid::setNode(int row, bool node)
{
    m_model->m_rows[row].node = node;
}

bool OutlineGrid::isCollapsed(int row) const
{
    return row >= 0 && row < rows() && m_model->m_rows[row].collapsed;
}

void OutlineGrid::setCollapsed(int row, bool collapsed)
{
    if (row < 0 || row >= rows())
        return;
    m_model->m_rows[row].collapsed = collapsed;
    // While drawing is suspended, hiding waits for setRedraw(true), which reapplies it from row 0.
    if (m_model->m_signals) {
        applyHidden(row);
        m_model->changed(row, m_treeColumn);
    }
}

void OutlineGrid::applyHidden(int fromRow)
{
    if (!m_model->m_signals)
        return;
    const auto &rs = m_model->m_rows;
    // Back to the top-level row above, then on: a row is hidden while a
    // collapsed node of lower level stands above it. Header rows keep what
    // they were given.
    int r = std::max(std::min<int>(fromRow, int(rs.size()) - 1), m_fixedRows);
    while (r > m_fixedRows && rs[r].level > 0)
        --r;
    int hideDeeperThan = -1;
    // With levels 0 (a collapsed node), 1, 2, 0, rows 1 and 2 are hidden and row 3 is shown again.
    // A node that is itself hidden never starts a new hiding span.
    for (; r >= 0 && r < rs.size(); ++r) {
        if (hideDeeperThan >= 0 && rs[r].level <= hideDeeperThan)
            hideDeeperThan = -1;
        const bool hidden = hideDeeperThan >= 0;
        if (isRowHidden(r) != hidden)
            setRowHidden(r, hidden);
        if (!hidden && rs[r].node && rs[r].collapsed)
            hideDeeperThan = rs[r].level;
    }
}

int OutlineGrid::textMargins() const
{
    // The text's margins on either side, as the cell draws it, and the grid
    // line; one more pixel for an advance rounded down.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // A metric of 2 gives a margin of 3 and a total of 8.
    return 2 * margin + 2;
}

void OutlineGrid::widenColumnFor(int col, const QString &text)
{
    const int needed = fontMetrics().horizontalAdvance(text) + textMargins();
    if (columnWidth(col) < needed)
        setColumnWidth(col, needed);
}

void OutlineGrid::fitColumnToText(int col)
{
    if (col < 0 || col >= cols() || isColumnHidden(col))
        return;
    // Each text measured once in each font size it stands in: a floor's list
    // holds thousands of rows, most of them numbered alike, and this runs on
    // every fill.
    struct Measure
    {
        QFontMetrics metrics;
        QSet<QString> seen;
    };
    QHash<int, Measure> measures;
    int widest = 0;
    for (int r = m_fixedRows; r < rows(); ++r) {
        // Display text is measured, so the tree column's "+" or "−" counts too.
        const QString text = m_model->index(r, col).data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const int size = cellFontSize(r, col);
        auto m = measures.find(size);
        if (m == measures.end()) {
            QFont f = font();
            if (size > 0)
                f.setPointSize(size);
            // Cell font size 0 means the grid's own font.
            m = measures.insert(size, Measure{QFontMetrics(f), {}});
        }
        if (m->seen.contains(text))
            continue;
        m->seen.insert(text);
        widest = std::max(widest, m->metrics.horizontalAdvance(text));
    }
    const int own = columnOwnWidth(col);
    const int shown = std::max(own, widest > 0 ? widest + textMargins() : 0);
    // The record lets a later fit tell the width it set apart from one given since.
    m_fits.insert(col, Fit{own, shown});
    setColumnWidth(col, shown);
}

int OutlineGrid::columnOwnWidth(int col) const
{
    // A width other than the one the last fit set was given since.
    const int now = columnWidth(col);
    const auto fit = m_fits.constFind(col);
    // A column fitted from 60 to 120 still reports 60 while it shows 120; dragged to 90, it
    // reports 90.
    return fit != m_fits.cend() && fit->shown == now ? fit->own : now;
}

bool OutlineGrid::setRow(int row)
{
    // Past the end clamps to the last row, and to -1 on an empty grid.
    if (row >= rows())
        row = rows() - 1;
    bool cancel = false;
    emit beforeRowChange(m_row, row, cancel);
    // A cancelled change leaves the current row and the selection as they were.
    if (cancel)
        return false;
    m_row = row;
    if (row >= 0) {
        // Keeps the current column, or column 0 when there is none.
        selectionModel()->setCurrentIndex(m_model->index(row, std::max(currentIndex().column(), 0)),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        selectionModel()->clearSelection();
    }
    emit rowChanged(row);
    return true;
}

int OutlineGrid::topRow() const
{
    const int r = rowAt(0);
    // rowAt gives -1 on an empty grid.
    return r < 0 ? 0 : r;
}

void OutlineGrid::setTopRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtTop);
}

int OutlineGrid::bottomRow() const
{
    const int r = rowAt(viewport()->height() - 1);
    // -1 means the rows end above the viewport's bottom, so the last row is the bottom one.
    return r < 0 ? rows() - 1 : r;
}

QList<int> OutlineGrid::selectedRows() const
{
    QList<int> out;
    for (const QModelIndex &i : selectionModel()->selectedRows())
        out << i.row();
    // The selection model lists rows in the order they were selected.
    std::sort(out.begin(), out.end());
    return out;
}

void OutlineGrid::setRedraw(bool redraw)
{
    // Signals go on first, because applyHidden does nothing while they are off.
    m_model->setSignals(redraw);
    if (redraw)
        applyHidden(0);
    setUpdatesEnabled(redraw);
}

void OutlineGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    // A click on an expandable node toggles it and is consumed, so the selection stays unchanged.
    if (at.isValid() && at.column() == m_treeColumn && isNode(at.row()) && m_model->hasChildren(at.row())) {
        const bool collapse = !isCollapsed(at.row());
        setCollapsed(at.row(), collapse);
        emit afterCollapse(at.row(), collapse);
        return;
    }
    // Shift and Ctrl clicks go straight to the base class for extended selection, without making a
    // row current.
    if (at.isValid() && at.row() >= m_fixedRows && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        // A cancelled row change swallows the click.
        if (!setRow(at.row()))
            return;
    }
    QTableView::mousePressEvent(event);
}

void OutlineGrid::setEditable(bool editable)
{
    m_editable = editable;
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
}

bool OutlineGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Only a request to start editing asks; the view also calls this to
    // pass events to an open editor.
    if ((editTriggers() & trigger) && m_editable && index.isValid() && (model()->flags(index) & Qt::ItemIsEditable)) {
        bool cancel = false;
        emit beforeEdit(index.row(), index.column(), cancel);
        if (cancel)
            return false;
    }
    return QTableView::edit(index, trigger, event);
}

void OutlineGrid::keyPressEvent(QKeyEvent *event)
{
    // Up and Down skip hidden rows and stop at the header rows and at the last row. With no
    // current row and at least one header row, Down goes nowhere.
    if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const int step = event->key() == Qt::Key_Up ? -1 : 1;
        int r = m_row + step;
        while (r >= m_fixedRows && r < rows() && isRowHidden(r))
            r += step;
        if (r >= m_fixedRows && r < rows())
            setRow(r);
        return;
    }
    QTableView::keyPressEvent(event);
}

