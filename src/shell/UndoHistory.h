#pragma once

#include <QList>

#include <cstdint>

// One recorded edit of an opening: its position Lh (kind 1) or its height E
// (kind 2), before and after, mm.
struct UndoRecord
{
    std::int32_t Kind = 0;
    std::int32_t SleeveID = 0;
    double OldValue = 0;
    double NewValue = 0;

    friend bool operator==(const UndoRecord &, const UndoRecord &) = default;
};

// The main window's history of position and height edits. Entries 1..top
// are kept; entries 1..pos are in effect. A push after undo steps drops the
// entries that redo could have reached. Applying an entry is the window's
// business; the history only says which one and which value.
class UndoHistory
{
public:
    // Records an edit; ignored while an entry is being applied.
    void Push(const UndoRecord &record);
    void Reset();

    bool canUndo() const { return m_pos >= 1; }
    bool canRedo() const { return m_pos < top(); }
    std::int32_t pos() const { return m_pos; }
    std::int32_t top() const { return std::int32_t(m_entries.size()); }
    // Entry n, 1-based.
    const UndoRecord &entry(std::int32_t n) const { return m_entries[n - 1]; }

    // The entry an undo step applies (its old value); the position then
    // moves back. Null when there is nothing to undo.
    const UndoRecord *StepBack();
    // Moves the position on and gives the entry a redo step applies (its new
    // value). Null when there is nothing to redo.
    const UndoRecord *StepForward();

    bool applying() const { return m_applying; }
    void setApplying(bool applying) { m_applying = applying; }

private:
    QList<UndoRecord> m_entries;
    std::int32_t m_pos = 0;
    bool m_applying = false;
};
