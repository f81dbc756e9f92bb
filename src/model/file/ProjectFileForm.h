#pragma once

#include "core/TextFile.h"

#include <QByteArray>
#include <QString>

// The project file (*.KDX) is the data file with every byte b stored as
// 255 - b; the same operation turns it back.
namespace model::ProjectFileForm {

QByteArray complement(const QByteArray &bytes);

// Writes the complement of the file at from to the file at to. A failed
// write leaves an existing file at to untouched. Bytes after the data of
// older project files pass through unchanged in meaning: the reader stops at
// the end of the layout.
bool complementFile(const QString &from, const QString &to);

// The plain text of the project file at path, read and decoded in memory;
// the plain bytes also go to the work file at work (the caller removes it).
// Ok, the failure of the read or of the work file (with the system's reason
// in TextFile::lastError), or Undecodable for bytes that are no CP932 text.
core::FileStatus readPlainText(const QString &path, const QString &work, QString &text);

} // namespace model::ProjectFileForm
