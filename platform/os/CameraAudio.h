#pragma once

#include "TqTypes.h"
#include "os/SeamInstance.h"

#include <QAudioFormat>
#include <QMap>
#include <QPointer>

#include <memory>

class QAudioInput;
class QAudioOutput;
class QIODevice;

namespace tq {

// The sound of a camera on this computer's loudspeaker and the microphone
// that talks through the camera: one output and one input per camera.
// Output plays the camera's sound (a source the caller hands over) through
// QtMultimedia at the volume all video elements share; input captures the
// microphone only while it is open. Without an audio device (headless, no
// sound service) both are accepted, kept as open, and silent.
//
// Tests install a FakeCameraAudio (tests/support) with setInstance().
class CameraAudio : public SeamInstance<CameraAudio>
{
    friend class SeamInstance<CameraAudio>;

public:
    enum EDirection { eOutput = 0, eInput = 1 };

    virtual ~CameraAudio();

    // Plays `source` for the camera at `volume` (the common volume, 0 to
    // 200; 200 is full scale); the camera's output playing before is
    // replaced. The source is read as format(); a null source plays nothing.
    virtual void openOutput(const NodeID& camera, std::unique_ptr<QIODevice> source, int volume);
    virtual void closeOutput(const NodeID& camera);
    // The common volume changed: every open output plays at it.
    virtual void setVolume(int volume);
    // Starts capturing the microphone for the camera (again: nothing changes).
    virtual void openInput(const NodeID& camera);
    virtual void closeInput(const NodeID& camera);
    virtual bool isOpen(const NodeID& camera, EDirection direction) const;

    // 8000 samples a second, mono, signed 16 bit: what cameras send and take.
    static QAudioFormat format();
    // True when the system has a device for the direction.
    static bool hasDevice(EDirection direction);
    // The output level QtMultimedia takes (0 to 1) for a common volume.
    static qreal outputLevel(int volume);

protected:
    CameraAudio();

private:
    CameraAudio(const CameraAudio&) = delete;
    CameraAudio& operator=(const CameraAudio&) = delete;

    struct Output
    {
        QPointer<QAudioOutput> audio;
        QPointer<QIODevice> source;
    };
    struct Input
    {
        QPointer<QAudioInput> audio;
        QPointer<QIODevice> sink;
    };

    void stopOutput(Output& output);
    void stopInput(Input& input);

    QMap<NodeID, Output> m_outputs;
    QMap<NodeID, Input> m_inputs;
};

} // namespace tq
