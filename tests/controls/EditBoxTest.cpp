/*
 * Drives the zPBEditBox engine through FakeBox, an in-memory EditControl that keeps the text,
 * caret and selection. Typing one key calls OnKeyPress, applies the key the engine leaves, then
 * calls OnChange. Pasting and setText skip the key filter and call only OnChange, so the engine
 * must correct such text afterwards. Box links the engine and the control both ways and counts
 * beeps. The tests cover range checks while typing, ChkValid conversion and defaults, comma
 * grouping, byte limits, character sets, key translation and decimal-point rules.
 */
#include "controls/EditBox.h"

#include "core/Text.h"

#include <gtest/gtest.h>

namespace {

using core::q;

// A text box as the engine sees it; typing goes through the key filter and
// then the change handling, as the control would do it.
class FakeBox : public EditControl
{
public:
    QString text() const override { return m_text; }
    void setText(const QString &text) override
    {
        m_text = text;
        // The caret moves to the end and the selection is cleared, as in a real box. OnChange runs
        // only once an engine is attached.
        m_caret = int(text.size());
        m_selLength = 0;
        if (engine)
            engine->OnChange();
    }
    int selStart() const override { return m_caret; }
    void setSelStart(int position) override
    {
        m_caret = position;
        m_selLength = 0;
    }
    int selLength() const override { return m_selLength; }
    QString selText() const override { return m_text.mid(m_caret, m_selLength); }
    QString className() const override { return q("TextBox"); }
    bool multiLine() const override { return false; }
    void setLimitText(int bytes) override { limit = bytes; }

    void select(int start, int length)
    {
        m_caret = start;
        m_selLength = length;
    }
    // Types one character; false when the engine cancelled it.
    bool type(QChar c)
    {
        // OnKeyPress takes the code by reference. The engine cancels a key by setting it to 0 or
        // swaps it for another, so the character inserted is the one left after the call.
        std::int16_t code = std::int16_t(c.unicode());
        engine->OnKeyPress(code);
        if (code == 0)
            return false;
        const QChar typed = QChar(char16_t(std::uint16_t(code)));
        // The typed character replaces any selection.
        m_text = m_text.left(m_caret) + typed + m_text.mid(m_caret + m_selLength);
        m_caret += 1;
        m_selLength = 0;
        engine->OnChange();
        return true;
    }
    QString typeAll(const char *keys)
    {
        for (QChar c : q(keys))
            type(c);
        return m_text;
    }
    void paste(const QString &text)
    {
        // No key filter runs here. Forbidden characters and text past the byte limit are removed
        // only by OnChange (12g4 becomes 124, abcdefg becomes abcde).
        m_text = m_text.left(m_caret) + text + m_text.mid(m_caret + m_selLength);
        m_caret += int(text.size());
        m_selLength = 0;
        engine->OnChange();
    }

    zPBEditBox *engine = nullptr;
    // -1 shows that setLimitText was never called.
    int limit = -1;

private:
    QString m_text;
    int m_caret = 0;
    int m_selLength = 0;
};

struct Box
{
    zPBEditBox engine;
    FakeBox box;
    int beeps = 0;

    Box()
    {
        // Beeps are counted instead of sounded, so the tests can assert how many keys were
        // refused.
        engine.beep = [this] { ++beeps; };
        box.engine = &engine;
        engine.setPrpControl(&box);
    }
    // Fields are set directly, so none of the engine's setters run.
    void numeric(double min, double max, bool decimals = false, bool minus = false)
    {
        engine.prpNumeric = true;
        engine.prpMin = min;
        engine.prpMax = max;
        engine.prpMinorityOK = decimals;
        engine.prpMinusOK = minus;
    }
};

} // namespace

