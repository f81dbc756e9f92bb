/*
 * Runs the rules of a validated input box on an EditControl: OnKeyPress filters each character
 * before the control takes it, OnChange cleans the resulting text and regroups digits, and
 * OnValidate converts, range-checks and formats the value when the box is left. m_guard keeps the
 * engine's own setText calls from re-entering OnChange, and m_previousText, refreshed after each
 * change, lets an over-long insertion be cut while the earlier text stays. Keys go through
 * ChkRangePrefix so a partly typed number is not refused before it can reach the range.
 */
#include "controls/EditBox.h"

#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"

#include <QApplication>

#include <cmath>

namespace {

// The engine reads a number with group separators allowed; 0 when it is none.
double number(const QString &text)
{
    QString plain = text;
    // Every comma goes wherever it sits, so "1,2,3" reads as 123.
    plain.remove(QLatin1Char(','));
    return zPBComProc::CDblSafe(plain);
}

// The leading number of a text: blanks ignored, reading stops at the first
// character that cannot continue a number; 0 when there is none.
double leadingNumber(const QString &text)
{
    QString compact;
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            compact += c;
    }
    // end marks how far the text reads as a number: an optional sign, then digits with at most one
    // point; for "-12.5.3" it stops before the second point, giving "-12.5".
    int end = 0;
    if (end < compact.size() && (compact[end] == QLatin1Char('-') || compact[end] == QLatin1Char('+')))
        ++end;
    bool point = false;
    while (end < compact.size() && (compact[end].isDigit() || (!point && compact[end] == QLatin1Char('.')))) {
        point = point || compact[end] == QLatin1Char('.');
        ++end;
    }
    return zPBComProc::CDblSafe(compact.left(end));
}

QString standardText(double v)
{
    return core::NumberText(v);
}

struct NumberParts
{
    int sign = 1;
    double integerValue = 0;
    double decimalValue = -1;
    QString integerText;
};

// Splits at the first point: integerText keeps the sign as written, integerValue is the whole part
// of the absolute value, decimalValue the digits after the point read as a number, or -1 when
// nothing follows it; "-12.05" gives "-12", 12 and 5.
NumberParts SplitNumberParts(const QString &text)
{
    NumberParts p;
    const double v = number(text);
    p.sign = v < 0 ? -1 : 1;
    const QString trimmed = text.trimmed();
    const qsizetype dot = trimmed.indexOf(QLatin1Char('.'));
    p.integerText = dot < 0 ? trimmed : trimmed.left(dot);
    p.integerValue = std::floor(std::abs(v));
    if (dot >= 0 && dot + 1 < trimmed.size())
        p.decimalValue = std::floor(std::abs(number(trimmed.mid(dot + 1))));
    return p;
}

// True only when a character follows the point, so "12." is false.
bool hasDecimalPart(const QString &text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    return dot >= 0 && dot + 1 < text.size();
}

} // namespace

zPBEditBox::zPBEditBox() : beep([] { QApplication::beep(); }) {}

// The text is remembered here so the first OnChange has something to compare an insertion with.
void zPBEditBox::setPrpControl(EditControl *control)
{
    m_control = control;
    m_previousText = m_control ? m_control->text() : QString();
    if (m_control)
        ApplyLimitText();
}

void zPBEditBox::setPrpMaxLengthANSI(std::int32_t bytes)
{
    m_maxLengthANSI = bytes;
    ApplyLimitText();
}

// A negative limit is stored as 0, so the later "> 0" checks skip it and the control gets its
// default limit.
void zPBEditBox::ApplyLimitText()
{
    if (!m_control)
        return;
    if (m_maxLengthANSI <= 0)
        m_maxLengthANSI = 0;
    m_control->setLimitText(m_maxLengthANSI);
}

// A code of 0 makes the caller drop the key; length refusals pass withBeep false and stay silent.
void zPBEditBox::refuse(std::int16_t &code, bool withBeep)
{
    code = 0;
    if (withBeep && prpBeepFlag && beep)
        beep();
}

// The text as it would be with the selection replaced by c: "1234" with "23" selected and '9'
// typed gives "194".
QString zPBEditBox::GetTextAfterKey(QChar c) const
{
    const QString text = m_control->text();
    const int start = m_control->selStart();
    return text.left(start) + c + text.mid(start + m_control->selLength());
}

