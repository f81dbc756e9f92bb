#include "core/TextFile.h"

#include "core/Cp932.h"
#include "core/File.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace core {

namespace {

// The system's own words for the last failure of this thread.
thread_local QString lastErrorText;

FileStatus failed(FileStatus status, const QString &why)
{
    lastErrorText = why;
    return status;
}

FileStatus failed(FileStatus status, int error)
{
    return failed(status, TextFile::reasonOf(error));
}

// The file errors Qt leaves to the system's words, which are English in
// every locale but a Japanese one: the program words them itself. Qt's
// translation words the rest (permission, missing file, full disk, too many
// open files).
struct Worded
{
    int error;
    const char *text;
};
constexpr Worded kWorded[] = {
    {EPERM, "操作は許可されていません"},
    {EROFS, "読み込み専用のファイルシステムです"},
    {EISDIR, "フォルダーです"},
    {ENOTDIR, "フォルダーではありません"},
    {EEXIST, "ファイルが既にあります"},
    {EBUSY, "使用中です"},
    {ETXTBSY, "ファイルが使用中です"},
    {ENAMETOOLONG, "ファイル名が長すぎます"},
    {ELOOP, "シンボリックリンクの階層が多すぎます"},
    {EIO, "入出力エラーです"},
    {EFBIG, "ファイルが大きすぎます"},
    {EDQUOT, "ディスクの使用量の制限を超えました"},
    {EXDEV, "別のデバイスへは移せません"},
};

} // namespace

QString TextFile::lastError()
{
    return lastErrorText;
}

QString TextFile::reasonOf(int error)
{
    for (const Worded &w : kWorded) {
        if (w.error == error)
            return QString::fromUtf8(w.text);
    }
    // Qt's own wording of the error, the one QFile reports.
    return qt_error_string(error);
}

QString TextFile::reasonOf(const QFileDevice &file)
{
    // Qt words a failed file step from the system error: the same error
    // reads here as reasonOf gives it for the code.
    const QString text = file.errorString();
    for (const Worded &w : kWorded) {
        if (text == qt_error_string(w.error))
            return QString::fromUtf8(w.text);
    }
    return text;
}

void TextFile::noteError(const QString &why)
{
    lastErrorText = why;
}

QString TextFile::unencodableText()
{
    return QStringLiteral("Shift-JIS（CP932）で表せない文字が含まれています");
}

FileStatus TextFile::readBytes(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    const QString native = nativePath(path);
    const QFileInfo info(native);
    if (path.isEmpty() || !info.exists())
        return failed(FileStatus::Missing, ENOENT);
    if (info.isDir())
        return failed(FileStatus::Unreadable, EISDIR);
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly))
        return failed(FileStatus::Unreadable, reasonOf(file));
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return failed(FileStatus::Unreadable, reasonOf(file));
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

// The file a write goes to: a symbolic link is followed, so the link stays a
// link and the file it points to gets the new content.
QFileInfo writeTarget(const QString &path)
{
    QFileInfo info(nativePath(path));
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info = QFileInfo(info.symLinkTarget());
    return info;
}

// A file its owner made read-only is kept as it is: the write is refused, as
// it would be without the rename that replaces the file.
bool writeProtected(const QFileInfo &target)
{
    if (!target.exists())
        return false;
    if (target.ownerId() == ::getuid())
        return !(target.permissions() & QFileDevice::WriteOwner);
    return !target.isWritable();
}

} // namespace

FileStatus TextFile::writeBytes(const QString &path, const QByteArray &bytes)
{
    const QByteArrayView whole[] = {QByteArrayView(bytes)};
    return writeBytes(path, whole);
}

FileStatus TextFile::writeBytes(const QString &path, std::span<const QByteArrayView> pieces)
{
    SafeWrite file(path);
    return file.finish(pieces);
}

SafeWrite::SafeWrite(const QString &path)
{
    // A refusal is kept to be given again by finish, with its reason.
    const auto refuse = [this](FileStatus status) {
        m_status = status;
        m_error = lastErrorText;
    };
    if (path.isEmpty()) {
        refuse(failed(FileStatus::NotWritten, ENOENT));
        return;
    }
    m_target = writeTarget(path);
    if (m_target.isDir()) {
        refuse(failed(FileStatus::NotWritten, EISDIR));
        return;
    }
    if (writeProtected(m_target)) {
        refuse(failed(FileStatus::NotWritten, EACCES));
        return;
    }
    removeLeftovers(m_target);

    m_temp = std::make_unique<QTemporaryFile>(m_target.absoluteFilePath() + kSaveTag + QStringLiteral("XXXXXX"));
    if (!m_temp->open()) {
        refuse(failed(FileStatus::NotWritten, TextFile::reasonOf(*m_temp)));
        return;
    }
    m_status = FileStatus::Ok;
}

SafeWrite::~SafeWrite() = default;

