/*
 * A list of edits with a cursor: pushing cuts the list at the cursor before appending the new
 * record.
 */
#include "shell/UndoHistory.h"

void UndoHistory::Push(const UndoRecord &record)
{
    if (m_applying)
        return;
    m_entries.resize(m_pos);
    m_entries.append(record);
    ++m_pos;
}

void UndoHistory::Reset()
{
    m_entries.clear();
    m_pos = 0;
}

const UndoRecord *UndoHistory::StepBack()
{
    if (!canUndo())
        return nullptr;
    // With pos 3 this gives the record at index 2, and pos becomes 2.
    return &m_entries[m_pos-- - 1];
}

const UndoRecord *UndoHistory::StepForward()
{
    if (!canRedo())
        return nullptr;
    return &m_entries[m_pos++];
}
