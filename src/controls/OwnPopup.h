#pragma once

#include <QWidget>

namespace controls {

// Whether `widget` is `control` or a part of it, its popups included: a list
// box's list is a window of its own, parented to the box, that takes the focus
// as it opens and gives it back as it closes. The focus moving there has not
// left the control.
inline bool WithinControl(const QWidget *control, const QWidget *widget)
{
    // Followed past window borders, which QWidget::isAncestorOf stops at.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == control)
            return true;
    }
    return false;
}

} // namespace controls
