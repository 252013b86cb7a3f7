/*
 * Plays from a snapshot of the camera's card recording, which the index and time queries read. A
 * signal about the camera or its card only calls changed(); the snapshot itself is replaced by
 * refresh(), so indexes keep their meaning between two refreshes. Picture data also needs
 * m_pictures, which is taken for the current display mode at start() and released at stop().
 */
#include "devicedriverkit/CardPlaybackSource.h"

#include "devicedriverkit/LiveChannel.h"
#include "devicelink/DeviceDirectory.h"

namespace tq {

CardPlaybackSource::CardPlaybackSource(const NodeID& camera)
    : m_camera(camera)
    , m_recording(CardLink::instance()->recording(camera))
{
    DeviceDirectory* network = DeviceDirectory::instance();
    // The signals carry the camera they concern, so each slot compares it with m_camera before it
    // reports a change.
    QObject::connect(network, &DeviceDirectory::cameraAppeared, &m_context, [this](const DeviceFacts& found) {
        if (found.id == m_camera)
            changed();
    });
    QObject::connect(network, &DeviceDirectory::cameraDisappeared, &m_context, [this](const NodeID& id) {
        if (id == m_camera)
            changed();
    });
    QObject::connect(CardLink::instance(), &CardLink::recordingChanged, &m_context, [this](const NodeID& id) {
        if (id == m_camera)
            changed();
    });
}

CardPlaybackSource::~CardPlaybackSource()
{
    // Covers a source that is destroyed while it still plays.
    CardLink::instance()->release(m_pictures);
}

void CardPlaybackSource::start()
{
    m_started = true;
    takePictures();
}

void CardPlaybackSource::stop()
{
    m_started = false;
    CardLink::instance()->release(m_pictures);
}

// Returns true when the mode differs from the one held. While stopped, only the mode is stored,
// and the next start() takes the pictures with it.
bool CardPlaybackSource::setDisplayMode(const QString& mode)
{
    if (mode == m_displayMode)
        return false;
    m_displayMode = mode;
    if (m_started)
        takePictures();
    return true;
}

void CardPlaybackSource::takePictures()
{
    CardLink* card = CardLink::instance();
    // The old pictures are released before the member is overwritten; otherwise a change of mode
    // or a second start() would lose the only handle to them.
    card->release(m_pictures);
    m_pictures = card->pictures(m_camera, m_displayMode);
}

void CardPlaybackSource::refresh()
{
    m_recording = CardLink::instance()->recording(m_camera);
}

bool CardPlaybackSource::grows() const
{
    return true;
}

int CardPlaybackSource::frameCount() const
{
    return m_recording.frameCount();
}

qint64 CardPlaybackSource::timeOf(int index) const
{
    return m_recording.timeOf(index);
}

int CardPlaybackSource::indexAtOrBefore(qint64 time) const
{
    return m_recording.indexAtOrBefore(time);
}

int CardPlaybackSource::indexAtOrAfter(qint64 time) const
{
    return m_recording.indexAtOrAfter(time);
}

qint64 CardPlaybackSource::firstTime() const
{
    return m_recording.firstTime();
}

qint64 CardPlaybackSource::lastTime() const
{
    return m_recording.lastTime();
}

PlaybackSource::EFrame CardPlaybackSource::frameData(int index, QByteArray* data)
{
    // Cleared first, so that each eFrameLater below leaves the caller with empty data.
    data->clear();
    const DeviceFactsPtr camera = DeviceDirectory::instance()->camera(m_camera);
    // These conditions may pass: the camera can come back, start() can take the pictures, and an
    // index past the end can become valid after a refresh(). The answer is therefore eFrameLater,
    // and this source never reports eFrameLost.
    if (index < 0 || index >= m_recording.frameCount() || m_pictures.isEmpty() || !camera || !camera->online)
        return eFrameLater;
    *data = CardLink::picture(m_recording, m_pictures, m_recording.timeOf(index));
    return data->isEmpty() ? eFrameLater : eFrameReady;
}

// Frames are played at the recording's fixed interval, whichever two indexes are given.
qint64 CardPlaybackSource::delayBetween(int, int) const
{
    return intervalMs();
}

qint64 CardPlaybackSource::intervalMs() const
{
    return m_recording.intervalMs();
}

qint64 CardPlaybackSource::nextFrameDue() const
{
    return m_recording.nextFrameTime();
}

ErrorData CardPlaybackSource::problem() const
{
    return LiveChannel::cameraProblem(m_camera);
}

} // namespace tq
