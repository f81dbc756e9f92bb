#pragma once

#include "model/para/ParaRecord.h"

#include <QString>

// The connection to the parameter file of the drawing-reading tool.
namespace modKVVELKORConnect {

// Fills para with its built-in values, then with the values of the file
// fileName in folder when that file exists. An empty folder is the tool's
// data folder (VELKOR_Data::Get_ImportFolder); a relative folder is taken
// under the program folder, never under the current directory. MarkCount,
// Marks and F5 change only when the file is found. No error of its own: a
// missing key keeps its built-in value.
//
// Counts in the file are bounded: a list never grows beyond
// kMaxParaListCount elements, a negative count reads none, and the standard
// remarks read at most as many entries as the list holds.
void Read_ParaIni(ParaRecord &para, const QString &folder, const QString &fileName);

inline constexpr int kMaxParaListCount = 1000;

// The built-in values alone (the first step of Read_ParaIni).
void Set_ParaDefaults(ParaRecord &para);

} // namespace modKVVELKORConnect
