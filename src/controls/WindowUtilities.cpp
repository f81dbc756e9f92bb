/*
 * Gathers window helpers measured in twips. WidgetForm adapts a QWidget to the placement interface
 * that LoadFormPos and SaveFormPos use with the global ini object, which bind points at a file and
 * section before each read or write. The file also holds track size limits, a filter that fixes a
 * dialog's size, a show that waits for a form's destruction with its owner disabled, the split of
 * a 32-bit value into 16-bit words, and the closing of forms.
 */
#include "controls/WindowUtilities.h"

#include "controls/Twips.h"
#include "state/Globals.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

QString WidgetForm::name() const
{
    return m_widget->objectName();
}

// The frame's corner, where move() puts it back: the corner of the client
// area would bring the window back lower by its caption every time.
double WidgetForm::top() const
{
    return controls::toTwips(m_widget->pos().y());
}

double WidgetForm::left() const
{
    return controls::toTwips(m_widget->pos().x());
}

double WidgetForm::height() const
{
    return controls::toTwips(m_widget->height());
}

double WidgetForm::width() const
{
    return controls::toTwips(m_widget->width());
}

void WidgetForm::setTop(double v)
{
    // Moves the frame and keeps the other coordinate; setLeft does the same for x.
    m_widget->move(m_widget->x(), controls::toPixels(v));
}

void WidgetForm::setLeft(double v)
{
    m_widget->move(controls::toPixels(v), m_widget->y());
}

// Height and width are the widget's own size without the frame, unlike top and left.
void WidgetForm::setHeight(double v)
{
    m_widget->resize(m_widget->width(), controls::toPixels(v));
}

void WidgetForm::setWidth(double v)
{
    m_widget->resize(controls::toPixels(v), m_widget->height());
}

// 0 is normal, 1 minimised and 2 maximised; minimised wins when both flags are set.
int WidgetForm::windowState() const
{
    const Qt::WindowStates s = m_widget->windowState();
    if (s & Qt::WindowMinimized)
        return 1;
    if (s & Qt::WindowMaximized)
        return 2;
    return 0;
}

bool WidgetForm::setWindowState(int state)
{
    switch (state) {
    case 0: m_widget->setWindowState(Qt::WindowNoState); return true;
    case 1: m_widget->setWindowState(Qt::WindowMinimized); return true;
    case 2: m_widget->setWindowState(Qt::WindowMaximized); return true;
    // Any other value changes nothing and returns false, and LoadFormPos then centres the form.
    default: return false;
    }
}

double WidgetForm::screenHeight() const
{
    const QScreen *screen = m_widget->screen();
    // The result is 0 when the widget has no screen.
    return screen ? controls::toTwips(screen->geometry().height()) : 0.0;
}

double WidgetForm::screenWidth() const
{
    const QScreen *screen = m_widget->screen();
    return screen ? controls::toTwips(screen->geometry().width()) : 0.0;
}

namespace zKVForm {

namespace {

void bind(PlacedForm &form, const QString &file, const QString &section)
{
    // An empty file name falls back to the application name plus .ini, and an empty section to the
    // form's object name.
    gobjIni.setPrpFileName(file.isEmpty() ? QCoreApplication::applicationName() + QStringLiteral(".ini") : file);
    gobjIni.setPrpSecName(section.isEmpty() ? form.name() : section);
}

double halfEven(double v)
{
    // Example: 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and 4.
    return std::nearbyint(v); // the default rounding mode: ties to even
}

} // namespace

void LoadFormPos(PlacedForm &form, const QString &file, const QString &section, std::int32_t defaultHeight,
                 std::int32_t defaultWidth, std::int32_t defaultTop, std::int32_t defaultLeft)
{
    // A default of 0 takes the form's current size, rounded to whole twips.
    const double height = defaultHeight == 0 ? std::round(form.height()) : defaultHeight;
    const double width = defaultWidth == 0 ? std::round(form.width()) : defaultWidth;
    bind(form, file, section);
    const double screenH = std::round(form.screenHeight());
    const double screenW = std::round(form.screenWidth());
    const auto centre = [&] {
        form.setTop(halfEven(screenH / 2 - form.height() / 2));
        form.setLeft(halfEven(screenW / 2 - form.width() / 2));
        form.setWindowState(0);
    };
    // The saved screen size defaults to the current one, so a missing entry counts as a match.
    const double savedH = gobjIni.Read_Int(QStringLiteral("ScreenHeight"), std::int32_t(screenH));
    const double savedW = gobjIni.Read_Int(QStringLiteral("ScreenWidth"), std::int32_t(screenW));
    const int style = form.borderStyle();
    // The size is read back only for border styles 0, 2 and 5; forms of other styles keep their
    // size.
    if (style == 0 || style == 2 || style == 5) {
        form.setHeight(gobjIni.Read_Int(QStringLiteral("Height"), std::int32_t(height)));
        form.setWidth(gobjIni.Read_Int(QStringLiteral("Width"), std::int32_t(width)));
    }
    // A default of -1 centres on the screen using the size just read. Example: a screen 11520 high
    // and a form 4500 high give 5760 − 2250 = 3510.
    const double defTop = defaultTop == -1 ? halfEven(screenH / 2 - form.height() / 2) : defaultTop;
    const double defLeft = defaultLeft == -1 ? halfEven(screenW / 2 - form.width() / 2) : defaultLeft;
    double top = defTop;
    double left = defLeft;
    // The saved position is used only on a screen of the size it was saved on; otherwise the
    // defaults apply.
    if (screenH == savedH && screenW == savedW) {
        top = gobjIni.Read_Int(QStringLiteral("Top"), std::int32_t(defTop));
        left = gobjIni.Read_Int(QStringLiteral("Left"), std::int32_t(defLeft));
    }
    // A coordinate below 0 or past the screen size becomes 0; only the corner is checked, not the
    // far edges.
    if (top < 0 || top > screenH)
        top = 0;
    if (left < 0 || left > screenW)
        left = 0;
    form.setTop(top);
    form.setLeft(left);
    int state = gobjIni.Read_Int(QStringLiteral("WindowState"), form.windowState());
    // A saved minimised state comes back as normal.
    if (state == 1)
        state = 0;
    // An unknown state centres the form and sets it normal, replacing the position just set.
    if (!form.setWindowState(state))
        centre();
}

void SaveFormPos(PlacedForm &form, const QString &file, const QString &section)
{
    bind(form, file, section);
    gobjIni.Write_Value(QStringLiteral("ScreenHeight"), form.screenHeight());
    gobjIni.Write_Value(QStringLiteral("ScreenWidth"), form.screenWidth());
    const int state = form.windowState();
    // Position and size are saved only in the normal state, so a maximised window keeps its last
    // normal placement.
    if (state == 0) {
        gobjIni.Write_Value(QStringLiteral("Top"), form.top());
        gobjIni.Write_Value(QStringLiteral("Left"), form.left());
        gobjIni.Write_Value(QStringLiteral("Height"), form.height());
        gobjIni.Write_Value(QStringLiteral("Width"), form.width());
    }
    // A minimised state is saved as normal.
    gobjIni.Write_Value(QStringLiteral("WindowState"), state == 1 ? 0 : state);
}

} // namespace zKVForm

