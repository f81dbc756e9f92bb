#pragma once

#include "catalog/RingRecord.h"
#include "engine/EndShearQuantities.h"
#include "engine/InteractionCoefficients.h"
#include "engine/LimitQuantities.h"
#include "engine/ZoneOrder.h"
#include "model/records/SectionRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// The outcome of checking one opening with one ring model: design forces,
// capacities and the intermediate quantities under the names the calculation
// trace prints them, check ratios, allowed ranges, placement notes and the
// trace itself. A plain value: copied whole into the candidate arrays, it
// owns its texts and lists.
//
// Units once the check has finished: kN and kN·m for forces and moments,
// except uQd and sQd, which stay in N; mm for lengths and positions; N/mm²
// for strengths; W in N/mm (= kN/m). A value the check did not reach is 0.
//
// Identifiers follow the trace labels; where a label is no C++ name the
// identifier spells it: a prime is "Dash" (Qk' -> QkDash, α1'' -> alpha1DDash),
// Muef(Mpf) -> Muef, d' -> dDash, 補正しないLh1 -> Lh1Uncorrected,
// 耐力左MtaL -> MtaL, ランク -> Rank.
//
// Case pairs hold three slots of which slot 0 is never written: slot 1 is
// load case 1 (the opening's own position), slot 2 load case 2 (the mirrored
// position, or the second end shear of the one-pin method). The trace and the
// placement lists are 0-based; their counts are their sizes.
struct RingCheckResult
{
    using CasePair = std::array<double, 3>;
    using CaseFlags = std::array<bool, 3>;

    // 1. Governing design forces and moment limits. The governing case of a
    // pair is case 2 when case 1 passes and case 2 fails, else case 1.
    double Mdl = 0;       // long-term moment in force (the hand-given one when given)
    double Qdl = 0;
    double Mdl_Right = 0; // moment limit of the long-term check
    double Mds = 0;       // short-term, governing case
    double Qds = 0;
    double Mds_Right = 0;
    double Mdu = 0;       // ultimate, governing case
    double Qdu = 0;
    double Mdu_Right = 0;

    // 2. Capacities of the holed and reinforced section.
    double Malh = 0;  // long-term allowable moment
    double Malhf = 0; // long-term moment of the flanges alone
    double Qalh = 0;
    double Mash = 0;  // short-term
    double Mashf = 0;
    double Qash = 0;
    double Muh = 0;   // ultimate
    double Muhf = 0;
    double Quh = 0;

    // 3. Calculation trace and ranges.
    QStringList TraceLines;      // label ending in "=" followed by the value text
    QString RangeText;           // ranges "a～b" joined by " or "
    QString RangeTextPrev;       // RangeText before the end-zone fallback rewrote it
    double MinPositionCapacity = 0; // minimum position from the capacities, after the joint offset

    // 4. Capacity intermediates.
    double uQd = 0;       // N
    double Muef = 0;      // Muef(Mpf): full plastic moment of the flanges
    double Mpw = 0;
    double Mps = 0;
    double Msp = 0;
    double MpwpDash = 0;  // Mpwp'
    double Mpsp = 0;
    double dDash = 0;     // d': effective hole diameter / clear distance of the sticks, mm
    double Que = 0;
    double Que_Edge = 0;
    double Qase = 0;
    double Mue = 0;
    double Mase = 0;
    double sQd = 0;       // N
    double eMax = 0;      // allowed eccentricity, mm
    double Ze = 0;
    double Male = 0;
    double Qale = 0;

    // 5. Forces per load case and the uniform load.
    double Mdsh1 = 0;
    double Qdsh1 = 0;
    double Mds_Right1 = 0;
    double Mdsh2 = 0;
    double Qdsh2 = 0;
    double Mds_Right2 = 0;
    double Mdlh = 0;
    double Qdlh = 0;
    double W = 0;          // N/mm
    qint16 WCase = 0;      // governing load criterion 1 to 5, 0 when W is given
    qint16 WCaseFigure = 0; // figure number shown for WCase
    // Participation of the load criteria 4 (floor load), 2 (capacity),
    // 3 (deflection) and 5 (Mp), in this order.
    std::array<bool, 4> WCaseUse{};
    double Mduh1 = 0;
    double Qduh1 = 0;
    double Mdu_Right1 = 0;
    double Mduh2 = 0;
    double Qduh2 = 0;
    double Mdu_Right2 = 0;

    // 6. Position and section quantities.
    double Lh = 0;        // position used for the forces
    double Lh_Real = 0;   // measured from the nearer end
    double Lh_Real2 = 0;  // as entered
    double LoadWidth = 0; // Lw used by the floor-load criterion
    double Pr = 0;        // ring projection, calculation method 1
    double tR = 0;        // ring thickness, calculation method 2
    double n = 0;         // exponent of the curved ultimate interaction
    double Z = 0;
    double Zf = 0;
    double I = 0;

    // 7. Limit positions, quadratic coefficients, method-2 ultimate
    // quantities, the one-pin limits and the end distance, as the placement
    // routines left them.
    LimitQuantities Limits;

    // 8. Interaction coefficients, as the capacity routines left them.
    InteractionCoefficients Coefficients;

