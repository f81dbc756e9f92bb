/*
 * Binds a QTableWidget and the form's editor widgets to zPBFlex7, translates between the wrapper's
 * row and column numbers and the table's, and takes values set from outside. setPrpFlex installs
 * event filters on the grid and its viewports and connects scroll, resize, move and current-cell
 * signals to Input_Move and Draw_CurrentLine. Each Input_* call prepares its editor and then goes
 * through setUp, which records the current cell and type and calls Input_Show, or Input_Reset when
 * no cell is current or rows are selected. The Edit* methods write a value into both the open
 * editor and the cell; colours land in the cell as six hex digits with a sample picture.
 */
#include "controls/GridEditWrapper.h"

#include "controls/EnterNavigation.h"
#include "controls/Twips.h"
#include "core/ComProc.h"
#include "core/VbColor.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

zPBFlex7::zPBFlex7(QObject *parent) : QObject(parent) {}

zPBFlex7::~zPBFlex7() = default;

// --- numbering -------------------------------------------------------------------

int zPBFlex7::fixedRows() const
{
    // A shown column header counts as one fixed title row, so with it wrapper row 1 is table row
    // 0.
    return m_grid && m_grid->horizontalHeader()->isVisible() ? 1 : 0;
}

int zPBFlex7::fixedCols() const
{
    return m_grid && m_grid->verticalHeader()->isVisible() ? 1 : 0;
}

int zPBFlex7::rows() const
{
    // Counts include the fixed row, so a header and 5 data rows give 6.
    return m_grid ? m_grid->rowCount() + fixedRows() : 0;
}

int zPBFlex7::cols() const
{
    return m_grid ? m_grid->columnCount() + fixedCols() : 0;
}

QString zPBFlex7::cellText(int row, int col) const
{
    // Fixed cells read as empty; header text is never returned.
    if (!m_grid || row < fixedRows() || col < fixedCols())
        return {};
    const QTableWidgetItem *item = m_grid->item(row - fixedRows(), col - fixedCols());
    return item ? item->text() : QString();
}

void zPBFlex7::setCellText(int row, int col, const QString &text)
{
    if (!m_grid || row < fixedRows() || col < fixedCols())
        return;
    QTableWidgetItem *item = m_grid->item(row - fixedRows(), col - fixedCols());
    // A missing item is created and handed to the table, so the write always lands.
    if (!item) {
        item = new QTableWidgetItem;
        m_grid->setItem(row - fixedRows(), col - fixedCols(), item);
    }
    item->setText(text);
}

int zPBFlex7::currentRow() const
{
    // -1 when the table has no current cell; otherwise shifted into the wrapper's numbering.
    return m_grid && m_grid->currentRow() >= 0 ? m_grid->currentRow() + fixedRows() : -1;
}

int zPBFlex7::currentCol() const
{
    return m_grid && m_grid->currentColumn() >= 0 ? m_grid->currentColumn() + fixedCols() : -1;
}

void zPBFlex7::selectCell(int row, int col)
{
    if (m_grid)
        m_grid->setCurrentCell(row - fixedRows(), col - fixedCols());
}

int zPBFlex7::topRow() const
{
    if (!m_grid)
        return 0;
    // rowAt gives -1 on an empty table, read as the first data row.
    const int r = m_grid->rowAt(0);
    return (r < 0 ? 0 : r) + fixedRows();
}

void zPBFlex7::setTopRow(int row)
{
    if (!m_grid || row < fixedRows())
        return;
    // Scrolls in the current column, or column 0 when none is current.
    m_grid->scrollTo(m_grid->model()->index(row - fixedRows(), std::max(0, m_grid->currentColumn())),
                     QAbstractItemView::PositionAtTop);
}

bool zPBFlex7::listMode() const
{
    // Row multi-selection is the list mode that ChangeSelectMode sets; setUp opens no editor in
    // it.
    return m_grid && m_grid->selectionMode() == QAbstractItemView::MultiSelection;
}

// --- binding ---------------------------------------------------------------------

