#pragma once

// Root of the low-level object library's own interfaces.
class tqmInterface
{
public:
    tqmInterface() {}
    tqmInterface(const tqmInterface&) {}
    tqmInterface& operator=(const tqmInterface&) { return *this; }
    virtual ~tqmInterface() {}
};
