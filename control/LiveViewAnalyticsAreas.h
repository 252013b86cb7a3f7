#pragma once

#include <QRect>

class QMouseEvent;
class LiveViewEditorFrame;
class LiveViewPropertyRoad;

// The detection areas of the analytics (kDetectionAreas of set 20): polygons or
// rectangles of a lens image, each with its lens and its area flag (new
// areas drawn with Alt held: flagged, in their own colour). Each area is
// drawn on the lens it belongs to with that lens's parameters, and the
// list is rebuilt from every area on the picture, each converted with the
// parameters of the lens it lies on, and committed once.
class LiveViewAnalyticsAreas
{
public:
    static constexpr int kColour = 17;
    static constexpr int kFlagColour = 18;

    LiveViewAnalyticsAreas(LiveViewEditorFrame& frame, LiveViewPropertyRoad& road);

    // The areas of the lens; those of the active lens can be edited.
    void draw(int lens, bool active, const QRect& limit);
    // A new area drawn from the press.
    void newArea(QMouseEvent* event, const QRect& limit, bool flag);
    // The areas on the picture written back and committed.
    void commit();

private:
    LiveViewEditorFrame& m_frame;
    LiveViewPropertyRoad& m_road;
};
