#include "model/file/ProjectFileForm.h"

#include "core/TextFile.h"

namespace model::ProjectFileForm {

QByteArray complement(const QByteArray &bytes)
{
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = char(255 - quint8(bytes[i]));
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
