#pragma once

#include "model/records/GirderRecord.h"

#include <QString>

// Texts and numbers that the beam list, the capacity diagrams and the
// reports show alike.
namespace modPrint {

// The largest multiple of 5 not above v: Int(v / 5) * 5.
double RoundDown5(double v);

// "BH-" for a built-up part (size kind 3), else "H-", then the part's size
// with every "*" as "x": 400*200*8*13 gives H-400x200x8x13.
QString Get_SectionName(const GirderRecord &girder);
QString Get_SectionNameStart(const GirderRecord &girder);
QString Get_SectionNameEnd(const GirderRecord &girder);

// The text with every CR LF as a full-width blank, for one-line places.
QString ReplaceCrLfBySpace(const QString &text);

} // namespace modPrint
