#pragma once

#include "TqTypes.h"
#include "tqcodec/TqPEGTime.h"

#include <QByteArray>
#include <QMetaType>

namespace tq {

// One compressed frame of a camera's stream as a live channel hands it on:
// the camera, the coded picture (JPEG stands in for the maker's frame
// format), the frame's time and the channel's running number of the frame.
// The data is shared, not copied, when the frame is passed around. A live
// frame also carries the layout the camera made it in (setLenses), so that
// whoever shows it can tell a frame made before a change of lenses.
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

    // The lenses the picture holds (1 the right lens, 2 the left lens, 3
    // both side by side, the numbers of the video element's lens choice; 0
    // not known, as of a recorded frame) and the camera's lens setting it
    // was made with (the same numbers; 0 when the camera leaves the lenses
    // to the viewer or it is not known).
    void setLenses(int lenses, int lensSetting);
    int lenses() const;
    int lensSetting() const;

private:
    NodeID m_camera;
    QByteArray m_data;
    TqPEGTime m_time;
    quint64 m_sequence;
    int m_lenses = 0;
    int m_lensSetting = 0;
};

} // namespace tq

Q_DECLARE_METATYPE(tq::TqPEGFrame)
