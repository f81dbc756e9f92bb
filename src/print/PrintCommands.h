#pragma once

class frmMain;

namespace print {

// The main window's print command: the print dialog in the window's study
// mode, in the service view while the window shows its service menu.
void InstallPrintCommand(frmMain &window);

} // namespace print
