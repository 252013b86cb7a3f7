/*
 * Joins the interfaces for receiving tiles and header updates, sending tiles, controlling the view
 * and owning settings into one type, and adds only an id. The bases are inherited virtually, so
 * that a base reached by several paths, such as IInterface, exists once in an implementing object.
 */
#pragma once

#include "core/interfaces/IContinuousPTZControlSimple.h"
#include "core/interfaces/IImagePostProcControlSimple.h"
#include "core/interfaces/IPTZControlSimple.h"
#include "core/interfaces/ISendsVideoTiles.h"
#include "core/interfaces/ISettingsOwner.h"
#include "core/interfaces/IStepPTZControlSimple.h"
#include "core/interfaces/ISupportsTqPEGFullFrameGathering.h"
#include "core/interfaces/ITQFHeaderUpdateReceiver.h"
#include "core/interfaces/IV7IMGHeaderUpdateReceiver.h"
#include "core/interfaces/IVideoTileReceiver.h"

namespace tq {

// The image pipeline of a video element: takes tiles and header updates,
// applies post-processing and virtual pan, tilt and zoom, and sends the
// result on.
class IImageProcessing
    : public virtual ISendsVideoTiles,
      public virtual IVideoTileReceiver,
      public virtual ISupportsTqPEGFullFrameGathering,
      public virtual IV7IMGHeaderUpdateReceiver,
      public virtual ITQFHeaderUpdateReceiver,
      public virtual IContinuousPTZControlSimple,
      public virtual IStepPTZControlSimple,
      public virtual IPTZControlSimple,
      public virtual IImagePostProcControlSimple,
      public virtual ISettingsOwner
{
public:
    IImageProcessing() {}
    // Indirect virtual bases such as IInterface and IVideoReceiver are listed too, because the
    // most derived class constructs them; one left out would be default-constructed instead of
    // copied. A class deriving from this one must list them again in its own copy constructor.
    IImageProcessing(const IImageProcessing& other)
        : IInterface(other), ISendsVideo(other), ISendsVideoTiles(other), IErrorState(other),
          IStreamProcessor(other), IVideoReceiver(other), IVideoTileReceiver(other),
          ISupportsTqPEGFullFrameGathering(other), IV7IMGHeaderUpdateReceiver(other),
          ITQFHeaderUpdateReceiver(other), IContinuousPTZControlSimple(other),
          IStepPTZControlSimple(other), IPTZControlSimple(other),
          IImagePostProcControlSimple(other), ISettingsOwner(other)
    {
    }
    // Assignment copies nothing and leaves the target as it was.
    IImageProcessing& operator=(const IImageProcessing&) { return *this; }
    ~IImageProcessing() override {}

    static const char* ID() { return "tq::IImageProcessing"; }
};

} // namespace tq
