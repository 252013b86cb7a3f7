#pragma once

#include "os/AudioDevices.h"

#include <QByteArray>

namespace tq {

// Sound devices a test drives: with devices (the default) a capture takes
// the samples the test feeds and playing lasts until finishPlayback();
// without, every call answers false as on a computer without sound.
class FakeAudioDevices : public AudioDevices
{
public:
    FakeAudioDevices();
    ~FakeAudioDevices() override;

    bool startCapture(QObject* context, const Received& received) override;
    void stopCapture() override;
    bool startPlayback(const QByteArray& pcm, QObject* context, const Finished& finished) override;
    void stopPlayback() override;

    void setHasDevices(bool hasDevices);
    // Hands 16-bit samples to the running capture; false when none runs.
    bool feed(const QByteArray& pcm);
    // Ends the running playback as the output would; false when none runs.
    bool finishPlayback();
    bool isCapturing() const;
    bool isPlaying() const;
    // The samples of the last playback started.
    QByteArray played() const;

private:
    bool m_hasDevices;
    QPointer<QObject> m_captureContext;
    Received m_received;
    QPointer<QObject> m_playbackContext;
    Finished m_finished;
    QByteArray m_played;
};

} // namespace tq
