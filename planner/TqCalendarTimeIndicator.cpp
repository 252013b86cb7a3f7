/*
 * Sets up grey translucent text without hover events, its z value above those of range items.
 */
#include "planner/TqCalendarTimeIndicator.h"

namespace tq {

TqCalendarTimeIndicator::TqCalendarTimeIndicator() : QGraphicsTextItem(nullptr)
{
    setZValue(9);
    setAcceptHoverEvents(false);
    setDefaultTextColor(QColor(105, 105, 105, 180));
}

TqCalendarTimeIndicator::~TqCalendarTimeIndicator() = default;

} // namespace tq
