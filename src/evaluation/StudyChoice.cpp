/*
 * Decides which ring model each studied opening takes, and writes that model, the verdict, the
 * design stresses and the beam's loads into the records. An evaluation from Calc_SleeveAllRing
 * goes to StudyChoice, which picks a candidate's place. AssignCandidate or ResetAssignment then
 * sets the model fields, and Take_StudyRecords fills in the stresses, the plastic-zone length and
 * the beam's kept load pairs. Take_StudyChoices runs these steps for each beam through
 * RunBeamPass: gather studies a beam on private copies of its records, and apply writes them into
 * the store in list order. StudiedCopy does the same on a copy of the project.
 */
#include "evaluation/StudyChoice.h"

#include "catalog/RingTypes.h"
#include "engine/NGKind.h"
#include "evaluation/BatchReselect.h"
#include "evaluation/BeamPass.h"
#include "evaluation/EngineService.h"
#include "model/GirSectionData.h"
#include "model/GirderDefaults.h"
#include "model/VelkorData.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace modDummy {

namespace {

// Returns a default-constructed result when place k holds no candidate (0 or past the count), so
// callers can read fields without checking the place first.
const RingCheckResult &resultAt(const SleeveEvaluation &e, int k)
{
    static const RingCheckResult none;
    const SleeveCandidate *c = e.at(k);
    return c ? c->Result : none;
}

// The candidate whose results stand for an NG opening without a model: the
// engine's own choice, else the first; 0 when the opening is not NG or has
// no candidate.
int standInFor(const SleeveEvaluation &e)
{
    if (e.OverallCode == 0 || e.count() == 0)
        return 0;
    return e.Chosen > 0 ? e.Chosen : 1;
}

} // namespace

std::array<double, kStressCount> StressesWithoutModel(const SleeveEvaluation &e)
{
    const int k = standInFor(e);
    return k > 0 ? DesignStressesOf(resultAt(e, k)) : std::array<double, kStressCount>{};
}

bool CandidatePasses(const clsVELKORData &store, const SleeveEvaluation &e, int k, bool reselect)
{
    const SleeveCandidate *c = e.at(k);
    if (!c)
        return false;
    // A web-ratio code alone does not bar a candidate; it only does when the project's web
    // width-thickness check is set to 1.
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
    // Places count from 1, so the first passing candidate in display order wins, and 0 means none
    // passes.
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
    // No candidate at k: the ring fields are emptied, the record takes the evaluation's overall
    // code, and NGRingType takes the engine's chosen type, or 0 when it chose none.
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
    // Unlike AssignCandidate with k = 0, this also zeroes NGNo. It keeps the notes of the engine's
    // choice, read through resultAt so that no choice gives the default result's lists.
    s.NGNo = 0;
    const RingCheckResult &r = resultAt(e, e.Chosen);
    s.NoteText1 = Make_NoteList(r.PlacementCodeCount(), r.PlacementCodes, QString(), false);
    s.NoteText2 = Make_NoteList(r.PlacementList2Count(), r.PlacementList2, QString(), false);
}

int StudyChoice(const clsVELKORData &store, const SleeveEvaluation &e, const SleeveRecord &s)
{
    if (!s.RingMark.isEmpty()) {
        for (int k = 1; k <= e.count(); ++k) {
            // Matching is by mark, and the first candidate with the record's mark is taken.
            if (e.Candidates[k - 1].Mark == s.RingMark)
                return k;
        }
        // A locked model stays the opening's even when no longer offered.
        if (s.RingLock != 0)
            return -1;
    }
    // Hand-given stresses leave the record untouched whenever the mark found no candidate.
    if (s.AutoStress != 1)
        return -1;
    return FirstPassing(store, e, false);
}

