#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Hands video frames on to the receivers attached to it.
class ISendsVideo : public virtual IInterface
{
public:
    ISendsVideo() {}
    ISendsVideo(const ISendsVideo& other) : IInterface(other) {}
    ISendsVideo& operator=(const ISendsVideo&) { return *this; }
    ~ISendsVideo() override {}

    static const char* ID() { return "tq::ISendsVideo"; }
};

} // namespace tq
