/*
 * Gives, as text, the smallest centre distance of two catalogue rings: the factor times the mean
 * diameter, raised when the clear gap between their outer sizes falls short.
 */
#include "catalog/MinPitch.h"

#include "catalog/CatalogGlobals.h"
#include "core/CADProc.h"
#include "state/Globals.h"
#include "state/ModMain.h"

namespace {

bool isPModel(const RingRecord &ring)
{
    return ring.TypeCode == 14 || ring.TypeCode == 15;
}

// The size the pitch rule measures a ring by.
double outerSize(const RingRecord &ring)
{
    // S rings (code 8) are measured by their SP part's B1, P models by PD6, and all others by D3.
    if (ring.TypeCode == 8)
        return ring.SP.B1;
    if (isPModel(ring))
        return ring.PD6;
    return ring.D3;
}

} // namespace

namespace catalog {

QString minPitchText(const QString &mark1, const QString &mark2, int structure, const PitchFactors &factors)
{
    // Edition 17 measures the basic clear distance at 20 mm, older ones at 50.
    const double basicClear = gintVelkorSelectMode < 17 ? 50 : 20;

    RingRecord ring1;
    RingRecord ring2;
    if (gclsVelkor.Get_RingByMark(mark1, ring1) == 0 || gclsVelkor.Get_RingByMark(mark2, ring2) == 0)
        return QString();

    const double meanDiameter = (ring1.D + ring2.D) * 0.5;
    const double k = structure == 2 ? factors.ratioSRC : factors.ratioS;
    double pitch = k * meanDiameter;

    const double out1 = outerSize(ring1);
    const double out2 = outerSize(ring2);
    const double clear = pitch - out1 * 0.5 - out2 * 0.5;

    double requiredClear = basicClear;
    // A P model on either side replaces the basic clear with 2 x PW2 + 30, with PW2 taken from
    // ring1 when it is a P model.
    if (isPModel(ring1) || isPModel(ring2)) {
        const double w2 = isPModel(ring1) ? ring1.PW2 : ring2.PW2;
        requiredClear = 2 * w2 + 30;
    }

    // A shortfall below 0.01 mm is no shortfall.
    if (!zPBCADProc::ChkEqualTol(clear, requiredClear, 0.01) && clear < requiredClear)
        pitch = out1 * 0.5 + requiredClear + out2 * 0.5;

    return modMain::FormatRound3(pitch);
}

} // namespace catalog
