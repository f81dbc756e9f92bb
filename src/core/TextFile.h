#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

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

    // The whole file as bytes (bytes emptied first).
    static FileStatus readBytes(const QString &path, QByteArray &bytes);

    // Replaces the file with bytes.
    static FileStatus writeBytes(const QString &path, const QByteArray &bytes);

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

} // namespace core