void zPBFlex7::setPrpFlex(QTableWidget *grid)
{
    m_grid = grid;
    if (!grid)
        return;
    // One pixel in twips when grid lines are drawn, else 0; it feeds the editor inset and the
    // marker height.
    m_gridLineWidth = grid->showGrid() ? int(controls::toTwips(1)) : 0;
    // The frame lives on the viewport so its geometry shares the coordinates of
    // rowViewportPosition; setPrpInputContainer does the same, so either binding order works.
    if (m_frame)
        m_frame->setParent(grid->viewport());
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    grid->horizontalHeader()->viewport()->installEventFilter(this);
    grid->verticalHeader()->viewport()->installEventFilter(this);
    // The title hints follow the mouse without a button held.
    for (QWidget *w : {grid->viewport(), grid->horizontalHeader()->viewport(), grid->verticalHeader()->viewport()})
        w->setMouseTracking(true);
    // Scroll-bar changes move the editor with keepCapture true, so a thumb drag keeps its mouse
    // grab.
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        Input_Move(true);
        Draw_CurrentLine();
    });
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        Input_Move(true);
        Draw_CurrentLine();
    });
    const auto moved = [this] {
        Input_Move(false);
        Draw_CurrentLine();
    };
    // Header resizes and column moves only reposition the editor.
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, moved);
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this, moved);
    connect(grid->horizontalHeader(), &QHeaderView::sectionMoved, this, moved);
    connect(grid, &QTableWidget::currentCellChanged, this, [this] { Draw_CurrentLine(); });
    // cellClicked gives table numbers, so the fixed counts are added before comparing with the
    // editor's cell; a click on the open Button cell presses it.
    connect(grid, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (m_frame && m_frame->isVisible() && !listMode() && m_type == Button && r + fixedRows() == m_row
            && c + fixedCols() == m_col)
            pressButton();
    });
}

void zPBFlex7::setPrpSubClass1(QObject *hook)
{
    m_hook1 = hook;
}

void zPBFlex7::setPrpSubClass2(QObject *hook)
{
    m_hook2 = hook;
}

void zPBFlex7::setPrpInputContainer(QFrame *frame)
{
    m_frame = frame;
    if (!frame)
        return;
    if (m_grid)
        frame->setParent(m_grid->viewport());
    // The frame stays hidden until Input_Show fills it.
    frame->setFrameShape(QFrame::NoFrame);
    frame->hide();
    frame->raise();
}

void zPBFlex7::setPrpInputTextBox(QLineEdit *box)
{
    m_text = box;
    if (!box)
        return;
    box->setFrame(false);
    box->hide();
    box->installEventFilter(this);
    // Typing may append a row, except while Input_Show fills the box.
    connect(box, &QLineEdit::textChanged, this, [this] {
        if (!m_inputSetting)
            ChkAddEndRow();
    });
}

void zPBFlex7::setPrpInputComboLst(QComboBox *combo)
{
    m_list = combo;
    if (!combo)
        return;
    combo->hide();
    combo->installEventFilter(this);
    // A user's choice in the list commits it; m_listSetting holds during EditList's change and the
    // handler checks it.
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!m_listSetting)
            Input_Commit();
    });
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!m_inputSetting)
            ChkAddEndRow();
    });
}

void zPBFlex7::setPrpInputComboCbo(QComboBox *combo)
{
    m_combo = combo;
    if (!combo)
        return;
    combo->hide();
    combo->installEventFilter(this);
    // The line edit gets the filter too, so keys typed into the combo reach the wrapper.
    if (combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
    connect(combo, &QComboBox::editTextChanged, this, [this] {
        if (m_inputSetting)
            return;
        // Typed text means no list item is chosen; picking one records its index.
        m_comboListIndex = -1;
        ChkAddEndRow();
    });
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_comboListIndex = index;
        if (!m_inputSetting)
            ChkAddEndRow();
    });
}

void zPBFlex7::setPrpInputButton(QPushButton *button)
{
    m_button = button;
    if (!button)
        return;
    button->setText(QStringLiteral("..."));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPointSize(8);
    button->setFont(f);
    // NoFocus keeps the focus in the editor on click; with m_buttonSetFocus it goes back to the
    // editor while the window is active.
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    button->raise();
    connect(button, &QPushButton::clicked, this, [this] {
        if (m_buttonSetFocus && m_grid && m_grid->window()->isActiveWindow())
            focusEditor();
    });
}

