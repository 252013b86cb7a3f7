#include "devicedriverkit/CardPlaybackSource.h"

#include "devicedriverkit/LiveChannel.h"
#include "sim/SimNetwork.h"
#include "sim/SimRecorder.h"

namespace tq {

CardPlaybackSource::CardPlaybackSource(const NodeID& camera)
    : m_camera(camera)
    , m_recording(sim::SimRecorder::instance()->recording(camera))
{
    sim::SimNetwork* network = sim::SimNetwork::instance();
    QObject::connect(network, &sim::SimNetwork::cameraAppeared, &m_context, [this](const sim::SimCamera& found) {
        if (found.id == m_camera)
            changed();
    });
    QObject::connect(network, &sim::SimNetwork::cameraDisappeared, &m_context, [this](const NodeID& id) {
        if (id == m_camera)
            changed();
    });
    QObject::connect(sim::SimRecorder::instance(), &sim::SimRecorder::recordingChanged, &m_context,
                     [this](const NodeID& id) {
                         if (id == m_camera)
                             changed();
                     });
}

void CardPlaybackSource::start()
{
    // The recorder keeps the loop; asking for it starts its coding.
    m_loop = sim::SimRecorder::instance()->frameLoop(m_camera);
}

void CardPlaybackSource::stop()
{
}

void CardPlaybackSource::refresh()
{
    m_recording = sim::SimRecorder::instance()->recording(m_camera);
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
    data->clear();
    const sim::SimCameraPtr camera = sim::SimNetwork::instance()->camera(m_camera);
    if (index < 0 || index >= m_recording.frameCount() || !m_loop || !camera || !camera->online)
        return eFrameLater;
    *data = m_recording.frameData(*m_loop, m_recording.timeOf(index));
    return data->isEmpty() ? eFrameLater : eFrameReady;
}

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
