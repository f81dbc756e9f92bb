#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Handing a document or a folder to the desktop, as the help command, the
// calculation trace and the CSV outputs do.
namespace zPBShellEx {

// The request as the desktop gets it after the arguments were tidied.
struct ShellRequest {
    QString Verb;          // "open", "print" or "explore"
    QString File;
    QString Folder;        // working folder, "" or ending with a separator
    std::int32_t ShowMode; // 0 to 6
};

// The tidying of ShellExec: a working folder that is not blank gets a
// trailing '/' (it keeps one it has, "\" or '/'), a show mode outside 0 to 6
// becomes 5 (normal), and a verb other than exactly "open", "print" or
// "explore" (blanks around it ignored) becomes "open".
ShellRequest NormalizeRequest(const QString &vstrFile, const QString &vstrFolder,
                              std::int32_t vlngShowMode, const QString &vstrVerb);

// Opens vstrFile (a document, or a folder with "explore") with the desktop's
// associated program, without waiting. The file is handed over as one
// argument, never through a shell command line. A relative file is looked for
// in the working folder. Gives 0 on success, else the error code callers
// test: 2 when the file does not exist, 31 when the desktop
// has nothing that does the verb (printing has no desktop handler here). The
// window handle is kept for the callers' sake and not used.
std::int32_t ShellExec(std::intptr_t vlngHwnd, const QString &vstrFile, const QString &vstrFolder,
                       std::int32_t vlngShowMode, const QString &vstrVerb);

// What hands the file to the desktop: xdg-open unless another was installed
// (tests record instead). Gives true when the desktop took it.
using DesktopOpener = std::function<bool(const QString &file, const QString &workDir)>;
// Installs an opener; an empty one returns to xdg-open. Gives the one before.
DesktopOpener setDesktopOpener(DesktopOpener opener);

} // namespace zPBShellEx
