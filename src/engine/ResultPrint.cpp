/*
 * Prepares a ring check result for printing and derives the points of its M-Q curve and its note
 * texts. Rounding goes through RoundCy with a digit count per quantity. Moment ratios near 1 are
 * first pushed away from 1.00, and the curve is sampled at evenly spaced shears between its two
 * end points.
 */
#include "engine/ResultPrint.h"

#include "core/ComProc.h"
#include "model/PrintTexts.h"

#include <cmath>

namespace modVelkorCalc {

namespace {

void round(double &value, int digits)
{
    value = zPBComProc::RoundCy(value, digits, 0);
}

} // namespace

double Adjust_Ratio(double x)
{
    // After two-decimal rounding nothing prints as 1.00: 0.996 becomes 0.99 instead of rounding
    // up, and 1.0 or 1.004 becomes 1.01.
    if (x >= 0.99 && x < 1.0)
        return 0.99;
    if (x >= 1.0 && x < 1.01)
        return 1.01;
    return x;
}

void Round_ResultForPrint(RingCheckResult &r)
{
    LimitQuantities &lim = r.Limits;
    EndShearQuantities &sh = r.Shears;
    InteractionCoefficients &k = r.Coefficients;
    for (double *v : {&r.Mdl, &r.Qdl, &r.Mdl_Right, &r.Mds, &r.Qds, &r.Mds_Right, &r.Mdu, &r.Qdu, &r.Mdu_Right,
                      &r.Malh, &r.Malhf, &r.Qalh, &r.Mash, &r.Mashf, &r.Qash, &r.Muh, &r.Muhf, &r.Quh, &r.uQd,
                      &r.Muef, &r.Mpw, &r.Mps, &r.MpwpDash, &r.Mpsp, &r.Que, &r.Que_Edge, &r.Qase, &r.Mue, &r.Mase,
                      &r.sQd, &r.eMax, &r.Male, &r.Qale, &r.Mdsh1, &r.Qdsh1, &r.Mdsh2, &r.Qdsh2, &r.Mdlh, &r.Qdlh,
                      &r.W, &sh.X1, &r.Mduh1, &r.Qduh1, &r.Mduh2, &r.Qduh2, &r.Lh, &r.LoadWidth, &r.Pr, &r.tR,
                      &sh.Qk, &sh.QkDash, &sh.QkDDash, &sh.Qm, &sh.QmDash, &sh.QmDDash, &sh.Qk1, &sh.Qk1Dash,
                      &sh.Qk1DDash, &sh.Qk2, &sh.Qk2Dash, &sh.Qk2DDash, &sh.Qm1, &sh.Qm1Dash, &sh.Qm1DDash,
                      &sh.Qm2, &sh.Qm2Dash, &sh.Qm2DDash, &r.Z, &r.Zf, &lim.Lh1, &lim.Lh2_3, &lim.Lh2_1L,
                      &lim.Lh2_2L, &lim.Lh2_3L, &lim.xL, &lim.MtaL, &lim.MduL, &lim.QduL, &lim.Lh2_1R, &lim.Lh2_2R,
                      &lim.Lh2_3R, &lim.xR, &lim.MtaR, &lim.MduR, &lim.QduR, &lim.aS1, &lim.aS2, &lim.aS3,
                      &lim.aC1, &lim.aC2, &lim.aC3, &lim.aLh4, &lim.bC1, &lim.bC2, &lim.bC3, &lim.cC1, &lim.cC2,
                      &lim.cC3, &lim.bLh4, &lim.Lh5_l, &lim.Lh5_r, &lim.Lh6_l, &lim.Lh6_r, &k.alpha1, &k.alpha2,
                      &k.beta1, &k.beta2, &r.eHole, &r.e1, &r.e2, &r.e3, &r.L, &r.R, &r.FloorLoad, &r.MaxRatio,
                      &r.MaxDiameter, &r.RCDepthEnd, &r.Lp, &r.RingValue, &r.a, &sh.Xs})
        round(*v, 1);
    round(r.Ze, 0);
    round(r.I, 0);
    round(r.n, 3);
    round(r.RatioMl, 2);
    round(r.RatioQl, 2);
    // Only slots 1 and 2 of the ratio arrays are rounded, and only the moment ratios get the
    // adjustment away from 1.00.
    for (int i = 1; i <= 2; ++i) {
        round(r.RatioQs[i], 2);
        round(r.RatioQu[i], 2);
        r.RatioMs[i] = Adjust_Ratio(r.RatioMs[i]);
        round(r.RatioMs[i], 2);
        r.RatioMu[i] = Adjust_Ratio(r.RatioMu[i]);
        round(r.RatioMu[i], 2);
    }
}

void Make_MQCurve(const RingCheckResult &r, int count, QVector<double> &moments, QVector<double> &shears)
{
    moments.fill(0.0, count + 1);
    shears.fill(0.0, count + 1);
    // Without a curve (or without a shear capacity to scale it) the diagram
    // has no points to draw.
    if (r.n == 0 || r.Quh == 0 || count < 1)
        return;
    moments[0] = r.Muh;
    // Point i has shear i·Quh/count and moment Muhf + (Muh - Muhf)(1 - (Q/Quh)^n)^(1/n). With
    // count 2, n 2, Muh 100, Muhf 40 and Quh 50, this gives 91.96 at Q 25.
    for (int i = 1; i < count; ++i) {
        shears[i] = i * (r.Quh / count);
        moments[i] = r.Muhf + (r.Muh - r.Muhf) * std::pow(1 - std::pow(shears[i] / r.Quh, r.n), 1 / r.n);
    }
    // The end points are set directly as (0, Muh) and (Quh, Muhf), with no evaluation of the power
    // formula.
    shears[count] = r.Quh;
    moments[count] = r.Muhf;
}

QString Make_NoteText(int count, const QVector<quint8> &numbers, const QString &prefix)
{
    // The NG note text's rule, but for a negative count, which gives the bare mark.
    if (count == 0)
        return {};
    return modPrint::Get_NotedText(prefix, modPrint::Join_NoteNumbers(count, numbers));
}

} // namespace modVelkorCalc
