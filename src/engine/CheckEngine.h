#pragma once

#include "engine/CheckCache.h"
#include "engine/CoreCheck.h"
#include "engine/EngineState.h"
#include "engine/KataPinZone.h"
#include "engine/SleeveJudgement.h"

#include <array>
#include <cstdint>

// The hole check engine: the routines of the engine module that
// share working quantities are members of this class, and its EngineState is
// their module storage. One engine checks one opening at a time.
//
// Re-entry: the remedy search judges trial openings while the outer judgement
// is still running. It does so on a second CheckEngine (its own state), so the
// outer state stays as the outer run left it; nothing of the outer run reads
// the inner one's quantities. Pure helpers (result codes, material, rounding,
// the interaction check, checked arithmetic) are free functions.
//
// Arithmetic faults inside a check raise engine::EngineFault
// (engine/CheckedMath.h); the candidate level catches it and gives code 13.
struct CoreRun;
struct SleeveCalcInput;

class CheckEngine
{
public:
    // Whether the results carry the calculation trace (on unless switched
    // off: only the service output reads it, and it costs a good part of a run).
    void setTrace(bool on) { m_trace = on; }

    // ---- The engine's entry ------------------------------------------------
    // One opening against every ring model of its diameter (or the one of
    // filter): every candidate's verdict, texts and result, the overall code
    // and the chosen ring, and with remedies the moves and the smaller
    // diameter that would make an NG opening acceptable. A taper error is
    // retried just beyond the start joint; an NG end-part opening of web rank
    // FC is re-modelled as its own beam. The input is never changed.
    SleeveJudgement Calc_Sleeve(bool candidateFlag, bool plastic, const SleeveCalcInput &input,
                                const QString &filter, int dbFormat, std::uint8_t checkOption,
                                bool remedies);
    // The judgement without the re-runs: main run, joint-part review and,
    // when asked, the remedy search (whose fresh checks search none).
    int Judge_Sleeve(bool candidateFlag, bool plastic, const SleeveCalcInput &input, const QString &filter,
                     SleeveJudgement &out, int dbFormat, std::uint8_t checkOption, bool remedies);
    // An opening of kind Lh_NG on a jointed beam: where could it lie in the
    // centre part and in one end part? When nowhere, its Lh_NG candidates
    // become code 17 and the ring is chosen again.
    void Chk_SleeveJointParts(bool plastic, const SleeveCalcInput &input, const QString &filter,
                              SleeveJudgement &run, int dbFormat, std::uint8_t checkOption);
    // The range text of the opening placed in part 0 (centre), 1 (start part)
    // or 2 (end part); "" when the part gives none.
    void Get_PartRangeText(bool plastic, const SleeveCalcInput &input, const QString &filter, quint8 part,
                           QString &text, int dbFormat, std::uint8_t checkOption);

    // ---- Core check of one opening with one ring ----------------------------
    // Prepares the working quantities from the opening, its work record and
    // the ring, validates the geometry, runs the placement limits of the
    // support condition, the design forces, the allowed windows and range
    // text, the five moment-shear checks, the result record with its trace
    // and the placement notes. Returns the result code (0 passes); an
    // arithmetic fault ends the check with code 13 and keeps the record as
    // far as it was written.
    std::uint8_t Calc_SleeveWithRing(const CoreCheckCall &call, const SleeveWork &work,
                                     const RingRecord &ring, const SleeveCalcInput &input,
                                     CoreCheckOutput &out);
    // One complete evaluation of an opening from its governing beam end: the
    // work record, the end-zone rule, every candidate with its texts and the
    // review of its placement, and the choice of the ring. Returns the
    // number of candidates listed (codes 10 and 28 are not listed).
    int Calc_SleeveMain(const CandidateOptions &options, bool plastic, const SleeveCalcInput &input,
                        SleeveJudgement &out, int dbFormat, std::uint8_t checkOption);

    // Every ring model of diameter d that the design conditions admit,
    // checked with the opening, in catalogue order; a mark without a
    // catalogue row is kept with code 10. Returns the number kept.
    int Chk_RingCandidates(const CandidateOptions &options, double d, const SleeveWork &work,
                           const CoreCheckCall &call, const SleeveCalcInput &input,
                           QVector<SleeveCandidate> &candidates, double &lastEndLimit,
                           quint8 &webRank);

