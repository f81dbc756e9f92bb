#pragma once

#include <QString>

// Path texts and the file system checks the program needs.
//
// Paths in project files and settings may be Windows paths, with "\" between
// levels, a drive part ("C:") or a network server ("\\srv") at the front. The
// text members keep those rules but read "\" and "/" alike as the separator,
// and every path they hand back is in the native form: levels separated by
// '/', and '/' where a folder ends (AddFolderYen, vblnYen). So "C:\dir\file.txt" gives the
// folder "C:/dir" and the file name "file.txt".
//
// A native path has no drive part: an absolute path "/a/b" has the empty drive
// (its root "/" with vblnYen), and a relative one takes the drive of the
// current folder, as on Windows. A path that reaches the file system has every
// "\" turned into '/' first (core::nativePath).
//
// The dated-backup helpers (DeleteFolderSilent, GetFolders) are left out:
// the only code that would call them never runs.
namespace core {

// path with every "\" read as '/'.
QString nativePath(const QString &path);

} // namespace core

class zPBFile
{
public:
    // True when the path exists, as a file or as a folder (a trailing
    // separator allowed); False for an empty or missing path.
    bool ChkFileExists(const QString &vstrPathName) const;

    // True only for an existing folder.
    bool ChkFolderExists(const QString &vstrFolderName) const;

    // The drive part: "C:" of "C:\x", "//srv" of "\\srv\share\f", the
    // current folder's drive for a relative path; '/' appended with vblnYen.
    QString GetDrvName(const QString &vstrPathName, bool vblnYen = false) const;

    // The folder of a path: the path itself when it ends with a separator,
    // else the part before its last separator, else the current folder.
    // vintDrv 1 removes the drive part with its separator, 2 the drive part
    // alone.
    QString GetFolderName(const QString &vstrFileName, bool vblnYen = false, int vintDrv = 0) const;

    // The text after the last separator or ':'. vintExtension 1 drops the
    // extension with its dot, 2 keeps the dot ("b.c.txt" -> "b.c.").
    QString GetFileName(const QString &vstrPathName, int vintExtension = 0) const;

    // The text after the last '.' of the file name ("" when there is none);
    // with vblnDot the dot in front (so "." when there is none).
    QString GetExtName(const QString &vstrFileName, bool vblnDot = false) const;

    // The path with NUL characters read as blanks, trailing blanks removed
    // and exactly one separator at its end ("" gives "/").
    QString AddFolderYen(const QString &vstrPathName) const;

    // Creates every missing level of the folder after its drive part. True
    // when the folder exists at the end; levels made before a failure stay.
    bool MakeFolder(const QString &vstrFolder) const;

private:
    static QString ReplaceNullChr(const QString &text);
};
