#pragma once

#include "deviceproperties/SubViewWindow.h"

#include <QList>

namespace tq {

// The value of the camera's sub-view set (property 0x1400f000): the
// sub-views its picture is made of, in the order of the stream's
// sub-windows. The area editors take a lens's sub-view as the rectangle its
// areas may not leave.
class SubViewSet
{
public:
    SubViewSet();
    explicit SubViewSet(const QList<SubViewWindow>& windows);

    bool operator==(const SubViewSet& other) const;
    bool operator!=(const SubViewSet& other) const { return !(*this == other); }

    QList<SubViewWindow> windows;
};

} // namespace tq
