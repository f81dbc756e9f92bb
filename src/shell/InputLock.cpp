/*
 * Records the controls and tool IDs that the link lock disables, together with the Enabled state
 * each should get back. The panels enable controls through SetEnabled, so the recorded state
 * follows their rules even while the lock holds. Apply adds the named controls and tools and
 * disables them, or releases everything. Release writes the recorded states back and empties both
 * lists, so the next Apply records fresh states. Controls are held by QPointer, so a widget
 * destroyed in the meantime is skipped when the lists are walked.
 */
#include "shell/InputLock.h"

#include "shell/ToolRegistry.h"

namespace shell {

// Linear search by pointer; -1 when the control is not listed.
int InputLock::find(const QWidget *control) const
{
    for (int i = 0; i < m_controls.size(); ++i) {
        if (m_controls[i].control == control)
            return i;
    }
    return -1;
}

// Enables first so that the state recorded is the new one. While the lock holds, this really
// enables the widget; it stays enabled until SetCtlLockEnabled(false) runs again.
void InputLock::SetEnabled(QWidget *control, bool enabled)
{
    control->setEnabled(enabled);
    UpdateCtlLock(control);
}

// A control that is not yet listed joins the list here. Release will therefore also restore
// controls that only went through SetEnabled.
void InputLock::UpdateCtlLock(QWidget *control)
{
    const int at = find(control);
    if (at < 0)
        m_controls.append({control, control->isEnabled()});
    else
        m_controls[at].enabled = control->isEnabled();
}

// Null and already listed controls are ignored, so the first recorded state survives. A second
// Apply, made while the control is already disabled, does not overwrite its saved true with false.
void InputLock::AddCtlLock(QWidget *control)
{
    if (control && find(control) < 0)
        m_controls.append({control, control->isEnabled()});
}

// Skips destroyed controls and those already in the wanted state.
void InputLock::SetCtlLockEnabled(bool enabled)
{
    for (const CtlLockItem &item : std::as_const(m_controls)) {
        if (item.control && item.control->isEnabled() != enabled)
            item.control->setEnabled(enabled);
    }
}

// Sets each live control back to the state recorded for it, whatever its state now.
void InputLock::RestoreCtlLockList()
{
    for (const CtlLockItem &item : std::as_const(m_controls)) {
        if (item.control)
            item.control->setEnabled(item.enabled);
    }
}

// A repeated ID keeps its first entry. The state is read from the registry at the moment of
// adding, before any disabling.
void InputLock::AddToolLock(const QString &id)
{
    for (const ToolLockItem &item : std::as_const(m_toolItems)) {
        if (item.id == id)
            return;
    }
    m_toolItems.append({id, m_registry.enabled(id)});
}

// Every listed tool is set, with no check of its current state.
void InputLock::SetToolLockEnabled(bool enabled)
{
    for (const ToolLockItem &item : std::as_const(m_toolItems))
        m_registry.setEnabled(item.id, enabled);
}

void InputLock::RestoreToolLockList()
{
    for (const ToolLockItem &item : std::as_const(m_toolItems))
        m_registry.setEnabled(item.id, item.enabled);
}

// Restoring must come before clearing; the other way round, the recorded states would be lost with
// the lists.
void InputLock::Release()
{
    RestoreCtlLockList();
    RestoreToolLockList();
    ClearCtlLockList();
    ClearToolLockList();
}

void InputLock::Apply(bool linkFlag, bool serviceMode, const QList<QWidget *> &controls, const QStringList &tools)
{
    if (!linkFlag) {
        // A project without the link that follows a linked one is unlocked.
        if (!m_controls.isEmpty() || !m_toolItems.isEmpty())
            Release();
        return;
    }
    // The service mode releases even when both lists are already empty.
    if (serviceMode) {
        Release();
        return;
    }
    // Adding before disabling records each state as it was. A control enabled here is saved as
    // true, then disabled, and Release enables it again.
    for (QWidget *c : controls)
        AddCtlLock(c);
    for (const QString &id : tools)
        AddToolLock(id);
    SetCtlLockEnabled(false);
    SetToolLockEnabled(false);
}

// False for a control that is not listed, the same as for one saved as disabled.
bool InputLock::savedState(const QWidget *control) const
{
    const int at = find(control);
    return at >= 0 && m_controls[at].enabled;
}

// False for an ID that is not listed.
bool InputLock::savedToolState(const QString &id) const
{
    for (const ToolLockItem &item : m_toolItems) {
        if (item.id == id)
            return item.enabled;
    }
    return false;
}

QStringList LockedControlNames()
{
    return {
        QStringLiteral("cboGirType"), QStringLiteral("cboKouzou"), QStringLiteral("lbl梁(0)"), QStringLiteral("lbl梁(1)"),
        QStringLiteral("lbl梁(2)"), QStringLiteral("lbl梁(3)"), QStringLiteral("lbl梁(4)"), QStringLiteral("lbl梁(6)"),
        QStringLiteral("lblcboSupport"), QStringLiteral("lblStdF"), QStringLiteral("lbl継手距離"),
        QStringLiteral("lbl端部部材(0)"), QStringLiteral("lblStdLF_F"), QStringLiteral("cmdBHLF"),
        QStringLiteral("lbl右端部部材(0)"), QStringLiteral("lblStdRG_F"), QStringLiteral("txtName"),
        QStringLiteral("txtTori"), QStringLiteral("cboSeries"), QStringLiteral("cboSize"), QStringLiteral("cboZaiF"),
        QStringLiteral("lblZaiF"), QStringLiteral("cboZaiW"), QStringLiteral("lblZaiW"), QStringLiteral("txtRCHarisei"),
        QStringLiteral("txtJointDisLF"), QStringLiteral("chk右端部継手距離"), QStringLiteral("txtJointDisRG"),
        QStringLiteral("chk端部部材"), QStringLiteral("chk右端部部材"), QStringLiteral("chk端部"),
        QStringLiteral("chkVQZJoint"), QStringLiteral("cboSeriesLF"), QStringLiteral("cboSizeLF"),
        QStringLiteral("cboZaiLF_F"), QStringLiteral("lblZaiLFF_F"), QStringLiteral("cboZaiLF_W"),
        QStringLiteral("lblZaiLFF_W"), QStringLiteral("txtRCHariseiLF"), QStringLiteral("chkTepar_L"),
        QStringLiteral("cboSeriesRG"), QStringLiteral("cboSizeRG"), QStringLiteral("cboZaiRG_F"),
        QStringLiteral("lblZaiRGF_F"), QStringLiteral("cboZaiRG_W"), QStringLiteral("lblZaiRGF_W"),
        QStringLiteral("txtRCHariseiRG"), QStringLiteral("chkTerpar_R"), QStringLiteral("txtSpan"),
        QStringLiteral("cboSupport"), QStringLiteral("lblHolePos"), QStringLiteral("lblHenshin"),
        QStringLiteral("lblベルコールの型式(0)"), QStringLiteral("lblベルコールの型式(1)"), QStringLiteral("txtHolePos"),
        QStringLiteral("txtHenshin"), QStringLiteral("lbl偏心量"), QStringLiteral("chkJoint"), QStringLiteral("chkFigView"),
        QStringLiteral("cboVelkorHole"), QStringLiteral("chkSekkei2"), QStringLiteral("txtMDL"), QStringLiteral("txtQDL"),
        QStringLiteral("txtMDS"), QStringLiteral("txtQDS"), QStringLiteral("txtMDS2"), QStringLiteral("txtQDS2"),
        QStringLiteral("txtMDU"), QStringLiteral("txtQDU"), QStringLiteral("txtMDU2"), QStringLiteral("txtQDU2"),
        QStringLiteral("cboVelkorType"),
    };
}

// Besides the edit menu commands, the list holds the floor and method controls; all of them are
// switched through the tool registry by ID.
QStringList LockedToolIds()
{
    return {
        QStringLiteral("mnuEditMoveLeft"), QStringLiteral("mnuEditMoveRight"), QStringLiteral("mnuEditDeleteGir"),
        QStringLiteral("mnuEditDeleteVQ"), QStringLiteral("mnuEditAddVQ"), QStringLiteral("mnuEditCopyVQ"),
        QStringLiteral("mnuEditAddGir"), QStringLiteral("mnuEditCopyGir"), QStringLiteral("mnuEditCopyGir_Floor"),
        QStringLiteral("mnuEditGirderPos_Up"), QStringLiteral("mnuEditGirderPos_Dn"), QStringLiteral("mnuEditAddFloor"),
        QStringLiteral("mnuEditCopyFloor"), QStringLiteral("mnuEditDeleteFloor"), QStringLiteral("mnuEditNameAll"),
        QStringLiteral("lbl階高"), QStringLiteral("txtFloor"), QStringLiteral("cmd階"), QStringLiteral("cmdFloorLeft"),
        QStringLiteral("cmdFloorRight"), QStringLiteral("lbl検討方法"), QStringLiteral("cboMode"),
    };
}

} // namespace shell
