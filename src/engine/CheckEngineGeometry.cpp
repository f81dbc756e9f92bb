#include "engine/CheckEngine.h"

#include "core/CADProc.h"
#include "core/ComProc.h"
#include "engine/Edition.h"
#include "engine/EngineArithmetic.h"

#include <algorithm>
#include <cmath>

// The steps run in a fixed order and the first code ends the validation,
// except where a step notes a code and goes on (web ratio 14, plastic zone 9).
std::uint8_t CheckEngine::Chk_SleeveGeometry(std::uint8_t taper, bool plasticZoneConsidered,
                                             std::uint8_t supportMode, std::uint8_t extraOption,
                                             std::uint8_t onePinSide, bool &plasticZoneFlag,
                                             bool &plasticZoneRankFlag, bool &eccentricityFlag,
                                             bool &webRatioFlag, double &pClearance,
                                             std::uint8_t axialPL, std::uint8_t axialVQ,
                                             double axialForce, int dbFormat,
                                             std::uint8_t checkOption)
{
    using modVelkorCalc::IntPart;

    plasticZoneFlag = false;
    plasticZoneRankFlag = false;
    eccentricityFlag = false;
    webRatioFlag = false;
    pClearance = 0;

    const SectionQuantities &q = m_state.Section;
    const RingQuantities &g = m_state.Ring;
    const BeamConditions &beam = m_state.Beam;
    const PositionQuantities &pos = m_state.Position;
    const SleeveWork &work = m_state.Work;
    EccentricityQuantities &ecc = m_state.Eccentricity;

    const bool src = beam.IsSRC != 0;
    const bool steel = !src;
    const bool axial = axialPL == 1 || axialVQ == 1;
    const bool edition17 = engine::isEdition17();
    const quint8 typeCode = g.Ring.TypeCode;
    const double L = work.Span;
    const double D = q.D;
    const double d = g.d;
    std::uint8_t code = 0;

    // 1. Rings of the later generations are not offered for SRC beams with axial force.
    if (src && axial && typeCode >= 8 && typeCode <= 15)
        return 24;

    // 2. A section dimension missing.
    if (q.B == 0 || q.D == 0 || q.tf == 0 || q.tw == 0 || q.h == 0)
        return 1;

    // 3. SRC beams take 400 and 490 grade flanges only.
    if (src && q.bF != 235 && q.bF != 325)
        return 25;

    // 4. Eccentricity limits.
    const SPRecord &sp = g.SP;
    if (g.TypeGroup == 4) {
        const double c = q.B <= 125 ? 25 : q.B <= 400 ? 30 : q.B <= 600 ? 40 : 70;
        const double x = modVelkorCalc::Max_Of8(c, 2 * g.w2 + q.r, 0, 0, 0, 0, 0, 0);
        ecc.e1 = D / 2 - (x + q.tf) - g.d6 / 2;
        pClearance = x;
    } else if (g.TypeGroup == 2) {
        ecc.e1 = edition17 ? D / 2 - (sp.D / 2 + q.tf + 25 + sp.S1 + 2 * sp.W1)
                           : D / 2 - (q.r + q.tf + sp.D / 2 + sp.S1 + 5 + 30);
    } else if (g.TypeGroup == 3) {
        ecc.e1 = edition17 ? D / 2 - (g.d3 / 2 + q.tf + 25 + sp.S1 + 2 * sp.W1)
                           : D / 2 - (q.r + q.tf + g.d3 / 2 + sp.S1 + 5 + 25);
    } else {
        ecc.e1 = D / 2 - (q.r + q.tf + g.d3 / 2 + 5);
    }
    ecc.e1 = IntPart(ecc.e1);
    ecc.e2 = std::max(IntPart((2 * D / 3 - d) / 2), 0.0);
    if (src) {
        ecc.e3 = beam.RCDepthEnds / 2 - d / 2 - 180;
        ecc.eMax = std::min({ecc.e1, ecc.e2, ecc.e3});
    } else if (extraOption == 1
               || (checkOption == 0 && supportMode == 0 && plasticZoneConsidered
                   && pos.Lh_Real <= pos.Lp)) {
        ecc.eMax = std::min(ecc.e1, ecc.e2);
    } else {
        ecc.eMax = ecc.e1;
    }

    // 5. Beam depth and depth ratios.
    if (beam.DepthCheck == 1) {
        if (D > (steel ? 2400 : 1200))
            return 2;
        if (q.B != 0 && D / q.B > 8)
            return 21;
        if (src && beam.RCDepthHole != 0 && D / beam.RCDepthHole < 0.37)
            return 22;
    }

    // 6. Tapered part.
    if (taper == 1)
        return 23;

    // 7. Web width-thickness value; a rank-4 web above 95 ends here.
    const bool withinLp = pos.Lh_Real <= pos.Lp;
    const bool wtCheck = beam.WebWTRatioCheck == 1;
    if (q.WebRatio > 95) {
        code = 14;
        webRatioFlag = true;
        if (steel && plasticZoneConsidered && supportMode == 0) {
            if ((withinLp && (axial || (wtCheck && g.TypeGroup == 2) || (wtCheck && q.Rank >= 3)))
                || (!withinLp && axial))
                plasticZoneFlag = true;
        }
        if (q.Rank == 4)
            return code;
    } else if (steel && plasticZoneConsidered && supportMode == 0) {
        if (withinLp && axial) {
            if (pos.Lp <= L) {
                code = 9;
                plasticZoneFlag = true;
            }
        } else if (withinLp && wtCheck) {
            if (g.TypeGroup == 2 || q.Rank >= 3) {
                code = 9;
                plasticZoneFlag = true;
            }
        } else if (!withinLp && axial) {
            plasticZoneFlag = true;
        }
    }

    // 8. Axial force beyond a quarter of the squash load of any part.
    if (edition17 && steel && axial) {
        const double N = std::fabs(axialForce);
        for (double Ny : {q.Ny4, q.Ny5, q.Ny6}) {
            if (N > zPBComProc::RoundCy(Ny / 4, 1, 0))
                return 27;
        }
    }

    // 9. Hole diameter.
    if (src) {
        if (0.7 * D < d || 0.4 * beam.RCDepthHole < d)
            return 3;
        if (plasticZoneConsidered && 0.28 * beam.RCDepthHole < d)
            plasticZoneFlag = true;
    } else {
        if (2 * D / 3 < d)
            return 3;
        double limit = axial ? 0.5 * D : beam.MaxRatio * D;
        if (limit > beam.MaxDiameter)
            limit = beam.MaxDiameter;
        if (d > limit)
            return 3;
        if (plasticZoneConsidered && supportMode == 0 && wtCheck && !work.BetweenJoints
            && q.Rank >= 3)
            plasticZoneRankFlag = true;
    }

    // 10. Web thickness against the ring.
    if (g.CalcMethod == 1) {
        if (g.bs - g.bsf < q.tw)
            return 4;
    } else if (g.CalcMethod == 2) {
        // The stick-only and P models have no web reference a of their own:
        // they take 32 mm in either database format.
        double tmax = 32;
        if (g.TypeGroup != 2 && g.TypeGroup != 4)
            tmax = dbFormat == 1 ? std::min(3.5 * g.a, 32.0) : std::min(3 * g.a, 25.0);
        if (g.a > q.tw || q.tw > tmax)
            return 4;
    }

    // 11. No span.
    if (work.L0 == 0)
        return 6;

    // 12. No room for any eccentricity.
    if (ecc.eMax < 0)
        return 15;

    // 13. Hole centre above the beam top.
    const double E = work.HoleLevel;
    if (E > 0) {
        eccentricityFlag = true;
        return 5;
    }

    // 14. Eccentricity of the hole centre from mid-depth.
    const double EDash = D / 2 - std::fabs(E) > 0 ? zPBCADProc::RoundEx(E, 1, 1)
                                                   : zPBCADProc::RoundEx(E, 1, 2);
    ecc.eHole = std::fabs(D / 2 - std::fabs(EDash));
    if (ecc.eHole > ecc.eMax) {
        if (edition17 && steel && axial && q.Rank >= 3)
            return 29;
        eccentricityFlag = true;
        return 5;
    }

    // 15. Rank FC or FD where the plastic zones of both ends meet.
    if (steel && plasticZoneConsidered && q.Rank >= 3 && L / 2 <= pos.Lp && onePinSide == 0)
        return 19;

    // 16. Axial force on an FC or FD web.
    if (edition17 && steel && axial && q.Rank >= 3)
        return 29;

    // 17. Small enough to need no reinforcement.
    if (beam.MinHoleCheck && d <= beam.MinHoleRatio * D && d <= beam.MinHoleDiameter)
        return 28;

    return code;
}
