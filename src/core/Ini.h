#pragma once

#include "core/Variant.h"

#include <QString>

#include <cstdint>
#include <functional>

// Settings in INI files: "Velkor3.ini" with a section per window, the
// parameter set of the drawing-reading tool and so on.
//
// An object is bound to one file and one section at a time, the file first:
// setting the file makes the object not ready until a section is set after
// it; setting another section on a ready object keeps it ready. Reads and
// writes of a not-ready object do nothing and give "", 0 and 0 (not the
// caller's default).
//
// Each read and write is one whole access to the file (see core::ProfileFile):
// a missing file, section or key reads as the default, a key present with an
// empty value as the empty text; writing creates the folder, the file, the
// section and the key. A write that cannot be done never damages the file;
// callers go on without it. When the file itself could not be written, the
// write-failure notice is told (the user should learn that settings are
// being lost); a value refused before the file was touched is not.
class zPBIni
{
public:
    zPBIni();

    // Told the file and the system's reason of each write that could not
    // reach its file; nothing when unset.
    using WriteFailureNotice = std::function<void(const QString &file, const QString &reason)>;
    static void setWriteFailureNotice(WriteFailureNotice notice);

    QString prpFileName() const { return mstrFileName; }
    // A blank name changes nothing. A bare name ("Velkor3.ini", no "\" or
    // "/") means that file in the program folder (core::writableFile); a
    // name with a separator is taken as given.
    void setPrpFileName(const QString &vstr_File);

    QString prpSecName() const { return mstrSecName; }
    // Any text, the empty one too.
    void setPrpSecName(const QString &vstr_Section);

    // Writes the value's text: "True" / "False" for a Boolean, the ordinary
    // decimal text for a number, a text as it is. A Null value writes nothing.
    void Write_Value(const QString &vstr_KeyName, const core::Variant &vvar_Value);

    // Writes the text in double quotes, so that blanks at its ends survive.
    void Write_StrValue(const QString &vstr_KeyName, const QString &vstr_Value);

    // The value as text, trailing blanks removed (also those kept by quotes).
    // Reads as the platform did through growing buffers, so a value of up to
    // 20001 bytes in the file comes back whole and a longer one is cut there.
    QString Read_Str(const QString &vstr_KeyName, const QString &vstr_Default);

    // The value as a number; vdbl_Default when the key is missing or its value
    // is not a number (the empty value included).
    double Read_Dbl(const QString &vstr_KeyName, double vdbl_Default);

    // The whole number at the start of the value (an optional sign, digits);
    // vlng_Default when the key is missing, 0 when the value does not begin
    // with a number. Values beyond the Long range are clamped to it.
    std::int32_t Read_Int(const QString &vstr_KeyName, std::int32_t vlng_Default);

    // Removes the key from the bound section.
    void Delete_KeyName(const QString &vstr_KeyName);

    // Removes the named section from the bound file; an empty name means the
    // bound section (and then only when the object is ready).
    void Delete_SecName(const QString &vstr_SecName);

private:
    bool ready(const QString &key) const;
    static QString TrimNull(const QString &text);

    QString mstrQuote;
    QString mstrFileName;
    QString mstrSecName;
    std::int16_t mintState = 0; // 0 nothing, 1 file, 2 section without file, 3 ready
};
