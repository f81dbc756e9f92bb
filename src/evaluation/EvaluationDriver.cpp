/*
 * Turns an opening into engine requests, and the engine's answers into the sets the study shows.
 * Get_RingCandidates makes one run through RunEngine and reorders its candidates by the type
 * order. Calc_SleeveAllRingMain runs the opening where it stands, and again with hand stresses
 * when it has them. On a beam with ends it adds a run at the joint or in the centre part to fill
 * the centre and end sets. Calc_SleeveAllRing then adds runs with the opening moved into each end
 * zone.
 */
#include "evaluation/EvaluationDriver.h"

#include "catalog/RingTypes.h"
#include "engine/MQInteraction.h"
#include "engine/RangeText.h"
#include "engine/ResultCodes.h"
#include "engine/SleeveCalcInput.h"
#include "evaluation/EngineService.h"
#include "evaluation/PitchNG.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "model/GirderDefaults.h"
#include "model/VelkorData.h"
#include "state/Globals.h"
#include "state/ModMain.h"

namespace modDummy {

namespace {

const QString kTo = QStringLiteral("～");

// The NG kinds whose range and height texts are shown as "-" outside range-table mode.
bool severe(quint8 code)
{
    const NGKind kind = modVelkorCalc::Get_NGKind(code);
    return kind == NGKind::General || kind == NGKind::Shear || kind == NGKind::BeamDepth;
}

bool sizeDiffers(const SectionRecord &a, const SectionRecord &b)
{
    return a.H != b.H || a.B != b.B;
}

ResultSet setOf(const QVector<SleeveCandidate> &candidates, quint8 webRank)
{
    ResultSet set;
    set.WebRank = webRank;
    set.Results.reserve(candidates.size());
    set.HeightRanges.reserve(candidates.size());
    set.Codes.reserve(candidates.size());
    for (const SleeveCandidate &c : candidates) {
        set.Results << c.Result;
        set.HeightRanges << c.HeightRange;
        set.Codes << c.Code;
    }
    return set;
}

// The hand-given stresses of the opening against a candidate's capacities.
bool handStressesHold(const SleeveRecord &sleeve, quint8 kind, quint8 typeCode, const RingCheckResult &r)
{
    // Long-term stresses are checked first, and kind 1 stops there; other kinds also need both
    // short-term pairs and both ultimate pairs to hold against the candidate's capacities.
    const auto &m = sleeve.ManualStress;
    if (!VELKOR_Para::Chk_RatioSum(m[kMdl], m[kQdl], r.Malh, r.Malhf, r.Qalh))
        return false;
    if (kind == 1)
        return true;
    if (!VELKOR_Para::Chk_RatioSum(m[kMds1], m[kQds1], r.Mash, r.Mashf, r.Qash)
        || !VELKOR_Para::Chk_RatioSum(m[kMds2], m[kQds2], r.Mash, r.Mashf, r.Qash))
        return false;
    // The curve of the ultimate check belongs to the candidate's own
    // calculation method, as in the engine's check.
    const bool curve = !(typeCode >= 1 && typeCode <= 4);
    double limit = 0;
    return modVelkorCalc::Chk_MQInteraction(3, curve, m[kMdu1], m[kQdu1], r.Muh, r.Muhf, r.Quh, r.n, limit)
        && modVelkorCalc::Chk_MQInteraction(3, curve, m[kMdu2], m[kQdu2], r.Muh, r.Muhf, r.Quh, r.n, limit);
}

} // namespace

ResultSet OrderedCandidates::set() const
{
    return setOf(Candidates, WebRank);
}

ResultSet SleeveEvaluation::Real() const
{
    return setOf(Candidates, WebRank);
}

// An Unreinforced verdict has no NG kind, so it maps to Unknown without going through Get_NGKind.
NGKind SleeveEvaluation::Kind() const
{
    return OverallCode == ResultCode::Unreinforced ? NGKind::Unknown : modVelkorCalc::Get_NGKind(OverallCode);
}

int Get_RingCandidates(const clsVELKORData &store, bool candidateFlag, const SleeveCalcInput &input,
                       const QString &filter, quint8 checkOption, bool remedies, OrderedCandidates &out,
                       bool trace)
{
    out = OrderedCandidates{};
    EngineRequest request;
    request.Input = input;
    request.CandidateFlag = candidateFlag;
    // Whether the beam has a plastic zone is read from the project, not from the input.
    request.Plastic = store.Chk_PlasticZone2(input.Kind, input.SupportCode, input.PlasticZoneChoice);
    request.Filter = filter;
    request.DBFormat = quint8(gintDBFormat);
    request.CheckOption = checkOption;
    request.Remedies = remedies;
    request.Trace = trace;
    // Goes through RunEngine, so an open run cache or a service in force may answer instead of the
    // engine.
    const SleeveJudgement j = RunEngine(request);
    out.Diameter = j.Diameter;
    out.WebRank = j.WebRank;
    out.OverallCode = j.OverallCode;
    out.OpeningRemedy = j.OpeningRemedy;
    const SleeveCandidate *chosen = j.chosen();

    QVector<quint8> order;
    // order is read from index 1 to types. Example: with order 1 = type 3 and order 2 = type 1,
    // candidates of types 1 and 3 give out = [type 3, type 1], and Chosen is 2 when the engine
    // chose the type 1 candidate.
    const int types = modVelkor::Get_TypeOrder(order);
    for (int t = 1; t <= types; ++t) {
        const quint8 type = order[t];
        // Free-text types keep every candidate of their type; any other type keeps only its first.
        const bool every = modVelkor::IsFreeTextType(type);
        for (const SleeveCandidate &c : j.Candidates) {
            if (c.Type != type)
                continue;
            // A candidate's move stays with it in the new order.
            out.Candidates << c;
            if (chosen && chosen->Type == type)
                out.Chosen = out.count();
            if (!every)
                break;
        }
    }
    // Only the places filled count: a candidate of a type outside the order
    // is not shown, and no empty place may pass for a passing one.
    return out.count();
}

int Calc_SleeveAllRingMain(const clsVELKORData &store, const EvaluationCall &call, const GirderRecord &girder,
                           const SleeveRecord &sleeve, SleeveEvaluation &out)
{
    SleeveCalcInput input;
    Make_SleeveCalcInput(store, call.MinHole, girder, sleeve, call.RangeTableMode, call.RangeTableRun, input);

    OrderedCandidates run;
    const auto writeRun = [&out](const OrderedCandidates &r) {
        out.Diameter = r.Diameter;
        out.Candidates = r.Candidates;
        out.WebRank = r.WebRank;
        out.OverallCode = r.OverallCode;
        out.Chosen = r.Chosen;
        out.OpeningRemedy = r.OpeningRemedy;
    };
    // The first run always uses computed stresses; the hand-stress flag is restored for the second
    // run and for the later runs made from input.
    const bool manual = input.ManualStress;
    input.ManualStress = false;
    int count = Get_RingCandidates(store, call.CandidateFlag, input, call.MarkFilter, call.CheckOption,
                                   call.Remedies, run, call.Trace);
    input.ManualStress = manual;
    writeRun(run);
    // An Unreinforced verdict returns at once with only the fields writeRun sets; the centre, end
    // and zone sets are not filled here.
    if (run.OverallCode == ResultCode::Unreinforced)
        return count;
    // With stresses computed the second run would see the very same input.
    if (manual) {
        count = Get_RingCandidates(store, call.CandidateFlag, input, call.MarkFilter, call.CheckOption,
                                   call.Remedies, run, call.Trace);
        writeRun(run);
        if (run.OverallCode == ResultCode::Unreinforced)
            return count;
    }

    // With hand-given stresses, a candidate that passed the engine but fails those stresses
    // becomes Other.
    if (sleeve.AutoStress == 0) {
        for (SleeveCandidate &c : out.Candidates) {
            if (c.Code == 0 && !handStressesHold(sleeve, input.Kind, c.Type, c.Result))
                c.Code = ResultCode::Other;
        }
    }
    out.InJointZone = false;

    // A beam without ends has one placement: the end set repeats the centre set's results, ranges
    // and codes, but not its WebRank.
    if (girder.HasEnds != 1) {
        out.Centre = out.Real();
        out.End.Results = out.Centre.Results;
        out.End.HeightRanges = out.Centre.HeightRanges;
        out.End.Codes = out.Centre.Codes;
        out.CentreIsReal = true;
        return count;
    }

    // Only the later runs at the joint or in the centre see this hole level; the runs above are
    // already made.
    if (call.RangeTableMode && (input.Kind == 0 || input.Kind == 2) && girder.EndMemberStart == 1)
        input.HoleLevel = -input.SectionLeft.H / 2;
    // Also sets ZoneSide, which is read only when the opening lies in a joint zone.
    out.InJointZone = Chk_PosInZone(input.Position, input.JointDistLeft, input.JointDistRight, 1, input.Span,
                                    out.ZoneSide);
    const bool startDiffers = sizeDiffers(input.SectionLeft, input.SectionCentre);

    if (!out.InJointZone) {
        out.CentreIsReal = true;
        out.Centre = out.Real();
        SleeveCalcInput atJoint = input;
        atJoint.Position = input.JointDistLeft;
        OrderedCandidates third;
        // The opening moved to the left joint distance and run without remedies gives the end set.
        Get_RingCandidates(store, call.CandidateFlag, atJoint, call.MarkFilter, call.CheckOption, false, third);
        out.End = third.set();
        const QString jointText = modMain::FormatRound3(input.JointDistLeft) + kTo;
        // A centre range starting at the joint is dropped from the centre; otherwise the end range
        // is clipped at the joint distance.
        for (int i = 0; i < third.count(); ++i) {
            if (i < out.Centre.Results.size() && out.Centre.Results[i].RangeText == jointText)
                out.Centre.Results[i].RangeText.clear();
            else
                out.End.Results[i].RangeText =
                    modDummy::Clip_RangeText(out.End.Results[i].RangeText, input.JointDistLeft);
        }
        for (int i = 0; i < third.count(); ++i) {
            RingCheckResult &r = out.End.Results[i];
            // In range-table mode an NG end candidate gets the 適用不可 text, and a start section
            // whose size differs from the centre overrides every end range with "－".
            if (call.RangeTableMode) {
                if (third.Candidates[i].Code != 0) {
                    r.RangeText = QStringLiteral("適用不可");
                    out.End.HeightRanges[i] = QStringLiteral("　  －");
                }
                if (startDiffers)
                    r.RangeText = QStringLiteral("－");
            } else {
                if (severe(third.Candidates[i].Code)) {
                    r.RangeText = QStringLiteral("-");
                    out.End.HeightRanges[i] = QStringLiteral("-");
                }
                if (girder.EndMemberStart == 1 && startDiffers) {
                    r.RangeText = QStringLiteral("-");
                    out.End.HeightRanges[i] = QStringLiteral("-");
                }
            }
        }
        modDummy::Fix_RangeStart(input.JointDistLeft, out.Centre.Results);
        return count;
    }

    // In a joint zone: the end set is the real position, the centre set a run
    // in the centre part.
    out.CentreIsReal = false;
    QStringList kept;
    for (const SleeveCandidate &c : std::as_const(out.Candidates))
        kept << c.Result.RangeText;
    // NG candidates in table mode, and severe ones otherwise, lose their height range before the
    // end set is copied from them.
    for (SleeveCandidate &c : out.Candidates) {
        if (call.RangeTableMode ? c.Code != 0 : severe(c.Code))
            c.HeightRange = call.RangeTableMode ? QStringLiteral("　 －") : QStringLiteral("-");
    }
    // End is a copy, so the range texts changed on the candidates below are also written to it.
    out.End = out.Real();

    const double span = input.Span;
    SleeveCalcInput inCentre = input;
    inCentre.Position = span / 2;
    // The centre run sits at midspan unless midspan lies in a joint zone; then it goes just past
    // the left joint. Example: span 6000 with JointDistRight 3500 starts the right zone at 2500,
    // so 3000 is inside and the run goes to JointDistLeft + 1.
    if ((input.JointDistRight != 0 && span / 2 > span - input.JointDistRight)
        || (input.JointDistRight == 0 && input.JointDistLeft != 0 && span / 2 < input.JointDistLeft))
        inCentre.Position = input.JointDistLeft + 1;
    OrderedCandidates third;
    Get_RingCandidates(store, call.CandidateFlag, inCentre, call.MarkFilter, call.CheckOption, call.Remedies,
                       third);
    out.Centre = third.set();
    // The centre run's choice is taken over only when the candidate it chose fails.
    if (third.Chosen != 0 && third.Candidates[third.Chosen - 1].Code != 0)
        out.Chosen = third.Chosen;

    const double Lt = out.ZoneSide == 1 ? input.JointDistLeft : input.JointDistRight;
    const QString zoneText = modMain::FormatRound3(Lt) + kTo;
    for (int i = 0; i < third.count() && i < out.count(); ++i) {
        QString &real = out.Candidates[i].Result.RangeText;
        // A centre range starting at the zone edge is dropped from the centre and the real range
        // kept whole; otherwise the real range is clipped at Lt.
        if (out.Centre.Results[i].RangeText == zoneText) {
            out.Centre.Results[i].RangeText.clear();
            real = kept[i];
        } else {
            real = modDummy::Clip_RangeText(kept[i], Lt);
        }
        out.End.Results[i].RangeText = real;
        if (girder.EndMemberStart == 1 && girder.TaperStart == 1 && startDiffers)
            out.End.Results[i].RangeText = QStringLiteral("-");
    }
    modDummy::Fix_RangeStart(input.JointDistLeft, out.Centre.Results);
    return count;
}

int Calc_SleeveAllRing(const clsVELKORData &store, const EvaluationCall &call, const GirderRecord &girder,
                       const SleeveRecord &sleeve, SleeveEvaluation &out)
{
    const int count = Calc_SleeveAllRingMain(store, call, girder, sleeve, out);

    // Zone runs use this beam with this opening only, without remedies or range-table mode.
    // Example: span 8000 with JointDistStart and JointDistEnd 1000 gives runs at 999 and 7001;
    // with JointDistEnd 0 the finish run is at 7999.
    GirderRecord alone = girder;
    alone.SleeveIDs = {sleeve.SleeveID};
    const double finishAt = girder.JointDistEnd != 0 ? girder.Span - girder.JointDistEnd + 1 : girder.Span - 1;
    const double startAt = girder.JointDistStart - 1;
    EvaluationCall zoneCall = call;
    zoneCall.Remedies = false;
    zoneCall.RangeTableMode = false;
    zoneCall.RangeTableRun = 0;
    const auto zoneRun = [&](double position) {
        SleeveRecord moved = sleeve;
        moved.Position = position;
        SleeveEvaluation e;
        Calc_SleeveAllRingMain(store, zoneCall, alone, moved, e);
        ResultSet set = e.Real();
        set.HeightRanges = e.Centre.HeightRanges;
        set.WebRank = e.Centre.WebRank;
        return set;
    };
    // The zone the opening stands in reuses its end set, so only the other zone is run.
    if (out.InJointZone && out.ZoneSide == 1) {
        out.StartZone = out.End;
        out.FinishZone = zoneRun(finishAt);
    } else if (out.InJointZone && out.ZoneSide == 2) {
        out.FinishZone = out.End;
        out.StartZone = zoneRun(startAt);
    } else {
        out.FinishZone = zoneRun(finishAt);
        out.StartZone = zoneRun(startAt);
    }
    return count;
}

bool Chk_ResultUsable(const clsVELKORData &store, const RingCheckResult &result, quint8 typeCode)
{
    if (typeCode == ResultCode::WebRatio)
        return false;
    // Example: with the web ratio check on, WebRatio 96 at rank 4 is unusable, while 95 exactly
    // still passes.
    if (store.Get_WebWTRatioCheck() == 1 && result.WebRatio > 95.0 && result.Rank == 4)
        return false;
    return true;
}

bool IsLongTermOnly(const RingCheckResult &result)
{
    return result.SupportMode != 0 || result.GirderKind == 2;
}

bool JudgeResultOK(const RingCheckResult &result)
{
    if (IsLongTermOnly(result))
        return result.OkL;
    // Otherwise the long-term result and the short-term and ultimate results at indices 1 and 2
    // must all hold; index 0 is not read.
    return result.OkL && result.OkS[1] && result.OkS[2] && result.OkU[1] && result.OkU[2];
}

} // namespace modDummy
