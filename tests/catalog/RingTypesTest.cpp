/*
 * Checks the modVelkor ring-mark helpers against fixed tables: the mark built from size, type
 * code, NG flag and own text, each code's letter, and the order in which codes are displayed.
 */
#include "catalog/RingTypes.h"

#include <gtest/gtest.h>

namespace {

struct MarkCase
{
    double size;
    quint8 code;
    quint8 ng;
    const char *ownText;
    const char *expected;
};

TEST(RingTypes, MarksAreComposedFromSizeCodeAndOwnText)
{
    // Code 14 puts its letter before the size and 11 and 12 put theirs after it. Code 13 returns
    // the own text alone, and code 7 gives nothing.
    const MarkCase cases[] = {
        {150, 14, 0, "", "P150"},
        {150, 11, 0, "", "150R+S"},
        {150, 12, 0, "xyz", "150B+S"},
        {150, 13, 0, "ABC", "ABC"},
        {150, 7, 0, "", ""},
        {150, 15, 1, "", "NG_"},
        {150, 0, 0, "", "150"},
        {150, 16, 0, "", "150"},
        {150, 8, 1, "", "NG_150S"},
        {150, 8, 0, "", "150S"},
        {150, 14, 1, "", "NG_P150"},
        {187.5, 5, 0, "", "187.5A"},
        {250, 3, 0, "", "250S"},
        {100, 6, 0, "", "100B"},
        {100, 10, 0, "", "100B"},
    };
    for (const MarkCase &c : cases) {
        SCOPED_TRACE(std::string("code ") + std::to_string(c.code) + " size " + std::to_string(c.size));
        EXPECT_EQ(modVelkor::Get_RingMarkNG(c.size, c.code, c.ng, QString::fromUtf8(c.ownText)),
                  QString::fromUtf8(c.expected));
        // Get_RingMark takes no NG flag, so it is checked only on rows with ng 0.
        if (c.ng == 0) {
            EXPECT_EQ(modVelkor::Get_RingMark(c.size, c.code, QString::fromUtf8(c.ownText)),
                      QString::fromUtf8(c.expected));
        }
    }
}

TEST(RingTypes, LettersOfEveryCode)
{
    const char *letters[] = {"", "J", "C", "S", "M", "A", "B", "", "S", "R", "B", "R+S", "B+S", "", "P", "", ""};
    for (int code = 0; code <= 16; ++code)
        EXPECT_EQ(modVelkor::Get_TypeLetter(quint8(code)), QString::fromLatin1(letters[code])) << "code " << code;
    EXPECT_EQ(modVelkor::Get_TypeLetter(255), QString());
}

TEST(RingTypes, DisplayOrderPutsPAfterTheGeneratedSAndFreeTextLast)
{
    // The two 9s are discarded: the vector is refilled with 16 codes, while the returned value is
    // 15.
    QVector<quint8> order{9, 9};
    EXPECT_EQ(modVelkor::Get_TypeOrder(order), 15);
    EXPECT_EQ(order, (QVector<quint8>{0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 9, 11, 10, 12, 13, 15}));
}

} // namespace
