/*
 * Works out the windows along a span where a pin hole may sit so that the long-term check holds,
 * and, when AllTerms is set, also two short-term checks, two ultimate checks and their shear
 * limits. Each check becomes three allowed pieces from quadratic roots accepted inside fixed parts
 * of the span, or, for the ultimate checks, from the positions Scan_KataPinUltimate returns. The
 * common window is the largest of all lower bounds and the smallest of all upper bounds, including
 * end and shear limits. Checks with at least two restricting pieces are split: instead of bounding
 * the window they cut it into up to three zones. The windows are then walked mm by mm against the
 * long-term check, and the result leaves as limits, windows, a minimum, text and, when nothing
 * remains, code 17.
 */
#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"
#include "engine/EngineArithmetic.h"

#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"

#include <cmath>
#include <vector>

using engine::checkedDiv;
using namespace modVelkorCalc;

namespace {

// A root accepted inside [from, to] (bounds included), else the default;
// either way turned into mm, rounded up for a lower bound of an allowed
// piece and down for an upper bound.
enum class Rounding { Up, Down };

double toMillimetres(double metres, Rounding rounding)
{
    // Example: 1.2345 m is 1234.5 mm before rounding.
    const double mm = metres * 1000.0;
    return rounding == Rounding::Up ? RoundUp(mm) : IntPart(mm);
}

double accepted(bool real, double root, double from, double to, double fallback, Rounding rounding)
{
    // A complex pair or a root outside [from, to] gives way to fallback, which the callers set to
    // 0 for a piece start and to L for a piece end, so an unusable root leaves that side of the
    // piece open.
    const double value = (real && root >= from && root <= to) ? root : fallback;
    return toMillimetres(value, rounding);
}

// A shear or end limit: clamped into the span, then to mm.
double clampedLimit(double metres, double L, Rounding rounding)
{
    // Example: L = 6 with 7.2 m gives 6000 mm, and -0.3 m gives 0.
    const double value = metres > L ? L : (metres < 0 ? 0.0 : metres);
    return toMillimetres(value, rounding);
}

bool equalPosition(double a, double b)
{
    // Positions compared here are in mm.
    return zPBCADProc::ChkEqualTol(a, b, 0.001);
}

struct Piece
{
    double start = 0;
    double end = 0;
};

// One check as three allowed pieces along the span.
struct Check
{
    std::array<Piece, 3> pieces;
    bool split = false;

    // These bound the common window only for a check that is not split.
    double largestStart() const { return Max3(pieces[0].start, pieces[1].start, pieces[2].start); }
    double smallestEnd() const { return Min3(pieces[0].end, pieces[1].end, pieces[2].end); }
    // Split when at least two pieces restrict the span.
    void splitByPieces(double span)
    {
        int restricted = 0;
        for (const Piece &p : pieces) {
            // A piece restricts when it starts after 0 or ends before the span; e.g. [0, span],
            // [0, span], [1200, span] has one restricting piece and stays unsplit.
            if (p.start != 0 || !equalPosition(p.end, span))
                ++restricted;
        }
        split = restricted >= 2;
    }
};

// The long-term check |M|/Malh + |Q| kl <= 1 at x m of the span.
bool holdsLongTerm(const KataPinZoneInput &in, double kl, double x)
{
    const double L = in.L;
    // M and Q are the moment and shear of UltimateCase with end shear 0: 5/8 W L x - W/2 x² - W
    // L²/8 and 5/8 W L - W x.
    const double M = in.W / 2.0 * (1.25 * L * x - x * x) - in.W * L * L / 8.0;
    const double Q = in.W * (5.0 / 8.0 * L - x);
    // The 1e-9 slack keeps a position lying exactly on the boundary as holding.
    return std::abs(M) / in.Malh + std::abs(Q) * kl <= 1.0 + 1e-9;
}

// The bands of the long-term check are found in each third of the span; a
// band that runs across a third's bound loses its roots there, and the
// windows can then cover positions where the check fails. Each window is
// walked mm by mm and cut down to the parts where the check holds.
bool cutToLongTerm(const KataPinZoneInput &in, double kl, PlacementWindows &w)
{
    // Runs that hold are gathered from all windows, in window order.
    std::vector<std::pair<double, double>> kept;
    bool changed = false;
    for (int k = 1; k <= 3; ++k) {
        if (!w.isSet(k))
            continue;
        const double from = w.From[k];
        const double to = w.To[k];
        double start = -1;
        double previous = 0;
        bool cut = false;
        // The walk steps from the first whole mm not below from.
        for (double x = std::ceil(from); x <= to; x += 1.0) {
            if (holdsLongTerm(in, kl, x / 1000.0)) {
                if (start < 0)
                    start = x;
                previous = x;
            } else {
                cut = true;
                if (start >= 0)
                    kept.emplace_back(start == std::ceil(from) ? from : start, previous);
                start = -1;
            }
        }
        if (start >= 0)
            kept.emplace_back(start == std::ceil(from) ? from : start, previous == IntPart(to) ? to : previous);
        changed = changed || cut;
    }
    // When no window lost a position, w is left as it was.
    if (!changed)
        return false;
    // Runs fill slots 1 to 3 in order and runs after the third are dropped; a window where the
    // check never holds leaves no run.
    w = PlacementWindows{};
    for (std::size_t i = 0; i < kept.size() && i < 3; ++i) {
        w.Flag[i + 1] = 1;
        w.From[i + 1] = kept[i].first;
        w.To[i + 1] = kept[i].second;
    }
    return true;
}

QString number(double value)
{
    return zPBComProc::CStrSafe(value);
}

QString windowText(double from, double to)
{
    return number(from) + QStringLiteral("～") + number(to);
}

} // namespace

