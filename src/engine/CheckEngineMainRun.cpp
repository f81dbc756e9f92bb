/*
 * Evaluates one opening from its governing beam end. The input's joint distances, span and
 * position are rounded to whole numbers, then the code derives the support mode, the one-pin flag,
 * the effective span S and position P, the part in force, the distance D from the governing end
 * and the force position Pc. It picks the sections used for the capacities and the RC depths, and
 * applies the end-zone rule before Chk_RingCandidates checks every ring candidate. Each returned
 * candidate gets its eccentricity and height texts and goes through reviewPlacement. Codes 0 and 5
 * are then checked against the last end limit, and Select_Ring makes the choice.
 */
#include "engine/CheckEngine.h"

#include "engine/EndZoneRule.h"
#include "engine/EngineArithmetic.h"
#include "engine/RingSelection.h"
#include "engine/SleeveCalcInput.h"
#include "state/Globals.h"

#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"

#include <cmath>

using namespace modVelkorCalc;

// One complete evaluation of an opening as seen from its governing beam end:
// the work record, the end-zone rule, every ring candidate, their texts, the
// review of their placement, and the choice of the ring.

namespace {

double whole(double x)
{
    return zPBCADProc::RoundEx(x, 0, 0);
}

QString text(double x)
{
    return core::NumberText(x);
}

// Separator placed between the from and to values in every range text.
const QString kTo = QStringLiteral("～");

// What the placement review reads of the run.
struct Review
{
    double roundedLh = 0;
    // True when D is measured from the finish end.
    bool farEnd = false;
    double span = 0;
    double L0 = 0;
    double startJoint = 0;  // joint lengths in force for the run
    double finishJoint = 0;
    double jointLeft = 0;   // the input's rounded joint distances
    double jointRight = 0;
    bool betweenJoints = false;
    bool newOnePin = false;
    quint8 side = 0;
    quint8 supportMode = 0;
    quint8 rangeTableRun = 0;
    bool manualStress = false;
    double Pc = 0;
};

// Inclusive at both ends; when from > to, no value lies within.
bool within(double v, double from, double to)
{
    return from <= v && v <= to;
}

// A refusal keeps the code it had as the second code when that is 5 or 14.
void refuse(SleeveCandidate &c, quint8 code)
{
    // For example, refusing a Code 5 candidate with 11 gives Code 11 and SecondCode 5. A Code 0
    // candidate keeps its SecondCode unchanged.
    if (c.Code == 5)
        c.SecondCode = 5;
    else if (c.Code == 14)
        c.SecondCode = 14;
    c.Code = code;
}

// Clears the range only for hand-given stresses on a rank-4 candidate whose minimum position was
// moved.
void clearRangeOfUnshown(SleeveCandidate &c, const Review &r)
{
    if (r.manualStress && c.Result.Rank == 4 && c.Result.MinPositionMoved)
        c.Result.RangeText.clear();
}

// Reviews only candidates with code 0 or 5 through steps 1 to 5, or step 6 in range-table runs.
// Step 7 handles other codes, except 27 and any new one-pin run, and those are left untouched.
void reviewPlacement(SleeveCandidate &c, const Review &r)
{
    const PlacementWindows &z = c.Zones;
    // Half the span, rounded up.
    const double halfUp = RoundUp(r.span / 2);
    const double min = c.MinPosition;
    const double joints = r.startJoint + r.finishJoint;
    const auto noRange = [&] {
        c.Result.RangeText = QStringLiteral("-");
        c.Code = 20;
    };
    // The midpoint between the joints, rounded up. For example, joints of 500 and 1000 on a span
    // of 8000 give 500 + 6500/2 = 3750.
    const double m = RoundUp(r.startJoint + (r.span - joints) / 2);

    if (c.Code == 0 || c.Code == 5) {
        if (r.rangeTableRun == 0) {
            bool decided = false;
            bool startRangeTried = false;
            if (z.isSet(1) || z.isSet(2) || z.isSet(3)) {
                // 1. Zones present.
                const bool testRounded = halfUp < z.To[1] && r.farEnd;
                double tested = testRounded ? r.roundedLh : c.Distance;
                bool accepted = z.isSet(1) && within(tested, z.From[1], z.To[1]);
                // On the right part of a new one-pin run, zone 1 is also tried mirrored about the
                // span.
                if (!accepted && r.newOnePin && r.side == 2 && z.isSet(1))
                    accepted = within(c.Distance, r.span - z.To[1], r.span - z.From[1]);
                if (!accepted)
                    accepted = (z.isSet(2) && within(c.Distance, z.From[2], z.To[2]))
                        || (z.isSet(3) && within(c.Distance, z.From[3], z.To[3]));
                if (!accepted) {
                    bool refused = false;
                    // A zone 1 that starts exactly at the minimum position and is not empty
                    // refuses a tested value outside it, even when Distance ≥ min. A rounded test
                    // also replaces Distance.
                    if (z.isSet(1) && z.From[1] == min && z.From[1] <= z.To[1]) {
                        if (!within(tested, z.From[1], z.To[1])) {
                            refused = true;
                            if (testRounded)
                                c.Distance = r.roundedLh;
                        }
                    }
                    accepted = !refused && c.Distance >= min;
                }
                // At the far end with unequal joints, the rounded position is retried against zone
                // 1, then against zone 1 mirrored and shifted by the left joint, less the right
                // joint for side 0, then against zone 2 up to its mirrored start.
                if (!accepted && z.isSet(1) && r.farEnd && r.jointLeft != r.jointRight) {
                    const double R = r.roundedLh;
                    const double inner = r.side == 0 ? r.jointRight : 0.0;
                    accepted = within(R, z.From[1], z.To[1])
                        || (halfUp > z.To[1]
                            && within(R, r.span - (z.To[1] - r.jointLeft) - inner,
                                      r.span - (z.From[1] - r.jointLeft) - inner))
                        || (z.isSet(2) && within(R, z.From[2], r.span - (z.From[2] - r.jointLeft) - inner));
                }
                if (!accepted) {
                    refuse(c, 11);
                    clearRangeOfUnshown(c, r);
                }
                decided = true;
            } else if (r.betweenJoints && r.startJoint != r.finishJoint) {
                // 2. No zone, unequal joints.
                if (m <= min) {
                    if (c.Code == 5)
                        c.SecondCode = 5;
                    noRange();
                    decided = true;
                } else {
                    double from = 0, to = 0;
                    bool range = false;
                    if (r.finishJoint > 0 && halfUp < r.finishJoint) {
                        from = min;
                        to = r.span - joints - min;
                        range = true;
                    }
                    // When both joints exceed the half span, this start-joint range overrides the
                    // finish-joint range.
                    if (r.startJoint > 0 && halfUp < r.startJoint) {
                        from = min;
                        to = r.L0 - (min - r.startJoint) + r.startJoint;
                        range = true;
                        startRangeTried = true;
                    }
                    // An empty range decides nothing and falls through to step 3.
                    if (range && from < to) {
                        if (!within(r.roundedLh, from, to)) {
                            c.Result.RangeText = text(from) + kTo + text(to);
                            refuse(c, 11);
                        }
                        decided = true;
                    }
                }
            }
            if (!decided) {
                // 3. No zone.
                if (halfUp > min || !r.betweenJoints) {
                    // Near the start end, a candidate is refused when Distance < min. At the far
                    // end it is refused when Distance < SecondMinPosition.
                    const bool refused = (c.Distance < min || r.farEnd)
                        && (c.Distance < c.SecondMinPosition || !r.farEnd);
                    if (refused) {
                        // If the half span still reaches the minimum, the refusal is 11 with the
                        // range cleared. Otherwise it is 17 when the minimum position was moved
                        // and 11 when not.
                        if (halfUp >= min) {
                            refuse(c, 11);
                            clearRangeOfUnshown(c, r);
                        } else {
                            refuse(c, c.Result.MinPositionMoved ? 17 : 11);
                        }
                    }
                } else if (!startRangeTried) {
                    if (c.Code == 5)
                        c.SecondCode = 5;
                    noRange();
                }
            }
            // 4. Hand-given stresses show no range for a passing candidate.
            if (r.manualStress && c.Code == 0)
                c.Result.RangeText.clear();
            // 5. A cantilever opening beyond the free end.
            if (r.supportMode == 2 && r.Pc > r.span && c.Code == 0)
                c.Code = 11;
        } else if (!r.newOnePin && r.betweenJoints && halfUp <= min) {
            // 6. Installable-range runs.
            noRange();
        }
    } else if (!r.newOnePin && c.Code != 27) {
        // 7. Other codes.
        if (r.betweenJoints
            && ((r.startJoint != r.finishJoint && m <= min) || halfUp <= min))
            noRange();
    }
}

} // namespace

