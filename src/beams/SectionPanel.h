#pragma once

#include <QObject>
#include <QString>

#include <functional>

class frmMain;
class QComboBox;

namespace beams {

// The section side of the beam panel: the structure, and per part (centre,
// start end, finish end) the series, the size with its built-up dialog, the
// two grades and the RC depth. Every handler edits the working beam and ends
// in the beam's change routine.
class SectionPanel : public QObject
{
    Q_OBJECT
public:
    // The parts in the order of the panel.
    enum Part { Centre = 0, Start = 1, Finish = 2 };

    explicit SectionPanel(frmMain &window);

    void cboKouzou_Click();
    void SetStructureKind();
    void cboSeries_Click(Part part);
    void SetSeriesControls(Part part, int sizeKind);
    void mobjEditBox_cboSize_Validate(Part part, const QString &text);
    void cboSize_LostFocus(Part part);
    void cmdBH_Click(Part part);
    void cboZai_Click(Part part, bool flange);
    void mobjEditBox_txtRCHarisei_Validate(Part part, const QString &text);

    // The built-up H dialog; tests answer it without a screen.
    std::function<int(QString &size, qint32 structure)> builtUpDialog;

private:
    QComboBox *combo(const char *name) const;
    QWidget *control(const char *name) const;
    // Every opening of the beam at half the centre depth.
    void centreOpenings();

    frmMain &m_window;
};

} // namespace beams
