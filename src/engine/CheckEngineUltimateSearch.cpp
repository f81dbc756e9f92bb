#include "engine/CheckEngine.h"

#include "engine/CheckedMath.h"
#include "engine/EngineArithmetic.h"
#include "engine/Units.h"

#include "core/CADProc.h"

#include <cmath>

using engine::checkedDiv;
using engine::checkedPow;
using namespace modVelkorCalc;

namespace {

// A walk that still moves after this many steps has left any beam far behind
// (W near 0 makes the forces almost constant); it ends as a fault, not a hang.
constexpr int MaxWalkSteps = 200000;

void countStep(int &steps)
{
    if (++steps > MaxWalkSteps)
        throw engine::EngineFault("ultimate step search does not end");
}

} // namespace

void CheckEngine::Search_UltimateRange(double upperLongTerm, double &lh2, double &upper,
                                       double &lower, std::uint8_t ultimateCheck)
{
    EngineState &s = m_state;
    LimitQuantities &lim = s.Limits;

    // kN·m and kN from here on.
    const double Mue = engine::MomentKNm(s.Capacity.Mue);
    const double Muh = engine::MomentKNm(s.Capacity.Muh);
    const double Muhf = engine::MomentKNm(s.Capacity.Muhf);
    const double Qm = engine::ForceKN(s.Shears.Qm);
    const double Quh = engine::ForceKN(s.Capacity.Quh);
    const double n = s.Capacity.n;
    const double W = s.Load.W;
    const double L0 = s.Work.L0;
    const double X1 = s.Shears.X1;
    const double half = L0 / 2.0;

    const auto shear = [&](double x) { return std::abs(engine::ForceKN(W * (L0 / 2.0 - x)) + Qm); };
    const auto capacity = [&](double x) {
        const double q = shear(x);
        if (q > Quh)
            return 0.0;
        return Muhf + (Muh - Muhf) * checkedPow(1.0 - checkedPow(checkedDiv(q, Quh), n),
                                                checkedDiv(1.0, n));
    };
    const auto moment = [&](double x) {
        return TruncVar(std::abs(-Mue - (Qm - W * x / 2000.0) * (L0 - x) / 1000.0), 5);
    };
    // Every term is evaluated (no short cut): each may fault on its own.
    const auto passes = [&](double x) {
        const double m1 = moment(x), c1 = capacity(x), q1 = shear(x);
        const double m2 = moment(L0 - x), c2 = capacity(L0 - x), q2 = shear(L0 - x);
        return m1 < c1 && q1 < Quh && m2 < c2 && q2 < Quh;
    };
    // Walks toward the beam end in steps of 100, 10 and 1 while the positions
    // pass; ends on the last position that passed (the start is not tested).
    // Gives the step left after the last division (-0.1). A follower, when
    // given, takes exactly the same steps without a test of its own.
    const auto walkWhilePassing = [&](double &x, double *follower) {
        double step = -100.0;
        int steps = 0;
        for (;;) {
            countStep(steps);
            x += step;
            if (follower)
                *follower += step;
            if (passes(x))
                continue;
            x -= step;
            if (follower)
                *follower -= step;
            step /= 10.0;
            if (std::abs(step) <= 0.9)
                return step;
        }
    };
    // The starts are whole millimetres as the placement routines round them.
    const auto whole = [](double x) { return RoundVar(x, 0); };

    // Run A: the lower end of the failing band.
    double g = (X1 != 0 && Muh >= Mue) ? whole(X1) : half;
    walkWhilePassing(g, nullptr);
    lim.xL = g - X1;
    lim.xR = (L0 - g) - X1;
    lim.MtaL = capacity(g);
    lim.MduL = moment(g);
    lim.QduL = shear(g);
    lim.MtaR = capacity(L0 - g);
    lim.MduR = moment(L0 - g);
    lim.QduR = shear(L0 - g);

    // Run B: walks on while the positions fail, in steps down to 0.001 mm.
    double z = X1 <= g ? whole(2.0 * X1) - g : half;
    double step = 100.0;
    int steps = 0;
    for (;;) {
        countStep(steps);
        z -= step;
        const double cz = capacity(z);
        const double cMirror = capacity(L0 - z);
        const double mz = moment(z);
        if (cz != 0 && cMirror != 0 && mz > cz)
            continue;
        z += step;
        step /= 10.0;
        if (std::abs(step) <= 0.0009)
            break;
    }
    // The step is 0.0001 here: this keeps z, or takes 0.001 off it.
    if (half == upperLongTerm)
        z = z + step - 0.0001;
    else
        z = z - step - 0.0009;
    const double zL = TruncVar(z, 0);
    const double zR = z;

    // Run C: the start of the failing band, walked from zL; the copy from zR
    // starts by the same rule and moves with the same steps.
    const auto startC = [&](double from) {
        return (g - from >= X1 || X1 <= from) ? from : whole(X1) - from;
    };
    double tL = startC(zL);
    double tR = startC(zR);
    const double left = walkWhilePassing(tL, &tR);
    tL = tL + left + 0.1;
    tR = tR + left + 0.1;

    lim.Lh2_1L = tL;
    lim.Lh2_1R = tR;
    lim.Lh2_2L = zL;
    lim.Lh2_2R = zR;
    lim.Lh2_3 = g;
    lim.Lh2_3L = g;
    lim.Lh2_3R = g;
    lh2 = tL;
    upper = Min2(zL, zR);
    lower = g;

    // Without the ultimate check the limits of the search do not stand; the
    // distances and capacities of run A stay for the trace.
    if (ultimateCheck == 0) {
        lh2 = upper = lower = 0;
        lim.Lh2_1L = lim.Lh2_2L = lim.Lh2_3L = 0;
        lim.Lh2_1R = lim.Lh2_2R = lim.Lh2_3R = 0;
        lim.Lh2_3 = 0;
        lim.MduL = lim.MduR = 0;
        lim.QduL = lim.QduR = 0;
    }
}