    // 9. Eccentricity and beam geometry.
    double eHole = 0;     // eccentricity of the hole centre from mid-depth
    double e1 = 0;
    double e2 = 0;
    double e3 = 0;
    double L = 0;         // span
    double HoleLevel = 0; // negative downwards from the top
    double ZoneLength = 0; // joint distance of the opening's working record
    quint8 JointCheck = 0;
    quint8 OnePinSide = 0; // 0 none, 1 or 2
    double bF = 0;        // F of flange and web at the hole
    double Fw = 0;
    double bF2 = 0;       // F of flange and web of the section for the end capacity
    double Fw2 = 0;
    double B = 0;
    double D = 0;
    double tf = 0;
    double tw = 0;
    double h = 0;         // D - 2 tf
    double r = 0;         // fillet radius; 0.8 tw for built-up sections
    double d = 0;
    double bs = 0;
    double bsf = 0;
    double d1 = 0;
    double d2 = 0;
    double d3 = 0;
    double d6 = 0;
    double w2 = 0;
    double Ap = 0;
    double ds = 0;
    double R = 0;         // d / h
    double FloorLoad = 0; // N/m²; 10000 when the criterion is off
    double MaxRatio = 0;
    double MaxDiameter = 0;
    qint16 ZaiKind = 0;   // material kinds of flange and web
    qint16 ZaiKindWeb = 0;
    quint8 Rank = 0;      // ランク: web rank 1 to 4 (FA to FD)
    double RCDepthEnd = 0;
    double Lp = 0;        // plastic zone length
    double RingValue = 0; // Extra1 of the ring model; rounded for print, never checked
    double a = 0;         // the ring's web-thickness reference
    RingRecord Ring;      // the ring model checked
    quint8 ConsiderW = 0;
    quint8 GirderKind = 0;  // 0 大梁, 1 小梁, 2 片持梁
    quint8 SupportMode = 0; // 0 both ends fixed, 1 simply supported, 2 cantilever

    // 10. Check ratios (0 when the divisor is 0; a ratio of exactly 1 is OK).
    double RatioMl = 0;
    double RatioQl = 0;
    bool OkL = false;
    CasePair RatioMs{};
    CasePair RatioQs{};
    CaseFlags OkS{};
    CasePair RatioMu{};
    CasePair RatioQu{};
    CaseFlags OkU{};

    // 11. Sections, flags and the force record.
    SectionRecord Section;    // in force at the hole
    SectionRecord SectionEnd; // for the beam-end capacity
    quint8 IsSRC = 0;
    bool MinPositionMoved = false; // moved to Lp + 1
    double StrengthPercent = 0;    // 100 when the criterion is off
    double DeflectionLimit = 0;    // in force for the support mode
    CasePair MdsCase{};            // forces in force per case
    CasePair QdsCase{};
    CasePair MduCase{};
    CasePair QduCase{};
    double MdlCalc = 0;            // as computed, before a hand-given override
    double QdlCalc = 0;
    CasePair MdsCalc{};
    CasePair QdsCalc{};
    CasePair MduCalc{};
    CasePair QduCalc{};
    double WebRatio = 0;           // (D - 2 tf) / tw at the hole
    bool ZoneOffsetApplied = false; // the start joint length was added to the limits
    bool MinHoleCheck = false;
    double MinHoleRatio = 0;
    double MinHoleDiameter = 0;
    double MinPosition = 0;        // final minimum position
    // End shears Qk, Qm, the one-pin end shears and the distances X1, Xs.
    EndShearQuantities Shears;
    double PClearance = 0; // P models: flange-side clearance
    QVector<quint8> PlacementCodes; // placement NG codes
    QVector<quint8> PlacementList2;
    qint16 PlacementFlag = 0;
    QVector<quint8> PlacementList3;
    bool ZoneOK = false;  // the end-zone hole rule is kept
    ZoneOrder ZoneOrderRecord;
    quint8 AxialOptPL = 0;
    quint8 AxialOptVQ = 0;
    double AxialForce = 0; // N, kN
    quint8 PZCountNG = 0;  // plastic-zone rules broken (1)
    quint8 PZDiameterNG = 0;
    quint8 PZCountSRCNG = 0;
    quint8 PZRankNG = 0;
    quint8 PZAxialNG = 0;

    int TraceCount() const { return int(TraceLines.size()); }
    int PlacementCodeCount() const { return int(PlacementCodes.size()); }
    int PlacementList2Count() const { return int(PlacementList2.size()); }
    int PlacementList3Count() const { return int(PlacementList3.size()); }

    // Back to zero values: numbers 0, texts and lists empty, ring and
    // sections cleared. Every check starts with it.
    void Reset() { *this = RingCheckResult{}; }

    friend bool operator==(const RingCheckResult &, const RingCheckResult &) = default;
};

namespace modVelkorCalc {

// Appends one line to the result's calculation trace.
void Add_Trace(RingCheckResult &result, const QString &text);

// The figure number shown for a governing load criterion (WCaseFigure):
// 0 (W given) 5, 1 and 2 (capacity) 2, 3 (deflection) 3, 4 (floor load) 1,
// 5 (Mp) 4, any other value 0.
qint16 WCaseFigureOf(qint16 wCase);

} // namespace modVelkorCalc
