#include "model/file/ProjectFileForm.h"

#include "core/Parts.h"
#include "core/TextFile.h"

#include <algorithm>
#include <utility>

namespace model::ProjectFileForm {

QByteArray complement(QByteArray bytes)
{
    // In place when the bytes are the caller's own, in parts on several
    // threads for a long file; on the raw buffer, as indexed access checks
    // for sharing at every byte.
    constexpr qsizetype kBytesPerPart = 256 * 1024;
    const int parts = int(std::clamp<qsizetype>(bytes.size() / kBytesPerPart, 1, core::PartThreads()));
    uchar *const data = reinterpret_cast<uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    core::RunParts(parts, [&](int part) {
        for (qsizetype i = size * part / parts; i < size * (part + 1) / parts; ++i)
            data[i] = uchar(255 - data[i]);
    });
    return bytes;
}

bool complementFile(const QString &from, const QString &to)
{
    QByteArray bytes;
    if (core::TextFile::readBytes(from, bytes) != core::FileStatus::Ok)
        return false;
    return core::TextFile::writeBytes(to, complement(std::move(bytes))) == core::FileStatus::Ok;
}

core::FileStatus readPlainText(const QString &path, const QString &work, QString &text)
{
    text.clear();
    QByteArray bytes;
    if (const core::FileStatus read = core::TextFile::readBytes(path, bytes); read != core::FileStatus::Ok)
        return read;
    bytes = complement(std::move(bytes));
    if (const core::FileStatus written = core::TextFile::writeWorkBytes(work, bytes); written != core::FileStatus::Ok)
        return written;
    std::optional<QString> decoded = core::TextFile::decodeExact(bytes);
    if (!decoded)
        return core::FileStatus::Undecodable;
    text = std::move(*decoded);
    return core::FileStatus::Ok;
}

} // namespace model::ProjectFileForm
