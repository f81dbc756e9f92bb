/*
 * Tidies a shell request, resolves the file against the working folder and hands it to the desktop
 * opener. The opener is a replaceable function held in one static slot; when that slot is empty,
 * xdg-open is started detached. Results are the codes callers test: 0, 2 or 31.
 */
#include "core/ShellEx.h"

#include "core/File.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace zPBShellEx {
namespace {

constexpr std::int32_t kFileNotFound = 2;
constexpr std::int32_t kNoAssociation = 31;

DesktopOpener &installedOpener()
{
    static DesktopOpener opener;
    return opener;
}

} // namespace

ShellRequest NormalizeRequest(const QString &vstrFile, const QString &vstrFolder,
                              std::int32_t vlngShowMode, const QString &vstrVerb)
{
    ShellRequest r;
    r.File = vstrFile;

    const QString folder = vstrFolder.trimmed();
    // A blank folder is kept exactly as given; any other folder is trimmed first, so " docs "
    // becomes "docs/".
    if (!folder.isEmpty() && !folder.endsWith(u'\\') && !folder.endsWith(u'/'))
        r.Folder = folder + u'/';
    else
        r.Folder = vstrFolder;

    // For example, mode 7 or -1 gives 5.
    r.ShowMode = (vlngShowMode < 0 || vlngShowMode > 6) ? 5 : vlngShowMode;

    const QString verb = vstrVerb.trimmed();
    if (verb == QLatin1String("open") || verb == QLatin1String("print")
        || verb == QLatin1String("explore"))
        r.Verb = verb;
    else
        r.Verb = QStringLiteral("open");
    return r;
}

std::int32_t ShellExec(std::intptr_t vlngHwnd, const QString &vstrFile, const QString &vstrFolder,
                       std::int32_t vlngShowMode, const QString &vstrVerb)
{
    Q_UNUSED(vlngHwnd);
    const ShellRequest r = NormalizeRequest(vstrFile, vstrFolder, vlngShowMode, vstrVerb);

    const QString folder = core::nativePath(r.Folder);
    QString file = core::nativePath(r.File);
    // Only a relative file with a non-blank folder is joined: "a.txt" with folder "/tmp/" is
    // looked for as /tmp/a.txt.
    if (!file.isEmpty() && QDir::isRelativePath(file) && !folder.trimmed().isEmpty())
        file = QDir(folder).absoluteFilePath(file);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return kFileNotFound;

    // The desktop opens documents and folders alike; there is no desktop-wide
    // way to print a document.
    if (r.Verb == QLatin1String("print"))
        return kNoAssociation;

    const QString workDir = folder.trimmed().isEmpty() ? QString() : folder;
    // An installed opener takes precedence; otherwise QProcess passes the file as a single
    // argument, never through a shell.
    const bool taken = installedOpener() ? installedOpener()(file, workDir)
                                         : QProcess::startDetached(QStringLiteral("xdg-open"), {file}, workDir);
    return taken ? 0 : kNoAssociation;
}

DesktopOpener setDesktopOpener(DesktopOpener opener)
{
    // The previous opener is moved out before the new one is stored, so the caller receives it
    // intact.
    DesktopOpener previous = std::move(installedOpener());
    installedOpener() = std::move(opener);
    return previous;
}

} // namespace zPBShellEx
