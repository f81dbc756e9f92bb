#include "controls/EditBoxWrapper.h"

#include "controls/OwnPopup.h"
#include "core/ComProc.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

namespace {

const char *const kWrapper = "velkorEditBox";
const char *const kCauses = "velkorCausesValidation";

} // namespace

// The box as the engine sees it, and what the wrapper does to it.
class cls_fenEditBox::Control : public EditControl
{
public:
    virtual void insert(const QString &text) = 0;
    virtual void selectAll() = 0;
};

// The line edit of a text box or of an editable combo box.
class cls_fenEditBox::LineControl : public Control
{
public:
    LineControl(QLineEdit *edit, bool combo) : m_edit(edit), m_combo(combo) {}
    QString text() const override { return m_edit->text(); }
    void setText(const QString &text) override { m_edit->setText(text); }
    int selStart() const override
    {
        return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
    }
    void setSelStart(int position) override { m_edit->setCursorPosition(position); }
    int selLength() const override { return m_edit->hasSelectedText() ? int(m_edit->selectedText().size()) : 0; }
    QString selText() const override { return m_edit->selectedText(); }
    QString className() const override { return m_combo ? QStringLiteral("ComboBox") : QStringLiteral("TextBox"); }
    bool multiLine() const override { return false; }
    // The byte limit is the engine's: the widget counts characters and would
    // cut a pasted text before the engine could keep the text already there.
    void setLimitText(int) override { m_edit->setMaxLength(32767); }
    void insert(const QString &text) override { m_edit->insert(text); }
    void selectAll() override { m_edit->selectAll(); }

private:
    QLineEdit *m_edit;
    bool m_combo;
};

std::unique_ptr<EditControl> cls_fenEditBox::MakeLineControl(QLineEdit *edit, bool combo)
{
    return std::make_unique<LineControl>(edit, combo);
}

