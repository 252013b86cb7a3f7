/*
 * Picks the source for a device-store id and supplies defaults that suit a source which is always
 * there and does not grow; other sources override them.
 */
#include "devicedriverkit/PlaybackSource.h"

#include "devicedriverkit/CardPlaybackSource.h"
#include "devicedriverkit/ClipPlaybackSource.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeHint.h"

namespace tq {

std::unique_ptr<PlaybackSource> PlaybackSource::forNode(const NodeID& id, ClipError* error)
{
    // An id the store does not know gives a null node and so counts as a card; *error is not
    // touched on that path.
    const NodePtr node = NodeDB::getDB()->node(id);
    const bool clip = node && (node->type() == eNodeTypeClipFile || node->type() == eNodeTypeClipFolder);
    if (!clip)
        return std::unique_ptr<PlaybackSource>(new CardPlaybackSource(id));
    const QString path = node->properties().value(NodeHint::locationKey(node->type()));
    return ClipPlaybackSource::open(node->type(), path, error);
}

PlaybackSource::~PlaybackSource() = default;

qint64 PlaybackSource::firstTime() const
{
    return frameCount() > 0 ? timeOf(0) : 0;
}

qint64 PlaybackSource::lastTime() const
{
    // With 5 frames this asks for timeOf(4); the count check keeps an empty source from asking for
    // timeOf(-1).
    return frameCount() > 0 ? timeOf(frameCount() - 1) : 0;
}

qint64 PlaybackSource::nextFrameDue() const
{
    return 0;
}

ErrorData PlaybackSource::problem() const
{
    return ErrorData();
}

void PlaybackSource::setChangeHandler(const std::function<void()>& handler)
{
    // One handler is held: a new one replaces the last, and an empty one turns the calls off.
    m_changed = handler;
}

void PlaybackSource::changed() const
{
    if (m_changed)
        m_changed();
}

bool PlaybackSource::setDisplayMode(const QString&)
{
    return false;
}

} // namespace tq
