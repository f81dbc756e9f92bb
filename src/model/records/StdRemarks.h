#pragma once

#include "model/records/RemarkLists.h"

#include <QString>

// The standard remarks of the study report and the data folder of the
// drawing-reading tool.
namespace VELKOR_Data {

// Seven unticked standard remarks and one empty free line, then extended to
// eleven by Upgrade_StdRemarks.
void Init_StdRemarks(RemarkLists &remarks);

// A standard list of exactly seven entries grows to eleven (the four new ones
// unticked); a list of any other length is left alone.
void Upgrade_StdRemarks(RemarkLists &remarks);

// The base folder of the tool (gstrLinkFolder, empty in this system)
// followed by "KVVELKOR" and the folder separator.
QString Get_ImportFolder();

} // namespace VELKOR_Data
