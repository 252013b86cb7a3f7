/*
 * Names the sending side of TQF header updates, kept apart from the JSON one so that a class can
 * offer either or both.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Hands TQF frame header updates on.
class ISendsTQFHeaderUpdates : public virtual IInterface
{
public:
    ISendsTQFHeaderUpdates() {}
    ISendsTQFHeaderUpdates(const ISendsTQFHeaderUpdates& other) : IInterface(other) {}
    ISendsTQFHeaderUpdates& operator=(const ISendsTQFHeaderUpdates&) { return *this; }
    ~ISendsTQFHeaderUpdates() override {}

    static const char* ID() { return "tq::ISendsTQFHeaderUpdates"; }
};

} // namespace tq