    // The step of the check after the design forces: the windows corrected
    // for the joint zone, the plastic zone and the end-zone hole rule, and
    // written as the range text; may set codes 11, 13, 17 and 20.
    void Set_RangeText(CoreRun &run);
    // Plastic zone lengths Lp at the opening and Lp(W算出時) of the load search
    // from the work record's spans and end depths, by edition; SRC beams by
    // the RC depth of the ends.
    void Calc_PlasticZone(const SleeveCalcInput &in, double rcDepthEnds);

    EngineState &state() { return m_state; }
    const EngineState &state() const { return m_state; }

    // The moment-shear check as the core uses it: the curve for every
    // calculation method of the current ring but 1.
    bool Chk_MQ(std::uint8_t kind, double M, double Q, double Mp, double M0, double Qu, double n,
                double &limit) const;

    // ---- Geometry validation and capacities --------------------------------
    // Geometry of section, opening and ring: the first failing code (0 valid).
    // Writes the eccentricity limits into state().Eccentricity; the four flags
    // and the P clearance are reset at the start.
    std::uint8_t Chk_SleeveGeometry(std::uint8_t taper, bool plasticZoneConsidered,
                                    std::uint8_t supportMode, std::uint8_t extraOption,
                                    std::uint8_t onePinSide, bool &plasticZoneFlag,
                                    bool &plasticZoneRankFlag, bool &eccentricityFlag,
                                    bool &webRatioFlag, double &pClearance, std::uint8_t axialPL,
                                    std::uint8_t axialVQ, double axialForce, int dbFormat,
                                    std::uint8_t checkOption);

    // Capacities of the beam end and of the reinforced opening into
    // state().Capacity (N, N·mm); only flag 1 computes uQd, any other flag
    // sets it to 0. The factors of state().Load left at 0 count as 1.
    void Calc_Capacity(std::uint8_t flag);

    // Gross moment of inertia (mm⁴) of the section SleeveWork carries for the
    // deflection.
    double Calc_GrossI() const;

    // Formula routines of Calc_Capacity, in its order; each reads the state
    // and returns N or N·mm. The dispatchers choose method 1 or 2 by
    // state().Ring.CalcMethod; method 2 chooses its reinforcement kind by the
    // type group (1 ring plate, 2 stick part, 3 both, 4 P plate).
    double Calc_Mue() const;
    double Calc_Que() const;
    double Calc_QueEdge() const;
    double Calc_uQd(double queEdge) const;
    double Calc_Quh(std::uint8_t typeCode, double que);
    double Calc_Muef() const;
    double Calc_Msp(); // also sets d'
    double Calc_Muh(double muef, double msp);
    double Calc_Muhf(std::uint8_t typeCode, double muef, double msp);
    double Calc_Mase();
    double Calc_sQd() const;
    double Calc_Mash();
    double Calc_Mashf(double muhf, double muh, double mash);
    double Calc_Qash() const;

    // Method 1 (types 1 to 4; the type code chooses the coefficients).
    double Calc_Quh_Method1(std::uint8_t typeCode, double que) const;
    double Calc_Muh_Method1(double muef);
    double Calc_Muhf_Method1(std::uint8_t typeCode, double muef) const;
    double Calc_Mash_Method1();
    double Get_QuhCoef(std::uint8_t typeCode) const;
    double Get_MuhfCoef(std::uint8_t typeCode) const;

    // Method 2 (types 5 to 15).
    double Calc_Quh_Method2() const;
    double Calc_Muh_Method2(double muef, double msp);
    double Calc_Muhf_Method2(double muef, double msp);
    double Calc_Mash_Method2();
    double Calc_Mashf_Method2();
    // ---- end of geometry validation and capacities -------------------------

    // ---- Placement limits and design forces --------------------------------
    // Positions are mm from the measuring end; windows use slots 1 to 3.

