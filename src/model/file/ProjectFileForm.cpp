#include "model/file/ProjectFileForm.h"

#include "core/Parts.h"
#include "core/TextFile.h"

namespace model::ProjectFileForm {

QByteArray complement(const QByteArray &bytes)
{
    QByteArray out(bytes.size(), Qt::Uninitialized);
    // On the raw buffers: the indexed access checks for sharing at every byte.
    const uchar *from = reinterpret_cast<const uchar *>(bytes.constData());
    uchar *to = reinterpret_cast<uchar *>(out.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        to[i] = uchar(255 - from[i]);
    return out;
}

bool complementFile(const QString &from, const QString &to)
{
    QByteArray bytes;
    if (core::TextFile::readBytes(from, bytes) != core::FileStatus::Ok)
        return false;
    return core::TextFile::writeBytes(to, complement(bytes)) == core::FileStatus::Ok;
}

core::FileStatus readPlainText(const QString &path, const QString &work, QString &text)
{
    text.clear();
    QByteArray bytes;
    if (const core::FileStatus read = core::TextFile::readBytes(path, bytes); read != core::FileStatus::Ok)
        return read;
    bytes = complement(bytes);
    // The work file is written on a thread of the pool while the text is
    // decoded here: neither waits for the other. A failed write still wins
    // over the decoding, and its reason is this thread's to give.
    core::FileStatus written = core::FileStatus::Ok;
    QString notWritten;
    std::optional<QString> decoded;
    core::RunParts(2, [&](int part) {
        if (part == 0) {
            decoded = core::TextFile::decodeExact(bytes);
            return;
        }
        written = core::TextFile::writeWorkBytes(work, bytes);
        if (written != core::FileStatus::Ok)
            notWritten = core::TextFile::lastError();
    });
    if (written != core::FileStatus::Ok) {
        core::TextFile::noteError(notWritten);
        return written;
    }
    if (!decoded)
        return core::FileStatus::Undecodable;
    text = std::move(*decoded);
    return core::FileStatus::Ok;
}

} // namespace model::ProjectFileForm
