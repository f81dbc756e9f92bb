/*
 * Parses, turns and rewrites position-range texts by splitting them on the tilde and on "or", and
 * reads each end back as a number. Shift and mirror map positions to the other end.
 * Format_RangeText chooses the shown end of an open range through openRangeForm and calls itself
 * on the second part of a two-part text. The clip and start fixes bring texts to a limit.
 */
#include "engine/RangeText.h"

#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/VbMath.h"
#include "state/ModMain.h"

namespace {

const QString kTo = QStringLiteral("～");
const QString kOr = QStringLiteral(" or ");

QString text(double value)
{
    return core::NumberText(value);
}

double number(const QString &part)
{
    return zPBComProc::CDblSafe(part);
}

// The ends of a single range, when text is exactly one (one "～").
struct SingleRange
{
    QString start;
    QString end; // empty for an open range
};

// The separator count must be exactly 1, so a text with no tilde or with two is refused.
std::optional<SingleRange> singleRange(const QString &range)
{
    QStringList parts;
    if (zPBComProc::SplitStr(range, kTo, parts) != 1)
        return std::nullopt;
    return SingleRange{parts[0], parts[1]};
}

bool isOpen(const SingleRange &r)
{
    return r.end.trimmed().isEmpty();
}

} // namespace

namespace modVelkorCalc {

void Shift_RangeText(double base, QString &range)
{
    if (range.isEmpty())
        return;
    const QStringList parts = range.split(kOr, Qt::KeepEmptyParts, Qt::CaseSensitive);
    QStringList turned;
    for (const QString &part : parts) {
        const QStringList ends = part.split(kTo);
        // "-" and open ranges have no second end to turn: shifted, the empty
        // end would read as position 0 and give a start beyond its end.
        if (ends.size() != 2 || ends[0].trimmed().isEmpty() || ends[1].trimmed().isEmpty())
            return;
        // Base 6000 turns 1000～2000 into 4000～5000.
        turned << text(base - number(ends[1])) + kTo + text(base - number(ends[0]));
    }
    // The first two turned ranges swap places, so the range that was second comes first.
    range = turned.size() >= 2 ? turned[1] + kOr + turned[0] : turned[0];
}

void Mirror_RangeText(QString &range, double length)
{
    const std::optional<SingleRange> r = singleRange(range);
    if (!r)
        return;
    const double a = number(r->start);
    // With length 6000, 1000～ becomes 5000～6000 and 1000～2000 becomes 4000～5000.
    if (isOpen(*r))
        range = text(length - a) + kTo + text(length);
    else
        range = text(length - number(r->end)) + kTo + text(length - a);
}

namespace {

// The end of an open range a～ by the first rule of its context that applies;
// nothing when the text stays as it is.
std::optional<QString> openRangeForm(double a, const RangeFormatContext &c, double L)
{
    // Lo 5000 with Lp 800 gives W 4199. For L 6000, wOrMirror then turns 1500～ into 1500～4199,
    // since L - a is 4500.
    const double W = c.Lo - c.Lp - 1;
    const bool rightHalf = c.Lo * 0.5 < c.Lh;
    bool pzCounts = false;
    for (quint8 code : c.PlacementCodes)
        pzCounts = pzCounts || code == 2;
    bool pz = false;
    // The plastic-zone form applies only when zone code 2 was written and at least one PZ flag is
    // 1.
    for (quint8 flag : c.PZ)
        pz = pz || (pzCounts && flag == 1);

    const QString &own = c.Other; // set by the caller: Other, or the text itself
    const bool same = c.Other.isEmpty();
    std::optional<double> o;
    if (!same) {
        if (const std::optional<SingleRange> other = singleRange(own); other && !other->start.isEmpty())
            o = number(other->start);
    }
    const auto closed = [a](double end) { return text(a) + kTo + text(end); };
    // Without a start from the other text, fromOther gives nothing and the caller leaves the text
    // as it is.
    const auto fromOther = [&o](double end) -> std::optional<QString> {
        if (!o)
            return std::nullopt;
        return text(*o) + kTo + text(end);
    };
    const auto wOrMirror = [&] { return W < L - a ? closed(W) : closed(L - a); };
    const double JL = c.JointL;
    const double JR = c.JointR;

    if (pz) {
        if (!rightHalf)
            return o ? closed(L - *o) : closed(L - a);
        if (c.Lp > JR) {
            if (JL != JR)
                return same ? closed(W) : fromOther(W);
            return wOrMirror();
        }
        return closed(L - a);
    }
    if (JR == 0) {
        if (!rightHalf)
            return JL == 0 ? closed(L - a) : closed(L - c.MinPosition);
        return same ? closed(L - a) : fromOther(L - a);
    }
    if ((c.AxialVQ == 1 || c.AxialPL == 1) && c.Lp > JR)
        return wOrMirror();
    // In this branch the other text's mirrored start ends the range first. Otherwise a start at or
    // past JR ends at L - a, and a start before JR ends at L - JR - 1 when a left joint is set.
    if (c.Zone.ZoneEnd != 2 || c.ZoneOK || !rightHalf) {
        if (o)
            return closed(L - *o);
        if (a >= JR)
            return closed(L - a);
        return JL != 0 ? closed(L - JR - 1) : closed(L - a);
    }
    if (c.Lp <= JR)
        return closed(L - a);
    if (JR != JL)
        return same ? closed(W) : fromOther(W);
    return wOrMirror();
}

} // namespace

void Format_RangeText(QString &range, const RangeFormatContext &context)
{
    // Mirrors are taken about JointLength in joint mode 1, and about Span otherwise.
    const double L = context.JointMode == 1 ? context.JointLength : context.Span;
    QStringList parts;
    const int separators = zPBComProc::SplitStr(range, QStringLiteral("or"), parts);
    if (separators == 0) {
        const std::optional<SingleRange> r = singleRange(range);
        if (!r)
            return;
        const double a = number(r->start);
        if (!isOpen(*r)) {
            const double b = number(r->end);
            // With joint mode off and Span 6000, a beam pinned at both ends shows 1000～2000 as
            // "1000～2000   4000～5000". A range ending at or past mid-span is left alone.
            if (context.Support == 2 && context.Span * 0.5 > b)
                range = range + QStringLiteral("   ") + text(L - b) + kTo + text(L - a);
            return;
        }
        // "Other" stands for the text itself when none is given; the form
        // needs only whether it differs and its start.
        RangeFormatContext c = context;
        if (c.Other == range)
            c.Other.clear();
        if (const std::optional<QString> formed = openRangeForm(a, c, L))
            range = *formed;
        return;
    }
    if (separators != 1)
        return;

    // The second part is formed with a bare context. Support 0 adds no mirror, and with Lo, Lh and
    // the joints all 0, an open a～ becomes a～(L-a), because rightHalf is false and both joints are
    // 0.
    RangeFormatContext plain;
    plain.JointLength = context.JointLength;
    plain.Span = context.Span;
    plain.JointMode = context.JointMode;
    plain.ZoneOK = true;
    QString second = parts[1];
    Format_RangeText(second, plain);
    second = second.trimmed();

    QString mirrored = parts[0];
    Mirror_RangeText(mirrored, L);
    const double W = context.Lo - context.Lp - 1;
    // When the zone rule is broken and the opening lies in the right half, the mirror is cut at W,
    // or dropped when it starts beyond W.
    if (!context.ZoneOK && context.Lo * 0.5 < context.Lh) {
        if (const std::optional<SingleRange> m = singleRange(mirrored)) {
            const double x0 = number(m->start);
            if (x0 > W)
                mirrored.clear();
            else if (number(m->end) > W)
                mirrored = text(x0) + kTo + text(W);
        }
    }
    range = parts[0].trimmed() + kOr + second;
    if (!mirrored.isEmpty())
        range += kOr + mirrored;
}

} // namespace modVelkorCalc

