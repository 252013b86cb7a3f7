#pragma once

#include "planner/TqCalendarItem.h"

#include <QAbstractItemDelegate>
#include <QColor>

namespace tq {

class TqCalendarSheetItem;

// The rectangle of one time range. The user selects, moves and resizes it
// with the mouse; it never changes its own geometry but proposes the new
// range to the view, whose model change comes back to reshape it.
class TqCalendarTimeRangeItem : public QAbstractItemDelegate, public TqCalendarItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 1 };
    enum Edge { eInside = 0, eLeft = 2, eTop = 4, eRight = 8, eBottom = 16 };
    // What a drag changed, as the view receives it.
    enum Change { eMoved = 1, eTopEdge = 2, eLeftEdge = 4, eBottomEdge = 8, eRightEdge = 16 };

    // The view becomes the QObject parent, so it frees every range item
    // still alive when it goes.
    TqCalendarTimeRangeItem(TqCalendarSheetItem* sheet, TqCalendarView* view, const QRectF& rect,
                            QGraphicsItem* parent = nullptr);
    ~TqCalendarTimeRangeItem() override;

    int type() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The edges of the rectangle near the point (Edge flags; left before
    // right, top before bottom).
    int hitTestEdges(const QPointF& point) const;
    // Proposes the range of the rectangle to the view, unless it would
    // overlap another range.
    void commitGeometry(const QRectF& rect);

    QColor colour() const;
    void setColour(const QColor& colour);
    TqCalendarSheetItem* sheet() const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void paintItem(QPainter* painter, QStyle::State state) const;
    void paintIcons(QPainter* painter, const QColor& base) const;
    static Qt::CursorShape cursorForEdges(int edges);

    TqCalendarSheetItem* m_sheet;
    int m_edges;
    QPointF m_pressOffset;
    QColor m_colour;
    QRectF m_proposedRect;
};

} // namespace tq
