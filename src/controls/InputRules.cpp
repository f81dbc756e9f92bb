/*
 * Builds, once, a shared table of 32 configured zPBEditBox rule objects and four number-format
 * texts, kept in function-local statics and handed out read-only through Rules and FormatTexts.
 * InitInputRules must run before their entries are used; TermInputRules empties the rule slots
 * again. Rules 1 to 12 are set up as numeric, 13 to 23 as text, and 24 to 32 reuse earlier
 * settings and accept an empty string.
 */
#include "controls/InputRules.h"

#include "core/ComProc.h"

namespace modCtlInput {

namespace {

// Created on first call. The array has 33 slots so that rule numbers 1 to 32 index it directly.
std::array<std::unique_ptr<zPBEditBox>, 33> &rules()
{
    static std::array<std::unique_ptr<zPBEditBox>, 33> r;
    return r;
}

std::array<QString, 4> &texts()
{
    static std::array<QString, 4> t;
    return t;
}

// The decimals of the 9-digit format: a setting nothing assigns.
const std::int32_t kDecimalsNeverSet = 0;

// Turns a digit format into a pattern of zeros; a decimals count of 5 gives "0.00000", and 0 gives
// "0".
QString formatOf(const QString &digits)
{
    std::int32_t whole = 0, decimals = 0;
    zPBComProc::SplitDigitFormat(digits, whole, decimals);
    // left() stops at the ten zeros held, so a count above 10 still yields ten.
    return decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QStringLiteral("0000000000").left(decimals);
}

} // namespace

bool LngToBool(std::int32_t value)
{
    return value != 0;
}

void InitInputRules()
{
    auto &r = rules();
    // QString::number(0) makes this "9.0".
    const QString nine = QStringLiteral("9.") + QString::number(kDecimalsNeverSet);
    const auto numeric = [](zPBEditBox &e, const QString &digits, bool minus, bool decimalsFromDigits, double min,
                            double max) {
        std::int32_t whole = 0, decimals = 0;
        zPBComProc::SplitDigitFormat(digits, whole, decimals);
        e.prpNumeric = true;
        e.prpMinusOK = minus;
        // Decimals are allowed only when the caller asks and the format has a nonzero decimals
        // count.
        e.prpMinorityOK = decimalsFromDigits && LngToBool(decimals);
        e.prpLeftNum = whole;
        e.prpRightNum = decimals;
        e.prpMin = min;
        e.prpMax = max;
    };
    const auto text = [](zPBEditBox &e, std::int32_t bytes, const QString &nonInput, const QString &input,
                         bool nullOK) {
        e.setPrpMaxLengthANSI(bytes);
        e.prpNonInputChr = nonInput;
        e.prpInputChr = input;
        e.prpNullStringOK = nullOK;
    };
    // Slot 0 stays empty.
    for (int i = 1; i <= 32; ++i)
        r[i] = std::make_unique<zPBEditBox>();
    numeric(*r[1], nine, true, true, -10000000, 10000000);
    numeric(*r[2], nine, true, true, -360, 360);
    numeric(*r[3], QStringLiteral("4.0"), true, false, -360, 360);
    numeric(*r[4], QStringLiteral("2.0"), false, false, 0, 59);
    numeric(*r[5], QStringLiteral("8.5"), false, true, 0, 10000000);
    numeric(*r[6], QStringLiteral("8.0"), false, false, 0, 10000000);
    numeric(*r[7], QStringLiteral("10.0"), false, false, 0, 2147483647);
    numeric(*r[8], QStringLiteral("4.0"), false, false, 0, 9999);
    numeric(*r[9], QStringLiteral("3.1"), false, false, 0.1, 999.9);
    numeric(*r[10], QStringLiteral("2.0"), false, false, 0, 99);
    numeric(*r[11], QStringLiteral("4.0"), false, false, 0, 1000);
    numeric(*r[12], QStringLiteral("4.0"), false, false, 0, 1000);
    text(*r[13], 0, QString(), QString(), true);
    text(*r[14], 0, QString(), QString(), true);
    text(*r[15], 5, QString(), QString(), true);
    text(*r[16], 10, QString(), QString(), true);
    text(*r[17], 10, QStringLiteral("/"), QString(), true);
    text(*r[18], 20, QString(), QString(), true);
    text(*r[19], 20, QStringLiteral("/"), QString(), true);
    text(*r[20], 62, QString(), QString(), true);
    text(*r[21], 255, QString(), QString(), true);
    text(*r[22], 6, QString(), QStringLiteral("0123456789ABCDEFabcdef"), false);
    text(*r[23], 0, QString(), QStringLiteral("0123456789.,xX* "), false);
    // Pairs rules 24 to 28 with rules 1, 2, 5, 6 and 7 in that order, then lets each accept an
    // empty string.
    for (int row : {24, 25, 26, 27, 28}) {
        const int from = row == 24 ? 1 : row == 25 ? 2 : row == 26 ? 5 : row == 27 ? 6 : 7;
        r[from]->CopySetting(*r[row]);
        r[row]->prpNullStringOK = true;
    }
    r[22]->CopySetting(*r[29]);
    r[29]->prpNullStringOK = true;
    for (int row : {30, 31}) {
        r[10]->CopySetting(*r[row]);
        r[row]->prpNullStringOK = true;
    }
    // Rule 31 takes rule 10's settings through CopySetting, then is narrowed to two whole digits
    // and no decimals.
    r[31]->prpLeftNum = 2;
    r[31]->prpRightNum = 0;
    numeric(*r[32], QStringLiteral("8.5"), false, true, 0, 10000000);
    // The decimals count is overridden after numeric() ran, so prpMinorityOK keeps the value
    // computed from "8.5".
    r[32]->prpRightNum = 1;
    r[32]->prpNullStringOK = true;

    // The first two texts both come from the 9-digit format.
    texts() = {formatOf(nine), formatOf(nine), formatOf(QStringLiteral("8.5")), formatOf(QStringLiteral("3.1"))};
}

void TermInputRules()
{
    for (auto &r : rules())
        r.reset();
}

const std::array<std::unique_ptr<zPBEditBox>, 33> &Rules()
{
    return rules();
}

const std::array<QString, 4> &FormatTexts()
{
    return texts();
}

} // namespace modCtlInput
