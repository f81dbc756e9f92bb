#include "controls/EditBoxWrapper.h"
#include "controls/EnterNavigation.h"
#include "controls/InputRules.h"
#include "support/WidgetApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <QInputMethodEvent>
#include <QClipboard>
#include <QPlainTextEdit>

namespace {

void ensureApp()
{
    testsupport::widgetApp();
}

// A shown, active window whose children take the focus as on a screen.
class Window : public ::testing::Test
{
protected:
    void SetUp() override
    {
        layout = new QVBoxLayout(&form);
    }
    template <class W>
    W *add(const char *name)
    {
        auto *w = new W(&form);
        w->setObjectName(QString::fromUtf8(name));
        layout->addWidget(w);
        return w;
    }
    void show()
    {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void focus(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    struct AppReady
    {
        AppReady() { ensureApp(); }
    } ready; // before the form
    QWidget form;
    QVBoxLayout *layout = nullptr;
};

TEST_F(Window, TextBoxValidatesBeforeTheFocusLeaves)
{
    auto *box = add<QLineEdit>("txtValue");
    auto *other = add<QLineEdit>("txtOther");
    auto *help = add<QLineEdit>("txtHelp");
    controls::setCausesValidation(help, false);
    cls_fenEditBox wrapper;
    wrapper.setPrpTextBox(box);
    wrapper.setPrpNumeric(true);
    wrapper.setPrpMin(10);
    wrapper.setPrpMax(100);
    wrapper.engine().beep = [] {};
    QStringList raised;
    QObject::connect(&wrapper, &cls_fenEditBox::Validate, [&](const QString &t) { raised << t; });
    show();

    focus(box);
    QTest::keyClicks(box, QStringLiteral("500"));
    EXPECT_EQ(box->text(), QStringLiteral("50")); // the third digit cannot lead into the range
    box->setText(QStringLiteral("5"));

    // Out of range, no default: the focus comes back and nothing is raised.
    focus(other);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(raised.isEmpty());
    EXPECT_FALSE(controls::ValidateControls(&form));
    EXPECT_TRUE(raised.isEmpty());

    // A control that causes no validation takes the focus without a check.
    focus(help);
    EXPECT_EQ(QApplication::focusWidget(), help);
    EXPECT_TRUE(raised.isEmpty());

    // Coming back selects the whole text; a valid value then leaves once.
    focus(box);
    EXPECT_EQ(box->selectedText(), QStringLiteral("5"));
    QTest::keyClicks(box, QStringLiteral("50"));
    EXPECT_TRUE(controls::ValidateControls(&form));
    focus(other);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(raised, QStringList{QStringLiteral("50")});
}

TEST_F(Window, EnterIsSwallowedInASingleLineBox)
{
    auto *box = add<QLineEdit>("txtValue");
    cls_fenEditBox wrapper;
    wrapper.setPrpTextBox(box);
    int returns = 0;
    QObject::connect(box, &QLineEdit::returnPressed, [&] { ++returns; });
    show();
    focus(box);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(returns, 0);
}

TEST_F(Window, ComboRaisesOnValidationAndOnDeparture)
{
    auto *combo = add<QComboBox>("cboSize");
    auto *other = add<QLineEdit>("txtOther");
    combo->addItems({QStringLiteral("H-400x200x8x13"), QStringLiteral("H-500x200x10x16")});
    cls_fenEditBox wrapper;
    wrapper.setPrpComboBox(combo);
    wrapper.setPrpNullStringOK(true);
    QStringList raised;
    QObject::connect(&wrapper, &cls_fenEditBox::Validate, [&](const QString &t) { raised << t; });
    show();

    focus(combo);
    combo->setEditText(QStringLiteral("H-600"));
    focus(other);
    EXPECT_EQ(raised, (QStringList{QStringLiteral("H-600"), QStringLiteral("H-600")}));
    EXPECT_EQ(combo->count(), 2); // typed text never becomes an item
}

// Enter walks the registered order, option and check-box groups count as one
// stop, disabled or hidden controls are passed over.
TEST_F(Window, EnterNavigationFollowsTheOrderAndItsGroups)
{
    auto *first = add<QLineEdit>("txtFirst");
    auto *optA = add<QRadioButton>("optA");
    auto *optB = add<QRadioButton>("optB");
    auto *chk1 = add<QCheckBox>("chkOne");
    auto *chk2 = add<QCheckBox>("chkTwo");
    auto *own = add<QCheckBox>("chkOwn");
    auto *combo = add<QComboBox>("cboKind");
    auto *last = add<QLineEdit>("txtLast");
    auto *off = add<QLineEdit>("txtOff");
    off->setEnabled(false);
    optB->setChecked(true);

    zPBCRInput nav;
    EXPECT_FALSE(nav.KeyDown(Qt::Key_Return, Qt::NoModifier)); // no entries
    nav.SetControlBox(first, 0);
    nav.SetControlBox(optA, 1);
    nav.SetControlBox(optB, 1);
    nav.SetControlBox(chk1, 0);
    nav.SetControlBox(chk2, 0);
    nav.SetControlBox(own, 5);
    nav.SetControlBox(combo, 0);
    nav.SetControlBox(last, 0);
    nav.SetControlBox(off, 0);
    EXPECT_EQ(nav.entry(2).typeName, QStringLiteral("OptionButton"));
    EXPECT_EQ(nav.entry(7).typeName, QStringLiteral("ComboBox"));
    show();

    const auto enter = [&](Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const bool handled = nav.KeyDown(Qt::Key_Return, mods);
        QApplication::processEvents();
        return handled;
    };
    focus(first);
    EXPECT_TRUE(enter());
    EXPECT_EQ(QApplication::focusWidget(), optB); // the group's selected option
    EXPECT_TRUE(enter());
    EXPECT_EQ(QApplication::focusWidget(), chk1);
    EXPECT_TRUE(enter());
    EXPECT_EQ(QApplication::focusWidget(), own); // chkTwo shares chkOne's stop
    EXPECT_TRUE(enter());
    EXPECT_EQ(QApplication::focusWidget(), combo);
    EXPECT_TRUE(enter());
    EXPECT_EQ(QApplication::focusWidget(), last);
    EXPECT_TRUE(enter());
    EXPECT_EQ(QApplication::focusWidget(), first); // the disabled box is passed over, the order wraps

    EXPECT_TRUE(enter(Qt::ShiftModifier));
    EXPECT_EQ(QApplication::focusWidget(), last);
    EXPECT_FALSE(nav.KeyDown(Qt::Key_Return, Qt::ControlModifier));
    EXPECT_FALSE(nav.KeyDown(Qt::Key_Tab, Qt::NoModifier));
    EXPECT_EQ(QApplication::focusWidget(), last);

    // A box that refuses its value keeps the focus.
    cls_fenEditBox wrapper;
    wrapper.setPrpTextBox(last);
    wrapper.setPrpNumeric(true);
    wrapper.setPrpMin(10);
    wrapper.setPrpMax(20);
    wrapper.engine().beep = [] {};
    last->setText(QStringLiteral("3"));
    EXPECT_TRUE(enter());
    EXPECT_EQ(QApplication::focusWidget(), last);
}

TEST(ComboHelpers, ListModesAndLookUps)
{
    ensureApp();
    QComboBox combo;
    const QStringList texts = {QString(), QStringLiteral("S造"), QStringLiteral("SRC造")};
    const QList<std::int32_t> data = {0, 10, 20};
    struct Case
    {
        int mode;
        QString first;
        int count;
    };
    for (const Case &c : {Case{0, QStringLiteral("S造"), 2}, Case{1, QStringLiteral("0 - S造"), 2},
                          Case{2, QStringLiteral("1 - S造"), 2}, Case{3, QStringLiteral("10 - S造"), 2},
                          Case{4, QString(), 0}}) {
        zPBCtlProc::SetComboList(&combo, texts, data, 2, c.mode);
        EXPECT_EQ(combo.count(), c.count) << c.mode;
        EXPECT_EQ(combo.itemText(0), c.first) << c.mode;
    }
    zPBCtlProc::SetComboList(&combo, texts, data, 2, 0);
    EXPECT_EQ(zPBCtlProc::GetComboIndexByData(&combo, 20), 1);
    EXPECT_EQ(zPBCtlProc::GetComboIndexByData(&combo, 30), -1);
    EXPECT_EQ(zPBCtlProc::GetComboIndexByText(&combo, QStringLiteral("S造")), 0);
    EXPECT_EQ(zPBCtlProc::GetComboIndexByText(&combo, QStringLiteral("RC造")), -1);
}

} // namespace

namespace {

TEST(InputRules, BuiltAtStartAndReleased)
{
    modCtlInput::InitInputRules();
    const auto &r = modCtlInput::Rules();
    EXPECT_EQ(modCtlInput::FormatTexts(),
              (std::array<QString, 4>{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0.00000"),
                                      QStringLiteral("0.0")}));
    ASSERT_TRUE(r[1] && r[32]);
    EXPECT_EQ(r[1]->prpLeftNum, 9);
    EXPECT_FALSE(r[1]->prpMinorityOK);
    EXPECT_TRUE(r[5]->prpMinorityOK);
    EXPECT_EQ(r[32]->prpRightNum, 1);
    EXPECT_TRUE(r[32]->prpNullStringOK);
    EXPECT_EQ(r[29]->prpInputChr, r[22]->prpInputChr);
    EXPECT_FALSE(r[22]->prpNullStringOK);
    EXPECT_TRUE(r[29]->prpNullStringOK);
    EXPECT_EQ(r[31]->prpLeftNum, 2);
    EXPECT_EQ(r[30]->prpMax, 99);
    modCtlInput::TermInputRules();
    EXPECT_FALSE(r[1]);
    EXPECT_EQ(modCtlInput::FormatTexts()[3], QStringLiteral("0.0")); // the texts stay
}

} // namespace

namespace {

// Text an input method commits goes through the box's rules exactly as the
// same characters typed one key at a time: full-width digits narrowed, kana
// refused in a numeric box, the range-prefix test applied.
TEST_F(Window, InputMethodCommitsObeyTheRulesAsTyping)
{
    show();
    struct Case
    {
        QString text;
        bool numeric; // else a text box of 4 bytes
    };
    const Case cases[] = {{QStringLiteral("５０"), true},     {QStringLiteral("あ５００"), true},
                          {QStringLiteral("12"), true},       {QStringLiteral("9９9"), true},
                          {QStringLiteral("かな"), true},     {QStringLiteral("あいう"), false},
                          {QStringLiteral("aあｂ1"), false}};
    for (const auto &[text, numeric] : cases) {
        QLineEdit typed(&form), committed(&form);
        layout->addWidget(&typed);
        layout->addWidget(&committed);
        cls_fenEditBox typing, composing;
        int beeps[2] = {0, 0};
        for (auto [wrapper, box, count] :
             {std::tuple{&typing, &typed, &beeps[0]}, std::tuple{&composing, &committed, &beeps[1]}}) {
            wrapper->setPrpTextBox(box);
            wrapper->setPrpNumeric(numeric);
            if (numeric) {
                wrapper->setPrpMin(1);
                wrapper->setPrpMax(100);
            } else {
                wrapper->setPrpMaxLengthANSI(4);
            }
            wrapper->engine().beep = [count] { ++*count; };
        }
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &typed, Qt::Key_A, QString(c), Qt::NoModifier);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&committed, &commit);
        EXPECT_EQ(committed.text(), typed.text()) << text.toStdString();
        EXPECT_EQ(committed.cursorPosition(), typed.cursorPosition()) << text.toStdString();
        EXPECT_EQ(beeps[1], beeps[0]) << text.toStdString();
    }
}

} // namespace

