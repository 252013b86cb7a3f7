/*
 * Tests line numbers against an inclusive range whose ends can each be left open.
 */
#include "devicedriverkit/VMALineSelection.h"

namespace tq {

VMALineSelection::VMALineSelection(int first, int last)
    : m_first(first)
    , m_last(last)
{
}

bool VMALineSelection::contains(int id) const
{
    // With first 3 and last open, 2 fails and 3 passes.
    return (m_first == k_open || id >= m_first) && (m_last == k_open || id <= m_last);
}

} // namespace tq
