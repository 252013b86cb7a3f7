#pragma once

#include "os/SeamInstance.h"

#include <QByteArray>
#include <QPointer>

#include <functional>

class QAudioInput;
class QAudioOutput;
class QBuffer;
class QIODevice;
class QObject;

namespace tq {

// The computer's sound input and output for the sound files of the cameras:
// signed 16-bit samples, 8 kHz, mono. Without a device that takes this
// format (headless, no sound service) the calls answer false and the
// caller goes on without sound.
//
// Tests install a FakeAudioDevices (tests/support) with setInstance().
class AudioDevices : public SeamInstance<AudioDevices>
{
    friend class SeamInstance<AudioDevices>;

public:
    typedef std::function<void(const QByteArray& pcm)> Received;
    typedef std::function<void()> Finished;

    static constexpr int kSampleRate = 8000;

    virtual ~AudioDevices();

    // Starts capturing; every block of samples comes to `received` while
    // `context` lives. False when there is no input. A capture that runs is
    // replaced.
    virtual bool startCapture(QObject* context, const Received& received);
    virtual void stopCapture();
    // Plays the samples; `finished` follows when the output has played
    // them all (not after stopPlayback). False when there is no output.
    virtual bool startPlayback(const QByteArray& pcm, QObject* context, const Finished& finished);
    virtual void stopPlayback();

protected:
    AudioDevices();

private:
    AudioDevices(const AudioDevices&) = delete;
    AudioDevices& operator=(const AudioDevices&) = delete;

    QPointer<QAudioInput> m_input;
    QPointer<QIODevice> m_inputDevice;
    QPointer<QAudioOutput> m_output;
    QPointer<QBuffer> m_outputBuffer;
};

} // namespace tq
