/*
 * Compares sub-view sets by their window lists, so the same windows in another order are unequal.
 */
#include "deviceproperties/SubViewSet.h"

namespace tq {

SubViewSet::SubViewSet() = default;

SubViewSet::SubViewSet(const QList<SubViewWindow>& windows)
    : windows(windows)
{
}

bool SubViewSet::operator==(const SubViewSet& other) const
{
    return windows == other.windows;
}

} // namespace tq
