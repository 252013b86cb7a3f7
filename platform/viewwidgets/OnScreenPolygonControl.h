#pragma once

#include "viewwidgets/OnScreenControl.h"

namespace tq {

// An area drawn as a polygon. An interactive drawing takes one corner per
// left press and ends with a double click (or a press next to the first
// corner); a right press abandons it.
class OnScreenPolygonControl : public OnScreenControl
{
    Q_OBJECT
public:
    // Polygon flags, passed as numbers (3: filled and outlined).
    enum PolygonFlag { ePolygonFill = 0x1, ePolygonBorder = 0x2 };

    OnScreenPolygonControl(QObject* parent, QWidget* widget, const QPolygonF& polygon, int colorIndex,
                           int polygonFlags, int controlFlags);
    ~OnScreenPolygonControl() override;

    EControlType type() const override;

    QPolygonF polygon() const;
    void setPolygon(const QPolygonF& polygon);
    int polygonFlags() const;

    QPolygonF shape() const override;
    bool contains(const QPoint& point, const QRect& area) const override;
    void paint(QPainter& painter, const QRect& area) override;

    void beginDrawing(const QPoint& at) override;
    bool mousePress(QMouseEvent* event, const QRect& area) override;
    bool mouseMove(QMouseEvent* event, const QRect& area) override;
    bool mouseRelease(QMouseEvent* event, const QRect& area) override;
    bool mouseDoubleClick(QMouseEvent* event, const QRect& area) override;

protected:
    void setShape(const QPolygonF& points) override;

private:
    QPolygonF m_polygon;
    QPointF m_rubberBand; // the free end while drawing
    int m_polygonFlags;
};

} // namespace tq
