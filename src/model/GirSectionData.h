#pragma once

#include "model/records/GirderRecord.h"
#include "model/records/SectionRecord.h"

#include <QString>

// Fills the section slots of a beam from its size kinds, size texts and grade
// texts: rolled sizes from the rolled-H tables of the ring database in use,
// built-up sizes from the text itself.
namespace modMain {

// Looks size up in ロールH内法 / ロールH外法. Found: H, B, Tw, Tf and R of the
// first matching row, True; every other field stays. Not found, or the
// database cannot be read: False, the record untouched.
bool Get_InnerRolledSection(const QString &size, SectionRecord &section);
bool Get_OuterRolledSection(const QString &size, SectionRecord &section);

// Fills the centre, start and finish slots, each from its own part's fields.
// A rolled size that is not found keeps the slot's previous dimensions; the
// grade codes and IsSet are set in every case.
void Set_GirSectionData(GirderRecord &girder);
void Set_GirSectionDataStart(GirderRecord &girder);
void Set_GirSectionDataEnd(GirderRecord &girder);

} // namespace modMain
