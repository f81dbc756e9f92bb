// The program: the method choice, the catalogue and the main window.
#include "beams/BeamList.h"
#include "core/ProgramFolder.h"
#include "core/QtTranslation.h"
#include "holes/StudyDisplay.h"
#include "outputwindows/DebugDialog.h"
#include "outputwindows/LinkCommands.h"
#include "outputwindows/PrintCommands.h"
#include "outputwindows/ProjectCsvRoad.h"
#include "reports/all/AllReports.h"
#include "shell/MainWindow.h"
#include "shell/ShellDialogs.h"
#include "shell/Startup.h"

#include <QApplication>

// Starts the program: sets up the application, its translation and program folder, and sends
// messages and file dialogs to widget-based handlers. It then prepares startup from the whole
// command line, asking for the method through a dialog, builds the main window and attaches its
// beam list, study display, reports and commands. Finally it runs the event loop.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velkor3"));
    core::InstallQtTranslation(app);
    core::setProgramFolder(QCoreApplication::applicationDirPath());
    shell::WidgetMessageSink sink;
    state::setMessageSink(&sink);
    shell::WidgetFileDialogs dialogs;
    state::setFileDialogs(&dialogs);

    // The whole command line after the program, as one text.
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const QString commandLine = args.join(QLatin1Char(' '));

    // The callback shows the type-selection dialog preset to the mode it is given and returns the
    // mode chosen there.
    modMain::PrepareStartup(commandLine, [](int preset) {
        dlgTypeSelect dialog;
        dialog.setPrpMode(preset);
        dialog.exec();
        return dialog.prpMode();
    });
    auto *window = new frmMain(commandLine);
    beams::AttachBeamList(*window);
    holes::AttachStudyDisplay(*window);
    reports::InstallAllReports();
    outputwindows::InstallDiagnostics(*window);
    outputwindows::InstallPrintCommand(*window);
    outputwindows::InstallProjectCsvRoad();
    outputwindows::InstallLinkCommands(*window);
    // The window deletes itself once closed, so main keeps no ownership of it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    const int result = QApplication::exec();
    // Both handlers live on main's stack, so they are unregistered before main returns.
    state::setFileDialogs(nullptr);
    state::setMessageSink(nullptr);
    return result;
}