    // Beam fixed at both ends: capacities, governing load W, end shears,
    // long-term, short-term and ultimate limits, the shear limits and up to
    // two allowed windows (slots 1 and 2). Returns the minimum position, or
    // Lh1 alone when lh1Only. code is always set to 0.
    double Calc_LhLimitFixed(std::uint8_t &code, bool lh1Only, std::uint8_t jointCheck,
                             PlacementWindows &windows, std::uint8_t ultimateCheck,
                             std::uint8_t kind);
    // The Solve_ forms do the same from the capacities and the gross moment
    // of inertia already in the state (the Calc_ forms compute them first).
    double Solve_LhLimitFixed(bool lh1Only, std::uint8_t jointCheck, PlacementWindows &windows,
                              std::uint8_t ultimateCheck, std::uint8_t kind);
    // Step search of the ultimate limits of calculation method 2 (curved
    // interaction); upperLongTerm is the clamped upper root of the long-term
    // sagging check.
    void Search_UltimateRange(double upperLongTerm, double &lh2, double &upper, double &lower,
                              std::uint8_t ultimateCheck);
    // Simply supported beam, long-term only: windows 1 and 2 with their raw
    // (unrounded) bounds. Returns the minimum position (the unrounded end
    // distance when lh1Only, windows untouched).
    double Calc_LhLimitSimple(bool lh1Only, PlacementWindows &windows);
    double Solve_LhLimitSimple(bool lh1Only, PlacementWindows &windows);
    // Straight-line limits, chosen for support condition 0 with CalcKind 1,
    // which no input builder gives: the end distance alone.
    double Calc_LhLimitLinear(std::uint8_t &code, bool lh1Only, PlacementWindows &windows);
    // Cantilever fixed at 0 with its free end at L0, long-term only.
    double Calc_LhLimitCantilever(PlacementWindows &windows);
    double Solve_LhLimitCantilever(PlacementWindows &windows);

    // Beam fixed at x = 0 and pinned at L0 (one-pin method), support
    // condition 0 (kataPinEnd -1: every check) or 1 (kataPinEnd 0: long-term
    // only): load, end shears, long-term roots, then the zone check for up to
    // three windows and their text. Returns the minimum position, or Lh1
    // alone when lh1Only. code is set to 0, 17 when no position is allowed.
    double Calc_LhLimitKataPin(int kataPinEnd, std::uint8_t &code, bool lh1Only,
                               std::uint8_t jointCheck, PlacementWindows &windows,
                               std::uint8_t ultimateCheck, std::uint8_t kind, QString &text);
    double Solve_LhLimitKataPin(int kataPinEnd, std::uint8_t &code, bool lh1Only,
                                std::uint8_t jointCheck, PlacementWindows &windows,
                                std::uint8_t ultimateCheck, QString &text);
    // The zone check of the one-pin beam: the boundary positions of every
    // check, the window [lower, upper], split into up to three windows.
    // Sets code to 17 when no position is allowed, else leaves it.
    void Chk_KataPinZone(const KataPinZoneInput &in, KataPinZoneResult &out, std::uint8_t &code);
    // The 1 mm walk of the curved ultimate check along the span for both
    // load cases; P1 to P9 as texts, answered from the check cache when the
    // same inputs were searched before.
    void Scan_KataPinUltimate(const KataPinScanInput &in, KataPinPositions &positions);

    // Governing uniform load from the candidates [1..5] of the criteria that
    // take part (use[1..5]); a given W overrides them. Writes W (rounded by
    // Round_Load), WCase and WUse. A search in which no criterion takes part
    // faults rather than keep another opening's load.
    void Set_GoverningLoad(const std::array<double, 6> &candidates,
                           const std::array<bool, 6> &use);
    // Clears W, its case and criteria and every end shear, so that nothing of
    // a previous opening reaches this check.
    void Reset_LoadAndEndShears();

    // Design forces at the opening (kN·m, kN) for support mode 0 (fixed),
    // 1 (simply supported), 2 (cantilever); the ultimate forces only when
    // ultimateSwitch is 1.
    void Calc_HoleForce(std::uint8_t mode, std::uint8_t ultimateSwitch);
    // The same for a beam fixed at 0 and pinned at L0 (one-pin method).
    void Calc_HoleForce_KataPin(std::uint8_t mode, std::uint8_t ultimateSwitch);
    // Term formulas of the forces, N·mm and N at position x (mm).
    double Calc_ShortTermMoment(double x) const;
    double Calc_ShortTermShear(double x) const;
    double Calc_UltimateMoment(double x) const;
    double Calc_UltimateShear(double x) const;
    double Calc_KataPinMoment(double x, double q) const;
    double Calc_KataPinShear(double x, double q) const;
    double Calc_KataPinUltMoment(double x, double q) const;
    // ---- end of placement limits and design forces -------------------------

private:
    void Prepare_Core(CoreRun &run, const SleeveWork &work, const RingRecord &ring);
    void Run_PlacementLimits(CoreRun &run);
    void Finish_Core(CoreRun &run);
    void Write_Trace(RingCheckResult &result, const PlacementWindows &windows) const;

    EngineState m_state;
    bool m_trace = true;
};
