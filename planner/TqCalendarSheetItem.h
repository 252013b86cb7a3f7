#pragma once

#include "planner/TqCalendarConfig.h"
#include "planner/TqCalendarItem.h"
#include "planner/TqCalendarTimeIndicator.h"

#include <QColor>
#include <QPointer>

namespace tq {

class TqCalendarTimeRangeItem;

// The sheet under every range: maps scene positions to calendar times and
// back inside its data area and shapes range items from model data.
//
// Placement modes of the high-level mappings: 2 follows the pointer
// (truncation), any other value (the system passes 5) rounds to nearest.
class TqCalendarSheetItem : public TqCalendarItem
{
public:
    enum { Type = UserType + 2 };
    enum DrawState { eDrawNone = 0, eDrawIdle = 1, eDrawPressed = 2, eDrawRange = 3 };

    TqCalendarSheetItem(TqCalendarView* view, const QRectF& rect, QGraphicsItem* parent = nullptr);
    ~TqCalendarSheetItem() override;

    int type() const override;
    // Also makes room for the icon row above the day names and has the
    // view refresh the icons of the ranges.
    void setItemData(const QSet<QString>& icons) override;

    virtual void pointToTime(const QPointF& point, TqCalendarTime& time, int placement) const = 0;
    virtual QPointF timeToPoint(const TqCalendarTime& time, int placement) const = 0;
    virtual QRectF rangeToRect(const TqCalendarTime& start, const TqCalendarTime& end, int placement) const = 0;
    virtual QRectF configToRect(const TqCalendarConfig& config, int placement) const = 0;
    virtual TqCalendarConfig rectToConfig(const QRectF& rect, int placement) const = 0;
    virtual QRectF clampRect(const QRectF& rect) const = 0;
    virtual TqCalendarRange& snapRange(TqCalendarRange& range) const = 0;
    virtual TqCalendarTime& snapTime(TqCalendarTime& time) const = 0;
    virtual QTime& snapToQuarter(QTime& time) const = 0;
    virtual qreal dayToX(int day, int mode) const = 0;
    virtual qreal minuteToY(int hour, int minute, int mode) const = 0;
    virtual qreal timeToY(const QTime& time, int mode) const = 0;
    virtual int xToDay(qreal x, int mode) const = 0;
    virtual QTime yToTime(qreal y, int mode) const = 0;
    virtual void setDisabledLook(bool disabled) = 0;
    virtual TqCalendarTimeRangeItem* createItem(TqCalendarTimeRangeItem* item, const TqCalendarTime& start,
                                                const TqCalendarTime& end, const QColor& colour,
                                                const QSet<QString>& icons) = 0;
    virtual QSizeF sheetSizeHint(Qt::SizeHint which, const QSizeF& constraint) const;

    // Rounding of the mappings: 0 and 1 truncate, 2 rounds halves up; any
    // other mode truncates after an error line.
    static int roundTo(qreal value, int mode);

    QRectF dataRect() const;
    QRectF fullRect() const;
    int drawState() const;
    QColor background() const;
    void setBackground(const QColor& colour);
    TqCalendarTimeIndicator* indicator() const;

protected:
    QRectF m_dataRect;
    QRectF m_fullRect;
    int m_drawState;
    QColor m_background;
    QPointer<TqCalendarTimeIndicator> m_indicator;
};

} // namespace tq
