#include "csvlink/CsvReader.h"

#include "core/TextFile.h"

namespace {

constexpr int kError = 255;
const QString kCrLf = QStringLiteral("\r\n");
// The parser counts characters in 16 bits.
constexpr qsizetype kMaxRecord = 32767;

} // namespace

CsvError::CsvError(int number, QString source, QString text)
    : std::runtime_error(text.toStdString()), m_number(number), m_source(std::move(source)), m_text(std::move(text))
{
}

bool CsvReader::OpenStream(const QString &stFilePath)
{
    m_path = stFilePath;
    QString text;
    if (core::TextFile::readText(stFilePath, text) != core::FileStatus::Ok) {
        CloseStream();
        return false;
    }
    m_text = text;
    m_at = 0;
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

CsvRecord CsvReader::ReadLine()
{
    requireStream();
    QString acc;
    for (;;) {
        if (m_at >= m_text.size())
            throw CsvError(62, QStringLiteral("ReadLine"), QStringLiteral("ファイルの終わりを超えて読み込もうとしました。"));
        qsizetype end = m_text.indexOf(kCrLf, m_at);
        if (end < 0)
            end = m_text.size();
        acc += QStringView(m_text).mid(m_at, end - m_at);
        m_at = std::min(m_text.size(), end + 2);
        CsvRecord record = ReadLineInternal(acc);
        if (!quotedFieldOpen())
            return record;
        acc += kCrLf;
    }
}

QVector<CsvRecord> CsvReader::ReadToEnd()
{
    requireStream();
    QVector<CsvRecord> records;
    const QString rest = m_text.mid(m_at);
    m_at = m_text.size();
    QString acc;
    for (const QString &piece : rest.split(kCrLf)) {
        if (piece.isEmpty())
            continue;
        acc += piece;
        CsvRecord record = ReadLineInternal(acc);
        if (quotedFieldOpen()) {
            acc += kCrLf;
            continue;
        }
        records << record;
        acc.clear();
    }
    return records;
}

CsvRecord CsvReader::ReadLineInternal(const QString &text)
{
    if (text.size() > kMaxRecord)
        throw CsvError(6, QStringLiteral("ReadLineInternal"), QStringLiteral("オーバーフローしました。"));
    CsvRecord record;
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
            m_state = 2;
        }
    }
    if (m_state == 4)
        field += QLatin1Char('"');
    AddField(field, record);
    return record;
}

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
    field += QLatin1Char('"');
    if (State_Delimiter(c))
        return;
    m_state = 2;
    field += c;
}

void CsvReader::State_Quoted(QString &field, QChar c)
{
    if (c == QLatin1Char('"')) {
        m_state = 6;
        return;
    }
    field += c;
}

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
