/*
 * Reads a CP932 text file whole into memory, then gives out records one at a time, each parsed by
 * a character state machine that keeps its state in m_state between calls. OpenStream decodes the
 * file and resets the read position. ReadLine, ReadHeader and ReadNext then take physical lines
 * ended by CR LF through NextLine, and keep joining lines while quotedFieldOpen() reports an open
 * quoted field after a parse. Parse errors are thrown again through AtRecordLine, so their text
 * starts with the line on which the record began.
 */
#include "csvlink/CsvReader.h"

#include "core/TextFile.h"

namespace {

// The state reached by a character after a closing quote; ReadLineInternal then either throws or,
// when errors are ignored, goes on in the unquoted state.
constexpr int kError = 255;
const QString kCrLf = QStringLiteral("\r\n");
// The parser counts characters in 16 bits.
constexpr qsizetype kMaxRecord = 32767;

// The line (from 1, lines ended by CR LF) of the first bytes that are no
// CP932 character; 0 when every line decodes. A CR LF is never part of a
// CP932 character, so each line decodes on its own.
qsizetype undecodableLine(const QByteArray &bytes)
{
    qsizetype line = 1;
    for (qsizetype at = 0; at <= bytes.size(); ++line) {
        qsizetype end = bytes.indexOf("\r\n", at);
        if (end < 0)
            end = bytes.size();
        if (!core::TextFile::decodeExact(bytes.mid(at, end - at)))
            return line;
        at = end + 2;
    }
    return 0;
}

QString openFailure(const QString &path, core::FileStatus status)
{
    switch (status) {
    case core::FileStatus::Ok:
        return {};
    case core::FileStatus::Missing:
        return QStringLiteral("ファイルが見つかりません。") + path;
    // Only this failure reads the raw bytes again, to name the first line that fails; when no line
    // is found the message has no line prefix.
    case core::FileStatus::Undecodable: {
        QByteArray bytes;
        core::TextFile::readBytes(path, bytes);
        const qsizetype line = undecodableLine(bytes);
        return (line > 0 ? QStringLiteral("%1行目に").arg(line) : QString())
            + QStringLiteral("Shift-JIS（CP932）の文字として読めないバイトがあります。テキストファイルとして読めません。");
    }
    default:
        return QStringLiteral("ファイルを読み込めません（%1）。").arg(core::TextFile::lastError());
    }
}

} // namespace

// The text is also the what() of the std::runtime_error, converted to a std::string.
CsvError::CsvError(int number, QString source, QString text)
    : std::runtime_error(text.toStdString()), m_number(number), m_source(std::move(source)), m_text(std::move(text))
{
}

bool CsvReader::OpenStream(const QString &stFilePath)
{
    m_path = stFilePath;
    QString text;
    const core::FileStatus status = core::TextFile::readText(stFilePath, text);
    // Set on every call, so a success leaves OpenFailure empty through the Ok case and a failure
    // replaces any older reason.
    m_openFailure = openFailure(stFilePath, status);
    if (status != core::FileStatus::Ok) {
        // A failed open also closes a stream opened before, so later reads fail with error 91.
        CloseStream();
        return false;
    }
    m_text = std::move(text);
    m_at = 0;
    m_line = m_recordLine = 0;
    m_open = true;
    return true;
}

void CsvReader::CloseStream()
{
    m_open = false;
    m_text.clear();
    m_at = 0;
}

void CsvReader::requireStream() const
{
    if (!m_open)
        throw CsvError(91, QStringLiteral("CsvReader"), QStringLiteral("ファイルが開かれていません。"));
}

bool CsvReader::EndOfStream() const
{
    requireStream();
    return m_at >= m_text.size();
}

CsvRecord CsvReader::ReadHeader()
{
    CsvRecord record = ReadLine();
    m_hasHeader = true;
    return record;
}

qsizetype CsvReader::LinesLeft() const
{
    requireStream();
    // Counts the CR LF pairs after the read position plus one; for "a\r\nb\r\n" read from the
    // start it gives 3, counting the empty piece after the last pair.
    return QStringView(m_text).sliced(m_at).count(kCrLf) + 1;
}

QStringView CsvReader::NextLine()
{
    qsizetype end = m_text.indexOf(kCrLf, m_at);
    if (end < 0)
        end = m_text.size();
    const QStringView line = QStringView(m_text).mid(m_at, end - m_at);
    // Clamped so that a last line without CR LF leaves m_at at the text size; for "a\r\nb" the two
    // calls leave m_at at 3, then 4.
    m_at = std::min(m_text.size(), end + 2);
    ++m_line;
    return line;
}

CsvError CsvReader::AtRecordLine(const CsvError &e) const
{
    return CsvError(e.number(), e.source(), QString::number(m_recordLine) + QStringLiteral("行目: ") + e.text());
}

CsvRecord CsvReader::ParseRecord(QStringView text)
{
    try {
        return ReadLineInternal(text);
    } catch (const CsvError &e) {
        throw AtRecordLine(e);
    }
}

CsvRecord CsvReader::ReadLine()
{
    requireStream();
    QString acc;
    // Unlike ReadNext, empty lines are not skipped here, and each pass parses the whole joined
    // text again from its first line.
    m_recordLine = m_line + 1;
    for (;;) {
        if (m_at >= m_text.size())
            throw AtRecordLine(
                CsvError(62, QStringLiteral("ReadLine"), QStringLiteral("ファイルの終わりを超えて読み込もうとしました。")));
        acc += NextLine();
        CsvRecord record = ParseRecord(acc);
        if (!quotedFieldOpen())
            return record;
        // The line break that NextLine removed is put back inside the quoted field.
        acc += kCrLf;
    }
}

