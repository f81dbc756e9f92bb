/*
 * Gives kind names to widgets, keeps a form's Enter order as a list of entries numbered from 1,
 * and on Enter or Shift+Enter moves the focus to the next usable stop once the box being left has
 * validated. SetControlBox builds the list and takes the form from the first entry's window, and
 * Reset empties the list so it can be rebuilt. KeyDown finds the focused widget's entry, then Move
 * walks the list in a circle. On that walk an option-button group stops only at its checked
 * button, and a check-box group stops at its first usable member. The zPBCtlProc helpers act on
 * single controls and do not touch the navigation state.
 */
#include "controls/EnterNavigation.h"

#include "controls/EditBoxWrapper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// The kinds Enter navigates from.
const QStringList kHandled = {
    QStringLiteral("KVTextBox"), QStringLiteral("TextBox"),    QStringLiteral("ComboBox"),
    QStringLiteral("OptionButton"), QStringLiteral("CheckBox"), QStringLiteral("ListBox"),
    QStringLiteral("TabStrip"),  QStringLiteral("SSTab"),      QStringLiteral("KVTextBox2"),
    QStringLiteral("ImageCombo"), QStringLiteral("Slider"),    QStringLiteral("PictureBox"),
    QStringLiteral("SSActiveTabs"), QStringLiteral("SSCheck"), QStringLiteral("DTPicker"),
};

} // namespace

// The order of the tests matters, because QRadioButton and QCheckBox are also QAbstractButtons.
// The catch-all button test must therefore come after them. It names every other button SSCommand,
// which is not in kHandled.
QString zPBCRInput::TypeNameOf(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w))
        return QStringLiteral("TextBox");
    if (qobject_cast<const QComboBox *>(w))
        return QStringLiteral("ComboBox");
    if (qobject_cast<const QRadioButton *>(w))
        return QStringLiteral("OptionButton");
    if (qobject_cast<const QCheckBox *>(w))
        return w->property("velkorSSCheck").toBool() ? QStringLiteral("SSCheck") : QStringLiteral("CheckBox");
    if (qobject_cast<const QListWidget *>(w))
        return QStringLiteral("ListBox");
    if (qobject_cast<const QTabWidget *>(w) || qobject_cast<const QTabBar *>(w))
        return QStringLiteral("SSActiveTabs");
    if (qobject_cast<const QSlider *>(w))
        return QStringLiteral("Slider");
    if (qobject_cast<const QAbstractButton *>(w))
        return QStringLiteral("SSCommand");
    // Any other widget goes by its class name, so it navigates only if that name is one of
    // kHandled.
    return QString::fromLatin1(w->metaObject()->className());
}

void zPBCRInput::Reset()
{
    m_entries.clear();
    m_form = nullptr;
    m_current = -1;
}

void zPBCRInput::SetControlBox(QWidget *control, std::int32_t group)
{
    // Entries are numbered from 1 in the order they are added. A control added twice gets two
    // entries, and FindByControl returns the first of them.
    m_entries.append({control, TypeNameOf(control), group});
    if (m_entries.size() == 1)
        m_form = control->window();
}

bool zPBCRInput::usable(const QWidget *w)
{
    // A disabled or hidden control is never a stop, and neither is a group member in that state.
    return w->isEnabled() && !w->isHidden();
}

int zPBCRInput::FindByControl(const QWidget *control) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        const QWidget *c = m_entries[i].control;
        // Matching ancestors as well lets a focused child, such as an editable combo box's line
        // edit, find its entry. The result is the entry's number from 1, or -1 when no entry holds
        // the widget.
        if (c == control || c->isAncestorOf(control))
            return i + 1;
    }
    return -1;
}

bool zPBCRInput::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const QWidget *active = QApplication::focusWidget();
    if (!active)
        return false;
    // Each keypress checks three things: the focused widget must belong to an entry, the entry
    // must be a handled kind, and the key must be Return or Enter. If any check fails, the result
    // is false and the key goes on to the control.
    m_current = FindByControl(active);
    if (m_current < 0)
        return false;
    if (!kHandled.contains(m_entries[m_current - 1].typeName))
        return false;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // The keypad bit is masked off so that keypad Enter acts like Return. Ctrl or Alt, alone or
    // with Shift, is left unhandled.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held == Qt::NoModifier)
        Move(m_current, 1);
    else if (held == Qt::ShiftModifier)
        Move(m_current, -1);
    else
        return false;
    // The result is true even when Move found no target, so the key is consumed either way.
    return true;
}

