/*
 * Gives receivers of V7 image header updates a type and an id string of their own, separate from
 * ITQFHeaderUpdateReceiver, with which it shares only IInterface.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Receives updates of the V7 image headers.
class IV7IMGHeaderUpdateReceiver : public virtual IInterface
{
public:
    IV7IMGHeaderUpdateReceiver() {}
    IV7IMGHeaderUpdateReceiver(const IV7IMGHeaderUpdateReceiver& other) : IInterface(other) {}
    IV7IMGHeaderUpdateReceiver& operator=(const IV7IMGHeaderUpdateReceiver&) { return *this; }
    ~IV7IMGHeaderUpdateReceiver() override {}

    static const char* ID() { return "tq::IV7IMGHeaderUpdateReceiver"; }
};

} // namespace tq
