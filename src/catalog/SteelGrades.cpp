/*
 * Three stateless lookups over fixed tables. Get_MaterialCode compares whole texts, Get_FValue
 * searches for fragments, and Get_StrengthText maps codes back to text. Codes 1, 3 and 5 all give
 * "400", so text to code to text drops the SS/SM/SN prefix.
 */
#include "catalog/SteelGrades.h"

#include <array>

namespace {

struct GradeCode
{
    const char *text;
    int code;
};

// In the order the texts are compared.
constexpr std::array<GradeCode, 12> kGradeCodes{{
    {"400", 1},
    {"490", 2},
    {"520", 7},
    {"550", 8},
    {"590", 9},
    {"490345", 10},
    {"SS400", 1},
    {"SS490", 2},
    {"SM400", 3},
    {"SM490", 4},
    {"SN400", 5},
    {"SN490", 6},
}};

struct FragmentF
{
    const char *fragment;
    double f;
};

// "490345" must be found before "490", whose F it would otherwise get.
constexpr std::array<FragmentF, 5> kFragments{{
    {"400", 235},
    {"490345", 345},
    {"490", 325},
    {"520", 355},
    {"550", 385},
}};

constexpr double kFOtherwise = 440;

} // namespace

double zKVComMaterialDummy::Get_FValue(const QString &gradeText) const
{
    // The first fragment found in array order wins. "SN490" holds "490" and gets 325, while
    // "490345" is tested first so it gets 345, not 325.
    for (const FragmentF &row : kFragments) {
        if (gradeText.contains(QLatin1String(row.fragment)))
            return row.f;
    }
    // An empty text or an unknown grade such as "590" falls through to 440.
    return kFOtherwise;
}

int zKVComMaterialDummy::Get_MaterialCode(const QString &gradeText) const
{
    for (const GradeCode &row : kGradeCodes) {
        // The comparison is exact, so "ss400" or "SS400 " gives 0.
        if (gradeText == QLatin1String(row.text))
            return row.code;
    }
    return 0;
}

QString zKVComMaterialDummy::Get_StrengthText(int code) const
{
    switch (code) {
    case 1:
    case 3:
    case 5: return QStringLiteral("400");
    case 2:
    case 4:
    case 6: return QStringLiteral("490");
    case 7: return QStringLiteral("520");
    case 8: return QStringLiteral("550");
    case 9: return QStringLiteral("590");
    case 10: return QStringLiteral("490345");
    default: return QString();
    }
}
