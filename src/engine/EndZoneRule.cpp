/*
 * Checks the hole rule of a beam's end zones. The zone length comes from the span and the depth,
 * and the beam's openings go into a table indexed from 1. Each zone's openings are counted from
 * its end inward, and those beyond the allowed count are marked; only the evaluated opening's mark
 * decides the result. SortIndexByKey fills the shared sort arrays of zPBSortProc, sorts them,
 * copies the order out and clears the arrays, so it must not run while another user of those
 * arrays holds data there.
 */
#include "engine/EndZoneRule.h"

#include "core/SortProc.h"

namespace modVelkorCalc {

void SortIndexByKey(qint32 n, const QVector<double> &keys, QVector<qint32> &order)
{
    using namespace zPBSortProc;
    // The shared arrays are indexed from 1 like the callers' vectors, so n + 1 slots are allocated
    // and slot 0 stays 0; keys.value gives 0 for an index past the end of keys.
    glngSortIdx.assign(std::size_t(n) + 1, 0);
    gdblSortKey.assign(std::size_t(n) + 1, 0.0);
    for (qint32 i = 1; i <= n; ++i) {
        glngSortIdx[std::size_t(i)] = i;
        gdblSortKey[std::size_t(i)] = keys.value(i);
    }
    SortIndexDbl(false);
    order.fill(0, n + 1);
    for (qint32 i = 1; i <= n; ++i)
        order[i] = glngSortIdx[std::size_t(i)];
    // The arrays are emptied after the copy, so the next user of the shared sort finds them empty.
    glngSortIdx.clear();
    gdblSortKey.clear();
}

namespace {

// One opening of the beam as the zone rule sees it (index from 1).
struct Hole
{
    double Lh = 0;
    double d = 0;
    int side = 1;            // 1 nearer the start end (or at mid-span), 2 the finish end
    double nearDistance = 0; // to the near end
    bool excluded = false;   // in the pinned half of a one-pin beam
    bool ng = false;
    qint32 place = 0;
    quint8 end = 0;
};

} // namespace

bool Chk_EndZoneRule(bool plastic, double rcDepth, const SleeveCalcInput &input,
                     const SectionRecord &section, double &zone, quint8 &spare, ZoneOrder &order)
{
    // The outputs are set first, so each early return below leaves order at (0, 1) and spare at 0.
    order = ZoneOrder{0, 1};
    spare = 0;
    const double L = input.Span;
    const bool src = input.IsSRC != 0;
    const double D = src ? rcDepth : section.H;
    const double tenth = 0.1 * L;
    // Example of a steel beam with L = 6000: D = 2500 gives 3D = 7500 >= L, a term of 2500 and a
    // zone of 2500; D = 600 gives a term of 1200, above 600, so the zone is 1200.
    const double depthTerm = (!src && 3.0 * D >= L) ? D : 2.0 * D;
    zone = depthTerm > tenth ? depthTerm : tenth;
    const double Lz = zone;

    // Only positions that have a diameter count. An index of 0 or past n, a beam without the
    // plastic zone, or a single opening means the rule does not apply.
    const qsizetype n = std::min(input.Positions.size(), input.Diameters.size());
    const qint16 index = input.HoleIndex;
    if (index == 0 || !plastic || n <= 1 || index > n)
        return true;
    // With support code 3, openings at or past mid-span are excluded, and an evaluated opening
    // there passes at once.
    const bool onePin = input.SupportCode == 3;
    const double evaluatedLh = input.Positions[index - 1];
    if (onePin && L * 0.5 <= evaluatedLh)
        return true;

    QVector<Hole> holes(n + 1);
    for (qsizetype i = 1; i <= n; ++i) {
        Hole &h = holes[i];
        h.Lh = input.Positions[i - 1];
        h.d = input.Diameters[i - 1];
        // At exactly mid-span, L - Lh equals Lh, so the opening counts on side 1.
        h.side = L - h.Lh >= h.Lh ? 1 : 2;
        h.nearDistance = h.side == 1 ? h.Lh : L - h.Lh;
        h.excluded = onePin && L * 0.5 <= h.Lh;
    }
    // An evaluated opening beyond its near zone passes without the other openings being counted.
    if (holes[index].nearDistance > Lz)
        return true;
    // D23 is taken from the section depth H even when D above is the RC depth; only the steel
    // branch uses it.
    const double D23 = 2.0 / 3.0 * section.H;

    const auto mark = [](Hole &h, qint32 place, quint8 end) {
        h.ng = true;
        h.place = place;
        h.end = end;
    };

    if (src) {
        // The openings are taken by ascending distance to their near end, so the one nearest
        // either end is allowed. Each later one within the zone is marked, with its count as its
        // place.
        if (L * 0.5 <= Lz) {
            // The two zones meet: one count over the holes nearest their ends.
            QVector<double> keys(n + 1);
            for (qsizetype i = 1; i <= n; ++i)
                keys[i] = holes[i].nearDistance;
            QVector<qint32> sorted;
            SortIndexByKey(qint32(n), keys, sorted);
            qint32 count = 0;
            for (qsizetype k = 1; k <= n; ++k) {
                Hole &h = holes[sorted[k]];
                if (h.excluded || h.nearDistance > Lz)
                    continue;
                if (++count >= 2)
                    mark(h, count, 1);
            }
        } else {
            // The zones are apart: the start zone is counted from index 1 upward and the finish
            // zone from n downward. Each zone allows one opening, and the finish count takes only
            // openings on side 2.
            qint32 count = 0;
            for (qsizetype i = 1; i <= n; ++i) {
                Hole &h = holes[i];
                if (!h.excluded && h.Lh <= Lz && ++count >= 2)
                    mark(h, count, 1);
            }
            count = 0;
            for (qsizetype i = n; i >= 1; --i) {
                Hole &h = holes[i];
                if (!h.excluded && h.side == 2 && L - h.Lh <= Lz && ++count >= 2)
                    mark(h, count, 2);
            }
        }
    } else {
        // Steel beam: the first opening of a zone is free, and the third and later ones are always
        // marked. With H = 900, D23 is 600; diameters of 250 and 300 (sum 550) let the second
        // pass, while 250 and 400 (sum 650) mark it with place 2.
        qint32 count = 0;
        double sum = 0;
        for (qsizetype i = 1; i <= n; ++i) {
            Hole &h = holes[i];
            if (h.excluded || h.Lh > Lz)
                continue;
            ++count;
            sum += h.d;
            if (count == 2) {
                if (sum > D23) {
                    mark(h, 2, 1);
                } else {
                    // A second opening that passes still records place 2 but stays unmarked.
                    h.ng = false;
                    h.place = 2;
                }
            } else if (count >= 3) {
                mark(h, count, 1);
            }
        }
        count = 0;
        sum = 0;
        for (qsizetype i = n; i >= 1; --i) {
            Hole &h = holes[i];
            if (h.excluded || L - h.Lh > Lz)
                continue;
            // Openings on side 1 are counted from the finish end only when the zones overlap (L/2
            // < Lz). A mark from the start pass stays unless this pass marks the opening again,
            // which sets end 2.
            if (!(h.side == 2 || L * 0.5 < Lz))
                continue;
            ++count;
            sum += h.d;
            if (count == 2) {
                if (sum > D23) {
                    mark(h, 2, 2);
                } else if (!h.ng) {
                    h.place = 2;
                    if (h.side == 2)
                        h.end = 2;
                }
            } else if (count >= 3) {
                mark(h, count, 2);
            }
        }
    }

    // Marks on the other openings are not reported; only the evaluated one sets order.
    const Hole &evaluated = holes[index];
    if (!evaluated.ng)
        return true;
    order = ZoneOrder{evaluated.place, evaluated.end};
    return false;
}

} // namespace modVelkorCalc
