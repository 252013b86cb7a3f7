#pragma once

namespace tq {

// Kinds of entries in the device store. Clip entries (a folder of recorded
// clips or a single clip file) are opened by the clip player; IP devices are
// the cameras and door stations. An int, so that it travels in signals as
// the registered type name "tq::ENodeType" (the clip manager declares the
// same type).
typedef int ENodeType;
constexpr ENodeType eNodeTypeClipFolder = 0;
constexpr ENodeType eNodeTypeClipFile = 1;
constexpr ENodeType eNodeTypeIPDevice = 2;

// State of a camera as the device store knows it. The camera list shows one
// legend entry per state. 6 is not used.
enum ENodeState {
    eNodeStateUnknown = 0,                // not seen by a scanner in this run, or lost
    eNodeStateFound = 1,                  // found, access not yet confirmed
    eNodeStateInvalidNetwork = 2,         // network settings must be configured first
    eNodeStateReachable = 3,              // found and accessible
    eNodeStateAuthenticationRequired = 4, // the camera refused the stored login
    eNodeStateError = 5,                  // the camera reports an error
    eNodeStatePrivacy = 7                 // locked by the privacy mode
};

// How much of a camera the program may control.
enum ENodeControl { eNodeControlFull = 0, eNodeControlImage = 1, eNodeControlViewer = 2 };

// Bandwidth classes: of a network environment, or a camera's own class.
enum ENodeBandwidth {
    eBandwidthSlowRemote = 0,
    eBandwidthFastRemote = 1,
    eBandwidthSlowLocal = 2,
    eBandwidthFastLocal = 3
};

} // namespace tq
