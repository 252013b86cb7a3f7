/*
 * Plays a source's recorded frames through frameArrived, paced by the program's clock. start,
 * seek, play and step change the position or the flags and then call run; one run cancels the
 * timer, checks the source for a problem, shows the frame that is due and sets the timer for the
 * next run, so at most one timed call is pending. m_showPending marks a picture that is owed
 * whether or not playback runs, for instance after a seek. m_index and m_position name the current
 * frame; in a source that grows the numbers can shift, and there the time decides.
 */
#include "devicedriverkit/PlaybackChannel.h"

#include "LogQt.h"
#include "LogStream.h"
#include "devicedriverkit/CardPlaybackSource.h"
#include "devicedriverkit/LiveChannel.h"
#include "devicedriverkit/PlaybackSource.h"
#include "os/Clock.h"

#include <cmath>

namespace tq {

namespace {

// How soon a frame that could not be shown yet is tried again.
const qint64 kRetryMs = 1000 / 25;
// How far the first or last recorded frame moves before the range is told
// again.
const qint64 kRangeStepMs = 1000;

// Zero or less stands for no time and gives an empty TqPEGTime.
TqPEGTime frameTime(qint64 milliseconds)
{
    return milliseconds > 0 ? TqPEGTime(milliseconds, 0) : TqPEGTime();
}

} // namespace

PlaybackChannel::PlaybackChannel(const NodeID& camera, QObject* parent)
    : PlaybackChannel(camera, std::unique_ptr<PlaybackSource>(new CardPlaybackSource(camera)), parent)
{
}

PlaybackChannel::PlaybackChannel(const NodeID& id, std::unique_ptr<PlaybackSource> source, QObject* parent)
    : QObject(parent)
    , m_camera(id)
    , m_source(std::move(source))
    , m_started(false)
    , m_playing(false)
    , m_direction(eForward)
    , m_rate(1.0)
    , m_position(0)
    , m_index(-1)
    , m_showPending(false)
    , m_call(0)
    , m_sequence(0)
    , m_statusKnown(false)
    , m_changeQueued(false)
    , m_waitingAtEnd(false)
    , m_busy(false)
    , m_rangeReported(false)
    , m_reportedFirst(0)
    , m_reportedLast(0)
{
    // Told on a later turn of the event loop: never inside the network's or
    // the recorder's own calls.
    m_source->setChangeHandler([this] {
        // Several changes before the queued call runs are answered by one sourceChanged.
        if (m_changeQueued)
            return;
        m_changeQueued = true;
        QMetaObject::invokeMethod(this, [this] { sourceChanged(); }, Qt::QueuedConnection);
    });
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
    // Forgetting the status makes the first run report it even if it is the same as before the
    // stop.
    m_statusKnown = false;
    m_source->start();
    if (m_position == 0 && !m_showPending) {
        // Never placed.
        seekDefault();
        return;
    }
    run();
}

// Position, direction and the playing flag stay, so a later start goes on from the same place.
void PlaybackChannel::stop()
{
    m_started = false;
    cancelSchedule();
    m_source->stop();
    if (m_busy) {
        m_busy = false;
        emit busyChanged(false);
    }
}

bool PlaybackChannel::isStarted() const
{
    return m_started;
}

void PlaybackChannel::seek(const TqPEGTime& time)
{
    m_source->refresh();
    m_index = frameIndexAt(time.raw());
    // Without frames the asked time is kept, and the picture is looked up by it once the source
    // has some.
    m_position = m_index < 0 ? time.raw() : m_source->timeOf(m_index);
    m_showPending = true;
    run();
}

TqPEGTime PlaybackChannel::frameAt(const TqPEGTime& time) const
{
    const int index = frameIndexAt(time.raw());
    return index < 0 ? time : TqPEGTime(m_source->timeOf(index), 0);
}

int PlaybackChannel::frameIndexAt(qint64 time) const
{
    // The clamp gives the first frame for a time before it; -1 is left for a source without
    // frames.
    return m_source->frameCount() == 0 ? -1 : qMax(0, m_source->indexAtOrBefore(time));
}

void PlaybackChannel::seekLast()
{
    m_source->refresh();
    seek(TqPEGTime(m_source->lastTime(), 0));
}

void PlaybackChannel::seekDefault()
{
    m_source->refresh();
    seek(TqPEGTime(m_source->grows() ? m_source->lastTime() : m_source->firstTime(), 0));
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
    // A picture still owed needs the timer for its next try.
    if (!m_showPending)
        cancelSchedule();
}

void PlaybackChannel::step(EDirection direction)
{
    m_playing = false;
    m_direction = direction;
    m_source->refresh();
    const int index = neighbour(direction);
    // Past either end the current frame stays and is shown again.
    if (index >= 0 && index < m_source->frameCount()) {
        m_index = index;
        m_position = m_source->timeOf(index);
    }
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
    // NaN and infinities fall back to normal speed. A wait already running is not changed; the new
    // rate counts from the next one.
    m_rate = std::isfinite(rate) ? qBound(kMinRate, rate, kMaxRate) : 1.0;
}

double PlaybackChannel::rate() const
{
    return m_rate;
}

void PlaybackChannel::setDisplayMode(const QString& mode)
{
    if (m_source->setDisplayMode(mode) && m_started && m_index >= 0)
        seek(TqPEGTime(m_position, 0));
}

TqPEGTime PlaybackChannel::position() const
{
    return frameTime(m_position);
}

TqPEGTime PlaybackChannel::firstTime() const
{
    m_source->refresh();
    return frameTime(m_source->firstTime());
}

TqPEGTime PlaybackChannel::lastTime() const
{
    m_source->refresh();
    return frameTime(m_source->lastTime());
}

bool PlaybackChannel::isBusy() const
{
    return m_busy;
}

void PlaybackChannel::run()
{
    runOnce();
    // A camera that is away is shown as such, not as busy.
    const bool busy = m_started && m_showPending && !m_problem.isError();
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

void PlaybackChannel::runOnce()
{
    cancelSchedule();
    m_waitingAtEnd = false;
    if (!m_started)
        return;
    if (!updateStatus()) {
        schedule(LiveChannel::kRetryMs);
        return;
    }
    m_source->refresh();
    reportRange();
    if (m_showPending) {
        // A card's frame numbers shift as it overwrites: its frame is found by time.
        const int index = m_source->grows() || m_index < 0 ? m_source->indexAtOrBefore(m_position) : m_index;
        // While the source has no frames, show refuses any index, so the picture stays pending and
        // is tried again 40 ms later.
        m_showPending = !show(qMax(0, index));
        if (m_showPending) {
            schedule(kRetryMs);
            return;
        }
    } else if (m_playing) {
        const int index = nextIndex();
        if (index >= 0 && !show(index)) {
            schedule(kRetryMs);
            return;
        }
    }
    // Read again because nextIndex ends playback when it runs backward past the first frame.
    if (!m_playing)
        return;
    // The wait for the frame after this one: the distance of their times.
    const int next = neighbour(m_direction);
    if (m_direction == eForward && next >= m_source->frameCount()) {
        waitAtEnd();
        return;
    }
    const bool known = m_index >= 0 && next >= 0 && next < m_source->frameCount();
    const qint64 delay = known ? m_source->delayBetween(m_index, next) : m_source->intervalMs();
    // A distance of 40 ms becomes a wait of 20 at rate 2. The floor of 1 ms covers frames with
    // equal times.
    schedule(qMax<qint64>(1, qRound64(delay / m_rate)));
}

void PlaybackChannel::waitAtEnd()
{
    m_waitingAtEnd = true;
    const qint64 due = m_source->nextFrameDue();
    if (due <= 0)
        return; // nothing comes until the source changes (sourceChanged)
    const qint64 recorded = due - Clock::instance()->wallMs();
    const qint64 paced = qRound64(m_source->intervalMs() / m_rate);
    // The longer of two waits wins: at an interval of 40 ms and rate 1, a frame due in 100 ms is
    // waited for 100, one due in 15 for 40. So fast playback does not run ahead of the recorder
    // and slow playback keeps its pace.
    schedule(qMax<qint64>(1, qMax(recorded, paced)));
}

void PlaybackChannel::sourceChanged()
{
    m_changeQueued = false;
    // A channel that plays on without a problem is not disturbed: it would
    // show its next frame early.
    if (m_started && (m_waitingAtEnd || m_problem.isError() || m_source->problem().isError()))
        run();
}

bool PlaybackChannel::updateStatus()
{
    const ErrorData problem = m_source->problem();
    // Only the code and the presence of an error count; a new message text alone is not reported.
    const bool same = m_statusKnown && problem.isError() == m_problem.isError() && problem.code() == m_problem.code();
    if (same)
        return !problem.isError();
    const bool wasAway = m_problem.isError();
    m_statusKnown = true;
    m_problem = problem;
    if (problem.isError()) {
        TQ_LOG(2) << L"PlaybackChannel - " << m_camera << L": " << problem.message();
        emit statusChanged(false, SessionStatusInfo(eSsError, problem, m_camera));
        return false;
    }
    // The viewer dropped its picture while the camera was away.
    if (wasAway && !m_playing && m_position != 0)
        m_showPending = true;
    emit statusChanged(true, SessionStatusInfo(eSsReady, ErrorData(), m_camera));
    return true;
}

int PlaybackChannel::neighbour(EDirection direction) const
{
    if (!m_source->grows() && m_index >= 0)
        return m_index + int(direction);
    // Searching from 1 ms beside the position leaves out the current frame: at 5000, forward looks
    // from 5001 and backward from 4999.
    return direction == eForward ? m_source->indexAtOrAfter(m_position + 1)
                                 : m_source->indexAtOrBefore(m_position - 1);
}

int PlaybackChannel::nextIndex()
{
    const int index = neighbour(m_direction);
    if (m_direction == eForward)
        // At the end a card grows: the next frame comes later.
        return index < m_source->frameCount() ? index : -1;
    if (index < 0)
        m_playing = false;
    return index;
}

bool PlaybackChannel::show(int index)
{
    if (index >= m_source->frameCount())
        return false;
    QByteArray data;
    const PlaybackSource::EFrame found = m_source->frameData(index, &data);
    // Position and index are still untouched here, so the caller can try the same frame again.
    if (found == PlaybackSource::eFrameLater)
        return false;
    m_index = index;
    m_position = m_source->timeOf(index);
    // A lost frame still moves the position and returns true, so playback goes on past the gap.
    if (found == PlaybackSource::eFrameReady)
        emit frameArrived(TqPEGFrame(m_camera, data, TqPEGTime(m_position, 0), ++m_sequence));
    else
        emit frameLost();
    return true;
}

// With frames 40 ms apart the last time has moved 1000 ms at the 25th frame, so listeners hear of
// a growing range about once a second. A change between no frames and some is told at once.
void PlaybackChannel::reportRange()
{
    const qint64 first = m_source->firstTime();
    const qint64 last = m_source->lastTime();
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
        // Cleared before run, whose cancelSchedule would otherwise cancel a call that has already
        // fired.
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
