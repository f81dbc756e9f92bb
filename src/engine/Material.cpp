/*
 * Derives the strength F of a grade code by searching its strength text, ranks a web by its
 * width-thickness value against F, and sums flange and web strengths into a squash load. Calc_Ny
 * gets both strengths through Get_MaterialF. Calc_AxialRatio takes its Ny as given.
 */
#include "engine/Material.h"

#include "catalog/CatalogGlobals.h"
#include "core/ComProc.h"
#include "engine/CheckedMath.h"

#include <array>
#include <cmath>

namespace modVelkorCalc {

namespace {

// The kind is decided by the first fragment the strength text contains;
// "345" comes first so that "490345" is kind 6, not 2.
struct KindFragment
{
    const char *fragment;
    int kind;
};
constexpr std::array<KindFragment, 7> kKindFragments{{
    {"345", 6}, {"400", 1}, {"490", 2}, {"520", 3}, {"550", 4}, {"385", 4}, {"325", 2},
}};
constexpr int kNoFragmentKind = 5;

// F in N/mm² of kinds 1 to 6.
constexpr std::array<double, 7> kKindF{0, 235, 325, 355, 385, 440, 345};

} // namespace

int Get_MaterialF(int code, double &F)
{
    F = 0;
    const QString text = gobjMaterial.Get_StrengthText(code);
    // Kind 5 is the fallback when no fragment matches, so F is then 440.
    int kind = kNoFragmentKind;
    for (const KindFragment &k : kKindFragments) {
        if (text.contains(QLatin1String(k.fragment))) {
            kind = k.kind;
            break;
        }
    }
    F = kKindF[kind];
    return kind;
}

std::uint8_t Get_WebRank(double D, double tw, double tf, double F, int, double &value)
{
    // For example, D = 400, tf = 13 and tw = 8 give value 374 / 8 = 46.75. With F = 235 the factor
    // s is 1, so 46.75 ≤ 60 is rank 1.
    value = tw == 0 ? 0.0 : engine::checkedDiv(D - 2 * tf, tw);
    const double s = engine::checkedSqrt(engine::checkedDiv(235.0, F));
    if (value <= 60 * s)
        return 1;
    if (value <= 65 * s)
        return 2;
    if (value <= 71 * s)
        return 3;
    return 4;
}

QString Get_RankName(std::uint8_t rank)
{
    // 64 + 1 is the character code of 'A', so ranks 1 to 4 give the letters A to D.
    return QStringLiteral("F") + QChar(char16_t(64 + rank));
}

double Calc_Ny(const SectionRecord &section)
{
    double Ff = 0;
    double Fw = 0;
    Get_MaterialF(section.FlangeCode, Ff);
    // The web strength is looked up again only when its grade code differs from the flange's.
    if (section.WebCode == section.FlangeCode)
        Fw = Ff;
    else
        Get_MaterialF(section.WebCode, Fw);
    return (2 * section.B * section.Tf * Ff + (section.H - 2 * section.Tf) * section.Tw * Fw) / 1000;
}

double Calc_AxialRatio(const SectionRecord &section, const core::Variant &N, const core::Variant &Ny)
{
    const double n = zPBComProc::CDblSafe(N);
    const double ny = zPBComProc::CDblSafe(Ny);
    if (n == 0 || ny == 0)
        return 0;
    const double area = 2 * section.B * section.Tf + (section.H - 2 * section.Tf) * section.Tw;
    return std::fabs(n) * area / ny;
}

} // namespace modVelkorCalc
