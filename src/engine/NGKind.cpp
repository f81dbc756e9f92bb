/*
 * Converts between NG kinds and their texts through one table, scanned in order in both
 * directions. A kind missing from the table gives an empty text, and any other text gives Unknown.
 */
#include "engine/NGKind.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<NGKind, const char16_t *>, 12> kTexts{{
    {NGKind::None, u"なし"},
    {NGKind::Lh, u"Lh_NG"},
    {NGKind::BeamDepth, u"はり成NG"},
    {NGKind::Eccentricity, u"e_NG"},
    {NGKind::Pitch, u"P_NG"},
    {NGKind::PitchEdge, u"P'_NG"},
    {NGKind::Shear, u"Q_NG"},
    {NGKind::WidthThickness, u"幅厚比NG"},
    {NGKind::Plastic, u"塑性化_NG"},
    {NGKind::Axial, u"N_NG"},
    {NGKind::Unreinforced, u"無補強"},
    {NGKind::General, u"NG"},
}};

} // namespace

QString NGKindText(NGKind kind)
{
    for (const auto &[k, text] : kTexts) {
        if (k == kind)
            return QString::fromUtf16(text);
    }
    return QString();
}

NGKind ParseNGKind(QStringView text)
{
    for (const auto &[k, t] : kTexts) {
        // The match is exact: it is case-sensitive and nothing is trimmed.
        if (text == QStringView(t))
            return k;
    }
    return NGKind::Unknown;
}
