#pragma once

namespace tq {

// Root of the interfaces that the libraries build over the low-level object
// library; a root of its own, apart from IInterface.
class ItqmInterface
{
public:
    ItqmInterface() {}
    ItqmInterface(const ItqmInterface&) {}
    ItqmInterface& operator=(const ItqmInterface&) { return *this; }
    virtual ~ItqmInterface() {}

    static const char* ID() { return "tq::ItqmInterface"; }
};

} // namespace tq
