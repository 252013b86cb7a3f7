#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Switches between the contexts (lenses, sensors) of a camera's
// configuration. Its id keeps the interface's earlier name.
class IContextSwitch : public virtual IInterface
{
public:
    IContextSwitch() {}
    IContextSwitch(const IContextSwitch& other) : IInterface(other) {}
    IContextSwitch& operator=(const IContextSwitch&) { return *this; }
    ~IContextSwitch() override {}

    // Context type 0 is the lens; other types are the camera's own.
    // The number of contexts of the type (the lens count for 0).
    virtual int contextCount(int contextType) const = 0;
    // The context that lens-dependent operations address now.
    virtual int currentContext(int contextType) const = 0;
    // False (nothing changes) for a context outside 0 .. count-1.
    virtual bool setCurrentContext(int contextType, int context) = 0;
    // Whether the contexts of the type are addressed together (both lenses
    // as one image) rather than one at a time.
    virtual void setContextsJoined(int contextType, bool joined) = 0;
    virtual bool contextsJoined(int contextType) const = 0;

    static const char* ID() { return "IConfigSwitch"; }
};

} // namespace tq
