#pragma once

#include <cstring>

namespace tq {

// Root of the libraries' interface model. Every interface class derives from
// it (virtually, as a rule) and names itself by a static id text.
class IInterface
{
public:
    IInterface() {}
    IInterface(const IInterface&) {}
    IInterface& operator=(const IInterface&) { return *this; }
    virtual ~IInterface() {}

    // Forwards to the non-const query, which implementations override.
    virtual const void* getInterface(const char* id) const
    {
        return const_cast<IInterface*>(this)->getInterface(id);
    }

    // The root answers only its own id, compared as text (every module holds
    // its own copy of the id, so addresses say nothing).
    virtual void* getInterface(const char* id)
    {
        if (id && std::strcmp(id, ID()) == 0)
            return static_cast<IInterface*>(this);
        return nullptr;
    }

    static const char* ID() { return "tq::IInterface"; }
};

} // namespace tq
