#pragma once

#include "evaluation/RowVerdict.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

// The records and study of one opening as the report rows' views take them,
// shared by the tests of those views.
namespace testsupport {

// An S 大梁 of 6 m with an opening of 200 mm that carries a 200R ring; its
// evaluation offers that ring alone, chosen and usable, and no pitch fault is
// found.
struct OneRingOpening
{
    OneRingOpening()
    {
        Girder.Structure = 1;
        Girder.Kind = 0;
        Girder.SupportCode = 1;
        Girder.Span = 6000;
        Sleeve.Diameter = 200;
        Sleeve.Position = 3000;
        Sleeve.Height = 300;
        Sleeve.AutoStress = 1;
        Sleeve.RingNo = 9;
        Sleeve.RingSize = 200;
        SleeveCandidate c;
        c.Type = 9;
        Evaluation.E.Diameter = 200;
        Evaluation.E.Candidates = {c};
        Evaluation.E.Chosen = 1;
        Evaluation.Usable = {true, true};
    }

    SleeveCandidate &candidate() { return Evaluation.E.Candidates[0]; }

    GirderRecord Girder;
    SleeveRecord Sleeve;
    modDummy::RowEvaluation Evaluation;
    modDummy::PitchFinding Pitch;
};

// A pitch finding of the centre distance with its text ("P_NG↑").
inline modDummy::PitchFinding CentrePitchNG(const char *text)
{
    modDummy::PitchFinding f;
    f.Code = ResultCode::PitchTwoD;
    f.Text = QString::fromUtf8(text);
    return f;
}

} // namespace testsupport