namespace {

// A paste over the byte limit keeps the text already there and takes of the
// pasted text what fits; with no room left nothing changes and the box beeps.
TEST_F(Window, PasteIsCutToTheByteLimitKeepingTheText)
{
    struct Case
    {
        const char *before;
        int caret;
        const char *pasted;
        const char *after;
        int caretAfter;
        int beeps;
    };
    const Case cases[] = {
        {"ab", 1, "あいう", "aあb", 2, 1},
        {"abcde", 5, "x", "abcde", 5, 1},
        {"ab", 2, "cd", "abcd", 4, 0},
    };
    show();
    for (const Case &c : cases) {
        QLineEdit box(&form);
        layout->addWidget(&box);
        cls_fenEditBox wrapper;
        wrapper.setPrpTextBox(&box);
        wrapper.engine().setPrpMaxLengthANSI(5);
        int beeps = 0;
        wrapper.engine().beep = [&] { ++beeps; };
        box.setText(QString::fromUtf8(c.before));
        box.setCursorPosition(c.caret);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        box.paste();
        EXPECT_EQ(box.text(), QString::fromUtf8(c.after)) << c.before << " + " << c.pasted;
        EXPECT_EQ(box.cursorPosition(), c.caretAfter) << c.before << " + " << c.pasted;
        EXPECT_EQ(beeps, c.beeps) << c.before << " + " << c.pasted;
    }
}

} // namespace