// The previous guard value is restored, so a write inside OnValidate keeps that method's guard up.
void zPBEditBox::write(const QString &text)
{
    const bool guard = m_guard;
    m_guard = true;
    m_control->setText(text);
    m_guard = guard;
}

// Min and max both 0 means no range; a reversed range counts as none either.
bool zPBEditBox::rangeInForce() const
{
    return !(prpMin == 0 && prpMax == 0) && prpMin <= prpMax;
}

void zPBEditBox::OnKeyPress(std::int16_t &code)
{
    if (!m_control || code == 0)
        return;
    const QString text = m_control->text();
    const int selLength = m_control->selLength();
    // With grouping on, a backspace just after a comma only moves the caret before it, so the next
    // one deletes a digit.
    if (code == 8) {
        const int caret = m_control->selStart();
        if (prpNumeric && prpCommaFlag && selLength == 0 && caret > 0 && text[caret - 1] == QLatin1Char(',')) {
            code = 0;
            m_control->setSelStart(caret - 1);
        }
        return;
    }
    // Enter is swallowed silently in a single-line text box; combo boxes and multi-line boxes keep
    // it.
    if (code == 13) {
        if (m_control->className() == QStringLiteral("TextBox") && !m_control->multiLine())
            code = 0;
        return;
    }
    if (code == 27)
        return;
    // The cast back through uint16 restores characters above 32767 that arrive as negative codes.
    QChar c = QChar(char16_t(std::uint16_t(code)));
    // The point is always let through here so the texts prpCopyChr and prpCopyAllChr can be typed,
    // even in a numeric box.
    if (prpCopyFlag && c == QLatin1Char('.'))
        return;
    const QString candidate = GetTextAfterKey(c);
    if (prpMaxLength > 0) {
        const qsizetype length = selLength == 0 ? text.size() + 1 : candidate.size();
        if (length > prpMaxLength) {
            refuse(code, false);
            return;
        }
    }
    // Byte count does not depend on where c lands, so appending it is enough when nothing is
    // selected.
    if (m_maxLengthANSI > 0) {
        const QString fitting = selLength == 0 ? text + c : candidate;
        if (zPBComProc::AnsiByteLength(fitting) > m_maxLengthANSI) {
            refuse(code, false);
            return;
        }
    }
    if (!prpNumeric) {
        if ((!prpNonInputChr.isEmpty() && prpNonInputChr.contains(c))
            || (!prpInputChr.isEmpty() && !prpInputChr.contains(c)))
            refuse(code, true);
        return;
    }

    // A full-width digit, point or minus counts as its narrow form.
    const QString narrow = zPBComProc::StrConvSafe(QString(c), 8);
    if (narrow.size() == 1)
        c = narrow[0];
    // code is rewritten with the narrow character; the caller inserts it itself when it differs
    // from the key typed.
    code = std::int16_t(c.unicode());
    const QString selected = m_control->selText();
    // A second point is refused unless the selection being replaced holds the first: with "1.5",
    // selecting "5" and typing '.' is refused, selecting ".5" is not.
    if (c == QLatin1Char('.')) {
        if (!prpMinorityOK || (selLength == 0 && text.contains(QLatin1Char('.')))
            || (selLength > 0 && text.contains(QLatin1Char('.')) && !selected.contains(QLatin1Char('.')))) {
            refuse(code, true);
            return;
        }
    } else if (c == QLatin1Char('-')) {
        // A minus is refused when a range with min ≥ 0 is in force, and otherwise may only go at
        // the start or replace a selection holding the existing minus.
        bool refused = !prpMinusOK || (!(prpMin == 0 && prpMax == 0) && prpMin >= 0);
        if (!refused) {
            if (selLength == 0)
                refused = text.contains(QLatin1Char('-')) || m_control->selStart() != 0;
            else if (!text.contains(QLatin1Char('-')))
                refused = m_control->selStart() != 0;
            else
                refused = !selected.contains(QLatin1Char('-'));
        }
        if (refused) {
            refuse(code, true);
            return;
        }
    } else if (!QStringLiteral(".-0123456789").contains(c)) {
        refuse(code, true);
        return;
    }
    // Recomputed because c may have been narrowed since the first candidate.
    const QString typed = GetTextAfterKey(c);
    if (!ChkRangePrefix(typed, number(typed))) {
        refuse(code, true);
        return;
    }
    if (prpMinorityOK) {
        const qsizetype dot = typed.indexOf(QLatin1Char('.'));
        // Counts every character before the point, so with prpLeftNum 3, typing '4' after "123" is
        // refused.
        if (prpLeftNum > 0 && !typed.startsWith(QLatin1Char('.'))
            && (dot < 0 ? typed.size() : dot) > prpLeftNum) {
            refuse(code, true);
            return;
        }
        if (prpRightNum > 0 && dot >= 0 && typed.size() - dot - 1 > prpRightNum) {
            refuse(code, true);
            return;
        }
    }
}

