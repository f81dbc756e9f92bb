/*
 * Every file dialog goes through one installed FileDialogs pointer, and falls back to a static
 * instance that cancels them all; the recording variant logs each request and answers from its
 * queue.
 */
#include "state/FileDialogs.h"

namespace state {

namespace {

// Without a screen every dialog is cancelled.
class CancelledDialogs : public FileDialogs
{
public:
    FileChoice open(const QString &, const QString &) override { return {}; }
    FileChoice save(const QString &, const QString &, const QString &) override { return {}; }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
};

// Static, so fileDialogs always has an object to return a reference to, even before anything is
// installed.
CancelledDialogs cancelled;
FileDialogs *installed = nullptr;

} // namespace

FileChoice RecordingFileDialogs::open(const QString &title, const QString &filter)
{
    asked.append({QStringLiteral("open"), title, filter, {}});
    return answers.isEmpty() ? FileChoice{} : answers.takeFirst();
}

FileChoice RecordingFileDialogs::save(const QString &title, const QString &filter, const QString &proposed)
{
    asked.append({QStringLiteral("save"), title, filter, proposed});
    return answers.isEmpty() ? FileChoice{} : answers.takeFirst();
}

QString RecordingFileDialogs::input(const QString &title, const QString &prompt, const QString &preset)
{
    asked.append({QStringLiteral("input"), title, prompt, preset});
    // An input box gives its preset back unchanged; the answers queue serves only open and save.
    return preset;
}

FileDialogs &fileDialogs()
{
    return installed ? *installed : cancelled;
}

FileDialogs *setFileDialogs(FileDialogs *dialogs)
{
    FileDialogs *previous = installed;
    installed = dialogs;
    return previous;
}

} // namespace state
