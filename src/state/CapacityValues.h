#pragma once

// The capacities of the ring shown for the opening in view, as the study
// display last showed them; the individual report sets them too, by
// modKVVELKORConnect::Set_GraphValues (evaluation/GraphValues.h), for each
// page it prints. Nothing reads them: the capacity diagrams of the window and
// of the reports draw from the values handed to them.
extern double gdblMalh;   // long-term allowable moment, pure bending (kN·m)
extern double gdblMalhf;  // long-term allowable moment with the shear capacity taken into account
extern double gdblQalh;   // long-term allowable shear (kN)
extern double gdblMash;   // short-term, the same three
extern double gdblMashf;
extern double gdblQash;
extern double gdblMuh;    // ultimate, the same three
extern double gdblMuhf;
extern double gdblQuh;
extern double gdblCurveN; // exponent of the ultimate moment-shear interaction curve

// The verdicts of the design points of the opening in view, set by the study
// display with the capacities (entries 1 and 2 of the pairs are the two load
// cases; entry 0 is not used). The diagram's markers take them from the view.
extern bool gblnJudgeLong;
extern bool gblnJudgeShort[3];
extern bool gblnJudgeUlt[3];
