/*
 * Drives a zPBFlex7 bound to a real QTableWidget and its editor widgets, and checks what each
 * edit, key, mouse and scroll action leaves in the grid, the editors and the recorded signals.
 * SetUp builds a shown 5 x 3 grid and a frame holding the text, list, combo and button editors,
 * plus a picture label and a marker widget on the viewport. It binds all of them to the wrapper
 * and logs its Validate and MoveExit signals. Rows seen by the wrapper count from 1 and the grid's
 * from 0, so wrapper row n is grid row n - 1. Most tests open an editor through an Input_ call or
 * edit(), act on it, then compare cell text, frame visibility and the logs.
 */
#include "controls/GridEditWrapper.h"
#include "core/Text.h"
#include "support/WidgetApp.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using core::q;

// One bound grid of rows x 3 columns; row 0 is the title row, so the data
// rows are 1 to rows.
class GridWindow : public ::testing::Test
{
protected:
    // The host is shown and made the active window before Resize, so the grid has real geometry
    // and QTest key clicks reach the focused editor.
    void SetUp() override
    {
        testsupport::widgetApp();
        host = std::make_unique<QWidget>();
        host->resize(400, 300);
        auto *layout = new QVBoxLayout(host.get());
        // Every item in grid row r holds r + 1, so a cell's text equals its wrapper row number;
        // for example edit(2, 1, ...) finds "2" in the editor.
        grid = new QTableWidget(5, 3, host.get());
        grid->verticalHeader()->hide();
        layout->addWidget(grid);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                grid->setItem(r, c, new QTableWidgetItem(QString::number(r + 1)));
        frame = new QFrame(host.get());
        text = new QLineEdit(frame);
        list = new QComboBox(frame);
        combo = new QComboBox(frame);
        combo->setEditable(true);
        button = new QPushButton(frame);
        canvas = new QLabel(host.get());
        marker = new QWidget(grid->viewport());
        flex.setPrpFlex(grid);
        flex.setPrpInputContainer(frame);
        flex.setPrpInputTextBox(text);
        flex.setPrpInputComboLst(list);
        flex.setPrpInputComboCbo(combo);
        flex.setPrpInputButton(button);
        flex.setPrpMakeImage(canvas);
        flex.setPrpCurrentLine(marker);
        // Each commit appends row, column, answer and check flag here; tests clear the list before
        // an action so its size counts the raises.
        QObject::connect(&flex, &zPBFlex7::Validate, [this](int r, int c, const QVariant &ans, bool check) {
            validated << std::make_tuple(r, c, ans, check);
        });
        // Each exit is logged as {row, col, key, shift}, for example {5, 1, 40, 0} for Down on the
        // last row in move mode 1.
        QObject::connect(&flex, &zPBFlex7::MoveExit,
                         [this](int r, int c, int key, int shift) { exits << QList<int>{r, c, key, shift}; });
        host->show();
        QApplication::setActiveWindow(host.get());
        flex.Resize();
        // Numeric rules for the commit tests: up to 9 digits before and 3 after the point, with an
        // empty entry allowed.
        numeric.prpNumeric = true;
        numeric.prpMinorityOK = true;
        numeric.prpLeftNum = 9;
        numeric.prpRightNum = 3;
        numeric.prpNullStringOK = true;
    }

    // The text editor on data cell (row, col), the focus in it.
    void edit(int row, int col, zPBEditBox *rules)
    {
        grid->setFocus();
        // The grid row is one less than the wrapper row, so edit(2, ...) selects grid row 1.
        grid->setCurrentCell(row - 1, col);
        flex.Input_Text(rules, false);
        text->setFocus();
        // Changing editors under the focus leaves the cell where it is.
        EXPECT_EQ(flex.currentRow(), row);
        EXPECT_EQ(flex.currentCol(), col);
        // As the focus leaves it: the whole text selected.
        text->selectAll();
    }
    // Sends one key and returns the wrapper's row after it; most callers read the position through
    // currentRow/currentCol instead.
    int key(QWidget *target, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(target, k, m);
        return flex.currentRow();
    }

