#pragma once

#include "model/records/GirderRecord.h"

#include <QString>

// Texts of a beam that the beam list and the reports show alike.
namespace modPrint {

// "BH-" for a built-up part (size kind 3), else "H-", then the part's size
// with every "*" as "x": 400*200*8*13 gives H-400x200x8x13.
QString Get_SectionName(const GirderRecord &girder);
QString Get_SectionNameStart(const GirderRecord &girder);
QString Get_SectionNameEnd(const GirderRecord &girder);

// The text with every CR LF as a full-width blank, for one-line places.
QString ReplaceCrLfBySpace(const QString &text);

} // namespace modPrint
