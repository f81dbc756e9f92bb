/*
 * Derives the notes of one ring candidate that do not come from strength. Chk_Placement clears the
 * notes and then runs the plastic-zone step and the section-fit step. Both steps append codes to
 * separate lists of the same PlacementNotes and set its zone flags. The input's hole lists are
 * rebuilt as a 1-based list in which each hole is tagged with its nearer end, and the zone rules
 * count holes per side from that list.
 */
#include "engine/PlacementChecks.h"

#include "engine/EndZoneRule.h"
#include "engine/ResultCodes.h"

#include <algorithm>
#include <numeric>

namespace modVelkorCalc {

namespace {

// The capacity of the candidate failed where the beam kind checks it.
bool capacityFailed(const PlacementCheckInput &in)
{
    // Kind 0 fails on the long or short term, or on the ultimate term when UltimateCheck is 1.
    // Kind 1 fails on the long term only, and other kinds never fail here.
    switch (in.Input->Kind) {
    case 0:
        return in.LongTermFailed || in.ShortTermFailed || (in.Input->UltimateCheck == 1 && in.UltimateFailed);
    case 1:
        return in.LongTermFailed;
    default:
        return false;
    }
}

bool axialOn(const PlacementCheckInput &in)
{
    return in.AxialVQ == 1 || in.AxialPL == 1;
}

// side is 1 when the start end is nearer or the hole sits exactly at mid-span, and 2 otherwise.
// nearDistance is measured from that end.
struct Hole
{
    double Lh = 0;
    double d = 0;
    int side = 1;
    double nearDistance = 0;
};

QVector<Hole> holesOf(const SleeveCalcInput &input)
{
    const qsizetype n = std::min(input.Positions.size(), input.Diameters.size());
    QVector<Hole> holes(n + 1);
    for (qsizetype i = 1; i <= n; ++i) {
        Hole &h = holes[i];
        h.Lh = input.Positions[i - 1];
        h.d = input.Diameters[i - 1];
        // For Span 6000, Lh 3000 gives side 1 with nearDistance 3000, and Lh 4500 gives side 2
        // with nearDistance 1500.
        h.side = input.Span - h.Lh >= h.Lh ? 1 : 2;
        h.nearDistance = h.side == 1 ? h.Lh : input.Span - h.Lh;
    }
    return holes;
}

// The place of the evaluated hole among the holes within Lp of their end,
// counted in the order of their distance to the near end; onlyFinish counts
// the holes nearer the finish end alone. 0 when it is not among them.
qint32 placeNearEnds(const QVector<Hole> &holes, qint16 index, double Lp, bool onlyFinish)
{
    // An index of 0 or above n is never met in the loop, so it also gives 0.
    const qint32 n = qint32(holes.size() - 1);
    QVector<double> keys(n + 1);
    for (qint32 i = 1; i <= n; ++i)
        keys[i] = holes[i].nearDistance;
    QVector<qint32> order;
    SortIndexByKey(n, keys, order);
    qint32 count = 0;
    for (qint32 k = 1; k <= n; ++k) {
        const qint32 i = order[k];
        const Hole &h = holes[i];
        if (onlyFinish && h.side != 2)
            continue;
        if (h.nearDistance > Lp)
            continue;
        ++count;
        if (i == index)
            return count;
    }
    return 0;
}

} // namespace

void Chk_PlasticZoneRules(const PlacementCheckInput &in, PlacementNotes &notes)
{
    const SleeveCalcInput &input = *in.Input;
    const bool F1 = capacityFailed(in);
    // The hole rules run only when the plastic zone is considered, the end is fixed and LhReal
    // lies within Lp. The end-distance test further down runs in every case.
    const bool inside = in.Plastic && in.EndMode == 0 && in.LhReal <= in.Lp;
    bool ng = false;
    const QVector<Hole> holes = holesOf(input);
    const qsizetype n = holes.size() - 1;
    const qint16 index = input.HoleIndex;

    if (inside && in.IsSRC == 0) {
        if (input.WebWTRatioCheck == 1 && in.Rank > 2) {
            ng = true;
            notes.PZRankNG = 1;
        }
        if (index >= 3) {
            // Measured from the start end, the two holes before it lie nearer
            // that end and inside the zone too.
            if (!in.MeasuredFromFinishEnd || placeNearEnds(holes, index, in.Lp, true) > 2) {
                ng = true;
                notes.PZCountNG = 1;
            }
        }
        // Each side is walked in input order, not by distance: side 1 upward and side 2 downward.
        // Each pass counts and sums its own holes within Lp up to and including the evaluated one.
        // GoverningDepth 600 gives a limit of 400, so side-1 holes of 150, 150 and 120 fail on
        // both a count of 3 and a sum of 420.
        if (n >= 2 && index >= 1 && index <= n) {
            const auto counts = [&](const Hole &h) {
                // With SupportCode 3 a hole at or past mid-span never counts. A side-2 hole always
                // has Lh above Span/2, so with that code no side-2 hole counts.
                return !(input.SupportCode == 3 && input.Span * 0.5 <= h.Lh) && h.nearDistance <= in.Lp;
            };
            const double limit = 2.0 / 3.0 * in.GoverningDepth;
            const auto pass = [&](int side, qsizetype from, qsizetype to, int step) {
                int count = 0;
                double sum = 0;
                for (qsizetype i = from; i != to + step; i += step) {
                    const Hole &h = holes[i];
                    if (h.side == side && counts(h)) {
                        ++count;
                        sum += h.d;
                    }
                    if (i == index) {
                        if (h.side == side && counts(h)) {
                            if (count > 2) {
                                ng = true;
                                notes.PZCountNG = 1;
                            }
                            if (sum > limit) {
                                ng = true;
                                notes.PZDiameterNG = 1;
                            }
                        }
                        return;
                    }
                }
            };
            pass(1, 1, n, 1);
            pass(2, n, 1, -1);
        }
        if (axialOn(in)) {
            ng = true;
            notes.PZAxialNG = 1;
        }
    } else if (inside) {
        // For SRC, a diameter above 0.28 Drc fails without a flag of its own; Drc 1000 allows 280.
        if (0.28 * in.Drc < in.d)
            ng = true;
        if (index > 0 && n >= 2 && placeNearEnds(holes, index, in.Lp, false) > 1) {
            ng = true;
            notes.PZCountSRCNG = 1;
        }
    }

    // SRC needs 0.4 Drc from the end, and steel needs MinEndDistance. The one-pin method repeats
    // the test from the far end for an opening at or past mid WorkSpan, and a taper flag of 1
    // forces the note.
    bool F3 = false;
    if (in.IsSRC != 0)
        F3 = 0.4 * in.Drc > in.LhReal;
    else
        F3 = in.LhReal < in.MinEndDistance;
    if (!F3 && in.NewOnePin && in.WorkSpan * 0.5 <= in.LhReal) {
        const double far = in.WorkSpan - in.LhReal;
        F3 = in.IsSRC != 0 ? 0.4 * in.Drc > far : far < in.MinEndDistance;
    }
    if (in.TaperFlag == 1)
        F3 = true;

    if (F1)
        notes.ZoneCodes << 1;
    if (ng)
        notes.ZoneCodes << 2;
    if (F3)
        notes.ZoneCodes << 3;
}

void Chk_SectionFit(const PlacementCheckInput &in, PlacementNotes &notes)
{
    const SleeveCalcInput &input = *in.Input;
    const bool src = in.IsSRC != 0;
    bool note1 = false, note2 = false, note3 = false, note4 = false, note5 = false;
    if (!in.StressGivenByHand) {
        note1 = capacityFailed(in);

        if (2.0 / 3.0 * in.GoverningDepth < in.d) {
            note2 = true;
        } else {
            // With H' 600 the first test allows 400. MaxRatio 2/3 on D 600 also gives 400, which
            // MaxDiameter 350 cuts to 350, so d 360 sets note 2. With axial force only D/2 is
            // allowed.
            const double allowed = axialOn(in) ? in.D * 0.5 : std::min(in.MaxRatio * in.D, input.MaxDiameter);
            note2 = in.d > allowed || (src && in.Drc != 0 && in.D / in.Drc < 0.37);
        }

        const double ringRoom = in.D / 2 - (in.tf + in.r + in.d3 / 2 + 5);
        const double stickRoom = in.D / 2 - (in.SPd / 2 + in.tf + 25 + in.SPS1 + 2 * in.SPw1);
        const double c = in.B <= 125 ? 25 : (in.B <= 400 ? 30 : (in.B <= 600 ? 40 : 70));
        const double plateRoom = in.D / 2 - (in.tf + std::max(c, 2 * in.w2 + in.r)) - in.d6 / 2;
        const bool girder = input.Kind == 0;
        std::optional<double> room;
        // For Kind 0 the stick-part groups get no room test. Group 3 fails only when both the ring
        // and the stick part lack room.
        switch (in.TypeGroup) {
        case 1: room = ringRoom; break;
        case 4: room = plateRoom; break;
        case 2: if (!girder) room = stickRoom; break;
        case 3: if (!girder) room = std::max(ringRoom, stickRoom); break;
        default: break;
        }
        // SRC also needs 180 of room in the concrete depth; Drc 1000 with d 700 leaves -30.
        note3 = (room && *room < 0) || (src && in.Drc / 2 - in.d / 2 - 180 < 0);

        note4 = src ? axialOn(in) : (axialOn(in) && in.Rank > 2);
    }
    if (in.StressGivenByHand)
        note5 = capacityFailed(in);

    qint16 errors = 0;
    const bool slender = in.B != 0 && in.D / in.B > 8;
    if (slender)
        ++errors;
    double t = 32;
    if (in.CalcMethod == 2) {
        if (in.TypeGroup != 2 && in.TypeGroup != 4)
            t = 3.5 * in.a < 32 ? 3.5 * in.a : 32;
        if (in.a > in.tw || in.tw > t)
            ++errors;
    }
    const bool grade = src && in.F != 235 && in.F != 325;
    if (grade)
        ++errors;

    // Note 6 also marks a general or taper candidate that received none of the other notes.
    const bool note6 = errors != 0
        || ((Get_NGKind(in.CandidateCode) == NGKind::General || in.CandidateCode == ResultCode::Taper)
            && !(note1 || note2 || note3 || note4 || note5));
    // An a above tw adds to the error count but does not write error code 6.
    const bool errorNote6 = slender || (in.CalcMethod == 2 && in.tw > t) || grade;

    // The axial note stands alone: nothing else is written with it.
    if (note4) {
        notes.SectionCodes << 4;
        return;
    }
    notes.SectionErrorCount = errors;
    const std::pair<bool, quint8> listed[] = {{note1, 1}, {note2, 2}, {note3, 3}, {note5, 5}, {note6, 6}};
    for (const auto &[on, code] : listed) {
        if (on)
            notes.SectionCodes << code;
    }
    if (errorNote6)
        notes.SectionErrorCodes << 6;
}

void Chk_Placement(const PlacementCheckInput &in, PlacementNotes &notes)
{
    // Clearing first is needed because both steps only append codes and set flags.
    notes = PlacementNotes{};
    Chk_PlasticZoneRules(in, notes);
    Chk_SectionFit(in, notes);
}

} // namespace modVelkorCalc
