#include "model/file/ProjectFileForm.h"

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

} // namespace model::ProjectFileForm
