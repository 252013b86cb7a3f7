/*
 * Hands the recorded frames of a time range to a sink, one picture at a time. The recording and
 * its pictures are taken once in create; readFrames then walks the frame numbers and blocks its
 * thread while a picture is still awaited.
 */
#include "devicedriverkit/RecordingFrameSource.h"

#include "devicelink/DeviceDirectory.h"
#include "devicestore/NodeDB.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

namespace tq {

std::shared_ptr<RecordingFrameSource> RecordingFrameSource::create(const NodeID& camera)
{
    const DeviceFactsPtr facts = DeviceDirectory::instance()->camera(camera);
    if (!facts)
        return nullptr;
    const NodePtr node = NodeDB::getDB()->node(camera);
    // The name in the device store wins; the directory's serves when there is no entry or its name
    // is empty.
    const QString name = node && !node->name().isEmpty() ? node->name() : facts->name;
    CardLink* card = CardLink::instance();
    return std::shared_ptr<RecordingFrameSource>(
        new RecordingFrameSource(name, card->recording(camera), card->pictures(camera)));
}

RecordingFrameSource::RecordingFrameSource(const QString& name, const CardLink::Recording& recording,
                                           const CardLink::Pictures& pictures)
    : m_name(name)
    , m_recording(recording)
    , m_pictures(pictures)
{
}

QString RecordingFrameSource::cameraName() const
{
    return m_name;
}

QSize RecordingFrameSource::frameSize() const
{
    return m_recording.frameSize();
}

bool RecordingFrameSource::readFrames(const TqPEGTime& from, const TqPEGTime& to, const FrameSink& sink)
{
    m_error.clear();
    const int last = m_recording.indexAtOrBefore(to.raw());
    // Both ends are included. With frames at 1000, 2000 and 3000, the range 1500 to 3000 gives
    // indexes 1 and 2, while 1500 to 1600 starts at 1 with last 0, so nothing is handed on and the
    // result is still true.
    for (int index = m_recording.indexAtOrAfter(from.raw()); index <= last; ++index) {
        const qint64 time = m_recording.timeOf(index);
        const QByteArray picture = waitForPicture(time);
        if (picture.isEmpty()) {
            m_error = QStringLiteral("the picture of %1 recorded at %2 cannot be read")
                          .arg(m_name, QDateTime::fromMSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODateWithMs));
            return false;
        }
        // A sink that returns false ends the reading early without an error.
        if (!sink(ClipFrame{ TqPEGTime(time, 0), picture }))
            return true;
    }
    return true;
}

QByteArray RecordingFrameSource::waitForPicture(qint64 time) const
{
    if (m_pictures.isEmpty())
        return QByteArray();
    // The camera's picture loop may still be coding (a few milliseconds a
    // picture); one that ended short runs over what it has.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Read before the picture is fetched: asked afterwards, coding that ended in between would
        // make a picture just completed look missing.
        const bool finished = m_pictures.isFinished();
        const QByteArray picture = CardLink::picture(m_recording, m_pictures, time);
        // The limit runs anew for each picture; an empty result makes readFrames fail.
        if (!picture.isEmpty() || finished || waited.elapsed() > kWaitMs)
            return picture;
        QThread::msleep(2);
    }
}

QString RecordingFrameSource::errorString() const
{
    return m_error;
}

} // namespace tq
