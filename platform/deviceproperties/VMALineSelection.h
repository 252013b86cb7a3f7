#pragma once

namespace tq {

// Which counting lines a caller asks the line list for, by kind and by
// state; k_open for both takes every line.
class VMALineSelection
{
public:
    enum ESelection { k_open = 0 };

    VMALineSelection(ESelection kind = k_open, ESelection state = k_open)
        : m_kind(kind)
        , m_state(state)
    {
    }

    bool isOpen() const { return m_kind == k_open && m_state == k_open; }

private:
    ESelection m_kind;
    ESelection m_state;
};

} // namespace tq
