/*
 * Marks a session as the archive one; activation, status and signal come unchanged from
 * INodeSession.
 */
#pragma once

#include "interfaces/INodeSession.h"

namespace tq {

// The media archive of a camera.
class IMediaArchiveSession : public virtual INodeSession
{
public:
    IMediaArchiveSession() {}
    // The session's own virtual bases are listed because INodeSession's initialisers for them are
    // skipped here.
    IMediaArchiveSession(const IMediaArchiveSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          INodeSession(other)
    {
    }
    IMediaArchiveSession& operator=(const IMediaArchiveSession&) { return *this; }
    ~IMediaArchiveSession() override {}

    static const char* ID() { return "tq::IMediaArchiveSession"; }
};

} // namespace tq
