#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// What a window keeps of its placement between runs, restored while it loads
// and saved when it unloads, in its own section of "Velkor3.ini" (lengths in
// twips).

// The form as the placement reads and sets it.
class PlacedForm
{
public:
    virtual ~PlacedForm() = default;
    virtual QString name() const = 0;
    // 0 none, 2 sizable, 5 sizable tool window take their saved size; the
    // fixed styles keep their designed one.
    virtual int borderStyle() const = 0;
    virtual double top() const = 0;
    virtual double left() const = 0;
    virtual double height() const = 0;
    virtual double width() const = 0;
    virtual void setTop(double v) = 0;
    virtual void setLeft(double v) = 0;
    virtual void setHeight(double v) = 0;
    virtual void setWidth(double v) = 0;
    // 0 normal, 1 minimised, 2 maximised; false when the state is refused.
    virtual int windowState() const = 0;
    virtual bool setWindowState(int state) = 0;
    virtual double screenHeight() const = 0;
    virtual double screenWidth() const = 0;
};

// A top-level QWidget as a PlacedForm.
class WidgetForm : public PlacedForm
{
public:
    WidgetForm(QWidget *widget, int borderStyle) : m_widget(widget), m_borderStyle(borderStyle) {}
    QString name() const override;
    int borderStyle() const override { return m_borderStyle; }
    double top() const override;
    double left() const override;
    double height() const override;
    double width() const override;
    void setTop(double v) override;
    void setLeft(double v) override;
    void setHeight(double v) override;
    void setWidth(double v) override;
    int windowState() const override;
    bool setWindowState(int state) override;
    double screenHeight() const override;
    double screenWidth() const override;

private:
    QWidget *m_widget;
    int m_borderStyle;
};

namespace zKVForm {

// Restores the placement: the saved size for sizable forms, the saved top and
// left only when the screen has the size it had at the save (else centred),
// a corner off the screen to 0, a minimised state as normal. An empty file
// means "<program>.ini", an empty section the form's name; default sizes of 0
// the present ones, default top and left of -1 centred. Leaves gobjIni bound
// to the file and section.
void LoadFormPos(PlacedForm &form, const QString &file, const QString &section, std::int32_t defaultHeight,
                 std::int32_t defaultWidth, std::int32_t defaultTop, std::int32_t defaultLeft);

// Saves the screen size, the normal placement (only while the form is in its
// normal state, so a maximised close keeps it) and the state.
void SaveFormPos(PlacedForm &form, const QString &file, const QString &section);

} // namespace zKVForm

// The least and largest size the user may drag the main window to, twips
// (0: the window system's own limit).
class clsTrackManage
{
public:
    std::int32_t TrackMinWidth = 0;
    std::int32_t TrackMinHeight = 0;
    std::int32_t TrackMaxWidth = 0;
    std::int32_t TrackMaxHeight = 0;

    // Gives the window its limits.
    void apply(QWidget *window) const;
};

class QDialog;

namespace controls {

// The width the window system needs to show a window's whole title: the
// caption in bold and room for the icon and the close button, pixels.
int TitleWidth(const QWidget &window);

// A dialog of a fixed size: no resizing, no minimise or maximise button,
// and at least as wide as its title needs. The size is fixed when it is
// first shown (as laid out, or as set); content shown later may widen it.
void FixDialogSize(QDialog &dialog);

} // namespace controls

namespace zKVShowForm {

// Shows form over owner (disabled meanwhile) and returns once the form is
// gone (closed with delete-on-close, or destroyed); the owner is enabled
// and raised again.
void ShowFormWait(QWidget *form, QWidget *owner);

} // namespace zKVShowForm

namespace zPBWordOpe {

// The upper and lower 16 bits of a 32-bit value as signed 16-bit numbers.
std::int16_t HiWord(std::int32_t value);
std::int16_t LoWord(std::int32_t value);

} // namespace zPBWordOpe

namespace modAvel {

// Closes the window; a failure does nothing.
void UnloadFormSafe(QWidget *form);
// Closes every other top-level window of the program whose name differs from
// the given one's, the last opened first.
void UnloadOtherForms(QWidget *form);

} // namespace modAvel
