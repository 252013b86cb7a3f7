#pragma once

#include "viewwidgets/OnScreenControl.h"

#include <QLine>

namespace tq {

// How a line ends.
enum OnScreenLineEnd { eLineEndNone = 0, eLineEndArrow = 1, eLineEndDot = 2 };

// A straight line between two points of the display.
class OnScreenLineControl : public OnScreenControl
{
    Q_OBJECT
public:
    OnScreenLineControl(QObject* parent, QWidget* widget, const QPoint& start, const QPoint& finish,
                        const QColor& color, int controlFlags, OnScreenLineEnd startEnd, OnScreenLineEnd finishEnd);
    ~OnScreenLineControl() override;

    EControlType type() const override;

    QLine line() const;
    void setLine(const QLine& line);
    // The colour given, or that of the colour index when none was given.
    QColor color() const;
    OnScreenLineEnd startEnd() const;
    OnScreenLineEnd finishEnd() const;

    QPolygonF shape() const override;
    bool contains(const QPoint& point, const QRect& area) const override;
    void paint(QPainter& painter, const QRect& area) override;

protected:
    void setShape(const QPolygonF& points) override;
    void paintEnd(QPainter& painter, const QPointF& at, const QPointF& from, OnScreenLineEnd end) const;

private:
    QLine m_line;
    QColor m_color;
    OnScreenLineEnd m_startEnd;
    OnScreenLineEnd m_finishEnd;
};

} // namespace tq
