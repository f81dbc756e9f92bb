/*
 * Turns key, wheel, mouse and focus events on the grid and its cell editors into grid behaviour
 * through one event filter. Keys are first mapped to the numeric codes and shift bits the handlers
 * use. They then go to gridKey or editorKey, which update the edit mode and end in Input_KeyDown.
 * Input_KeyDown moves the current cell, or commits the cell at the grid's edge and raises
 * MoveExit. A handler consumes a key by setting its code to 0. Leaving the text or combo editor
 * commits the cell, the wheel scrolls by visible rows, and mouse events set the header tips and
 * the multi-select mode.
 */
#include "controls/GridEditWrapper.h"

#include "controls/EditBoxWrapper.h"
#include "controls/EnterNavigation.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Key codes and modifier bits as the wrapper's events carry them.
constexpr int kEnter = 13, kEsc = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kInsert = 45, kDelete = 46,
              kF4 = 115;
// The shift bits combine, so Shift+Ctrl is 3 and Shift+Alt is 5.
constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

int keyCodeOf(int qtKey)
{
    // Only these keys are handled. Any other key gives -1, and the filter lets its event through
    // untouched.
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEnter;
    case Qt::Key_Escape: return kEsc;
    case Qt::Key_Left: return kLeft;
    case Qt::Key_Up: return kUp;
    case Qt::Key_Right: return kRight;
    case Qt::Key_Down: return kDown;
    case Qt::Key_Insert: return kInsert;
    case Qt::Key_Delete: return kDelete;
    case Qt::Key_F4: return kF4;
    default: return -1;
    }
}

int shiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? kShift : 0) | (m & Qt::ControlModifier ? kCtrl : 0)
        | (m & Qt::AltModifier ? kAlt : 0);
}

} // namespace

// --- keys --------------------------------------------------------------------------

void zPBFlex7::pressButton()
{
    if (m_button)
        m_button->click();
}

void zPBFlex7::Input_KeyDown(int &keyCode, int &shift)
{
    enum Dir { NoDir, Up, Down, Left, Right } dir = NoDir;
    // The arrows move the cell only outside edit mode and only with no modifier; otherwise they
    // are left to the editor.
    if (!m_editMode && shift == 0) {
        if (keyCode == kUp)
            dir = Up;
        else if (keyCode == kDown)
            dir = Down;
        else if (keyCode == kLeft)
            dir = Left;
        else if (keyCode == kRight)
            dir = Right;
    }
    if (keyCode == kEnter && (shift == 0 || shift == kShift)) {
        const bool back = shift == kShift;
        // Modes 1 and 3 send Enter down and Shift+Enter up, and modes 2 and 4 send them right and
        // left. Modes 3 and 4 also wrap at the edge. In any other mode Enter does not move the
        // cell.
        if (m_moveMode == 1 || m_moveMode == 3)
            dir = back ? Up : Down;
        else if (m_moveMode == 2 || m_moveMode == 4)
            dir = back ? Left : Right;
    }
    // In multi-select mode a left or right move first switches back to mode 1, as a plain click on
    // the cells does.
    if (m_multiSelect && (dir == Left || dir == Right))
        ChangeSelectMode(1);
    if (dir == NoDir)
        return;
    const bool wrap = m_moveMode == 3 || m_moveMode == 4;
    const int firstRow = fixedRows(), lastRow = rows() - 1, firstCol = fixedCols(), lastCol = cols() - 1;
    // rowFrom and colFrom scan from a start in one direction for the first row or column that is
    // not hidden. They give -1 once the scan passes the data area.
    const auto rowFrom = [&](int from, int step) {
        for (int r = from; r >= firstRow && r <= lastRow; r += step)
            if (!ChkRowHidden(r))
                return r;
        return -1;
    };
    const auto colFrom = [&](int from, int step) {
        for (int c = from; c >= firstCol && c <= lastCol; c += step)
            if (!ChkColHidden(c))
                return c;
        return -1;
    };
    int row = m_row, col = m_col;
    for (;;) {
        int nr = -1, nc = -1;
        switch (dir) {
        case Up:
            nr = rowFrom(row - 1, -1), nc = col;
            // With wrapping, Up from the top goes to the last visible row of the previous visible
            // column. In a 3x3 data area with nothing hidden, Up at the first row of column 2
            // lands on the last row of column 1. At the first cell there is nowhere to go.
            if (nr < 0 && wrap)
                nc = colFrom(col - 1, -1), nr = nc < 0 ? -1 : rowFrom(lastRow, -1);
            break;
        case Down:
            nr = rowFrom(row + 1, 1), nc = col;
            if (nr < 0 && wrap)
                nc = colFrom(col + 1, 1), nr = nc < 0 ? -1 : rowFrom(firstRow, 1);
            break;
        case Left:
            nc = colFrom(col - 1, -1), nr = row;
            if (nc < 0 && wrap)
                nr = rowFrom(row - 1, -1), nc = nr < 0 ? -1 : colFrom(lastCol, -1);
            break;
        case Right:
            nc = colFrom(col + 1, 1), nr = row;
            if (nc < 0 && wrap)
                nr = rowFrom(row + 1, 1), nc = nr < 0 ? -1 : colFrom(firstCol, 1);
            break;
        default:
            break;
        }
        // At an edge with no wrap, or with nothing left to wrap to, the cell commits and its
        // editor text is selected again. MoveExit then reports the key, and the key is consumed.
        if (nr < 0 || nc < 0) {
            Input_Commit();
            if (m_text && (m_type == Text || m_type == TextButton || m_type == Date))
                m_text->selectAll();
            if (m_combo && m_combo->lineEdit()
                && (m_type == Combo || m_type == ComboButton || m_type == ComboEx || m_type == ComboExButton))
                m_combo->lineEdit()->selectAll();
            emit MoveExit(m_row, m_col, keyCode, shift);
            keyCode = 0;
            shift = 0;
            return;
        }
        row = nr;
        col = nc;
        bool allow = true;
        // A handler may refuse a target by clearing allow. The loop then searches on from that
        // refused cell, so it can reach the edge and MoveExit.
        emit BeforeReturnMove(row, col, allow);
        if (allow) {
            SetFocusValidated(m_grid);
            selectCell(row, col);
            keyCode = 0;
            shift = 0;
            return;
        }
    }
}

