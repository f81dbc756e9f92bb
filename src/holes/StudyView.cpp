/*
 * Turns an opening's evaluation into the texts and colours of the study panel's boxes.
 * DeriveStudyRecords has to run first: it takes the records shared with the reports, copies
 * hand-given stresses into the design stresses, derives capacities and their judgements, and may
 * set the sleeve's NG code. BuildStudyView then reads that derivation and the updated sleeve to
 * fill the fit, web-ratio, pitch, provisional-model, verdict, stress, capacity, judgement,
 * Lh-range and hole-size boxes. The anonymous helpers hold the capacity and hole-size arithmetic.
 */
#include "holes/StudyView.h"

#include "holes/StudyNotes.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "core/CADProc.h"
#include "engine/Material.h"
#include "engine/MQInteraction.h"
#include "engine/NGKind.h"
#include "engine/ResultCodes.h"
#include "evaluation/BatchReselect.h"
#include "evaluation/RangeDisplay.h"
#include "evaluation/RingFit.h"
#include "evaluation/RowVerdict.h"
#include "model/MinPitchText.h"
#include "model/VelkorData.h"
#include "model/GirderDefaults.h"
#include "state/Globals.h"
#include "state/ModMain.h"

namespace holes {

namespace {

// A box with no tooltip, in the default colour unless one is given.
BoxView box(const QString &text, BoxColour colour = BoxColour::Default)
{
    return BoxView{text, std::nullopt, colour};
}

// The static empty result lets callers keep a reference even when no candidate sits at place k.
const RingCheckResult &resultAt(const modDummy::SleeveEvaluation &e, int k)
{
    static const RingCheckResult none;
    const SleeveCandidate *c = e.at(k);
    return c ? c->Result : none;
}

// The shown model is in force: the opening carries a ring and the list shows one.
bool modelInForce(const SleeveRecord &s, int shown)
{
    return s.RingNo > 0 && shown >= 1;
}

// Only an opening without a ring takes the evaluation's overall code as its verdict; one with a
// ring is judged by the sleeve's own NG code in BuildStudyView.
bool verdictIsNG(const modDummy::SleeveEvaluation &e, const SleeveRecord &s)
{
    return e.OverallCode != 0 && s.RingNo < 1;
}

// Only places 1 and 2 of Short and Ult are filled, and a beam that is not a frame beam is judged
// on the long-term pair alone.
bool allOK(const DiagramJudgements &j, bool frame)
{
    return j.Long && (!frame || (j.Short[1] && j.Short[2] && j.Ult[1] && j.Ult[2]));
}

// The capacities of the model shown, once the records are derived, and the
// five judgements of the design stresses against them; no judgement without
// a model or without capacities.
void takeCapacities(const modDummy::SleeveEvaluation &e, const GirderRecord &g, const SleeveRecord &s, int shown,
                    StudyDerivation &out)
{
    // Capacities are shown for automatic stresses even without a ring; with no candidate at shown,
    // resultAt supplies an empty result.
    if (s.AutoStress == 1 || s.RingNo >= 1) {
        const RingCheckResult &r = resultAt(e, shown);
        out.CapacitiesShown = true;
        out.Values = DiagramValues::of(r);
        out.CurveN = r.n;
    }
    const DiagramValues &v = out.Values;
    const bool noModel = shown < 1 || s.RingNo < 1;
    // No judgement when the three long-term capacities are all zero, since there is nothing to
    // check the stresses against.
    if (noModel || (v.Malh == 0 && v.Malhf == 0 && v.Qalh == 0))
        return;
    out.Judged = true;
    DiagramJudgements &j = out.Judgements;
    const auto &ds = s.DesignStress;
    // Design stresses pair as M and Q: 0-1 long-term, 2-3 and 4-5 short-term, 6-7 and 8-9
    // ultimate.
    j.Long = VELKOR_Para::Chk_RatioSum(ds[0], ds[1], v.Malh, v.Malhf, v.Qalh);
    if (CapacityDiagram::IsFrameBeam(g)) {
        j.Short[1] = VELKOR_Para::Chk_RatioSum(ds[2], ds[3], v.Mash, v.Mashf, v.Qash);
        j.Short[2] = VELKOR_Para::Chk_RatioSum(ds[4], ds[5], v.Mash, v.Mashf, v.Qash);
        // The ring's generation decides whether the ultimate check uses the curved M-Q interaction
        // with exponent CurveN.
        const bool curve = clsVELKORData::Get_RingGeneration(s.RingNo) != 0;
        double limit = 0;
        j.Ult[1] = modVelkorCalc::Chk_MQInteraction(3, curve, ds[6], ds[7], v.Muh, v.Muhf, v.Quh, out.CurveN, limit);
        j.Ult[2] = modVelkorCalc::Chk_MQInteraction(3, curve, ds[8], ds[9], v.Muh, v.Muhf, v.Quh, out.CurveN, limit);
    }
}

void holeSizeView(const clsVELKORData &store, const modDummy::SleeveEvaluation &e, const GirderRecord &g,
                  const SleeveRecord &s, StudyView &v)
{
    const double d = s.Diameter;
    const SectionRecord *section = &g.SectionCentre;
    bool ok = true;
    // In a joint zone the ratio is taken against the start section when a start end member covers
    // the position, else against the end or centre section by position; e.g. lt 1000 and Position
    // 800 with EndMemberStart 1 gives SectionStart.
    if (e.InJointZone) {
        if (!(d > 0 && g.SectionStart.H > 0)) {
            ok = false;
        } else {
            const double lt = g.JointDistStart;
            const double lr = modDummy::FinishJointDistance(g);
            const double lo = g.Span;
            const bool separateRight = lr > 0 && g.EndMemberEnd == 1 && g.SectionEnd.H > 0;
            const SectionRecord *beyond = nullptr;
            if (separateRight)
                beyond = s.Position >= lo - lr ? &g.SectionEnd : &g.SectionCentre;
            else
                beyond = lr == 0 ? &g.SectionCentre : (s.Position >= lo - lr ? &g.SectionStart : &g.SectionCentre);
            section = g.EndMemberStart == 1 && s.Position <= lt ? &g.SectionStart : beyond;
        }
    } else if (!(d > 0 && g.SectionCentre.H > 0)) {
        ok = false;
    }
    if (ok) {
        const double D = section->H;
        v.DD = box(modMain::FormatRound3(d / D));
        v.DD.ToolTip = QString();
        // Example: D 600 allows d up to 420, since 420/600 = 0.7 is OK and 421 is NG.
        if (g.Structure == 2) {
            // Against the depth of the section that gave the ratio.
            v.DD.Colour = d <= 0.7 * D ? BoxColour::OK : BoxColour::NG;
        } else {
            // The limit is floor 1's ratio a/b, 2/3 when b is 0, lowered to phi/D when that is
            // smaller; e.g. a 1, b 2, phi 250, D 600 gives 0.4167, so d 260 (0.433) is NG.
            FloorRecord first;
            store.Get_Floor(1, first, true);
            const bool sub = g.Kind == 1;
            const double a = sub ? first.MaxHoleSubU : first.MaxHoleMainU;
            const double b = sub ? first.MaxHoleSubD : first.MaxHoleMainD;
            const double phi = sub ? first.MaxHoleSubDia : first.MaxHoleMainDia;
            double limit = b != 0 ? a / b : 2.0 / 3.0;
            if (D != 0 && phi / D < limit)
                limit = phi / D;
            v.DD.Colour = d / D > limit ? BoxColour::NG : BoxColour::OK;
        }
    } else {
        // A missing diameter or section depth leaves the box empty with a tooltip and no
        // judgement.
        v.DD = BoxView{QString(), QStringLiteral("部材サイズ、または孔径が未設定のため、判定できません。。"), BoxColour::NoJudgement};
    }
    if (g.Structure == 2) {
        const double drc = e.InJointZone && g.EndMemberStart == 1 && g.RCDepthStart != 0 ? g.RCDepthStart : g.RCDepth;
        v.DDrc = box(modMain::FormatRound3(drc != 0 ? d / drc : 0), BoxColour::NoJudgement);
        // The RC-depth limit: 0.28 Drc inside the plastic zone, else 0.4 Drc.
        double factor = 0.4;
        // With SupportCode 3 only positions beyond lp lie outside; otherwise outside means between
        // lp and Span - lp, e.g. lp 1200, span 8000: position 1000 is inside, factor 0.28.
        if (store.Chk_PlasticZone2(g.Kind, g.SupportCode, g.Overrides.OvrPlasticZone)) {
            const double lp = g.GirderCheckValue;
            const bool outside = g.SupportCode == 3 ? s.Position > lp : (lp < s.Position && s.Position < g.Span - lp);
            factor = outside ? 0.4 : 0.28;
        }
        // Without a valid size the RC box keeps its ratio but stays unjudged.
        if (ok)
            v.DDrc.Colour = d <= factor * drc ? BoxColour::OK : BoxColour::NG;
    } else {
        v.DDrc = box(QString());
    }
}

} // namespace

QString FormatStudyValue(double value)
{
    // Rounded by RoundEx to one decimal before formatting, so the text never shows a second
    // decimal.
    return QString::number(zPBCADProc::RoundEx(value, 1, 0), 'f', 1);
}

// Changes the girder and sleeve passed in; BuildStudyView expects records already passed through
// here.
StudyDerivation DeriveStudyRecords(const clsVELKORData &store, const modDummy::SleeveEvaluation &e,
                                   GirderRecord &g, SleeveRecord &s, int shown)
{
    StudyDerivation out;
    // The records as every report takes them too.
    const modDummy::StudyRecords taken = modDummy::Take_StudyRecords(store, e, g, s, shown);
    out.StoreSleeve = taken.StoreSleeve;
    out.LoadShown = taken.LoadShown;
    out.LoadCriterion = taken.LoadCriterion;

    // Hand-given stresses are the design stresses, and fail the opening
    // where a judgement fails.
    const bool frame = CapacityDiagram::IsFrameBeam(g);
    // A beam that is not a frame beam takes only the long-term pair from the hand-given stresses.
    if (s.AutoStress != 1) {
        for (int i = 0; i < kStressCount; ++i) {
            if (i < 2 || frame)
                s.DesignStress[i] = s.ManualStress[i];
        }
    }
    takeCapacities(e, g, s, shown, out);
    // Automatic stresses never get this NG code; BuildStudyView later reads it through s.NGCode.
    if (s.AutoStress != 1 && out.Judged && !allOK(out.Judgements, frame))
        s.NGCode = ResultCode::Other;
    return out;
}

StudyView BuildStudyView(const clsVELKORData &store, const modDummy::SleeveEvaluation &e, const GirderRecord &g,
                         const SleeveRecord &s, int shown, const StudyDerivation &derived, const QString &modelText,
                         const QString &adjacentText)
{
    StudyView v;
    const RingCheckResult &shownResult = resultAt(e, shown);
    const auto secondCode = [&](int k) { return e.at(k) ? e.at(k)->SecondCode : quint8(0); };
    const auto pitchText = [&]() {
        const modDummy::PitchFinding pitch = modDummy::Find_PitchNG(store, g, s);
        return pitch.found() ? std::optional<QString>(pitch.Text) : std::nullopt;
    };

    // Fit of the assigned model in its section.
    RingRecord ring;
    // The ring is looked up by the mark built from size, number and mark; a result of 0 or less
    // counts as not found.
    const bool found = gclsVelkor.Get_RingByMark(modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark), ring) > 0;
    const bool endPart = e.InJointZone && g.EndMemberStart == 1;
    const SectionRecord &section = endPart ? g.SectionStart : g.SectionCentre;
    const double drc = endPart && g.RCDepthStart != 0 ? g.RCDepthStart : g.RCDepth;
    const quint8 src = g.Structure == 2 ? 1 : 0;
    // Without a ring, a section that passes the ratio check is left unjudged with a tooltip, and
    // one that fails is NG.
    if (!found) {
        if (modDummy::Chk_SectionRatio(section, src, drc))
            v.Fit = BoxView{QString(), QStringLiteral("補強リングの型式が未設定のため、判定できません。"), BoxColour::NoJudgement};
        else
            v.Fit = box(NGKindText(NGKind::General), BoxColour::NG);
    } else {
        const bool ok = modDummy::Chk_RingFitsSection(section, src, drc, ring);
        v.Fit = box(ok ? QStringLiteral("OK") : NGKindText(NGKind::General), ok ? BoxColour::OK : BoxColour::NG);
    }

