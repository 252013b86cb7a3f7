/*
 * Keeps the callbacks of one capture and one playback and calls them directly when the test says
 * so. Each callback is paired with a QPointer to its context, so a destroyed context ends the
 * capture or playback by itself. A start first stops what was running, even when it is then
 * refused for want of devices.
 */
#include "support/FakeAudioDevices.h"

namespace tq {

FakeAudioDevices::FakeAudioDevices()
    : m_hasDevices(true)
{
}

FakeAudioDevices::~FakeAudioDevices() = default;

bool FakeAudioDevices::startCapture(QObject* context, const Received& received)
{
    stopCapture();
    if (!m_hasDevices)
        return false;
    m_captureContext = context;
    m_received = received;
    return true;
}

void FakeAudioDevices::stopCapture()
{
    m_received = nullptr;
    m_captureContext = nullptr;
}

bool FakeAudioDevices::startPlayback(const QByteArray& pcm, QObject* context, const Finished& finished)
{
    stopPlayback();
    if (!m_hasDevices)
        return false;
    m_playbackContext = context;
    m_finished = finished;
    m_played = pcm;
    return true;
}

void FakeAudioDevices::stopPlayback()
{
    m_finished = nullptr;
    m_playbackContext = nullptr;
}

void FakeAudioDevices::setHasDevices(bool hasDevices)
{
    m_hasDevices = hasDevices;
}

bool FakeAudioDevices::feed(const QByteArray& pcm)
{
    if (!isCapturing())
        return false;
    // A copy, since the callback may call stopCapture(), which clears the member while it runs.
    const Received received = m_received;
    received(pcm);
    return true;
}

bool FakeAudioDevices::finishPlayback()
{
    if (!isPlaying())
        return false;
    const Finished finished = m_finished;
    // Stopped before the callback runs, so that it finds nothing playing and can start the next
    // playback without having it cleared afterwards.
    stopPlayback();
    finished();
    return true;
}

bool FakeAudioDevices::isCapturing() const
{
    return m_received && m_captureContext;
}

bool FakeAudioDevices::isPlaying() const
{
    return m_finished && m_playbackContext;
}

QByteArray FakeAudioDevices::played() const
{
    return m_played;
}

} // namespace tq
