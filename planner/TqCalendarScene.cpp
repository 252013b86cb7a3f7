/*
 * Holds the week sheet and its range items, and gets the geometry of each range from that sheet.
 * The grid pointer is null until reset() has run, so reset() comes before ranges are added or
 * changed. Qt's bare selection signal is passed on through one slot, which sends listeners the
 * whole list of selected items.
 */
#include "planner/TqCalendarScene.h"

#include "LogQt.h"
#include "planner/TqCalendarTimeRangeItem.h"
#include "planner/TqCalendarView.h"
#include "planner/TqCalendarWeeklyGrid.h"

#include <QKeyEvent>

namespace tq {

TqCalendarScene::TqCalendarScene(TqCalendarView* view, const QRectF& sceneRect, QObject* parent)
    : QGraphicsScene(sceneRect, parent), m_view(view), m_grid(nullptr)
{
    connect(this, &QGraphicsScene::selectionChanged, this, &TqCalendarScene::selectionChanged);
}

TqCalendarScene::~TqCalendarScene() = default;

void TqCalendarScene::reset()
{
    // Deletes the old grid along with the ranges, so item pointers kept from before are invalid
    // afterwards.
    clear();
    m_grid = new TqCalendarWeeklyGrid(m_view, sceneRect());
    addItem(m_grid);
    update();
}

TqCalendarTimeRangeItem* TqCalendarScene::addRangeItem(const TqCalendarTime& start, const TqCalendarTime& end,
                                                       const QColor& colour, const QSet<QString>& icons)
{
    auto* item = new TqCalendarTimeRangeItem(m_grid, m_view, QRectF(), nullptr);
    // Without a grid the item still joins the scene, but with an empty rectangle.
    if (m_grid)
        m_grid->createItem(item, start, end, colour, icons);
    addItem(item);
    // Reported by hand, whether or not the new item altered the selection.
    selectionChanged();
    return item;
}

void TqCalendarScene::changeItem(QGraphicsItem* item, const TqCalendarTime& start, const TqCalendarTime& end,
                                 const QColor& colour, const QSet<QString>& icons)
{
    if (!item || item->type() != TqCalendarTimeRangeItem::Type || !m_grid) {
        TQ_LOG(3) << L"TqCalendarScene::changeItem() -> could not change graphics item";
        return;
    }
    auto* range = static_cast<TqCalendarTimeRangeItem*>(item);
    range->setItemData(icons);
    range->setColour(colour);
    range->setRect(m_grid->rangeToRect(start, end, 5));
}

TqCalendarWeeklyGrid* TqCalendarScene::grid() const
{
    return m_grid;
}

void TqCalendarScene::selectionChanged()
{
    emit selectionDidChange(selectedItems());
}

void TqCalendarScene::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) && m_view) {
        // The list is a copy, so items removed by the view do not disturb the loop.
        const QList<QGraphicsItem*> selected = selectedItems();
        for (QGraphicsItem* item : selected)
            m_view->removeRangeItem(item);
    }
    QGraphicsScene::keyPressEvent(event);
}

} // namespace tq
