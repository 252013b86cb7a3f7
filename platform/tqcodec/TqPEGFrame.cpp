/*
 * A plain value class: the constructor takes camera, data, time and sequence together, while the
 * lens layout stays 0 (not known) until setLenses() is called.
 */
#include "tqcodec/TqPEGFrame.h"

namespace tq {

TqPEGFrame::TqPEGFrame()
    : m_sequence(0)
{
}

TqPEGFrame::TqPEGFrame(const NodeID& camera, const QByteArray& data, const TqPEGTime& time, quint64 sequence)
    : m_camera(camera)
    , m_data(data)
    , m_time(time)
    , m_sequence(sequence)
{
}

NodeID TqPEGFrame::camera() const
{
    return m_camera;
}

QByteArray TqPEGFrame::data() const
{
    return m_data;
}

TqPEGTime TqPEGFrame::time() const
{
    return m_time;
}

quint64 TqPEGFrame::sequence() const
{
    return m_sequence;
}

bool TqPEGFrame::isNull() const
{
    // The coded bytes alone decide: a frame with a camera and a time but empty data is null.
    return m_data.isEmpty();
}

void TqPEGFrame::setLenses(int lenses, int lensSetting)
{
    m_lenses = lenses;
    m_lensSetting = lensSetting;
}

int TqPEGFrame::lenses() const
{
    return m_lenses;
}

int TqPEGFrame::lensSetting() const
{
    return m_lensSetting;
}

} // namespace tq