    if (e.WebRank != 0) {
        const bool usable = modDummy::Chk_ResultUsable(store, shownResult, e.OverallCode);
        v.WebRatio = box(modVelkorCalc::Get_RankName(e.WebRank), usable ? BoxColour::OK : BoxColour::NG);
    } else {
        v.WebRatio = box(QString(), BoxColour::NoJudgement);
    }

    v.PMin = box(modMain::Get_MinPitchText(modelText, adjacentText, g.Structure));

    // The provisional box shows the evaluation's chosen model and is disabled when there is none.
    if (e.Chosen < 1) {
        v.Provisional = box(QString(), BoxColour::Plain);
        v.ProvisionalEnabled = false;
    } else {
        const SleeveCandidate &c = *e.chosen();
        v.Provisional = box(modVelkor::Get_RingMark(s.Diameter, c.Type, c.Mark), BoxColour::OK);
        v.ProvisionalEnabled = true;
    }

    // The verdict, with the fit box taking a height or pitch fault.
    const auto eRange = [&](int k) {
        // Heights are 1-based in the centre set when it is real, else in the end set; a place out
        // of range gives an empty text.
        return e.CentreIsReal ? e.Centre.HeightRanges.value(k - 1) : e.End.HeightRanges.value(k - 1);
    };
    const auto fitFault = [&](const QString &text) { v.Fit = box(text, BoxColour::NG); };
    const auto ngVerdict = [&](NGKind kind, const QString &text) {
        v.Verdict = box(text, BoxColour::NG);
        v.VerdictKind = kind;
    };
    const QString eText = NGKindText(NGKind::Eccentricity);
    // With no ring the evaluation's kind is the verdict, and an Lh NG moves an eccentricity or
    // pitch fault into the fit box.
    if (verdictIsNG(e, s)) {
        ngVerdict(e.Kind(), NGKindText(e.Kind()));
        if (e.Kind() == NGKind::Lh) {
            if (shown < 1 && e.Chosen > 0) {
                if (secondCode(e.Chosen) == ResultCode::Eccentricity)
                    fitFault(eText);
                else if (const auto pitch = pitchText())
                    fitFault(*pitch);
            } else if (shown >= 1 && secondCode(shown) == ResultCode::Eccentricity) {
                fitFault(eText);
            }
        } else if (e.Kind() == NGKind::Eccentricity || e.Kind() == NGKind::WidthThickness) {
            if (const auto pitch = pitchText())
                fitFault(*pitch);
        }
        // "-" when there are no candidates, else the chosen candidate's height range, empty with
        // no choice.
        v.EMax = box(e.count() == 0 ? QStringLiteral("-") : (e.Chosen > 0 ? eRange(e.Chosen) : QString()));
    } else if (modelInForce(s, shown)) {
        if (s.NGCode != 0) {
            const NGKind kind = modVelkorCalc::Get_NGKind(s.NGCode);
            const QString name = NGKindText(kind);
            QString text = name;
            // An Lh or general NG lists its placement codes after the name, marked with "※".
            if (kind == NGKind::Lh && shownResult.PlacementCodeCount() > 0)
                text = modDummy::Make_NoteList(shownResult.PlacementCodeCount(), shownResult.PlacementCodes, name, true);
            else if (kind == NGKind::General && shownResult.PlacementList2Count() > 0)
                text = modDummy::Make_NoteList(shownResult.PlacementList2Count(), shownResult.PlacementList2, name, true);
            ngVerdict(kind, text);
            v.NGText = text;
            if (kind == NGKind::Lh && secondCode(shown) == ResultCode::Eccentricity) {
                fitFault(eText);
            } else if (kind == NGKind::Lh || kind == NGKind::Eccentricity || kind == NGKind::WidthThickness) {
                if (const auto pitch = pitchText())
                    fitFault(*pitch);
            }
        } else if (const auto pitch = pitchText()) {
            ngVerdict(NGKind::Pitch, *pitch);
        } else {
            v.Verdict = box(QStringLiteral("OK"), BoxColour::OK);
        }
        v.EMax = box(eRange(shown));
    } else {
        v.Verdict = box(QString(), BoxColour::NoJudgement);
        v.EMax = box(QString());
    }

