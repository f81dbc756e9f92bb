/*
 * Commits the grid's open cell editor into its cell. Input_Commit reads whichever editor belongs
 * to the cell's editing kind, and the rule object, the list or a colour or date parser decides
 * whether the value is accepted. A refused value puts the old text back into the editor. An
 * accepted value that differs from the old text is written into the cell, and Validate then
 * reports the row, the column, the typed value and the verdict. A refused value, or one equal to
 * the old text, returns before the signal.
 */
#include "controls/GridEditWrapper.h"

#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/VbMath.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

bool isNumber(const QString &text)
{
    // Surrounding spaces are ignored, and the rest must parse as a decimal.
    return core::ParseDecimal(text.trimmed()).has_value();
}

// "yyyy/mm/dd" as the date formats of the program write it.
QString qtDateFormat(const QString &format)
{
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Qt's date format reads lowercase m as minutes and M as month, so every m becomes M. For
        // example, "yyyy/mm/dd" becomes "yyyy/MM/dd".
        out += c == QLatin1Char('m') ? QLatin1Char('M') : c;
    }
    return out;
}

} // namespace

// --- commit -------------------------------------------------------------------------

void zPBFlex7::Input_Commit()
{
    // Nothing happens unless the current cell is a data cell inside the grid's bounds.
    if (!m_grid || m_row < fixedRows() || m_row >= rows() || m_col < fixedCols() || m_col >= cols())
        return;
    const QString old = cellText(m_row, m_col);
    QVariant ans;
    bool check = false;
    QString written;
    bool write = false;
    const auto resetCombo = [&] {
        // Both a refused value and an unchanged one put the old text back into the combo box and
        // select it from the start.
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
        // The one rule object serves every editor, so it is bound to whichever editor holds the
        // text before it checks.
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
        // With the copy flag on, the two copy marks commit as typed, with no conversion to a
        // number.
        if (m_rules->prpCopyFlag && (now == zPBEditBox::prpCopyChr() || now == zPBEditBox::prpCopyAllChr())) {
            ans = now;
            written = now;
            return true;
        }
        // An accepted empty text commits as an empty string, which writes an empty cell. Any other
        // text becomes a number, and written is core::NumberText of that number.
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
        // If either side is empty or either is not a number, differing text is enough to commit.
        if (a.isEmpty() || old.isEmpty() || !isNumber(a) || !isNumber(QString(old).remove(QLatin1Char(','))))
            return true;
        // Equal numbers count as no change. With the comma flag, old "1,200" and new "1200" both
        // read as 1200, so nothing is written.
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
        // The text in t is used only on Go. An accepted empty text that differs from the old one
        // commits -1 and an empty cell, with no parsing.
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
        // The list commits its item's data as a 32-bit integer, but only when the item's text
        // differs from the old text.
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
            // With no remembered list index, the typed text picks the first item equal to it, or
            // else the first item that starts with it. For example, "Ap" against the items "Apple"
            // and "Apricot" picks "Apple".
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
        // A match commits the item's data as a list does. With no match, the typed text goes
        // through the rules as in a plain combo box.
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
        // A text equal to the standard colour text, when one is set, stands for 0xFFFFFF.
        // Otherwise the text is parsed, and a result of -1 refuses it.
        const qint32 n = (!m_stdColorText.isEmpty() && t == m_stdColorText) ? 0xFFFFFF : Get_ColorFromText(t);
        if (n == -1) {
            check = false;
            m_text->setText(old);
        } else {
            ans = QVariant::fromValue<qint32>(n);
            // The editor shows the colour's own text for the value. An entry that formats to the
            // old text is therefore no change.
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
        // A parsed date is shown in the program's date format; a failed parse puts the old text
        // back, which then returns as unchanged.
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
            // A colour cell gets both its picture and its text from the number, and -1, from an
            // accepted empty text, clears both.
            writeColourPicture(m_row, m_col, ans.toInt() == -1 ? -1 : ans.toInt());
            setCellText(m_row, m_col, ans.toInt() == -1 ? QString() : Get_ColorText(ans.toInt()));
        } else {
            setCellText(m_row, m_col, written);
        }
        // m_oldText follows the cell, so Esc in an editor restores the last committed text.
        m_oldText = cellText(m_row, m_col);
    }
    emit Validate(m_row, m_col, ans, check);
}