TEST(EditBox, RangePrefixWhileTyping)
{
    // Each key is tried in turn and a refused key beeps once. In [1, 100], 500 stops at 50 because
    // no number starting 500 fits. The same keys 1.2 are cut to 1. in [1.5, 9] but kept in [1.5,
    // 10].
    const struct
    {
        double min, max;
        bool decimals, minus;
        const char *keys;
        const char *shown; // what stands after every key was tried
        int beeps;
    } cases[] = {
        {1, 100, false, false, "0", "", 1},
        {1, 100, false, false, "5", "5", 0},
        {1, 100, false, false, "500", "50", 1},
        {10, 100, true, false, "5.", "5", 1},
        {1.5, 9, true, false, "0", "", 1},
        {1.5, 9, true, false, "1.2", "1.", 1},
        {1.5, 9, true, false, "1.6", "1.6", 0},
        {1.5, 10, true, false, "1.2", "1.2", 0},
        {-100, -10, false, true, "-", "-", 0},
        {-100, -10, false, true, "-5", "-5", 0},
        {-100, -10, false, true, "-200", "-20", 1},
        {0, 100000, false, false, "1000000", "100000", 1},
        {0, 100, false, true, "-", "", 1}, // a minus with Min >= 0
    };
    for (const auto &c : cases) {
        Box b;
        b.numeric(c.min, c.max, c.decimals, c.minus);
        EXPECT_EQ(b.box.typeAll(c.keys), q(c.shown)) << c.keys << " in [" << c.min << ", " << c.max << "]";
        EXPECT_EQ(b.beeps, c.beeps) << c.keys;
    }
}

TEST(EditBox, ValidationConvertsChecksAndFormats)
{
    Box b;
    b.numeric(0, 100000);
    // Validation rewrites the text as the number it holds, dropping leading zeros.
    b.box.setText(q("000123"));
    EXPECT_TRUE(b.engine.ChkValid());
    EXPECT_EQ(b.box.text(), q("123"));

    // [1.5, 10]: 1.2 fails; with no default the focus stays and the box shows the value.
    Box range;
    range.numeric(1.5, 10, true);
    range.box.setText(q("1.2"));
    EXPECT_FALSE(range.engine.ChkValid());
    EXPECT_EQ(range.box.text(), q("1.2"));
    // With a default, a failing value is replaced by it and the check passes.
    range.engine.prpDefValue = q("0");
    EXPECT_TRUE(range.engine.ChkValid());
    EXPECT_EQ(range.box.text(), q("0"));

    // Fixed decimals on departure; an empty box without NullStringOK ends 0.000.
    Box fixed;
    // With Min and Max both 0, both 2.5 and the pasted 12000 are accepted.
    fixed.numeric(0, 0, true);
    fixed.engine.prpFormatFlag = true;
    fixed.engine.prpRightNum = 3;
    fixed.box.setText(q("2.5"));
    fixed.engine.OnLostFocus();
    EXPECT_EQ(fixed.box.text(), q("2.500"));
    fixed.box.setText(QString());
    EXPECT_TRUE(fixed.engine.ChkValid());
    EXPECT_EQ(fixed.box.text(), q("0.000"));

    // A pasted number with separators is read whole, also without the comma mode.
    Box pasted;
    pasted.numeric(0, 0);
    pasted.box.paste(q("12,000"));
    EXPECT_TRUE(pasted.engine.ChkValid());
    EXPECT_EQ(pasted.box.text(), q("12000"));

    // Text box: empty without default keeps the focus.
    Box text;
    // A box that is not numeric, with no default and no NullStringOK, fails when empty.
    EXPECT_FALSE(text.engine.ChkValid());
    text.engine.prpDefValue = q("G1");
    EXPECT_TRUE(text.engine.ChkValid());
    EXPECT_EQ(text.box.text(), q("G1"));
}

