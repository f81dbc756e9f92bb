/*
 * Judge_Sleeve runs Calc_SleeveMain, then Chk_SleeveJointParts, then, when asked, looks for
 * remedies: a move of the opening through Make_MoveProposal, then a smaller catalogue diameter.
 * Calc_Sleeve wraps it with a taper retry and an end-part re-model. Probes, trials and re-runs
 * each use a new CheckEngine. Results travel in SleeveJudgement as OverallCode, a 1-based Chosen
 * index into Candidates, and per-candidate codes and remedies.
 */
#include "engine/CheckEngine.h"

#include "catalog/CatalogGlobals.h"
#include "engine/MoveProposal.h"
#include "engine/RangeText.h"
#include "engine/ResultCodes.h"
#include "engine/RingSelection.h"
#include "engine/SleeveCalcInput.h"
#include "state/Globals.h"

// The judgement of one opening (main run, joint-part review, remedies) and
// the engine's entry with its two re-runs.

using namespace modVelkorCalc;

namespace {

NGKind kindOf(quint8 code)
{
    return Get_NGKind(code);
}

} // namespace

namespace modVelkorCalc {

void Set_CodeFlags(int count, const QVector<quint8> &codes, std::array<bool, 7> &flags)
{
    // Index 0 is never cleared, so a code 0 sets flags[0]; codes of 7 or more are ignored, and
    // only the first count entries are read.
    for (int i = 1; i <= 6; ++i)
        flags[i] = false;
    for (int i = 0; i < count && i < codes.size(); ++i) {
        if (codes[i] < flags.size())
            flags[codes[i]] = true;
    }
}

void Get_SmallerSizeList(double d, int &count, QVector<double> &sizes)
{
    sizes.clear();
    QVector<double> all;
    // The list is read from index 1 to n; the last entry exactly equal to d is the start, and the
    // entries before it are appended nearest first. When d is absent, at stays 0 and the result is
    // empty.
    const int n = gclsVelkor.Get_SizeList(all);
    int at = 0;
    for (int i = 1; i <= n; ++i) {
        if (all[i] == d)
            at = i;
    }
    for (int i = at - 1; i >= 1; --i)
        sizes.append(all[i]);
    count = int(sizes.size());
}

} // namespace modVelkorCalc

void CheckEngine::Get_PartRangeText(bool plastic, const SleeveCalcInput &input, const QString &filter,
                                    quint8 part, QString &text, int dbFormat, std::uint8_t checkOption)
{
    text.clear();
    // The probe position lies at the span centre, 1 short of the left joint distance, or 1 past
    // the span minus the right joint distance.
    SleeveCalcInput copy = input;
    switch (part) {
    case 0: copy.Position = input.Span * 0.5; break;
    case 1: copy.Position = input.JointDistLeft - 1; break;
    default: copy.Position = input.Span - input.JointDistRight + 1; break;
    }
    CandidateOptions options;
    options.MarkFilter = filter;
    SleeveJudgement run;
    CheckEngine engine;
    if (engine.Calc_SleeveMain(options, plastic, copy, run, dbFormat, checkOption) == 0)
        return;
    // The text stays empty when the probe finds no candidate or a general NG; otherwise it is the
    // chosen candidate's range text, or the first candidate's.
    if (run.OverallCode != 0 && kindOf(run.OverallCode) == NGKind::General)
        return;
    const SleeveCandidate *c = run.chosen();
    text = (c ? *c : run.Candidates.front()).Result.RangeText;
}

