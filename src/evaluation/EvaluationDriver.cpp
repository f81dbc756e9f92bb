#include "evaluation/EvaluationDriver.h"

#include "catalog/RingTypes.h"
#include "engine/CheckEngine.h"
#include "engine/MQInteraction.h"
#include "engine/RangeText.h"
#include "engine/ResultCodes.h"
#include "engine/SleeveCalcInput.h"
#include "evaluation/EvaluationCache.h"
#include "evaluation/PitchNG.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "model/GirderDefaults.h"
#include "model/VelkorData.h"
#include "state/Globals.h"
#include "state/ModMain.h"

namespace modDummy {

namespace {

const QString kTo = QStringLiteral("～");

bool severe(quint8 code)
{
    const QString kind = modVelkorCalc::Get_NGName(code);
    return kind == QStringLiteral("NG") || kind == QStringLiteral("Q_NG") || kind == QStringLiteral("はり成NG");
}

bool sizeDiffers(const SectionRecord &a, const SectionRecord &b)
{
    return a.H != b.H || a.B != b.B;
}

ResultSet setOf(const OrderedCandidates &c)
{
    return ResultSet{c.Results, c.HeightRanges, c.Codes, c.WebRank};
}

// The hand-given stresses of the opening against a candidate's capacities.
bool handStressesHold(const SleeveRecord &sleeve, quint8 kind, quint8 typeCode, const RingCheckResult &r)
{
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

int Get_RingCandidates(const clsVELKORData &store, bool candidateFlag, const SleeveCalcInput &input,
                       const QString &filter, quint8 checkOption, bool remedies, OrderedCandidates &out)
{
    out = OrderedCandidates{};
    EvaluationCache *cache = EvaluationCache::active();
    const EvaluationCache::Key key{input, candidateFlag, filter, checkOption, remedies};
    if (cache) {
        if (std::optional<OrderedCandidates> known = cache->find(key)) {
            out = std::move(*known);
            return int(out.Types.size());
        }
    }
    const bool plastic = store.Chk_PlasticZone2(input.Kind, input.SupportCode, input.PlasticZoneChoice);
    CheckEngine engine;
    const SleeveJudgement j = engine.Calc_Sleeve(candidateFlag, plastic, input, filter, gintDBFormat, checkOption,
                                                 remedies);
    out.Diameter = j.Diameter;
    out.WebRank = j.WebRank;
    out.OverallCode = j.OverallCode;
    out.OpeningRemedy = j.OpeningRemedy;
    const SleeveCandidate *chosen = j.chosen();

    QVector<quint8> order;
    const int types = modVelkor::Get_TypeOrder(order);
    for (int t = 1; t <= types; ++t) {
        const quint8 type = order[t];
        const bool every = type == 7 || type == 13 || type == 15;
        for (const SleeveCandidate &c : j.Candidates) {
            if (c.Type != type)
                continue;
            out.Types << c.Type;
            out.EccentricityLimits << c.EccentricityText;
            out.HeightRanges << c.HeightRange;
            out.HeightRemedies << c.HeightRemedy;
            out.Codes << c.Code;
            out.SecondCodes << c.SecondCode;
            out.Marks << c.Mark;
            out.EndLimits << c.EndLimit;
            out.MinPositions << c.MinPosition;
            out.Results << c.Result;
            // A candidate's move stays with it in the new order.
            out.CandidateRemedies << c.Remedy;
            if (chosen && chosen->Type == type)
                out.Chosen = int(out.Types.size());
            if (!every)
                break;
        }
    }
    if (cache)
        cache->insert(key, out);
    // Only the places filled count: a candidate of a type outside the order
    // is not shown, and no empty place may pass for a passing one.
    return int(out.Types.size());
}

int Calc_SleeveAllRingMain(const clsVELKORData &store, const EvaluationCall &call, const GirderRecord &girder,
                           const SleeveRecord &sleeve, SleeveEvaluation &out)
{
    SleeveCalcInput input;
    Make_SleeveCalcInput(store, call.MinHole, girder, sleeve, call.RangeTableMode, call.RangeTableRun, input);

    OrderedCandidates run;
    const auto writeRun = [&out](const OrderedCandidates &r) {
        out.Diameter = r.Diameter;
        out.Types = r.Types;
        out.SecondCodes = r.SecondCodes;
        out.Marks = r.Marks;
        out.HeightRemedies = r.HeightRemedies;
        out.Real = setOf(r);
        out.OverallCode = r.OverallCode;
        out.Chosen = r.Chosen;
        out.OpeningRemedy = r.OpeningRemedy;
        out.CandidateRemedies = r.CandidateRemedies;
    };
    const bool manual = input.ManualStress;
    input.ManualStress = false;
    int count = Get_RingCandidates(store, call.CandidateFlag, input, call.MarkFilter, call.CheckOption,
                                   call.Remedies, run);
    input.ManualStress = manual;
    writeRun(run);
    if (run.OverallCode == 28)
        return count;
    // With stresses computed the second run would see the very same input.
    if (manual) {
        count = Get_RingCandidates(store, call.CandidateFlag, input, call.MarkFilter, call.CheckOption,
                                   call.Remedies, run);
        writeRun(run);
        if (run.OverallCode == 28)
            return count;
    }

    if (sleeve.AutoStress == 0) {
        for (int i = 0; i < out.Real.Codes.size(); ++i) {
            if (out.Real.Codes[i] == 0 && !handStressesHold(sleeve, input.Kind, out.Types[i], out.Real.Results[i]))
                out.Real.Codes[i] = 13;
        }
    }
    out.NGKind = modVelkorCalc::Get_NGName(out.OverallCode);
    out.InJointZone = false;

    if (girder.HasEnds != 1) {
        out.Centre = out.Real;
        out.End.Results = out.Real.Results;
        out.End.HeightRanges = out.Real.HeightRanges;
        out.End.Codes = out.Real.Codes;
        out.CentreIsReal = true;
        return count;
    }

    if (call.RangeTableMode && (input.Kind == 0 || input.Kind == 2) && girder.EndMemberStart == 1)
        input.HoleLevel = -input.SectionLeft.H / 2;
    out.InJointZone = Chk_PosInZone(input.Position, input.JointDistLeft, input.JointDistRight, 1, input.Span,
                                    out.ZoneSide);
    const bool startDiffers = sizeDiffers(input.SectionLeft, input.SectionCentre);

    if (!out.InJointZone) {
        out.CentreIsReal = true;
        out.Centre = out.Real;
        SleeveCalcInput atJoint = input;
        atJoint.Position = input.JointDistLeft;
        OrderedCandidates third;
        Get_RingCandidates(store, call.CandidateFlag, atJoint, call.MarkFilter, call.CheckOption, false, third);
        out.End = setOf(third);
        const QString jointText = modMain::FormatRound3(input.JointDistLeft) + kTo;
        for (int i = 0; i < third.Results.size(); ++i) {
            if (i < out.Centre.Results.size() && out.Centre.Results[i].RangeText == jointText)
                out.Centre.Results[i].RangeText.clear();
            else
                out.End.Results[i].RangeText =
                    modDummy::Clip_RangeText(out.End.Results[i].RangeText, input.JointDistLeft);
        }
        for (int i = 0; i < third.Results.size(); ++i) {
            RingCheckResult &r = out.End.Results[i];
            if (call.RangeTableMode) {
                if (third.Codes[i] != 0) {
                    r.RangeText = QStringLiteral("適用不可");
                    out.End.HeightRanges[i] = QStringLiteral("　  －");
                }
                if (startDiffers)
                    r.RangeText = QStringLiteral("－");
            } else {
                if (severe(third.Codes[i])) {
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
    for (const RingCheckResult &r : std::as_const(out.Real.Results))
        kept << r.RangeText;
    for (int i = 0; i < out.Real.Codes.size(); ++i) {
        if (call.RangeTableMode ? out.Real.Codes[i] != 0 : severe(out.Real.Codes[i]))
            out.Real.HeightRanges[i] = call.RangeTableMode ? QStringLiteral("　 －") : QStringLiteral("-");
    }
    out.End = out.Real;

    const double span = input.Span;
    SleeveCalcInput inCentre = input;
    inCentre.Position = span / 2;
    if ((input.JointDistRight != 0 && span / 2 > span - input.JointDistRight)
        || (input.JointDistRight == 0 && input.JointDistLeft != 0 && span / 2 < input.JointDistLeft))
        inCentre.Position = input.JointDistLeft + 1;
    OrderedCandidates third;
    Get_RingCandidates(store, call.CandidateFlag, inCentre, call.MarkFilter, call.CheckOption, call.Remedies,
                       third);
    out.Centre = setOf(third);
    if (third.Chosen != 0 && third.Codes[third.Chosen - 1] != 0)
        out.Chosen = third.Chosen;

    const double Lt = out.ZoneSide == 1 ? input.JointDistLeft : input.JointDistRight;
    const QString zoneText = modMain::FormatRound3(Lt) + kTo;
    for (int i = 0; i < third.Results.size() && i < out.Real.Results.size(); ++i) {
        if (out.Centre.Results[i].RangeText == zoneText) {
            out.Centre.Results[i].RangeText.clear();
            out.Real.Results[i].RangeText = kept[i];
        } else {
            out.Real.Results[i].RangeText = modDummy::Clip_RangeText(kept[i], Lt);
        }
        out.End.Results[i].RangeText = out.Real.Results[i].RangeText;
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
        return ResultSet{e.Real.Results, e.Centre.HeightRanges, e.Real.Codes, e.Centre.WebRank};
    };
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
    if (typeCode == 14)
        return false;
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
    return result.OkL && result.OkS[1] && result.OkS[2] && result.OkU[1] && result.OkU[2];
}

} // namespace modDummy
