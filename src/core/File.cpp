/*
 * Path texts for zPBFile, where core::nativePath turns every backslash into '/' and each member
 * splits its input at '/' or ':' after that. GetDrvName finds the drive part. GetFolderName and
 * MakeFolder use the length of the drive part to find where the folder levels begin. GetFileName
 * uses GetExtName to remove extensions. Only ChkFileExists, ChkFolderExists and MakeFolder touch
 * the file system; the other members work on text alone, and they read the current folder only
 * when a relative path needs a drive or a folder.
 */
#include "core/File.h"

#include <QDir>
#include <QFileInfo>

namespace core {

QString nativePath(const QString &path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    return p;
}

} // namespace core

namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

QString currentFolder()
{
    return QDir::currentPath();
}

} // namespace

bool zPBFile::ChkFileExists(const QString &vstrPathName) const
{
    if (vstrPathName.isEmpty())
        return false;
    return QFileInfo::exists(core::nativePath(vstrPathName));
}

bool zPBFile::ChkFolderExists(const QString &vstrFolderName) const
{
    if (vstrFolderName.isEmpty())
        return false;
    return QFileInfo(core::nativePath(vstrFolderName)).isDir();
}

QString zPBFile::GetDrvName(const QString &vstrPathName, bool vblnYen) const
{
    // Added to whatever drive part is returned, so with vblnYen a path with no drive part gives
    // "/".
    const QString yen = vblnYen ? QStringLiteral("/") : QString();

    // The first ':' ends the drive part: "C:\x\y" gives "C:", or "C:/" with vblnYen.
    const qsizetype colon = vstrPathName.indexOf(u':');
    if (colon >= 0)
        return core::nativePath(vstrPathName.left(colon + 1)) + yen;

    const QString t = core::nativePath(vstrPathName);
    if (!t.startsWith(QStringLiteral("//"))) {
        // A native absolute path starts at the root, which has no drive
        // letter; a relative one takes the drive of the current folder.
        if (t.startsWith(u'/'))
            return yen;
        const QString current = core::nativePath(currentFolder());
        if (current.startsWith(u'/') && !current.startsWith(QStringLiteral("//")))
            return yen;
        // QDir::currentPath gives an absolute path, so this call ends in the ':' branch or the
        // network branch.
        return GetDrvName(current, vblnYen);
    }

    // Network path: the two separators and the server name, never the share.
    const qsizetype next = t.indexOf(u'/', 2);
    // "//srv/share/f" gives "//srv/" (next is 5), and "//srv" alone gets a '/' added; without
    // vblnYen both end as "//srv".
    QString r = next >= 0 ? t.left(next + 1) : t + u'/';
    if (!vblnYen)
        r.chop(1);
    return r;
}

QString zPBFile::GetFolderName(const QString &vstrFileName, bool vblnYen, int vintDrv) const
{
    // n is measured on the original text, which has the same length as t because nativePath swaps
    // one character for one.
    qsizetype n = vstrFileName.size();
    const QString t = core::nativePath(vstrFileName);

    // A single separator at the very end names that folder; otherwise the
    // folder ends at the last separator.
    if (t.indexOf(u'/') + 1 == n) {
        if (n > 1)
            --n;
    } else {
        // "C:\dir\file.txt" gives n = 7 and r = "C:/dir/"; with no separator at all n is 0, so the
        // current folder is used.
        n = t.lastIndexOf(u'/') + 1;
    }

    QString r;
    if (n >= 1) {
        r = t.left(n);
        if (r.endsWith(u':'))
            r += u'/';
    } else {
        r = core::nativePath(currentFolder());
    }
    if (r.endsWith(u'/'))
        r.chop(1);
    if (vblnYen)
        r += u'/';

    // The drive length k counts the separator too: for "C:/dir", k is 3, so 1 gives "dir" and 2
    // gives "/dir".
    if (vintDrv == 1 || vintDrv == 2) {
        const qsizetype k = GetDrvName(r, true).size();
        r = r.mid(vintDrv == 1 ? k : k - 1);
    }
    return r;
}

QString zPBFile::GetFileName(const QString &vstrPathName, int vintExtension) const
{
    const QString t = core::nativePath(vstrPathName);
    // A name is cut after the last '/' and then after the last ':', so "C:file.txt" gives
    // "file.txt".
    QString name = t.mid(t.lastIndexOf(u'/') + 1);
    name = name.mid(name.lastIndexOf(u':') + 1);

    // With "b.c.txt", e is ".txt" and the result is "b.c"; with no extension, e is ".", and only a
    // trailing dot is dropped.
    if (vintExtension == 1) {
        const QString e = GetExtName(name, true);
        if (e != QStringLiteral("."))
            name.chop(e.size());
        else if (name.endsWith(u'.'))
            name.chop(1);
    } else if (vintExtension == 2) {
        // "b.c.txt" gives "b.c." and "readme" gives "readme.", because a dot is added whenever the
        // name does not already end with one.
        name.chop(GetExtName(name, false).size());
        if (!name.endsWith(u'.'))
            name += u'.';
    }
    return name;
}

QString zPBFile::GetExtName(const QString &vstrFileName, bool vblnDot) const
{
    QString ext;
    // The scan goes backwards and stops at a separator or ':', so a dot in a folder name
    // ("a.d/file") is never taken as the extension.
    for (qsizetype i = vstrFileName.size() - 1; i >= 0; --i) {
        const QChar c = vstrFileName.at(i);
        if (c == u'.') {
            ext = vstrFileName.mid(i + 1);
            break;
        }
        if (isSeparator(c) || c == u':')
            break;
    }
    return vblnDot ? u'.' + ext : ext;
}

QString zPBFile::AddFolderYen(const QString &vstrPathName) const
{
    // NULs become blanks before the trimming, so trailing NULs are removed with the trailing
    // blanks.
    QString p = core::nativePath(ReplaceNullChr(vstrPathName));
    qsizetype end = p.size();
    while (end > 0 && p.at(end - 1) == u' ')
        --end;
    p.truncate(end);
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}

bool zPBFile::MakeFolder(const QString &vstrFolder) const
{
    QString p = core::nativePath(vstrFolder);
    if (!p.endsWith(u'/'))
        p += u'/';

    // The loop starts after the drive part, so "C:/", "//srv/" or the root "/" (k is 1) is never
    // made.
    const qsizetype k = GetDrvName(p, true).size();
    for (qsizetype i = k; i < p.size(); ++i) {
        if (p.at(i) != u'/')
            continue;
        // Each prefix that ends at a separator is one level: "/a/b/" tries "/a/" and then "/a/b/".
        const QString level = p.left(i + 1);
        if (QFileInfo(level).isDir())
            continue;
        // Fails for a file standing in the way or a missing drive part.
        if (!QDir().mkdir(level))
            return false;
    }
    // This last check also covers the case where every level already existed and no mkdir ran.
    return QFileInfo(p).isDir();
}

QString zPBFile::ReplaceNullChr(const QString &text)
{
    QString r = text;
    r.replace(QChar(0), u' ');
    return r;
}