void CheckEngine::Chk_SleeveJointParts(bool plastic, const SleeveCalcInput &input, const QString &filter,
                                       SleeveJudgement &run, int dbFormat, std::uint8_t checkOption)
{
    // Only an Lh-type NG with joint parts is reviewed; a "-" text counts as empty, and the left
    // end part is probed only when there is no right joint distance.
    if (kindOf(run.OverallCode) != NGKind::Lh || input.JointDistLeft + input.JointDistRight <= 0)
        return;
    const auto orEmpty = [](QString t) { return t == QStringLiteral("-") ? QString() : t; };
    QString centre;
    Get_PartRangeText(plastic, input, filter, 0, centre, dbFormat, checkOption);
    centre = orEmpty(centre);
    QString end;
    if (input.JointDistRight == 0) {
        Get_PartRangeText(plastic, input, filter, 1, end, dbFormat, checkOption);
        end = modDummy::Clip_RangeText(end, input.JointDistLeft);
    } else {
        Get_PartRangeText(plastic, input, filter, 2, end, dbFormat, checkOption);
        end = modDummy::Clip_RangeText(end, input.JointDistRight);
    }
    end = orEmpty(end);

    const auto lhNGBecome17 = [&] {
        for (SleeveCandidate &c : run.Candidates) {
            if (kindOf(c.Code) == NGKind::Lh)
                c.Code = 17;
        }
    };
    // No range in either part turns every Lh-type candidate into code 17 and re-selects the ring;
    // a range in both parts changes nothing.
    if (centre.isEmpty() && end.isEmpty()) {
        lhNGBecome17();
    } else if (!centre.isEmpty() && !end.isEmpty()) {
        return;
    } else if (!centre.isEmpty()) {
        // Centre range only: an opening left of the left joint takes it as the chosen candidate's
        // range text if that is empty, and OverallCode is not re-selected.
        if (input.Position < input.JointDistLeft && run.Chosen >= 1
            && run.Candidates[run.Chosen - 1].Result.RangeText.isEmpty())
            run.Candidates[run.Chosen - 1].Result.RangeText = centre;
        return;
    } else {
        // End range only: candidates become 17 only when the opening lies between the two joint
        // distances.
        const bool inCentre = (input.JointDistLeft <= 0 || input.Position > input.JointDistLeft)
            && (input.Span - input.JointDistRight > input.Position || input.JointDistRight <= 0);
        if (!inCentre)
            return;
        lhNGBecome17();
    }
    run.OverallCode = Select_Ring(run.Candidates, run.Chosen);
}

