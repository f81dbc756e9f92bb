#pragma once

#include "model/records/IdList.h"

#include <QString>

class clsVELKORData;
class frmMain;

// The data-link commands of the main window (the hidden tools ID_CSV_Read
// and ID_CSV_Write) and the print dialog's export.
namespace modMain {

// Every beam of the project: floors in display order, each floor's beams in
// its list order.
IdList Get_AllGirderList(const clsVELKORData &store);
// The VER a project is exported with: its own when it came from a data link.
double Get_LinkExportVer(const clsVELKORData &store);
// Writes the whole project to path; false when it could not be written.
bool Write_bSJCsv(const QString &path);
// Asks for the file unless mode and a path are set; false when cancelled or
// not written (the cause said, the previous file whole).
bool Save_bSJCsv(bool mode);

} // namespace modMain

namespace outputwindows {

// The import road of the window: 0 imported, 1 nothing imported; cancel
// tells whether the user cancelled the settings.
int ImportLinkCsv(frmMain &window, const QString &path, bool &cancel);
void InstallLinkCommands(frmMain &window);

} // namespace outputwindows
