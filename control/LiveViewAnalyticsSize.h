#pragma once

#include <QPolygonF>
#include <QRect>

class QMouseEvent;
class QObject;
class LiveViewEditorFrame;
class LiveViewPropertyRoad;

// The minimum object size of the analytics (kMinimumObjectSize of set 20: an area in
// square camera pixels) shown as one rectangle. The camera keeps only the
// area, so the last rectangle the user made is remembered in the settings
// (kVMASizeMinRect, camera coordinates) and shown while its area is within
// kTolerance of the camera's value; otherwise a square of that area centred
// on (640, 480).
class LiveViewAnalyticsSize
{
public:
    static constexpr int kColour = 20;
    static constexpr int kMinSide = 8;
    static constexpr long kTolerance = 10;

    LiveViewAnalyticsSize(LiveViewEditorFrame& frame, LiveViewPropertyRoad& road);

    static QRect rememberedRect();
    // The two corners shown for the size in camera coordinates.
    static QPolygonF shownCorners(long size, const QRect& remembered);

    // False when nothing could be drawn on the lens.
    bool draw(int lens, bool active, const QRect& limit);
    void newSize(QMouseEvent* event, const QRect& limit);
    // The area of the rectangle that signalled (sender) stored, when in the
    // camera's range, and set 20 committed.
    void commit(QObject* sender);

private:
    LiveViewEditorFrame& m_frame;
    LiveViewPropertyRoad& m_road;
};
