#include "controls/EditBoxWrapper.h"

#include "core/ComProc.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

const char *const kWrapper = "velkorEditBox";
const char *const kCauses = "velkorCausesValidation";

} // namespace

// The line edit (of a text box or of an editable combo box) as the engine
// sees it.
class cls_fenEditBox::Control : public EditControl
{
public:
    Control(QLineEdit *edit, bool combo) : m_edit(edit), m_combo(combo) {}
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

private:
    QLineEdit *m_edit;
    bool m_combo;
};

cls_fenEditBox::cls_fenEditBox(QObject *parent) : QObject(parent) {}

cls_fenEditBox::~cls_fenEditBox()
{
    m_engine.setPrpControl(nullptr);
}

void cls_fenEditBox::setPrpTextBox(QLineEdit *box)
{
    bind(box, box, nullptr);
}

void cls_fenEditBox::setPrpComboBox(QComboBox *box)
{
    box->setEditable(true);
    bind(box, box->lineEdit(), box);
}

void cls_fenEditBox::bind(QWidget *widget, QLineEdit *edit, QComboBox *combo)
{
    m_edit = edit;
    m_combo = combo;
    m_control = std::make_unique<Control>(edit, combo != nullptr);
    m_engine.setPrpControl(m_control.get());
    widget->setProperty(kWrapper, QVariant::fromValue(static_cast<QObject *>(this)));
    edit->setProperty(kWrapper, QVariant::fromValue(static_cast<QObject *>(this)));
    // A combo box keeps the focus and the keys itself and hands them to its
    // line edit directly, so the combo is the widget watched.
    widget->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this] {
        m_validated = false;
        m_engine.OnChange();
    });
}

QWidget *cls_fenEditBox::control() const
{
    return m_combo ? static_cast<QWidget *>(m_combo) : m_edit;
}

bool cls_fenEditBox::validate()
{
    bool cancel = false;
    m_engine.OnValidate(cancel);
    if (cancel)
        return false;
    m_validated = true;
    emit Validate(m_edit->text());
    return true;
}

void cls_fenEditBox::departed()
{
    if (m_combo)
        emit Validate(m_edit->text());
    m_engine.OnLostFocus();
}

bool cls_fenEditBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != control())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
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
            m_edit->insert(QString(QChar(char16_t(std::uint16_t(code)))));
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
                m_edit->insert(QString(QChar(char16_t(std::uint16_t(code)))));
        }
        QInputMethodEvent composing(im->preeditString(), im->attributes());
        QCoreApplication::sendEvent(m_edit, &composing);
        return true;
    }
    case QEvent::FocusIn:
        if (m_refocusing) {
            m_refocusing = false;
            return false;
        }
        m_validated = false;
        m_engine.OnGotFocus();
        QTimer::singleShot(0, this, [edit = m_edit] { edit->selectAll(); });
        return false;
    case QEvent::FocusOut: {
        QWidget *next = QApplication::focusWidget();
        // A popup of the same combo box, or the window losing the focus, is no departure.
        if (!next || next == m_edit || next == m_combo || (m_combo && m_combo->isAncestorOf(next)))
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
            emit Validate(m_edit->text());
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
