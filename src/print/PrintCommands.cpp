/*
 * Binds the main window's print command to the print dialog, passing the window's study mode and
 * whether its service menu is visible.
 */
#include "print/PrintCommands.h"

#include "print/PrintDialog.h"
#include "shell/MainWindow.h"
#include "shell/ToolRegistry.h"

namespace print {

void InstallPrintCommand(frmMain &window)
{
    window.setCommand(QStringLiteral("mnuFilePrint"), [&window] {
        dlg印刷::ShowDialog(&window, qint32(window.state().StudyMode),
                          window.tools().visible(QStringLiteral("mnuServiceMode")));
    });
}

} // namespace print