bool zPBFlex7::gridKey(int &key, int &shift)
{
    m_row = currentRow();
    m_col = currentCol();
    // In list mode Delete reports the selected rows, as grid row numbers offset by the fixed rows
    // and sorted in ascending order. The key is always consumed.
    if (listMode() && key == kDelete) {
        QList<int> selected;
        for (const QModelIndex &i : m_grid->selectionModel()->selectedRows())
            selected << i.row() + fixedRows();
        std::sort(selected.begin(), selected.end());
        bool reflect = false;
        emit DeleteRow(selected, int(selected.size()), reflect);
        return true;
    }
    // In the Button kind, F4 or Alt+Up or Alt+Down clicks the button and consumes the key.
    // Input_KeyDown then sees code 0 and does nothing.
    if (m_type == Button && (key == kF4 || ((shift & kAlt) && (key == kDown || key == kUp)))) {
        pressButton();
        key = 0;
    }
    Input_KeyDown(key, shift);
    // The key counts as used only if a handler set its code to 0.
    return key == 0;
}

bool zPBFlex7::editorKey(QWidget *editor, int &key, int &shift)
{
    if (editor == m_text) {
        // Esc restores the last committed text and leaves edit mode with all the text selected.
        if (key == kEsc && shift == 0) {
            m_editMode = false;
            m_text->setText(m_oldText);
            m_text->selectAll();
            return true;
        }
        // Edit mode holds exactly when the text is not all selected. Insert then toggles it: it
        // selects all when leaving edit mode and puts the caret at the end when entering it.
        m_editMode = m_text->selectedText().size() != m_text->text().size();
        if (key == kInsert && shift == 0) {
            if (m_editMode)
                m_text->selectAll();
            else
                m_text->setCursorPosition(int(m_text->text().size()));
            m_editMode = !m_editMode;
        }
        // For kinds with a button, F4 or Alt+Up or Alt+Down opens the button and consumes the key.
        if ((m_type == TextButton || m_type == Color || m_type == Date)
            && (key == kF4 || ((shift & kAlt) && (key == kDown || key == kUp)))) {
            pressButton();
            key = 0;
            return true;
        }
    } else if (editor == m_list) {
        if (key == kEsc && shift == 0) {
            m_editMode = false;
            // Esc re-selects the item whose text equals the old text. With no such item the index
            // is -1, which clears the selection.
            m_list->setCurrentIndex(zPBCtlProc::GetComboIndexByText(m_list, m_oldText));
            return true;
        }
        // The keys that close or open the list end edit mode.
        if (key == kEsc || key == kF4 || key == kEnter || ((shift & kAlt) && (key == kDown || key == kUp)))
            m_editMode = false;
        if (key == kInsert && shift == 0)
            m_editMode = !m_editMode;
    } else if (m_combo && (editor == m_combo || editor == m_combo->lineEdit())) {
        QLineEdit *edit = m_combo->lineEdit();
        if (key == kEsc && shift == 0) {
            m_editMode = false;
            m_combo->setEditText(m_oldText);
            // The text is set again after the index change, because changing an editable combo
            // box's index replaces its text with the chosen item's.
            m_combo->setCurrentIndex(zPBCtlProc::GetComboIndexByText(m_combo, m_oldText));
            m_combo->setEditText(m_oldText);
            if (edit)
                edit->selectAll();
            return true;
        }
        // A partial selection switches edit mode on, but unlike the text box, a full selection
        // does not switch it off.
        if (!m_editMode && edit && edit->selectedText().size() != edit->text().size())
            m_editMode = true;
        if (key == kF4 || key == kEsc || key == kEnter || ((shift & kAlt) && (key == kDown || key == kUp)))
            m_editMode = false;
        if (key == kInsert && shift == 0 && edit) {
            if (m_editMode)
                edit->selectAll();
            else
                edit->setCursorPosition(int(edit->text().size()));
            m_editMode = !m_editMode;
        }
    }
    Input_KeyDown(key, shift);
    return key == 0;
}

