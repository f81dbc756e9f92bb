/*
 * Checks zKVComMaterialDummy's three lookups: grade text to code, code to strength text, and grade
 * text to F value. A text matching no entry gets code 0 and an empty strength text, but still gets
 * an F value.
 */
#include "catalog/SteelGrades.h"

#include <gtest/gtest.h>

namespace {

struct GradeCase
{
    const char *text;
    int code;
    const char *strength;
    double f;
};

TEST(SteelGrades, CodeStrengthTextAndFOfGradeTexts)
{
    // F does not follow from the code alone. SM490A, sn400 and "400 " have code 0 but still give
    // 325 and 235, and the empty text gives 440.
    const GradeCase cases[] = {
        {"400", 1, "400", 235},
        {"490", 2, "490", 325},
        {"520", 7, "520", 355},
        {"550", 8, "550", 385},
        {"590", 9, "590", 440},
        {"490345", 10, "490345", 345},
        {"SS400", 1, "400", 235},
        {"SS490", 2, "490", 325},
        {"SM400", 3, "400", 235},
        {"SM490", 4, "490", 325},
        {"SN400", 5, "400", 235},
        {"SN490", 6, "490", 325},
        // Compared whole and case-sensitively: no suffix is stripped.
        {"SM490A", 0, "", 325},
        {"sn400", 0, "", 235},
        {"", 0, "", 440},
        {"400 ", 0, "", 235},
    };
    const zKVComMaterialDummy material;
    for (const GradeCase &c : cases) {
        SCOPED_TRACE(c.text);
        const int code = material.Get_MaterialCode(QString::fromLatin1(c.text));
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(material.Get_StrengthText(code), QString::fromLatin1(c.strength));
        EXPECT_EQ(material.Get_FValue(QString::fromLatin1(c.text)), c.f);
    }
}

TEST(SteelGrades, CodesOutsideTheTableHaveNoStrengthText)
{
    const zKVComMaterialDummy material;
    // Only codes 1 to 10 carry a strength text.
    for (int code : {-1, 0, 11, 255})
        EXPECT_EQ(material.Get_StrengthText(code), QString()) << code;
}

} // namespace