// Tells whether t can still grow into a value within prpMin..prpMax. The text counts as complete
// once its whole part is as long as the longer whole part of the bounds, or t ends in a point;
// only then are values outside the bounds refused outright. For 100..500: "7" passes, "0" is
// refused, "700" is refused.
bool zPBEditBox::ChkRangePrefix(const QString &t, double v) const
{
    if (!prpNumeric || (prpMin == 0 && prpMax == 0) || prpMin > prpMax)
        return true;
    const QString s = standardText(v);
    const QString minText = standardText(prpMin);
    const QString maxText = standardText(prpMax);
    const NumberParts sp = SplitNumberParts(s);
    const NumberParts minP = SplitNumberParts(minText);
    const NumberParts maxP = SplitNumberParts(maxText);
    const qsizetype maxDigits = standardText(maxP.integerValue).size();
    const qsizetype minDigits = standardText(minP.integerValue).size();
    const qsizetype n = maxDigits > minDigits ? maxDigits : minDigits;
    const bool complete = sp.integerText.size() >= n || t.endsWith(QLatin1Char('.'));
    const double vInt = std::floor(std::abs(v));

    // A negative text cannot reach a range starting at 0 or above.
    if (s.startsWith(QLatin1Char('-')) && prpMin >= 0)
        return false;
    // A whole part of "0" can never grow to a min of 1 or more.
    if (prpMin >= 0 && prpMax >= 0 && minP.integerValue >= 1 && sp.integerText == QStringLiteral("0"))
        return false;
    if (complete && v < prpMin
        && !(hasDecimalPart(minText) && vInt == minP.integerValue && sp.decimalValue == -1))
        return false;
    // A lone minus reads as no negative value, so without this the next check would refuse the
    // first key of every entry in an all-negative range.
    if (t == QStringLiteral("-") && prpMax < 0)
        return true;
    if (!s.startsWith(QLatin1Char('-')) && prpMax < 0)
        return false;
    if (prpMin < 0 && prpMax < 0 && maxP.integerValue >= 2 && sp.integerText == QStringLiteral("-0"))
        return false;
    if (complete && v > prpMax
        && !(hasDecimalPart(maxText) && vInt == maxP.integerValue && sp.decimalValue == -1))
        return false;
    // More digits move a negative value down, so only min is final there: for -50..-20, "-3" stays
    // because "-35" fits.
    if (prpMin < 0 && prpMax < 0)
        return !(v < prpMin);
    // Likewise "3" stays for 20..50, as "35" fits; a range spanning zero checks both bounds.
    if (prpMin > 0 && prpMax > 0)
        return !(v > prpMax);
    return !(v < prpMin || v > prpMax);
}