int zPBCRInput::FindOptionSelected(std::int32_t group) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries[i];
        // A group counts only at a usable, checked button. A group with nothing checked gives -1,
        // and the walk passes it by.
        if (e.typeName == QStringLiteral("OptionButton") && e.group == group && usable(e.control)
            && static_cast<const QAbstractButton *>(e.control)->isChecked())
            return i + 1;
    }
    return -1;
}

int zPBCRInput::FindInGroup(const QString &typeName, std::int32_t group) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries[i];
        if (e.typeName == typeName && e.group == group && usable(e.control))
            return i + 1;
    }
    return -1;
}

void zPBCRInput::Move(int current, int direction)
{
    const Entry &c = m_entries[current - 1];
    const int n = int(m_entries.size());
    int target = -1;
    // The walk takes at most n steps. A full lap lands back on the current entry, which counts as
    // no move below.
    for (int step = 1; step <= n && target < 0; ++step) {
        // The index wraps around the list. For example, with n = 5, current 1 and direction -1,
        // step 1 gives ((0 - 1) % 5 + 5) % 5 + 1 = 5. The added n keeps C++'s negative remainder
        // in range.
        const int candidate = ((current - 1 + direction * step) % n + n) % n + 1;
        const Entry &e = m_entries[candidate - 1];
        if (!usable(e.control))
            continue;
        const bool sameKind = e.typeName == c.typeName;
        if (e.typeName == QStringLiteral("OptionButton")) {
            // The rest of the option group being left is skipped. A different group is a stop only
            // at its checked button, which may lie anywhere in the list.
            if (sameKind && e.group == c.group)
                continue;
            target = FindOptionSelected(e.group);
        } else if (e.typeName == QStringLiteral("CheckBox") || e.typeName == QStringLiteral("SSCheck")) {
            // When leaving an option button, the check box itself is the stop. Otherwise the rest
            // of the group being left is skipped, and any other group is entered at its first
            // usable member.
            if (c.typeName == QStringLiteral("OptionButton")) {
                target = candidate;
            } else {
                if (sameKind && e.group == c.group)
                    continue;
                target = FindInGroup(e.typeName, e.group);
            }
        } else {
            target = candidate;
        }
    }
    if (target < 0 || target == current)
        return;
    // The box that has the focus validates before the focus moves. A refusal leaves the focus
    // where it is.
    if (!controls::ValidateControls(m_form))
        return;
    m_entries[target - 1].control->setFocus();
}

namespace zPBCtlProc {

void SetCtlEnabled(QWidget *control, bool enabled)
{
    control->setEnabled(enabled);
    // A disabled control takes the application's button colour as its base, and enabling it
    // restores the application's base colour.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, enabled ? QApplication::palette().color(QPalette::Base)
                                             : QApplication::palette().color(QPalette::Button));
    control->setPalette(palette);
}

void SetFocusSafe(QWidget *control)
{
    // The focus is set only when the control exists and is enabled and visible; otherwise nothing
    // happens.
    if (control && control->isEnabled() && control->isVisible())
        control->setFocus();
}

void SelectAllText(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

int GetComboIndexByData(const QComboBox *combo, std::int32_t value)
{
    return combo->findData(value);
}

int GetComboIndexByText(const QComboBox *combo, const QString &text)
{
    // The match is exact and case-sensitive, and the result is -1 when no item has that text.
    return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

QString MakeNumberedItem(const QString &text, std::int32_t number)
{
    return QString::number(number) + QStringLiteral(" - ") + text;
}

void SetComboList(QComboBox *combo, const QStringList &texts, const QList<std::int32_t> &data, int count, int mode)
{
    combo->clear();
    // The list is cleared before the mode is checked, so an invalid mode leaves it empty.
    if (mode < 0 || mode > 3)
        return;
    // The loop starts at 1 because slot 0 of texts and data is unused. QList::value gives an empty
    // string or 0 for a slot past the end, so short lists still produce count items.
    for (int i = 1; i <= count; ++i) {
        const QString &text = texts.value(i);
        QString item = text;
        // Take text "Red" at i = 2 with data 7. Mode 1 gives "1 - Red", mode 2 gives "2 - Red",
        // and mode 3 gives "7 - Red".
        if (mode == 1)
            item = MakeNumberedItem(text, i - 1);
        else if (mode == 2)
            item = MakeNumberedItem(text, i);
        else if (mode == 3)
            item = MakeNumberedItem(text, data.value(i));
        // In every mode the item's data is the data value, never the number shown.
        combo->addItem(item, data.value(i));
    }
}

} // namespace zPBCtlProc
