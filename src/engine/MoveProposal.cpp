/*
 * Works out a move for an opening that fails by its position. It reads the candidate's
 * allowed-range text, rewrites that text for the support case, and reduces it to a start lo and a
 * later bound second. It then adjusts these and the opening's distance h from the governing end
 * for the joint zones, possibly re-running the check through fresh. The move reported is the
 * rounded gap between lo and h.
 */
#include "engine/MoveProposal.h"

#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"

#include <cmath>

namespace modVelkorCalc {

namespace {

const QString kTo = QStringLiteral("～");

double number(const QString &text)
{
    return zPBComProc::CDblSafe(text);
}

QString text(double v)
{
    return core::NumberText(v);
}

// One "from～to" piece of the range text. closed is true when the text after ～ is not blank, so
// "300～" is open-ended.
struct Range
{
    double from = 0;
    double to = 0;
    bool closed = false;
};

// The ranges of a text joined by " or ".
QVector<Range> rangesOf(const QString &work)
{
    QVector<Range> ranges;
    QStringList parts;
    zPBComProc::SplitStr(work, QStringLiteral("or"), parts);
    for (const QString &part : parts) {
        QStringList ends;
        if (zPBComProc::SplitStr(part, kTo, ends) != 1)
            continue;
        ranges.append({number(ends[0]), number(ends[1]), !ends[1].trimmed().isEmpty()});
    }
    return ranges;
}

bool anyPlasticFlag(const RingCheckResult &r)
{
    return r.PZCountNG == 1 || r.PZDiameterNG == 1 || r.PZCountSRCNG == 1 || r.PZRankNG == 1 || r.PZAxialNG == 1;
}

} // namespace

void Make_MoveProposal(const SleeveCalcInput &in, const QVector<SleeveCandidate> &candidates, quint8 runCode,
                       int candidate, bool &found, double &move, QString &model, const FreshCheck &fresh)
{
    if (candidate < 1 || candidate > candidates.size())
        return;
    const RingCheckResult &own = candidates[candidate - 1].Result;
    const double span = in.Span;
    const double Ls = in.JointDistLeft;
    const double Le = in.JointDistRight;
    QString proposedModel = own.Ring.Mark;
    // The governing end is the start when the support code is 3 or the opening lies before
    // mid-span. For example, span 6000 and position 4000 give the finish end with h = 2000.
    bool startEnd = in.SupportCode == 3 || span * 0.5 > in.Position;
    double h = startEnd ? in.Position : span - in.Position;
    const bool inFinishJoint = !startEnd && Le != 0 && h <= Le;
    QString work = own.RangeText;
    // No allowed position is no place to move to.
    if (work.trimmed() == QStringLiteral("-"))
        return;

    const bool hasOr = work.contains(QStringLiteral("or"), Qt::CaseInsensitive);
    const QVector<Range> ranges = rangesOf(work);
    const bool single = !hasOr && ranges.size() == 1;
    // Support 1 with one open range "a～" is turned into a closed range in start coordinates. For
    // example, Ls = 0, Le = 500, a = 300 and no plastic flag give "300～5200".
    if (in.SupportCode == 1 && !hasOr && single && !ranges[0].closed) {
        const double a = ranges[0].from;
        if (Ls == 0 && Le != 0) {
            if (inFinishJoint)
                work = text(span - Le) + kTo + text(span - a);
            else if (anyPlasticFlag(own))
                work = text(a) + kTo + text(span - a);
            else
                work = text(a) + kTo + text(span - a - Le);
            startEnd = true;
            h = in.Position;
        } else if (Le == 0 && anyPlasticFlag(own)) {
            work = text(a) + kTo + (a > in.SRCEndZone ? text(span - a) : text(span - in.SRCEndZone - 1));
        }
    } else if (in.SupportCode == 2 && !startEnd && !hasOr && single && ranges[0].closed) {
        // Support 2 at the finish end mirrors a closed range to start coordinates. With span 6000,
        // "500～1000" becomes "5000～5500".
        work = text(span - ranges[0].to) + kTo + text(span - ranges[0].from);
        startEnd = true;
        h = in.Position;
    } else if (in.SupportCode == 3 && hasOr) {
        const Range *taken = nullptr;
        for (const Range &r : ranges) {
            if (r.closed && r.from <= h && h <= r.to) {
                taken = &r;
                break;
            }
        }
        if (!taken) {
            double nearest = 0;
            for (const Range &r : ranges) {
                if (!r.closed)
                    continue;
                const double distance = std::min(std::abs(h - r.from), std::abs(h - r.to));
                if (!taken || distance <= nearest) {
                    taken = &r;
                    nearest = distance;
                }
            }
        }
        if (taken)
            work = text(taken->from) + kTo + text(taken->to);
    }

    // Read the work text.
    QStringList pieces;
    if (work.isEmpty() || zPBComProc::SplitStr(work, kTo, pieces) == 0)
        return;
    double lo = number(pieces[0]);
    double second = 0;
    bool singleClosed = false;
    {
        QStringList after;
        const int ors = zPBComProc::SplitStr(pieces[1], QStringLiteral("or"), after);
        // Without an "or" after the first ～, the text after it is the upper bound. Otherwise
        // second takes the number after the first "or", the start of the next range.
        if (ors == 0) {
            second = number(after[0]);
            singleClosed = !after[0].trimmed().isEmpty();
        } else {
            second = number(after[1]);
        }
    }

    quint8 code = runCode;
    int zoneCandidate = 0;
    bool zoneExitOK = false;
    bool inJoint = false;
    // A fresh check at position; gives the start of its chosen range, when any.
    const auto freshAt = [&](double position) -> std::optional<double> {
        SleeveCalcInput moved = in;
        moved.Position = position;
        const SleeveJudgement j = fresh(moved);
        // A moved check with code 0 means leaving the zone alone passes. Otherwise its code,
        // chosen candidate and ring mark replace those used below.
        if (j.OverallCode == 0) {
            zoneExitOK = true;
            return std::nullopt;
        }
        code = j.OverallCode;
        zoneCandidate = j.Chosen;
        const SleeveCandidate *c = j.chosen();
        if (!c || !c->Result.RangeText.contains(kTo))
            return std::nullopt;
        proposedModel = c->Result.Ring.Mark;
        return number(c->Result.RangeText.section(kTo, 0, 0));
    };

    if (startEnd) {
        // Inside the start joint zone, the check is re-run just past Ls when the range starts
        // beyond the zone or the code is 23. lo becomes the start found there.
        if (Ls > 0 && h <= Ls) {
            inJoint = true;
            if (lo > Ls || code == 23) {
                if (const auto n = freshAt(Ls + 0.1))
                    lo = *n;
            } else if (code == 9 || code == 11) {
                zoneCandidate = candidate;
            }
        }
    } else if (Le == 0) {
        // With the joint check on, each bound beyond Ls is shifted back by Ls. A bound is left as
        // it is when it equals SRCEndZone + 1 or when the shift would not keep it beyond h.
        if (in.JointCheck == 1 && Ls > 0) {
            if (lo > Ls && lo != in.SRCEndZone + 1 && lo - Ls - h > 0)
                lo -= Ls;
            if (second > 0 && second > Ls && second != in.SRCEndZone + 1 && second - Ls - h > 0)
                second -= Ls;
        }
    } else if (h <= Le) {
        inJoint = true;
        if (lo > Le) {
            if (const auto n = freshAt(Ls + 0.1))
                lo = *n - Ls + Le;
        } else if (code == 23) {
            if (Ls != 0) {
                if (const auto n = freshAt(Ls + 0.1))
                    lo = *n;
            } else if (const auto n = freshAt(span - Le - 1)) {
                lo = *n + Le;
            }
        } else if (code == 9 || code == 11) {
            zoneCandidate = candidate;
        }
    } else if (Ls == 0) {
        // Past a finish joint zone with no start zone, both distances are measured from the zone
        // edge. Le = 500, h = 800 and lo = 1200 give h = 300 and lo = 700, so the move is 400.
        h -= Le;
        if (Le > 0 && lo > Le)
            lo -= Le;
    } else if (own.ZoneOffsetApplied) {
        const double t1 = lo - Ls;
        const double t2 = h - Le;
        if (t1 - t2 > 0) {
            lo = t1;
            h = t2;
        }
    }

    double mv = lo - h;
    // When the start lies behind the opening, the start of the next range is used. lo = 200, h =
    // 500 and second = 900 give a move of 400.
    if (mv < 0 && second > 0)
        mv = second - h;
    mv = zPBCADProc::RoundEx(mv, 0, 0);
    const auto propose = [&](double distance) {
        found = true;
        move = startEnd ? distance : -distance;
        model = proposedModel;
    };
    if (mv < 0 && singleClosed) {
        propose(mv);
    } else if (zoneExitOK || code == 23) {
        const double Z = startEnd ? Ls : Le;
        if (Z > 0 && h <= Z)
            propose(zPBCADProc::RoundEx(Z - h + 1, 0, 0));
    } else if (inJoint && (mv <= 0 || (zoneCandidate == 0 && code != 0))) {
        return;
    } else {
        propose(mv);
    }
}

} // namespace modVelkorCalc
