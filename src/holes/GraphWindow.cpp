/*
 * Sets up the enlarged-diagram dialog: one picture and an OK button that accepts it. setStudy
 * keeps the records and the main diagram's scale and redraws at once; pmtd_CallMain does that and
 * then runs the dialog modally.
 */
#include "holes/GraphWindow.h"

#include "controls/Twips.h"
#include "controls/WindowUtilities.h"
#include "holes/DiagramPicture.h"

#include <QPushButton>

GraphWindow::GraphWindow(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(QStringLiteral("有孔部のＭ－Ｑ関係図の拡大図"));
    controls::FixDialogSize(*this);
    // Sizes are in twips: a 9405 by 7815 window holding a 9135 by 6855 picture placed 120 twips in
    // from its corner.
    setFixedSize(controls::toPixels(9405), controls::toPixels(7815));
    if (owner)
        setWindowIcon(owner->windowIcon());
    m_picture = new DiagramPicture(9135, 6855, this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->move(controls::toPixels(120), controls::toPixels(120));
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(controls::TwipsRect{4080, 7200, 1455, 495}.toPixels());
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void GraphWindow::setStudy(const GirderRecord &girder, const SleeveRecord &sleeve, const RingCheckResult &result,
                           const DiagramValues &values, const DiagramScale &mainScale)
{
    // The dialog keeps its own copies, so Form_Resize draws from them even after the caller's
    // records change.
    m_values = values;
    m_girder = girder;
    m_sleeve = sleeve;
    m_result = result;
    m_mainScale = mainScale;
    Form_Resize();
}

void GraphWindow::pmtd_CallMain(const GirderRecord &girder, const SleeveRecord &sleeve,
                                const RingCheckResult &result, const DiagramValues &values,
                                const DiagramScale &mainScale)
{
    setStudy(girder, sleeve, result, values, mainScale);
    // exec blocks until the dialog is accepted or closed.
    exec();
}

void GraphWindow::Form_Resize()
{
    // The main picture's size is passed along with its scale, so the enlarged scale can be derived
    // from both.
    DrawEnlargedDiagram(*m_picture, m_mainScale, kDiagramWidth, kDiagramHeight, m_values, m_girder,
                        m_sleeve, m_result);
}
