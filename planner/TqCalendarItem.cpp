/*
 * Holds the icon set and the view pointer that calendar items share, and tells whether a rectangle
 * in scene coordinates collides with a range item. The scene supplies candidates by bounding
 * rectangle, and the common area is then measured here.
 */
#include "planner/TqCalendarItem.h"

#include "planner/TqCalendarTimeRangeItem.h"

#include <QGraphicsScene>

namespace tq {

TqCalendarItem::TqCalendarItem(TqCalendarView* view, const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsRectItem(rect, parent), m_view(view)
{
}

TqCalendarItem::~TqCalendarItem() = default;

void TqCalendarItem::setItemData(const QSet<QString>& icons)
{
    m_icons = icons;
    update();
}

QSet<QString> TqCalendarItem::itemData() const
{
    return m_icons;
}

bool TqCalendarItem::overlapsOtherRange(const QRectF& rect, const QGraphicsItem* ignored) const
{
    if (!scene())
        return false;
    const QList<QGraphicsItem*> found = scene()->items(rect, Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem* item : found) {
        if (item == this || item == ignored || item->type() != TqCalendarTimeRangeItem::Type)
            continue;
        // Adjoining ranges may share a thin strip, so the common area must exceed one unit both
        // ways.
        const QRectF common = item->sceneBoundingRect().intersected(rect);
        if (common.width() > 1 && common.height() > 1)
            return true;
    }
    return false;
}

TqCalendarView* TqCalendarItem::view() const
{
    return m_view;
}

} // namespace tq
