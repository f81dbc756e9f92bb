#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// The rule engine of one validated input box: keys filtered before the box
// sees them, the text cleaned after every change, the value checked against
// its range on validation and written in its display form on departure.
// The engine works on a small control interface, so it runs the same on a
// line edit, a combo box, a grid editor or a test double.

// What the engine reads and writes of a control.
class EditControl
{
public:
    virtual ~EditControl() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual int selStart() const = 0;
    virtual void setSelStart(int position) = 0;
    virtual int selLength() const = 0;
    virtual QString selText() const = 0;
    // "TextBox" for a text box; the engine tells single-line text boxes apart.
    virtual QString className() const = 0;
    virtual bool multiLine() const = 0;
    // The control's own limit in bytes; 0: the platform's default limit.
    virtual void setLimitText(int bytes) = 0;
};

class zPBEditBox
{
public:
    zPBEditBox();

    // Attaches the engine (nullptr detaches it; the control is not touched).
    void setPrpControl(EditControl *control);
    EditControl *prpControl() const { return m_control; }

    // The control's events. code: the character code, by reference: left,
    // cancelled (0) or replaced by its narrow form.
    void OnKeyPress(std::int16_t &code);
    void OnChange();
    void OnGotFocus();
    void OnValidate(bool &cancel);
    void OnLostFocus();
    // OnValidate with a cancel flag of its own; true when it stayed false.
    bool ChkValid();
    // Copies the settings (not the control) to target.
    void CopySetting(zPBEditBox &target) const;

    bool prpChanged() const { return m_changed; }
    static QString prpCopyChr() { return QStringLiteral("."); }
    static QString prpCopyAllChr() { return QStringLiteral(".."); }

    // The settings.
    bool prpNumeric = false;
    std::int32_t prpMaxLength = 0;
    std::int32_t prpMaxLengthANSI() const { return m_maxLengthANSI; }
    void setPrpMaxLengthANSI(std::int32_t bytes);
    QString prpInputChr;
    QString prpNonInputChr;
    bool prpNullStringOK = false;
    bool prpMinusOK = false;
    bool prpMinorityOK = false;
    std::int32_t prpLeftNum = 0;
    std::int32_t prpRightNum = 0;
    double prpMin = 0;
    double prpMax = 0;
    QString prpDefValue;
    bool prpFormatFlag = false;
    bool prpBeepFlag = true;
    bool prpCommaFlag = false;
    bool prpCopyFlag = false;

    // The system beep (tests count it).
    std::function<void()> beep;

    // Helpers of the rules, public for their own tests.
    static QString FormatComma(const QString &text);
    static QString LeftANSI(const QString &text, int bytes);
    bool ChkRangePrefix(const QString &candidate, double value) const;

private:
    void ApplyLimitText();
    void refuse(std::int16_t &code, bool withBeep);
    QString GetTextAfterKey(QChar c) const;
    void write(const QString &text);
    bool rangeInForce() const;
    void formatOnDeparture();

    EditControl *m_control = nullptr;
    std::int32_t m_maxLengthANSI = 0;
    bool m_guard = false;
    QString m_previousText; // the text as the last change left it
    bool m_changed = false;
};
