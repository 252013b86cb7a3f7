#pragma once

#include "core/interfaces/IContextSwitch.h"
#include "core/interfaces/INodeSession.h"
#include "devicedriverkit/HasProperties.h"

namespace tq {

// The configuration session of a camera: its property sets and the typed
// properties in them.
class INodeConfigSession : public INodeSession, public HasProperties, public IContextSwitch
{
public:
    enum CharsetTypes
    {
        eCharsetDefault = 0,
        eCharsetLatin1,
        eCharsetUtf8
    };

    // Timeout value that waits without limit.
    static constexpr unsigned int NoTimeout = 0xFFFFFFFF;

    INodeConfigSession() {}
    INodeConfigSession(const INodeConfigSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          INodeSession(other), HasProperties(other), IContextSwitch(other)
    {
    }
    INodeConfigSession& operator=(const INodeConfigSession&) { return *this; }
    ~INodeConfigSession() override {}

    // The character set of the camera's texts; the default unless overridden.
    virtual CharsetTypes charset() { return eCharsetDefault; }

    static const char* ID() { return "tq::INodeConfigSession"; }
};

} // namespace tq
