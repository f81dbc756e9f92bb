#include "evaluation/StudyChoice.h"

#include "catalog/RingTypes.h"
#include "engine/NGKind.h"
#include "evaluation/BatchReselect.h"
#include "evaluation/EngineService.h"
#include "model/GirSectionData.h"
#include "model/GirderDefaults.h"
#include "model/VelkorData.h"

namespace modDummy {

namespace {

const RingCheckResult &resultAt(const SleeveEvaluation &e, int k)
{
    static const RingCheckResult none;
    const SleeveCandidate *c = e.at(k);
    return c ? c->Result : none;
}

} // namespace

bool CandidatePasses(const clsVELKORData &store, const SleeveEvaluation &e, int k, bool reselect)
{
    const SleeveCandidate *c = e.at(k);
    if (!c)
        return false;
    const bool codeOK = VELKOR_Para::IsZero(c->Code)
        || (c->Code == ResultCode::WebRatio && store.Get_WebWTRatioCheck() != 1);
    if (!codeOK || !JudgeResultOK(c->Result))
        return false;
    if (c->Type == modVelkor::RingType::BPlusS)
        return false;
    return !(reselect && modVelkor::IsFreeTextType(c->Type));
}

int FirstPassing(const clsVELKORData &store, const SleeveEvaluation &e, bool reselect)
{
    for (int k = 1; k <= e.count(); ++k) {
        if (CandidatePasses(store, e, k, reselect))
            return k;
    }
    return 0;
}

void AssignCandidate(SleeveRecord &s, const SleeveEvaluation &e, int k)
{
    if (const SleeveCandidate *c = e.at(k)) {
        s.RingSize = e.Diameter;
        s.RingNo = c->Type;
        s.NGCode = c->Code;
        s.RingMark = c->Mark;
        s.NGRingType = 0;
        const RingCheckResult &r = c->Result;
        s.NoteText1 = Make_NoteList(r.PlacementCodeCount(), r.PlacementCodes, QString(), false);
        s.NoteText2 = Make_NoteList(r.PlacementList2Count(), r.PlacementList2, QString(), false);
        return;
    }
    s.NGCode = e.OverallCode;
    s.RingSize = 0;
    s.RingNo = 0;
    s.RingMark.clear();
    s.NoteText1.clear();
    s.NoteText2.clear();
    s.NGRingType = e.chosen() ? e.chosen()->Type : 0;
}

void ResetAssignment(SleeveRecord &s, const SleeveEvaluation &e)
{
    s.RingNo = 0;
    s.RingSize = 0;
    s.NGCode = e.OverallCode;
    s.RingMark.clear();
    s.NGRingType = e.chosen() ? e.chosen()->Type : 0;
    s.NGNo = 0;
    const RingCheckResult &r = resultAt(e, e.Chosen);
    s.NoteText1 = Make_NoteList(r.PlacementCodeCount(), r.PlacementCodes, QString(), false);
    s.NoteText2 = Make_NoteList(r.PlacementList2Count(), r.PlacementList2, QString(), false);
}

int StudyChoice(const clsVELKORData &store, const SleeveEvaluation &e, const SleeveRecord &s)
{
    if (!s.RingMark.isEmpty()) {
        for (int k = 1; k <= e.count(); ++k) {
            if (e.Candidates[k - 1].Mark == s.RingMark)
                return k;
        }
        // A locked model stays the opening's even when no longer offered.
        if (s.RingLock != 0)
            return -1;
    }
    if (s.AutoStress != 1)
        return -1;
    return FirstPassing(store, e, false);
}

void Take_StudyChoices(clsVELKORData &store, const IdList &girderIds)
{
    const RunCacheScope runs;
    for (const qint32 id : girderIds) {
        GirderRecord girder;
        // A beam without a span is not studied.
        if (!store.Get_Girder(id, girder) || girder.Span == 0)
            continue;
        modMain::Set_GirSectionData(girder);
        for (const qint32 sid : girder.SleeveIDs) {
            SleeveRecord sleeve;
            if (!store.Get_Sleeve(sid, sleeve))
                continue;
            SleeveEvaluation e;
            Calc_SleeveAllRing(store, EvaluationCall{}, girder, sleeve, e);
            const int k = StudyChoice(store, e, sleeve);
            if (k < 0)
                continue;
            if (k == 0)
                ResetAssignment(sleeve, e);
            else
                AssignCandidate(sleeve, e, k);
            store.Edit_Sleeve(sleeve, nullptr, false);
        }
    }
}

} // namespace modDummy