int CheckEngine::Judge_Sleeve(bool candidateFlag, bool plastic, const SleeveCalcInput &input,
                              const QString &filter, SleeveJudgement &out, int dbFormat,
                              std::uint8_t checkOption, bool remedies)
{
    CandidateOptions options;
    options.CandidateFlag = candidateFlag;
    options.MarkFilter = filter;
    const int count = Calc_SleeveMain(options, plastic, input, out, dbFormat, checkOption);
    Chk_SleeveJointParts(plastic, input, filter, out, dbFormat, checkOption);
    // A pass and the taper code 23 skip remedies; Calc_Sleeve handles 23 itself.
    if (!remedies || out.OverallCode == 0 || out.OverallCode == 23)
        return count;

    // A fresh check of a moved opening, on an engine of its own and without
    // remedies, so the search goes one level deep only.
    const FreshCheck fresh = [&](const SleeveCalcInput &moved) {
        SleeveJudgement j;
        CheckEngine engine;
        // This re-check uses gintDBFormat and check option 0, not this run's dbFormat and
        // checkOption.
        engine.Judge_Sleeve(true, plastic, moved, filter, j, gintDBFormat, 0, false);
        return j;
    };
    const NGKind kind = kindOf(out.OverallCode);
    const QVector<quint8> firstList2 = out.count() > 0 ? out.Candidates.front().Result.PlacementList2
                                                       : QVector<quint8>();
    const QVector<quint8> firstList3 = out.count() > 0 ? out.Candidates.front().Result.PlacementList3
                                                       : QVector<quint8>();
    // An Lh NG gets a move proposal overall and one for each candidate by 1-based index; the
    // smaller-diameter search follows only when the first candidate's PlacementList2 holds 6.
    // Kinds other than Lh and General stop here.
    if (kind == NGKind::Lh) {
        MoveProposal &o = out.OpeningRemedy;
        Make_MoveProposal(input, out.Candidates, out.OverallCode, out.Chosen, o.MoveFound, o.Move, o.MoveModel,
                          fresh);
        for (int i = 1; i <= out.count(); ++i) {
            MoveProposal &r = out.Candidates[i - 1].Remedy;
            Make_MoveProposal(input, out.Candidates, out.OverallCode, i, r.MoveFound, r.Move, r.MoveModel, fresh);
        }
        if (!firstList2.contains(6))
            return count;
    } else if (kind != NGKind::General) {
        return count;
    }
    // The search is skipped when PlacementList2 is empty or holds 4, or PlacementList3 holds 6.
    if (firstList2.isEmpty() || firstList2.contains(4) || firstList3.contains(6))
        return count;

    // A smaller catalogue diameter, largest first.
    enum class Outcome { Passes, AfterMove, Height };
    int sizeCount = 0;
    QVector<double> sizes;
    Get_SmallerSizeList(input.Diameter, sizeCount, sizes);
    const auto withDiameter = [&](double size) {
        SleeveCalcInput copy = input;
        copy.Diameter = size;
        if (copy.HoleIndex >= 1 && copy.HoleIndex <= copy.Diameters.size())
            copy.Diameters[copy.HoleIndex - 1] = size;
        return copy;
    };
    // Trials run without the mark filter and without remedies.
    const auto trialOf = [&](const SleeveCalcInput &copy, SleeveJudgement &trial) {
        CheckEngine engine;
        CandidateOptions trialOptions;
        trialOptions.CandidateFlag = candidateFlag;
        engine.Calc_SleeveMain(trialOptions, plastic, copy, trial, dbFormat, checkOption);
        engine.Chk_SleeveJointParts(plastic, copy, QString(), trial, dbFormat, checkOption);
    };
    double taken = 0;
    Outcome outcome = Outcome::Passes;
    SleeveJudgement trial;
    for (double size : std::as_const(sizes)) {
        trial = SleeveJudgement{};
        trialOf(withDiameter(size), trial);
        const NGKind trialKind = kindOf(trial.OverallCode);
        // The first size that passes, or fails only as Lh or Eccentricity, is taken; other
        // failures go on to the next size. taken stays 0 when none qualifies or the list is empty.
        if (trial.OverallCode == 0)
            outcome = Outcome::Passes;
        else if (trialKind == NGKind::Lh)
            outcome = Outcome::AfterMove;
        else if (trialKind == NGKind::Eccentricity)
            outcome = Outcome::Height;
        else
            continue;
        taken = size;
        break;
    }
    if (taken == 0)
        return count;

    MoveProposal &o = out.OpeningRemedy;
    o.SmallerFound = true;
    o.SmallerDiameter = taken;
    // The vertical text comes from the chosen candidate's height remedy when it contains the
    // marker string, with the trailing marker removed.
    const auto verticalFrom = [&o](const SleeveJudgement &j) {
        const SleeveCandidate *c = j.chosen();
        if (c && c->HeightRemedy.contains(QStringLiteral("移動でOK"))) {
            o.VerticalFound = true;
            o.VerticalText = QString(c->HeightRemedy).remove(QStringLiteral("でOK"));
        }
    };
    switch (outcome) {
    case Outcome::Height:
        verticalFrom(trial);
        break;
    case Outcome::Passes:
        o.SmallerMove = 0;
        o.SmallerMoveFound = false;
        break;
    case Outcome::AfterMove: {
        // After a move proposal for the smaller diameter, the moved opening is rechecked by
        // Calc_SleeveMain alone; an eccentricity NG there still gives a vertical proposal.
        const SleeveCalcInput smaller = withDiameter(taken);
        Make_MoveProposal(smaller, trial.Candidates, trial.OverallCode, trial.Chosen, o.SmallerMoveFound,
                          o.SmallerMove, o.SmallerMoveModel, fresh);
        SleeveCalcInput moved = smaller;
        moved.Position += o.SmallerMove;
        SleeveJudgement again;
        CheckEngine engine;
        CandidateOptions againOptions;
        againOptions.CandidateFlag = candidateFlag;
        engine.Calc_SleeveMain(againOptions, plastic, moved, again, dbFormat, checkOption);
        if (kindOf(again.OverallCode) == NGKind::Eccentricity)
            verticalFrom(again);
        break;
    }
    }
    return count;
}

