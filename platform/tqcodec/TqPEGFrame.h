#pragma once

#include "TqTypes.h"
#include "tqcodec/TqPEGTime.h"

#include <QByteArray>
#include <QMetaType>

namespace tq {

// One compressed frame of a camera's stream as a live channel hands it on:
// the camera, the coded picture (JPEG stands in for the maker's frame
// format), the frame's time and the channel's running number of the frame.
// The data is shared, not copied, when the frame is passed around.
class TqPEGFrame
{
public:
    TqPEGFrame();
    TqPEGFrame(const NodeID& camera, const QByteArray& data, const TqPEGTime& time, quint64 sequence);

    NodeID camera() const;
    QByteArray data() const;
    TqPEGTime time() const;
    quint64 sequence() const;
    bool isNull() const;

private:
    NodeID m_camera;
    QByteArray m_data;
    TqPEGTime m_time;
    quint64 m_sequence;
};

} // namespace tq

Q_DECLARE_METATYPE(tq::TqPEGFrame)
