#pragma once

#include "model/records/FloorRecord.h"

// How floor 1's project settings reach the other floors. Two occasions, two
// extents: a read project gives every floor all of floor 1's record but the
// floor's own values; an edit of floor 1 passes on the settings its dialog
// edits, the project's name and dates, pitch and hole-size limits.

// own with every value of first except the floor's own identity, drawing,
// print and study values and ID lists.
FloorRecord WithProjectSettingsOf(const FloorRecord &first, const FloorRecord &own);

// Copies the settings an edit of floor 1 passes on into floor.
void CopyEditedProjectSettings(const FloorRecord &first, FloorRecord &floor);

struct GirderRecord;

// The beam's copy of floor 1's design-condition block: tributary mode, hole
// ratio and largest-hole limits, and the S pitch rule.
void CopyDesignConditions(const FloorRecord &first, GirderRecord &girder);
