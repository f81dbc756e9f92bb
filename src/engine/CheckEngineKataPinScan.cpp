/*
 * Finds, for one pin hole, the whole-millimetre positions along a span where the curved ultimate
 * moment–shear check of two end-shear cases switches between passing and failing. The section,
 * ring and load state give the hole's moment and shear capacities and two end shears. A step walk
 * from 0 to L0 then compares the margin at each millimetre with the next and records each sign
 * change in fixed slots. Results are looked up in, and stored into, the check cache under a key
 * built from the inputs the walk reads, so a repeated call with equal values skips the walk.
 */
#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"
#include "engine/Edition.h"
#include "engine/EngineArithmetic.h"

#include "core/NumberText.h"
#include "core/VbMath.h"

#include <cmath>

using engine::checkedDiv;
using engine::checkedFinite;
using engine::checkedPow;
using namespace modVelkorCalc;

namespace {

constexpr double kRingF = 325.0; // ring plate and stick part

// Positions are whole millimetres of 16 bits, as the walk counts them.
qint16 wholeMillimetres(double value)
{
    // The walk and the cache key hold positions as 16-bit integers, so a dimension whose rounding
    // yields no such value ends the search with a fault instead of wrapping.
    const std::optional<std::int16_t> whole = core::RoundToInteger(value);
    if (!whole)
        throw engine::EngineFault("dimension beyond the position range of the one-pin search");
    return *whole;
}

enum class Model { R, B, RS, BS, Other };

// Only type codes 9 to 12 name a model; every other code maps to Other.
Model modelOf(quint8 typeCode)
{
    switch (typeCode) {
    case 9: return Model::R;
    case 10: return Model::B;
    case 11: return Model::RS;
    case 12: return Model::BS;
    default: return Model::Other;
    }
}

// One ultimate load case along the span: the moment and shear of the beam
// fixed at 0 and pinned at L under W with end shear Q, and the margin of the
// curved interaction.
struct UltimateCase
{
    double Q = 0;
    double L = 0;
    double W = 0;
    double Muh = 0;
    double Muhf = 0;
    double Quh = 0;
    double n = 0;

    // Shear at x mm from the fixed end, with x turned into metres: the end value 5/8 W L + Q falls
    // by W per metre; e.g. W = 10, L = 6, Q = -5 give 32.5 at 0 and 12.5 at 2000.
    double shear(int x) const { return 5.0 / 8.0 * W * L + Q - W * (x / 1000.0); }
    double margin(int x, double q) const
    {
        const double xi = x / 1000.0;
        const double m = (L - xi) * -Q + 5.0 / 8.0 * W * L * xi - W / 2.0 * xi * xi - W * L * L / 8.0;
        // The caller asks for a margin only when |q| <= Quh, so the inner base lies in [0, 1]: at
        // q = 0 the curve is 1 and the margin is Muh - |m|, while at |q| = Quh the curve is 0 and
        // the margin falls to Muhf - |m|.
        const double curve = checkedPow(1.0 - checkedPow(checkedDiv(std::abs(q), Quh), n), 1.0 / n);
        return checkedFinite(Muhf + (Muh - Muhf) * curve - std::abs(m));
    }
};

// The positions where the check of one case changes, recorded in the slots
// the case uses; -1 while a slot is empty.
struct Changes
{
    std::array<int, 9> at{-1, -1, -1, -1, -1, -1, -1, -1, -1};

    // Writes the first slot while it is empty and the later slot after that, so the later slot
    // keeps only the last change: record(0, 2, 120), then record(0, 2, 900) and record(0, 2, 1500)
    // leave at[0] = 120 and at[2] = 1500.
    void record(int first, int later, int x)
    {
        at[at[first] < 0 ? first : later] = x;
    }
    // Rising changes of the second case fill slots 4, 6 and 8 in turn; each change after the third
    // overwrites slot 8.
    void recordCase2Rising(int x)
    {
        if (at[4] < 0)
            at[4] = x;
        else if (at[6] < 0)
            at[6] = x;
        else
            at[8] = x;
    }
};

} // namespace