void clsTrackManage::apply(QWidget *window) const
{
    // A limit of 0 or less means none; when only one minimum dimension is set, the other becomes 0
    // pixels, while an unset maximum becomes QWIDGETSIZE_MAX.
    if (TrackMinWidth > 0 || TrackMinHeight > 0)
        window->setMinimumSize(controls::toPixels(TrackMinWidth), controls::toPixels(TrackMinHeight));
    if (TrackMaxWidth > 0 || TrackMaxHeight > 0)
        window->setMaximumSize(TrackMaxWidth > 0 ? controls::toPixels(TrackMaxWidth) : QWIDGETSIZE_MAX,
                               TrackMaxHeight > 0 ? controls::toPixels(TrackMaxHeight) : QWIDGETSIZE_MAX);
}

namespace controls {

namespace {

// Fixes the dialog's size when it is first shown, at least what its layout
// asks and its title needs; content shown later may widen it, never shrink it.
class FixedSize : public QObject
{
public:
    explicit FixedSize(QDialog &dialog) : QObject(&dialog) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        // Runs on the first Show, then on each LayoutRequest after it; the parent() check ignores
        // any other object the filter may watch.
        const bool first = event->type() == QEvent::Show && !m_fixed;
        if (dialog && watched == parent() && (first || (event->type() == QEvent::LayoutRequest && m_fixed))) {
            QSize size = dialog->size();
            if (const QLayout *layout = dialog->layout())
                size = size.expandedTo(layout->totalSizeHint());
            size.setWidth(std::max(size.width(), TitleWidth(*dialog)));
            dialog->setFixedSize(size);
            m_fixed = true;
        }
        return false;
    }

private:
    bool m_fixed = false;
};

} // namespace

int TitleWidth(const QWidget &window)
{
    QFont caption = window.font();
    caption.setBold(true);
    // Example: a title 200 pixels wide in a font 16 pixels high gives 240 + 96 = 336.
    const QFontMetrics metrics(caption);
    // The window system's caption font may be larger; its buttons take the rest.
    return metrics.horizontalAdvance(window.windowTitle()) * 6 / 5 + 6 * metrics.height();
}

void FixDialogSize(QDialog &dialog)
{
    // The flags keep only the title and the close button; the last hint asks Windows for a frame
    // that does not resize.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint);
    // The filter is a child of the dialog and is deleted with it.
    dialog.installEventFilter(new FixedSize(dialog));
}

} // namespace controls

namespace zKVShowForm {

void ShowFormWait(QWidget *form, QWidget *owner)
{
    // The loop quits only on the form's destruction, so it runs only if the form still exists
    // after show.
    QPointer<QWidget> shown(form);
    QEventLoop loop;
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Closing the form deletes it, and that quits the loop.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    if (owner)
        owner->setEnabled(false);
    if (shown)
        loop.exec();
    // The owner is enabled and raised only after the form is gone, whatever its state was before.
    if (owner) {
        owner->setEnabled(true);
        owner->raise();
    }
}

} // namespace zKVShowForm

namespace zPBWordOpe {

std::int16_t HiWord(std::int32_t value)
{
    // Example: 0x12345678 gives 0x1234, and 0xFFFF0000 gives -1.
    return std::int16_t(std::uint16_t((std::uint32_t(value) >> 16) & 0xFFFF));
}

std::int16_t LoWord(std::int32_t value)
{
    // A low word above 0x7FFF comes back negative: 0x00008000 gives -32768.
    return std::int16_t(std::uint16_t(std::uint32_t(value) & 0xFFFF));
}

} // namespace zPBWordOpe

namespace modAvel {

void UnloadFormSafe(QWidget *form)
{
    if (form)
        form->close();
}

void UnloadOtherForms(QWidget *form)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Closes top-level widgets from the last one back, only visible ones whose object name differs
    // from the form's, so windows that share its name stay open; the form must not be null.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget *w = *it;
        if (w != form && w->isVisible() && w->objectName() != form->objectName())
            w->close();
    }
}

} // namespace modAvel