void zPBFlex7::setPrpMakeImage(QLabel *canvas)
{
    m_canvas = canvas;
    if (canvas) {
        canvas->hide();
        canvas->clear();
    }
}

void zPBFlex7::setPrpCurrentLine(QWidget *marker)
{
    m_marker = marker;
    if (!marker)
        return;
    marker->setEnabled(false);
    // Twice the grid-line width: a 1 pixel line gives 2. Before setPrpFlex the width is 0, so the
    // marker gets height 0.
    marker->setFixedHeight(std::max(0, controls::toPixels(2 * m_gridLineWidth)));
    marker->hide();
}

bool zPBFlex7::prp_VScroll() const
{
    return m_grid && m_grid->verticalScrollBar()->isVisible();
}

bool zPBFlex7::prp_HScroll() const
{
    return m_grid && m_grid->horizontalScrollBar()->isVisible();
}

// --- set-up ---------------------------------------------------------------------

void zPBFlex7::setUp(int type, zPBEditBox *rules)
{
    m_row = currentRow();
    m_col = currentCol();
    // With no current cell, or in list mode, the editor closes instead.
    if (m_row < 0 || m_col < 0 || listMode()) {
        Input_Reset(true);
        return;
    }
    m_type = type;
    m_rules = rules;
    // Each new cell starts out of edit mode.
    m_editMode = false;
    Input_Show();
}

void zPBFlex7::Input_Reset(bool showCell)
{
    // Still tracks the current cell while no editor is shown.
    m_row = currentRow();
    m_col = currentCol();
    m_type = None;
    m_rules = nullptr;
    m_ruleControl.reset();
    m_editMode = false;
    const bool focusInFrame = m_frame && m_frame->isVisible() && m_frame->isAncestorOf(QApplication::focusWidget());
    // The grid takes the focus before the frame hides: a hidden focused
    // editor would hand it on along the tab chain, which steps the cell.
    if (focusInFrame && m_grid && m_grid->isVisible())
        m_grid->setFocus();
    if (m_frame)
        m_frame->hide();
    if (showCell && m_grid && m_row >= fixedRows() && m_col >= fixedCols())
        m_grid->scrollToItem(m_grid->item(m_row - fixedRows(), m_col - fixedCols()));
}

void zPBFlex7::Input_Button()
{
    setUp(Button, nullptr);
}

// The list is filled before setUp so Input_Show can find the cell's text among the new items.
void zPBFlex7::Input_List(const QStringList &texts, const QList<qint32> &itemData, int count, int mode, bool button)
{
    if (m_list)
        zPBCtlProc::SetComboList(m_list, texts, itemData, count, mode);
    setUp(button ? ListButton : List, nullptr);
}

void zPBFlex7::Input_Text(zPBEditBox *rules, bool button)
{
    if (m_text) {
        // The text editors share m_text with Input_TextLocked, so each clears the locked state
        // first.
        m_text->setReadOnly(false);
        m_text->setStyleSheet(QString());
    }
    setUp(button ? TextButton : Text, rules);
}

void zPBFlex7::Input_Combo(zPBEditBox *rules, const QStringList &texts, const QList<qint32> &itemData, int count,
                           int mode, bool button)
{
    if (m_combo)
        zPBCtlProc::SetComboList(m_combo, texts, itemData, count, mode);
    setUp(button ? ComboButton : Combo, rules);
}

void zPBFlex7::Input_ComboEx(zPBEditBox *rules, const QStringList &texts, const QList<qint32> &itemData, int count,
                             int mode, bool button)
{
    if (m_combo)
        zPBCtlProc::SetComboList(m_combo, texts, itemData, count, mode);
    // ComboEx starts with no list item chosen.
    m_comboListIndex = -1;
    setUp(button ? ComboExButton : ComboEx, rules);
}

