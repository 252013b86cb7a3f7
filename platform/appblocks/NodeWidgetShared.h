#pragma once

// What the parts of tq::NodeWidget share: the widget's work lies in
// NodeWidget*.cpp, one file per job (viewing, soft PTZ, audio, player,
// frames, painting, events); only those files include this header.

#include "TqTypes.h"
#include "sim/SimNetwork.h"

#include <QString>

namespace tq {

namespace nodewidgetdetail {

inline QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

inline sim::SimCameraPtr simCamera(const NodeID& id)
{
    if (id.isEmpty())
        return sim::SimCameraPtr();
    return sim::SimNetwork::instance()->camera(id);
}

} // namespace nodewidgetdetail

} // namespace tq
