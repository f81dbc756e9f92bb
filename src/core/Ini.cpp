/*
 * zPBIni binds to a file and a section through mintState; setPrpFileName and setPrpSecName move
 * that state, and ready() lets a read or write go ahead only in state 3 and with a nonempty key.
 * Each value goes through core::ProfileFile as a single access. A write first turns its Variant
 * into text, and a NotWritten result is passed to the one notice callback shared by the whole
 * process. Reads copy the fixed byte buffers of the code page: a text is cut at whole characters
 * by its CP932 width, cut again at the first NUL, and its trailing blanks are removed.
 */
#include "core/Ini.h"

#include "core/NumberText.h"
#include "core/ProfileFile.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "core/VbMath.h"

#include <limits>

namespace {

// The width of a character in the file's code page: 1 byte for ASCII and
// half-width katakana, 2 for the rest.
qsizetype cp932Width(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
}

// What a buffer of maxBytes bytes holds of text, never half a character.
QString cutToBytes(const QString &text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair counts as one 2-byte character and is never split; a lone surrogate is
        // measured by cp932Width, which gives 2.
        const qsizetype units = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const qsizetype width = units == 2 ? 2 : cp932Width(text.at(i));
        // For example, "ab漢" with maxBytes 3 gives "ab": the first two take 2 bytes, and 漢 would
        // make 4.
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        i += units;
    }
    return text.left(i);
}

// The whole number at the start of a trimmed value, clamped to the Long range.
std::int32_t leadingWholeNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    std::int64_t v = 0;
    // limit is 2^31 so that "-2147483648" fits; the clamp inside the loop keeps v from overflowing
    // on a long run of digits, and "99999999999" gives 2147483647.
    const std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    // The number stops at the first character that is not a digit: " 12abc" gives 12, and "abc"
    // gives 0.
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        v = v * 10 + (text.at(i).unicode() - u'0');
        if (v > limit)
            v = limit;
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<std::int32_t>::max())
        v = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

QString variantText(const core::Variant &value, bool *writable)
{
    *writable = true;
    switch (value.type()) {
    case core::Variant::Type::Empty:
        return QString();
    case core::Variant::Type::Null:
        *writable = false;
        return QString();
    case core::Variant::Type::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case core::Variant::Type::Integer:
        return QString::number(value.toInteger());
    case core::Variant::Type::Double:
        return core::NumberText(value.toDouble());
    case core::Variant::Type::String:
        return value.toString();
    case core::Variant::Type::DateTime: {
        const QDateTime t = value.toDateTime();
        // A time of exactly 00:00 writes the date alone.
        if (t.time() == QTime(0, 0))
            return t.toString(QStringLiteral("yyyy/MM/dd"));
        return t.toString(QStringLiteral("yyyy/MM/dd H:mm:ss"));
    }
    }
    return QString();
}

zPBIni::WriteFailureNotice &writeFailureNotice()
{
    // A function-local static shared by every zPBIni object and replaced by setWriteFailureNotice.
    static zPBIni::WriteFailureNotice notice;
    return notice;
}

void noteWriteFailure(core::ProfileWrite result, const QString &file)
{
    // Only NotWritten reaches the notice; any other result stays silent.
    if (result == core::ProfileWrite::NotWritten && writeFailureNotice())
        writeFailureNotice()(file, core::TextFile::lastError());
}

} // namespace

void zPBIni::setWriteFailureNotice(WriteFailureNotice notice)
{
    writeFailureNotice() = std::move(notice);
}

// Code 34 is the double quote that Write_StrValue puts around a value.
zPBIni::zPBIni()
    : mstrQuote(QChar(34))
{
}

void zPBIni::setPrpFileName(const QString &vstr_File)
{
    // A blank name leaves both the name and the state as they were.
    if (vstr_File.trimmed().isEmpty())
        return;
    if (vstr_File.contains(u'\\') || vstr_File.contains(u'/'))
        mstrFileName = vstr_File;
    else
        mstrFileName = core::writableFile(vstr_File);
    // Setting a file always gives state 1, even from state 3, so a section has to be set again
    // before use.
    mintState = 1;
}

