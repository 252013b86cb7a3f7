#pragma once

// What the parts of tq::NodeWidget share: the widget's work lies in
// NodeWidget*.cpp, one file per job (viewing, soft PTZ, audio, player,
// frames, painting, events); only those files include this header.

#include "TqTypes.h"
#include "devicelink/DeviceDirectory.h"

#include <QString>

namespace tq {

namespace nodewidgetdetail {

inline QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// What the network tells of the camera; null without one.
inline DeviceFactsPtr cameraFacts(const NodeID& id)
{
    if (id.isEmpty())
        return DeviceFactsPtr();
    return DeviceDirectory::instance()->camera(id);
}

} // namespace nodewidgetdetail

} // namespace tq
