/*
 * Combines a session's activation and status signal with the formatting calls; unlike a bare
 * IFormattingControl, it can be deleted through a base pointer such as INodeSession.
 */
#pragma once

#include "interfaces/IFormattingControl.h"
#include "interfaces/INodeSession.h"

namespace tq {

// The formatting session of a camera.
class IFormattingControlSession : public INodeSession, public virtual IFormattingControl
{
public:
    IFormattingControlSession() {}
    IFormattingControlSession(const IFormattingControlSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          IFormattingControl(other), INodeSession(other)
    {
    }
    IFormattingControlSession& operator=(const IFormattingControlSession&) { return *this; }
    ~IFormattingControlSession() override {}

    // Both bases declare ID(), so without this one the name would be ambiguous here.
    static const char* ID() { return "tq::IFormattingControlSession"; }
};

} // namespace tq
