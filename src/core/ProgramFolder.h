#pragma once

#include <QString>

// The one place that decides where the program's files are.
//
// The program folder is the folder of the executable: the ring databases and
// the other files shipped with the program are read from there. Files the
// program writes (INI files, work files, traces) go to the program folder too
// when it is writable, where users look for them; an installation in a
// read-only place sends them to a per-user folder instead
// ($XDG_CONFIG_HOME/velkor, or ~/.config/velkor).
//
// Every folder returned here ends with '/'.
namespace core {

// The folder of the executable (or the override), with a trailing '/'.
QString programFolder();

// programFolder() followed by name.
QString programFile(const QString &name);

// The folder for the files the program writes, with a trailing '/'. It is
// the program folder when that is writable, else the per-user folder, which
// is created when missing.
QString writableFolder();

// writableFolder() followed by name. Where the per-user folder stands in, a
// file shipped in the program folder (a default INI file) is copied there the
// first time it is asked for.
QString writableFile(const QString &name);

// Copies a file shipped with the program to copy as the user's own file:
// readable and writable by its owner whatever mode the shipped one has, so
// that settings written later are kept. False when it was not copied.
bool copyAsOwnFile(const QString &shipped, const QString &copy);

// A work file of this program instance: name with the process number added
// ("Backup.dat.4711") in the writable folder. Two instances running at once
// never write into each other's work files.
QString workFile(const QString &name);
// Removes the work files of the names that belong to instances no longer
// running (a crash leaves them behind).
void removeStaleWorkFiles(const QStringList &names);

// The per-user folder that stands in for a read-only program folder, with a
// trailing '/'; not created here.
QString userFolder();

// Makes programFolder() return folder from now on (tests, or a start-up that
// knows better); an empty text returns to the folder of the executable.
void setProgramFolder(const QString &folder);

} // namespace core