    // The design stresses.
    const bool frame = CapacityDiagram::IsFrameBeam(g);
    // In a frame beam every box shows; otherwise boxes 2 to 9 are emptied for automatic stresses
    // and left as built for hand-given ones.
    const auto &stresses = s.AutoStress == 1 ? s.DesignStress : s.ManualStress;
    for (int i = 0; i < kStressCount; ++i) {
        if (i < 2 || frame)
            v.Stresses[i] = box(FormatStudyValue(stresses[i]));
        else if (s.AutoStress == 1)
            v.Stresses[i] = box(QString());
    }
    // Only a load this study gave: a box never shows another beam's number.
    v.Load = box(derived.LoadShown ? FormatStudyValue(g.KeptPairs[0].Value) : QString());
    v.LoadCriterion = derived.LoadCriterion;

    // Capacities and their judgements.
    const DiagramValues &c = derived.Values;
    const double capacities[] = {c.Malh, c.Malhf, c.Qalh, c.Mash, c.Mashf, c.Qash, c.Muh, c.Muhf, c.Quh};
    // The three long-term capacities show for any beam, the short-term and ultimate ones only for
    // frame beams.
    for (int i = 0; i < 9; ++i)
        v.Capacities[i] = box(derived.CapacitiesShown && (i < 3 || frame) ? FormatStudyValue(capacities[i]) : QString());
    for (BoxView &b : v.Judgements)
        b = box(QString(), BoxColour::NoJudgement);
    if (derived.Judged) {
        const DiagramJudgements &j = derived.Judgements;
        const bool verdicts[] = {j.Long, j.Short[1], j.Short[2], j.Ult[1], j.Ult[2]};
        // A failing judgement of hand-given stresses overrides any verdict above with a general
        // NG.
        for (int i = 0; i < (frame ? 5 : 1); ++i) {
            v.Judgements[i] = verdicts[i] ? box(QStringLiteral("OK"), BoxColour::OK)
                                          : box(NGKindText(NGKind::General), BoxColour::NG);
            v.StressPairOK[i] = verdicts[i];
            if (!verdicts[i] && s.AutoStress == 0)
                ngVerdict(NGKind::General, NGKindText(NGKind::General));
        }
    }