void zPBFlex7::wheel(int delta)
{
    if (!m_grid || delta == 0)
        return;
    // The wheel scrolls by the system's wheel lines, at least 1, counting only visible rows. With
    // 3 lines and row top+2 hidden, a turn downward moves from top to top+4. Only the sign of
    // delta matters; a positive delta scrolls up.
    const int lines = std::max(1, QApplication::wheelScrollLines());
    const int top = topRow();
    int target = top, counted = 0;
    const int step = delta > 0 ? -1 : 1;
    for (int r = top + step; r >= fixedRows() && r < rows() && counted < lines; r += step) {
        if (ChkRowHidden(r))
            continue;
        target = r;
        ++counted;
    }
    if (target != top)
        setTopRow(target);
}

bool zPBFlex7::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *e = static_cast<QKeyEvent *>(event);
        int key = keyCodeOf(e->key());
        if (key < 0)
            return false;
        int shift = shiftOf(e->modifiers());
        if (watched == m_grid)
            return gridKey(key, shift);
        if (watched == m_text || watched == m_list || (m_combo && (watched == m_combo || watched == m_combo->lineEdit()))) {
            const bool used = editorKey(static_cast<QWidget *>(watched), key, shift);
            // Enter never reaches the box.
            return used || (watched == m_text && key == kEnter);
        }
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        auto *e = static_cast<QWheelEvent *>(event);
        // The grid's own wheel scrolling is replaced, so the event is consumed.
        if (m_grid && watched == m_grid->viewport()) {
            wheel(e->angleDelta().y());
            return true;
        }
        // An open list scrolls itself; any other wheel over an editor scrolls the grid.
        for (QComboBox *combo : {m_list, m_combo})
            if (combo && watched == combo)
                return combo->view()->isVisible() ? false : (wheel(e->angleDelta().y()), true);
        return false;
    }
    if (event->type() == QEvent::MouseMove && m_grid && (m_tipSort || m_tipMulti)) {
        // The sort hint over the column titles, the multi-select hint over
        // the row titles; elsewhere no tip.
        QString tip;
        // Each move sets the tip on the grid and on both headers. Over any other watched widget
        // the tip is empty, which clears it.
        if (watched == m_grid->horizontalHeader()->viewport() && m_tipSort)
            tip = QStringLiteral("クリックで並べ替え");
        else if (watched == m_grid->verticalHeader()->viewport() && m_tipMulti)
            tip = QStringLiteral("Ctrlキー・Shiftキーで複数選択");
        for (QWidget *w : {static_cast<QWidget *>(m_grid), static_cast<QWidget *>(m_grid->horizontalHeader()),
                           static_cast<QWidget *>(m_grid->verticalHeader())})
            if (w->toolTip() != tip)
                w->setToolTip(tip);
        return false;
    }
    // On focus-in the current line is redrawn. The grid hands the focus on only when the editor
    // frame shows, the grid is not in list mode, the kind has an editor, and m_noValidate is
    // clear.
    if (event->type() == QEvent::FocusIn && watched == m_grid) {
        Draw_CurrentLine();
        // The grid passes the focus on to the open editor.
        if (!m_noValidate && m_frame && m_frame->isVisible() && !listMode() && m_type != None && m_type != Button)
            focusEditor();
        return false;
    }
    // Leaving the text or combo editor commits the cell unless m_noValidate is set, and the event
    // still goes on to the editor.
    if (event->type() == QEvent::FocusOut && !m_noValidate
        && (watched == m_text || (m_combo && watched == m_combo->lineEdit()))) {
        Input_Commit();
        return false;
    }
    // Entering the text editor starts outside edit mode with all the text selected, and the rules
    // are bound to it again.
    if (event->type() == QEvent::FocusIn && watched == m_text) {
        m_editMode = false;
        m_text->selectAll();
        if (m_rules)
            attachRules(m_text, false);
        Draw_CurrentLine();
    }
    if (event->type() == QEvent::MouseButtonPress && m_grid && m_multiSelect
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // A click on the row titles starts selecting rows; Shift or Ctrl on
        // the cells keeps that mode, a plain click returns to editing.
        const Qt::KeyboardModifiers m = static_cast<QMouseEvent *>(event)->modifiers();
        // The click is not consumed, so the grid still moves its selection after the mode changes.
        if (watched == m_grid->verticalHeader()->viewport())
            ChangeSelectMode(2);
        else if (watched == m_grid->viewport())
            ChangeSelectMode((m & (Qt::ShiftModifier | Qt::ControlModifier)) ? 2 : 1);
    }
    return false;
}

void zPBFlex7::attachRules(QLineEdit *edit, bool combo)
{
    // m_ruleControl owns the editor view, which stays alive while the engine holds it as a raw
    // pointer.
    m_ruleControl = cls_fenEditBox::MakeLineControl(edit, combo);
    m_rules->setPrpControl(m_ruleControl.get());
}