FileStatus SafeWrite::finish(std::span<const QByteArrayView> pieces)
{
    if (m_status != FileStatus::Ok)
        return failed(m_status, m_error);
    QTemporaryFile &temp = *m_temp;
    // Every step is checked down to the disk: a full disk may only show at
    // the flush or the sync, and must never pass for a saved file.
    bool written = true;
    for (const QByteArrayView piece : pieces)
        written = written && temp.write(piece.data(), piece.size()) == piece.size();
    if (!written || !temp.flush())
        return failed(FileStatus::NotWritten, TextFile::reasonOf(temp));
    if (::fsync(temp.handle()) != 0)
        return failed(FileStatus::NotWritten, errno);
    const QFileDevice::Permissions keep = m_target.exists()
        ? m_target.permissions()
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    temp.setPermissions(keep);
    const QByteArray from = QFile::encodeName(temp.fileName());
    const QByteArray to = QFile::encodeName(m_target.absoluteFilePath());
    temp.close();
    // rename replaces the target in one step: readers see the old file or the
    // new one, never a part.
    if (::rename(from.constData(), to.constData()) != 0)
        return failed(FileStatus::NotWritten, errno);
    temp.setAutoRemove(false);
    return FileStatus::Ok;
}

FileStatus TextFile::writeWorkBytes(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return failed(FileStatus::NotWritten, ENOENT);
    if (QFileInfo(path).isDir())
        return failed(FileStatus::NotWritten, EISDIR);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(FileStatus::NotWritten, reasonOf(file));
    if (file.write(bytes) != bytes.size() || !file.flush())
        return failed(FileStatus::NotWritten, reasonOf(file));
    return FileStatus::Ok;
}

namespace {

// Printable ASCII and the line ends are their own bytes in CP932.
bool isOwnByte(char16_t c)
{
    return (c >= 0x20 && c <= 0x7E) || c == u'\r' || c == u'\n';
}

} // namespace

Cp932Bytes::Cp932Bytes(qsizetype reserve) : m_encoder(Cp932Encoder())
{
    if (reserve > 0)
        grow(reserve);
}

void Cp932Bytes::grow(qsizetype n)
{
    const qsizetype capacity = std::max(m_size + n, 2 * m_capacity);
    std::unique_ptr<char[]> data(new char[std::size_t(capacity)]);
    if (m_size > 0)
        std::memcpy(data.get(), m_data.get(), std::size_t(m_size));
    m_data = std::move(data);
    m_capacity = capacity;
}

void Cp932Bytes::append(QStringView text)
{
    // A file is mostly numbers and ASCII: those characters are copied as
    // bytes, and only the runs between them go through the converter, which
    // costs far more per character.
    const qsizetype size = text.size();
    const char16_t *const chars = text.utf16();
    qsizetype i = 0;
    while (i < size) {
        qsizetype j = i;
        while (j < size && isOwnByte(chars[j]))
            ++j;
        if (j > i) {
            char *at = room(j - i);
            for (; i < j; ++i)
                *at++ = char(chars[i]);
            keepTo(at);
        }
        while (j < size && !isOwnByte(chars[j]))
            ++j;
        if (j > i) {
            const QByteArray run = m_encoder.encode(text.sliced(i, j - i));
            m_encoded = m_encoded && !m_encoder.hasError();
            char *const at = room(run.size());
            std::memcpy(at, run.constData(), std::size_t(run.size()));
            keepTo(at + run.size());
            i = j;
        }
    }
}

QByteArray TextFile::encode(const QString &text, bool *ok)
{
    Cp932Bytes bytes(2 * text.size());
    bytes.append(text);
    if (ok)
        *ok = bytes.encoded();
    return bytes.bytes();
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

qsizetype TextLines::count(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const qsizetype breaks = text.count(u'\n');
    return text.back() == u'\n' ? breaks : breaks + 1;
}

qsizetype TextLines::countLeft(qsizetype most) const
{
    qsizetype lines = 0;
    for (qsizetype at = m_start; at < m_text.size() && lines < most; ++lines) {
        const qsizetype lf = m_text.indexOf(u'\n', at);
        at = lf < 0 ? m_text.size() : lf + 1;
    }
    return lines;
}

QStringList TextFile::splitLines(const QString &text)
{
    QStringList lines;
    lines.reserve(TextLines::count(text));
    TextLines in(text);
    while (!in.atEnd())
        lines.append(in.next().toString());
    return lines;
}

FileStatus TextFile::readText(const QString &path, QString &text)
{
    text.clear();
    QByteArray bytes;
    const FileStatus status = readBytes(path, bytes);
    if (status != FileStatus::Ok)
        return status;
    std::optional<QString> decoded = decodeExact(bytes);
    if (!decoded)
        return failed(FileStatus::Undecodable, QStringLiteral("Shift-JIS（CP932）でない文字が含まれています"));
    text = std::move(*decoded);
    return status;
}

FileStatus TextFile::readLines(const QString &path, QStringList &lines)
{
    lines.clear();
    QString text;
    const FileStatus status = readText(path, text);
    if (status == FileStatus::Ok)
        lines = splitLines(text);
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
    return writeText(path, text);
}

FileStatus TextFile::writeText(const QString &path, const QString &text)
{
    bool ok = false;
    const QByteArray bytes = encode(text, &ok);
    if (!ok)
        return failed(FileStatus::Unencodable, unencodableText());
    return writeBytes(path, bytes);
}

} // namespace core
