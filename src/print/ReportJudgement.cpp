/*
 * Decides whether an opening counts as NG for the reports by combining its stored NG code, a web
 * width-thickness check on the ring the evaluation chose, and, for an opening with no code, a
 * pitch check against its neighbours. The beam-level test applies the opening test in the beam's
 * own order and stops at the first NG.
 */
#include "print/ReportJudgement.h"

#include "evaluation/EvaluationDriver.h"
#include "evaluation/PitchNG.h"
#include "model/VelkorData.h"

namespace modPrint {

bool Chk_HoleNG(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve)
{
    modDummy::SleeveEvaluation e;
    modDummy::Calc_SleeveAllRing(store, modDummy::EvaluationCall{}, girder, sleeve, e);

    // Pitch codes (centre and clear distance) and code 14 are notes, not NG.
    bool ok = true;
    if (sleeve.NGCode != 0)
        ok = sleeve.NGCode == 7 || sleeve.NGCode == 8 || sleeve.NGCode == 14;

    // The width-thickness test runs only when the evaluation picked a candidate, so an opening
    // with no chosen ring is judged by its code and pitch alone.
    const SleeveCandidate *chosen = e.chosen();
    if (chosen && girder.Structure == 1 && e.WebRank > 3 && store.Get_WebWTRatioCheck() == 1
        && !modDummy::Chk_ResultUsable(store, chosen->Result, e.OverallCode))
        ok = false;

    if (sleeve.NGCode == 0) {
        QString ngText, governing;
        if (modDummy::Chk_SleevePitchNG(store, girder, sleeve, ngText, governing) != 0)
            ok = false;
    }
    // ok means acceptable, so it is inverted: true means NG.
    return !ok;
}

bool Chk_GirderHasNG(const clsVELKORData &store, const GirderRecord &girder)
{
    for (const qint32 id : girder.SleeveIDs) {
        SleeveRecord sleeve;
        // An ID the store cannot resolve is skipped rather than counted as NG.
        if (store.Get_Sleeve(id, sleeve) && Chk_HoleNG(store, girder, sleeve))
            return true;
    }
    return false;
}

} // namespace modPrint