    v.Result = shownResult;
    v.Values = derived.Values;
    v.Judged = derived.Judgements;
    v.CurveN = derived.CurveN;
    // The NG figure option needs an NG verdict from hand-given stresses on an opening not assigned
    // by the floor.
    v.NGFigureOption = !(s.AutoStress == 1 || s.NGAssigned == 1) && v.Verdict.Colour == BoxColour::NG;

    v.LhMin = LhMinText(e, g, s, shown, gintKataPinMode);
    // Where the verdict leaves no allowed height or position.
    if (s.AutoStress == 1) {
        const NGKind kind = v.VerdictKind;
        if (kind == NGKind::General) {
            v.EMax = box(QStringLiteral("-"));
            if (!v.LhMin.contains(QLatin1Char('-')))
                v.LhMin = QStringLiteral("-");
        } else if (kind == NGKind::Shear || kind == NGKind::BeamDepth) {
            v.EMax = box(QStringLiteral("-"));
            v.LhMin = QStringLiteral("-");
        } else if (kind == NGKind::Lh && e.OverallCode == ResultCode::Taper) {
            v.EMax = box(QStringLiteral("-"));
        }
    }

    // Re-selection is offered when the first passing model is not the one
    // assigned.
    v.ReselectEnabled = s.RingNo != 0;
    // When a first passing candidate exists, re-selection is offered only if its mark differs from
    // the assigned one; otherwise the ring check above stands.
    if (s.AutoStress == 1) {
        if (const int k = FirstPassing(store, e, false))
            v.ReselectEnabled = e.at(k)->Mark != s.RingMark;
    }

    // Runs last and writes only the two hole-size boxes.
    holeSizeView(store, e, g, s, v);
    return v;
}

} // namespace holes
