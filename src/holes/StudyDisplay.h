#pragma once

#include "engine/RingCheckResult.h"
#include "holes/CapacityDiagram.h"
#include "holes/StudyView.h"
#include "shell/WindowViews.h"

#include <QObject>
#include <QStringList>
#include <QVector>

#include <memory>

class DiagramPicture;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmMain;

namespace holes {

// Judgement colours of a box: 1 OK (light cyan), 2 NG (white on red), any
// other code no judgement (pale green).
void SetJudgeColor(QLineEdit *box, int code);
// The colours of a box by its code in the study view.
void SetBoxColour(QLineEdit *box, BoxColour colour);

// The study panel of the main window: the model combo, the verdict and
// hole-size boxes, the design stresses with the capacities and their five
// judgements, and the capacity diagram. Lives as a child of the window and
// studies the current opening again whenever a stored change in the
// capacity-diagram mode asks for it.
class StudyDisplay : public QObject, public shell::StudyPanelView
{
    Q_OBJECT
public:
    explicit StudyDisplay(frmMain &window);
    ~StudyDisplay() override;

    void ShowSleeveStudy(bool reselect, bool recheck, bool refill, QString &ngText) override;
    void SelectModel(int index) override;
    // A model chosen in the combo goes into the working opening.
    void cboVelkorType_Click();
    // The re-selection button: the model afresh, unless the opening is locked.
    void cmdReselect_Click();
    // Opens the enlarged diagram of the opening shown.
    void pic耐力図_Click();

    // The view of the last study shown.
    const StudyView &view() const { return m_view; }
    QLineEdit *box(const QString &name) const;
    DiagramPicture *picture() const { return m_picture; }
    CapacityDiagram &diagram() { return *m_diagram; }

    // The verdict of a candidate (the evaluation's rule).
    static bool JudgeResultOK(const RingCheckResult &result);
    // "" for count 0, else prefix, "※" when marked, the numbers joined by ",".
    static QString Make_NoteList(int count, const QVector<quint8> &numbers, const QString &prefix, bool mark);
    // The text cut before its first "※".
    static QString StripNoteMark(const QString &text);
    static bool HasTypeCode(int count, const QVector<quint8> &codes, quint8 code);
    // "#####0.0".
    static QString FormatResult(double value);

private:
    void buildPanel();
    void clearStudy();
    // The study proper, while the window is held busy.
    void runStudy(bool reselect, bool recheck, bool refill, QString &ngText);
    // Chooses the model shown and assigns it; returns its place, 0 none.
    int fillModels(bool reselect);
    int shownCandidate() const;
    void selectModel(int place);
    void bind(const StudyView &view);
    void refillAdjacentModels();
    // The note under the study, after the study is done.
    void showNotes();
    void drawDiagram(const GirderRecord &girder, const SleeveRecord &sleeve);

    frmMain &m_window;
    StudyView m_view;
    DiagramPicture *m_picture = nullptr;
    std::unique_ptr<CapacityDiagram> m_diagram;
    QCheckBox *m_figView = nullptr;
    QLabel *m_subInfo = nullptr;
    QLabel *m_provisionalLabel = nullptr;
    QLabel *m_use[5] = {};
};

// Gives the window its study display.
StudyDisplay *AttachStudyDisplay(frmMain &window);

} // namespace holes
