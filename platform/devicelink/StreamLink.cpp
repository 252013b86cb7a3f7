/*
 * Connects a viewer to the frame loops that the simulated cameras share. resolve() turns a
 * viewer's wishes and the camera's present state into a Format, open() acquires a loop for it from
 * SimStreamSource, frameAt() reads from that loop and close() gives it back. The loop is released
 * only in close(), not when the last copy of a link goes, so each opened stream needs that call.
 */
#include "devicelink/StreamLink.h"

#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "sim/SimStreamFormat.h"
#include "sim/SimStreamSource.h"

namespace tq {

// The numbers are the simulated cameras' own.
static_assert(StreamLink::kFullFrameRate == sim::SimStreamFormat::kFullFrameRate, "frame rate");
// resolve() hands the lenses over as a plain int, so the two numberings have to agree.
static_assert(int(StreamLink::eBothLenses) == int(sim::SimStreamFormat::eBothLenses), "lenses");

struct StreamLink::Format::Data
{
    sim::SimStreamFormat format;
};

// Shared by the copies of a link: close() empties it, so that a copy left
// behind releases nothing a second time.
struct StreamLink::Frames
{
    sim::SimFrameLoopPtr loop;
};

// Gives a default Format real data to point to, which is why the accessors read m_data without a
// null check.
const std::shared_ptr<const StreamLink::Format::Data>& StreamLink::Format::none()
{
    static const std::shared_ptr<const Data> invalid = std::make_shared<Data>();
    return invalid;
}

StreamLink::Format::Format()
    : m_data(none())
{
}

bool StreamLink::Format::isValid() const
{
    return m_data->format.isValid();
}

QSize StreamLink::Format::frameSize() const
{
    return m_data->format.frameSize();
}

int StreamLink::Format::lenses() const
{
    return m_data->format.lenses();
}

int StreamLink::Format::codingQuality() const
{
    return m_data->format.codingQuality();
}

int StreamLink::Format::intervalMs() const
{
    return m_data->format.intervalMs();
}

int StreamLink::Format::lensSetting() const
{
    return m_data->format.lensSetting();
}

bool StreamLink::Format::sameFrames(const Format& other) const
{
    return m_data->format.sameFrames(other.m_data->format);
}

StreamLink::Format StreamLink::resolve(const NodeID& id, const Request& request)
{
    Format resolved;
    const sim::SimCameraPtr camera = sim::SimNetwork::instance()->camera(id);
    if (!camera)
        return resolved;
    sim::SimStreamFormat::Request asked;
    asked.lenses = request.lenses;
    asked.viewMode = request.viewMode;
    asked.previewSize = request.previewSize;
    asked.frameRate = request.frameRate;
    asked.bandwidth = request.bandwidth;
    const sim::SimCameraConfigPtr config = sim::SimCameraConfig::of(id);
    static const PropertyMap noSettings;
    const PropertyMap& settings = config ? static_cast<const sim::SimCameraConfig&>(*config).properties() : noSettings;
    // Changed only while it is local: once moved into the result it can be reached as const alone,
    // so copies of a Format can share it.
    auto data = std::make_shared<Format::Data>();
    sim::SimStreamFormat& wanted = data->format;
    wanted = sim::SimStreamFormat::resolve(*camera, settings, asked);
    wanted.setLit(config && config->lightOn);
    if (config)
        wanted.setView(config->ptzPan, config->ptzTilt, config->ptzZoom);
    if (config && config->lensPTZOwn()) {
        wanted.setLensView(0, config->lensPTZ[0]);
        wanted.setLensView(1, config->lensPTZ[1]);
    }
    resolved.m_data = std::move(data);
    return resolved;
}

StreamLink::StreamLink() = default;

StreamLink StreamLink::open(const NodeID& id, const Format& format)
{
    StreamLink link;
    const sim::SimCameraPtr camera = sim::SimNetwork::instance()->camera(id);
    if (!camera)
        return link;
    link.m_camera = id;
    link.m_frames = std::make_shared<Frames>();
    link.m_frames->loop =
        sim::SimStreamSource::instance().acquire(*camera, format.m_data->format);
    return link;
}

void StreamLink::close()
{
    // The release needs the pointer, so it comes before the reset. Resetting m_frames affects this
    // copy only; the others find the loop empty and have nothing left to release.
    if (m_frames && m_frames->loop) {
        sim::SimStreamSource::instance().release(m_frames->loop);
        m_frames->loop.reset();
    }
    m_frames.reset();
}

bool StreamLink::isOpen() const
{
    // Looks through to the shared loop, so a copy reads as closed once another copy was closed,
    // although its own m_frames is still set.
    return m_frames && m_frames->loop;
}

bool StreamLink::hasFrames() const
{
    return isOpen() && m_frames->loop->readyCount() > 0;
}

QByteArray StreamLink::frameAt(qint64 milliseconds) const
{
    if (!isOpen())
        return QByteArray();
    return sim::SimStreamSource::instance().frameAt(m_camera, m_frames->loop, milliseconds);
}

} // namespace tq
