#include "core/TextFile.h"

#include "core/Cp932.h"
#include "core/File.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace core {

FileStatus TextFile::readBytes(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    const QString native = nativePath(path);
    const QFileInfo info(native);
    if (path.isEmpty() || !info.exists())
        return FileStatus::Missing;
    if (info.isDir())
        return FileStatus::Unreadable;
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly))
        return FileStatus::Unreadable;
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return FileStatus::Unreadable;
    }
    return FileStatus::Ok;
}

namespace {

// Temporary files of a safe write are named "<target>.velkor-save-XXXXXX":
// one left behind by a write that was killed is recognised by that name and
// removed by the next write of the same target.
const QString kSaveTag = QStringLiteral(".velkor-save-");

void removeLeftovers(const QFileInfo &target)
{
    const QDir folder = target.absoluteDir();
    const QString prefix = target.fileName() + kSaveTag;
    for (const QString &name : folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
}

} // namespace

FileStatus TextFile::writeBytes(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return FileStatus::NotWritten;
    const QFileInfo target(nativePath(path));
    if (target.isDir())
        return FileStatus::NotWritten;
    removeLeftovers(target);

    QTemporaryFile temp(target.absoluteFilePath() + kSaveTag + QStringLiteral("XXXXXX"));
    if (!temp.open())
        return FileStatus::NotWritten;
    // Every step is checked down to the disk: a full disk may only show at
    // the flush or the sync, and must never pass for a saved file.
    if (temp.write(bytes) != bytes.size() || !temp.flush() || ::fsync(temp.handle()) != 0)
        return FileStatus::NotWritten;
    const QFileDevice::Permissions keep = target.exists()
        ? target.permissions()
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    temp.setPermissions(keep);
    const QByteArray from = QFile::encodeName(temp.fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    temp.close();
    // rename replaces the target in one step: readers see the old file or the
    // new one, never a part.
    if (::rename(from.constData(), to.constData()) != 0)
        return FileStatus::NotWritten;
    temp.setAutoRemove(false);
    return FileStatus::Ok;
}

QByteArray TextFile::encode(const QString &text, bool *ok)
{
    QStringEncoder encoder = Cp932Encoder();
    QByteArray bytes = encoder.encode(text);
    if (ok)
        *ok = !encoder.hasError();
    return bytes;
}

QString TextFile::decode(const QByteArray &bytes)
{
    QStringDecoder decoder = Cp932Decoder();
    return decoder.decode(bytes);
}

std::optional<QString> TextFile::decodeExact(const QByteArray &bytes)
{
    QStringDecoder decoder = Cp932Decoder();
    QString text = decoder.decode(bytes);
    // A byte sequence that is no CP932 character comes out as a substitute
    // (U+FFFD or U+001A, which is also the text of a real 0x7F byte); the
    // decoder tells them apart by its error state.
    if (decoder.hasError() || text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return text;
}

QStringList TextFile::splitLines(const QString &text)
{
    QStringList lines;
    lines.reserve(text.count(u'\n') + 1);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype lf = text.indexOf(u'\n', start);
        if (lf < 0) {
            lines.append(text.mid(start));
            break;
        }
        qsizetype end = lf;
        if (end > start && text.at(end - 1) == u'\r')
            --end;
        lines.append(text.mid(start, end - start));
        start = lf + 1;
    }
    return lines;
}

FileStatus TextFile::readLines(const QString &path, QStringList &lines)
{
    lines.clear();
    QByteArray bytes;
    const FileStatus status = readBytes(path, bytes);
    if (status != FileStatus::Ok)
        return status;
    const std::optional<QString> text = decodeExact(bytes);
    if (!text)
        return FileStatus::Undecodable;
    lines = splitLines(*text);
    return status;
}

FileStatus TextFile::writeLines(const QString &path, const QStringList &lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    bool ok = false;
    const QByteArray bytes = encode(text, &ok);
    if (!ok)
        return FileStatus::Unencodable;
    return writeBytes(path, bytes);
}

} // namespace core