void CheckEngine::Chk_KataPinZone(const KataPinZoneInput &in, KataPinZoneResult &out, std::uint8_t &code)
{
    // Reset so every field not written below starts at its default, including Minimum, which
    // addWindow tests against 0.
    out = KataPinZoneResult{};
    const double L = in.L;
    const double W = in.W;
    const double span = L * 1000.0;

    KataPinPositions texts;
    // Without AllTerms the scan is skipped, texts keep their defaults and P stays all zero.
    if (in.AllTerms)
        Scan_KataPinUltimate(in.Scan, texts);

    // Boundary positions of the long-term and short-term checks.
    const double A = 5.0 / 8.0 * W * L;
    const double ks = checkedDiv(in.Mash - in.Mashf, in.Qash);
    // kl is the same shear weight that holdsLongTerm uses, so the long-term roots and the mm walk
    // test the same inequality.
    const double kl = checkedDiv(in.Malh - in.Malhf, in.Malh * in.Qalh);
    double x0 = 5.0 / 8.0 * L + checkedDiv(in.Qk1, W);
    // The negated test also sends a NaN to 0; x1 and x2 below likewise fall back to L.
    if (!(x0 > 0))
        x0 = 0;
    double x1 = 2.0 * checkedDiv(in.Qk2, W) + L / 4.0;
    if (!(x1 < L))
        x1 = L;
    double x2 = 5.0 / 8.0 * L + checkedDiv(in.Qk2, W);
    if (!(x2 < L))
        x2 = L;

    const double WL2 = W * L * L / 8.0;
    // e1 and e2, and likewise e4 and e5, differ only in the sign of their ks terms.
    const QuadraticRoots e1 = Solve_Quadratic(W / 2.0, -(A + in.Qk1) + ks * W,
                                              WL2 + L * in.Qk1 - (A + in.Qk1) * ks + in.Mash);
    const QuadraticRoots e2 = Solve_Quadratic(W / 2.0, -(A + in.Qk1) - ks * W,
                                              WL2 + L * in.Qk1 + (A + in.Qk1) * ks + in.Mash);
    const QuadraticRoots e3 = Solve_Quadratic(-W / 2.0, (A + in.Qk2) + ks * W,
                                              -WL2 - L * in.Qk2 - (A + in.Qk2) * ks + in.Mash);
    const QuadraticRoots e4 = Solve_Quadratic(W / 2.0, -(A + in.Qk2) + ks * W,
                                              WL2 + L * in.Qk2 - (A + in.Qk2) * ks + in.Mash);
    const QuadraticRoots e5 = Solve_Quadratic(W / 2.0, -(A + in.Qk2) - ks * W,
                                              WL2 + L * in.Qk2 + (A + in.Qk2) * ks + in.Mash);
    const QuadraticRoots e6 = Solve_Quadratic(-checkedDiv(W, 2.0 * in.Malh), kl * W + checkedDiv(A, in.Malh),
                                              -checkedDiv(W * L * L, 8.0 * in.Malh) - 5.0 / 8.0 * kl * W * L + 1.0);
    const QuadraticRoots e7 = Solve_Quadratic(checkedDiv(W, 2.0 * in.Malh), kl * W - checkedDiv(A, in.Malh),
                                              checkedDiv(W * L * L, 8.0 * in.Malh) - 5.0 / 8.0 * kl * W * L + 1.0);
    const bool rReal = in.cC2 * in.cC2 - 4.0 * in.cC1 * in.cC3 >= 0;
    // Example: L = 8 gives bounds of 2 m and 5 m, so the parts are [0, 2], [2, 5] and [5, 8].
    const double q1 = L / 4.0;
    const double q5 = 5.0 / 8.0 * L;
    const Rounding up = Rounding::Up;
    const Rounding down = Rounding::Down;

    // Piece starts take Plus roots and piece ends take Minus roots, each accepted only inside the
    // part it borders.
    const double pL1 = accepted(e6.Real, e6.Plus, 0, q1, 0, up);
    const double qL1 = accepted(e7.Real, e7.Minus, q1, q5, L, down);
    const double pL2 = accepted(e7.Real, in.rQPlus, q1, q5, 0, up);
    const double qL2 = accepted(rReal, in.rRMinus, q5, L, L, down);
    const double pL3 = accepted(rReal, in.rRPlus, q5, L, 0, up);
    const double qS1a = accepted(e1.Real, e1.Minus, 0, x0, L, down);
    const double pS1b = accepted(e1.Real, e1.Plus, 0, x0, 0, up);
    const double qS1b = accepted(e2.Real, e2.Minus, x0, L, L, down);
    const double pS1c = accepted(e2.Real, e2.Plus, x0, L, 0, up);
    const double pS2a = accepted(e3.Real, e3.Plus, 0, x1, 0, up);
    const double qS2a = accepted(e4.Real, e4.Minus, x1, x2, L, down);
    const double pS2b = accepted(e4.Real, e4.Plus, x1, x2, 0, up);
    const double qS2b = accepted(e5.Real, e5.Minus, x2, L, L, down);
    const double pS2c = accepted(e5.Real, e5.Plus, x2, L, 0, up);

    // Ultimate positions from the step search.
    std::array<double, 10> P{};
    if (in.AllTerms) {
        // P[1] to P[9] match slots 0 to 8 of the scan; P[0] is not read.
        for (int i = 0; i < 9; ++i)
            P[i + 1] = zPBComProc::CDblSafe(texts[i]);
    }

    // Shear and end limits.
    const double hL = clampedLimit(q5 + checkedDiv(in.Qalh, W), L, down);
    // Example: L = 6, W = 10 and Qalh = 20 give hL = 3.75 + 2 = 5.75 m, i.e. 5750 mm, and gL =
    // 1.75 m, i.e. 1750 mm, so long-term shear alone allows 1750 to 5750.
    const double hS1 = clampedLimit(q5 + checkedDiv(in.Qash + in.Qk1, W), L, down);
    const double hS2 = clampedLimit(q5 + checkedDiv(in.Qash + in.Qk2, W), L, down);
    const double hU1 = clampedLimit(q5 + checkedDiv(in.Quh + in.Qm1, W), L, down);
    const double hU2 = clampedLimit(q5 + checkedDiv(in.Quh + in.Qm2, W), L, down);
    const double gL = clampedLimit(q5 - checkedDiv(in.Qalh, W), L, up);
    const double gS1 = clampedLimit(q5 + checkedDiv(in.Qk1 - in.Qash, W), L, up);
    const double gS2 = clampedLimit(q5 + checkedDiv(in.Qk2 - in.Qash, W), L, up);
    const double gU1 = clampedLimit(q5 + checkedDiv(in.Qm1 - in.Quh, W), L, up);
    const double gU2 = clampedLimit(q5 + checkedDiv(in.Qm2 - in.Quh, W), L, up);
    // Example: D = 600 and d = 200 give max(50, 100) + 100 = 200 mm.
    const double e = toMillimetres((Max2(in.D / 12.0, 100.0) + in.d / 2.0) / 1000.0, up);
    // Waived removes only the start-side limit; the end limit always keeps e clear of the span
    // end.
    const double startLimit = in.Waived ? 0.0 : e;
    const double endLimit = span - e;

    // The five checks as pieces.
    Check LT{{{{pL1, qL1}, {pL2, qL2}, {pL3, span}}}};
    Check ST1{{{{0, qS1a}, {pS1b, qS1b}, {pS1c, span}}}};
    Check ST2{{{{pS2a, qS2a}, {pS2b, qS2b}, {pS2c, span}}}};
    // The third piece of UT1 is always [0, span], so it never restricts; when unsplit, UT1 bounds
    // the window by P[2] below and P[1] above.
    Check UT1{{{{0, P[1]}, {P[2], P[3]}, {0, span}}}};
    Check UT2{{{{P[5], P[6]}, {P[7], P[8]}, {P[9], span}}}};
    LT.splitByPieces(span);
    ST1.splitByPieces(span);
    ST2.splitByPieces(span);
    UT1.split = !in.AllTerms || !texts[3].isEmpty() || !equalPosition(P[3], span)
        || ((P[2] != 0 || !equalPosition(P[1], span)) && P[2] >= P[1]);
    // Without AllTerms both ultimate checks count as split, but they are gathered for zones only
    // with AllTerms, so then they limit nothing.
    UT2.split = !in.AllTerms || !texts[8].isEmpty() || !texts[6].isEmpty() || !equalPosition(P[8], span);

    // The window every check leaves.
    const auto lowerOf = [&](const Check &c, bool ultimate1) {
        // A split check adds 0 and span to the common bounds; its bands act through the zones
        // instead.
        if (c.split)
            return 0.0;
        return ultimate1 ? P[2] : c.largestStart();
    };
    const auto upperOf = [&](const Check &c, bool ultimate1) {
        if (c.split)
            return span;
        return ultimate1 ? P[1] : c.smallestEnd();
    };
    const bool all = in.AllTerms;
    // Without AllTerms only the long-term check, the end limits and the long-term shear limits
    // bound the window; the others contribute 0 and span.
    const double lowers[] = {lowerOf(LT, false),
                             all ? lowerOf(ST1, false) : 0.0,
                             all ? lowerOf(ST2, false) : 0.0,
                             all ? lowerOf(UT1, true) : 0.0,
                             all ? lowerOf(UT2, false) : 0.0,
                             startLimit,
                             gL,
                             all ? gS1 : 0.0,
                             all ? gS2 : 0.0,
                             all ? gU1 : 0.0,
                             all ? gU2 : 0.0};
    const double uppers[] = {upperOf(LT, false),
                             all ? upperOf(ST1, false) : span,
                             all ? upperOf(ST2, false) : span,
                             all ? upperOf(UT1, true) : span,
                             all ? upperOf(UT2, false) : span,
                             endLimit,
                             hL,
                             all ? hS1 : span,
                             all ? hS2 : span,
                             all ? hU1 : span,
                             all ? hU2 : span};
    const double lower = Max_Array(lowers);
    const double upper = Min_Array(uppers);

    // Zones between the bands of the split checks.
    std::vector<const Check *> split;
    split.reserve(5);
    if (LT.split)
        split.push_back(&LT);
    if (all) {
        for (const Check *c : {&ST1, &ST2, &UT1, &UT2}) {
            if (c->split)
                split.push_back(c);
        }
    }
    // clip sends an end below the window to 0 and an end above it to upper.
    const auto inside = [&](double v) { return lower <= v && v <= upper; };
    const auto clip = [&](double v) { return inside(v) ? v : (v < lower ? 0.0 : upper); };
    std::array<double, 3> zoneLower{lower, lower, lower};
    std::array<double, 2> zoneUpper{upper, upper};
    // Zone k starts at the latest start of piece k that lies inside the window, taken over all
    // split checks, and ends at their earliest clipped end of piece k; piece 3 gives only a start.
    for (int k = 0; k < 3; ++k) {
        for (const Check *c : split) {
            const double start = c->pieces[k].start;
            if (inside(start) && start > zoneLower[k])
                zoneLower[k] = start;
            if (k < 2) {
                const double end = clip(c->pieces[k].end);
                if (end < zoneUpper[k])
                    zoneUpper[k] = end;
            }
        }
    }
    // A zone still equal to the whole window reports 0 as its end; the third zone reports upper
    // only when its start moved.
    const double V1 = (zoneLower[0] == lower && zoneUpper[0] == upper) ? 0.0 : zoneUpper[0];
    const double V2 = (zoneLower[1] == lower && zoneUpper[1] == upper) ? 0.0 : zoneUpper[1];
    const double V3 = zoneLower[2] == lower ? 0.0 : upper;
    out.Limits = {zoneLower[0], V1, zoneLower[1], V2, zoneLower[2], V3};

    const auto noPosition = [&] {
        out.Text = QStringLiteral("-");
        code = 17;
    };
    // out.Limits is already set when this returns.
    if (!(lower < upper)) {
        noPosition();
        return;
    }

    PlacementWindows &w = out.Windows;
    const auto addWindow = [&](double from, double to) {
        // Slots 1 to 3 fill in turn, and once all are set a further window overwrites slot 3;
        // Minimum takes the from of the first window added while it is still 0.
        const int k = !w.isSet(1) ? 1 : (!w.isSet(2) ? 2 : 3);
        w.Flag[k] = 1;
        w.From[k] = from;
        w.To[k] = to;
        if (out.Minimum == 0)
            out.Minimum = from;
        return windowText(from, to);
    };

    const bool anySplit = LT.split || ST1.split || ST2.split || UT1.split || UT2.split;
    const double Z1 = zoneLower[0], Z2 = zoneLower[1], Z3 = zoneLower[2];
    QString texts3[3];
    // One window covers lower to upper when nothing is split or every zone equals the whole
    // window.
    if (!anySplit || (Z1 == lower && Z2 == lower && Z3 == lower && V1 == 0 && V2 == 0 && V3 == 0)) {
        out.Text = addWindow(lower, upper);
    } else {
        // A zone is skipped when its end is 0 or its start lies beyond its end; when zones 2 and 3
        // end at the same point, only the one with the later own start is added, and both are
        // added when the starts are equal.
        if (!(V1 == 0 || Z1 > V1))
            texts3[0] = addWindow(Z1, V1);
        if (!(V2 == 0 || (V2 == V3 && Z3 > Z2) || Z2 > V2))
            texts3[1] = addWindow(Max2(Z2, Z1), V2);
        if (!(V3 == 0 || (V2 == V3 && Z2 > Z3) || Z3 > V3))
            texts3[2] = addWindow(Max3(Z1, Z2, Z3), V3);
        // The text always has three parts joined by spaces, empty parts included.
        out.Text = texts3[0] + QLatin1Char(' ') + texts3[1] + QLatin1Char(' ') + texts3[2];
    }

    // After a cut, Minimum and the text are rebuilt from the cut windows.
    if (cutToLongTerm(in, kl, w)) {
        out.Minimum = w.isSet(1) ? w.From[1] : 0.0;
        QString cut[3];
        for (int k = 1; k <= 3; ++k) {
            if (w.isSet(k))
                cut[k - 1] = windowText(w.From[k], w.To[k]);
        }
        out.Text = cut[0] + QLatin1Char(' ') + cut[1] + QLatin1Char(' ') + cut[2];
    }
    // Bands that leave no window between them allow no position at all:
    // that is told as such, never as an opening without a code.
    if (!w.isSet(1))
        noPosition();
}
