#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

namespace core {
namespace {

// Set only by setProgramFolder; empty means "the executable's folder".
QString &overrideFolder()
{
    static QString folder;
    return folder;
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object (tests, tools) the kernel still knows.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

} // namespace

QString programFolder()
{
    const QString &o = overrideFolder();
    return withSlash(o.isEmpty() ? executableFolder() : o);
}

QString programFile(const QString &name)
{
    return programFolder() + name;
}

QString userFolder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative value.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return withSlash(base) + QStringLiteral("velkor/");
}

QString writableFolder()
{
    const QString program = programFolder();
    const QFileInfo info(program);
    if (info.isDir() && info.isWritable())
        return program;
    const QString user = userFolder();
    QDir().mkpath(user);
    return user;
}

QString writableFile(const QString &name)
{
    const QString folder = writableFolder();
    const QString path = folder + name;
    if (folder != programFolder() && !QFileInfo::exists(path)) {
        const QString shipped = programFile(name);
        if (QFileInfo(shipped).isFile())
            copyAsOwnFile(shipped, path);
    }
    return path;
}

bool copyAsOwnFile(const QString &shipped, const QString &copy)
{
    // A copy keeps the mode of the shipped file, and a read-only install ships
    // read-only files.
    return QFile::copy(shipped, copy)
        && QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString workFile(const QString &name)
{
    return writableFolder() + name + u'.' + QString::number(QCoreApplication::applicationPid());
}

void removeStaleWorkFiles(const QStringList &names)
{
    const QDir folder(writableFolder());
    for (const QString &name : names) {
        for (const QString &file : folder.entryList({name + QStringLiteral(".*")}, QDir::Files)) {
            bool isNumber = false;
            const qint64 pid = file.mid(name.size() + 1).toLongLong(&isNumber);
            // kill with no signal only asks whether the process is there.
            if (isNumber && pid != QCoreApplication::applicationPid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
                QFile::remove(folder.filePath(file));
        }
    }
}

void setProgramFolder(const QString &folder)
{
    overrideFolder() = folder;
}

} // namespace core
