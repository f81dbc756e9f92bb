#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace state {

// The answer of a file dialog: the chosen path ("" when cancelled) and the
// number (from 1) of the filter in force, 0 when none of them.
struct FileChoice
{
    QString path;
    int filter = 0;
};

// Where the program's file dialogs and input boxes go. Filters are given as
// "text|pattern|text|pattern|". The windows install dialogs on the screen;
// tests install a RecordingFileDialogs; without either, every dialog is
// cancelled.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    virtual FileChoice open(const QString &title, const QString &filter) = 0;
    // proposed: the path the dialog starts with ("" none).
    virtual FileChoice save(const QString &title, const QString &filter, const QString &proposed = {}) = 0;
    // An input box with a preset answer; gives the answer.
    virtual QString input(const QString &title, const QString &prompt, const QString &preset) = 0;
};

// Answers from queues and keeps what was asked.
class RecordingFileDialogs : public FileDialogs
{
public:
    struct Asked
    {
        QString kind; // "open", "save" or "input"
        QString title;
        QString text; // the filter, or the prompt of an input box
        QString preset; // an input box's preset answer, a save dialog's proposed path
    };

    QList<Asked> asked;
    QList<FileChoice> answers; // taken in order by open and save; then cancelled

    FileChoice open(const QString &title, const QString &filter) override;
    FileChoice save(const QString &title, const QString &filter, const QString &proposed = {}) override;
    QString input(const QString &title, const QString &prompt, const QString &preset) override;
};

FileDialogs &fileDialogs();
// Installs dialogs (not owned); nullptr cancels every dialog. Gives the
// dialogs installed before.
FileDialogs *setFileDialogs(FileDialogs *dialogs);

class ScopedFileDialogs
{
public:
    explicit ScopedFileDialogs(FileDialogs &dialogs) : m_previous(setFileDialogs(&dialogs)) {}
    ~ScopedFileDialogs() { setFileDialogs(m_previous); }
    ScopedFileDialogs(const ScopedFileDialogs &) = delete;
    ScopedFileDialogs &operator=(const ScopedFileDialogs &) = delete;

private:
    FileDialogs *m_previous;
};

} // namespace state
