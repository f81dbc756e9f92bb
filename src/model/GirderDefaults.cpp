/*
 * Sets a beam's default loads, criteria, hole limits and support code by its kind, taking several
 * values from gudtPara, and works out its tributary width. Chk_RatioSum tests a design point
 * against a capacity boundary.
 */
#include "model/GirderDefaults.h"

#include "core/CADProc.h"
#include "model/para/ParaRecord.h"

#include <cmath>

namespace VELKOR_Para {

namespace {

constexpr quint8 kMainGirder = 0;
constexpr quint8 kSubBeam = 1;
constexpr quint8 kCantilever = 2;

// Every step of Set_GirderDefault but the tributary width.
void setDefaultsByKind(GirderRecord &g)
{
    // 10000 stays only for a kind other than 0, 1 or 2; such a kind also keeps its load width and
    // deflection ratio.
    g.FloorLoad = 10000;
    g.UseFloorLoadW = gudtPara.UseFloorLoadW;
    g.UseCapacityW = gudtPara.bytDirect_Lambda;
    g.CapacityPct = gudtPara.dblDirect_Lambda;
    g.UseDeflectionW = gudtPara.bytDirect_Delta;

    g.MaxHoleMainU = 2;
    g.MaxHoleMainD = 3;
    g.MaxHoleMainDia = 700;
    g.MaxHoleSubU = 2;
    g.MaxHoleSubD = 3;
    g.MaxHoleSubDia = 700;
    g.JointCheck = 1;

    switch (g.Kind) {
    case kMainGirder:
        g.LoadWidth = g.Span;
        g.DeflectionRatio = gudtPara.dblDirect_Delta_1;
        g.UseMpLimit = gudtPara.bytUse_4;
        g.FloorLoad = gudtPara.NValue;
        break;
    case kSubBeam:
        g.LoadWidth = 3000;
        g.DeflectionRatio = gudtPara.dblDirect_Delta_1;
        g.FloorLoad = gudtPara.NValueBeam;
        break;
    case kCantilever:
        g.LoadWidth = g.Span;
        g.DeflectionRatio = gudtPara.dblDirect_Delta_2;
        g.FloorLoad = gudtPara.NValue;
        break;
    default:
        break;
    }
    // Runs last and fills only a support code of 0.
    Set_SupportCode(g);
}

} // namespace

void Set_GirderDefault(GirderRecord &girder)
{
    // Set before the defaults, which never touch it, so the width equals the span for any kind.
    girder.TributaryWidth = girder.Span;
    setDefaultsByKind(girder);
}

void Set_GirderDefault2(GirderRecord &girder)
{
    setDefaultsByKind(girder);
    Set_TributaryWidth(girder);
}

void Set_TributaryWidth(GirderRecord &girder)
{
    double width = 0;
    if (girder.Kind == kSubBeam)
        width = 3000;
    else if (girder.Kind == kCantilever)
        width = girder.Span;
    else
        width = girder.Span * 0.5;
    // Example: a main girder with span 7250 gets 3625; any kind other than 1 or 2 is halved the
    // same way.
    girder.TributaryWidth = zPBCADProc::RoundEx(width, 0, 0);
}

void Set_SupportCode(GirderRecord &girder)
{
    if (girder.SupportCode != 0)
        return;
    switch (girder.Kind) {
    case kMainGirder:
        girder.SupportCode = girder.OnePin != 0 ? 3 : 1;
        break;
    case kSubBeam:
        girder.SupportCode = 2;
        break;
    case kCantilever:
        girder.SupportCode = 4;
        break;
    default:
        break;
    }
}

bool Chk_RatioSum(double a, double b, double c, double d, double e)
{
    // The zero tests come first, so the divisions below never divide by 0.
    if (c == 0 || d == 0 || e == 0 || (a == 0 && b == 0))
        return true;
    // Example: a 50, b 40, c 100, d 80, e 100 gives 0.2 × 0.4 + 0.5 = 0.58, inside the region, so
    // true.
    const double sum = (c - d) / c * (b / e) + a / c;
    if (!std::isfinite(sum))
        return false;
    return !(sum > 1 || b > e);
}

bool IsZero(quint8 value)
{
    return value == 0;
}

} // namespace VELKOR_Para
