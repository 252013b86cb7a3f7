#pragma once

#include "tqcodec/TqPEGTime.h"

#include <QFont>
#include <QPixmap>
#include <QRect>

class QPainter;

namespace tq {

// The clock a video element shows at the bottom left of its picture: the
// frame time in local time to the millisecond. It is copied, not written, at
// every frame: its box with the time to the second, drawn anew once a second,
// and the milliseconds from a strip of the ten digits (of one width).
class FrameClock
{
public:
    // Places the clock at the bottom left of the pane, in the base font sized
    // to the pane's height; ratio is the device pixel ratio of the widget.
    void layout(const QFont& base, const QRect& pane, qreal ratio);
    // Draws the time at the clock's place; a frame without a time gets the
    // empty box.
    void paint(QPainter& painter, const TqPEGTime& time, qreal ratio) const;

private:
    QRect m_rect;
    QFont m_font;
    mutable QPixmap m_face;
    mutable qint64 m_second = -1;
    QPixmap m_digits;
    int m_digitWidth = 0;
    int m_msOffset = 0;
    int m_baseline = 0;
};

} // namespace tq
