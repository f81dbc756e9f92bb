#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <stdexcept>
#include <string>

class clsVELKORData;

namespace shell {

// What the window and its other views ask of the beam list.
class BeamListView
{
public:
    // Refills the list of the current floor and shows the floor's data.
    virtual void RefreshGirderList(const QString &tabKey) = 0;
    // Work that brings the project's beams to their final state reports each
    // beam (by position, from 1, in order) once it is final.
    using BeamFinal = std::function<void(qint32 position)>;
    // Runs work, then refills the list as RefreshGirderList does; the rows of
    // the beams work reports are built meanwhile, so that a beam reported
    // must not change afterwards. Rows of a work that does not report every
    // beam are built after it, as RefreshGirderList builds them.
    virtual void RefreshGirderListAround(const std::function<void(const BeamFinal &)> &work,
                                         const QString &tabKey) = 0;
    virtual void SelectGirderRow(qint32 girderId) = 0;
    // Makes an opening's row current, its beam expanded.
    virtual void SelectSleeveRow(qint32 sleeveId) = 0;
    // Fills both panels from the working copies for a row of the list.
    virtual void ShowCurrentRow(int row) = 0;
    // Expands a beam's row so that its opening rows show.
    virtual void ExpandGirder(qint32 girderId) = 0;
    // The insert dialog over a second project: 1 when floors were copied.
    virtual int InsertFloors(const clsVELKORData &second, qint32 currentFloorId) = 0;

protected:
    ~BeamListView() = default;
};

// What the window and the row display ask of the study panel.
class StudyPanelView
{
public:
    // The study of the current opening: re-select chooses the model afresh;
    // recheck goes to the neighbours' study; refill rebuilds the adjacent
    // model list. ngText receives the verdict of an NG model shown.
    virtual void ShowSleeveStudy(bool reselect, bool recheck, bool refill, QString &ngText) = 0;
    // Shows the model at a list index of the model combo (-1 none); the
    // working opening takes it.
    virtual void SelectModel(int index) = 0;

protected:
    ~StudyPanelView() = default;
};

// What the row display asks of the placement-zone study.
class ZoneStudyView
{
public:
    virtual void ShowZoneStudy() = 0;

protected:
    ~ZoneStudyView() = default;
};

// What the beam list asks of the opening panel.
class OpeningInputView
{
public:
    // A diameter typed into the list: snapped to the diameter list and taken.
    virtual void TakeTypedDiameter(const QString &text) = 0;

protected:
    ~OpeningInputView() = default;
};

// The one view that carries out a kind of request. A view registers itself
// once, from its constructor; a second view registering while the first
// lives is a wiring fault and throws. A request no view carries is passed
// over by the asker.
template <class View>
class RegisteredView
{
public:
    explicit RegisteredView(const char *what) : m_what(what) {}
    RegisteredView(const RegisteredView &) = delete;
    RegisteredView &operator=(const RegisteredView &) = delete;

    void set(QObject &owner, View &view)
    {
        if (m_owner)
            throw std::logic_error(std::string(m_what) + " of this window is registered already");
        m_owner = &owner;
        m_view = &view;
    }
    // The view, or nullptr while none is registered or it is gone.
    View *get() const { return m_owner ? m_view : nullptr; }

private:
    const char *m_what;
    QPointer<QObject> m_owner;
    View *m_view = nullptr;
};

// The views of the main window that other views ask for something.
struct WindowViews
{
    RegisteredView<BeamListView> beamList{"The beam list"};
    RegisteredView<StudyPanelView> study{"The study panel"};
    RegisteredView<ZoneStudyView> zone{"The placement-zone study"};
    RegisteredView<OpeningInputView> opening{"The opening panel"};
};

} // namespace shell
