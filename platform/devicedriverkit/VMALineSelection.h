#pragma once

namespace tq {

// Which counting lines a reader asks for: the line numbers from `first` to
// `last`; k_open leaves that end open.
class VMALineSelection
{
public:
    static constexpr int k_open = -1;

    VMALineSelection(int first = k_open, int last = k_open);

    bool contains(int id) const;

private:
    int m_first;
    int m_last;
};

} // namespace tq