    std::unique_ptr<QWidget> host;
    QTableWidget *grid = nullptr;
    QFrame *frame = nullptr;
    QLineEdit *text = nullptr;
    QComboBox *list = nullptr, *combo = nullptr;
    QPushButton *button = nullptr;
    QLabel *canvas = nullptr;
    QWidget *marker = nullptr;
    // Declared after host, so it is destroyed before host and before the widgets host owns.
    zPBFlex7 flex;
    zPBEditBox plain, numeric;
    QList<std::tuple<int, int, QVariant, bool>> validated;
    QList<QList<int>> exits;
};

} // namespace

TEST_F(GridWindow, SetUpValuesAndColours)
{
    edit(2, 1, &plain);
    EXPECT_EQ(flex.inputType(), zPBFlex7::Text);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(text->text(), q("2"));

    // In list-box mode no editor shows.
    flex.setPrpMultiSelect(true);
    // With multi-select on, mode 2 is the list-box mode, in which the next Input_Text shows no
    // editor.
    flex.Set_SelectMode(2);
    flex.Input_Text(&plain, false);
    EXPECT_EQ(flex.inputType(), zPBFlex7::None);
    EXPECT_FALSE(frame->isVisible());
    // Back in mode 1, so that later Input_ calls show their editors again.
    flex.Set_SelectMode(1);

    grid->setCurrentCell(0, 0);
    // EditList looks up the entry by value, not by position: 20 selects "B", and 99 matches no
    // value, which empties the cell and leaves the list on index -1.
    flex.Input_List({QString(), q("A"), q("B")}, {0, 10, 20}, 2, 0, false); // lists count from 1
    flex.EditList(20);
    EXPECT_EQ(grid->item(0, 0)->text(), q("B"));
    flex.EditList(99);
    EXPECT_TRUE(grid->item(0, 0)->text().isEmpty());
    EXPECT_EQ(list->currentIndex(), -1);
    flex.EditText(q("x")); // a list cell takes no text
    EXPECT_TRUE(grid->item(0, 0)->text().isEmpty());

    // Colour -1 leaves the cell without text and paints the canvas in the grid's base colour.
    flex.Set_Color(3, 2, -1);
    EXPECT_TRUE(grid->item(2, 2)->text().isEmpty());
    const QColor base = grid->palette().color(QPalette::Base);
    EXPECT_EQ(canvas->pixmap().toImage().pixelColor(8, 8), base);
    flex.setPrp_StdColorNo(255);
    flex.setPrp_StdColorText(q("標準"));
    // Once a standard number and text are set, colour 0 shows the standard text and paints the
    // canvas with the standard colour; 255 appears as red and as the text "0000FF".
    flex.Set_Color(3, 2, 0);
    EXPECT_EQ(grid->item(2, 2)->text(), q("標準"));
    EXPECT_EQ(canvas->pixmap().toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(flex.Get_ColorText(255), q("0000FF"));
    EXPECT_EQ(zPBFlex7::Get_ColorFromText(q("ff")), 255);
    // Seven hex digits exceed the six a colour holds, so the parse gives -1.
    EXPECT_EQ(zPBFlex7::Get_ColorFromText(q("1000000")), -1);
}

TEST_F(GridWindow, AddEndRowOnTheLastRowOnly)
{
    int added = 0;
    QObject::connect(&flex, &zPBFlex7::AddEndRow, [&] { ++added; });
    flex.setPrpAddEndRow(true);
    // On row 3 of 5 a typed key adds no row; only the last row adds one.
    edit(3, 0, &plain);
    QTest::keyClick(text, Qt::Key_A);
    EXPECT_EQ(grid->rowCount(), 5);
    edit(5, 0, &plain);
    QTest::keyClick(text, Qt::Key_A);
    // The second key on old row 5 adds nothing, because the first key made row 6 the last row; so
    // six rows and one AddEndRow signal.
    QTest::keyClick(text, Qt::Key_B);
    EXPECT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(added, 1);
}

TEST_F(GridWindow, PlacementFollowsTheCell)
{
    // Grid rows 1 and 2 are wrapper rows 2 and 3. Editing row 3 places the frame at the top of the
    // merged span, at grid row 1.
    grid->setSpan(1, 0, 2, 1); // rows 2 and 3 of column 0 merged
    edit(3, 0, &plain);
    EXPECT_EQ(frame->pos(), QPoint(grid->columnViewportPosition(0), grid->rowViewportPosition(1)));

    grid->setRowHidden(3, true);
    grid->setCurrentCell(3, 1);
    flex.Input_Text(&plain, false);
    EXPECT_EQ(flex.inputType(), zPBFlex7::Text);
    // An editor on a hidden row keeps its input type but its frame stays hidden; a zero-height row
    // behaves the same.
    EXPECT_FALSE(frame->isVisible());
    grid->setRowHidden(3, false);
    grid->setRowHeight(4, 0);
    grid->setCurrentCell(4, 1);
    flex.Input_Text(&plain, false);
    EXPECT_FALSE(frame->isVisible());
    // Restores the height so that row 5 can be placed by the later tests.
    grid->setRowHeight(4, 30);

    // Resizing the column moves the frame and keeps the typed text.
    edit(1, 1, &plain);
    text->setText(q("typed"));
    text->selectAll();
    // Widening column 0 shifts column 1, and the frame follows it without resetting the typed
    // text.
    grid->setColumnWidth(0, grid->columnWidth(0) + 40);
    EXPECT_EQ(frame->x(), grid->columnViewportPosition(1));
    EXPECT_EQ(text->text(), q("typed"));

    // Out of view the value is committed once and the frame hides; back, it shows.
    grid->setRowCount(60);
    edit(1, 1, &numeric);
    text->setText(q("7"));
    validated.clear();
    grid->verticalScrollBar()->setValue(30);
    EXPECT_FALSE(frame->isVisible());
    ASSERT_EQ(validated.size(), 1);
    EXPECT_EQ(grid->item(0, 1)->text(), q("7"));
    grid->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(frame->isVisible());
    // Scrolling back only shows the frame again; the value was already committed, so no second
    // Validate follows.
    EXPECT_EQ(validated.size(), 1);
}

TEST_F(GridWindow, KeysMoveBetweenCells)
{
    // Mode 1: Down on the last row does not move; it emits MoveExit with the cell, key 40 and
    // shift 0.
    flex.setPrpMoveMode(1);
    edit(5, 1, &plain);
    key(text, Qt::Key_Down);
    ASSERT_EQ(exits.size(), 1);
    EXPECT_EQ(exits.front(), (QList<int>{5, 1, 40, 0}));

    // Mode 3: Down on the last row wraps to row 1 of the next column (5,1 to 1,2).
    flex.setPrpMoveMode(3);
    edit(5, 1, &plain);
    key(text, Qt::Key_Down);
    EXPECT_EQ(flex.currentRow(), 1);
    EXPECT_EQ(flex.currentCol(), 2);

    // Mode 4: Right on the last column wraps to column 0 of the next row (2,2 to 3,0).
    flex.setPrpMoveMode(4);
    edit(2, 2, &plain);
    key(text, Qt::Key_Right);
    EXPECT_EQ(flex.currentRow(), 3);
    EXPECT_EQ(flex.currentCol(), 0);

    // Enter moves nothing in mode 0 and reaches the form.
    flex.setPrpMoveMode(0);
    edit(2, 1, &plain);
    int enter = 13, none = 0;
    // The key is passed by reference; Enter comes back unchanged as 13 for the form to handle, and
    // in mode 0 neither Shift+Up nor Ctrl+Right moves the cell.
    flex.Input_KeyDown(enter, none);
    EXPECT_EQ(enter, 13);
    int up = 38, shift = 1, right = 39, ctrl = 2;
    flex.Input_KeyDown(up, shift);
    flex.Input_KeyDown(right, ctrl);
    EXPECT_EQ(flex.currentRow(), 2);
    EXPECT_EQ(flex.currentCol(), 1);

    // Hidden rows and refused cells are stepped over.
    grid->setRowHidden(2, true); // row 3
    bool refuseRow4 = true;
    // Setting allow to false refuses a row. From row 2, Down skips hidden row 3 and refused row 4
    // and lands on 5.
    QObject::connect(&flex, &zPBFlex7::BeforeReturnMove, [&](int r, int, bool &allow) {
        if (refuseRow4 && r == 4)
            allow = false;
    });
    edit(2, 1, &plain);
    key(text, Qt::Key_Down);
    EXPECT_EQ(flex.currentRow(), 5);

    // Esc puts the cell's text back.
    edit(1, 1, &plain);
    text->setText(q("changed"));
    // Esc restores the cell's own text "1" in the editor and stays on row 1.
    key(text, Qt::Key_Escape);
    EXPECT_EQ(text->text(), q("1"));
    EXPECT_EQ(flex.currentRow(), 1);
}

TEST_F(GridWindow, CommitOfEditedValues)
{
    // One commit case: the cell's text before, the typed text, the comma flag, whether Validate
    // fires, and the cell text after.
    struct Case
    {
        const char *cell, *typed;
        bool comma;
        bool raised;
        const char *written;
    };
    // An equal number is no change: "1.0" over "1" and "2.50" over "2.5" raise nothing and keep
    // the cell. With commas on, "1234" equals "1,234" and keeps it. With commas off, the same text
    // differs, so it raises and writes "1234".
    const Case cases[] = {
        {"1", "1", false, false, "1"},     {"1", "1.0", false, false, "1"},  {"2.5", "2.50", false, false, "2.5"},
        {"2.5", "2.6", false, true, "2.6"}, {"1,234", "1234", true, false, "1,234"},
        {"1,234", "1234", false, true, "1234"},
    };
    for (const Case &c : cases) {
        // The editor of the case before leaves first, with nothing to commit.
        flex.Input_Reset(false);
        grid->item(0, 1)->setText(q(c.cell));
        numeric.prpCommaFlag = c.comma;
        edit(1, 1, &numeric);
        text->setText(q(c.typed));
        validated.clear();
        flex.RaiseValidate();
        EXPECT_EQ(validated.size(), c.raised ? 1 : 0) << c.cell << " " << c.typed << " " << c.comma << " -> "
                                                      << grid->item(0, 1)->text().toStdString();
        EXPECT_EQ(grid->item(0, 1)->text(), q(c.written)) << c.cell << " " << c.typed;
        if (c.raised) {
            // A raised commit carries the check flag set and the typed value as a number.
            EXPECT_TRUE(std::get<3>(validated.front()));
            EXPECT_EQ(std::get<2>(validated.front()).toDouble(), QString::fromUtf8(c.typed).toDouble());
        }
    }
}

TEST_F(GridWindow, CommitOfColoursDatesAndComboItems)
{
    zPBEditBox colours;
    colours.prpNullStringOK = true;
    grid->setCurrentCell(0, 1);
    flex.Input_Color(&colours);
    // The hex text "ff" commits 255 and writes the six-digit form "0000FF"; empty text, allowed by
    // prpNullStringOK, commits -1 and clears the cell.
    text->setText(q("ff"));
    flex.RaiseValidate();
    ASSERT_EQ(validated.size(), 1);
    EXPECT_EQ(std::get<2>(validated.back()).toInt(), 255);
    EXPECT_EQ(grid->item(0, 1)->text(), q("0000FF"));
    text->setText(QString());
    flex.RaiseValidate();
    ASSERT_EQ(validated.size(), 2);
    EXPECT_EQ(std::get<2>(validated.back()).toInt(), -1);
    EXPECT_TRUE(grid->item(0, 1)->text().isEmpty());

    zPBEditBox dates;
    dates.prpNullStringOK = true;
    grid->setCurrentCell(1, 1);
    flex.Input_Date(&dates);
    // A date typed without zero padding is written back padded, to both the cell and the editor.
    text->setText(q("2024/1/5"));
    flex.RaiseValidate();
    EXPECT_EQ(grid->item(1, 1)->text(), q("2024/01/05"));
    EXPECT_EQ(text->text(), q("2024/01/05"));
    EXPECT_EQ(std::get<2>(validated.back()).toDate(), QDate(2024, 1, 5));
    // Text that is no date puts the last good value back in the editor and raises no Validate.
    text->setText(q("not a date"));
    const auto before = validated.size();
    flex.RaiseValidate();
    EXPECT_EQ(text->text(), q("2024/01/05"));
    EXPECT_EQ(validated.size(), before);
    text->setText(QString());
    flex.RaiseValidate();
    EXPECT_EQ(std::get<2>(validated.back()).toInt(), -1);

    zPBEditBox items;
    grid->setCurrentCell(2, 1);
    flex.Input_ComboEx(&items, {QString(), q("10"), q("100"), q("1000")}, {0, 1, 2, 3}, 3, 0, false);
    // A typed "1" resolves to the item "10" with value 1, and "100" to value 2. The cell shows the
    // item's text, not the typed text.
    combo->setEditText(q("1"));
    ASSERT_EQ(combo->currentText(), q("1"));
    flex.RaiseValidate();
    EXPECT_EQ(std::get<2>(validated.back()).toInt(), 1);
    EXPECT_EQ(grid->item(2, 1)->text(), q("10"));
    // Input_ComboEx is called again to reopen the editor for the second value.
    flex.Input_ComboEx(&items, {QString(), q("10"), q("100"), q("1000")}, {0, 1, 2, 3}, 3, 0, false);
    combo->setEditText(q("100"));
    flex.RaiseValidate();
    EXPECT_EQ(std::get<2>(validated.back()).toInt(), 2);
}

TEST_F(GridWindow, DeleteButtonAndWheel)
{
    flex.setPrpMultiSelect(true);
    flex.Set_SelectMode(2);
    // Grid rows 0, 2 and 3 are selected; DeleteRow receives them as wrapper rows {1, 3, 4} with a
    // count of 3.
    grid->selectRow(0);
    grid->selectRow(2);
    grid->selectRow(3);
    QList<int> deleted;
    int count = 0;
    QObject::connect(&flex, &zPBFlex7::DeleteRow, [&](const QList<int> &rows, int n, bool &) {
        deleted = rows;
        count = n;
    });
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(deleted, (QList<int>{1, 3, 4}));
    EXPECT_EQ(count, 3);
    flex.Set_SelectMode(1);

    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    grid->setCurrentCell(0, 2);
    flex.Input_Button();
    grid->setFocus();
    // F4 on the grid while a button editor is open clicks the button once.
    QTest::keyClick(grid, Qt::Key_F4);
    EXPECT_EQ(pressed, 1);

    // One notch of three lines from row 9, rows 10 to 12 hidden: row 15 comes first.
    QApplication::setWheelScrollLines(3);
    grid->setRowCount(60);
    // The loop hides grid rows 9 to 11, which are wrapper rows 10 to 12.
    for (int r = 10; r <= 12; ++r)
        grid->setRowHidden(r - 1, true);
    // Lets the grid lay out the hidden rows before the top row is set and read back.
    QApplication::processEvents();
    flex.setTopRow(9);
    ASSERT_EQ(flex.topRow(), 9);
    QWheelEvent notch(QPointF(20, 20), grid->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &notch);
    // Three visible steps from row 9 skip hidden rows 10 to 12 and go to 13, 14 and 15.
    EXPECT_EQ(flex.topRow(), 15) << grid->rowAt(0) << " " << grid->verticalScrollBar()->value();

    // Over an open list the wheel is the list's; over a closed one it scrolls the grid.
    grid->setCurrentCell(15, 1);
    flex.Input_Combo(&plain, {QString(), q("a"), q("b")}, {0, 1, 2}, 2, 0, false);
    const int top = flex.topRow();
    combo->showPopup();
    QWheelEvent overList(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &overList);
    // The popup is open, so the list takes the wheel and the top row stays put; after hidePopup
    // the same event scrolls the grid.
    EXPECT_EQ(flex.topRow(), top);
    combo->hidePopup();
    QApplication::sendEvent(combo, &overList);
    EXPECT_GT(flex.topRow(), top);
}

TEST_F(GridWindow, ToolTipsOverTheTitles)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->horizontalHeader()->viewport(), &move);
    // With the sort hint on, a move over the column titles sets the header's tool tip, and a move
    // over the cells clears it.
    EXPECT_TRUE(grid->horizontalHeader()->toolTip().isEmpty()); // both hints off: untouched
    flex.setPrpToolTip_Sort(true);
    QApplication::sendEvent(grid->horizontalHeader()->viewport(), &move);
    EXPECT_EQ(grid->horizontalHeader()->toolTip(), q("クリックで並べ替え"));
    QApplication::sendEvent(grid->viewport(), &move);
    EXPECT_TRUE(grid->horizontalHeader()->toolTip().isEmpty());
}

TEST_F(GridWindow, MouseSwitchesBetweenRowsAndCells)
{
    // The vertical header is hidden in SetUp; it is shown here so a row title can be pressed.
    grid->verticalHeader()->show();
    flex.setPrpMultiSelect(true);
    const QPoint cell(grid->columnViewportPosition(1) + 5, grid->rowViewportPosition(1) + 5);
    QTest::mousePress(grid->verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, cell.y()));
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, cell);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    // A press on a row title switches to row selection, a Ctrl+press on a cell keeps it, and a
    // plain press on a cell switches to item selection.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectItems);
}
