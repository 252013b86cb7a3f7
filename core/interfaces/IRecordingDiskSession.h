/*
 * Marks a camera session as one for recording targets, adding only an ID string to INodeSession.
 */
#pragma once

#include "core/interfaces/INodeSession.h"

namespace tq {

// The recording targets of a camera.
class IRecordingDiskSession : public virtual INodeSession
{
public:
    IRecordingDiskSession() {}
    // The most derived class builds the virtual bases, so each is named here; one left out would
    // be default-constructed.
    IRecordingDiskSession(const IRecordingDiskSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          INodeSession(other)
    {
    }
    IRecordingDiskSession& operator=(const IRecordingDiskSession&) { return *this; }
    ~IRecordingDiskSession() override {}

    static const char* ID() { return "IRecordingDiskSession"; }
};

} // namespace tq
