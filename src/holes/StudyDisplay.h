#pragma once

#include "engine/RingCheckResult.h"
#include "holes/CapacityDiagram.h"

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

// The study of the current opening, as the last study left it. Candidate
// arrays count from 1; entry 0 is the empty candidate that stands for "no
// model", so a list index of -1 reads zeros and empty texts.
struct StudyState
{
    int CandCount = 0;
    double CandSize = 0;
    QVector<quint8> CandType{0};
    QVector<quint8> CandCode{0};
    QVector<quint8> CandSubCode{0};
    QStringList CandMark{QString()};
    QVector<RingCheckResult> CandResult{RingCheckResult{}};
    QVector<RingCheckResult> ZoneResult1{RingCheckResult{}};
    QVector<RingCheckResult> ZoneResult2{RingCheckResult{}};
    QVector<RingCheckResult> LeftZoneResult{RingCheckResult{}};
    QVector<RingCheckResult> RightZoneResult{RingCheckResult{}};
    QString NGName;
    quint8 NGCode = 0;
    quint8 WebRank = 0;
    QStringList ERange1{QString()};
    QStringList ERange2{QString()};
    bool ERange1Flag = false;
    int Provisional = 0;
    bool InEndZone = false;
    QVector<int> CandOrder{0};
    RingCheckResult Result; // of the model shown
};

// Judgement colours of a box: 1 OK (light cyan), 2 NG (white on red), any
// other code no judgement (pale green).
void SetJudgeColor(QLineEdit *box, int code);

// The study panel of the main window: the model combo, the verdict and
// hole-size boxes, the design stresses with the capacities and their five
// judgements, and the capacity diagram. Lives as a child of the window.
class StudyDisplay : public QObject
{
    Q_OBJECT
public:
    explicit StudyDisplay(frmMain &window);
    ~StudyDisplay() override;

    // The study of the current opening: re-select chooses the model afresh;
    // recheck goes to the neighbours' study; refill rebuilds the adjacent
    // model list. ngText receives the verdict of an NG model shown.
    void ShowSleeveStudy(bool reselect, bool recheck, bool refill, QString &ngText);
    // A model chosen in the combo goes into the working opening.
    void cboVelkorType_Click();
    // The re-selection button: the model afresh, unless the opening is locked.
    void cmdReselect_Click();
    // Opens the enlarged diagram of the opening shown.
    void pic耐力図_Click();

    const StudyState &state() const { return m_study; }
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
    void run();
    void fillModels(bool reselect);
    bool passes(int k, bool reselect) const;
    int shownCandidate() const;
    void resetAssignment();
    void giveNGNumberAndStore();
    void setReselectButtons();
    void showVerdicts();
    void takeStresses();
    void showHoleSize();
    void showStressBoxes();
    void showCapacities();
    void refillAdjacentModels();
    void lateOverrides();
    void selectModel(int index);
    bool pitchFails(QString &text) const;

    frmMain &m_window;
    StudyState m_study;
    DiagramPicture *m_picture = nullptr;
    std::unique_ptr<CapacityDiagram> m_diagram;
    QCheckBox *m_figView = nullptr;
    QLabel *m_subInfo = nullptr;
    QLabel *m_provisionalLabel = nullptr;
    QLabel *m_use[5] = {};
    int m_loadCriterion = 0; // of the result whose load was taken, 0 none
};

// Gives the window its study display.
StudyDisplay *AttachStudyDisplay(frmMain &window);

} // namespace holes
