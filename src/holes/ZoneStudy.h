#pragma once

#include "evaluation/InstallRange.h"
#include "holes/StudyView.h"
#include "shell/WindowViews.h"

#include <QObject>
#include <QString>
#include <QStringList>

class frmMain;

namespace holes {

// The list of diameters left out of the installation range report (each
// diameter text followed by ","): a ticked diameter is taken out of it, a
// cleared one added once.
QString WithDiameterTicked(const QString &excluded, const QString &diameter, bool ticked);
// Every diameter of the list left out, in list order.
QString AllDiametersExcluded(const QStringList &diameters);

// What the zone figure shows for one model of the table.
struct ZoneModelView
{
    QString EMax;
    QString LhMin;
    BoxView Verdict;
};
// entry counts from 0; ends: the beam has end conditions; handGiven: the
// current opening's stresses are given by hand.
ZoneModelView BuildZoneModelView(const modDummy::InstallRangeTable &table, int entry, bool ends, bool handGiven);

// The placement-zone study mode: for the current beam, where each ring
// model may be placed, the diameters that go into the report and the model
// shown on the figure. A stored change in this mode shows the study again.
class ZoneStudy : public QObject, public shell::ZoneStudyView
{
    Q_OBJECT
public:
    explicit ZoneStudy(frmMain &window);

    void ShowZoneStudy() override;
    void cboVelkor_Click();
    void grdHole_AfterEdit(int row, int col);
    // 0 ticks every diameter, 1 clears every one.
    void cmdSelect_Click(int index);
    // The popup's commands on the selected rows: tick or clear.
    void SelectRows(bool ticked);

    const modDummy::InstallRangeTable &table() const { return m_table; }

private:
    // The list edited, then the beam stored and shown again where it stood.
    void changeExcluded(const QString &excluded);

    frmMain &m_window;
    modDummy::InstallRangeTable m_table; // mudtZoneTable
    bool m_filling = false;
};

} // namespace holes
