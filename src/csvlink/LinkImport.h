#pragma once

#include "csvlink/LinkCsvReader.h"
#include "evaluation/NewProject.h"

#include <memory>

class clsVELKORData;

// The data-link import: the flagged rows of a read file become a new,
// locked project, floors in order of first appearance, beams by floor,
// mark and IDG.
namespace modMain {

// The conditions chosen in the import settings.
struct LinkImportSettings
{
    double PitchS = 1.5, PitchSRC = 3;
    double MainU = 2, MainD = 3, SubU = 2, SubD = 3;
    quint8 UseS = 1, UseR = 1, UseRS = 1, UseB = 1;
};

// "#####0.0": one decimal, rounded half away from zero.
QString Format_Load1(double value);

// The new project of the flagged rows, built apart from the project in
// force, with the parameter set the reading used (Prepare_LinkImport);
// version becomes 1240. Fails (std::runtime_error) when no row is flagged:
// a project without floors is no project.
std::unique_ptr<clsVELKORData> Import_LinkCsv(qint32 &version, const LinkImportSettings &settings,
                                              const LinkCsvData &data);

} // namespace modMain
