#pragma once

class frmMain;

namespace outputwindows {

// The main window's print command: the print dialog in the window's study
// mode, in the service view while the window shows its service menu.
// The service menu's report previews the selection guide unless the window
// was given a preview of its own.
// The placement-zone study's preview button shows the range sheets of the
// current beam once that report is installed.
void InstallPrintCommand(frmMain &window);
// The preview of the current beam's range sheets, with the print options
// kept between runs.
void cmdPreview_Click(frmMain &window);

} // namespace outputwindows