// A multi-line box. Its document ends lines with one character; the engine
// sees CR LF, so positions and lengths count each line end twice.
class cls_fenEditBox::MultiLineControl : public Control
{
public:
    explicit MultiLineControl(QPlainTextEdit *edit) : m_edit(edit) {}
    QString text() const override { return toEngine(m_edit->toPlainText()); }
    void setText(const QString &text) override { m_edit->setPlainText(toDocument(text)); }
    int selStart() const override { return enginePosition(m_edit->textCursor().selectionStart()); }
    void setSelStart(int position) override
    {
        QTextCursor c = m_edit->textCursor();
        c.setPosition(documentPosition(position));
        m_edit->setTextCursor(c);
    }
    int selLength() const override { return int(selText().size()); }
    QString selText() const override
    {
        return m_edit->textCursor().selectedText().replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
    }
    QString className() const override { return QStringLiteral("TextBox"); }
    bool multiLine() const override { return true; }
    void setLimitText(int) override {}
    void insert(const QString &text) override { m_edit->textCursor().insertText(toDocument(text)); }
    void selectAll() override { m_edit->selectAll(); }

private:
    static QString toEngine(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }
    static QString toDocument(QString text)
    {
        return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    int enginePosition(int documentPos) const
    {
        const QString doc = m_edit->toPlainText();
        return documentPos + int(doc.left(documentPos).count(QLatin1Char('\n')));
    }
    int documentPosition(int enginePos) const
    {
        const QString doc = m_edit->toPlainText();
        int engine = 0;
        int i = 0;
        for (; i < doc.size() && engine < enginePos; ++i)
            engine += doc[i] == QLatin1Char('\n') ? 2 : 1;
        return i;
    }

    QPlainTextEdit *m_edit;
};

cls_fenEditBox::cls_fenEditBox(QObject *parent) : QObject(parent) {}

cls_fenEditBox::~cls_fenEditBox()
{
    m_engine.setPrpControl(nullptr);
}

void cls_fenEditBox::setPrpTextBox(QLineEdit *box)
{
    bind(box, box, nullptr, std::make_unique<LineControl>(box, false));
    connect(box, &QLineEdit::textChanged, this, [this] {
        m_validated = false;
        m_engine.OnChange();
    });
}

void cls_fenEditBox::setPrpComboBox(QComboBox *box)
{
    box->setEditable(true);
    QLineEdit *edit = box->lineEdit();
    bind(box, edit, box, std::make_unique<LineControl>(edit, true));
    connect(edit, &QLineEdit::textChanged, this, [this] {
        m_validated = false;
        m_engine.OnChange();
    });
}

void cls_fenEditBox::setPrpMultiLineBox(QPlainTextEdit *box)
{
    bind(box, box, nullptr, std::make_unique<MultiLineControl>(box));
    connect(box, &QPlainTextEdit::textChanged, this, [this] {
        m_validated = false;
        m_engine.OnChange();
    });
}

void cls_fenEditBox::bind(QWidget *widget, QWidget *editor, QComboBox *combo, std::unique_ptr<Control> control)
{
    m_editor = editor;
    m_combo = combo;
    m_control = std::move(control);
    m_engine.setPrpControl(m_control.get());
    widget->setProperty(kWrapper, QVariant::fromValue(static_cast<QObject *>(this)));
    editor->setProperty(kWrapper, QVariant::fromValue(static_cast<QObject *>(this)));
    // A combo box keeps the focus and the keys itself and hands them to its
    // line edit directly, so the combo is the widget watched.
    widget->installEventFilter(this);
}

QWidget *cls_fenEditBox::control() const
{
    return m_combo ? static_cast<QWidget *>(m_combo) : m_editor;
}

bool cls_fenEditBox::validate()
{
    bool cancel = false;
    m_engine.OnValidate(cancel);
    if (cancel)
        return false;
    m_validated = true;
    emit Validate(m_control->text());
    return true;
}

void cls_fenEditBox::departed()
{
    if (m_combo)
        emit Validate(m_control->text());
    m_engine.OnLostFocus();
}

bool cls_fenEditBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != control())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Shortcuts (the clipboard keys among them) are the box's own, never
        // characters the rules could refuse.
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        std::int16_t code = 0;
        if (key->key() == Qt::Key_Backspace)
            code = 8;
        else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            code = 13;
        else if (key->key() == Qt::Key_Escape)
            code = 27;
        else if (key->text().size() == 1 && key->text()[0].isPrint())
            code = std::int16_t(key->text()[0].unicode());
        else
            return false;
        const std::int16_t before = code;
        m_engine.OnKeyPress(code);
        if (code == 0)
            return true;
        if (code != before) {
            // The narrow form goes in instead of the key typed.
            m_control->insert(QString(QChar(char16_t(std::uint16_t(code)))));
            return true;
        }
        return false;
    }
    case QEvent::InputMethod: {
        // Text an input method commits obeys the box's rules character by
        // character, as if typed; text still being composed shows as usual.
        auto *im = static_cast<QInputMethodEvent *>(event);
        if (im->commitString().isEmpty() && im->replacementLength() == 0)
            return false;
        for (const QChar c : im->commitString()) {
            std::int16_t code = std::int16_t(c.unicode());
            m_engine.OnKeyPress(code);
            if (code != 0)
                m_control->insert(QString(QChar(char16_t(std::uint16_t(code)))));
        }
        QInputMethodEvent composing(im->preeditString(), im->attributes());
        QCoreApplication::sendEvent(m_editor, &composing);
        return true;
    }
    case QEvent::FocusIn:
        if (m_refocusing) {
            m_refocusing = false;
            return false;
        }
        m_validated = false;
        m_engine.OnGotFocus();
        QTimer::singleShot(0, this, [this] { m_control->selectAll(); });
        return false;
    case QEvent::FocusOut: {
        QWidget *next = QApplication::focusWidget();
        // A popup of the same combo box, or the window losing the focus, is no departure.
        if (!next || next == m_editor || (m_combo && controls::WithinControl(m_combo, next)))
            return false;
        QWidget *target = next;
        if (auto *owner = qobject_cast<QComboBox *>(next->parentWidget()))
            target = owner;
        // A value the window validated just before the move is not checked twice.
        if (controls::causesValidation(target) && !m_validated) {
            bool cancel = false;
            m_engine.OnValidate(cancel);
            if (cancel) {
                m_refocusing = true;
                QTimer::singleShot(0, this, [w = control()] { w->setFocus(); });
                return false;
            }
            emit Validate(m_control->text());
        }
        m_validated = false;
        departed();
        return false;
    }
    default:
        return false;
    }
}

namespace controls {

void setCausesValidation(QWidget *widget, bool causes)
{
    widget->setProperty(kCauses, causes);
}

bool causesValidation(const QWidget *widget)
{
    const QVariant v = widget->property(kCauses);
    return !v.isValid() || v.toBool();
}

bool ValidateControls(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || (window && !window->isAncestorOf(focus) && focus != window))
        return true;
    auto *wrapper = qobject_cast<cls_fenEditBox *>(focus->property(kWrapper).value<QObject *>());
    return !wrapper || wrapper->validate();
}

} // namespace controls
