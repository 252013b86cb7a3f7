/*
 * Lets a camera session also act as a receiver of shared audio blocks. It thus carries two error
 * interfaces: INodeDeviceError for the device and IErrorState for the audio stream.
 */
#pragma once

#include "interfaces/INodeSession.h"
#include "interfaces/ISharingAudioBlockReceiver.h"

namespace tq {

// The input/output commands of a camera, including the audio sent to it.
class INodeIOCommands : public INodeSession, public virtual ISharingAudioBlockReceiver
{
public:
    INodeIOCommands() {}
    // IErrorState to IAudioReceiver are virtual bases behind ISharingAudioBlockReceiver.
    INodeIOCommands(const INodeIOCommands& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          IErrorState(other), IStreamProcessor(other), IAudioInFormats(other),
          IAudioReceiver(other), ISharingAudioBlockReceiver(other), INodeSession(other)
    {
    }
    INodeIOCommands& operator=(const INodeIOCommands&) { return *this; }
    ~INodeIOCommands() override {}

    static const char* ID() { return "tq::INodeIOCommands"; }
};

} // namespace tq
