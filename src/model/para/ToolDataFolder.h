#pragma once

#include <QString>

namespace model {

// The data folder of the drawing-reading tool (VELKOR_Data::Get_ImportFolder)
// as a folder on disk, with a trailing '/'. The tool's base folder is never
// set here, so the folder is relative; it is taken under the program folder,
// so that the folder the program was started from cannot change results.
QString ToolDataFolder();

// folder, or the tool's data folder when empty; a relative folder under the
// program folder. With a trailing '/'.
QString ResolveToolFolder(const QString &folder);

} // namespace model
