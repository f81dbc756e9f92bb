/*
 * Lists the catalogue rows for one diameter and keeps those whose type lies in the range of the
 * input's ring generation and that no rule in dropped removes. It then runs the core check once
 * per kept ring, on this engine's own state. The type list is scanned first so that the P-plate
 * rule knows whether any P type is listed at all. A mark with no catalogue row is kept with code
 * 10 and never checked. Each check overwrites the engine state, so each ring's outcome lives in
 * its candidate record, not in the state.
 */
#include "engine/CheckEngine.h"

#include "catalog/CatalogGlobals.h"
#include "engine/SleeveCalcInput.h"
#include "state/Globals.h"

// The ring models of the opening's diameter that the design conditions and
// the product line admit, each checked with the opening.

namespace {

// Types 14 and 15 are the P-plate types.
bool isPType(quint8 type)
{
    return type == 14 || type == 15;
}

// The first rule that drops a ring of the list; false keeps it.
bool dropped(const QString &mark, quint8 type, double d, bool listHasP, int lowest, int highest,
             const CandidateOptions &options, const SleeveCalcInput &in)
{
    if (!options.MarkFilter.isEmpty() && options.MarkFilter != mark)
        return true;
    if (type < lowest || type > highest)
        return true;
    if (options.AllowTypeJ == 0 && type == 1)
        return true;
    // Type 4 is dropped only inside 100 to 300 mm when it is not allowed: d = 200 drops it, d =
    // 350 keeps it.
    if (options.AllowTypeM == 0 && type == 4 && d >= 100 && d <= 300)
        return true;
    if ((in.Kind == 0 && type == 8) || (in.Kind != 0 && type == 12))
        return true;
    // Under method type 4, a diameter above 300 keeps only P types, and only when the list holds
    // one. At 300 or below, types 9 and 11 are dropped.
    if (gintMethodType == 4
        && ((d > 300 && !isPType(type) && listHasP) || (d <= 300 && (type == 9 || type == 11))))
        return true;
    if (in.IsSRC == 1 && (type == 8 || type == 11 || type == 12 || isPType(type)))
        return true;
    if ((in.UseTypeB == 0 && (type == 10 || type == 12)) || (in.UseTypeS == 0 && type == 8)
        || (in.UseTypeRS == 0 && type == 11) || (in.UseTypeBS == 0 && type == 12))
        return true;
    if ((in.AxialPL == 1 || in.AxialVQ == 1) && in.IsSRC == 0 && (type == 8 || type == 11 || type == 12))
        return true;
    return false;
}

} // namespace

int CheckEngine::Chk_RingCandidates(const CandidateOptions &options, double d, const SleeveWork &work,
                                    const CoreCheckCall &call, const SleeveCalcInput &input,
                                    QVector<SleeveCandidate> &candidates, double &lastEndLimit,
                                    quint8 &webRank)
{
    candidates.clear();
    QVector<QString> marks;
    QVector<quint8> types;
    // The mark and type arrays are read from index 1 up to the returned count.
    const int listed = gclsVelkor.Get_MarkBySize(d, marks, types);
    bool listHasP = false;
    for (int i = 1; i <= listed; ++i)
        listHasP = listHasP || isPType(types[i]);

    int lowest = 0;
    int highest = 0;
    switch (input.RingGeneration) {
    case 0: lowest = 1; highest = 4; break;
    case 1: lowest = 5; highest = 7; break;
    case 2: lowest = 8; highest = 13; break;
    case 3: lowest = 8; highest = 15; break;
    case 10: lowest = 1; highest = 15; break;
    // An unknown generation returns 0, and the list has already been cleared.
    default: return 0;
    }

    // The copy carries the candidate flag, so the caller's call record is left unchanged.
    CoreCheckCall ringCall = call;
    ringCall.CandidateFlag = options.CandidateFlag;
    for (int i = 1; i <= listed; ++i) {
        if (dropped(marks[i], types[i], d, listHasP, lowest, highest, options, input))
            continue;
        SleeveCandidate c;
        c.Mark = marks[i];
        RingRecord ring;
        if (gclsVelkor.Get_RingByMark(marks[i], ring) == 0) {
            c.Code = 10;
            candidates.append(c);
            continue;
        }
        c.Type = ring.TypeCode;
        CoreCheckOutput out;
        c.Code = Calc_SleeveWithRing(ringCall, work, ring, input, out);
        c.SecondCode = out.SecondCode;
        c.EndLimit = out.EndLimit;
        c.MinPosition = out.MinPosition;
        c.SecondMinPosition = out.SecondMinPosition;
        c.EccentricityLimit = out.EccentricityLimit;
        c.Zones = out.Windows;
        c.Result = std::move(out.Result);
        // Each checked ring overwrites this, so it ends as the last one's value. webRank instead
        // keeps the last nonzero rank.
        lastEndLimit = out.EndLimit;
        if (out.WebRank != 0)
            webRank = out.WebRank;
        candidates.append(std::move(c));
    }
    return int(candidates.size());
}
