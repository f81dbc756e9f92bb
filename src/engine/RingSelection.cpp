/*
 * Picks the ring of an opening from its checked candidates and ranks two beam sections.
 * Select_Ring splits the candidates into passing places and NG places, skipping type 12. With any
 * pass it returns code 0; without one, the kind of each NG place decides the overall code and the
 * chosen candidate. The section comparisons fall back on Calc_SectionMp.
 */
#include "engine/RingSelection.h"

#include "engine/ResultCodes.h"
#include "engine/SectionFormulas.h"

#include "core/CADProc.h"

namespace modVelkorCalc {

namespace {

// The distance of the opening from zone 1 of a candidate, or its minimum
// position when it lies inside the zone or the zone does not apply.
double scoreOf(const SleeveCandidate &c)
{
    // Example: zone 1 from 500 to 800; a Distance of 450 scores 50, 900 scores 100, and 650 falls
    // through to MinPosition.
    const PlacementWindows &z = c.Zones;
    if (z.isSet(1)) {
        if (c.Distance < z.From[1])
            return z.From[1] - c.Distance;
        if (c.Distance > z.To[1])
            return c.Distance - z.To[1];
    }
    return c.MinPosition;
}

bool tied(double a, double b)
{
    return zPBCADProc::ChkEqualTol(a, b, 0.001);
}

} // namespace

quint8 Select_Ring(const QVector<SleeveCandidate> &candidates, int &chosen)
{
    chosen = 0;
    int okCount = 0;
    QVector<int> ng; // places from 1
    for (int i = 1; i <= candidates.size(); ++i) {
        const SleeveCandidate &c = candidates[i - 1];
        if (c.Type == 12)
            continue;
        if (c.Code == 0) {
            if (++okCount == 1)
                chosen = i;
        } else {
            ng.append(i);
        }
    }

    if (okCount > 0) {
        // True only when every candidate passes, which also means none is type 12; otherwise the
        // first passing candidate stays chosen.
        if (okCount == candidates.size()) {
            double best = 999999;
            int bestIndex = 0;
            for (int i = 1; i <= candidates.size(); ++i) {
                const double score = scoreOf(candidates[i - 1]);
                // A score within 0.001 of the best so far is skipped, so the earlier candidate
                // keeps the place.
                if (tied(score, best))
                    continue;
                if (score < best) {
                    best = score;
                    bestIndex = i;
                }
            }
            chosen = bestIndex;
        }
        return 0;
    }
    // Reached only when every candidate is type 12 or the list is empty: code 0 and nothing
    // chosen.
    if (ng.isEmpty())
        return 0;

    const auto kindOf = [&](int i) { return Get_NGKind(candidates[i - 1].Code); };

    // The best place among the position problems: by the start of zone 2
    // where it applies, else by the score of the passing candidates.
    int bestIndex = 0;
    bool zone2Seen = false;
    double zone2Best = 0;
    double scoreBest = 999999;
    for (int i : ng) {
        if (kindOf(i) != NGKind::Lh)
            continue;
        const SleeveCandidate &c = candidates[i - 1];
        if (c.Zones.isSet(2)) {
            // A later zone-2 start must be lower by more than 0.001; bestIndex follows whichever
            // of the two comparisons last succeeded.
            if (!zone2Seen || c.Zones.From[2] < zone2Best - 0.001) {
                zone2Seen = true;
                zone2Best = c.Zones.From[2];
                bestIndex = i;
            }
        } else {
            const double score = scoreOf(c);
            if (!tied(score, scoreBest) && score < scoreBest) {
                scoreBest = score;
                bestIndex = i;
            }
        }
    }

    int firstE = 0;
    for (int i : ng) {
        if (kindOf(i) == NGKind::Eccentricity) {
            firstE = i;
            break;
        }
    }
    int governing = 0;
    // The first NG place of kind Lh, else of Eccentricity, General, Shear in that order; any other
    // kind falls back to the first NG place.
    for (NGKind kind : {NGKind::Lh, NGKind::Eccentricity, NGKind::General, NGKind::Shear}) {
        for (int i : ng) {
            if (kindOf(i) == kind) {
                governing = i;
                break;
            }
        }
        if (governing)
            break;
    }
    if (!governing)
        governing = ng.front();
    quint8 overall = candidates[governing - 1].Code;
    const NGKind kind = kindOf(governing);
    if (kind == NGKind::Lh) {
        // An eccentricity problem anywhere in the list takes over both the choice and the returned
        // code.
        if (firstE) {
            chosen = firstE;
            overall = candidates[firstE - 1].Code;
        } else {
            chosen = bestIndex;
        }
    } else if (kind == NGKind::Eccentricity) {
        // Here firstE is the governing place itself; General, Shear and other kinds leave chosen
        // at 0.
        chosen = firstE;
    }
    return overall;
}

int Compare_SectionMp(const SectionRecord &a, const SectionRecord &b, double factor)
{
    // Equal moments give 1.
    return Calc_SectionMp(a, factor) >= Calc_SectionMp(b, factor) ? 1 : 2;
}

int Compare_EndSection(const SectionRecord &a, const SectionRecord &b, double factor)
{
    if (a.H != b.H)
        return a.H > b.H ? 1 : 2;
    if (a.B != b.B)
        return a.B > b.B ? 1 : 2;
    if (a.Tw != b.Tw)
        return a.Tw > b.Tw ? 1 : 2;
    if (a.Tf != b.Tf)
        return a.Tf > b.Tf ? 1 : 2;
    // Same dimensions and grades count as a's win; otherwise equal moments also give 1.
    if (a.FlangeCode == b.FlangeCode && a.WebCode == b.WebCode)
        return 1;
    return Calc_SectionMp(a, factor) < Calc_SectionMp(b, factor) ? 2 : 1;
}

} // namespace modVelkorCalc
