/*
 * Routes every message box of the program through one replaceable sink held in a file-local
 * pointer. messageSink() gives the installed sink, or a function-local stderr sink when none is
 * installed, and ShowMessage forwards to it. setMessageSink swaps the pointer and returns the old
 * one, which is how ScopedMessageSink puts the previous sink back. The stderr sink prints one line
 * per message and declines, while the recording sink stores each message and answers from its
 * queue.
 */
#include "state/MessageSink.h"

#include <QCoreApplication>

#include <cstdio>

namespace state {

namespace {

// Not owned; nullptr selects the stderr fallback in messageSink().
MessageSink *installedSink = nullptr;

} // namespace

int StderrMessageSink::show(const QString &title, const QString &text, MessageIcon,
                            MessageButtons buttons)
{
    // The line is converted to the local 8-bit encoding before it is written to stderr; the icon
    // is not printed.
    const QByteArray line = (title + QStringLiteral(": ") + text + QLatin1Char('\n')).toLocal8Bit();
    std::fputs(line.constData(), stderr);
    switch (buttons) {
    case MessageButtons::Ok:
        return vbOK;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return vbCancel;
    case MessageButtons::YesNo:
        return vbNo;
    }
    // Reached only for a buttons value outside the four enumerators.
    return vbCancel;
}

int RecordingMessageSink::show(const QString &title, const QString &text, MessageIcon icon,
                               MessageButtons buttons)
{
    messages.append({title, text, icon, buttons});
    if (buttons == MessageButtons::Ok)
        return vbOK;
    // Once the queue is empty every later question gets defaultAnswer: with answers {vbYes}, two
    // YesNo boxes answer vbYes and then vbNo.
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

QStringList RecordingMessageSink::texts() const
{
    QStringList result;
    for (const Message &m : messages)
        result.append(m.text);
    return result;
}

MessageSink &messageSink()
{
    // Created on first use and kept for the rest of the program, so the returned reference stays
    // valid.
    static StderrMessageSink fallback;
    return installedSink ? *installedSink : fallback;
}

MessageSink *setMessageSink(MessageSink *sink)
{
    MessageSink *previous = installedSink;
    installedSink = sink;
    return previous;
}

QString ApplicationTitle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Velkor3") : name;
}

int ShowMessage(const QString &title, const QString &text, MessageIcon icon, MessageButtons buttons)
{
    return messageSink().show(title, text, icon, buttons);
}

} // namespace state
