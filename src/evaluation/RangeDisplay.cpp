/*
 * Supplies the finish-end joint distance in force and assembles the context that formats a range
 * text. Positions, zones and ranking come from the result `from`, while the axial options,
 * placement codes, plastic-zone flags and least position come from `sw`.
 */
#include "evaluation/RangeDisplay.h"

namespace modDummy {

double FinishJointDistance(const GirderRecord &g)
{
    return g.JointDistEndOwn == 1 ? g.JointDistEnd : g.JointDistStart;
}

modVelkorCalc::RangeFormatContext RangeContextOf(const GirderRecord &g, const SleeveRecord &s,
                                                 const RingCheckResult &from, const RingCheckResult &sw,
                                                 double jointLength)
{
    modVelkorCalc::RangeFormatContext c;
    c.Support = g.SupportCode;
    c.Other = from.RangeTextPrev;
    c.JointLength = jointLength;
    c.Span = g.Span;
    c.JointMode = g.JointCheck;
    c.ZoneOK = from.ZoneOK;
    c.Zone = from.ZoneOrderRecord;
    c.Lp = from.Lp;
    // Lo repeats the span, while Lh is the opening's own position.
    c.Lo = g.Span;
    c.JointL = g.JointDistStart;
    c.JointR = FinishJointDistance(g);
    c.Lh = s.Position;
    c.Rank = from.Rank;
    c.AxialPL = sw.AxialOptPL;
    c.AxialVQ = sw.AxialOptVQ;
    c.AxialForce = sw.AxialForce;
    c.PlacementCodes = sw.PlacementCodes;
    c.PZ = {sw.PZCountNG, sw.PZDiameterNG, sw.PZCountSRCNG, sw.PZRankNG, sw.PZAxialNG};
    c.MinPosition = sw.MinPosition;
    return c;
}

} // namespace modDummy
