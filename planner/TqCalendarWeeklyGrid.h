#pragma once

#include "planner/TqCalendarSheetItem.h"

#include <QPointer>

namespace tq {

class TqCalendarTimeRangeItem;

// One week of seven day columns by 1440 minutes: the mappings between the
// scene and weekly times, the drawing of the week, and the drawing of a new
// range with the mouse (snapped to quarter hours, never across another
// range).
class TqCalendarWeeklyGrid : public TqCalendarSheetItem
{
public:
    TqCalendarWeeklyGrid(TqCalendarView* view, const QRectF& rect, QGraphicsItem* parent = nullptr);
    ~TqCalendarWeeklyGrid() override;

    void pointToTime(const QPointF& point, TqCalendarTime& time, int placement) const override;
    QPointF timeToPoint(const TqCalendarTime& time, int placement) const override;
    QRectF rangeToRect(const TqCalendarTime& start, const TqCalendarTime& end, int placement) const override;
    QRectF configToRect(const TqCalendarConfig& config, int placement) const override;
    TqCalendarConfig rectToConfig(const QRectF& rect, int placement) const override;
    QRectF clampRect(const QRectF& rect) const override;
    TqCalendarRange& snapRange(TqCalendarRange& range) const override;
    TqCalendarTime& snapTime(TqCalendarTime& time) const override;
    QTime& snapToQuarter(QTime& time) const override;
    qreal dayToX(int day, int mode) const override;
    qreal minuteToY(int hour, int minute, int mode) const override;
    qreal timeToY(const QTime& time, int mode) const override;
    int xToDay(qreal x, int mode) const override;
    QTime yToTime(qreal y, int mode) const override;
    void setDisabledLook(bool disabled) override;
    TqCalendarTimeRangeItem* createItem(TqCalendarTimeRangeItem* item, const TqCalendarTime& start,
                                        const TqCalendarTime& end, const QColor& colour,
                                        const QSet<QString>& icons) override;

    // a lies before b in the week (by column, then by time of day).
    bool isEarlierInWeek(const TqCalendarTime& a, const TqCalendarTime& b) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    TqCalendarTimeRangeItem* candidate() const;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    static int placementRounding(int placement);
    void updateTimeIndicator(const QPointF& point);
    void adoptHelpers();
    void paintLabels(QPainter* painter, qreal sx, qreal sy);

    TqCalendarTime m_anchor;
    QPointer<TqCalendarTimeRangeItem> m_candidate;
};

} // namespace tq
