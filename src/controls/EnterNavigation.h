#pragma once

#include <QList>
#include <QString>

#include <cstdint>

class QComboBox;
class QWidget;

// The Enter key moves the focus through a form's input controls in an order
// of the form's own, Shift+Enter back; a group of option buttons or of check
// boxes is one stop. The control being left is validated first.
class zPBCRInput
{
public:
    struct Entry
    {
        QWidget *control = nullptr;
        QString typeName; // "TextBox", "ComboBox", "OptionButton", "CheckBox", ...
        std::int32_t group = 0;
    };

    void Reset();
    // Appends the control to the order; the first one's window is the form.
    void SetControlBox(QWidget *control, std::int32_t group);
    // true when Enter or Shift+Enter was handled, moved or not.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);

    int count() const { return int(m_entries.size()); }
    const Entry &entry(int number) const { return m_entries[number - 1]; }

    // The name the navigation knows a widget's kind by.
    static QString TypeNameOf(const QWidget *widget);

private:
    int FindByControl(const QWidget *control) const;
    void Move(int current, int direction);
    int FindOptionSelected(std::int32_t group) const;
    int FindInGroup(const QString &typeName, std::int32_t group) const;
    static bool usable(const QWidget *w);

    QList<Entry> m_entries;
    QWidget *m_form = nullptr;
    int m_current = -1;
};

// Small helpers that act on any control.
namespace zPBCtlProc {

void SetCtlEnabled(QWidget *control, bool enabled);
void SetFocusSafe(QWidget *control);
void SelectAllText(QWidget *control);
int GetComboIndexByData(const QComboBox *combo, std::int32_t value);
int GetComboIndexByText(const QComboBox *combo, const QString &text);
// Items 1..count of texts and data (slot 0 unused); mode 0 the text, 1 the
// number i-1, 2 the number i, 3 the data value, each followed by " - " and
// the text; any other mode leaves the list empty.
void SetComboList(QComboBox *combo, const QStringList &texts, const QList<std::int32_t> &data, int count, int mode);
QString MakeNumberedItem(const QString &text, std::int32_t number);

} // namespace zPBCtlProc
