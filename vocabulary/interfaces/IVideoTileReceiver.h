/*
 * Narrows IVideoReceiver to tiles, so a tile receiver also passes as a plain video receiver.
 */
#pragma once

#include "interfaces/IVideoReceiver.h"

namespace tq {

// Receives video as the tiles of a frame.
class IVideoTileReceiver : public virtual IVideoReceiver
{
public:
    IVideoTileReceiver() {}
    IVideoTileReceiver(const IVideoTileReceiver& other)
        : IInterface(other), IErrorState(other), IStreamProcessor(other), IVideoReceiver(other)
    {
    }
    // Assigns no state; a derived class has to assign its own members.
    IVideoTileReceiver& operator=(const IVideoTileReceiver&) { return *this; }
    ~IVideoTileReceiver() override {}

    static const char* ID() { return "tq::IVideoTileReceiver"; }
};

} // namespace tq
