/*
 * Adds only an id to the root; the virtual base lets IImageProcessing combine it with other
 * controls over a shared IInterface.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Simple controls of the image post-processing (sharpness, contrast, ...).
class IImagePostProcControlSimple : public virtual IInterface
{
public:
    IImagePostProcControlSimple() {}
    IImagePostProcControlSimple(const IImagePostProcControlSimple& other) : IInterface(other) {}
    IImagePostProcControlSimple& operator=(const IImagePostProcControlSimple&) { return *this; }
    ~IImagePostProcControlSimple() override {}

    // IInterface::getInterface does not answer this id; an override has to.
    static const char* ID() { return "tq::IImagePostProcControlSimple"; }
};

} // namespace tq
