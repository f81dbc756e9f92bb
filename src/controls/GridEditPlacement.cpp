/*
 * Places, fills and focuses zPBFlex7's cell editors over the bound QTableWidget. Cells use the
 * wrapper's numbering, which counts a shown header row and column as fixed ones, so each method
 * subtracts fixedRows() and fixedCols() before asking the table. Input_Show hides every editor,
 * stores the cell's text in m_oldText and calls arrange(true) to size the frame and its children
 * for m_type and fill them. Input_Move calls arrange(false) after scrolling or resizing, and shows
 * the frame only while ChkCellVisible holds. m_noValidate is set true around the focus changes the
 * wrapper makes itself, and Draw_CurrentLine lays the marker under the current row.
 */
#include "controls/GridEditWrapper.h"

#include "controls/EnterNavigation.h"
#include "controls/Twips.h"
#include "core/VbMath.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

// --- placement ---------------------------------------------------------------------

bool zPBFlex7::ChkRowHidden(int row) const
{
    // Fixed rows are never reported hidden. A row of zero height counts as hidden like one the
    // table hides; with a header shown, row 3 checks table row 2.
    if (!m_grid || row < fixedRows())
        return false;
    const int r = row - fixedRows();
    return m_grid->isRowHidden(r) || m_grid->rowHeight(r) == 0;
}

bool zPBFlex7::ChkColHidden(int col) const
{
    // Same rule as ChkRowHidden: fixed columns are never hidden, and zero width counts as hidden.
    if (!m_grid || col < fixedCols())
        return false;
    const int c = col - fixedCols();
    return m_grid->isColumnHidden(c) || m_grid->columnWidth(c) == 0;
}

QRect zPBFlex7::cellRect(int row, int col) const
{
    // Result is in viewport pixels.
    const int r = row - fixedRows(), c = col - fixedCols();
    // A merged range places the editor at its top-left cell.
    int top = r, left = c;
    // Scans every cell up to and including (r, c) for a span that covers it and moves the corner
    // to the earliest such origin; a cell at table (2,3) inside a span starting at (1,1) takes its
    // x and y from (1,1).
    for (int rr = 0; rr <= r; ++rr)
        for (int cc = 0; cc <= c; ++cc)
            if ((rr < top || cc < left) && rr + m_grid->rowSpan(rr, cc) > r && cc + m_grid->columnSpan(rr, cc) > c)
                top = std::min(top, rr), left = std::min(left, cc);
    const int x = m_grid->columnViewportPosition(left), y = m_grid->rowViewportPosition(top);
    const int g = controls::toPixels(m_gridLineWidth);
    // Width and height come from the cell's own column and row, less g, the grid-line width
    // converted from twips to pixels.
    return QRect(x, y, m_grid->columnWidth(c) - g, m_grid->rowHeight(r) - g);
}

void zPBFlex7::Get_ClientSize()
{
    // The cached size lets ChkCellVisible skip asking the viewport; a zero there falls back to the
    // live size.
    if (!m_grid)
        return;
    m_clientWidth = m_grid->viewport()->width();
    m_clientHeight = m_grid->viewport()->height();
}

bool zPBFlex7::ChkCellVisible(int row, int col) const
{
    // The minimum int in either argument stands for the editor's stored cell.
    if (row == std::numeric_limits<int>::min() || col == std::numeric_limits<int>::min()) {
        row = m_row;
        col = m_col;
    }
    if (!m_grid || row < fixedRows() || row >= rows() || col < fixedCols() || col >= cols())
        return false;
    if (ChkRowHidden(row) || ChkColHidden(col))
        return false;
    const int r = row - fixedRows(), c = col - fixedCols();
    const int y = m_grid->rowViewportPosition(r), x = m_grid->columnViewportPosition(c);
    const int height = m_clientHeight > 0 ? m_clientHeight : m_grid->viewport()->height();
    const int width = m_clientWidth > 0 ? m_clientWidth : m_grid->viewport()->width();
    // The row must lie wholly in view: with a height of 200, a row at y 190 of height 20 ends at
    // 210 and fails.
    if (y < 0 || y + m_grid->rowHeight(r) > height)
        return false;
    // The left column counts as shown even when it alone is wider than the view.
    const int leftCol = m_grid->columnAt(0);
    // columnAt(0) is the table column under the viewport's left edge.
    return x >= 0 && (x + m_grid->columnWidth(c) <= width || c == leftCol);
}

