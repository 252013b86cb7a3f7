/*
 * A type for senders of JSON header updates that holds no receivers and declares no way to attach
 * them, only an id string.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Hands JSON frame header updates on.
class ISendsJsonHeaderUpdates : public virtual IInterface
{
public:
    ISendsJsonHeaderUpdates() {}
    ISendsJsonHeaderUpdates(const ISendsJsonHeaderUpdates& other) : IInterface(other) {}
    ISendsJsonHeaderUpdates& operator=(const ISendsJsonHeaderUpdates&) { return *this; }
    ~ISendsJsonHeaderUpdates() override {}

    static const char* ID() { return "tq::ISendsJsonHeaderUpdates"; }
};

} // namespace tq
