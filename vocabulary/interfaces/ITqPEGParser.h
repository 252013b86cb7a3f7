/*
 * Joins the processing, sending, resync and positioning interfaces into one type, so that a single
 * object can be used through any of them. The class itself adds only its id.
 */
#pragma once

#include "interfaces/IPrimaryStreamProcessor.h"
#include "interfaces/ISendsIndexInfo.h"
#include "interfaces/ISendsJsonHeaderUpdates.h"
#include "interfaces/ISendsTQAlarmCounterUpdates.h"
#include "interfaces/ISendsTQFHeaderUpdates.h"
#include "interfaces/ISendsUndecodedTqPEGFrames.h"
#include "interfaces/ISupportsPositioning.h"
#include "interfaces/ISupportsResync.h"

namespace tq {

// Parses a TqPEG stream into frames, header updates, alarm counters and
// index information; can resynchronise and be positioned.
class ITqPEGParser
    : public virtual IPrimaryStreamProcessor,
      public virtual ISendsUndecodedTqPEGFrames,
      public virtual ISendsTQAlarmCounterUpdates,
      public virtual ISendsTQFHeaderUpdates,
      public virtual ISendsJsonHeaderUpdates,
      public virtual ISupportsResync,
      public virtual ISupportsPositioning,
      public virtual ISendsIndexInfo
{
public:
    ITqPEGParser() {}
    // The most derived class constructs the virtual bases, so indirect ones such as IErrorState
    // are listed too; one left out would be default-constructed instead of copied.
    ITqPEGParser(const ITqPEGParser& other)
        : IInterface(other), IErrorState(other), IStreamProcessor(other),
          IStreamProcessingControl(other), IPrimaryStreamProcessor(other),
          ISendsUndecodedTqPEGFrames(other), ISendsTQAlarmCounterUpdates(other),
          ISendsTQFHeaderUpdates(other), ISendsJsonHeaderUpdates(other), ISupportsResync(other),
          ISupportsPositioning(other), ISendsIndexInfo(other)
    {
    }
    ITqPEGParser& operator=(const ITqPEGParser&) { return *this; }
    ~ITqPEGParser() override {}

    // Several bases have their own ID(), so without this one ITqPEGParser::ID() would be
    // ambiguous.
    static const char* ID() { return "tq::ITqPEGParser"; }
};

} // namespace tq
