#pragma once

#include "TqTypes.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

namespace tq {

// The cameras' memory cards: what each camera has recorded of its stream,
// how its recording stands and what it reports of it. A card holds frame
// times; the pictures of its frames come from the camera's picture loop
// (Pictures), which the camera codes in the background once a card is read.
//
// Times are wall-clock milliseconds since 1970 UTC, as the camera's frame
// times are. recordingChanged tells a change of a card's state or error (on
// the GUI thread). GUI thread only, except where a class says otherwise.
class CardLink : public QObject
{
    Q_OBJECT
public:
    // What a camera's card holds at one moment: a still copy, which the
    // card's later recording does not change (an export reads one on its
    // own thread).
    class Recording
    {
    public:
        // An empty card of no camera.
        Recording();

        // The numbers the video element reports (recordingStateChanged and
        // recordingErrorChanged).
        int state() const;
        int error() const;
        // The size of the recorded frames.
        QSize frameSize() const;
        int intervalMs() const;
        // Frames the card holds at most.
        int capacity() const;

        // The frames held, numbered from 0 in time order; times strictly rise.
        int frameCount() const;
        qint64 timeOf(int index) const;
        qint64 firstTime() const;
        qint64 lastTime() const;
        // The time of the frame the card records next; 0 while it does not
        // record.
        qint64 nextFrameTime() const;
        // The last frame at or before `time` (-1 when none); the first frame
        // at or after it (frameCount() when none).
        int indexAtOrBefore(qint64 time) const;
        int indexAtOrAfter(qint64 time) const;

    private:
        friend class CardLink;
        struct Data;
        // The empty card every default recording shares.
        static const std::shared_ptr<const Data>& none();
        std::shared_ptr<const Data> m_data;
    };

    // The pictures a card's frames show, as the camera codes them: a handle
    // that may be read on any thread. Empty for a camera the network does
    // not have.
    class Pictures
    {
    public:
        Pictures();

        bool isEmpty() const;
        // The camera has coded every picture it will (all, or fewer when its
        // coding ended early).
        bool isFinished() const;

    private:
        friend class CardLink;
        struct Data;
        std::shared_ptr<const Data> m_data;
    };

    static CardLink* instance();

    // The camera's card as it is now; an empty one for an unknown camera.
    Recording recording(const NodeID& camera) const;
    // The pictures of the camera's card as it recorded them (asking for
    // them starts their coding); with a display mode other than the one
    // recorded, the pictures laid out in that mode, which stay the
    // caller's until it gives them back with release().
    Pictures pictures(const NodeID& camera, const QString& displayMode = QString());
    // Gives back pictures laid out in another display mode and empties
    // their handle; a handle of the card's own pictures is left as it is.
    void release(Pictures& pictures);
    // The picture of the frame recorded at `time`; empty while it is not
    // coded yet. May be called on any thread.
    static QByteArray picture(const Recording& recording, const Pictures& pictures, qint64 time);

    // The times of the recorded frames from first to last at which the
    // scene starts moving inside the window (shares of the recorded
    // picture, 0 to 1 each way). Ascending; at most `limit` of them.
    QList<qint64> motionStarts(const NodeID& camera, const QRectF& window, qint64 first, qint64 last, int limit);

    // Formats the camera's card: what it held is gone, recording starts
    // afresh from now; false for an unknown camera.
    bool eraseCard(const NodeID& camera);

signals:
    // The card's state or error changed.
    void recordingChanged(const tq::NodeID& camera);

private:
    CardLink();
};

} // namespace tq