void zPBFlex7::Input_Color(zPBEditBox *rules)
{
    if (m_text) {
        m_text->setReadOnly(false);
        m_text->setStyleSheet(QString());
    }
    setUp(Color, rules);
}

void zPBFlex7::Input_TextLocked()
{
    if (m_text && m_grid) {
        m_text->setReadOnly(true);
        const int r = currentRow(), c = currentCol();
        const QTableWidgetItem *item = r >= fixedRows() && c >= fixedCols() ? m_grid->item(r - fixedRows(), c - fixedCols())
                                                                        : nullptr;
        const QBrush back = item ? item->background() : QBrush();
        // The locked box takes the cell's background, or the grid's base colour when the cell has
        // none.
        const QColor colour = back.style() != Qt::NoBrush ? back.color() : m_grid->palette().color(QPalette::Base);
        m_text->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    }
    setUp(Text, nullptr);
}

void zPBFlex7::Input_Date(zPBEditBox *rules)
{
    if (m_text) {
        m_text->setReadOnly(false);
        m_text->setStyleSheet(QString());
    }
    setUp(Date, rules);
}

// --- values from outside --------------------------------------------------------------

void zPBFlex7::EditText(const QString &text)
{
    // Button writes the cell only; List, Color and Date have their own setters and are ignored
    // here.
    switch (m_type) {
    case Button:
        setCellText(m_row, m_col, text);
        break;
    case Text:
    case TextButton:
        if (m_text)
            m_text->setText(text);
        setCellText(m_row, m_col, text);
        break;
    case Combo:
    case ComboButton:
    case ComboEx:
    case ComboExButton:
        if (m_combo)
            m_combo->setEditText(text);
        setCellText(m_row, m_col, text);
        break;
    default:
        break;
    }
}

void zPBFlex7::EditList(qint32 itemData)
{
    if ((m_type != List && m_type != ListButton) || !m_list)
        return;
    m_listSetting = true;
    m_list->setCurrentIndex(zPBCtlProc::GetComboIndexByData(m_list, itemData));
    m_listSetting = false;
    // An itemData not in the list gives index -1 and an empty cell.
    setCellText(m_row, m_col, m_list->currentIndex() >= 0 ? m_list->currentText() : QString());
}

void zPBFlex7::EditColorText(qint32 colour)
{
    if (m_type != Color)
        return;
    writeColourPicture(m_row, m_col, colour);
    if (m_text)
        m_text->setText(Get_ColorText(colour));
    // The cell takes the box's text when a box exists, so both read the same.
    setCellText(m_row, m_col, m_text ? m_text->text() : Get_ColorText(colour));
}

void zPBFlex7::EditDateText(const QDate &date)
{
    if (m_type != Date)
        return;
    // Dates are written in the system locale's short format.
    const QString text = QLocale::system().toString(date, QLocale::ShortFormat);
    if (m_text)
        m_text->setText(text);
    setCellText(m_row, m_col, text);
}

void zPBFlex7::Resize()
{
    // The size is cached first so the visibility test in Input_Move uses the new size.
    Get_ClientSize();
    Input_Move(false);
    Draw_CurrentLine();
}

void zPBFlex7::RaiseValidate()
{
    Input_Commit();
}

void zPBFlex7::Set_Color(int row, int col, qint32 colour)
{
    writeColourPicture(row, col, colour);
    setCellText(row, col, Get_ColorText(colour));
}

void zPBFlex7::Set_SelectMode(quint8 mode)
{
    // Ignored unless multi-select is enabled.
    if (m_multiSelect)
        ChangeSelectMode(mode);
}

void zPBFlex7::ChangeSelectMode(quint8 mode)
{
    if (!m_grid)
        return;
    // Mode 1 returns to single-cell selection and keeps the current cell after clearing; any other
    // mode selects whole rows and closes the editor.
    if (mode == 1) {
        if (m_grid->selectionMode() != QAbstractItemView::SingleSelection) {
            m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
            m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
            const int r = m_grid->currentRow(), c = m_grid->currentColumn();
            m_grid->clearSelection();
            m_grid->setCurrentCell(r, c);
        }
    } else if (!listMode()) {
        m_grid->setSelectionMode(QAbstractItemView::MultiSelection);
        m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        Input_Reset(false);
    }
}

