/*
 * Each opening a pass takes ends up with a ring model after evaluation: its first passing model,
 * the model the study chose for an NG opening, or none. ReassignSleeves gives RunOpeningPass two
 * callbacks, Takes to select openings and Change to apply reassign to their evaluation, and both
 * rebuild the plan from the opening's record with planOf. reassign writes the record through
 * assign and clear. IsAssignable and GetReferenceNote search a candidate's placement code lists
 * through holds.
 */
#include "evaluation/NGAssignment.h"

#include "catalog/RingTypes.h"
#include "engine/ResultCodes.h"
#include "evaluation/BatchReselect.h"
#include "evaluation/BeamPass.h"
#include "evaluation/EvaluationDriver.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"
#include "state/Progress.h"

namespace modDummy {

namespace {

// Only the first count entries are searched, and never beyond the list's end.
bool holds(int count, const QVector<quint8> &list, quint8 number)
{
    for (int i = 0; i < count && i < list.size(); ++i) {
        if (list[i] == number)
            return true;
    }
    return false;
}

QString notes1(const RingCheckResult &r)
{
    return Make_NoteList(r.PlacementCodeCount(), r.PlacementCodes, QString(), false);
}

QString notes2(const RingCheckResult &r)
{
    return Make_NoteList(r.PlacementList2Count(), r.PlacementList2, QString(), false);
}

// The opening keeps its NG code and the notes of candidate place j (0: none).
void clear(SleeveRecord &s, const SleeveEvaluation &e, int j)
{
    const SleeveCandidate *c = e.at(j);
    const RingCheckResult none;
    const RingCheckResult &r = c ? c->Result : none;
    s.NGCode = e.OverallCode;
    s.RingMark.clear();
    s.RingSize = 0;
    s.RingNo = 0;
    s.NoteText1 = notes1(r);
    s.NoteText2 = notes2(r);
    s.NGRingType = c ? c->Type : 0;
}

// k must be a valid place, because the candidate is dereferenced unchecked. The opening is marked
// NG-assigned and gets the note saying why its diagram is for reference.
void assign(SleeveRecord &s, const SleeveEvaluation &e, int k, NGKind kind)
{
    const SleeveCandidate &c = *e.at(k);
    s.RingNo = c.Type;
    s.RingSize = s.Diameter;
    s.CandidateValue = c.Result.Lp;
    s.NGCode = e.OverallCode;
    s.RingMark = c.Mark;
    s.NoteText1 = notes1(c.Result);
    s.NoteText2 = notes2(c.Result);
    s.NGRingType = c.Type;
    s.NGAssigned = 1;
    s.ReferenceNote = GetReferenceNote(c.Result, kind);
}

} // namespace

bool IsAssignable(NGKind kind, const RingCheckResult &r)
{
    switch (kind) {
    case NGKind::Lh:
        return !holds(r.PlacementCodeCount(), r.PlacementCodes, 3);
    // Codes 2 and 4 in list 2 always reject. Code 6 rejects only while PlacementFlag is 1 or more:
    // list {6} with flag 0 is assignable, with flag 1 it is not.
    case NGKind::General: {
        const int n = r.PlacementList2Count();
        return !holds(n, r.PlacementList2, 2) && !holds(n, r.PlacementList2, 4)
            && (!holds(n, r.PlacementList2, 6) || r.PlacementFlag < 1);
    }
    // No ring helps an opening outside the axial-force, depth or web ranges.
    case NGKind::Axial:
    case NGKind::BeamDepth:
    case NGKind::WidthThickness:
        return false;
    case NGKind::None:
    case NGKind::Eccentricity:
    case NGKind::Pitch:
    case NGKind::PitchEdge:
    case NGKind::Shear:
    case NGKind::Plastic:
    case NGKind::Unreinforced:
    case NGKind::Unknown:
        return true;
    }
    return true;
}

QString GetReferenceNote(const RingCheckResult &r, NGKind kind)
{
    const bool a = holds(r.PlacementCodeCount(), r.PlacementCodes, 2);
    const bool b = holds(r.PlacementList2Count(), r.PlacementList2, 3);
    const bool c = holds(r.PlacementList2Count(), r.PlacementList2, 6);
    switch (kind) {
    case NGKind::Eccentricity:
        return a ? QStringLiteral("塑性化領域内規定、高さが適用範囲外のため、耐力図は参考")
                 : QStringLiteral("高さが適用範囲外のため、耐力図は参考");
    case NGKind::Pitch:
        return QStringLiteral("ピッチが適用範囲外のため、耐力図は参考");
    case NGKind::None:
    case NGKind::Lh:
    case NGKind::BeamDepth:
    case NGKind::PitchEdge:
    case NGKind::Shear:
    case NGKind::WidthThickness:
    case NGKind::Plastic:
    case NGKind::Axial:
    case NGKind::Unreinforced:
    case NGKind::General:
    case NGKind::Unknown:
        break;
    }
    // Outside the eccentricity and pitch kinds, the first match wins in this order: placement code
    // 2, list-2 code 3, then list-2 code 6. With none, the note is empty.
    if (a)
        return QStringLiteral("塑性化領域内規定が適用範囲外のため、耐力図は参考");
    if (b)
        return QStringLiteral("高さ方向の納まりが適用範囲外のため、耐力図は参考");
    if (c)
        return QStringLiteral("適用範囲外のため、耐力図は参考");
    return QString();
}

namespace {

// What the pass does with an opening: leaves it, or evaluates it and stores
// the outcome, assigning the model whatever the verdict (force) or taking an
// assigned model away (restore). It reads only the opening's own record,
// which nothing before it in the pass changes.
struct Plan
{
    bool Skip = true;
    bool Force = false;
    bool Restore = false;
};

Plan planOf(ReassignMode mode, const SleeveRecord &s)
{
    Plan plan;
    // A locked ring is left alone in every mode.
    if (s.RingLock != 0)
        return plan;
    if (mode == ReassignMode::AssignNG) {
        // AssignNG takes NG openings. A passing opening is taken only with hand-given stresses.
        if (s.NGCode == 0) {
            if (s.AutoStress == 1)
                return plan;
            plan.Force = true; // hand-given stresses: assigned all the same
        }
    } else if (mode == ReassignMode::RestoreNG) {
        if (s.NGAssigned != 1)
            return plan;
        plan.Restore = true;
    }
    plan.Skip = false;
    return plan;
}

void reassign(SleeveRecord &s, const SleeveEvaluation &e, bool ngMode, const Plan &plan)
{
    // For a passing opening that is not forced, the first candidate with code 0 that is neither
    // BPlusS nor an IsFreeTextType type is stored with its notes cleared. If there is none, the
    // opening keeps the chosen place's notes.
    if (e.OverallCode == 0 && !plan.Force) {
        int k = 0;
        for (int j = 1; j <= e.count() && k == 0; ++j) {
            const SleeveCandidate &c = e.Candidates[j - 1];
            if (c.Code == 0 && c.Type != modVelkor::RingType::BPlusS && !modVelkor::IsFreeTextType(c.Type))
                k = j;
        }
        if (k != 0) {
            const SleeveCandidate &c = e.Candidates[k - 1];
            s.RingNo = c.Type;
            s.RingSize = s.Diameter;
            s.CandidateValue = c.Result.Lp;
            s.NGCode = 0;
            s.RingMark = c.Mark;
            s.NoteText1.clear();
            s.NoteText2.clear();
        } else {
            clear(s, e, e.Chosen);
        }
    } else if (!ngMode) {
        clear(s, e, e.Chosen);
    } else if (plan.Restore) {
        clear(s, e, 0);
        s.ReferenceNote.clear();
        s.NGAssigned = 0;
    } else {
        // Forced openings also arrive here, with the kind of their overall code. A chosen
        // candidate is assigned if its kind allows, otherwise only its notes are kept. Without a
        // chosen candidate, the first assignable one is assigned and ShowFigOnNG is set.
        const NGKind kind = modVelkorCalc::Get_NGKind(e.OverallCode);
        if (e.Chosen != 0) {
            if (IsAssignable(kind, e.chosen()->Result))
                assign(s, e, e.Chosen, kind);
            else
                clear(s, e, e.Chosen);
        } else {
            int k = 0;
            for (int j = 1; j <= e.count() && k == 0; ++j) {
                if (IsAssignable(kind, e.Candidates[j - 1].Result))
                    k = j;
            }
            if (k != 0) {
                assign(s, e, k, kind);
                s.ShowFigOnNG = 1;
            } else {
                clear(s, e, 0);
            }
        }
    }
}

} // namespace

void ReassignSleeves(clsVELKORData &store, ReassignMode mode, qint32 floorId, state::Progress *progress,
                     int threads)
{
    const bool ngMode = mode != ReassignMode::Reselect;
    state::ProgressReport report(progress, ngMode ? QStringLiteral("NG型式割当") : QStringLiteral("一括再引当て"),
                                 store.Get_GirderCount());
    OpeningPass pass;
    if (floorId != 0)
        pass.TakesBeam = [floorId](const GirderRecord &g) { return g.FloorID == floorId; };
    // Takes and Change each recompute planOf from the same record, so the plan that selected an
    // opening is the one applied to it.
    pass.Takes = [mode](const SleeveRecord &s) { return !planOf(mode, s).Skip; };
    pass.Change = [mode, ngMode](SleeveRecord &s, const SleeveEvaluation &e) {
        reassign(s, e, ngMode, planOf(mode, s));
    };
    RunOpeningPass(store, pass, &report, threads);
}

} // namespace modDummy
