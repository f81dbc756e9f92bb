#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace shell {

class ToolRegistry;

// The input lock of linked data: for every control and tool the lock may
// disable, the Enabled state the panels' own rules want, so that releasing
// the lock gives each its own state back. No control and no tool ID is
// listed twice.
class InputLock
{
public:
    explicit InputLock(ToolRegistry &tools) : m_registry(tools) {}

    // The way the panels' rules enable a control: the state is kept too.
    void SetEnabled(QWidget *control, bool enabled);
    void UpdateCtlLock(QWidget *control);
    void AddCtlLock(QWidget *control);
    void SetCtlLockEnabled(bool enabled);
    void RestoreCtlLockList();
    void ClearCtlLockList() { m_controls.clear(); }
    void AddToolLock(const QString &id);
    void SetToolLockEnabled(bool enabled);
    void RestoreToolLockList();
    void ClearToolLockList() { m_toolItems.clear(); }

    // The lock as the current-row display applies it last: with the link
    // flag set and the service mode off every listed control and tool is
    // disabled; in the service mode, or once the flag is clear, both lists
    // give their states back and are emptied.
    void Apply(bool linkFlag, bool serviceMode, const QList<QWidget *> &controls, const QStringList &tools);
    // Restore both lists, then empty them.
    void Release();

    int controlCount() const { return int(m_controls.size()); }
    int toolCount() const { return int(m_toolItems.size()); }
    bool savedState(const QWidget *control) const;
    bool savedToolState(const QString &id) const;

private:
    struct CtlLockItem
    {
        QPointer<QWidget> control;
        bool enabled = false;
    };
    struct ToolLockItem
    {
        QString id;
        bool enabled = false;
    };
    int find(const QWidget *control) const;

    ToolRegistry &m_registry;
    QList<CtlLockItem> m_controls;
    QList<ToolLockItem> m_toolItems;
};

// The controls and tools the lock disables, by name, in their order.
QStringList LockedControlNames();
QStringList LockedToolIds();

} // namespace shell
