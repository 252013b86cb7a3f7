#pragma once

#include "TqTypes.h"
#include "sim/SimCamera.h"
#include "sim/SimFrameLoop.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

namespace tq {
namespace sim {

// The simulated cameras' live pictures. Per camera and format one loop of
// coded frames (tq::sim::SimFrameLoop), coded once in the background
// (tq::sim::SimEncoderPool) and shared by every viewer of that camera and
// format; what a camera sends at a moment is the loop's frame for that
// moment, so sixteen viewers cost no coding once their loops are done.
//
// A viewer acquires the loop of its format and releases it when it stops.
// A loop nobody uses any more is cancelled while it is still being coded;
// finished ones are kept for a later viewer up to kKeptBytes.
//
// GUI thread only; the coding runs on the pool's threads.
class SimStreamSource
{
public:
    static const qint64 kKeptBytes = 64 * 1024 * 1024;

    static SimStreamSource& instance();

    SimFrameLoopPtr acquire(const SimCamera& camera, const SimStreamFormat& format);
    void release(const SimFrameLoopPtr& loop);

    // The frame the camera sends at the moment (milliseconds of a
    // monotonic clock): the loop's frame for it, the newest coded one while
    // the loop is still being coded, nothing before the first.
    QByteArray frameAt(const NodeID& camera, const SimFrameLoopPtr& loop, qint64 milliseconds) const;

    // Test knob: the camera's frames arrive damaged (cut short and garbled).
    void setSendsDamagedFrames(const NodeID& camera, bool damaged);
    bool sendsDamagedFrames(const NodeID& camera) const;

    // Loops held and their bytes; whether every held loop is done coding.
    int loopCount() const;
    qint64 heldBytes() const;
    bool allFinished() const;

    // Cancels every loop and forgets them (and the knobs).
    void clear();

private:
    struct Entry
    {
        SimFrameLoopPtr loop;
        int users = 0;
        quint64 lastUse = 0;
    };

    SimStreamSource();
    static QString keyOf(const SimCamera& camera, const SimStreamFormat& format);
    void keepWithinBudget();

    QHash<QString, Entry> m_loops;
    QSet<NodeID> m_damaged;
    quint64 m_uses;
};

} // namespace sim
} // namespace tq