StudyRecords Take_StudyRecords(const clsVELKORData &store, const SleeveEvaluation &e, GirderRecord &g,
                               SleeveRecord &s, int shown)
{
    StudyRecords out;
    const auto takeLoads = [&](const RingCheckResult &r, const RingCheckResult &z1, const RingCheckResult &z2) {
        g.KeptPairs[0] = {r.WCaseFigure, r.W};
        g.KeptPairs[1] = {z1.WCaseFigure, z1.W};
        g.KeptPairs[2] = {z2.WCaseFigure, z2.W};
        out.LoadShown = true;
        out.LoadCriterion = r.WCaseFigure;
    };
    if (e.OverallCode != 0 && s.RingNo < 1) {
        // An NG opening without a model: the engine's own choice stands for it.
        const int p = e.Chosen > 0 ? e.Chosen : e.count();
        s.CandidateValue = e.count() > 0 ? resultAt(e, p).Lp : 0;
        if (s.AutoStress == 1) {
            s.DesignStress = StressesWithoutModel(e);
            if (const int k = standInFor(e); k == 0) {
                g.KeptPairs = {};
                out.LoadCleared = true;
            } else {
                // QVector::value yields a default result when the centre or end list is shorter
                // than the candidate list.
                takeLoads(resultAt(e, k), e.Centre.Results.value(k - 1), e.End.Results.value(k - 1));
            }
            out.StoreSleeve = true;
        }
    } else if (s.RingNo > 0 && shown >= 1) {
        const RingCheckResult &r = resultAt(e, shown);
        if (s.AutoStress == 1) {
            s.DesignStress = DesignStressesOf(r);
            takeLoads(r, e.Centre.Results.value(shown - 1), e.End.Results.value(shown - 1));
        }
        s.CandidateValue = r.Lp;
        out.StoreSleeve = true;
    } else {
        // The loads of the beam from an opening of 100 mm at mid-span.
        SleeveRecord virtualOpening = s;
        virtualOpening.Position = g.Span / 2;
        virtualOpening.Diameter = 100;
        SleeveEvaluation loads;
        Calc_SleeveAllRing(store, EvaluationCall{}, g, virtualOpening, loads);
        if (s.AutoStress == 1) {
            s.DesignStress.fill(0);
            s.CandidateValue = 0;
        }
        // The loads are only taken when the virtual evaluation chose a candidate; otherwise the
        // kept pairs stay as they were.
        if (loads.chosen()) {
            const int k = loads.Chosen - 1;
            takeLoads(loads.Candidates[k].Result, loads.Centre.Results.value(k), loads.End.Results.value(k));
        }
    }
    // Each opening's study overwrites this, so after a beam's loop the beam holds its last
    // opening's value.
    g.GirderCheckValue = s.CandidateValue;
    return out;
}

void Take_StudyChoices(clsVELKORData &store, const IdList &girderIds, int threads, const StudiedBeamRead &read,
                       const std::function<void(qint32 girderId)> &stored)
{
    // A beam is studied once, however often it is listed.
    IdList beamsToStudy;
    // Keeps the first occurrence of each ID, so the stored callbacks follow the first listing
    // order.
    for (const qint32 id : girderIds) {
        if (!beamsToStudy.contains(id))
            beamsToStudy << id;
    }
    // A beam's studies run one after another on its own records (each takes
    // the beam's values the one before left); they read of the project only
    // what no study changes.
    struct StudiedBeam
    {
        bool Studied = false;
        GirderRecord Girder;
        QVector<SleeveRecord> Sleeves;
    };
    // One slot per distinct beam, indexed by its place in beamsToStudy. Each gather writes only
    // its own slot.
    std::vector<StudiedBeam> beams(static_cast<std::size_t>(beamsToStudy.size()));
    const auto gather = [&](const clsVELKORData &project, qint32 item) {
        StudiedBeam &beam = beams[std::size_t(item)];
        GirderRecord &girder = beam.Girder;
        if (!project.Get_Girder(beamsToStudy[item], girder))
            return;
        // A beam without a span is not studied.
        if (girder.Span == 0) {
            if (!read)
                return;
            GirderRecord filled = girder;
            modMain::Set_GirSectionData(filled);
            read(project, filled, project.Get_SleevesOf(girder));
            return;
        }
        beam.Studied = true;
        // The section data must be filled before any evaluation of the beam's openings.
        modMain::Set_GirSectionData(girder);
        for (const qint32 sid : girder.SleeveIDs) {
            SleeveRecord sleeve;
            if (!project.Get_Sleeve(sid, sleeve))
                continue;
            SleeveEvaluation e;
            Calc_SleeveAllRing(project, EvaluationCall{}, girder, sleeve, e);
            const int k = StudyChoice(project, e, sleeve);
            if (k == 0)
                ResetAssignment(sleeve, e);
            else if (k > 0)
                AssignCandidate(sleeve, e, k);
            // A result of -1 is passed as 0, so an opening left as it is never takes a shown
            // candidate's stresses or loads here.
            Take_StudyRecords(project, e, girder, sleeve, std::max(k, 0));
            beam.Sleeves << sleeve;
        }
        if (read)
            read(project, girder, beam.Sleeves);
    };
    const auto apply = [&](qint32 item) {
        // Moves the beam out and leaves an empty slot, so its records are freed once they are
        // applied.
        const StudiedBeam beam = std::exchange(beams[std::size_t(item)], {});
        if (beam.Studied) {
            for (const SleeveRecord &sleeve : beam.Sleeves)
                store.Edit_Sleeve(sleeve, nullptr, false);
            store.Edit_Girder(beam.Girder, false);
        }
        if (stored)
            stored(beamsToStudy[item]);
    };
    // The scope spans the whole pass, so read callbacks and later evaluations still find the
    // study's runs.
    const RunCacheScope runs(RunCacheScope::PassLimit);
    RunBeamPass(store, qint32(beamsToStudy.size()), gather, apply, nullptr, threads);
}

clsVELKORData StudiedCopy(const clsVELKORData &store, const IdList &girderIds, int threads)
{
    // Only the copy is studied; the caller's project is left as it was.
    clsVELKORData copy = store;
    Take_StudyChoices(copy, girderIds, threads);
    return copy;
}

} // namespace modDummy
