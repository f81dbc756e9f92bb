#include "controls/GridEditWrapper.h"

#include "controls/EditBoxWrapper.h"
#include "controls/EnterNavigation.h"
#include "controls/VbColor.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/VbMath.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QWheelEvent>

namespace {

// Key codes and modifier bits as the wrapper's events carry them.
constexpr int kEnter = 13, kEsc = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kInsert = 45, kDelete = 46,
              kF4 = 115;
constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

int keyCodeOf(int qtKey)
{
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

bool isNumber(const QString &text)
{
    return core::ParseDecimal(text.trimmed()).has_value();
}

// "yyyy/mm/dd" as the date formats of the program write it.
QString qtDateFormat(const QString &format)
{
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        out += c == QLatin1Char('m') ? QLatin1Char('M') : c;
    }
    return out;
}

} // namespace

zPBFlex7::zPBFlex7(QObject *parent) : QObject(parent) {}

zPBFlex7::~zPBFlex7() = default;

// --- numbering -------------------------------------------------------------------

int zPBFlex7::fixedRows() const
{
    return m_grid && m_grid->horizontalHeader()->isVisible() ? 1 : 0;
}

int zPBFlex7::fixedCols() const
{
    return m_grid && m_grid->verticalHeader()->isVisible() ? 1 : 0;
}

int zPBFlex7::rows() const
{
    return m_grid ? m_grid->rowCount() + fixedRows() : 0;
}

int zPBFlex7::cols() const
{
    return m_grid ? m_grid->columnCount() + fixedCols() : 0;
}

QString zPBFlex7::cellText(int row, int col) const
{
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
    if (!item) {
        item = new QTableWidgetItem;
        m_grid->setItem(row - fixedRows(), col - fixedCols(), item);
    }
    item->setText(text);
}

int zPBFlex7::currentRow() const
{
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
    const int r = m_grid->rowAt(0);
    return (r < 0 ? 0 : r) + fixedRows();
}

void zPBFlex7::setTopRow(int row)
{
    if (!m_grid || row < fixedRows())
        return;
    m_grid->scrollTo(m_grid->model()->index(row - fixedRows(), std::max(0, m_grid->currentColumn())),
                     QAbstractItemView::PositionAtTop);
}

bool zPBFlex7::listMode() const
{
    return m_grid && m_grid->selectionMode() == QAbstractItemView::MultiSelection;
}

// --- binding ---------------------------------------------------------------------

