#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Decides whether the output of a video frame is held back.
class IDeferVideoOutputDecider : public virtual IInterface
{
public:
    IDeferVideoOutputDecider() {}
    IDeferVideoOutputDecider(const IDeferVideoOutputDecider& other) : IInterface(other) {}
    IDeferVideoOutputDecider& operator=(const IDeferVideoOutputDecider&) { return *this; }
    ~IDeferVideoOutputDecider() override {}

    static const char* ID() { return "tq::IDeferVideoOutputDecider"; }
};

} // namespace tq
