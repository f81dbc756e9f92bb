/*
 * Chooses and stores an opening's ring model from a full evaluation, and finds the neighbour
 * opening used for pitch checks. ShowPitchCheck evaluates the sleeve and, for computed stresses or
 * on reselection, picks a candidate, writes its model, codes and notes, and saves. It then sets
 * the design stresses in force and saves again. PitchNeighbour looks at the openings on either
 * side in the beam's list and gives one without a ring a trial model on a copy.
 */
#include "evaluation/NeighbourOpenings.h"

#include "catalog/RingTypes.h"
#include "evaluation/BatchReselect.h"
#include "evaluation/EvaluationDriver.h"
#include "model/VelkorData.h"

namespace modDummy {

namespace {

// The first candidate that passes and is of none of the excluded types.
int firstPassing(const SleeveEvaluation &e, bool handGiven)
{
    // k counts from 1 like Chosen, and 0 means no candidate fits.
    for (int k = 1; k <= e.count(); ++k) {
        const SleeveCandidate &c = e.Candidates[k - 1];
        if (c.Code != 0 || c.Type == modVelkor::RingType::BPlusS)
            continue;
        // Hand-given stresses never take a model whose mark is free text.
        if (handGiven && modVelkor::IsFreeTextType(c.Type))
            continue;
        return k;
    }
    return 0;
}

} // namespace

void ShowPitchCheck(clsVELKORData &store, const GirderRecord &girder, SleeveRecord &sleeve, bool reselect)
{
    SleeveEvaluation e;
    Calc_SleeveAllRing(store, EvaluationCall{}, girder, sleeve, e);

    const bool automatic = sleeve.AutoStress == 1;
    if (automatic || reselect) {
        int chosen = 0;
        // An automatic sleeve that already has a ring keeps the candidate carrying its mark, if
        // one still does; otherwise the first passing candidate is taken.
        if (automatic && !reselect && sleeve.RingNo != 0) {
            for (int k = 1; k <= e.count() && chosen == 0; ++k) {
                if (e.Candidates[k - 1].Mark == sleeve.RingMark)
                    chosen = k;
            }
        }
        if (chosen == 0)
            chosen = firstPassing(e, !automatic);
        if (const SleeveCandidate *c = e.at(chosen)) {
            sleeve.RingSize = e.Diameter;
            sleeve.RingNo = c->Type;
            sleeve.NGCode = c->Code;
            sleeve.RingMark = c->Mark;
            const RingCheckResult &r = c->Result;
            sleeve.NoteText1 = Make_NoteList(r.PlacementCodeCount(), r.PlacementCodes, QString(), false);
            sleeve.NoteText2 = Make_NoteList(r.PlacementList2Count(), r.PlacementList2, QString(), false);
        } else {
            // Without a candidate the sleeve loses its ring and takes the overall NG code.
            sleeve.RingNo = 0;
            sleeve.RingSize = 0;
            sleeve.NGCode = e.OverallCode;
            sleeve.RingMark.clear();
        }
        store.Edit_Sleeve(sleeve, nullptr, false);
    }

    // The stresses in force: the evaluation's own for computed stresses;
    // hand-given stresses stay what the engineer gave.
    if (automatic)
        sleeve.DesignStress = e.chosen() ? DesignStressesOf(e.chosen()->Result) : std::array<double, kStressCount>{};
    else
        sleeve.DesignStress = sleeve.ManualStress;
    store.Edit_Sleeve(sleeve, nullptr, false);
}

bool Get_NeighbourCandidate(const clsVELKORData &store, const GirderRecord &girder, SleeveRecord &sleeve)
{
    if (sleeve.Diameter <= 0)
        return false;
    SleeveEvaluation e;
    Calc_SleeveAllRing(store, EvaluationCall{}, girder, sleeve, e);
    const SleeveCandidate *c = e.chosen();
    if (!c)
        return false;
    sleeve.RingSize = e.Diameter;
    sleeve.RingNo = c->Type;
    return true;
}

std::optional<SleeveRecord> PitchNeighbour(const clsVELKORData &store, const GirderRecord &girder, qint32 sleeveId)
{
    const IdList &ids = girder.SleeveIDs;
    if (ids.size() < 2)
        return std::nullopt;
    const qsizetype p = ids.indexOf(sleeveId);
    if (p < 0)
        return std::nullopt;
    const auto usable = [&](qsizetype at) -> std::optional<SleeveRecord> {
        SleeveRecord s;
        if (at < 0 || at >= ids.size() || !store.Get_Sleeve(ids[at], s))
            return std::nullopt;
        // A neighbour that has no ring counts only when a trial model can be chosen for it.
        if (s.RingNo > 0 || Get_NeighbourCandidate(store, girder, s))
            return s;
        return std::nullopt;
    };
    const std::optional<SleeveRecord> previous = usable(p - 1);
    const std::optional<SleeveRecord> next = usable(p + 1);
    // With both neighbours usable the larger diameter wins, and a tie goes to the previous one.
    if (previous && next)
        return next->Diameter > previous->Diameter ? next : previous;
    return previous ? previous : next;
}

} // namespace modDummy
