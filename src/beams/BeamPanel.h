#pragma once

#include "beams/GuideFigure.h"
#include "model/records/GirderRecord.h"

#include <QObject>

class frmMain;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace beams {

// The beam panel's handlers: every input edits the working copy of the
// current beam and hands it to its one change routine, which stores it, and
// the views study the beam again and rewrite its rows of the list.
// While the window fills the panel they only set what the controls show.
class BeamPanel : public QObject
{
    Q_OBJECT
public:
    explicit BeamPanel(frmMain &window);

    void cboGirType_Click();
    void cboSupport_Click();
    void chk端部_Click();
    void chk右端部継手距離_Click();
    void chk端部部材_Click();
    void chk右端部部材_Click();
    void chk等分布荷重_Click();
    void chkVQZJoint_Click();
    // The end-conditions frame of a 大梁 and the plastic-zone criterion.
    void SetEndMemberFrame();
    // The load-bearing width by the kind and the span, whole millimetres.
    void SetDefaultLoadWidth(GirderRecord &girder);
    // The guide figure of the current beam.
    void ShowGuidePicture();

    void mobjEditBox_txtName_Validate(const QString &text);
    void mobjEditBox_txtTori_Validate(const QString &text);
    void mobjEditBox_txtSpan_Validate(const QString &text);
    void mobjEditBox_txtJointDisLF_Validate(const QString &text);
    void mobjEditBox_txtJointDisRG_Validate(const QString &text);
    void mobjEditBox_txtYukaKajyu_Validate(const QString &text);
    void mobjEditBox_txtLw_Validate(const QString &text);
    void mobjEditBox_txtDirectLambda_Validate(const QString &text);
    void mobjEditBox_txtDirectDelta_Validate(const QString &text);
    void mobjEditBox_txtToubun_Validate(const QString &text);

    GuidePicture guidePicture() const { return m_picture; }

private:
    QCheckBox *check(const char *name) const;
    QComboBox *combo(const char *name) const;
    QLineEdit *box(const char *name) const;
    bool filling() const;
    // Shows or hides an input with its caption.
    void setShown(const char *name, bool shown);
    // The end inputs as the boxes that contain them say: the frame of a
    // 大梁, 端部, the end members and the finish end's own inputs.
    void applyEndVisibility();
    // A check box that stores one flag and enables its value boxes.
    void connectFlag(const char *name, quint8 GirderRecord::*field, QStringList valueBoxes = {});
    // A number typed into a value box goes into field unless it is the same
    // number; loadWidth derives the load-bearing width before the change.
    void storeNumber(double GirderRecord::*field, const QString &text, bool loadWidth);

    frmMain &m_window;
    GuidePicture m_picture = GuidePicture::NoJoints;
};

} // namespace beams
