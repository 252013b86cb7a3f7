#include "sim/SimStreamSource.h"

#include "sim/SimEncoderPool.h"

namespace tq {
namespace sim {

namespace {

// Priorities on the encoder pool.
const int kFirstFramePriority = 1;
const int kRestPriority = 0;

// Where a camera's loop starts, so that cameras of one kind are not in step.
int loopOffset(const NodeID& camera)
{
    return int(qHashBits(camera.constData(), size_t(camera.size()) * sizeof(QChar), 7) % SimFrameLoop::kFrames);
}

QByteArray damaged(const QByteArray& frame)
{
    QByteArray broken = frame.left(qMax(4, frame.size() / 3));
    for (int i = 2; i < broken.size(); i += 7)
        broken[i] = char(broken.at(i) ^ 0x5a);
    return broken;
}

} // namespace

SimStreamSource& SimStreamSource::instance()
{
    static SimStreamSource source;
    return source;
}

SimStreamSource::SimStreamSource()
    : m_uses(0)
{
}

QString SimStreamSource::keyOf(const SimCamera& camera, const SimStreamFormat& format)
{
    return QStringLiteral("%1|%2|%3").arg(camera.id).arg(int(camera.kind)).arg(format.framesKey());
}

SimFrameLoopPtr SimStreamSource::acquire(const SimCamera& camera, const SimStreamFormat& format)
{
    Entry& entry = m_loops[keyOf(camera, format)];
    if (!entry.loop) {
        SimScene scene(camera.id, camera.kind);
        scene.setDisplayMode(format.look().displayMode);
        entry.loop = std::make_shared<SimFrameLoop>(scene, format);
        // Every loop's first frame is coded before the rest of any loop, so
        // that every camera sends a picture after as many codings as there
        // are cameras; the rest follows in the order the loops were asked for.
        const SimFrameLoopPtr loop = entry.loop;
        QThreadPool* pool = SimEncoderPool::globalInstance();
        pool->start(
            [loop, pool] {
                if (loop->encodeFirst())
                    pool->start([loop] { loop->encodeAll(); }, kRestPriority);
            },
            kFirstFramePriority);
    }
    ++entry.users;
    entry.lastUse = ++m_uses;
    return entry.loop;
}

void SimStreamSource::release(const SimFrameLoopPtr& loop)
{
    for (auto it = m_loops.begin(); it != m_loops.end(); ++it) {
        if (it->loop != loop)
            continue;
        if (--it->users > 0)
            return;
        if (!loop->isFinished()) {
            // Nobody waits for the rest of it.
            loop->cancel();
            m_loops.erase(it);
            return;
        }
        it->lastUse = ++m_uses;
        keepWithinBudget();
        return;
    }
}

void SimStreamSource::keepWithinBudget()
{
    for (;;) {
        qint64 unused = 0;
        auto oldest = m_loops.end();
        for (auto it = m_loops.begin(); it != m_loops.end(); ++it) {
            if (it->users > 0)
                continue;
            unused += it->loop->byteSize();
            if (oldest == m_loops.end() || it->lastUse < oldest->lastUse)
                oldest = it;
        }
        if (unused <= kKeptBytes || oldest == m_loops.end())
            return;
        m_loops.erase(oldest);
    }
}

QByteArray SimStreamSource::frameAt(const NodeID& camera, const SimFrameLoopPtr& loop, qint64 milliseconds) const
{
    if (!loop)
        return QByteArray();
    const int ready = loop->readyCount();
    if (ready == 0)
        return QByteArray();
    const qint64 tick = milliseconds / (1000 / SimStreamFormat::kFullFrameRate) + loopOffset(camera);
    // A loop still being coded shows its newest frame; one that stopped
    // short loops over the frames it has.
    int index = int(tick % (loop->isFinished() ? ready : SimFrameLoop::kFrames));
    if (index >= ready)
        index = ready - 1;
    const QByteArray frame = loop->frame(index);
    return m_damaged.contains(camera) ? damaged(frame) : frame;
}

void SimStreamSource::setSendsDamagedFrames(const NodeID& camera, bool on)
{
    if (on)
        m_damaged.insert(camera);
    else
        m_damaged.remove(camera);
}

bool SimStreamSource::sendsDamagedFrames(const NodeID& camera) const
{
    return m_damaged.contains(camera);
}

int SimStreamSource::loopCount() const
{
    return m_loops.size();
}

qint64 SimStreamSource::heldBytes() const
{
    qint64 bytes = 0;
    for (const Entry& entry : m_loops)
        bytes += entry.loop->byteSize();
    return bytes;
}

bool SimStreamSource::allFinished() const
{
    for (const Entry& entry : m_loops) {
        if (!entry.loop->isFinished())
            return false;
    }
    return true;
}

void SimStreamSource::clear()
{
    for (const Entry& entry : m_loops)
        entry.loop->cancel();
    m_loops.clear();
    m_damaged.clear();
}

} // namespace sim
} // namespace tq
