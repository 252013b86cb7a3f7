#pragma once

#include "deviceproperties/VideoMotionAnalysisLine.h"

#include <QRect>
#include <QString>

class QMouseEvent;
class QObject;
class LiveViewEditorFrame;
class LiveViewPropertyRoad;

// The counting lines of the analytics (kCountingLines of set 20): segments of a
// lens image with an id, a name and a name for each side ("West" and
// "East" where the camera has none). A new line takes the smallest id from
// 1 upwards that no line has and the name "Line<id>"; a line keeps its id
// for its whole life. Every signal of a line control writes the lines back
// and commits set 20; a deletion commits only when a line went.
class LiveViewAnalyticsLines
{
public:
    LiveViewAnalyticsLines(LiveViewEditorFrame& frame, LiveViewPropertyRoad& road);

    static int nextId(const tq::VideoMotionAnalysisLineList& lines);
    static QString lineName(int id);

    void draw(int lens, bool active, const QRect& limit);
    void newLine(QMouseEvent* event, const QRect& limit);
    // sender: the line control that signalled (a deleted one is no longer
    // on the picture).
    void commit(bool geometryChanged, QObject* sender);

private:
    tq::VideoMotionAnalysisLineList lines() const;
    void store(const tq::VideoMotionAnalysisLineList& lines);

    LiveViewEditorFrame& m_frame;
    LiveViewPropertyRoad& m_road;
};