void zPBFlex7::ChkAddEndRow()
{
    // Only while editing the last row: with a header and 5 data rows, rows() is 6 and m_row 5
    // appends one row. The new row makes the test fail, so further edits add no more.
    if (m_addEndRow && m_grid && rows() == m_row + 1) {
        m_grid->setRowCount(m_grid->rowCount() + 1);
        emit AddEndRow();
    }
}

// --- colours and dates ---------------------------------------------------------------

qint32 zPBFlex7::Get_ColorFromText(const QString &text)
{
    bool ok = false;
    // Blank and non-hex text both give 0; values past 0xFFFFFF or negative give -1, and "FF8000"
    // gives 16744448.
    const qint64 n = text.trimmed().isEmpty() ? 0 : text.trimmed().toLongLong(&ok, 16);
    // A text that is no hexadecimal number reads as 0, as the conversion gives it.
    const qint64 value = ok ? n : 0;
    return value >= 0 && value <= 0xFFFFFF ? qint32(value) : -1;
}

QString zPBFlex7::Get_ColorText(qint32 colour) const
{
    // -1 means no colour and gives empty text.
    if (colour == -1)
        return {};
    if ((colour == 0 || colour == 0xFFFFFF) && !m_stdColorText.isEmpty())
        return m_stdColorText;
    // Upper-case hex padded to six digits: 255 gives "0000FF".
    return (QStringLiteral("000000") + QString::number(colour, 16).toUpper()).right(6);
}

QDate zPBFlex7::Get_DateFromText(const QString &text, bool &ok)
{
    const QString t = text.trimmed();
    // Year-first formats come first, then the locale's short format.
    for (const char *format : {"yyyy/M/d", "yyyy-M-d", "yyyy.M.d", "yy/M/d"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid()) {
            ok = true;
            return d.year() < 100 ? d.addYears(2000) : d;
        }
    }
    const QDate local = QLocale::system().toDate(t, QLocale::ShortFormat);
    ok = local.isValid();
    // On failure ok is false and today's date is returned.
    return ok ? local : QDate::currentDate();
}

QPixmap zPBFlex7::Draw_ColorImage(qint32 colour, int row)
{
    const QColor back = m_grid ? m_grid->palette().color(QPalette::Base) : QColor(Qt::white);
    // -1 draws in the grid's base colour; 0 and 0xFFFFFF take m_stdColorNo when one is set.
    QColor fill = colour == -1 ? back : core::vbColor(colour);
    if ((colour == 0 || colour == 0xFFFFFF) && m_stdColorNo != -1)
        fill = core::vbColor(m_stdColorNo);
    // The square matches the row height, at least 4; a fixed or out-of-range row gets 16. A row of
    // 20 gives a 14 by 14 fill at (2,2).
    const int side = m_grid && row >= fixedRows() && row - fixedRows() < m_grid->rowCount()
        ? std::max(4, m_grid->rowHeight(row - fixedRows()))
        : 16;
    QPixmap pixmap(side, side);
    pixmap.fill(back);
    QPainter p(&pixmap);
    // The colour area runs from 30 twips inside the top-left corner to 60
    // twips inside the bottom-right one.
    p.fillRect(QRect(2, 2, side - 6, side - 6), fill);
    p.setPen(Qt::black);
    p.drawRect(QRect(2, 2, side - 7, side - 7));
    p.end();
    if (m_canvas)
        m_canvas->setPixmap(pixmap);
    return pixmap;
}

void zPBFlex7::writeColourPicture(int row, int col, qint32 colour)
{
    if (!m_grid || row < fixedRows() || col < fixedCols())
        return;
    const QPixmap sample = Draw_ColorImage(colour, row);
    // Rewriting the cell's own text makes sure an item exists before the picture is set on it.
    setCellText(row, col, cellText(row, col));
    if (QTableWidgetItem *item = m_grid->item(row - fixedRows(), col - fixedCols()))
        item->setData(Qt::DecorationRole, sample);
}
