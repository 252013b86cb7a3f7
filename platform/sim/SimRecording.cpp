/*
 * Works out which frames a card holds from the clock alone, as a list of stretches whose last one
 * may still be running. Each change of state first calls advanceTo(), so frames due under the old
 * state are counted before the new one applies. While m_open is set, m_openUntil tells the two
 * kinds of running stretch apart: 0 for continuous recording, an end time for an event. The
 * lookups walk the stretches in time order and answer as of the last advance.
 */
#include "sim/SimRecording.h"

#include "sim/SimFrameLoop.h"

namespace tq {
namespace sim {

SimRecording::SimRecording()
    : m_capacity(0)
    , m_switchedOn(false)
    , m_cardFailed(false)
    , m_planned(eStateOn)
    , m_open(false)
    , m_openUntil(0)
{
}

// The capacity is the recording time divided by the frame interval, and at least one frame: 10
// minutes at 40 ms make 600000 / 40 = 15000 frames. The product is taken in 64 bits so that long
// times do not overflow.
SimRecording::SimRecording(const SimCamera& camera, const SimStreamFormat& format, qint64 now, int planned)
    : m_camera(camera.id)
    , m_format(format)
    , m_capacity(int(qMax<qint64>(1, qint64(camera.recordMinutes) * 60000 / qMax(1, format.intervalMs()))))
    , m_switchedOn(camera.recording)
    , m_cardFailed(camera.cardFails)
    , m_planned(planned)
    , m_open(false)
    , m_openUntil(0)
{
    if (recordsNow())
        openStretch(now);
}

bool SimRecording::recordsContinuously(int planned)
{
    return planned == eStateOn || planned == eStateSnapshots;
}

// Waiting for events is not included, as those stretches are opened by recordEvent().
bool SimRecording::recordsNow() const
{
    return m_switchedOn && !m_cardFailed && recordsContinuously(m_planned);
}

NodeID SimRecording::camera() const
{
    return m_camera;
}

SimStreamFormat SimRecording::format() const
{
    return m_format;
}

int SimRecording::intervalMs() const
{
    return qMax(1, m_format.intervalMs());
}

int SimRecording::capacity() const
{
    return m_capacity;
}

bool SimRecording::isSwitchedOn() const
{
    return m_switchedOn;
}

bool SimRecording::cardFailed() const
{
    return m_cardFailed;
}

int SimRecording::state() const
{
    return m_switchedOn && !m_cardFailed ? m_planned : eStateOff;
}

int SimRecording::error() const
{
    return m_cardFailed ? eErrorCard : eErrorNone;
}

void SimRecording::advanceTo(qint64 now)
{
    if (m_open && !m_stretches.isEmpty()) {
        Stretch& running = m_stretches.last();
        // An event's stretch ends before its end time.
        const qint64 last = m_openUntil > 0 ? qMin(now, m_openUntil - 1) : now;
        if (last >= running.first) {
            // The frame at the start counts too: from 1000 to 1100 at 40 ms, 100 / 40 + 1 = 3
            // frames, at 1000, 1040 and 1080. Taking the larger count below keeps frames already
            // recorded when the clock goes back.
            const qint64 due = (last - running.first) / intervalMs() + 1;
            running.frames = int(qMax<qint64>(running.frames, due));
        }
        if (m_openUntil > 0 && now >= m_openUntil) {
            m_open = false;
            m_openUntil = 0;
        }
    }
    overwriteOldest();
}

void SimRecording::setSwitchedOn(bool on, qint64 now)
{
    advanceTo(now);
    if (on == m_switchedOn)
        return;
    m_switchedOn = on;
    m_open = false;
    m_openUntil = 0;
    if (recordsNow())
        openStretch(now);
}

void SimRecording::setPlannedState(int state, qint64 now)
{
    advanceTo(now);
    m_planned = state;
    // Only a continuous stretch is closed by the plan. The recorder calls this on each access, so
    // closing an event's stretch here would cut it short while the card waits for events. When
    // continuous recording takes over during an event, clearing the end time carries the stretch
    // on without a break.
    const bool continuous = m_open && m_openUntil == 0;
    if (recordsNow() && !continuous) {
        m_openUntil = 0;
        if (!m_open)
            openStretch(now);
    } else if (!recordsNow() && continuous) {
        m_open = false;
    }
}

void SimRecording::recordEvent(qint64 now)
{
    // Closes an event that has run out, so that a later one opens its own stretch instead of
    // filling the time between them with frames.
    advanceTo(now);
    if (!m_switchedOn || m_cardFailed || m_planned != eStateWaiting)
        return;
    // Counted from the latest event: events at 1000 and 5000 give one stretch that ends at 15000.
    m_openUntil = now + kEventRecordingMs;
    if (!m_open)
        openStretch(now);
}

void SimRecording::setCardFailed(bool failed, qint64 now)
{
    advanceTo(now);
    if (failed == m_cardFailed)
        return;
    m_cardFailed = failed;
    m_open = false;
    m_openUntil = 0;
    if (recordsNow())
        openStretch(now);
}

void SimRecording::openStretch(qint64 now)
{
    // Frame times keep rising across stretches, whatever the clock did.
    const qint64 first = isEmpty() ? now : qMax(now, lastTime() + intervalMs());
    // The frame at the start is held at once, hence the count of 1.
    m_stretches.append(Stretch{ first, 1 });
    m_open = true;
    overwriteOldest();
}

void SimRecording::overwriteOldest()
{
    int excess = frameCount() - m_capacity;
    while (excess > 0 && !m_stretches.isEmpty()) {
        Stretch& oldest = m_stretches.first();
        const int gone = qMin(excess, oldest.frames);
        // A running stretch is kept even when it has no frames left, because advanceTo() and
        // nextFrameTime() count on from the last stretch while m_open is set.
        if (gone == oldest.frames && !(m_open && m_stretches.size() == 1)) {
            m_stretches.removeFirst();
        } else {
            // Moving the start by whole intervals leaves the times of the remaining frames
            // unchanged: losing 20 of 30 frames at 40 ms moves it by 800 ms and leaves 10.
            oldest.first += qint64(gone) * intervalMs();
            oldest.frames -= gone;
        }
        excess -= gone;
    }
}

int SimRecording::frameCount() const
{
    int count = 0;
    for (const Stretch& stretch : m_stretches)
        count += stretch.frames;
    return count;
}

bool SimRecording::isEmpty() const
{
    return frameCount() == 0;
}

// A negative index reads as the first frame; one past the end gives 0.
qint64 SimRecording::timeOf(int index) const
{
    for (const Stretch& stretch : m_stretches) {
        if (index < stretch.frames)
            return stretch.first + qint64(qMax(0, index)) * intervalMs();
        index -= stretch.frames;
    }
    return 0;
}

qint64 SimRecording::firstTime() const
{
    return isEmpty() ? 0 : timeOf(0);
}

qint64 SimRecording::lastTime() const
{
    return isEmpty() ? 0 : timeOf(frameCount() - 1);
}

qint64 SimRecording::nextFrameTime() const
{
    if (!m_open || m_stretches.isEmpty())
        return 0;
    const Stretch& running = m_stretches.last();
    return running.first + qint64(running.frames) * intervalMs();
}

// With frames at 1000, 1040 and 1080 and a next stretch from 5000, time 1090 gives index 2, and so
// does 3000, which lies in the gap; 999 gives -1.
int SimRecording::indexAtOrBefore(qint64 time) const
{
    int base = 0;
    for (const Stretch& stretch : m_stretches) {
        if (stretch.frames == 0)
            continue;
        if (time < stretch.first)
            return base - 1;
        const qint64 offset = (time - stretch.first) / intervalMs();
        if (offset < stretch.frames)
            return base + int(offset);
        base += stretch.frames;
    }
    return base - 1;
}

int SimRecording::indexAtOrAfter(qint64 time) const
{
    const int before = indexAtOrBefore(time);
    if (before >= 0 && timeOf(before) == time)
        return before;
    return before + 1;
}

QByteArray SimRecording::frameData(const SimFrameLoop& loop, qint64 time) const
{
    const int ready = loop.readyCount();
    if (ready == 0)
        return QByteArray();
    // The picture the camera's stream showed at that time; a loop that
    // stopped short runs over the pictures it has.
    const qint64 tick = time / (1000 / SimStreamFormat::kFullFrameRate);
    int index = int(((tick % SimFrameLoop::kFrames) + SimFrameLoop::kFrames) % SimFrameLoop::kFrames);
    // Only a finished loop is wrapped. While pictures are still being coded the ready count grows,
    // and wrapping by it would show different pictures for the same time.
    if (loop.isFinished())
        index %= ready;
    return index < ready ? loop.frame(index) : QByteArray();
}

} // namespace sim
} // namespace tq
