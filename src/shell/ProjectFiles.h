#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class clsVELKORData;

// The project file (*.KDX) seen from the commands: its dialog filter, the
// version gate of the open and insert roads, and the save. Saving writes the
// writer's text to "Backup.dat" in the program folder, its byte complement to
// "Backup.dat2", which is copied over the target; "Backup.dat" is deleted
// afterwards.
namespace modMain {

// Whether a loaded file may be read without the old-version message: its
// format at least 1222 and the ring database it was saved with not older
// than the one in force.
bool PassesVersionGate(qint32 formatVersion, qint32 dbVersionAtSave);

// The project CSV of the service mode, installed by the data-link layer:
// read gives a new store or fails with the cause (std::exception); write
// gives false when the file could not be written, the previous one kept.
struct ProjectCsvRoad
{
    std::function<std::unique_ptr<clsVELKORData>(const QString &path)> read;
    std::function<bool(const clsVELKORData &store, const QString &path, int kind)> write;
};
void InstallProjectCsvRoad(ProjectCsvRoad road);
const ProjectCsvRoad &projectCsvRoad();
// Kinds 2 (short layout) and 4 (long) are project CSV files.
inline bool IsProjectCsvKind(int kind)
{
    return kind == 2 || kind == 4;
}

// The file filter of the project-file dialogs; in the service mode the
// project CSV too, once its road is installed.
QString ProjectFileFilter(bool serviceMode = false);

// Saves under the current name (saveMode true; an untitled project asks
// for one) or always asks (false). True when saved. A failed save says why,
// keeps the previous file and path, and leaves the modified mark as it was.
bool Save_ProjectFile(bool saveMode, bool serviceMode = false);

} // namespace modMain