void zPBEditBox::OnChange()
{
    if (!m_control || m_guard)
        return;
    m_guard = true;
    QString text = m_control->text();
    // Pasted text in a non-numeric box loses the excluded characters first, then keeps only the
    // allowed ones.
    if (!text.isEmpty()) {
        QString cleaned = text;
        if (!prpNumeric) {
            if (!prpNonInputChr.isEmpty()) {
                QString kept;
                for (QChar c : std::as_const(cleaned)) {
                    if (!prpNonInputChr.contains(c))
                        kept += c;
                }
                cleaned = kept;
            }
            if (!prpInputChr.isEmpty()) {
                QString kept;
                for (QChar c : std::as_const(cleaned)) {
                    if (prpInputChr.contains(c))
                        kept += c;
                }
                cleaned = kept;
            }
        }
        if (prpMaxLength > 0 && cleaned.size() > prpMaxLength)
            cleaned = cleaned.left(prpMaxLength);
        int caret = -1;
        // With one byte per character, a limit of 6 and "XYZ" pasted into "abcd" after "ab":
        // prefix 2, suffix 2, room 2, so "abXYcd" with the caret at 4.
        if (m_maxLengthANSI > 0 && zPBComProc::AnsiByteLength(cleaned) > m_maxLengthANSI) {
            // What came in (typed, pasted or committed) is cut to what fits;
            // the text that was there stays.
            const QString &before = m_previousText;
            qsizetype prefix = 0;
            while (prefix < before.size() && prefix < cleaned.size() && before[prefix] == cleaned[prefix])
                ++prefix;
            qsizetype suffix = 0;
            // Both counts stop short of the prefix, so prefix and suffix never overlap in either
            // text.
            while (suffix < before.size() - prefix && suffix < cleaned.size() - prefix
                   && before[before.size() - 1 - suffix] == cleaned[cleaned.size() - 1 - suffix])
                ++suffix;
            const QString kept = cleaned.left(prefix) + cleaned.right(suffix);
            const std::int32_t room = m_maxLengthANSI - zPBComProc::AnsiByteLength(kept);
            if (room >= 0) {
                const QString fits = LeftANSI(cleaned.mid(prefix, cleaned.size() - prefix - suffix), room);
                cleaned = cleaned.left(prefix) + fits + cleaned.right(suffix);
                caret = int(prefix + fits.size());
            } else {
                cleaned = LeftANSI(cleaned, m_maxLengthANSI);
            }
            if (prpBeepFlag && beep)
                beep();
        }
        // The guard is already up, so this setText does not re-enter OnChange.
        if (cleaned != text) {
            m_control->setText(cleaned);
            if (caret >= 0)
                m_control->setSelStart(caret);
            text = cleaned;
        }
    }
    if (prpNumeric && prpCommaFlag) {
        // The caret stays before the same digit.
        const QString current = m_control->text();
        // k counts the non-comma characters right of the caret; after regrouping the caret goes
        // before the k-th from the end: "1234" with the caret at 2 gives k 2 and caret 3 in
        // "1,234", still before '3'.
        int k = 0;
        for (int i = m_control->selStart(); i < current.size(); ++i) {
            if (current[i] != QLatin1Char(','))
                ++k;
        }
        const QString grouped = FormatComma(current);
        if (grouped != current)
            m_control->setText(grouped);
        int caret = int(grouped.size());
        if (k > 0) {
            int seen = 0;
            for (int i = int(grouped.size()) - 1; i >= 0; --i) {
                if (grouped[i] != QLatin1Char(',') && ++seen == k) {
                    caret = i;
                    break;
                }
            }
        }
        m_control->setSelStart(caret);
    }
    // Set on every change, even when emptied, so prpChanged reports any edit since focus.
    m_previousText = m_control->text();
    m_changed = true;
    m_guard = false;
}

// Starts the prpChanged count afresh for each visit.
void zPBEditBox::OnGotFocus()
{
    if (m_control)
        m_changed = false;
}

void zPBEditBox::formatOnDeparture()
{
    const QString text = m_control->text();
    if (prpCopyFlag && (text == prpCopyChr() || text == prpCopyAllChr()))
        return;
    if (!prpNumeric)
        return;
    // Regrouping comes before the fixed-decimal form, so that step reads the grouped text.
    if (prpCommaFlag)
        write(FormatComma(m_control->text()));
    if (!prpFormatFlag || (prpNullStringOK && m_control->text().isEmpty()) || prpRightNum <= 0)
        return;
    // "3.1" with prpRightNum 2 is written "3.10"; more than 20 decimals are capped at 20.
    const int decimals = prpRightNum > 20 ? 20 : int(prpRightNum);
    const double value = zPBCADProc::RoundEx(number(m_control->text()), decimals, 0);
    write(QString::number(value, 'f', decimals));
}

void zPBEditBox::OnLostFocus()
{
    if (m_control)
        formatOnDeparture();
}

