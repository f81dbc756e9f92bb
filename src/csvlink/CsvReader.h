#pragma once

#include "core/TextFile.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <stdexcept>

// The one CSV reader of the program: records as ordered lists of field
// texts, read from a CP932 text file. Its field parser is a small state
// machine whose few departures from common CSV (a quote inside an unquoted
// field opens a quoted section, a field of one quote is empty, a character
// after a closing quote is a format error) are what the data-link files
// rely on.
class CsvError : public std::runtime_error
{
public:
    CsvError(int number, QString source, QString text);
    int number() const { return m_number; }
    QString source() const { return m_source; }
    QString text() const { return m_text; }

private:
    int m_number;
    QString m_source;
    QString m_text;
};

using CsvRecord = QStringList;

class CsvReader
{
public:
    CsvReader() = default;
    ~CsvReader() { CloseStream(); }
    CsvReader(const CsvReader &) = delete;
    CsvReader &operator=(const CsvReader &) = delete;

    QString FilePath() const { return m_path; }
    bool HasHeader() const { return m_hasHeader; }
    bool IgnoreError() const { return m_ignoreError; }
    void setIgnoreError(bool ignore) { m_ignoreError = ignore; }
    // When true, a record whose quoted field never closes fails the read
    // (error 5) instead of being dropped with every line after it: a reader
    // that refuses a damaged file sets it.
    bool RefuseUnclosed() const { return m_refuseUnclosed; }
    void setRefuseUnclosed(bool refuse) { m_refuseUnclosed = refuse; }
    // True when no text remains; fails without an open stream.
    bool EndOfStream() const;

    // Opens the file for reading; false (and no stream) when it cannot be
    // read or holds bytes that are no CP932 character.
    bool OpenStream(const QString &stFilePath);
    // Why the last OpenStream failed, in the user's words; empty after one
    // that succeeded.
    QString OpenFailure() const { return m_openFailure; }
    void CloseStream();
    // The errors of the reads below name the line of the record in hand.
    CsvRecord ReadHeader();
    // One record, joining physical lines while a quoted field is open. A
    // read past the end of the text is an error.
    CsvRecord ReadLine();
    // Every remaining record; empty pieces between CR LF pairs are skipped.
    QVector<CsvRecord> ReadToEnd();
    // The next record as ReadToEnd reads them, one at a time, so that a long
    // file is never held twice: false when none is left. A record whose
    // quoted field is still open at the end of the text is not returned.
    bool ReadNext(CsvRecord &record);
    // The line (from 1, lines ended by CR LF) on which the record last
    // returned began.
    qsizetype RecordLine() const { return m_recordLine; }
    // The error e of the record last returned, its line put before its text.
    CsvError AtRecordLine(const CsvError &e) const;
    // How many lines are left to read: room for the records to come.
    qsizetype LinesLeft() const;

    // The parser on the text of one record; the state it ended in is kept.
    CsvRecord ReadLineInternal(QStringView text);
    int parserState() const { return m_state; }

private:
    // A line end, comma or quote moves the state on; true when c was one.
    bool State_Delimiter(QChar c);
    void State_FieldStart(QString &field, QChar c);
    void State_Unquoted(QString &field, QChar c);
    void State_QuoteOpen(QString &field, QChar c);
    void State_QuoteAtStart(QString &field, QChar c);
    void State_Quoted(QString &field, QChar c);
    void State_QuoteInQuoted(QString &field, QChar c);
    static void AddField(const QString &field, CsvRecord &record);
    // The next physical line, without its CR LF; only when text remains.
    QStringView NextLine();
    // The parser on the record that began at RecordLine(), its errors naming that line.
    CsvRecord ParseRecord(QStringView text);
    void requireStream() const;
    bool quotedFieldOpen() const { return m_state == 3 || m_state == 5; }

    QString m_path;
    bool m_hasHeader = false;
    bool m_ignoreError = false;
    bool m_refuseUnclosed = false;
    bool m_open = false;
    QString m_openFailure;
    QString m_text;       // the decoded file
    qsizetype m_at = 0;   // where reading goes on
    qsizetype m_line = 0; // lines read so far
    qsizetype m_recordLine = 0;
    qsizetype m_fieldCount = 0; // of the last record, room for the next
    int m_state = 1;
};
