/*
 * Adds only an id to the root, as a separate type that IImageProcessing does not name among its
 * bases.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Receives updates of the JSON frame headers.
class IJsonHeaderUpdateReceiver : public virtual IInterface
{
public:
    IJsonHeaderUpdateReceiver() {}
    IJsonHeaderUpdateReceiver(const IJsonHeaderUpdateReceiver& other) : IInterface(other) {}
    IJsonHeaderUpdateReceiver& operator=(const IJsonHeaderUpdateReceiver&) { return *this; }
    ~IJsonHeaderUpdateReceiver() override {}

    // Found through getInterface only if the implementing class answers this text.
    static const char* ID() { return "tq::IJsonHeaderUpdateReceiver"; }
};

} // namespace tq
