#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

namespace controls {

// Calls back when the control it watches loses the focus, as a LostFocus
// handler would; the event goes on to the control.
class FocusOutCall : public QObject
{
public:
    FocusOutCall(QObject *parent, std::function<void()> call) : QObject(parent), m_call(std::move(call)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            m_call();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_call;
};

} // namespace controls