void zPBIni::setPrpSecName(const QString &vstr_Section)
{
    mstrSecName = vstr_Section;
    // State 0 goes to 2 and state 1 goes to 3; states 2 and 3 stay as they are.
    if (mintState == 0)
        mintState = 2;
    else if (mintState == 1)
        mintState = 3;
}

bool zPBIni::ready(const QString &key) const
{
    return mintState == 3 && !key.isEmpty();
}

void zPBIni::Write_Value(const QString &vstr_KeyName, const core::Variant &vvar_Value)
{
    if (!ready(vstr_KeyName))
        return;
    bool writable = false;
    const QString text = variantText(vvar_Value, &writable);
    if (writable)
        noteWriteFailure(core::ProfileFile::writeValue(mstrFileName, mstrSecName, vstr_KeyName, text), mstrFileName);
}

void zPBIni::Write_StrValue(const QString &vstr_KeyName, const QString &vstr_Value)
{
    if (!ready(vstr_KeyName))
        return;
    noteWriteFailure(
        core::ProfileFile::writeValue(mstrFileName, mstrSecName, vstr_KeyName, mstrQuote + vstr_Value + mstrQuote),
        mstrFileName);
}

QString zPBIni::Read_Str(const QString &vstr_KeyName, const QString &vstr_Default)
{
    if (!ready(vstr_KeyName))
        return QString();
    const std::optional<QString> value =
        core::ProfileFile::readValue(mstrFileName, mstrSecName, vstr_KeyName);
    // A missing key uses the default, which then goes through the same cutting as a stored value.
    const QString raw = value.value_or(vstr_Default);

    // Growing buffer sizes of the rereading; a result that nearly fills
    // its buffer (at 2 bytes a character) is read again with the next one.
    static constexpr qsizetype kBuffers[] = {258, 514, 1026, 2050, 10002, 20002};
    QString text;
    // A buffer of 258 keeps at most 257 bytes; a result of 128 or more characters (256 ≥ 256) is
    // read again with 514. So 200 ASCII characters stop at the second buffer, with 400 < 512.
    for (qsizetype buffer : kBuffers) {
        text = TrimNull(cutToBytes(raw, buffer - 1));
        if (text.size() * 2 < buffer - 2)
            break;
    }
    return text;
}

double zPBIni::Read_Dbl(const QString &vstr_KeyName, double vdbl_Default)
{
    if (!ready(vstr_KeyName))
        return 0;
    const std::optional<QString> value =
        core::ProfileFile::readValue(mstrFileName, mstrSecName, vstr_KeyName);
    // A missing key gives the default through its text, so it rounds as a
    // stored value would.
    const QString text = TrimNull(cutToBytes(value.value_or(core::NumberText(vdbl_Default)), 257));
    // Text that ParseDecimal cannot read, the empty text included, gives the default.
    return core::ParseDecimal(text).value_or(vdbl_Default);
}

std::int32_t zPBIni::Read_Int(const QString &vstr_KeyName, std::int32_t vlng_Default)
{
    if (!ready(vstr_KeyName))
        return 0;
    const std::optional<QString> value =
        core::ProfileFile::readValue(mstrFileName, mstrSecName, vstr_KeyName);
    if (!value)
        return vlng_Default;
    // A key that is present but does not start with a number gives 0, not the default.
    return leadingWholeNumber(*value);
}

void zPBIni::Delete_KeyName(const QString &vstr_KeyName)
{
    if (!ready(vstr_KeyName))
        return;
    noteWriteFailure(core::ProfileFile::deleteKey(mstrFileName, mstrSecName, vstr_KeyName), mstrFileName);
}

void zPBIni::Delete_SecName(const QString &vstr_SecName)
{
    if (vstr_SecName.isEmpty()) {
        // An empty name removes the bound section, and does so only in state 3.
        if (mintState == 3)
            noteWriteFailure(core::ProfileFile::deleteSection(mstrFileName, mstrSecName), mstrFileName);
        return;
    }
    // A named section needs only a file, so states 1 and 3 qualify.
    if (mintState == 1 || mintState == 3)
        noteWriteFailure(core::ProfileFile::deleteSection(mstrFileName, vstr_SecName), mstrFileName);
}

QString zPBIni::TrimNull(const QString &text)
{
    // Everything from the first NUL on is dropped, and then the trailing blanks before it.
    qsizetype end = text.indexOf(QChar(0));
    if (end < 0)
        end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}