QVector<CsvRecord> CsvReader::ReadToEnd()
{
    QVector<CsvRecord> records;
    CsvRecord record;
    while (ReadNext(record))
        records << std::move(record);
    return records;
}

bool CsvReader::ReadNext(CsvRecord &record)
{
    requireStream();
    // A record on one line is parsed where it stands; only one that runs
    // over several lines is joined into a text of its own.
    QString joined;
    bool joining = false;
    while (m_at < m_text.size()) {
        const QStringView line = NextLine();
        // Empty lines are skipped, inside a quoted field as well.
        if (line.isEmpty())
            continue;
        if (!joining)
            m_recordLine = m_line;
        if (joining) {
            joined += line;
            record = ParseRecord(joined);
        } else {
            record = ParseRecord(line);
        }
        if (!quotedFieldOpen())
            return true;
        if (!joining)
            joined = line.toString();
        joining = true;
        joined += kCrLf;
    }
    // Without RefuseUnclosed the unclosed record and every line after it are dropped; record may
    // already hold their partial parse, so only the return value tells whether a record was read.
    if (joining && m_refuseUnclosed)
        throw AtRecordLine(CsvError(5, QStringLiteral("ReadNext"),
                                    QStringLiteral("引用符（\"）が閉じられていません。この行から後を読めません。")));
    return false;
}

CsvRecord CsvReader::ReadLineInternal(QStringView text)
{
    // The limit applies to joined records as well, so a quoted field that runs over many lines can
    // reach it.
    if (text.size() > kMaxRecord)
        throw CsvError(6, QStringLiteral("ReadLineInternal"), QStringLiteral("オーバーフローしました。"));
    CsvRecord record;
    // Records of a file are alike: room for as many fields as the last one.
    record.reserve(m_fieldCount);
    // Each record starts at field start; the state left at its end is what quotedFieldOpen() and
    // parserState() read.
    m_state = 1;
    // One buffer for every field of the record; each field is copied out at
    // its exact size.
    QString field;
    field.reserve(64);
    for (const QChar c : text) {
        switch (m_state) {
        case 1: State_FieldStart(field, c); break;
        case 2: State_Unquoted(field, c); break;
        case 3: State_QuoteOpen(field, c); break;
        case 4: State_QuoteAtStart(field, c); break;
        case 5: State_Quoted(field, c); break;
        case 6: State_QuoteInQuoted(field, c); break;
        default: break; // 8: the record ended at a carriage return
        }
        if (m_state == 7) {
            AddField(field, record);
            field.resize(0);
            m_state = 1;
        } else if (m_state == kError) {
            if (!m_ignoreError)
                throw CsvError(5, QStringLiteral("ReadLineInternal"), QStringLiteral("書式が不正です。"));
            // The character that caused the error is dropped: with errors ignored, "\"a\"b" gives
            // the field a and parsing goes on in the unquoted state.
            m_state = 2;
        }
    }
    // Text that ends right after two opening quotes leaves a field of one quote, which AddField
    // stores as empty, so "\"\"" reads as one empty field.
    if (m_state == 4)
        field += QLatin1Char('"');
    AddField(field, record);
    m_fieldCount = record.size();
    return record;
}

// A quote inside an unquoted field opens a quoted section: ab"c" reads as abc.
bool CsvReader::State_Delimiter(QChar c)
{
    if (c == QLatin1Char('\r'))
        m_state = 8;
    else if (c == QLatin1Char(','))
        m_state = 7;
    else if (c == QLatin1Char('"'))
        m_state = 3;
    else
        return false;
    return true;
}

void CsvReader::State_FieldStart(QString &field, QChar c)
{
    if (State_Delimiter(c))
        return;
    m_state = 2;
    field += c;
}

void CsvReader::State_Unquoted(QString &field, QChar c)
{
    if (!State_Delimiter(c))
        field += c;
}

void CsvReader::State_QuoteOpen(QString &field, QChar c)
{
    if (c == QLatin1Char('"')) {
        m_state = 4;
        return;
    }
    m_state = 5;
    field += c;
}

void CsvReader::State_QuoteAtStart(QString &field, QChar c)
{
    // The two quotes that opened the field stand for one literal quote, so ""a reads as "a.
    field += QLatin1Char('"');
    if (State_Delimiter(c))
        return;
    m_state = 2;
    field += c;
}

// Commas and carriage returns are field text here; only a quote leaves the section.
void CsvReader::State_Quoted(QString &field, QChar c)
{
    if (c == QLatin1Char('"')) {
        m_state = 6;
        return;
    }
    field += c;
}

// A doubled quote inside a quoted section is one literal quote; a CR or a comma ends the field;
// anything else is a format error.
void CsvReader::State_QuoteInQuoted(QString &field, QChar c)
{
    if (c == QLatin1Char('\r')) {
        m_state = 8;
        return;
    }
    if (c == QLatin1Char(',')) {
        m_state = 7;
        return;
    }
    if (c == QLatin1Char('"')) {
        m_state = 5;
        field += QLatin1Char('"');
        return;
    }
    m_state = kError;
}

void CsvReader::AddField(const QString &field, CsvRecord &record)
{
    if (field.isEmpty() || (field.size() == 1 && field.front() == QLatin1Char('"')))
        record << QString();
    else
        record << QString(field.constData(), field.size());
}
