#include "core/TextFile.h"

#include "core/Cp932.h"
#include "core/File.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

FileStatus TextFile::writeBytes(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return FileStatus::NotWritten;
    QSaveFile file(nativePath(path));
    if (!file.open(QIODevice::WriteOnly))
        return FileStatus::NotWritten;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return FileStatus::NotWritten;
    }
    return file.commit() ? FileStatus::Ok : FileStatus::NotWritten;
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

QStringList TextFile::splitLines(const QString &text)
{
    QStringList lines;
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
    if (status == FileStatus::Ok)
        lines = splitLines(decode(bytes));
    return status;
}

FileStatus TextFile::writeLines(const QString &path, const QStringList &lines)
{
    QString text;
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
