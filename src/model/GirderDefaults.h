#pragma once

#include "model/records/GirderRecord.h"

// Defaults of a new beam by its kind, partly from the parameter set
// gudtPara (read it first: until then its values are 0), the support code
// that follows from the kind, and two small tests of the study.
namespace VELKOR_Para {

// Floor load, load criteria and largest-hole limits by kind, then the
// support code. The tributary width is the span.
void Set_GirderDefault(GirderRecord &girder);
// As Set_GirderDefault, but the tributary width by Set_TributaryWidth.
void Set_GirderDefault2(GirderRecord &girder);
// 3000 for a 小梁, the span for a 片持梁, half the span otherwise; rounded
// to whole millimetres, half away from zero.
void Set_TributaryWidth(GirderRecord &girder);
// Only when the support code is 0: 大梁 1 (両端固定), or 3 (片ピン) when
// OnePin is set; 小梁 2 (両端ピン); 片持梁 4. A set code is never changed.
void Set_SupportCode(GirderRecord &girder);

// Whether the design point (moment a, shear b) lies in the allowed region of
// the moment capacity c at zero shear, the moment d at the corner of full
// shear capacity and the shear capacity e. True when c, d or e is 0 or when a
// and b are both 0; False when the arithmetic overflows.
bool Chk_RatioSum(double a, double b, double c, double d, double e);

// True when value is 0.
bool IsZero(quint8 value);

} // namespace VELKOR_Para
