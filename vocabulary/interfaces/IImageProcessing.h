/*
 * Bundles the receiving, sending and control interfaces of an image pipeline into one type and
 * adds only an id itself. Tiles and header updates enter through the receiver bases and leave
 * through ISendsVideoTiles, while the control bases steer the work in between.
 */
#pragma once

#include "interfaces/IContinuousPTZControlSimple.h"
#include "interfaces/IImagePostProcControlSimple.h"
#include "interfaces/IPTZControlSimple.h"
#include "interfaces/ISendsVideoTiles.h"
#include "interfaces/ISettingsOwner.h"
#include "interfaces/IStepPTZControlSimple.h"
#include "interfaces/ISupportsTqPEGFullFrameGathering.h"
#include "interfaces/ITQFHeaderUpdateReceiver.h"
#include "interfaces/IV7IMGHeaderUpdateReceiver.h"
#include "interfaces/IVideoTileReceiver.h"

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
    // Names the ten direct bases and five indirect ones, such as IErrorState. All are virtual, so
    // any left out would be default constructed, whatever the intermediate classes pass on.
    IImageProcessing(const IImageProcessing& other)
        : IInterface(other), ISendsVideo(other), ISendsVideoTiles(other), IErrorState(other),
          IStreamProcessor(other), IVideoReceiver(other), IVideoTileReceiver(other),
          ISupportsTqPEGFullFrameGathering(other), IV7IMGHeaderUpdateReceiver(other),
          ITQFHeaderUpdateReceiver(other), IContinuousPTZControlSimple(other),
          IStepPTZControlSimple(other), IPTZControlSimple(other),
          IImagePostProcControlSimple(other), ISettingsOwner(other)
    {
    }
    IImageProcessing& operator=(const IImageProcessing&) { return *this; }
    ~IImageProcessing() override {}

    // Needed for an unambiguous name, since IPTZControlSimple and IImagePostProcControlSimple,
    // among the bases, each declare their own ID().
    static const char* ID() { return "tq::IImageProcessing"; }
};

} // namespace tq
