#pragma once

#include <QGraphicsRectItem>
#include <QSet>
#include <QString>

namespace tq {

class TqCalendarView;

// Common base of the week sheet and the range items: the calendar view
// that shows them and the icons drawn on them.
class TqCalendarItem : public QGraphicsRectItem
{
public:
    TqCalendarItem(TqCalendarView* view, const QRectF& rect, QGraphicsItem* parent = nullptr);
    ~TqCalendarItem() override;

    // Stores the icon paths and repaints.
    virtual void setItemData(const QSet<QString>& icons);
    QSet<QString> itemData() const;

    // Another range item covers more than a line of the rectangle; ranges
    // that only touch do not overlap. ignored: a further item left out (the
    // range being drawn).
    bool overlapsOtherRange(const QRectF& rect, const QGraphicsItem* ignored = nullptr) const;

    TqCalendarView* view() const;

protected:
    TqCalendarView* m_view;
    QSet<QString> m_icons;
};

} // namespace tq
