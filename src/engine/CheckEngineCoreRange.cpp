/*
 * Corrects the allowed placement windows in `CoreRun` for the joint zone, the end part and the
 * plastic zone, and writes them as the range text. `Set_RangeText` handles the one-pin gate first,
 * then support modes 0, 1 and 2; modes 1 and 2 and any other mode return right after writing their
 * text. For the gate path and mode 0, unless `call.ZoneOK`, an end-zone fallback chosen by
 * `classify` may rewrite window 1, `MinPosition`, `SecondMinPosition` and the code. Windows are
 * numbered 1 to 3.
 */
#include "engine/CheckEngine.h"

#include "engine/CoreRun.h"
#include "engine/EngineArithmetic.h"
#include "engine/RangeText.h"
#include "engine/ResultCodes.h"

#include "core/NumberText.h"

using namespace modVelkorCalc;

// The allowed windows corrected for the joint zone, the plastic zone and the
// end-zone hole rule, and written as the range text.

namespace {

// An open range ends with this separator, which the one-pin branch tests for before appending an
// end.
const QString kTo = QStringLiteral("～");
const QString kOr = QStringLiteral(" or ");

QString text(double value)
{
    return core::NumberText(value);
}

QString closed(const PlacementWindows &w, int k)
{
    return text(w.From[k]) + kTo + text(w.To[k]);
}

bool isNGKind(std::uint8_t code)
{
    return Get_NGKind(code) == NGKind::General;
}

// Sets code n unless the current code is of the kind "NG".
void setUnlessNG(std::uint8_t &code, std::uint8_t n)
{
    // A zero code, or any code not of the general NG kind, is replaced.
    if (code == 0 || !isNGKind(code))
        code = n;
}

enum class Fallback { Free, Gap, Inside2, Blocked };

// Free when there is no window 1, or only one window and `P` is at or past its start; on the gate
// path also when a second window exists and `P` lies in window 1. With windows 500–900 and
// 1500–3000, `P` 1200 gives Gap, 2000 gives Inside2, and 700 off the gate path gives Blocked.
Fallback classify(const PlacementWindows &w, double P, bool onePinPath)
{
    if (!w.isSet(1) || (!w.isSet(2) && P >= w.From[1]))
        return Fallback::Free;
    if (onePinPath && w.isSet(2) && P <= w.To[1] && P >= w.From[1])
        return Fallback::Free;
    if (w.isSet(2) && P > w.To[1]) {
        if (P <= w.To[2] && P < w.From[2])
            return Fallback::Gap;
        if (w.From[2] <= P && P <= w.To[2])
            return Fallback::Inside2;
    }
    return Fallback::Blocked;
}

} // namespace

