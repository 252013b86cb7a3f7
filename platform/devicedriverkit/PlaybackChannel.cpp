#include "devicedriverkit/PlaybackChannel.h"

#include "os/Clock.h"
#include "sim/SimNetwork.h"
#include "sim/SimRecorder.h"
#include "sim/SimRecording.h"

#include <cmath>

namespace tq {

namespace {

// How soon a frame that could not be shown yet is tried again.
const qint64 kRetryMs = 1000 / 25;
// How far the first or last recorded frame moves before the range is told
// again.
const qint64 kRangeStepMs = 1000;

bool cameraAnswers(const NodeID& camera)
{
    const sim::SimCameraPtr found = sim::SimNetwork::instance()->camera(camera);
    return found && found->online;
}

TqPEGTime frameTime(qint64 milliseconds)
{
    return milliseconds > 0 ? TqPEGTime(milliseconds, 0) : TqPEGTime();
}

} // namespace

PlaybackChannel::PlaybackChannel(const NodeID& camera, QObject* parent)
    : QObject(parent)
    , m_camera(camera)
    , m_started(false)
    , m_playing(false)
    , m_direction(eForward)
    , m_rate(1.0)
    , m_position(0)
    , m_showPending(false)
    , m_call(0)
    , m_sequence(0)
    , m_rangeReported(false)
    , m_reportedFirst(0)
    , m_reportedLast(0)
{
}

PlaybackChannel::~PlaybackChannel()
{
    cancelSchedule();
}

NodeID PlaybackChannel::nodeID() const
{
    return m_camera;
}

void PlaybackChannel::start()
{
    if (m_started)
        return;
    m_started = true;
    // The recorder keeps the loop; asking for it starts its coding.
    m_loop = sim::SimRecorder::instance()->frameLoop(m_camera);
    if (m_position == 0 && !m_showPending) {
        // Never placed: the most recent image.
        seekLast();
        return;
    }
    run();
}

void PlaybackChannel::stop()
{
    m_started = false;
    cancelSchedule();
}

bool PlaybackChannel::isStarted() const
{
    return m_started;
}

void PlaybackChannel::seek(const TqPEGTime& time)
{
    const sim::SimRecording recording = sim::SimRecorder::instance()->recording(m_camera);
    const int index = qMax(0, recording.indexAtOrBefore(time.raw()));
    m_position = recording.isEmpty() ? time.raw() : recording.timeOf(index);
    m_showPending = true;
    run();
}

void PlaybackChannel::seekLast()
{
    seek(TqPEGTime(sim::SimRecorder::instance()->recording(m_camera).lastTime(), 0));
}

void PlaybackChannel::play(EDirection direction)
{
    m_playing = true;
    m_direction = direction;
    run();
}

void PlaybackChannel::pause()
{
    m_playing = false;
    if (!m_showPending)
        cancelSchedule();
}

void PlaybackChannel::step(EDirection direction)
{
    m_playing = false;
    m_direction = direction;
    const sim::SimRecording recording = sim::SimRecorder::instance()->recording(m_camera);
    const int index = direction == eForward ? recording.indexAtOrAfter(m_position + 1)
                                            : recording.indexAtOrBefore(m_position - 1);
    if (index >= 0 && index < recording.frameCount())
        m_position = recording.timeOf(index);
    m_showPending = true;
    run();
}

bool PlaybackChannel::isPlaying() const
{
    return m_playing;
}

PlaybackChannel::EDirection PlaybackChannel::direction() const
{
    return m_direction;
}

void PlaybackChannel::setRate(double rate)
{
    m_rate = std::isfinite(rate) ? qBound(kMinRate, rate, kMaxRate) : 1.0;
}

double PlaybackChannel::rate() const
{
    return m_rate;
}

TqPEGTime PlaybackChannel::position() const
{
    return frameTime(m_position);
}

TqPEGTime PlaybackChannel::firstTime() const
{
    return frameTime(sim::SimRecorder::instance()->recording(m_camera).firstTime());
}

TqPEGTime PlaybackChannel::lastTime() const
{
    return frameTime(sim::SimRecorder::instance()->recording(m_camera).lastTime());
}

void PlaybackChannel::run()
{
    cancelSchedule();
    if (!m_started)
        return;
    const sim::SimRecording recording = sim::SimRecorder::instance()->recording(m_camera);
    reportRange(recording);
    if (m_showPending) {
        const int index = recording.indexAtOrBefore(m_position);
        m_showPending = !show(recording, qMax(0, index));
        if (m_showPending) {
            schedule(kRetryMs);
            return;
        }
    } else if (m_playing) {
        const int index = nextIndex(recording);
        if (index >= 0 && !show(recording, index)) {
            schedule(kRetryMs);
            return;
        }
    }
    if (m_playing)
        schedule(qMax<qint64>(1, qRound64(recording.intervalMs() / m_rate)));
}

int PlaybackChannel::nextIndex(const sim::SimRecording& recording)
{
    if (m_direction == eForward) {
        const int index = recording.indexAtOrAfter(m_position + 1);
        // At the end the recording grows: the next frame comes later.
        return index < recording.frameCount() ? index : -1;
    }
    const int index = recording.indexAtOrBefore(m_position - 1);
    if (index < 0)
        m_playing = false;
    return index;
}

bool PlaybackChannel::show(const sim::SimRecording& recording, int index)
{
    if (index >= recording.frameCount() || !m_loop || !cameraAnswers(m_camera))
        return false;
    const qint64 time = recording.timeOf(index);
    const QByteArray data = recording.frameData(*m_loop, time);
    if (data.isEmpty())
        return false;
    m_position = time;
    emit frameArrived(TqPEGFrame(m_camera, data, TqPEGTime(time, 0), ++m_sequence));
    return true;
}

void PlaybackChannel::reportRange(const sim::SimRecording& recording)
{
    const qint64 first = recording.firstTime();
    const qint64 last = recording.lastTime();
    // A full card overwrites its oldest frame with every new one.
    const bool same = m_rangeReported && (first == 0) == (m_reportedFirst == 0)
        && qAbs(first - m_reportedFirst) < kRangeStepMs && qAbs(last - m_reportedLast) < kRangeStepMs;
    if (same)
        return;
    m_rangeReported = true;
    m_reportedFirst = first;
    m_reportedLast = last;
    emit rangeChanged(frameTime(first), frameTime(last));
}

void PlaybackChannel::schedule(qint64 delayMs)
{
    cancelSchedule();
    m_call = Clock::instance()->callAfter(delayMs, this, [this] {
        m_call = 0;
        run();
    });
}

void PlaybackChannel::cancelSchedule()
{
    if (m_call)
        Clock::instance()->cancel(m_call);
    m_call = 0;
}

} // namespace tq
