#pragma once

#include "holes/CapacityDiagram.h"

#include <QDialog>

class DiagramPicture;
class QPushButton;

// The enlarged capacity diagram (frmGraph), "有孔部のＭ－Ｑ関係図の拡大図":
// the diagram of the current opening at a larger size, modal over the main
// window, with one button.
class GraphWindow : public QDialog
{
    Q_OBJECT
public:
    explicit GraphWindow(QWidget *owner);

    // Copies the records and the main diagram's scales and draws; the
    // caller shows the window (pmtd_CallMain does both).
    void setStudy(const GirderRecord &girder, const SleeveRecord &sleeve, const RingCheckResult &result,
                  const DiagramValues &values, const DiagramScale &mainScale);
    void pmtd_CallMain(const GirderRecord &girder, const SleeveRecord &sleeve, const RingCheckResult &result,
                       const DiagramValues &values, const DiagramScale &mainScale);
    DiagramPicture *picture() const { return m_picture; }

private:
    void Form_Resize();

    DiagramPicture *m_picture = nullptr;
    QPushButton *m_ok = nullptr;
    GirderRecord m_girder;
    SleeveRecord m_sleeve;
    RingCheckResult m_result;
    DiagramValues m_values;
    DiagramScale m_mainScale;
};

// The main window's picture size, twips.
inline constexpr double kDiagramWidth = 3855;
inline constexpr double kDiagramHeight = 3255;