namespace modDummy {

QString Clip_RangeText(const QString &range, double limit)
{
    const double c = limit;
    QStringList parts;
    const int tildes = zPBComProc::SplitStr(range, kTo, parts);
    // A limit of 3000 closes 1000～ and cuts 1000～5000 at 3000. Both 4000～ and 4000～5000 give "-",
    // and an open start equal to the limit stays open.
    if (tildes == 1) {
        const double a = number(parts[0]);
        // Open only when the end is not written: a written end of 0 is a
        // closed range and is never extended. An open range that starts
        // beyond the limit offers no position inside it.
        if (parts[1].trimmed().isEmpty()) {
            if (c < a)
                return QStringLiteral("-");
            if (c > a)
                return range + modMain::FormatRound3(c);
        } else {
            const double b = number(parts[1]);
            if (c < a)
                return QStringLiteral("-");
            if (c < b)
                return text(a) + kTo + modMain::FormatRound3(c);
        }
        return range;
    }
    if (tildes == 2) {
        QStringList middle;
        // The middle part must hold exactly one "or"; c2 is the start of the second range.
        if (zPBComProc::SplitStr(parts[1], QStringLiteral("or"), middle) != 1)
            return range;
        const double c2 = number(middle[1]);
        if (c2 >= c)
            return range;
        if (parts[2].trimmed().isEmpty())
            return range + modMain::FormatRound3(c);
        if (c < number(parts[2])) {
            const qsizetype lastTo = range.lastIndexOf(kTo);
            // The tilde is a single character, so left(lastTo + 1) keeps it and only the last end
            // is replaced.
            return range.left(lastTo + 1) + modMain::FormatRound3(c);
        }
        return range;
    }
    return range;
}

void Fix_RangeStart(double start, std::span<RingCheckResult> results)
{
    for (RingCheckResult &r : results) {
        const std::optional<SingleRange> range = singleRange(r.RangeText);
        if (!range || !isOpen(*range))
            continue;
        // A start of 1200 turns 1150～ into 1201～. A start written as 1199.5 rounds half to even to
        // 1200 and is kept.
        if (core::RoundHalfEven(number(range->start)) < start)
            r.RangeText = text(start + 1) + kTo;
    }
}

} // namespace modDummy
