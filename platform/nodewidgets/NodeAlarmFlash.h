#pragma once

#include "TqTypes.h"

#include <QObject>
#include <QRect>

#include <functional>

class QPainter;
class QWidget;

namespace tq {

class Clock;

// The alarm indication of a video element: while the element's camera has
// a pending entry in the alarm list (tq::NodeAlarms) of a type whose
// indication is on, the element flashes: a red frame around it for a camera
// alarm, the red bell picture (kBellPicture, the one the preferences show
// beside their switch) in its top right corner for a door-bell ring; the
// alarm wins when both are pending. The flash changes every kPhaseMs on the
// clock seam, so a test with a FakeClock decides it; nothing waits while
// nothing flashes.
class NodeAlarmFlash : public QObject
{
    Q_OBJECT
public:
    static const int kPhaseMs = 500;
    static const int kWidth = 6;
    static const char kBellPicture[];

    // camera answers the element's camera at the time asked.
    NodeAlarmFlash(QWidget* element, std::function<NodeID()> camera);
    ~NodeAlarmFlash() override;

    // Switches the indication of a type (0 camera alarm, 1 ring) on or off.
    void setIndication(bool on, int type);
    bool indication(int type) const;
    // Whether the element flashes now, and whether the frame is lit.
    bool flashing() const;
    bool lit() const;
    // Draws the lit frame inside rect (nothing while unlit).
    void paint(QPainter& painter, const QRect& rect) const;
    // Where a ring's bell picture is drawn in an element of rect: a square
    // of a quarter of the shorter side (16 to 64 pixels) at the top right.
    static QRect bellRect(const QRect& rect);

public slots:
    // The alarms or the camera changed: starts or stops flashing.
    void refresh();

private:
    int flashingType() const;
    void toggle();
    void waitPhase();

    QWidget* m_element;
    std::function<NodeID()> m_camera;
    bool m_indication[2];
    bool m_lit;
    int m_call;
    const Clock* m_callClock; // a test may have put in another clock since
};

} // namespace tq