int CheckEngine::Calc_SleeveMain(const CandidateOptions &options, bool plastic, const SleeveCalcInput &source,
                                 SleeveJudgement &out, int dbFormat, std::uint8_t checkOption)
{
    // ZoneVerdict starts true and is replaced by the end-zone rule's verdict.
    out = SleeveJudgement{};
    out.ZoneVerdict = true;
    SleeveCalcInput in = source;
    // Distances are rounded to whole numbers before any comparison, and the working joint
    // distances start equal to them.
    in.JointDistLeft = whole(in.JointDistLeft);
    in.JointDistRight = whole(in.JointDistRight);
    in.Span = whole(in.Span);
    in.JointWorkLeft = in.JointDistLeft;
    in.JointWorkRight = in.JointDistRight;
    out.Diameter = in.Diameter;
    const double Ls = in.JointDistLeft;
    const double Le = in.JointDistRight;

    // Support mode and the one-pin flag.
    quint8 supportMode = 0;
    quint8 onePin = 0;
    bool newOnePin = false;
    // Code 0 takes its kind and pin from the input, code 3 means one pin, and code 4 means mode 2.
    // The new one-pin handling applies only when gintKataPinMode is at least 26.
    switch (in.SupportCode) {
    case 0: supportMode = in.Kind; onePin = in.OnePin; break;
    case 1: supportMode = 0; break;
    case 2: supportMode = 1; break;
    case 3:
        onePin = 1;
        if (gintKataPinMode >= 26) {
            supportMode = in.Kind == 1 ? 1 : 0;
            newOnePin = true;
        }
        break;
    case 4: supportMode = 2; break;
    default: break;
    }

    SleeveWork work;
    work.CentreSection = in.SectionCentre;
    work.StartPartSection = in.SectionLeft;
    work.EndPartSection = in.SectionRight;
    const double span = in.Span;
    work.Span = span;
    const double roundedLh = whole(in.Position);
    double P = roundedLh;

    double S = span;
    // In the older one-pin handling the span is doubled, and a pin on side 2 also shifts P by one
    // span. For example, span 6000 with P 1000 becomes S 12000 and P 7000.
    if (gintKataPinMode < 26 && onePin == 1) {
        S = 2 * span;
    } else if (gintKataPinMode < 26 && onePin == 2) {
        S = 2 * span;
        P = span + P;
    }
    const double S0 = S;

    const bool jointCheck = in.JointCheck == 1;
    const bool joints = Ls + Le > 0;
    double startJoint = 0;
    double finishJoint = 0;
    if (jointCheck) {
        // The joints are cut off only for a position past the left joint and before the right one,
        // or when there is no right joint. For example, Ls = Le = 500, S0 = 8000 and a position of
        // 3000 give S 7000 and P 2500.
        if (joints && in.Position > Ls && (S0 - Le > in.Position || Le <= 0)) {
            S -= Ls + Le;
            P -= Ls;
        }
        startJoint = Ls;
        finishJoint = Le;
        work.JointDistKept = {Ls, Le};
    }

    // Part in force.
    quint8 side = 0;
    bool inEndPart = false;
    bool betweenJoints = false;
    work.SectionInForce = in.SectionCentre;
    // A position inside a joint length selects that end part and its section. The joint lengths
    // are then zeroed, because the opening is not between joints.
    if (joints && in.Position <= Ls) {
        side = 1;
        work.TaperFlag = in.TaperLeft;
        work.SectionInForce = in.SectionLeft;
        startJoint = finishJoint = 0;
        inEndPart = true;
    } else if (joints && S0 - Le <= in.Position && Le > 0) {
        side = 2;
        work.TaperFlag = in.TaperRight;
        work.SectionInForce = in.SectionRight;
        startJoint = finishJoint = 0;
        inEndPart = true;
    } else {
        betweenJoints = joints;
    }
    // A missing section, where H is 0, falls back to the centre section.
    if (work.SectionInForce.H == 0)
        work.SectionInForce = in.SectionCentre;

    // Distance from the governing end and the position of the checks.
    double Pc = P;
    double D = 0;
    bool farEnd = false;
    if (newOnePin) {
        D = roundedLh;
    } else if (span / 2 <= roundedLh && onePin == 1) {
        Pc = S - P;
        D = roundedLh;
    } else if (span / 2 > roundedLh && onePin == 2) {
        D = span - roundedLh;
        farEnd = true;
    } else if (supportMode == 2) {
        D = roundedLh;
    } else {
        // In the general case Pc is the nearer of P and S - P. D starts from the finish end, and
        // farEnd is set past the rounded-up midpoint between the joints.
        Pc = std::min(S - P, P);
        if (S - P == P)
            Pc = P;
        D = span - roundedLh;
        const double half = RoundUp((span - startJoint - finishJoint) / 2);
        farEnd = in.Position - startJoint > half
            || (in.Position - startJoint == half && finishJoint == 0 && RoundUp(span / 2) < in.Position);
        // D is switched to the start end whenever that end is not farther away. For example, span
        // 8000 with position 3000 gives D 3000 and farEnd false, while position 5000 keeps D 3000
        // and farEnd true.
        if (D >= roundedLh) {
            D = roundedLh;
            farEnd = false;
        }
    }

    // The section for the beam-end capacity.
    const double factor = in.UltimateFactor;
    if (jointCheck) {
        work.EndCapacitySection = (side == 2 && newOnePin) ? in.SectionLeft : work.SectionInForce;
    } else if (side == 1) {
        work.EndCapacitySection = work.SectionInForce;
    } else if (side == 2) {
        work.EndCapacitySection = (newOnePin && in.SectionLeft.H != 0) ? in.SectionLeft : work.SectionInForce;
    } else if (newOnePin && in.SectionLeft.H != 0) {
        work.EndCapacitySection = in.SectionLeft;
    } else if (newOnePin) {
        work.EndCapacitySection = in.SectionCentre;
    } else {
        // Without joints or new one-pin handling, the end section with the larger Mp comparison
        // under the ultimate factor is used. An empty result falls back to the section in force.
        work.EndCapacitySection = Compare_SectionMp(in.SectionLeft, in.SectionRight, factor) == 1 ? in.SectionLeft
                                                                                                   : in.SectionRight;
    }
    if (work.EndCapacitySection.H == 0)
        work.EndCapacitySection = work.SectionInForce;
    work.EndCapacitySectionCopy1 = work.EndCapacitySection;
    work.EndCapacitySectionCopy2 = work.EndCapacitySection;

    // RC depths.
    double rcEnds = std::max(in.RCDepthLeft, in.RCDepthRight);
    if (in.RCDepthLeft == 0 && in.RCDepthRight == 0)
        rcEnds = in.RCDepth;
    double rcHole = side == 1 ? in.RCDepthLeft : (side == 2 ? in.RCDepthRight : in.RCDepth);
    if (rcHole == 0)
        rcHole = in.RCDepth;

    work.JointDistance = (side == 2 && newOnePin) ? Le : Ls;
    work.StrongerEndSection = Compare_EndSection(in.SectionLeft, in.SectionRight, factor) == 1 ? in.SectionLeft
                                                                                              : in.SectionRight;
    if (work.StrongerEndSection.H == 0)
        work.StrongerEndSection = in.SectionCentre;

    // End-zone rule.
    const bool zonePlastic = (jointCheck && newOnePin && side == 2) ? false : plastic;
    ZoneOrder zone;
    out.ZoneVerdict = Chk_EndZoneRule(zonePlastic, rcEnds, in, work.StrongerEndSection, out.ZoneLimit, out.Spare,
                                      zone);
    out.Side = side;

    // A new one-pin run between joints with the joint check on measures L0 from the left joint.
    // Otherwise L0 is the working span S.
    work.L0 = (jointCheck && newOnePin && side == 0) ? S0 - Ls : S;
    work.HoleLevel = in.HoleLevel;
    work.StartJointLength = startJoint;
    work.FinishJointLength = finishJoint;
    work.MeasuredFromFinishEnd = farEnd;
    work.MeasuringSideJointLength = farEnd ? finishJoint : startJoint;
    work.ConsiderW = in.ConsiderW;
    work.BetweenJoints = betweenJoints;
    work.InEndPart = inEndPart;
    work.StressGivenByHand = in.StressGivenByHand;
    work.HandStresses = {in.Mdl, in.Qdl, in.Mds1, in.Qds1, in.Mds2, in.Qds2, in.Mdu1, in.Qdu1, in.Mdu2, in.Qdu2};
    work.PartInForce = side;

    CandidateOptions candidateOptions = options;
    candidateOptions.AllowTypeJ = in.AllowTypeJ;
    candidateOptions.AllowTypeM = in.AllowTypeM;
    CoreCheckCall call;
    call.CandidateFlag = options.CandidateFlag;
    call.PlasticZoneConsidered = plastic;
    call.SupportMode = supportMode;
    call.OnePinSide = onePin;
    call.ForcePosition = Pc;
    call.RCDepthEnds = rcEnds;
    call.RCDepthHole = rcHole;
    call.ZoneOK = out.ZoneVerdict;
    call.Zone = zone;
    call.DbFormat = dbFormat;
    call.CheckOption = checkOption;

    QVector<SleeveCandidate> checked;
    double lastEndLimit = 0;
    // Fills the checked candidates and the end limit of the last candidate checked, which is read
    // after the review.
    Chk_RingCandidates(candidateOptions, in.Diameter, work, call, in, checked, lastEndLimit, out.WebRank);

    Review review;
    review.roundedLh = roundedLh;
    review.farEnd = farEnd;
    review.span = span;
    review.L0 = work.L0;
    review.startJoint = startJoint;
    review.finishJoint = finishJoint;
    review.jointLeft = Ls;
    review.jointRight = Le;
    review.betweenJoints = betweenJoints;
    review.newOnePin = newOnePin;
    review.side = side;
    review.supportMode = supportMode;
    review.rangeTableRun = in.RangeTableRun;
    review.manualStress = in.ManualStress;
    review.Pc = Pc;

    bool noReinforcement = false;
    const double H = work.SectionInForce.H;
    const double e = in.HoleLevel;
    for (SleeveCandidate &c : checked) {
        // Code 10 candidates are left out of the output. Code 28 candidates are also left out, but
        // they mark the run so the overall code becomes 28.
        if (c.Code == 10)
            continue;
        if (c.Code == 28) {
            noReinforcement = true;
            continue;
        }
        c.Distance = D;
        const double v = c.EccentricityLimit;
        c.EccentricityText = text(v);
        // The allowed height band is H/2 ± the eccentricity limit, and the move range comes from
        // the rounded hole level, each side rounded with RoundCy.
        c.HeightRange = text(H / 2 - v) + kTo + text(H / 2 + v);
        const double base = std::abs(H / 2 + Round_HoleLevel(H, e));
        const double a = zPBComProc::RoundCy(base - v, 1, 0);
        const double b = zPBComProc::RoundCy(base + v, 1, 0);
        c.VerticalMove = (H / 2 + e < 0 ? QStringLiteral("高さを上へ") : QStringLiteral("高さを下へ")) + text(a) + kTo
            + text(b) + QStringLiteral("mm移動でOK");
        // A hole level at or above 0, or at least H below, gives a fixed message instead of the
        // move text.
        c.HeightRemedy = (e >= 0 || std::abs(e) >= H) ? QStringLiteral("孔が梁外にあります") : c.VerticalMove;
        reviewPlacement(c, review);
        out.Candidates.append(std::move(c));
    }

    // The end limit of the last candidate checked against the opening's distance.
    if (in.RangeTableRun == 0) {
        // Outside range-table runs, a passing or code-5 candidate whose distance falls short of
        // the last end limit becomes code 9 with SecondCode 5.
        for (SleeveCandidate &c : out.Candidates) {
            if ((c.Code == 0 || c.Code == 5) && lastEndLimit > c.Distance) {
                c.Code = 9;
                c.SecondCode = 5;
            }
        }
    }

    // Select_Ring fills the chosen ring from the reviewed candidates. A dropped code 28 candidate
    // then overrides the overall code.
    out.OverallCode = Select_Ring(out.Candidates, out.Chosen);
    if (noReinforcement)
        out.OverallCode = 28;
    return out.count();
}