bool zPBFlex7::focusInside() const
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || !m_grid)
        return false;
    // True for the grid itself or any widget under the frame, so an open editor counts as inside.
    return focus == m_grid || (m_frame && m_frame->isAncestorOf(focus));
}

void zPBFlex7::SetFocusKeepCapture(QWidget *control)
{
    // The grab state after the call matches the one before it: a grab lost to the focus change is
    // taken again, and one that appeared is released.
    if (!control)
        return;
    // A scroll-bar drag in progress keeps its mouse grab across the focus change.
    QWidget *grabber = QWidget::mouseGrabber();
    control->setFocus();
    if (grabber) {
        if (QWidget::mouseGrabber() != grabber)
            grabber->grabMouse();
    } else if (QWidget *now = QWidget::mouseGrabber()) {
        now->releaseMouse();
    }
}

void zPBFlex7::SetFocusValidated(QWidget *control)
{
    // Commits only when focus sits in an editor, not on the grid.
    if (!control)
        return;
    // The open editor validates first, as its own leaving would; the focus
    // change after it raises nothing more.
    if (focusInside() && QApplication::focusWidget() != m_grid)
        Input_Commit();
    m_noValidate = true;
    control->setFocus();
    m_noValidate = false;
}

void zPBFlex7::focusEditor(bool keepCapture)
{
    // Button and None fall to the default and focus the grid; a hidden target leaves the focus
    // where it is.
    QWidget *target = nullptr;
    switch (m_type) {
    case List:
    case ListButton: target = m_list; break;
    case Combo:
    case ComboButton:
    case ComboEx:
    case ComboExButton: target = m_combo; break;
    case Text:
    case TextButton:
    case Color:
    case Date: target = m_text; break;
    default: target = m_grid; break;
    }
    if (!target || !target->isVisible())
        return;
    if (keepCapture)
        SetFocusKeepCapture(target);
    else
        target->setFocus();
}

void zPBFlex7::arrange(bool fill)
{
    // b is the button width, 1.25 times the row height rounded half to even: 20 gives 25, 18 gives
    // 22.5 and then 22.
    const QRect cell = cellRect(m_row, m_col);
    const int w = cell.width(), h = cell.height();
    const int b = int(core::RoundHalfEven(1.25 * h));
    const int g = controls::toPixels(m_gridLineWidth);
    const auto place = [](QWidget *widget, int x, int y, int width, int height) {
        if (widget) {
            // Negative sizes clamp to 0, as in a Color cell narrower than twice its height.
            widget->setGeometry(x, y, std::max(0, width), std::max(0, height));
            widget->show();
        }
    };
    const auto comboAt = [&](QComboBox *combo) {
        if (combo)
            place(combo, -2 * g, -3 * g, w + 4 * g, std::max(h + 6 * g, combo->sizeHint().height()));
    };
    switch (m_type) {
    case Button:
        // Only the right b pixels of the cell get the frame, so the rest of the cell stays
        // clickable.
        m_frame->setGeometry(cell.left() + w - b, cell.top(), b, h);
        place(m_button, 0, 0, b, h);
        break;
    case List:
    case ListButton:
        m_frame->setGeometry(cell.left(), cell.top(), w, h);
        comboAt(m_list);
        if (m_type == ListButton)
            place(m_button, w - b, 0, b, h);
        break;
    case Text:
        m_frame->setGeometry(cell.left(), cell.top(), w, h);
        place(m_text, 0, 0, w, h);
        break;
    case Combo:
    case ComboEx:
    case ComboButton:
    case ComboExButton:
        m_frame->setGeometry(cell.left(), cell.top(), w, h);
        comboAt(m_combo);
        if (m_type == ComboButton || m_type == ComboExButton)
            place(m_button, w - b, 0, b, h);
        break;
    case TextButton:
    case Date:
        m_frame->setGeometry(cell.left(), cell.top(), w, h);
        place(m_text, 0, 0, w - h, h);
        place(m_button, w - b, 0, b, h);
        break;
    case Color:
        // The frame starts h pixels into the cell, beside the colour sample the cell shows as its
        // decoration.
        m_frame->setGeometry(cell.left() + h, cell.top(), w - h, h);
        place(m_text, 0, 0, w - 2 * h, h);
        place(m_button, w - h - b, 0, b, h);
        break;
    default:
        break;
    }
    // Raised because the combo's overhang can cover the button.
    if (m_button && m_button->isVisible())
        m_button->raise();
    if (!fill)
        return;
    // The frame itself shows only after the fill.
    const auto arranged = [&](QWidget *w) { return w && !w->isHidden(); };
    // Only editors the switch just placed take m_oldText.
    if (arranged(m_text))
        m_text->setText(m_oldText);
    if (arranged(m_list))
        m_list->setCurrentIndex(zPBCtlProc::GetComboIndexByText(m_list, m_oldText));
    if (arranged(m_combo)) {
        m_combo->setEditText(m_oldText);
        // setCurrentIndex replaces an editable combo's text with the item's, or clears it at -1;
        // setting it again afterwards keeps the cell's own text.
        m_combo->setCurrentIndex(zPBCtlProc::GetComboIndexByText(m_combo, m_oldText));
        m_combo->setEditText(m_oldText);
    }
}

