#pragma once

#include <QString>
#include <QtGlobal>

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

// The file filter of the project-file dialogs.
QString ProjectFileFilter();

// Saves under the current name (saveMode true; an untitled project asks
// for one) or always asks (false). True when saved. A failed save says why,
// keeps the previous file and path, and leaves the project modified.
bool Save_ProjectFile(bool saveMode);

} // namespace modMain