void zPBEditBox::OnValidate(bool &cancel)
{
    if (!m_control)
        return;
    // done restores the guard on every exit, so the texts written here skip OnChange's cleaning.
    const bool guard = m_guard;
    m_guard = true;
    const auto done = [this, guard] { m_guard = guard; };
    QString text = m_control->text();
    if ((prpCopyFlag && (text == prpCopyChr() || text == prpCopyAllChr())) || (prpNullStringOK && text.isEmpty())) {
        done();
        return;
    }
    if (!prpNumeric) {
        if (text.isEmpty()) {
            // An empty text takes the default when there is one; otherwise validation is
            // cancelled.
            if (prpDefValue.isEmpty()) {
                cancel = true;
                done();
                return;
            }
            text = prpDefValue;
        }
        if (prpMaxLength > 0 && text.size() > prpMaxLength)
            text = text.left(prpMaxLength);
        if (m_maxLengthANSI > 0 && zPBComProc::AnsiByteLength(text) > m_maxLengthANSI)
            text = LeftANSI(text, m_maxLengthANSI);
        m_control->setText(text);
        done();
        return;
    }
    // Group separators never cut a number short: a pasted "12,000" is 12000.
    QString narrow = zPBComProc::StrConvSafe(text, 8);
    // Without grouping only the leading number counts: "12abc" gives 12.
    const double value = prpCommaFlag ? number(narrow) : leadingNumber(narrow.remove(QLatin1Char(',')));
    QString converted = standardText(value);
    if (prpCopyFlag && !prpMinorityOK && converted.contains(QLatin1Char('.')))
        converted = converted.left(converted.indexOf(QLatin1Char('.')));
    m_control->setText(converted);
    if (rangeInForce() && (value < prpMin || value > prpMax)) {
        if (prpDefValue.isEmpty()) {
            cancel = true;
            done();
            return;
        }
        // The default replaces an out-of-range value without being checked against the range
        // itself.
        m_control->setText(prpDefValue);
    }
    // Validation formats too; OnLostFocus formats again afterwards.
    formatOnDeparture();
    done();
}

bool zPBEditBox::ChkValid()
{
    bool cancel = false;
    OnValidate(cancel);
    return !cancel;
}

void zPBEditBox::CopySetting(zPBEditBox &t) const
{
    t.prpNumeric = prpNumeric;
    t.prpMaxLength = prpMaxLength;
    // Going through the setter also applies the limit to the target's control.
    t.setPrpMaxLengthANSI(m_maxLengthANSI);
    t.prpInputChr = prpInputChr;
    t.prpNonInputChr = prpNonInputChr;
    t.prpNullStringOK = prpNullStringOK;
    t.prpMinusOK = prpMinusOK;
    t.prpMinorityOK = prpMinorityOK;
    t.prpLeftNum = prpLeftNum;
    t.prpRightNum = prpRightNum;
    t.prpMin = prpMin;
    t.prpMax = prpMax;
    t.prpDefValue = prpDefValue;
    t.prpFormatFlag = prpFormatFlag;
    t.prpBeepFlag = prpBeepFlag;
    t.prpCommaFlag = prpCommaFlag;
    t.prpCopyFlag = prpCopyFlag;
}

QString zPBEditBox::FormatComma(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString t = text;
    const bool minus = t.startsWith(QLatin1Char('-'));
    if (minus)
        t.remove(0, 1);
    // The leading '1' ensures the grouping loop has a digit to start from; the comma it may leave
    // at the front is dropped later: "234" goes "1234", "1,234", ",234", then "234".
    t.prepend(QLatin1Char('1'));
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    QString integer = dot < 0 ? t : t.left(dot);
    // Commas are stripped from the whole part only; anything after the point is kept as typed.
    integer.remove(QLatin1Char(','));
    QString grouped;
    for (qsizetype i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += integer[i];
    }
    if (dot >= 0)
        grouped += t.mid(dot);
    grouped.remove(0, 1);
    if (grouped.startsWith(QLatin1Char(',')))
        grouped.remove(0, 1);
    return minus ? QLatin1Char('-') + grouped : grouped;
}

// Keeps the longest prefix that fits in bytes; a character crossing the limit is dropped whole,
// and a limit of 0 or less gives an empty text.
QString zPBEditBox::LeftANSI(const QString &text, int bytes)
{
    QString out;
    int used = 0;
    for (QChar c : text) {
        const int size = zPBComProc::AnsiByteLength(QString(c));
        if (used + size > bytes)
            break;
        used += size;
        out += c;
    }
    return out;
}
