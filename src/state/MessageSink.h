#pragma once

#include <QList>
#include <QString>

// Answers of a message box, as callers compare them.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

namespace state {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// Where the program's message boxes go. The windows install boxes on the
// screen; tests install a RecordingMessageSink; without either, messages go
// to stderr (StderrMessageSink).
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    // Shows text under title and gives the answer: vbOK, vbCancel, vbYes or vbNo.
    virtual int show(const QString &title, const QString &text, MessageIcon icon,
                     MessageButtons buttons) = 0;
};

// Writes every message to stderr and answers as a user who declines would:
// No to a question, Cancel where there is one, OK otherwise.
class StderrMessageSink : public MessageSink
{
public:
    int show(const QString &title, const QString &text, MessageIcon icon,
             MessageButtons buttons) override;
};

// Keeps every message and answers as told: questions take the queued answers
// in order, then defaultAnswer; a box with the OK button alone answers vbOK
// without using the queue.
class RecordingMessageSink : public MessageSink
{
public:
    struct Message {
        QString title;
        QString text;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
    };

    QList<Message> messages;
    QList<int> answers;
    int defaultAnswer = vbNo;

    int show(const QString &title, const QString &text, MessageIcon icon,
             MessageButtons buttons) override;

    // The texts shown so far, in order.
    QStringList texts() const;
};

// The sink in force (the stderr sink when none was installed).
MessageSink &messageSink();

// Installs sink (not owned; it must outlive its use); nullptr returns to the
// stderr sink. Gives the sink installed before.
MessageSink *setMessageSink(MessageSink *sink);

// Installs a sink for the lifetime of the object and puts the previous one
// back afterwards.
class ScopedMessageSink
{
public:
    explicit ScopedMessageSink(MessageSink &sink) : m_previous(setMessageSink(&sink)) {}
    ~ScopedMessageSink() { setMessageSink(m_previous); }
    ScopedMessageSink(const ScopedMessageSink &) = delete;
    ScopedMessageSink &operator=(const ScopedMessageSink &) = delete;

private:
    MessageSink *m_previous;
};

// The application's own title, which the few boxes not titled with
// gstrSystemName show (the catalogue loader's failures). It is the
// application name when one is set, else "Velkor3".
QString ApplicationTitle();

// Shows one message through the sink in force.
int ShowMessage(const QString &title, const QString &text, MessageIcon icon, MessageButtons buttons);

} // namespace state
