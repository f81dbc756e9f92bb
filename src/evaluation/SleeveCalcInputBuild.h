#pragma once

#include "evaluation/MinHoleRecord.h"
#include "engine/SleeveCalcInput.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>

#include <functional>

class clsVELKORData;

// The first step of every evaluation: the engine's input for one opening,
// built from its beam, the opening (the caller's working copy, which need not
// equal the stored one) and the settings of floor 1.
namespace modDummy {

// Fills input from scratch. The other openings of the beam are read from the
// store by ID; rangeTableMode is true only for the installable-range tables,
// rangeTableRun goes to the input as it is. Reads the parameter set of the
// drawing-reading tool once per program run.
void Make_SleeveCalcInput(const clsVELKORData &store, const MinHoleRecord &minHole,
                          const GirderRecord &girder, const SleeveRecord &sleeve,
                          bool rangeTableMode, quint8 rangeTableRun, SleeveCalcInput &input);

// The same on the open project (gclsVelkorData).
void Make_SleeveCalcInput(const MinHoleRecord &minHole, const GirderRecord &girder,
                          const SleeveRecord &sleeve, bool rangeTableMode, quint8 rangeTableRun,
                          SleeveCalcInput &input);

// Range tables put the opening at mid-depth of the start section once the
// engine has run: applies when rangeTableMode is set and the beam (大梁 or
// 片持梁) has end parts with its own start section.
void Set_RangeTableHoleLevel(const GirderRecord &girder, bool rangeTableMode,
                             SleeveCalcInput &input);

// The reading of the parameter set ("VELKORPara_2.ini" in the default import
// folder) that the first build of a run triggers: by default
// modKVVELKORConnect::Read_ParaIni into gudtPara. Tests install their own, or
// none (nullptr), which reads nothing.
using ParaIniReader = std::function<void(const QString &folder, const QString &fileName)>;
void setParaIniReader(ParaIniReader reader);

// Forgets that the parameter set was read. The program never calls it: tests
// use it to observe the read of a fresh run.
void ResetParaIniLoaded();

} // namespace modDummy
