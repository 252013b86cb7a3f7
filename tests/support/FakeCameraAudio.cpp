/*
 * Keeps a log of the calls beside the state they lead to. An output is open while its camera has
 * an entry in m_volumes, and an input while its camera is in m_inputs; m_sources holds the devices
 * the open outputs own. Closing what is not open changes nothing and is not logged.
 */
#include "support/FakeCameraAudio.h"

namespace tq {

FakeCameraAudio::FakeCameraAudio() = default;

FakeCameraAudio::~FakeCameraAudio() = default;

void FakeCameraAudio::openOutput(const NodeID& camera, std::unique_ptr<QIODevice> source, int volume)
{
    m_calls.append(QStringLiteral("output %1 open %2").arg(camera).arg(volume));
    // Opened for reading here so that readSource() can read from it; one already open keeps its
    // mode.
    if (source && !source->isOpen())
        source->open(QIODevice::ReadOnly);
    // Opening an open output again destroys its former source and logs a second open, with no
    // closed entry between.
    m_sources[camera] = std::move(source);
    m_volumes[camera] = volume;
}

void FakeCameraAudio::closeOutput(const NodeID& camera)
{
    if (!m_volumes.contains(camera))
        return;
    m_calls.append(QStringLiteral("output %1 closed").arg(camera));
    m_sources.erase(camera);
    m_volumes.remove(camera);
}

void FakeCameraAudio::setVolume(int volume)
{
    m_calls.append(QStringLiteral("volume %1").arg(volume));
    // Reaches the outputs open now; one opened later starts at the volume given to openOutput().
    for (auto it = m_volumes.begin(); it != m_volumes.end(); ++it)
        it.value() = volume;
}

void FakeCameraAudio::openInput(const NodeID& camera)
{
    // Keeps each camera in the list once, so a single removeOne() closes it.
    if (m_inputs.contains(camera))
        return;
    m_calls.append(QStringLiteral("input %1 open").arg(camera));
    m_inputs.append(camera);
}

void FakeCameraAudio::closeInput(const NodeID& camera)
{
    if (!m_inputs.removeOne(camera))
        return;
    m_calls.append(QStringLiteral("input %1 closed").arg(camera));
}

bool FakeCameraAudio::isOpen(const NodeID& camera, EDirection direction) const
{
    return direction == eOutput ? m_volumes.contains(camera) : m_inputs.contains(camera);
}

QStringList FakeCameraAudio::calls() const
{
    return m_calls;
}

void FakeCameraAudio::clearCalls()
{
    m_calls.clear();
}

QStringList FakeCameraAudio::openCameras(EDirection direction) const
{
    // Outputs come sorted by camera, inputs in the order they were opened.
    return direction == eOutput ? QStringList(m_volumes.keys()) : m_inputs;
}

int FakeCameraAudio::volume(const NodeID& camera) const
{
    return m_volumes.value(camera, -1);
}

QByteArray FakeCameraAudio::readSource(const NodeID& camera, qint64 bytes)
{
    const auto it = m_sources.find(camera);
    if (it == m_sources.end() || !it->second)
        return QByteArray();
    return it->second->read(bytes);
}

} // namespace tq
