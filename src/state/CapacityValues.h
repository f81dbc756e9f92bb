#pragma once

// The capacities of the ring chosen for the opening in view, which the
// capacity diagrams of the main window and of the reports draw. Filled by
// modKVVELKORConnect::Set_GraphValues (evaluation/GraphValues.h); the study
// display sets the nine capacities to 0 while an opening has no ring.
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
// display before the diagram draws its markers (entries 1 and 2 of the pairs
// are the two load cases; entry 0 is not used).
extern bool gblnJudgeLong;
extern bool gblnJudgeShort[3];
extern bool gblnJudgeUlt[3];