namespace {

// A multi-line box: Enter starts a line the rules see and count as CR LF;
// the byte limit holds over the lines. The clipboard keys work in the boxes.
TEST_F(Window, MultiLineBoxCountsLineEndsAndKeepsTheClipboardKeys)
{
    auto *notes = add<QPlainTextEdit>("txtNotes");
    auto *value = add<QLineEdit>("txtValue");
    cls_fenEditBox multi, single;
    multi.setPrpMultiLineBox(notes);
    multi.setPrpMaxLengthANSI(6);
    int beeps = 0;
    multi.engine().beep = [&] { ++beeps; };
    single.setPrpTextBox(value);
    single.setPrpNumeric(true);
    single.engine().beep = [] {};
    show();

    focus(notes);
    QTest::keyClicks(notes, QStringLiteral("ab"));
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, QStringLiteral("cd"));
    EXPECT_EQ(multi.engine().prpMaxLengthANSI(), 6);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("ab\ncd"));
    EXPECT_EQ(beeps, 0);
    QTest::keyClicks(notes, QStringLiteral("e")); // "ab" CR LF "cd" is all 6 bytes
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("ab\ncd"));

    // Copy from one box, paste into the numeric one with the keys.
    focus(value);
    QTest::keyClicks(value, QStringLiteral("123"));
    value->selectAll();
    QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
    value->setCursorPosition(3);
    QTest::keyClick(value, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(value->text(), QStringLiteral("123123"));
    value->selectAll();
    QTest::keyClick(value, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(value->text().isEmpty());
}

} // namespace
