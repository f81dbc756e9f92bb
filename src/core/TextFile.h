#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <QStringEncoder>

#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

class QTemporaryFile;

// Text files in the system code page (CP932, the Windows form of Shift-JIS),
// the form of every file the program reads and writes.
//
// Reading accepts lines ending in CR LF or LF (a lone CR stays in its line);
// a last line without an ending counts, an ending after it opens no further
// line. Writing ends every line with CR LF and goes through a temporary file,
// so a failed write leaves the previous file untouched.
namespace core {

enum class FileStatus {
    Ok,
    Missing,      // nothing at the path
    Unreadable,   // there, but a folder or not readable
    NotWritten,   // the file could not be written (folder missing, no right, disk)
    Unencodable,  // a character has no CP932 form; nothing was written
    Undecodable,  // the file holds bytes that are no CP932 character; nothing was read
};

class TextFile
{
public:
    // Reads path as CP932 lines into lines (emptied first). A file with bytes
    // that are no CP932 character is refused (Undecodable): read on, it would
    // be saved back with other bytes than it had.
    static FileStatus readLines(const QString &path, QStringList &lines);

    // Writes lines as CP932, each ended by CR LF.
    static FileStatus writeLines(const QString &path, const QStringList &lines);

    // Reads path as CP932 text (emptied first), refused as readLines does.
    static FileStatus readText(const QString &path, QString &text);
    // Writes text, whose lines are already ended, as CP932.
    static FileStatus writeText(const QString &path, const QString &text);

    // The whole file as bytes (bytes emptied first).
    static FileStatus readBytes(const QString &path, QByteArray &bytes);

    // Replaces the file with bytes, through a temporary file beside it. A
    // symbolic link is followed to the file it points to; a file its owner
    // made read-only is not replaced (NotWritten).
    static FileStatus writeBytes(const QString &path, const QByteArray &bytes);
    // The same for bytes in pieces, written one after another: a long file
    // made in parts goes to the disk without being joined first.
    static FileStatus writeBytes(const QString &path, std::span<const QByteArrayView> pieces);
    // Writes a work file straight to path, without the temporary file and the
    // sync of writeBytes: its content is made anew from a file kept elsewhere,
    // so a write that fails or is lost costs nothing but the message.
    static FileStatus writeWorkBytes(const QString &path, const QByteArray &bytes);

    // The system's text for the last read or write of this thread that failed.
    static QString lastError();
    // The reason for a system error code in Japanese: the program's own words
    // for the file errors Qt leaves to the system, else Qt's, translated once
    // Qt's translation is installed. Every reason the file steps give goes
    // through it, so that a refusal reads alike whichever step met it.
    static QString reasonOf(int error);
    // The reason a QFile step failed, worded the same way.
    static QString reasonOf(const QFileDevice &file);
    // The reason of a write the caller refused before it reached the file.
    static void noteError(const QString &why);
    // The reason given for text with a character CP932 has no form for.
    static QString unencodableText();

    // text in CP932; ok (when given) is false when a character has no CP932
    // form (it is then written as the encoder's substitute).
    static QByteArray encode(const QString &text, bool *ok = nullptr);

    // CP932 bytes as text; bytes that are no CP932 character become the
    // decoder's substitutes.
    static QString decode(const QByteArray &bytes);
    // CP932 bytes as text, or nothing when a byte sequence is no CP932
    // character.
    static std::optional<QString> decodeExact(const QByteArray &bytes);

    // Splits decoded file text into lines by the rules above.
    static QStringList splitLines(const QString &text);
};

// The safe write of writeBytes in two steps, so that the bytes can be made
// while the file is readied: made, it checks the target, removes what killed
// writes left and opens the temporary file; finish writes the bytes, syncs
// them and puts the file in place. Dropped unfinished, it leaves the target
// untouched. One thread's: the reason of a failure is that thread's
// TextFile::lastError.
class SafeWrite
{
public:
    explicit SafeWrite(const QString &path);
    ~SafeWrite();
    SafeWrite(const SafeWrite &) = delete;
    SafeWrite &operator=(const SafeWrite &) = delete;
    FileStatus finish(std::span<const QByteArrayView> pieces);

private:
    FileStatus m_status = FileStatus::NotWritten;
    QString m_error;
    QFileInfo m_target;
    std::unique_ptr<QTemporaryFile> m_temp;
};

// CP932 bytes built piece by piece, for writers of long files: printable
// ASCII goes in as it is, and only other text through the converter.
class Cp932Bytes
{
public:
    explicit Cp932Bytes(qsizetype reserve = 0);
    // Printable ASCII characters only.
    void appendAscii(std::string_view chars)
    {
        char *const at = room(qsizetype(chars.size()));
        std::memcpy(at, chars.data(), chars.size());
        m_size += qsizetype(chars.size());
    }
    void append(QStringView text);
    void endLine()
    {
        char *const at = room(2);
        at[0] = '\r';
        at[1] = '\n';
        m_size += 2;
    }
    // Room for up to n more bytes, written in place: printable ASCII only,
    // kept up to the end given to keepTo. The writers' numbers go straight
    // into the file's bytes this way, without a buffer of their own.
    char *room(qsizetype n)
    {
        if (m_capacity - m_size < n)
            grow(n);
        return m_data.get() + m_size;
    }
    void keepTo(const char *end) { m_size = end - m_data.get(); }
    // Bytes made apart (on another thread), appended as they stand.
    void appendBytes(const Cp932Bytes &other)
    {
        char *const at = room(other.m_size);
        if (other.m_size > 0)
            std::memcpy(at, other.m_data.get(), std::size_t(other.m_size));
        m_size += other.m_size;
        m_encoded = m_encoded && other.m_encoded;
    }
    // False once a character had no CP932 form (written as the converter's
    // substitute).
    bool encoded() const { return m_encoded; }
    QByteArray bytes() const { return QByteArray(m_data.get(), m_size); }
    // The same bytes without a copy, valid while these live and grow no more:
    // a long file is written from them as they stand.
    QByteArray view() const { return QByteArray::fromRawData(m_data.get(), m_size); }

private:
    void grow(qsizetype n);

    // A plain buffer: most pieces are a few bytes, and a string's own append
    // costs more than copying them.
    std::unique_ptr<char[]> m_data;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
    QStringEncoder m_encoder;
    bool m_encoded = true;
};

// The lines of decoded file text by the rules above, as views into the text,
// which must outlive them. Long files are read this way without a string per
// line.
class TextLines
{
public:
    explicit TextLines(QStringView text) : m_text(text) {}
    bool atEnd() const { return m_start >= m_text.size(); }
    // The next line; only when not atEnd.
    QStringView next()
    {
        // Lines of a data file are a few characters long: a plain walk finds
        // their end sooner than a search set up for long texts.
        const qsizetype start = m_start;
        const char16_t *const chars = m_text.utf16();
        const qsizetype size = m_text.size();
        qsizetype lf = start;
        while (lf < size && chars[lf] != u'\n')
            ++lf;
        if (lf == size) {
            m_start = size;
            return m_text.sliced(start);
        }
        m_start = lf + 1;
        return m_text.sliced(start, lf > start && chars[lf - 1] == u'\r' ? lf - 1 - start : lf - start);
    }
    // How many lines text holds.
    static qsizetype count(QStringView text);
    // How many lines are left, counted up to most at most.
    qsizetype countLeft(qsizetype most) const;

private:
    QStringView m_text;
    qsizetype m_start = 0;
};

} // namespace core
