/*
 * Looks up both rings of each neighbouring pair in the catalogue and tests two distances. The
 * centre distance, taken in whole millimetres, is held against the required pitch. The clear
 * distance between outer edges is held against the least gap. Chk_SleevePitch records the failing
 * pairs, and Calc_PairPitch folds all rules into one required centre distance.
 */
#include "engine/PitchChecks.h"

#include "catalog/CatalogGlobals.h"
#include "engine/Edition.h"
#include "engine/EngineArithmetic.h"
#include "state/ModMain.h"

#include "core/CADProc.h"
#include "core/ComProc.h"

namespace modVelkorCalc {

namespace {

using modMain::Round_Int;

// The ring of a mark as the pitch rules read it.
struct PitchRing
{
    double d = 0;
    double outer = 0; // the size of the clear-distance rule
    double w2 = 0;
    bool pType = false;
};

std::optional<PitchRing> pitchRingOf(const QString &mark)
{
    RingRecord r;
    if (mark.isEmpty() || gclsVelkor.Get_RingByMark(mark, r) == 0)
        return std::nullopt;
    PitchRing p;
    p.d = r.D;
    p.pType = r.TypeCode == 14 || r.TypeCode == 15;
    p.outer = r.TypeCode == 8 ? r.SP.B1 : (p.pType ? r.PD6 : r.D3);
    p.w2 = r.PW2;
    return p;
}

// The least clear distance of a pair.
double clearDistance(const PitchRing &a, const PitchRing &b)
{
    // A P-type ring's w2 sets the gap, taken from the first ring when both are P type. Otherwise
    // the gap is 20 under isEdition17 and 50 else.
    if (a.pType || b.pType)
        return 2 * (a.pType ? a.w2 : b.w2) + 30;
    return engine::isEdition17() ? 20.0 : 50.0;
}

QString number(double v)
{
    return zPBComProc::CStrSafe(v);
}

} // namespace

int Chk_SleevePitch(quint8 axialPL, double D, const QVector<double> &positions, const QVector<QString> &marks,
                    quint8 src, const PitchSettings &settings, QVector<PitchNGRecord> &ngList)
{
    ngList.clear();
    // Only as many openings as both lists cover are paired.
    const qsizetype n = std::min(positions.size(), marks.size());
    if (n < 2)
        return 0;
    const double kd = src == 1 ? settings.kSRC : settings.kd;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const std::optional<PitchRing> a = pitchRingOf(marks[i]);
        const std::optional<PitchRing> b = pitchRingOf(marks[i + 1]);
        if (!a || !b)
            continue;
        const double dm = (a->d + b->d) / 2;
        // Positions are rounded before subtracting, so 1000.4 and 1600.6 give P = 1601 − 1000 =
        // 601.
        const double P = Round_Int(Round_Int(positions[i + 1]) - Round_Int(positions[i]));
        double required = 0;
        QString term;
        // Besides the SRC and axial cases, kd · dm is raised to kD · D and then to Pmin. The term
        // names whichever value set the requirement. For example, dm = 200, kd = 1.5, kD = 0.5 and
        // D = 800 give 300, then 400 with the term "0.5D".
        if (src == 1) {
            required = Round_Int(kd * dm);
            term = number(kd) + QLatin1Char('d');
        } else if (axialPL == 1) {
            required = Round_Int(1.5 * dm);
            term = QStringLiteral("1.5d");
        } else {
            required = Round_Int(kd * dm);
            term = number(kd) + QLatin1Char('d');
            if (settings.kD * D > required) {
                required = settings.kD * D;
                term = number(settings.kD) + QLatin1Char('D');
            }
            if (required < settings.Pmin) {
                required = settings.Pmin;
                term = number(settings.Pmin);
            }
        }
        required = Round_Int(required);
        const qint32 index = qint32(i + 1);
        // A distance equal within 0.01 is kept. A pair that fails its centre distance skips the
        // clear-distance test, so it has one record at most.
        if (!zPBCADProc::ChkEqualTol(P, required, 0.01) && P < required) {
            ngList.append({index, 7, term});
            continue;
        }
        const double clear = P - a->outer / 2 - b->outer / 2;
        const double least = Round_Int(clearDistance(*a, *b));
        if (!zPBCADProc::ChkEqualTol(clear, least, 0.01) && clear < least)
            ngList.append({index, 8, QString()});
    }
    return int(ngList.size());
}

double Calc_PairPitch(quint8 axialPL, double D, int first, int second, const QVector<QString> &marks, quint8 src,
                      const PitchSettings &settings)
{
    if (first < 1 || second < 1 || first > marks.size() || second > marks.size())
        return 0;
    const std::optional<PitchRing> a = pitchRingOf(marks[first - 1]);
    const std::optional<PitchRing> b = pitchRingOf(marks[second - 1]);
    if (!a || !b)
        return 0;
    const double dm = (a->d + b->d) / 2;
    // Unlike Chk_SleevePitch, nothing is rounded here. The 1.5 · dm term (kSRC · dm for SRC)
    // always counts, so a smaller kd cannot lower the result.
    const double V1 = src == 1 ? settings.kSRC * dm : 1.5 * dm;
    double V2 = 0;
    if (src == 1) {
        V2 = settings.kd * dm;
    } else if (axialPL == 1) {
        V2 = 1.5 * dm;
    } else {
        V2 = settings.kd * dm;
        if (settings.kD * D > V2)
            V2 = settings.kD * D;
        if (V2 < settings.Pmin)
            V2 = settings.Pmin;
    }
    // This turns the clear-distance rule into a centre distance: half of each outer size plus the
    // least gap.
    const double V3 = (a->outer + b->outer) / 2 + clearDistance(*a, *b);
    const double values[] = {V1, V2, V3};
    return Max_Array(values);
}

} // namespace modVelkorCalc
