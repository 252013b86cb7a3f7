#pragma once

#include "devicedriverkit/PlaybackSource.h"
#include "devicelink/CardLink.h"

#include <QObject>

namespace tq {

// A camera's memory card (tq::CardLink) as a playback source. The
// card keeps growing while the camera records; refresh() takes it as it is
// now. A picture is there once the camera's picture loop has coded it and
// while the camera answers (and takes the login the device store holds for
// it); the camera going away or coming back and a change of the card's
// state are told as changes.
class CardPlaybackSource : public PlaybackSource
{
public:
    explicit CardPlaybackSource(const NodeID& camera);
    ~CardPlaybackSource() override;

    void start() override;
    void stop() override;
    void refresh() override;
    bool grows() const override;
    int frameCount() const override;
    qint64 timeOf(int index) const override;
    int indexAtOrBefore(qint64 time) const override;
    int indexAtOrAfter(qint64 time) const override;
    qint64 firstTime() const override;
    qint64 lastTime() const override;
    EFrame frameData(int index, QByteArray* data) override;
    qint64 delayBetween(int from, int to) const override;
    qint64 intervalMs() const override;
    qint64 nextFrameDue() const override;
    ErrorData problem() const override;
    // The card's pictures laid out in another display mode come from a
    // loop of that mode, which the source holds while it plays.
    bool setDisplayMode(const QString& mode) override;

private:
    void takePictures();

    NodeID m_camera;
    QString m_displayMode;
    CardLink::Pictures m_pictures;
    bool m_started = false;
    CardLink::Recording m_recording;
    // Owns the connections to the network's and the card's signals (gone
    // first).
    QObject m_context;
};

} // namespace tq
