#pragma once

#include "controls/EditBox.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// A data-entry table with editors inside the cells: the form binds a grid
// and its editor controls (a frame carrying a text box, a list combo, an
// editable combo and a "..." button), and on every change of the current
// cell tells the wrapper which editor the cell uses. The wrapper shows the
// editor over the cell, moves between cells by the keys, writes committed
// values into the cells and raises Validate.
//
// Rows and columns count as the grid shows them, the fixed rows first: row
// 0 is the title row, the data rows follow; column 0 is the first column
// (or the row-title column when the grid shows one).
class zPBFlex7 : public QObject
{
    Q_OBJECT
public:
    enum InputType : int {
        None = 0, Button = 1, List = 2, Text = 3, Combo = 4, ListButton = 5, TextButton = 6, ComboButton = 7,
        Color = 8, ComboEx = 9, ComboExButton = 10, Date = 11,
    };

    explicit zPBFlex7(QObject *parent = nullptr);
    ~zPBFlex7() override;

    // --- binding --------------------------------------------------------------
    void setPrpFlex(QTableWidget *grid);
    QTableWidget *prpFlex() const { return m_grid; }
    // The two hooks: the wheel of the grid, and the focused editor.
    void setPrpSubClass1(QObject *hook);
    QObject *prpSubClass1() const { return m_hook1; }
    void setPrpSubClass2(QObject *hook);
    QObject *prpSubClass2() const { return m_hook2; }
    void setPrpInputContainer(QFrame *frame);
    QFrame *prpInputContainer() const { return m_frame; }
    void setPrpInputTextBox(QLineEdit *box);
    QLineEdit *prpInputTextBox() const { return m_text; }
    void setPrpInputComboLst(QComboBox *combo);
    QComboBox *prpInputComboLst() const { return m_list; }
    void setPrpInputComboCbo(QComboBox *combo);
    QComboBox *prpInputComboCbo() const { return m_combo; }
    void setPrpInputButton(QPushButton *button);
    QPushButton *prpInputButton() const { return m_button; }
    void setPrpMakeImage(QLabel *canvas);
    QLabel *prpMakeImage() const { return m_canvas; }
    void setPrpCurrentLine(QWidget *marker);
    QWidget *prpCurrentLine() const { return m_marker; }

    // --- options --------------------------------------------------------------
    void setPrpMoveMode(int mode) { m_moveMode = mode; }
    int prpMoveMode() const { return m_moveMode; }
    void setPrpMultiSelect(bool on) { m_multiSelect = on; }
    bool prpMultiSelect() const { return m_multiSelect; }
    void setPrpToolTip_Sort(bool on) { m_tipSort = on; }
    bool prpToolTip_Sort() const { return m_tipSort; }
    void setPrpToolTip_MultiSelect(bool on) { m_tipMulti = on; }
    bool prpToolTip_MultiSelect() const { return m_tipMulti; }
    bool prp_VScroll() const;
    bool prp_HScroll() const;
    void setPrp_StdColorText(const QString &text) { m_stdColorText = text; }
    void setPrp_StdColorNo(qint32 colour) { m_stdColorNo = colour; }
    void setPrpAddEndRow(bool on) { m_addEndRow = on; }
    void setPrpButtonClick_SetFocus(bool on) { m_buttonSetFocus = on; }
    void setPrpDate_FormatText(const QString &format) { m_dateFormat = format; }
    QString prpDate_FormatText() const { return m_dateFormat; }

    // --- editors of the current cell -------------------------------------------
    void Input_Reset(bool showCell);
    void Input_Button();
    void Input_List(const QStringList &texts, const QList<qint32> &itemData, int count, int mode, bool button);
    void Input_Text(zPBEditBox *rules, bool button);
    void Input_Combo(zPBEditBox *rules, const QStringList &texts, const QList<qint32> &itemData, int count, int mode,
                     bool button);
    void Input_ComboEx(zPBEditBox *rules, const QStringList &texts, const QList<qint32> &itemData, int count, int mode,
                       bool button);
    void Input_Color(zPBEditBox *rules);
    void Input_TextLocked();
    void Input_Date(zPBEditBox *rules);
    int inputType() const { return m_type; }

