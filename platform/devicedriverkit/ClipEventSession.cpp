/*
 * Holds the id of one clip and hands it back.
 */
#include "devicedriverkit/ClipEventSession.h"

namespace tq {

ClipEventSession::ClipEventSession(const NodeID& clip)
    : m_clip(clip)
{
}

NodeID ClipEventSession::nodeID() const
{
    return m_clip;
}

} // namespace tq
