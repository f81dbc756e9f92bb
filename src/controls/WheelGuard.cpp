/*
 * Implements the wheel guard as one event filter on the application object. At construction and on
 * each Polish event it moves combo and spin boxes from wheel focus to strong focus. A wheel event
 * over an unfocused box, or over its direct child such as its text field, is swallowed. When a
 * scroll area encloses the box within its window, the event is sent again to that area's viewport
 * at the same global position.
 */
#include "controls/WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

namespace controls {

namespace {

bool isGuardedBox(const QObject *o)
{
    return qobject_cast<const QComboBox *>(o) || qobject_cast<const QAbstractSpinBox *>(o);
}

// The box a wheel over this widget would turn: the box itself, or the box
// whose text field it is.
QWidget *boxUnder(QObject *o)
{
    auto *w = qobject_cast<QWidget *>(o);
    if (!w)
        return nullptr;
    if (isGuardedBox(w))
        return w;
    QWidget *parent = w->parentWidget();
    // Only a direct child counts, and only if it is not a window of its own.
    return !w->isWindow() && parent && isGuardedBox(parent) ? parent : nullptr;
}

// The viewport of the nearest scroll area around the widget.
QWidget *scrollingPanelOf(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            return area->viewport();
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool holdsFocus(const QWidget *box)
{
    const QWidget *focus = QApplication::focusWidget();
    // The box counts as focused when it or a widget inside it has the focus; with no focus widget
    // at all, it does not.
    return focus && (box->hasFocus() || box->isAncestorOf(focus));
}

class WheelGuard : public QObject
{
public:
    explicit WheelGuard(QObject *parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("WheelGuard"));
        for (QWidget *w : QApplication::allWidgets())
            takeFocusByClickOnly(w);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            takeFocusByClickOnly(watched);
            return false;
        }
        if (event->type() != QEvent::Wheel)
            return false;
        QWidget *box = boxUnder(watched);
        if (!box || holdsFocus(box))
            return false;
        if (QWidget *panel = scrollingPanelOf(box)) {
            const auto *wheel = static_cast<QWheelEvent *>(event);
            // The local position is computed again for the viewport; the deltas, buttons,
            // modifiers, phase, source and device are copied.
            QWheelEvent moved(panel->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                              wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                              wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
            QCoreApplication::sendEvent(panel, &moved);
        }
        // The event is consumed even without a scroll area, so the box never turns.
        return true;
    }

private:
    static void takeFocusByClickOnly(QObject *o)
    {
        auto *w = qobject_cast<QWidget *>(o);
        // Only wheel focus is changed; a box with any other policy keeps it.
        if (w && isGuardedBox(w) && w->focusPolicy() == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
    }
};

} // namespace

void InstallWheelGuard()
{
    QCoreApplication *app = QCoreApplication::instance();
    // The named direct child marks a guard already installed; without an application nothing is
    // installed.
    if (!app || app->findChild<QObject *>(QStringLiteral("WheelGuard"), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new WheelGuard(app));
}

} // namespace controls
