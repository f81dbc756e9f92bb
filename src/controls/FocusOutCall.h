#pragma once

#include "controls/OwnPopup.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QObject>

#include <functional>

namespace controls {

// Calls back when the control it watches loses the focus, as a LostFocus
// handler would; the event goes on to the control. A popup taking the focus
// (the control's own list, a context menu) is no loss: the control has it
// again when the popup closes, and until then the user has neither picked
// nor left.
class FocusOutCall : public QObject
{
public:
    FocusOutCall(QObject *parent, std::function<void()> call) : QObject(parent), m_call(std::move(call)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason
            && !WithinControl(qobject_cast<QWidget *>(watched), QApplication::focusWidget()))
            m_call();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_call;
};

} // namespace controls