void zPBFlex7::setPrpFlex(QTableWidget *grid)
{
    m_grid = grid;
    if (!grid)
        return;
    m_gridLineWidth = grid->showGrid() ? 15 : 0;
    if (m_frame)
        m_frame->setParent(grid->viewport());
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    grid->horizontalHeader()->viewport()->installEventFilter(this);
    grid->verticalHeader()->viewport()->installEventFilter(this);
    // The title hints follow the mouse without a button held.
    for (QWidget *w : {grid->viewport(), grid->horizontalHeader()->viewport(), grid->verticalHeader()->viewport()})
        w->setMouseTracking(true);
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
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, moved);
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this, moved);
    connect(grid->horizontalHeader(), &QHeaderView::sectionMoved, this, moved);
    connect(grid, &QTableWidget::currentCellChanged, this, [this] { Draw_CurrentLine(); });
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
    if (combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
    connect(combo, &QComboBox::editTextChanged, this, [this] {
        if (m_inputSetting)
            return;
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
    marker->setFixedHeight(std::max(0, 2 * m_gridLineWidth / 15));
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
    if (m_row < 0 || m_col < 0 || listMode()) {
        Input_Reset(true);
        return;
    }
    m_type = type;
    m_rules = rules;
    m_editMode = false;
    Input_Show();
}

void zPBFlex7::Input_Reset(bool showCell)
{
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

void zPBFlex7::Input_List(const QStringList &texts, const QList<qint32> &itemData, int count, int mode, bool button)
{
    if (m_list)
        zPBCtlProc::SetComboList(m_list, texts, itemData, count, mode);
    setUp(button ? ListButton : List, nullptr);
}

void zPBFlex7::Input_Text(zPBEditBox *rules, bool button)
{
    if (m_text) {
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
    setCellText(m_row, m_col, m_list->currentIndex() >= 0 ? m_list->currentText() : QString());
}

void zPBFlex7::EditColorText(qint32 colour)
{
    if (m_type != Color)
        return;
    writeColourPicture(m_row, m_col, colour);
    if (m_text)
        m_text->setText(Get_ColorText(colour));
    setCellText(m_row, m_col, m_text ? m_text->text() : Get_ColorText(colour));
}

void zPBFlex7::EditDateText(const QDate &date)
{
    if (m_type != Date)
        return;
    const QString text = QLocale::system().toString(date, QLocale::ShortFormat);
    if (m_text)
        m_text->setText(text);
    setCellText(m_row, m_col, text);
}

void zPBFlex7::Resize()
{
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
    if (m_multiSelect)
        ChangeSelectMode(mode);
}

void zPBFlex7::ChangeSelectMode(quint8 mode)
{
    if (!m_grid)
        return;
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
    if (m_addEndRow && m_grid && rows() == m_row + 1) {
        m_grid->setRowCount(m_grid->rowCount() + 1);
        emit AddEndRow();
    }
}

// --- colours and dates ---------------------------------------------------------------

qint32 zPBFlex7::Get_ColorFromText(const QString &text)
{
    bool ok = false;
    const qint64 n = text.trimmed().isEmpty() ? 0 : text.trimmed().toLongLong(&ok, 16);
    // A text that is no hexadecimal number reads as 0, as the conversion gives it.
    const qint64 value = ok ? n : 0;
    return value >= 0 && value <= 0xFFFFFF ? qint32(value) : -1;
}

QString zPBFlex7::Get_ColorText(qint32 colour) const
{
    if (colour == -1)
        return {};
    if ((colour == 0 || colour == 0xFFFFFF) && !m_stdColorText.isEmpty())
        return m_stdColorText;
    return (QStringLiteral("000000") + QString::number(colour, 16).toUpper()).right(6);
}

QDate zPBFlex7::Get_DateFromText(const QString &text, bool &ok)
{
    const QString t = text.trimmed();
    for (const char *format : {"yyyy/M/d", "yyyy-M-d", "yyyy.M.d", "yy/M/d"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid()) {
            ok = true;
            return d.year() < 100 ? d.addYears(2000) : d;
        }
    }
    const QDate local = QLocale::system().toDate(t, QLocale::ShortFormat);
    ok = local.isValid();
    return ok ? local : QDate::currentDate();
}

QPixmap zPBFlex7::Draw_ColorImage(qint32 colour, int row)
{
    const QColor back = m_grid ? m_grid->palette().color(QPalette::Base) : QColor(Qt::white);
    QColor fill = colour == -1 ? back : controls::vbColor(colour);
    if ((colour == 0 || colour == 0xFFFFFF) && m_stdColorNo != -1)
        fill = controls::vbColor(m_stdColorNo);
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
    setCellText(row, col, cellText(row, col));
    if (QTableWidgetItem *item = m_grid->item(row - fixedRows(), col - fixedCols()))
        item->setData(Qt::DecorationRole, sample);
}

// --- placement ---------------------------------------------------------------------

bool zPBFlex7::ChkRowHidden(int row) const
{
    if (!m_grid || row < fixedRows())
        return false;
    const int r = row - fixedRows();
    return m_grid->isRowHidden(r) || m_grid->rowHeight(r) == 0;
}

bool zPBFlex7::ChkColHidden(int col) const
{
    if (!m_grid || col < fixedCols())
        return false;
    const int c = col - fixedCols();
    return m_grid->isColumnHidden(c) || m_grid->columnWidth(c) == 0;
}

QRect zPBFlex7::cellRect(int row, int col) const
{
    const int r = row - fixedRows(), c = col - fixedCols();
    // A merged range places the editor at its top-left cell.
    int top = r, left = c;
    for (int rr = 0; rr <= r; ++rr)
        for (int cc = 0; cc <= c; ++cc)
            if ((rr < top || cc < left) && rr + m_grid->rowSpan(rr, cc) > r && cc + m_grid->columnSpan(rr, cc) > c)
                top = std::min(top, rr), left = std::min(left, cc);
    const int x = m_grid->columnViewportPosition(left), y = m_grid->rowViewportPosition(top);
    const int g = m_gridLineWidth / 15;
    return QRect(x, y, m_grid->columnWidth(c) - g, m_grid->rowHeight(r) - g);
}

void zPBFlex7::Get_ClientSize()
{
    if (!m_grid)
        return;
    m_clientWidth = m_grid->viewport()->width();
    m_clientHeight = m_grid->viewport()->height();
}

bool zPBFlex7::ChkCellVisible(int row, int col) const
{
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
    if (y < 0 || y + m_grid->rowHeight(r) > height)
        return false;
    // The left column counts as shown even when it alone is wider than the view.
    const int leftCol = m_grid->columnAt(0);
    return x >= 0 && (x + m_grid->columnWidth(c) <= width || c == leftCol);
}

bool zPBFlex7::focusInside() const
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || !m_grid)
        return false;
    return focus == m_grid || (m_frame && m_frame->isAncestorOf(focus));
}

void zPBFlex7::SetFocusKeepCapture(QWidget *control)
{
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
    const QRect cell = cellRect(m_row, m_col);
    const int w = cell.width(), h = cell.height();
    const int b = int(core::RoundHalfEven(1.25 * h));
    const int g = m_gridLineWidth / 15;
    const auto place = [](QWidget *widget, int x, int y, int width, int height) {
        if (widget) {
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
        m_frame->setGeometry(cell.left() + h, cell.top(), w - h, h);
        place(m_text, 0, 0, w - 2 * h, h);
        place(m_button, w - h - b, 0, b, h);
        break;
    default:
        break;
    }
    if (m_button && m_button->isVisible())
        m_button->raise();
    if (!fill)
        return;
    // The frame itself shows only after the fill.
    const auto arranged = [&](QWidget *w) { return w && !w->isHidden(); };
    if (arranged(m_text))
        m_text->setText(m_oldText);
    if (arranged(m_list))
        m_list->setCurrentIndex(zPBCtlProc::GetComboIndexByText(m_list, m_oldText));
    if (arranged(m_combo)) {
        m_combo->setEditText(m_oldText);
        m_combo->setCurrentIndex(zPBCtlProc::GetComboIndexByText(m_combo, m_oldText));
        m_combo->setEditText(m_oldText);
    }
}

void zPBFlex7::Input_Show()
{
    if (!m_grid || !m_frame)
        return;
    const bool inside = focusInside();
    m_noValidate = true;
    // The focus waits on the grid while the editors change; hiding a focused
    // editor would hand it on along the tab chain, which steps the grid's cell.
    if (inside && m_frame->isAncestorOf(QApplication::focusWidget()) && m_grid->isVisible())
        m_grid->setFocus();
    for (QWidget *w : std::initializer_list<QWidget *>{m_frame, m_text, m_list, m_combo, m_button})
        if (w)
            w->hide();
    m_noValidate = false;
    if (ChkRowHidden(m_row) || ChkColHidden(m_col))
        return;
    m_oldText = cellText(m_row, m_col);
    m_inputSetting = true;
    if (m_type != None)
        arrange(true);
    m_inputSetting = false;
    if (m_type == None)
        return;
    m_frame->show();
    m_frame->raise();
    if (inside)
        focusEditor();
    if (QTableWidgetItem *item = m_grid->item(m_row - fixedRows(), m_col - fixedCols()))
        m_grid->scrollToItem(item);
}

void zPBFlex7::Input_Move(bool keepCapture)
{
    if (m_type == None || !m_grid || !m_frame)
        return;
    const bool inside = focusInside();
    const bool visible = ChkCellVisible(m_row, m_col);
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
    arrange(false);
    if (inside)
        focusEditor(keepCapture);
}

void zPBFlex7::Draw_CurrentLine()
{
    if (!m_marker || !m_grid)
        return;
    const int r = currentRow();
    if (r < fixedRows() || r >= rows() || !ChkCellVisible(r, std::max(currentCol(), fixedCols()))) {
        m_marker->hide();
        return;
    }
    const QWidget *focus = QApplication::focusWidget();
    const bool active = focus && (focus == m_grid || focus == m_text || focus == m_list || focus == m_combo || focus == m_button);
    const QColor colour = QApplication::palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
    m_marker->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    const int y = m_grid->rowViewportPosition(r - fixedRows()) + m_grid->rowHeight(r - fixedRows()) - m_marker->height();
    m_marker->setGeometry(0, y, m_grid->viewport()->width(), m_marker->height());
    m_marker->show();
}

// --- keys --------------------------------------------------------------------------

void zPBFlex7::pressButton()
{
    if (m_button)
        m_button->click();
}

void zPBFlex7::Input_KeyDown(int &keyCode, int &shift)
{
    enum Dir { NoDir, Up, Down, Left, Right } dir = NoDir;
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
        if (m_moveMode == 1 || m_moveMode == 3)
            dir = back ? Up : Down;
        else if (m_moveMode == 2 || m_moveMode == 4)
            dir = back ? Left : Right;
    }
    if (m_multiSelect && (dir == Left || dir == Right))
        ChangeSelectMode(1);
    if (dir == NoDir)
        return;
    const bool wrap = m_moveMode == 3 || m_moveMode == 4;
    const int firstRow = fixedRows(), lastRow = rows() - 1, firstCol = fixedCols(), lastCol = cols() - 1;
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
    if (listMode() && key == kDelete) {
        QList<int> selected;
        for (const QModelIndex &i : m_grid->selectionModel()->selectedRows())
            selected << i.row() + fixedRows();
        std::sort(selected.begin(), selected.end());
        bool reflect = false;
        emit DeleteRow(selected, int(selected.size()), reflect);
        return true;
    }
    if (m_type == Button && (key == kF4 || ((shift & kAlt) && (key == kDown || key == kUp)))) {
        pressButton();
        key = 0;
    }
    Input_KeyDown(key, shift);
    return key == 0;
}

bool zPBFlex7::editorKey(QWidget *editor, int &key, int &shift)
{
    if (editor == m_text) {
        if (key == kEsc && shift == 0) {
            m_editMode = false;
            m_text->setText(m_oldText);
            m_text->selectAll();
            return true;
        }
        m_editMode = m_text->selectedText().size() != m_text->text().size();
        if (key == kInsert && shift == 0) {
            if (m_editMode)
                m_text->selectAll();
            else
                m_text->setCursorPosition(int(m_text->text().size()));
            m_editMode = !m_editMode;
        }
        if ((m_type == TextButton || m_type == Color || m_type == Date)
            && (key == kF4 || ((shift & kAlt) && (key == kDown || key == kUp)))) {
            pressButton();
            key = 0;
            return true;
        }
    } else if (editor == m_list) {
        if (key == kEsc && shift == 0) {
            m_editMode = false;
            m_list->setCurrentIndex(zPBCtlProc::GetComboIndexByText(m_list, m_oldText));
            return true;
        }
        if (key == kEsc || key == kF4 || key == kEnter || ((shift & kAlt) && (key == kDown || key == kUp)))
            m_editMode = false;
        if (key == kInsert && shift == 0)
            m_editMode = !m_editMode;
    } else if (m_combo && (editor == m_combo || editor == m_combo->lineEdit())) {
        QLineEdit *edit = m_combo->lineEdit();
        if (key == kEsc && shift == 0) {
            m_editMode = false;
            m_combo->setEditText(m_oldText);
            m_combo->setCurrentIndex(zPBCtlProc::GetComboIndexByText(m_combo, m_oldText));
            m_combo->setEditText(m_oldText);
            if (edit)
                edit->selectAll();
            return true;
        }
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
    if (event->type() == QEvent::FocusIn && watched == m_grid) {
        Draw_CurrentLine();
        // The grid passes the focus on to the open editor.
        if (!m_noValidate && m_frame && m_frame->isVisible() && !listMode() && m_type != None && m_type != Button)
            focusEditor();
        return false;
    }
    if (event->type() == QEvent::FocusOut && !m_noValidate
        && (watched == m_text || (m_combo && watched == m_combo->lineEdit()))) {
        Input_Commit();
        return false;
    }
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
        if (watched == m_grid->verticalHeader()->viewport())
            ChangeSelectMode(2);
        else if (watched == m_grid->viewport())
            ChangeSelectMode((m & (Qt::ShiftModifier | Qt::ControlModifier)) ? 2 : 1);
    }
    return false;
}

void zPBFlex7::attachRules(QLineEdit *edit, bool combo)
{
    m_ruleControl = cls_fenEditBox::MakeLineControl(edit, combo);
    m_rules->setPrpControl(m_ruleControl.get());
}

// --- commit -------------------------------------------------------------------------

void zPBFlex7::Input_Commit()
{
    if (!m_grid || m_row < fixedRows() || m_row >= rows() || m_col < fixedCols() || m_col >= cols())
        return;
    const QString old = cellText(m_row, m_col);
    QVariant ans;
    bool check = false;
    QString written;
    bool write = false;
    const auto resetCombo = [&] {
        if (m_combo) {
            m_combo->setEditText(old);
            if (m_combo->lineEdit()) {
                m_combo->lineEdit()->setCursorPosition(0);
                m_combo->lineEdit()->selectAll();
            }
        }
    };
    const bool comboKind = m_type == Combo || m_type == ComboButton || m_type == ComboEx || m_type == ComboExButton;
    // Text and combo kinds: the rule object decides, numbers compare as numbers.
    const auto textCommit = [&](const QString &t) -> bool {
        if (!m_rules)
            return false;
        if (comboKind && m_combo && m_combo->lineEdit())
            attachRules(m_combo->lineEdit(), true);
        else if (m_text)
            attachRules(m_text, false);
        check = m_rules->ChkValid();
        const QString now = comboKind && m_combo ? m_combo->currentText() : (m_text ? m_text->text() : t);
        if (!check) {
            if (comboKind)
                resetCombo();
            else if (m_text)
                m_text->setText(old);
            return false;
        }
        if (!m_rules->prpNumeric) {
            ans = now;
            if (now == old) {
                if (comboKind)
                    resetCombo();
                return false;
            }
            written = now;
            return true;
        }
        if (m_rules->prpCopyFlag && (now == zPBEditBox::prpCopyChr() || now == zPBEditBox::prpCopyAllChr())) {
            ans = now;
            written = now;
            return true;
        }
        if (now.isEmpty() && m_rules->prpNullStringOK)
            ans = QString();
        else
            // A value shown with thousands separators reads as its number.
            ans = zPBComProc::CDblSafe(m_rules->prpCommaFlag ? QString(now).remove(QLatin1Char(',')) : now);
        const QString a = ans.typeId() == QMetaType::QString ? QString() : core::NumberText(ans.toDouble());
        written = a;
        if (a == old) {
            if (comboKind)
                resetCombo();
            return false;
        }
        if (a.isEmpty() || old.isEmpty() || !isNumber(a) || !isNumber(QString(old).remove(QLatin1Char(','))))
            return true;
        const double oldValue = m_rules->prpCommaFlag ? zPBComProc::CDblSafe(QString(old).remove(QLatin1Char(',')))
                                                      : core::LeadingNumber(old);
        const double newValue = m_rules->prpCommaFlag ? zPBComProc::CDblSafe(a) : core::LeadingNumber(a);
        if (newValue == oldValue) {
            if (comboKind)
                resetCombo();
            return false;
        }
        return true;
    };

    // The colour and date kinds: the rules first, then an accepted empty
    // text, which commits as -1.
    enum class Step { Stop, Empty, Go };
    const auto colourOrDateText = [&](QString &t) {
        if (!m_rules || !m_text)
            return Step::Stop;
        attachRules(m_text, false);
        check = m_rules->ChkValid();
        if (!check) {
            m_text->setText(old);
            return Step::Stop;
        }
        t = m_text->text();
        if (!t.isEmpty() || !m_rules->prpNullStringOK)
            return Step::Go;
        if (t == old)
            return Step::Stop;
        ans = QVariant::fromValue<qint16>(-1);
        written = QString();
        write = true;
        return Step::Empty;
    };
    switch (m_type) {
    case None:
    case Button:
        return;
    case List:
    case ListButton: {
        if (!m_list || m_list->currentIndex() < 0)
            return;
        check = true;
        ans = QVariant::fromValue<qint32>(m_list->currentData().toInt());
        if (m_list->currentText() == old)
            return;
        write = true;
        written = m_list->currentText();
        break;
    }
    case Text:
    case TextButton:
    case Combo:
    case ComboButton:
        write = textCommit(m_text ? m_text->text() : QString());
        if (!write)
            return;
        break;
    case ComboEx:
    case ComboExButton: {
        if (!m_combo)
            return;
        const QString t = m_combo->currentText();
        int match = -1;
        if (!t.isEmpty()) {
            if (m_comboListIndex == -1) {
                for (int i = 0; i < m_combo->count() && match < 0; ++i)
                    if (m_combo->itemText(i) == t)
                        match = i;
                for (int i = 0; i < m_combo->count() && match < 0; ++i)
                    if (m_combo->itemText(i).startsWith(t))
                        match = i;
            } else {
                match = m_comboListIndex;
            }
        }
        if (match >= 0 && match < m_combo->count()) {
            m_combo->setCurrentIndex(match);
            check = true;
            ans = QVariant::fromValue<qint32>(m_combo->itemData(match).toInt());
            if (m_combo->itemText(match) == old)
                return;
            write = true;
            written = m_combo->itemText(match);
            break;
        }
        write = textCommit(t);
        if (!write)
            return;
        break;
    }
    case Color: {
        QString t;
        const Step step = colourOrDateText(t);
        if (step == Step::Stop)
            return;
        if (step == Step::Empty)
            break;
        const qint32 n = (!m_stdColorText.isEmpty() && t == m_stdColorText) ? 0xFFFFFF : Get_ColorFromText(t);
        if (n == -1) {
            check = false;
            m_text->setText(old);
        } else {
            ans = QVariant::fromValue<qint32>(n);
            m_text->setText(Get_ColorText(n));
        }
        if (m_text->text() == old)
            return;
        write = check;
        written = check ? Get_ColorText(n) : QString();
        break;
    }
    case Date: {
        QString t;
        const Step step = colourOrDateText(t);
        if (step == Step::Stop)
            return;
        if (step == Step::Empty)
            break;
        const QDate d = Get_DateFromText(t, check);
        m_text->setText(check ? d.toString(qtDateFormat(m_dateFormat)) : old);
        if (check)
            ans = d;
        if (m_text->text() == old)
            return;
        write = check;
        written = m_text->text();
        break;
    }
    default:
        return;
    }
    if (write && check) {
        if (m_type == Color) {
            writeColourPicture(m_row, m_col, ans.toInt() == -1 ? -1 : ans.toInt());
            setCellText(m_row, m_col, ans.toInt() == -1 ? QString() : Get_ColorText(ans.toInt()));
        } else {
            setCellText(m_row, m_col, written);
        }
        m_oldText = cellText(m_row, m_col);
    }
    emit Validate(m_row, m_col, ans, check);
}
