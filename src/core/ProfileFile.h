#pragma once

#include <QString>

#include <optional>

// An INI file read and written the way the Windows profile functions do it:
// "[section]" lines, "key=value" lines below them, names compared without
// regard to letter case, blanks and tabs around names and values ignored, a
// value in double quotes handed back without them. The file is CP932 text.
// Writing replaces or adds the one line concerned and keeps every other line
// byte for byte (line ends become CR LF); it goes through a temporary file,
// so a failed write leaves the old file as it was.
namespace core {

// What a write came to: done (or nothing to do), refused before the file was
// touched (a text that cannot stand in the file), or the file could not be
// written (TextFile::lastError() tells why).
enum class ProfileWrite { Done, Refused, NotWritten };

class ProfileFile
{
public:
    // The value of key in section; empty when the file, the section or the
    // key is missing. The first section and the first key of that name count.
    static std::optional<QString> readValue(const QString &path, const QString &section,
                                            const QString &key);

    // Sets key in section to value, creating the folder, the file, the
    // section and the key as needed. Refused when a text has no CP932 form or
    // a name or the value would break the line structure (line breaks; "=" in
    // a key; "]" in a section name).
    static ProfileWrite writeValue(const QString &path, const QString &section, const QString &key,
                                   const QString &value);

    // Removes the key's line from the section; done when the file holds no
    // such key afterwards.
    static ProfileWrite deleteKey(const QString &path, const QString &section, const QString &key);

    // Removes the section's heading and its lines; done when the file holds
    // no such section afterwards.
    static ProfileWrite deleteSection(const QString &path, const QString &section);
};

} // namespace core
