#pragma once

#include "controls/EditBox.h"

#include <QObject>
#include <QString>

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// One validated input box of a window: a line edit, an editable combo box
// or a multi-line box bound to a private rule engine. The window handles one signal, Validate,
// raised with the box's text once the engine accepted and formatted it.
//
// Validation runs before the focus settles elsewhere: when the focus leaves
// for a widget that causes validation (the default; a widget opts out with
// setCausesValidation(widget, false)), the engine validates; a refusal puts
// the focus back and raises nothing. A combo box reports again on every
// departure.
class cls_fenEditBox : public QObject
{
    Q_OBJECT
public:
    explicit cls_fenEditBox(QObject *parent = nullptr);
    ~cls_fenEditBox() override;

    void setPrpTextBox(QLineEdit *box);
    void setPrpComboBox(QComboBox *box);
    // A multi-line box: Enter starts a new line, which the engine sees, and
    // counts, as CR LF.
    void setPrpMultiLineBox(QPlainTextEdit *box);

    // The rules, forwarded to the engine.
    zPBEditBox &engine() { return m_engine; }
    void setPrpNumeric(bool v) { m_engine.prpNumeric = v; }
    void setPrpMaxLength(std::int32_t v) { m_engine.prpMaxLength = v; }
    void setPrpMaxLengthANSI(std::int32_t v) { m_engine.setPrpMaxLengthANSI(v); }
    void setPrpNullStringOK(bool v) { m_engine.prpNullStringOK = v; }
    void setPrpMinusOK(bool v) { m_engine.prpMinusOK = v; }
    void setPrpMinorityOK(bool v) { m_engine.prpMinorityOK = v; }
    void setPrpLeftNum(std::int32_t v) { m_engine.prpLeftNum = v; }
    void setPrpRightNum(std::int32_t v) { m_engine.prpRightNum = v; }
    void setPrpMin(double v) { m_engine.prpMin = v; }
    void setPrpMax(double v) { m_engine.prpMax = v; }
    void setPrpDefValue(const QString &v) { m_engine.prpDefValue = v; }
    void setPrpFormatFlag(bool v) { m_engine.prpFormatFlag = v; }
    void setPrpInputChr(const QString &v) { m_engine.prpInputChr = v; }
    void setPrpNonInputChr(const QString &v) { m_engine.prpNonInputChr = v; }
    void setPrpBeepFlag(bool v) { m_engine.prpBeepFlag = v; }
    void setPrpCommaFlag(bool v) { m_engine.prpCommaFlag = v; }
    void setPrpCopyFlag(bool v) { m_engine.prpCopyFlag = v; }

    // Validates the box as leaving it would; false when the engine refused.
    bool validate();
    // The engine's view of a line edit (of a text box, or of an editable
    // combo box when combo), for engines bound elsewhere.
    static std::unique_ptr<EditControl> MakeLineControl(QLineEdit *edit, bool combo);
    QWidget *control() const;

signals:
    void Validate(const QString &data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Control;
    class LineControl;
    class MultiLineControl;
    void bind(QWidget *widget, QWidget *editor, QComboBox *combo, std::unique_ptr<Control> control);
    void departed();

    zPBEditBox m_engine;
    std::unique_ptr<Control> m_control;
    QWidget *m_editor = nullptr; // the widget that holds the text
    QComboBox *m_combo = nullptr;
    bool m_refocusing = false;
    bool m_validated = false; // validated since the last change or focus-in
};

namespace controls {

// Whether focus moving to widget runs the validation of the box being left.
void setCausesValidation(QWidget *widget, bool causes);
bool causesValidation(const QWidget *widget);

// Validates the box that has the focus in window, as a command does before
// it acts; false when the box refused its value (the focus stays there).
bool ValidateControls(QWidget *window);

} // namespace controls
