/*
 * Brings a loaded project's beams and openings up to date on one of two paths, chosen by the
 * drawing-file text of floor 1. The conversion path walks every beam once on the calling thread.
 * It normalises texts, grades and section kinds, evaluates each opening against floor 1's no-ring
 * conditions, and writes back ring data or deletes unlocked openings that need no reinforcement.
 * The refresh path splits each beam into a read-only gather step, which may run on several
 * threads, and an apply step that stores results in beam order. Both paths take the beam's design
 * loads from its first opening's evaluation.
 */
#include "shell/Migration.h"

#include "core/ComProc.h"
#include "evaluation/BatchReselect.h"
#include "evaluation/BeamPass.h"
#include "evaluation/EngineService.h"
#include "evaluation/EvaluationDriver.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"
#include "model/records/FloorSettings.h"

#include <utility>
#include <vector>

namespace shell {

namespace {

// Overall code an evaluation reports when an opening needs no reinforcement; the conversion
// deletes unlocked openings that get it.
constexpr quint8 kNoReinforcement = 28;
const QString kConversionMark = QStringLiteral("変換");

// Stored unmarked, as the study display stores them ("3,5").
QString notes1(const RingCheckResult &r)
{
    return modDummy::Make_NoteList(r.PlacementCodeCount(), r.PlacementCodes, QString(), false);
}

QString notes2(const RingCheckResult &r)
{
    return modDummy::Make_NoteList(r.PlacementList2Count(), r.PlacementList2, QString(), false);
}

// The ten design stresses at the hole, in the record's order.
void takeStresses(SleeveRecord &s, const RingCheckResult *r)
{
    // With no result the stresses come from a default-constructed result, so a missing choice
    // overwrites the stored stresses rather than leaving the old ones.
    const RingCheckResult zero;
    const RingCheckResult &v = r ? *r : zero;
    s.DesignStress = modDummy::DesignStressesOf(v);
}

// The index of the first candidate that passes its check and its verdict; -1 none.
int firstAcceptable(const MigrationEvaluation &e)
{
    // A candidate is acceptable only with code 0 and a passing verdict; the lowest such index
    // wins, in display order.
    for (int i = 0; i < e.count(); ++i) {
        if (e.Candidates[i].Code == 0 && modDummy::JudgeResultOK(e.Candidates[i].Result))
            return i;
    }
    return -1;
}

// A negative skipCode skips nothing; otherwise candidates whose code equals it are passed over.
// Example: two candidates of type 3 with codes 0 and 7, with skipCode 0, give index 1.
int firstOfType(const MigrationEvaluation &e, qint32 type, int skipCode = -1)
{
    for (int i = 0; i < e.count(); ++i) {
        if (e.Candidates[i].Type == type && (skipCode < 0 || e.Candidates[i].Code != skipCode))
            return i;
    }
    return -1;
}

quint8 chosenType(const MigrationEvaluation &e)
{
    // Chosen counts from 1, so Chosen 2 of three candidates reads Candidates[1]; 0 or any value
    // past the count gives type 0.
    return e.Chosen >= 1 && e.Chosen <= e.count() ? e.Candidates[e.Chosen - 1].Type : 0;
}

const RingCheckResult *chosenResult(const MigrationEvaluation &e)
{
    // Same range rule as chosenType; null when the evaluation made no usable choice.
    return e.Chosen >= 1 && e.Chosen <= e.count() ? &e.Candidates[e.Chosen - 1].Result : nullptr;
}

QString chosenNotes1(const MigrationEvaluation &e)
{
    const RingCheckResult *r = chosenResult(e);
    return r ? notes1(*r) : QString();
}

QString chosenNotes2(const MigrationEvaluation &e)
{
    const RingCheckResult *r = chosenResult(e);
    return r ? notes2(*r) : QString();
}

// An opening of diameter 0 without a candidate is evaluated as a 100 mm hole.
MigrationEvaluation evaluateOpening(const MigrationEvaluator &evaluate, const clsVELKORData &store,
                                    const GirderRecord &girder, const SleeveRecord &sleeve,
                                    const MinHoleRecord &conditions)
{
    MigrationEvaluation e = evaluate(store, girder, sleeve, conditions);
    // Only the evaluation sees the 100 mm trial; the opening itself keeps diameter 0, so ring
    // sizes later copied from it stay 0.
    if (sleeve.Diameter == 0 && e.count() == 0) {
        SleeveRecord trial = sleeve;
        trial.Diameter = 100;
        e = evaluate(store, girder, trial, conditions);
    }
    return e;
}

void takeDesignLoads(clsVELKORData &store, GirderRecord &girder, const MigrationEvaluation &e)
{
    // The kept pairs take case figure and W from the opening, mid-span and end-zone results in
    // LoadResults order, and the beam is stored at once.
    for (int i = 0; i < 3; ++i)
        girder.KeptPairs[i] = {e.LoadResults[i].WCaseFigure, e.LoadResults[i].W};
    store.Edit_Girder(girder, true);
}

void assignFirstAcceptable(SleeveRecord &s, const MigrationEvaluation &e, bool withNotes)
{
    const int j = firstAcceptable(e);
    // Nothing changes when no candidate is acceptable.
    if (j < 0)
        return;
    s.RingNo = e.Candidates[j].Type;
    s.RingSize = s.Diameter;
    s.NGCode = 0;
    s.RingMark = e.Candidates[j].Mark;
    s.NoteText1 = withNotes ? notes1(e.Candidates[j].Result) : QString();
    s.NoteText2 = withNotes ? notes2(e.Candidates[j].Result) : QString();
}

void takeCandidate(SleeveRecord &s, const MigrationEvaluation &e, int l)
{
    s.RingNo = e.Candidates[l].Type;
    s.RingSize = s.Diameter;
    s.NGCode = e.Candidates[l].Code;
    s.RingMark = e.Candidates[l].Mark;
    s.NoteText1 = notes1(e.Candidates[l].Result);
    s.NoteText2 = notes2(e.Candidates[l].Result);
    // The NG ring type is the evaluation's own choice, which need not be candidate l's type.
    s.NGRingType = chosenType(e);
    takeStresses(s, &e.Candidates[l].Result);
}

// The refresh of one opening; true when it is to be stored.
bool refreshOpening(SleeveRecord &s, const MigrationEvaluation &e, qint32 formatVersion)
{
    // The branches go first by AutoStress, then by how the stored NGCode compares with this
    // overall code f.
    const quint8 f = e.OverallCode;
    if (s.AutoStress == 0) {
        // With AutoStress 0 and a ring already set, ring, mark and stresses stay as they are; only
        // the code of the first candidate of that type and the chosen candidate's notes are taken.
        // Example: ring type 3 with candidates of types 2 and 3, codes 0 and 5, sets NGCode 5.
        if (s.RingNo != 0) {
            const int h = firstOfType(e, s.RingNo);
            // A ring type no longer among the candidates leaves the opening unstored.
            if (h < 0)
                return false;
            s.NGCode = e.Candidates[h].Code;
            s.NGRingType = chosenType(e);
            s.NoteText1 = chosenNotes1(e);
            s.NoteText2 = chosenNotes2(e);
            return true;
        }
        // A failing evaluation with no ring set records the failure code and clears the mark.
        if (f != 0) {
            s.NGCode = f;
            s.RingMark.clear();
            s.NGRingType = chosenType(e);
            s.NoteText1 = chosenNotes1(e);
            s.NoteText2 = chosenNotes2(e);
            return true;
        }
        // Passing with no ring set: the first acceptable candidate is assigned without notes, and
        // the opening is stored even when none is acceptable.
        assignFirstAcceptable(s, e, false);
        return true;
    }

    if (s.NGCode == f) {
        // Up to format 1234, with the code unchanged, only the stresses are refreshed, from the
        // first candidate of the stored ring type.
        if (formatVersion <= 1234) {
            const int l = firstOfType(e, s.RingNo);
            if (l < 0)
                return false;
            takeStresses(s, &e.Candidates[l].Result);
            return true;
        }
        if (s.RingNo == 0)
            return false;
        // Later formats take the first candidate of the same ring type whose code differs from the
        // stored one; a ringless opening is left unstored.
        const int l = firstOfType(e, s.RingNo, s.NGCode);
        if (l < 0)
            return false;
        takeCandidate(s, e, l);
        return true;
    }
    // The code changed and either no code or no ring was stored: the overall code is taken, the
    // first acceptable candidate is assigned when code and ring are both 0, and stresses come from
    // the evaluation's choice.
    if (s.NGCode == 0 || s.RingNo == 0) {
        s.NGCode = f;
        if (f == 0 && s.RingNo == 0)
            assignFirstAcceptable(s, e, false);
        s.NGRingType = chosenType(e);
        takeStresses(s, chosenResult(e));
        return true;
    }
    // The code changed on an opening with both a ring and a code: the first candidate of its ring
    // type replaces its ring data.
    const int l = firstOfType(e, s.RingNo);
    if (l < 0)
        return false;
    takeCandidate(s, e, l);
    return true;
}

void convert(clsVELKORData &store, FloorRecord first, const MigrationEvaluator &evaluate,
             state::ProgressReport &report)
{
    // Floor 1's no-ring conditions apply to every beam of the conversion; refresh evaluates with
    // empty conditions.
    MinHoleRecord conditions;
    conditions.Flag = first.NoRingCheck;
    conditions.MainU = first.NoRingMainU;
    conditions.MainD = first.NoRingMainD;
    conditions.MainDia = first.NoRingMainDia;
    conditions.SubU = first.NoRingSubU;
    conditions.SubD = first.NoRingSubD;
    conditions.SubDia = first.NoRingSubDia;

    // Beams are read by position from 1; a beam that can't be read is skipped but still counts one
    // progress step.
    for (qint32 g = 1; g <= store.Get_GirderCount(); ++g) {
        report.step();
        GirderRecord girder;
        if (!store.Get_Girder(g, girder, true))
            continue;
        // Mark and grid texts are narrowed and web grades normalised before the design conditions
        // are copied from floor 1.
        girder.GirderMark = zPBComProc::StrConvSafe(girder.GirderMark, zPBComProc::vbNarrow);
        girder.GridLines = zPBComProc::StrConvSafe(girder.GridLines, zPBComProc::vbNarrow);
        girder.WebGrade = NormaliseWebGrade(girder.WebGrade);
        girder.WebGradeStart = NormaliseWebGrade(girder.WebGradeStart);
        CopyDesignConditions(first, girder);
        // Kind 3 is kept; otherwise a size found among inner rolled sections gives 1, one among
        // outer ones gives 2, and any other gives 3.
        const auto kindOf = [](qint32 kind, const QString &size) -> qint32 {
            if (kind == 3)
                return 3;
            SectionRecord section;
            if (modMain::Get_InnerRolledSection(size, section))
                return 1;
            if (modMain::Get_OuterRolledSection(size, section))
                return 2;
            return 3;
        };
        girder.SizeKind = kindOf(girder.SizeKind, girder.Size);
        store.Edit_Girder(girder, true);
        girder.SizeKindStart = kindOf(girder.SizeKindStart, girder.SizeStart);
        store.Edit_Girder(girder, true);
        girder.SizeKindEnd = kindOf(girder.SizeKindEnd, girder.SizeEnd);
        store.Edit_Girder(girder, true);
        // Section data is filled only once all three kinds are final, after the beam has been
        // stored after each one.
        modMain::Set_GirSectionData(girder);

        QList<qint32> deletes;
        // The id list is copied, and deletions wait in deletes until every opening of the beam is
        // done.
        const IdList ids = girder.SleeveIDs;
        for (int k = 0; k < ids.size(); ++k) {
            SleeveRecord sleeve;
            if (!store.Get_Sleeve(ids[k], sleeve))
                continue;
            MigrationEvaluation e = evaluate(store, girder, sleeve, conditions);
            // Locked openings skip both the deletion and the 100 mm retry.
            if (sleeve.RingLock != 1) {
                // An opening collected here still receives its ring data below, since its code is
                // nonzero, and is deleted only after the beam's loop.
                if (e.OverallCode == kNoReinforcement)
                    deletes << sleeve.SleeveID;
                if (sleeve.Diameter == 0 && e.count() == 0) {
                    SleeveRecord trial = sleeve;
                    trial.Diameter = 100;
                    e = evaluate(store, girder, trial, conditions);
                }
            }
            // The beam's design loads come only from its first opening, locked or not, when that
            // opening has candidates.
            if (k == 0 && e.count() > 0)
                takeDesignLoads(store, girder, e);
            if (sleeve.RingLock == 1)
                continue;
            // A nonzero overall code is stored with the evaluation's chosen candidate, or with
            // ring, size, mark and notes cleared when there is no valid choice.
            if (e.OverallCode != 0) {
                const int m = e.Chosen >= 1 && e.Chosen <= e.count() ? e.Chosen - 1 : -1;
                sleeve.RingNo = m >= 0 ? e.Candidates[m].Type : 0;
                sleeve.RingSize = m >= 0 ? sleeve.Diameter : 0;
                sleeve.NGCode = e.OverallCode;
                sleeve.RingMark = m >= 0 ? e.Candidates[m].Mark : QString();
                sleeve.NoteText1 = m >= 0 ? notes1(e.Candidates[m].Result) : QString();
                sleeve.NoteText2 = m >= 0 ? notes2(e.Candidates[m].Result) : QString();
                sleeve.NGRingType = chosenType(e);
                store.Edit_Sleeve(sleeve, nullptr, true);
                continue;
            }
            // Passing: the first acceptable candidate's ring, mark, notes and Lp are stored; when
            // none is acceptable the opening stays unchanged.
            const int g0 = firstAcceptable(e);
            if (g0 < 0)
                continue;
            sleeve.RingNo = e.Candidates[g0].Type;
            sleeve.RingSize = sleeve.Diameter;
            sleeve.CandidateValue = e.Candidates[g0].Result.Lp;
            sleeve.NGCode = 0;
            sleeve.RingMark = e.Candidates[g0].Mark;
            sleeve.NoteText1 = notes1(e.Candidates[g0].Result);
            sleeve.NoteText2 = notes2(e.Candidates[g0].Result);
            store.Edit_Sleeve(sleeve, nullptr, true);
        }
        for (qint32 id : std::as_const(deletes))
            store.Del_Sleeve(id);
    }
    // The "@" prefix means floor 1's text no longer starts with the conversion mark, so the next
    // load takes the refresh path.
    first.DrawingFile = QStringLiteral("@") + first.DrawingFile;
    store.Edit_Floor(first, true);
}

// A beam as its openings are evaluated, with the evaluations of its openings.
struct RefreshedBeam
{
    // False when the beam can't be read; applyBeam then does nothing.
    bool Found = false;
    GirderRecord Girder;  // with the load-criterion defaults, before its sections are filled
    GirderRecord Studied; // the same with its sections filled, as its openings were evaluated
    struct Opening
    {
        qint32 Id = 0;
        bool First = false; // first in the beam's list: the beam's design loads come from it
        MigrationEvaluation Evaluation;
    };
    QVector<Opening> Openings; // those found, in the beam's order
};

// Beam g (by position) with the defaults of the format and the evaluations of
// its openings, read from project.
RefreshedBeam gatherBeam(const clsVELKORData &project, qint32 g, qint32 formatVersion,
                         const MigrationEvaluator &evaluate)
{
    const MinHoleRecord noConditions;
    RefreshedBeam beam;
    if (!project.Get_Girder(g, beam.Girder, true))
        return beam;
    beam.Found = true;
    // Up to format 1234 the load-criterion defaults are set. Load width is 3000 for Kind 1, else
    // half the span, so a span of 7200 gives 3600. Deflection ratio is 250 for Kind 2 and above,
    // else 300.
    if (formatVersion <= 1234) {
        GirderRecord &girder = beam.Girder;
        girder.UseFloorLoadW = 1;
        girder.LoadWidth = girder.Kind == 1 ? 3000 : girder.Span * 0.5;
        girder.UseCapacityW = 1;
        girder.CapacityPct = 100;
        girder.UseMpLimit = 1;
        girder.DeflectionRatio = girder.Kind >= 2 ? 250 : 300;
    }
    // Studied starts as a copy so that only it receives the filled section data.
    beam.Studied = beam.Girder;
    GirderRecord &studied = beam.Studied;
    modMain::Set_GirSectionData(studied);
    for (qsizetype k = 0; k < studied.SleeveIDs.size(); ++k) {
        SleeveRecord sleeve;
        // Unreadable openings are left out, but First still marks list position 0, so a beam whose
        // first id is unreadable takes no design loads.
        if (project.Get_Sleeve(studied.SleeveIDs[k], sleeve))
            beam.Openings << RefreshedBeam::Opening{sleeve.SleeveID, k == 0,
                                                    evaluateOpening(evaluate, project, studied, sleeve, noConditions)};
    }
    return beam;
}

// Brings the beam and its openings up to date in store.
void applyBeam(clsVELKORData &store, const RefreshedBeam &beam, qint32 formatVersion)
{
    if (!beam.Found)
        return;
    // Only Girder, with the defaults and without filled sections, is stored here; takeDesignLoads
    // later stores the Studied copy.
    if (formatVersion <= 1234)
        store.Edit_Girder(beam.Girder, true);
    GirderRecord girder = beam.Studied;
    for (const RefreshedBeam::Opening &opening : beam.Openings) {
        SleeveRecord sleeve;
        // The opening is read again from store rather than taken from the gather step.
        if (!store.Get_Sleeve(opening.Id, sleeve))
            continue;
        const MigrationEvaluation &e = opening.Evaluation;
        if (opening.First && e.count() > 0)
            takeDesignLoads(store, girder, e);
        // A locked opening with a mark is left entirely alone when the overall code is 0 and a
        // candidate with its mark has code 0 and passes; otherwise it is refreshed like any other.
        if (!sleeve.RingMark.isEmpty() && sleeve.RingLock == 1 && e.OverallCode == 0) {
            bool kept = false;
            for (int i = 0; i < e.count() && !kept; ++i)
                kept = e.Candidates[i].Mark == sleeve.RingMark && e.Candidates[i].Code == 0
                    && modDummy::JudgeResultOK(e.Candidates[i].Result);
            if (kept)
                continue;
        }
        if (refreshOpening(sleeve, e, formatVersion))
            store.Edit_Sleeve(sleeve, nullptr, true);
    }
}

// The beams are independent of each other, so with the engine answering
// directly their openings are evaluated on several threads and the beams
// come back into the project in their order, as one thread would leave them.
void refresh(clsVELKORData &store, qint32 formatVersion, const MigrationEvaluator &evaluate,
             state::ProgressReport &report, int threads, const std::function<void(qint32)> &beamFinal)
{
    const qint32 count = store.Get_GirderCount();
    using Plain = MigrationEvaluation (*)(const clsVELKORData &, const GirderRecord &, const SleeveRecord &,
                                          const MinHoleRecord &);
    // target yields the stored pointer only when the evaluator holds a plain function of exactly
    // this type; a lambda or bound object gives null.
    const Plain *plain = evaluate.target<Plain>();
    // Another evaluator (a test's) may not answer on several threads.
    if (!plain || *plain != &EvaluateForMigration)
        threads = 1;
    // One slot per beam, at position minus 1. Gather fills slot item, and apply empties it with
    // std::exchange, so each beam's evaluations are released once stored.
    std::vector<RefreshedBeam> beams(static_cast<std::size_t>(count));
    modDummy::RunBeamPass(
        store, count,
        [&](const clsVELKORData &project, qint32 item) {
            beams[std::size_t(item)] = gatherBeam(project, item + 1, formatVersion, evaluate);
        },
        [&](qint32 item) {
            applyBeam(store, std::exchange(beams[std::size_t(item)], {}), formatVersion);
            if (beamFinal)
                beamFinal(item + 1);
        },
        &report, threads);
}

} // namespace

MigrationEvaluation EvaluateForMigration(const clsVELKORData &store, const GirderRecord &girder,
                                         const SleeveRecord &sleeve, const MinHoleRecord &conditions)
{
    modDummy::EvaluationCall call;
    call.MinHole = conditions;
    modDummy::SleeveEvaluation ev;
    const int n = modDummy::Calc_SleeveAllRing(store, call, girder, sleeve, ev);
    MigrationEvaluation e;
    // The evaluation's own results are moved, not copied: the migration
    // takes thousands of them.
    if (n > 0) {
        // The load results are the first candidate's result and the first mid-span and end-zone
        // results; value(0) gives a default result when a list is empty.
        e.LoadResults[0] = ev.Candidates.isEmpty() ? RingCheckResult{} : ev.Candidates.constFirst().Result;
        e.LoadResults[1] = ev.Centre.Results.value(0);
        e.LoadResults[2] = ev.End.Results.value(0);
    }
    // Candidates beyond n are dropped; a negative n keeps the list as it came.
    if (n >= 0 && n < ev.Candidates.size())
        ev.Candidates.resize(n);
    e.Candidates = std::move(ev.Candidates);
    e.OverallCode = ev.OverallCode;
    e.Chosen = ev.Chosen;
    return e;
}

QString NormaliseWebGrade(const QString &grade)
{
    // Order matters: "490345" is tried before "490", which it contains, so a grade containing
    // "490345" yields "490345", not "490".
    for (const char *code : {"490345", "490", "520", "550", "590"}) {
        if (grade.contains(QLatin1String(code)))
            return QString::fromLatin1(code);
    }
    // A grade containing none of the codes, an empty one included, becomes "400".
    return QStringLiteral("400");
}

void MigrateLoadedData(clsVELKORData &store, qint32 formatVersion, const MigrationEvaluator &evaluate,
                       state::Progress *progress, int threads, const std::function<void(qint32)> &beamFinal)
{
    state::ProgressReport report(progress, QStringLiteral("データを更新しています"), store.Get_GirderCount());
    // Beams alike ask the engine alike: each such run is answered once.
    const modDummy::RunCacheScope runs(modDummy::RunCacheScope::PassLimit);
    FloorRecord first;
    store.Get_Floor(1, first, true);
    if (first.DrawingFile.left(2) == kConversionMark)
        convert(store, first, evaluate, report);
    else
        refresh(store, formatVersion, evaluate, report, threads, beamFinal);
}

} // namespace shell
