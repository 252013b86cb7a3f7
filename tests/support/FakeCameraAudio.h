#pragma once

#include "os/CameraAudio.h"

#include <QIODevice>
#include <QMap>
#include <QStringList>

#include <map>
#include <memory>

namespace tq {

// Records what the video elements asked of the loudspeaker and the
// microphone, one entry per call: "output <camera> open <volume>",
// "output <camera> closed", "volume <volume>", "input <camera> open",
// "input <camera> closed"; keeps which are open as the real seam would and
// the source each open output was given. Plays and captures nothing.
class FakeCameraAudio : public CameraAudio
{
public:
    FakeCameraAudio();
    ~FakeCameraAudio() override;

    void openOutput(const NodeID& camera, std::unique_ptr<QIODevice> source, int volume) override;
    void closeOutput(const NodeID& camera) override;
    void setVolume(int volume) override;
    void openInput(const NodeID& camera) override;
    void closeInput(const NodeID& camera) override;
    bool isOpen(const NodeID& camera, EDirection direction) const override;

    QStringList calls() const;
    void clearCalls();
    // The cameras whose output or input is open.
    QStringList openCameras(EDirection direction) const;
    // The volume the camera's open output plays at (-1: not open).
    int volume(const NodeID& camera) const;
    // Reads from the open output's source (empty when none).
    QByteArray readSource(const NodeID& camera, qint64 bytes);

private:
    QStringList m_calls;
    std::map<NodeID, std::unique_ptr<QIODevice>> m_sources;
    QMap<NodeID, int> m_volumes;
    QStringList m_inputs;
};

} // namespace tq
