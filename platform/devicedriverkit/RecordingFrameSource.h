#pragma once

#include "TqTypes.h"
#include "devicelink/CardLink.h"
#include "tqcodec/FrameSource.h"

#include <memory>

namespace tq {

// A camera's recording as a frame source for tq::ExportContainer: the
// frames its memory card holds at the moment the source is made (made on
// the GUI thread; read on the export's thread). Frames recorded later are
// not part of it; frames the card overwrites meanwhile still are, since
// the card keeps no pictures of its own (tq::CardLink).
class RecordingFrameSource : public FrameSource
{
public:
    // Null for a camera the network does not have.
    static std::shared_ptr<RecordingFrameSource> create(const NodeID& camera);

    QString cameraName() const override;
    QSize frameSize() const override;
    bool readFrames(const TqPEGTime& from, const TqPEGTime& to, const FrameSink& sink) override;
    QString errorString() const override;

    // Longest wait for a picture still being coded.
    static const int kWaitMs = 2000;

private:
    RecordingFrameSource(const QString& name, const CardLink::Recording& recording, const CardLink::Pictures& pictures);
    QByteArray waitForPicture(qint64 time) const;

    QString m_name;
    CardLink::Recording m_recording;
    CardLink::Pictures m_pictures;
    QString m_error;
};

} // namespace tq
