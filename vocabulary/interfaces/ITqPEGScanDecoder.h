/*
 * Ties the receiving end for undecoded frames to the sending ends for tiles, shared audio blocks
 * and stream headers, so one object can sit between parser and receivers.
 */
#pragma once

#include "interfaces/ISendsAudioBlocksBySharing.h"
#include "interfaces/ISendsTQStreamHeaders.h"
#include "interfaces/ISendsVideoTiles.h"
#include "interfaces/ISupportsTqPEGFullFrameGathering.h"
#include "interfaces/ITqPEGFrameReceiver.h"

namespace tq {

// Decodes TqPEG frames into video tiles and audio blocks.
class ITqPEGScanDecoder
    : public virtual ITqPEGFrameReceiver,
      public virtual ISendsVideoTiles,
      public virtual ISendsAudioBlocksBySharing,
      public virtual ISupportsTqPEGFullFrameGathering,
      public virtual ISendsTQStreamHeaders
{
public:
    ITqPEGScanDecoder() {}
    // Both the video and the audio branch lead to IInterface, yet it is listed once: virtual
    // inheritance leaves a single IInterface in the object, which this constructor copies.
    ITqPEGScanDecoder(const ITqPEGScanDecoder& other)
        : IInterface(other), IErrorState(other), IStreamProcessor(other),
          ITqPEGFrameReceiver(other), ISendsVideo(other), ISendsVideoTiles(other),
          IAudioOutFormats(other), ISendsAudio(other), ISendsAudioBlocksBySharing(other),
          ISupportsTqPEGFullFrameGathering(other), ISendsTQStreamHeaders(other)
    {
    }
    ITqPEGScanDecoder& operator=(const ITqPEGScanDecoder&) { return *this; }
    ~ITqPEGScanDecoder() override {}

    static const char* ID() { return "tq::ITqPEGScanDecoder"; }
};

} // namespace tq