void CheckEngine::Set_RangeText(CoreRun &run)
{
    const EngineState &s = m_state;
    const SleeveWork &work = s.Work;
    const CoreCheckCall &call = run.call;
    PlacementWindows &w = run.out.Windows;
    RingCheckResult &result = run.out.Result;
    QString &range = result.RangeText;
    double &m1 = run.out.MinPosition;
    double &m2 = run.out.SecondMinPosition;
    // This is the same first position past the plastic zone that `Run_PlacementLimits` used.
    const double P = s.Position.Lp + 1;
    const double Z = work.JointDistance;
    const double L = work.Span;
    const bool steel = s.Beam.IsSRC == 0;
    const bool flags = run.flagA || run.flagB;
    const bool inEndPart = work.InEndPart;
    const bool betweenJoints = work.BetweenJoints;
    const std::uint8_t jointCheck = run.input.JointCheck;

    // In an end part the hole may not pass into the plastic zone.
    const auto endPartRule = [&](bool startPartOverfilled) {
        if (!inEndPart)
            return;
        if (!steel) {
            if (Z <= s.Position.Lp && run.flagA) {
                m1 = m2 = P;
                w.clearWindow(1);
                w.clearWindow(2);
            }
        } else if (flags || startPartOverfilled) {
            if (m1 > Z) {
                w.clearWindow(1);
                w.clearWindow(2);
            } else if (w.isSet(1) && P > w.To[1]) {
                w.clearWindow(1);
            }
        }
    };

    if (run.onePinGate) {
        endPartRule(false);
        // In an end part every window is cut off at `Z` and cleared if nothing is left.
        for (int k = 1; k <= 3; ++k) {
            if (w.isSet(k) && inEndPart && w.To[k] > Z) {
                w.To[k] = Z;
                if (w.From[k] > w.To[k])
                    w.clearWindow(k);
            }
        }
        // Without the joint check between joints, window 1 must start at `Z` + 1. On this path a
        // window ending at or before `Z` is dropped. Mode 0 below allows a start at `Z` itself.
        if (w.isSet(1) && jointCheck == 0 && betweenJoints) {
            if (w.To[1] > Z) {
                if (w.From[1] <= Z)
                    w.From[1] = Z + 1;
            } else {
                w.clearWindow(1);
                if (w.isSet(2))
                    w.moveSecondToFirst();
            }
        }
        if (w.isSet(1) && w.isSet(2) && inEndPart && w.From[2] > Z)
            w.clearWindow(2);
        // With no window 1 the text is left as it was.
        if (w.isSet(1) && !w.isSet(2))
            range = closed(w, 1);
        else if (w.isSet(1) && w.isSet(2) && !w.isSet(3))
            range = closed(w, 1) + kOr + closed(w, 2);
        else if (w.isSet(1) && w.isSet(2) && w.isSet(3))
            range = closed(w, 1) + kOr + closed(w, 2) + kOr + closed(w, 3);
    } else if (call.SupportMode == 0) {
        const bool onePinSide = call.OnePinSide != 0;
        double F = 0;
        QString farText;
        if (onePinSide) {
            // The far limit is the span less the uncorrected `Lh1`: span 8000 with `Lh1` 700 gives
            // 7300, and that number closes open ranges.
            F = L - s.Limits.Lh1Uncorrected;
            farText = text(F);
        }
        // The start part counts as overfilled when part 1 is in force and this opening is third or
        // later in its zone.
        endPartRule(work.PartInForce == 1 && call.Zone.OrderInZone >= 3);
        if (w.isSet(1) && inEndPart && w.To[1] > Z) {
            w.To[1] = Z;
            if (w.From[1] > w.To[1])
                w.clearWindow(1);
        }
        if (w.isSet(1) && jointCheck == 0 && betweenJoints) {
            if (w.To[1] >= Z) {
                if (w.From[1] < Z)
                    w.From[1] = Z;
            } else {
                w.clearWindow(1);
                if (w.isSet(2))
                    w.moveSecondToFirst();
            }
        }
        if (w.isSet(1) && w.isSet(2) && inEndPart && w.From[2] > Z)
            w.clearWindow(2);

        // Raises window 2 to start no earlier than `m1`, writes it as an open range, promotes it
        // to window 1, and lifts both minima to its start.
        const auto secondOnly = [&] {
            w.From[2] = Max2(w.From[2], m1);
            range = text(w.From[2]) + kTo;
            w.moveSecondToFirst();
            if (m1 < w.From[1])
                m1 = m2 = w.From[1];
        };
        if (w.isSet(1) && !w.isSet(2)) {
            range = closed(w, 1);
            // When the minimum lies past the only window, an open range from the minimum is added.
            // It is closed by `farText`, which is empty unless a one-pin side is set.
            if (m1 > w.To[1])
                range += kOr + text(m1) + kTo + farText;
        } else if (!w.isSet(1) && w.isSet(2)) {
            if (!onePinSide) {
                secondOnly();
            } else {
                if (w.To[2] > F)
                    w.To[2] = F;
                range = closed(w, 2);
                w.moveSecondToFirst();
                if (m1 < w.From[1])
                    m1 = m2 = w.From[1];
            }
        } else if (w.isSet(1) && w.isSet(2)) {
            if (!flags) {
                range = closed(w, 1) + kOr + text(w.From[2]) + kTo;
            } else if (w.From[1] <= m1 && m1 < w.To[1]) {
                w.From[1] = m1;
                range = closed(w, 1) + kOr + text(w.From[2]) + kTo;
            } else {
                secondOnly();
            }
            // On a one-pin side the open end takes the far limit, and the last window is capped at
            // `F`.
            if (onePinSide) {
                range += farText;
                if (w.isSet(1) && w.isSet(2)) {
                    if (w.To[2] > F)
                        w.To[2] = F;
                } else if (w.isSet(1) && w.To[1] > F) {
                    w.To[1] = F;
                }
            }
        } else {
            const double half = RoundUp(s.Work.L0 / 2);
            // A minimum equal to half of `L0`, rounded up, with no joint offset leaves no room:
            // the range becomes "-", and code 17 replaces codes 0, 5 and 9 only.
            if (half == m1 && !result.ZoneOffsetApplied) {
                range = QStringLiteral("-");
                if (run.code == 0 || run.code == 5 || run.code == 9)
                    run.code = 17;
            } else if (work.StartJointLength == work.FinishJointLength || m1 == m2) {
                range = text(m1) + kTo;
            } else {
                // Unequal joint lengths close the range at the far side: span 8000 with `m2` 900
                // gives "m1～7100".
                range = text(m1) + kTo + text(L - m2);
            }
            if (onePinSide) {
                // On a one-pin side a minimum past `F` gives code 20. Otherwise window 1 runs from
                // `m1` to `F`, or to `Z` in an end part.
                if (m1 > F) {
                    setUnlessNG(run.code, 20);
                } else {
                    w.Flag[1] = 1;
                    w.From[1] = m1;
                    w.To[1] = F;
                    if (inEndPart && F > Z)
                        w.To[1] = Z;
                    // Only an open range takes the end: after "-" or a
                    // closed range it would run into the numbers there.
                    if (range.endsWith(kTo))
                        range += text(w.To[1]);
                }
            }
        }
        if (call.OnePinSide == 2)
            Shift_RangeText(L, range);
    } else if (call.SupportMode == 1) {
        if (w.isSet(1) && !w.isSet(2)) {
            // When the routine's raw end of window 1 is exactly half of `L0`, the window is
            // written as open.
            if (s.Work.L0 / 2 == w.RawTo[1]) {
                range = text(w.From[1]) + kTo;
            } else {
                range = closed(w, 1);
                if (m1 > w.To[1])
                    range += kOr + text(m1) + kTo;
            }
        } else if (w.isSet(1) && w.isSet(2)) {
            range = closed(w, 1) + kOr + text(w.From[2]) + kTo;
        } else {
            range = text(m1) + kTo;
            // Without any window in mode 1 the code is set to 13, whatever code was there.
            run.code = 13;
        }
        return;
    } else if (call.SupportMode == 2) {
        range = w.isSet(1) ? closed(w, 1) : text(m1) + kTo;
        return;
    } else {
        return;
    }

    if (call.ZoneOK)
        return;

    // The end-zone fallback: the hole moves out of the overfilled zone.
    const bool gatePath = run.onePinGate;
    // On the gate path `F` stays 0, so a fallback window there gets an end of 0.
    const double F = (!gatePath && call.OnePinSide != 0) ? L - s.Limits.Lh1Uncorrected : 0.0;
    const bool fromFinish = work.MeasuredFromFinishEnd;
    const bool candidateOrStart = call.CandidateFlag || call.Zone.ZoneEnd == 1;
    switch (classify(w, P, gatePath)) {
    case Fallback::Free:
        if (gatePath) {
            // Measuring from the finish end compares `P` with the second minimum instead of the
            // first.
            const double compared = fromFinish ? m2 : m1;
            if (candidateOrStart && P > compared) {
                m1 = m2 = P;
                w.Flag[1] = 1;
                w.From[1] = P;
                w.To[1] = 0;
                w.clearWindow(2);
                range = text(P) + kTo;
                result.ZoneOffsetApplied = false;
            }
            break;
        }
        // Off the gate path nothing moves when `P` does not pass the nearer-end position.
        if (P <= s.Position.Lh_Real)
            break;
        if (candidateOrStart) {
            if (P <= m1)
                break;
            // The text before the fallback is kept in `RangeTextPrev`.
            result.RangeTextPrev = range;
            m1 = m2 = P;
            // The hole starts at `P` with an open range unless a rank-3-or-worse web has `P` past
            // window 1, which leaves no window and the range "-".
            if (!w.isSet(1) || s.Section.Rank < 3 || P <= w.To[1]) {
                w.Flag[1] = 1;
                w.From[1] = P;
                w.To[1] = F;
                range = text(P) + kTo;
            } else {
                w.Flag[1] = 0;
                w.From[1] = 0;
                w.To[1] = 0;
                range = QStringLiteral("-");
            }
            w.clearWindow(2);
            result.ZoneOffsetApplied = false;
        } else if (fromFinish) {
            const double kept = work.JointDistKept[1];
            const bool allowed = !w.isSet(1) || s.Section.Rank < 3 || P <= w.To[1];
            if (inEndPart) {
                if (P <= m2)
                    break;
                m2 = P;
                if (allowed) {
                    m1 = m2;
                    w.Flag[1] = 1;
                    // A kept joint distance of 0 gives window `m1` to `L − m2`; otherwise the
                    // window runs from `m2` to the kept distance.
                    if (kept == 0) {
                        w.From[1] = m1;
                        w.To[1] = L - m2;
                    } else {
                        w.From[1] = m2;
                        w.To[1] = kept;
                    }
                }
            } else {
                if (P <= m1)
                    break;
                m2 = P;
                if (allowed) {
                    w.Flag[1] = 1;
                    w.From[1] = m1;
                    w.To[1] = L - m2;
                }
            }
            if (allowed) {
                range = closed(w, 1);
            } else {
                w.Flag[1] = 0;
                w.From[1] = 0;
                w.To[1] = 0;
                range = QStringLiteral("-");
            }
            w.clearWindow(2);
            result.ZoneOffsetApplied = false;
        }
        break;
    case Fallback::Gap:
    case Fallback::Inside2:
        if (!gatePath)
            result.RangeTextPrev = range;
        m1 = m2 = P;
        w.Flag[1] = 1;
        // The new window 1 starts at the later of `P` and window 2's start, and both minima follow
        // it.
        if (w.From[2] > P) {
            w.From[1] = w.From[2];
            m1 = m2 = w.From[2];
        } else {
            w.From[1] = P;
        }
        w.To[1] = gatePath ? 0.0 : F;
        w.clearWindow(2);
        range = text(m1) + kTo;
        result.ZoneOffsetApplied = false;
        break;
    case Fallback::Blocked:
        // Only SRC sections get code 11 when no window can take the hole; steel keeps its code.
        if (!steel)
            setUnlessNG(run.code, 11);
        break;
    }
}
