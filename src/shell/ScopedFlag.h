#pragma once

// Holds a flag of the window's state for a scope and gives its former value
// back at the end, also on an early return.
class ScopedFlag
{
public:
    explicit ScopedFlag(bool &flag, bool value = true) : m_flag(flag), m_kept(flag) { m_flag = value; }
    ~ScopedFlag() { m_flag = m_kept; }
    ScopedFlag(const ScopedFlag &) = delete;
    ScopedFlag &operator=(const ScopedFlag &) = delete;

private:
    bool &m_flag;
    bool m_kept;
};
