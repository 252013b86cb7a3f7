/*
 * Hands out what the cameras' memory cards hold as small handles over shared data, which keeps the
 * recorder's own types out of the header. A Recording wraps the card as the recorder returned it
 * at the call; Pictures wraps a frame loop, either the card's own or one acquired from the stream
 * source for another display mode. picture() joins the two by frame time. Acquired loops have to
 * go back through release(), which tells them apart by the held flag.
 */
#include "devicelink/CardLink.h"

#include "sim/SimNetwork.h"
#include "sim/SimRecorder.h"
#include "sim/SimRecording.h"
#include "sim/SimStreamSource.h"

namespace tq {

struct CardLink::Recording::Data
{
    sim::SimRecording card;
};

struct CardLink::Pictures::Data
{
    sim::SimFrameLoopPtr loop;
    // Laid out in another display mode than recorded: held for the caller.
    bool held = false;
};

// Gives a default recording a real card to ask, since the accessors below follow m_data without a
// null check. The one instance can be shared because it is const.
const std::shared_ptr<const CardLink::Recording::Data>& CardLink::Recording::none()
{
    static const std::shared_ptr<const Data> empty = std::make_shared<Data>();
    return empty;
}

CardLink::Recording::Recording()
    : m_data(none())
{
}

int CardLink::Recording::state() const
{
    return m_data->card.state();
}

int CardLink::Recording::error() const
{
    return m_data->card.error();
}

QSize CardLink::Recording::frameSize() const
{
    return m_data->card.format().frameSize();
}

int CardLink::Recording::intervalMs() const
{
    return m_data->card.intervalMs();
}

int CardLink::Recording::capacity() const
{
    return m_data->card.capacity();
}

int CardLink::Recording::frameCount() const
{
    return m_data->card.frameCount();
}

qint64 CardLink::Recording::timeOf(int index) const
{
    return m_data->card.timeOf(index);
}

qint64 CardLink::Recording::firstTime() const
{
    return m_data->card.firstTime();
}

qint64 CardLink::Recording::lastTime() const
{
    return m_data->card.lastTime();
}

qint64 CardLink::Recording::nextFrameTime() const
{
    return m_data->card.nextFrameTime();
}

int CardLink::Recording::indexAtOrBefore(qint64 time) const
{
    return m_data->card.indexAtOrBefore(time);
}

int CardLink::Recording::indexAtOrAfter(qint64 time) const
{
    return m_data->card.indexAtOrAfter(time);
}


CardLink::Pictures::Pictures() = default;

bool CardLink::Pictures::isEmpty() const
{
    return !m_data || !m_data->loop;
}

// An empty handle counts as not finished, so a caller that waits for the coding to end has to test
// isEmpty() as well.
bool CardLink::Pictures::isFinished() const
{
    return !isEmpty() && m_data->loop->isFinished();
}

CardLink* CardLink::instance()
{
    static CardLink* const link = new CardLink;
    return link;
}

CardLink::CardLink()
{
    connect(sim::SimRecorder::instance(), &sim::SimRecorder::recordingChanged, this, &CardLink::recordingChanged);
}

CardLink::Recording CardLink::recording(const NodeID& camera) const
{
    auto data = std::make_shared<Recording::Data>();
    data->card = sim::SimRecorder::instance()->recording(camera);
    Recording recording;
    recording.m_data = std::move(data);
    return recording;
}

CardLink::Pictures CardLink::pictures(const NodeID& id, const QString& displayMode)
{
    sim::SimRecorder* recorder = sim::SimRecorder::instance();
    auto data = std::make_shared<Pictures::Data>();
    sim::SimStreamFormat format;
    sim::SimCameraPtr camera;
    if (!displayMode.isEmpty()) {
        format = recorder->recording(id).format();
        camera = sim::SimNetwork::instance()->camera(id);
    }
    // Three cases take the card's own loop: no mode asked for, the mode it was recorded in, and a
    // camera the network does not know, which acquire() below could not be given.
    if (displayMode.isEmpty() || displayMode == format.look().displayMode || !camera) {
        // The card keeps its own loop; asking for it starts its coding.
        data->loop = recorder->frameLoop(id);
    } else {
        format.setDisplayMode(displayMode);
        data->loop = sim::SimStreamSource::instance().acquire(*camera, format);
        // Marks the loop as one that release() must return to the stream source; the card's own
        // loop keeps the default false.
        data->held = true;
    }
    Pictures pictures;
    pictures.m_data = std::move(data);
    return pictures;
}

void CardLink::release(Pictures& pictures)
{
    if (!pictures.m_data || !pictures.m_data->held)
        return;
    if (pictures.m_data->loop)
        sim::SimStreamSource::instance().release(pictures.m_data->loop);
    // Emptying the handle makes a second release() of it return at the first check, so the loop is
    // not given back twice through it.
    pictures.m_data.reset();
}

QByteArray CardLink::picture(const Recording& recording, const Pictures& pictures, qint64 time)
{
    if (pictures.isEmpty())
        return QByteArray();
    return recording.m_data->card.frameData(*pictures.m_data->loop, time);
}

QList<qint64> CardLink::motionStarts(const NodeID& camera, const QRectF& window, qint64 first, qint64 last, int limit)
{
    return sim::SimRecorder::instance()->motionStarts(camera, window, first, last, limit);
}

bool CardLink::eraseCard(const NodeID& camera)
{
    return sim::SimRecorder::instance()->eraseCard(camera);
}

} // namespace tq