void zPBFlex7::Input_Show()
{
    if (!m_grid || !m_frame)
        return;
    const bool inside = focusInside();
    // Held while the editors hide, so these focus changes are the wrapper's own.
    m_noValidate = true;
    // The focus waits on the grid while the editors change; hiding a focused
    // editor would hand it on along the tab chain, which steps the grid's cell.
    if (inside && m_frame->isAncestorOf(QApplication::focusWidget()) && m_grid->isVisible())
        m_grid->setFocus();
    for (QWidget *w : std::initializer_list<QWidget *>{m_frame, m_text, m_list, m_combo, m_button})
        if (w)
            w->hide();
    m_noValidate = false;
    // A hidden cell leaves every editor hidden.
    if (ChkRowHidden(m_row) || ChkColHidden(m_col))
        return;
    m_oldText = cellText(m_row, m_col);
    // Holds off the edit-change handlers, which would otherwise call ChkAddEndRow during the fill.
    m_inputSetting = true;
    if (m_type != None)
        arrange(true);
    m_inputSetting = false;
    if (m_type == None)
        return;
    // Shown only after the fill, so no half-filled editor appears.
    m_frame->show();
    m_frame->raise();
    if (inside)
        focusEditor();
    // Scrolls only when the cell has an item.
    if (QTableWidgetItem *item = m_grid->item(m_row - fixedRows(), m_col - fixedCols()))
        m_grid->scrollToItem(item);
}

void zPBFlex7::Input_Move(bool keepCapture)
{
    // keepCapture is true when a scroll bar's value changed, so a thumb drag keeps its grab.
    if (m_type == None || !m_grid || !m_frame)
        return;
    const bool inside = focusInside();
    const bool visible = ChkCellVisible(m_row, m_col);
    // The cell has left the view while the user was in the editor: the edit is committed before
    // the focus goes back to the grid.
    if (!visible && inside && m_grid->isVisible()) {
        if (keepCapture) {
            if (m_frame->isVisible())
                RaiseValidate();
            // Committed already: the focus change itself raises nothing.
            m_noValidate = true;
            SetFocusKeepCapture(m_grid);
            m_noValidate = false;
        } else {
            // The editor's loss of focus commits it.
            m_grid->setFocus();
        }
    }
    m_frame->setVisible(visible);
    if (!visible)
        return;
    if (ChkRowHidden(m_row) || ChkColHidden(m_col)) {
        if (inside && m_grid->isVisible()) {
            m_noValidate = true;
            m_grid->setFocus();
            m_noValidate = false;
        }
        m_frame->hide();
        return;
    }
    // Fill is false, so text typed so far stays in the editor.
    arrange(false);
    if (inside)
        focusEditor(keepCapture);
}

void zPBFlex7::Draw_CurrentLine()
{
    if (!m_marker || !m_grid)
        return;
    const int r = currentRow();
    // The visibility test uses the current column, or the first data column when that is a fixed
    // one.
    if (r < fixedRows() || r >= rows() || !ChkCellVisible(r, std::max(currentCol(), fixedCols()))) {
        m_marker->hide();
        return;
    }
    const QWidget *focus = QApplication::focusWidget();
    // The marker takes the active highlight while focus is on the grid or any editor, and the
    // inactive one otherwise.
    const bool active = focus && (focus == m_grid || focus == m_text || focus == m_list || focus == m_combo || focus == m_button);
    const QColor colour = QApplication::palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
    m_marker->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    // The marker's bottom lies on the row's bottom edge, across the whole viewport width.
    const int y = m_grid->rowViewportPosition(r - fixedRows()) + m_grid->rowHeight(r - fixedRows()) - m_marker->height();
    m_marker->setGeometry(0, y, m_grid->viewport()->width(), m_marker->height());
    m_marker->show();
}
