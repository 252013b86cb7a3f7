#pragma once

#include "interfaces/ISendsVideo.h"

namespace tq {

// Hands video tiles on to the receivers attached to it.
class ISendsVideoTiles : public virtual ISendsVideo
{
public:
    ISendsVideoTiles() {}
    ISendsVideoTiles(const ISendsVideoTiles& other) : IInterface(other), ISendsVideo(other) {}
    ISendsVideoTiles& operator=(const ISendsVideoTiles&) { return *this; }
    ~ISendsVideoTiles() override {}

    static const char* ID() { return "tq::ISendsVideoTiles"; }
};

} // namespace tq