SleeveJudgement CheckEngine::Calc_Sleeve(bool candidateFlag, bool plastic, const SleeveCalcInput &input,
                                         const QString &filter, int dbFormat, std::uint8_t checkOption,
                                         bool remedies)
{
    SleeveJudgement out;
    Judge_Sleeve(candidateFlag, plastic, input, filter, out, dbFormat, checkOption, remedies);

    const auto judgeAt = [&](const SleeveCalcInput &copy) {
        SleeveJudgement j;
        CheckEngine engine;
        engine.Judge_Sleeve(candidateFlag, plastic, copy, filter, j, dbFormat, checkOption, false);
        return j;
    };

    if (out.OverallCode == 23) {
        // Taper retry: the opening just beyond the start joint.
        SleeveCalcInput copy = input;
        // The retry runs without remedies. A pass returns out as it is; a chosen candidate lends
        // its index to out.Chosen; otherwise every code 23, first or second, becomes 26 with
        // nothing chosen.
        copy.Position = input.JointDistLeft + 0.1;
        const SleeveJudgement retry = judgeAt(copy);
        if (retry.OverallCode == 0)
            return out;
        if (retry.Chosen != 0) {
            out.Chosen = retry.Chosen;
            return out;
        }
        out.OverallCode = 26;
        out.Chosen = 0;
        for (SleeveCandidate &c : out.Candidates) {
            if (c.Code == 23)
                c.Code = 26;
            if (c.SecondCode == 23)
                c.SecondCode = 26;
        }
        return out;
    }

    // The re-model needs a General NG with web rank 3 and, on side 1 or 2, that side's joint
    // distance within ZoneLimit; the probe 0.1 past the left joint distance must then give web
    // rank 1.
    if (out.OverallCode != 0 && kindOf(out.OverallCode) == NGKind::General && out.WebRank == 3) {
        // End-part re-model: an opening in an end part short enough to lie
        // within the end zone is checked as if the part were the whole beam.
        const bool applies = (out.Side == 1 && input.JointDistLeft <= out.ZoneLimit)
            || (out.Side == 2 && input.JointDistRight <= out.ZoneLimit);
        if (!applies)
            return out;
        SleeveCalcInput trialInput = input;
        trialInput.Position = input.JointDistLeft + 0.1;
        if (judgeAt(trialInput).WebRank != 1)
            return out;
        SleeveCalcInput remodel = input;
        // Span 6000 with joints 1000 and 800 becomes 7800 with no joints; side 1 puts the opening
        // at 1000.1 and side 2 at 7800 − 800 − 0.1 = 6999.9, with that side's section. This result
        // replaces out.
        remodel.Span = input.Span + input.JointDistLeft + input.JointDistRight;
        remodel.JointDistLeft = 0;
        remodel.JointDistRight = 0;
        if (out.Side == 1) {
            remodel.Position = input.JointDistLeft + 0.1;
            remodel.SectionCentre = input.SectionLeft;
        } else {
            remodel.Position = remodel.Span - input.JointDistRight - 0.1;
            remodel.SectionCentre = input.SectionRight;
        }
        SleeveJudgement again;
        Judge_Sleeve(candidateFlag, plastic, remodel, filter, again, dbFormat, checkOption, remedies);
        return again;
    }
    return out;
}