void CheckEngine::Scan_KataPinUltimate(const KataPinScanInput &in, KataPinPositions &positions)
{
    const EngineState &s = m_state;
    const SectionQuantities &sec = s.Section;
    const RingQuantities &ring = s.Ring;

    // Depth, width and hole diameter are rounded here, and the ratio and capacity formulas below
    // use the rounded values.
    const qint16 Di = wholeMillimetres(sec.D);
    const qint16 Bi = wholeMillimetres(sec.B);
    const qint16 di = wholeMillimetres(in.d);
    const double bF = sec.bF;
    const double twStar = checkedDiv(sec.Fw, bF) * sec.tw;
    const double wsp = ring.SP.Tb;
    const double tsp = ring.SP.Sb;
    const double wspStar = checkedDiv(kRingF, bF) * wsp;
    const double ks = engine::factorInForce(s.Load.ShearFactor);
    const double L0 = s.Work.L0;
    const double X = s.Shears.X1Metre;
    const quint8 typeCode = ring.Ring.TypeCode;

    CheckCacheKey key;
    key.KeyDepth = Di;
    key.KeyWidth = Bi;
    key.KeyTw = sec.tw;
    key.KeyTf = sec.tf;
    key.KeyR = sec.r;
    key.KeyH = sec.h;
    key.KeyFlangeF = bF;
    key.KeySpan = L0;
    key.KeyDiameter = di;
    key.KeyI = in.I;
    key.KeyTwScaled = twStar;
    key.KeyLoad = in.W;
    key.KeyX = X;
    key.KeyStickWidth = wsp;
    key.KeyStickWidthScaled = wspStar;
    key.KeyStickThick = tsp;
    key.KeyStickS1 = ring.SP.S1;
    key.KeyDPrime = s.Capacity.dDash;
    key.KeyCheckRatio = in.ku;
    key.KeyFh = sec.Fmin1;
    key.KeyShearInv = ks;
    key.KeyTypeCode = typeCode;
    key.KeyFlangeF2 = bF;
    key.KeyWebF = sec.Fw;
    key.KeyRingF = kRingF;
    key.KeyMue = in.Mue;
    key.KeyQueEdge = in.QueEdge;
    key.KeyMuef = in.Muef;
    key.KeyBs = ring.bs;
    key.KeyTR = ring.tR;
    key.KeyEdition = gintVelkorSelectMode;
    key.KeyIsSRC = s.Beam.IsSRC;
    // When the cache knows the key, the walk is skipped and positions holds what Find_CheckCache
    // gave.
    if (Find_CheckCache(key, positions))
        return;

    // The stick-only model has no ring plate to walk with: the candidate ends
    // as an error of the check, and nothing is stored.
    if (typeCode == 8)
        throw engine::EngineFault("stick-only model on the one-pin search");

    const Model model = modelOf(typeCode);
    // Editions below 17 on SRC beams take bs as it is; every other combination scales it by kRingF
    // / bF, like the stick width.
    const bool plainBs = gintVelkorSelectMode < 17 && s.Beam.IsSRC != 0;
    const double bsStar = plainBs ? ring.bs : checkedDiv(kRingF, bF) * ring.bs;
    // Only the R, B and RS models count a ring plate; BS and Other run with tR and bs at zero,
    // which removes the ring term of alpha and makes Mps zero.
    const bool ringPlate = model == Model::R || model == Model::B || model == Model::RS;
    const double tRk = ringPlate ? ring.tR : 0.0;
    const double bsk = ringPlate ? bsStar : 0.0;
    const double ku = in.ku;
    const double tf = sec.tf;
    const double h = sec.h;

    const double ratio = checkedDiv(double(di), double(Di));
    const double alpha = (1.0 - checkedDiv(checkedDiv(bsk * tRk, Bi - twStar), tf)) * (1.0 - ratio);
    // The polynomial gives beta = 0.39 at alpha = 0 and 1.01 at alpha = 1.
    const double beta = 1.86 * alpha * alpha * alpha - 3.77 * alpha * alpha + 2.53 * alpha + 0.39;
    // Example: d = 300 and D = 600 give ratio 0.5 and n = 0.75 × 0.5 + 1 = 1.375; ratio 0 gives n
    // = 2, ratio 1 gives n = 1.
    const double n = (1.0 - ratio * ratio) * (1.0 - ratio) + 1.0;
    const double outer = di / 2.0 + tRk;
    const double Mpw = (h * h - 4.0 * outer * outer) * 0.25 * twStar * bF / 1e6;
    const double Mps = (di + tRk) * (bsk * tRk) * bF / 1e6;
    const double Msp = (s.Capacity.dDash + tsp) * (wspStar * tsp) * bF / 1e6;
    const double Mf = (Bi - twStar) * beta * tf * (Di - tf) * bF / 1e6;
    const double Quh = (((Di - di) - 2.0 * tRk) * twStar + 2.0 * bsk * tRk) * bF / 1e3 / std::sqrt(3.0) * ku * ks;
    // The stick moment Msp adds to both capacities for every model except R and B.
    const bool stickPart = !(model == Model::R || model == Model::B);
    const double Muh = (Mpw + in.Muef + Mps + (stickPart ? Msp : 0.0)) * ku;
    const double Muhf = (Mf + (stickPart ? Msp : 0.0)) * ku;

    const double W = in.W;
    const double L = L0 / 1000.0;
    // Qm1 takes the larger and Qm2 the smaller of two candidate end shears; the two cases are
    // walked with these.
    const double Qm1 = Max2(-checkedDiv(W * L * L / 8.0 + X * X * W / 2.0 + in.Mue - 5.0 / 8.0 * W * L * X, L - X),
                            3.0 / 8.0 * W * L - in.QueEdge);
    const double Qm2 = Min2(checkedDiv(in.Mue - W * L * L / 8.0, L), in.QueEdge - 5.0 / 8.0 * W * L);
    // Every margin divides |q| by Quh, so a zero shear capacity stops the search before the walk.
    if (Quh == 0)
        throw engine::EngineFault("one-pin search without shear capacity");

    // The walk counts in 16 bits: x + 1 must stay representable.
    if (L0 >= 32767.0)
        throw engine::EngineFault("span beyond the position range of the one-pin search");

    const UltimateCase cases[2] = {{Qm1, L, W, Muh, Muhf, Quh, n}, {Qm2, L, W, Muh, Muhf, Quh, n}};
    Changes changes;
    // Each case carries the shear and, when it was needed, the margin of x + 1
    // into the next step.
    struct Carry
    {
        double q = 0;
        double margin = 0;
        bool marginKnown = false;
    } carry[2];
    for (int j = 0; j < 2; ++j)
        carry[j].q = cases[j].shear(0);

    // x runs over whole mm from 0 to L0 inclusive and is compared with x + 1, so the last pair
    // reaches L0 + 1.
    for (int x = 0; x <= L0; ++x) {
        const int next = x + 1;
        for (int j = 0; j < 2; ++j) {
            const UltimateCase &c = cases[j];
            const double q = carry[j].q;
            const double qNext = c.shear(next);
            // The margin at x is the "there" of the previous step when that step computed it,
            // which saves one evaluation per step.
            const bool marginKnown = carry[j].marginKnown;
            const double known = carry[j].margin;
            // The carry is reset before the shear test, so a skipped step passes on no margin and
            // the next step recomputes its own.
            carry[j] = {qNext, 0, false};
            // A pair where either shear exceeds Quh is left out, which also keeps the power base
            // of the margin within [0, 1]; no change is recorded across such a pair.
            if (std::abs(q) > Quh || std::abs(qNext) > Quh)
                continue;
            const double here = marginKnown ? known : c.margin(x, q);
            const double there = c.margin(next, qNext);
            carry[j].margin = there;
            carry[j].marginKnown = true;
            // A zero product counts as no change, so a margin that only touches 0 records nothing.
            if (here * there >= 0)
                continue;
            // A rising change from fail to pass records next, the first passing mm; a falling
            // change records x, the last passing mm.
            if (there > 0) {
                if (j == 0)
                    changes.record(1, 3, next);
                else
                    changes.recordCase2Rising(next);
            } else {
                if (j == 0)
                    changes.record(0, 2, x);
                else
                    changes.record(5, 7, x);
            }
        }
    }

    const QString span = core::NumberText(L0);
    for (int i = 0; i < 9; ++i)
        positions[i] = changes.at[i] < 0 ? QString() : QString::number(changes.at[i]);
    // Slots 0, 2, 5 and 7 hold falling ends; an unset one takes the span text, so a passing band
    // that never fails again ends at the span.
    for (int i : {0, 2, 5, 7}) {
        if (positions[i].isEmpty())
            positions[i] = span;
    }
    // Stored after the span defaults, so a later cache hit returns the same texts.
    Append_CheckCache(key, positions);
}
