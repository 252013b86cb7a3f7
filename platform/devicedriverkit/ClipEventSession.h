#pragma once

#include "TqTypes.h"
#include "interfaces/IEventProducer.h"

namespace tq {

// The event session of a clip entry of the device store. The clip player
// registers it with the event dispatcher while the clip is open. A clip
// file carries pictures only, so the session produces no events; it tells
// the dispatcher which clip is open.
class ClipEventSession : public IEventProducer
{
public:
    explicit ClipEventSession(const NodeID& clip);

    NodeID nodeID() const;

private:
    NodeID m_clip;
};

} // namespace tq