    // --- values from outside ----------------------------------------------------
    void EditText(const QString &text);
    void EditList(qint32 itemData);
    void EditColorText(qint32 colour);
    void EditDateText(const QDate &date);
    void Resize();
    void RaiseValidate();
    void Set_Color(int row, int col, qint32 colour);
    void Set_SelectMode(quint8 mode);

    // --- colours and dates --------------------------------------------------------
    static qint32 Get_ColorFromText(const QString &text);
    QString Get_ColorText(qint32 colour) const;
    static QDate Get_DateFromText(const QString &text, bool &ok);
    // The sample of a colour at the height of a row, as a cell shows it.
    QPixmap Draw_ColorImage(qint32 colour, int row);

    // --- placement and keys (the grid's and the editors' handlers call them) ----
    void Input_Show();
    void Get_ClientSize();
    void Input_Move(bool keepCapture);
    bool ChkCellVisible(int row, int col) const;
    bool ChkRowHidden(int row) const;
    bool ChkColHidden(int col) const;
    // Moves by the key; the key becomes 0 when it was used.
    void Input_KeyDown(int &keyCode, int &shift);
    void Input_Commit();
    void Draw_CurrentLine();
    // Focus moves that keep a mouse drag going, or that validate the open
    // editor first; failures are ignored.
    void SetFocusKeepCapture(QWidget *control);
    void SetFocusValidated(QWidget *control);

    // Grid numbering helpers.
    int fixedRows() const;
    int fixedCols() const;
    int rows() const;
    int cols() const;
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString &text);
    int currentRow() const;
    int currentCol() const;
    void selectCell(int row, int col);
    int topRow() const;
    void setTopRow(int row);

signals:
    void Validate(int row, int col, const QVariant &ans, bool check);
    void MoveExit(int row, int col, int keyCode, int shift);
    void BeforeReturnMove(int row, int col, bool &allow);
    void DeleteRow(const QList<int> &selectRow, int selectRowCt, bool &reflect);
    void AddEndRow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp(int type, zPBEditBox *rules);
    void ChangeSelectMode(quint8 mode);
    void ChkAddEndRow();
    bool focusInside() const;
    void focusEditor(bool keepCapture = false);
    void pressButton();
    void attachRules(QLineEdit *edit, bool combo);
    QRect cellRect(int row, int col) const;
    void arrange(bool fill);
    bool gridKey(int &key, int &shift);
    bool editorKey(QWidget *editor, int &key, int &shift);
    void wheel(int delta);
    bool listMode() const;
    void writeColourPicture(int row, int col, qint32 colour);

    QTableWidget *m_grid = nullptr;
    QObject *m_hook1 = nullptr, *m_hook2 = nullptr;
    QFrame *m_frame = nullptr;
    QLineEdit *m_text = nullptr;
    QComboBox *m_list = nullptr, *m_combo = nullptr;
    QPushButton *m_button = nullptr;
    QLabel *m_canvas = nullptr;
    QWidget *m_marker = nullptr;
    int m_gridLineWidth = 0;
    int m_type = None;
    int m_moveMode = 0;
    int m_row = 0, m_col = 0;
    bool m_editMode = false;
    zPBEditBox *m_rules = nullptr;
    std::unique_ptr<EditControl> m_ruleControl;
    QString m_oldText;
    bool m_multiSelect = false, m_tipSort = false, m_tipMulti = false;
    int m_clientWidth = 0, m_clientHeight = 0;
    bool m_listSetting = false;
    QString m_stdColorText;
    qint32 m_stdColorNo = -1;
    int m_comboListIndex = 0;
    bool m_noValidate = false;
    bool m_addEndRow = false;
    bool m_inputSetting = false;
    bool m_buttonSetFocus = true;
    QString m_dateFormat = QStringLiteral("yyyy/mm/dd");
};
