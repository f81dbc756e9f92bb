/*
 * Storage for the capacity and verdict globals, zero and false at start; nothing here resets them.
 */
#include "state/CapacityValues.h"

double gdblMalh = 0;
double gdblMalhf = 0;
double gdblQalh = 0;
double gdblMash = 0;
double gdblMashf = 0;
double gdblQash = 0;
double gdblMuh = 0;
double gdblMuhf = 0;
double gdblQuh = 0;
double gdblCurveN = 0;
bool gblnJudgeLong = false;
bool gblnJudgeShort[3] = {};
bool gblnJudgeUlt[3] = {};