TEST(EditBox, CommaMode)
{
    // Only the integer digits are grouped. Text that already has commas, a lone minus, a bare
    // fraction and 007 come back unchanged.
    EXPECT_EQ(zPBEditBox::FormatComma(q("1234.5")), q("1,234.5"));
    EXPECT_EQ(zPBEditBox::FormatComma(q("1000000")), q("1,000,000"));
    EXPECT_EQ(zPBEditBox::FormatComma(q("007")), q("007"));
    EXPECT_EQ(zPBEditBox::FormatComma(q("-")), q("-"));
    EXPECT_EQ(zPBEditBox::FormatComma(q(".5")), q(".5"));
    EXPECT_EQ(zPBEditBox::FormatComma(q("1,234.5")), q("1,234.5"));

    Box b;
    b.numeric(0, 0, true);
    b.engine.prpCommaFlag = true;
    EXPECT_EQ(b.box.typeAll("1234567"), q("1,234,567"));
    // The caret stays at the end: 1,234,567 has 9 characters.
    EXPECT_EQ(b.box.selStart(), 9);

    Box insert;
    insert.numeric(0, 0);
    insert.engine.prpCommaFlag = true;
    insert.box.setText(q("12,345"));
    insert.box.setSelStart(3); // before the 3
    insert.box.type(QLatin1Char('9'));
    // Inserting 9 at position 3 of 12,345 regroups the text. The caret moves to position 4, so it
    // stays just before the 3.
    EXPECT_EQ(insert.box.text(), q("129,345"));
    EXPECT_EQ(insert.box.text().mid(insert.box.selStart(), 1), q("3"));

    Box format;
    format.numeric(0, 0, true);
    format.engine.prpCommaFlag = true;
    format.engine.prpFormatFlag = true;
    format.engine.prpRightNum = 2;
    format.box.setText(q("1,234.5"));
    EXPECT_TRUE(format.engine.ChkValid());
    // When the value is formatted with fixed decimals, the commas are removed and the fraction is
    // padded: 1,234.5 becomes 1234.50.
    EXPECT_EQ(format.box.text(), q("1234.50"));
}

TEST(EditBox, LengthsAndCharacterSets)
{
    Box bytes;
    // The byte limit is passed on to the control through setLimitText.
    bytes.engine.setPrpMaxLengthANSI(5);
    EXPECT_EQ(bytes.box.limit, 5);
    EXPECT_EQ(bytes.box.typeAll("ab梁"), q("ab梁"));
    // A second 梁 would pass 5 bytes. It is cancelled with no beep, unlike a key outside the
    // character set.
    EXPECT_FALSE(bytes.box.type(QChar(0x6881)));
    EXPECT_EQ(bytes.beeps, 0);
    Box paste;
    paste.engine.setPrpMaxLengthANSI(5);
    paste.box.paste(q("abcdefg"));
    EXPECT_EQ(paste.box.text(), q("abcde"));
    Box none;
    none.engine.setPrpMaxLengthANSI(0);
    EXPECT_EQ(none.box.limit, 0); // the platform's default limit, never zero characters

    Box hex;
    // Only listed characters may be typed. A paste is filtered after the fact, which drops the g.
    hex.engine.prpInputChr = q("0123456789ABCDEFabcdef");
    EXPECT_FALSE(hex.box.type(QLatin1Char('g')));
    EXPECT_EQ(hex.beeps, 1);
    hex.box.paste(q("12g4"));
    EXPECT_EQ(hex.box.text(), q("124"));

    // Enter is cancelled in a single-line box; a full-width digit arrives narrow.
    Box keys;
    keys.numeric(0, 0);
    std::int16_t enter = 13;
    // The engine zeroes the Enter code, which cancels the key.
    keys.engine.OnKeyPress(enter);
    EXPECT_EQ(enter, 0);
    std::int16_t wide = std::int16_t(0xFF15); // full-width 5
    keys.engine.OnKeyPress(wide);
    EXPECT_EQ(wide, '5');

    // The copy markers survive in a box without decimals.
    Box copy;
    copy.numeric(0, 10);
    copy.engine.prpCopyFlag = true;
    // Two points are kept and pass validation even though decimals are off.
    EXPECT_EQ(copy.box.typeAll(".."), q(".."));
    EXPECT_TRUE(copy.engine.ChkValid());
    EXPECT_EQ(copy.box.text(), q(".."));

    // A second point, or one with only a digit selected, is refused.
    Box point;
    point.numeric(0, 0, true);
    point.box.typeAll("1.5");
    EXPECT_FALSE(point.box.type(QLatin1Char('.')));
    // Selecting just the 5 leaves the existing point, so a new point is still refused.
    point.box.select(2, 1);
    EXPECT_FALSE(point.box.type(QLatin1Char('.')));
    // The selection covers the point itself, so typing a new point replaces it.
    point.box.select(0, 3);
    EXPECT_TRUE(point.box.type(QLatin1Char('.')));
}
