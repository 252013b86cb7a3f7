#include "devicedriverkit/CardPlaybackSource.h"

#include "devicedriverkit/LiveChannel.h"
#include "sim/SimNetwork.h"
#include "sim/SimRecorder.h"
#include "sim/SimStreamSource.h"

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

CardPlaybackSource::~CardPlaybackSource()
{
    releaseOwnLoop();
}

void CardPlaybackSource::start()
{
    m_started = true;
    takeLoop();
}

void CardPlaybackSource::stop()
{
    m_started = false;
    releaseOwnLoop();
}

bool CardPlaybackSource::setDisplayMode(const QString& mode)
{
    if (mode == m_displayMode)
        return false;
    m_displayMode = mode;
    if (m_started)
        takeLoop();
    return true;
}

void CardPlaybackSource::takeLoop()
{
    releaseOwnLoop();
    sim::SimRecorder* recorder = sim::SimRecorder::instance();
    sim::SimStreamFormat format = recorder->recording(m_camera).format();
    const sim::SimCameraPtr camera = sim::SimNetwork::instance()->camera(m_camera);
    if (m_displayMode.isEmpty() || m_displayMode == format.look().displayMode || !camera) {
        // The recorder keeps the loop; asking for it starts its coding.
        m_loop = recorder->frameLoop(m_camera);
        return;
    }
    format.setDisplayMode(m_displayMode);
    m_loop = sim::SimStreamSource::instance().acquire(*camera, format);
    m_ownLoop = true;
}

void CardPlaybackSource::releaseOwnLoop()
{
    if (m_ownLoop && m_loop)
        sim::SimStreamSource::instance().release(m_loop);
    if (m_ownLoop)
        m_loop.reset();
    m_ownLoop = false;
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
