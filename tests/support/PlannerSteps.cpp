/*
 * Plays a user's hands on the week sheet by sending Qt mouse, enter and context-menu events
 * straight to the graphics view. A weekly time becomes a viewport position in at(), and
 * drawRange() and contextMenu() aim their events with it. contextMenu() copies the entries of the
 * open menu into MenuEntry values, so find() and modes() still work after the menu has closed.
 * trigger() needs the live menu instead and so belongs in the whileOpen callback.
 */
#include "support/PlannerSteps.h"

#include "planner/TqCalendarGraphicsView.h"
#include "planner/TqCalendarScene.h"
#include "planner/TqCalendarTimeRangeItem.h"
#include "planner/TqCalendarView.h"
#include "planner/TqCalendarWeeklyGrid.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace orvanetest {
namespace planner {

namespace {

QWidget* viewport(tq::TqCalendarView* view)
{
    return view->graphicsView()->viewport();
}

// A drag step: the move itself names no button, but the left one is listed as held, which is how
// Qt reports a move during a drag.
void moveTo(tq::TqCalendarView* view, const QPoint& to)
{
    QMouseEvent event(QEvent::MouseMove, to, viewport(view)->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport(view), &event);
}

QList<MenuEntry> entriesOf(QMenu* menu)
{
    QList<MenuEntry> entries;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            entries << MenuEntry{ QStringLiteral("-"), 1, false, {} };
            continue;
        }
        // An action without data gets mode -1, which keeps it apart from one whose data is 0;
        // separators above carry 1.
        MenuEntry entry{ action->text(), action->data().isValid() ? action->data().toInt() : -1,
                         action->isChecked(), {} };
        if (action->menu())
            entry.entries = entriesOf(action->menu());
        entries << entry;
    }
    return entries;
}

} // namespace

QPoint at(tq::TqCalendarView* view, int day, const QTime& time)
{
    tq::TqCalendarWeeklyGrid* grid = view->calendarScene()->grid();
    const QRectF data = grid->dataRect();
    // The time is taken as minutes of a 1440-minute day: 8:00 is 480 minutes, so it lies a third
    // of the way down the data area. The 10 scene units move the point off the column's left edge.
    const QPointF scene(grid->dayToX(day, 0) + 10,
                        data.top() + data.height() * (time.msecsSinceStartOfDay() / 60000.0) / 1440);
    return view->graphicsView()->mapFromScene(scene);
}

void drawRange(tq::TqCalendarView* view, int fromDay, const QTime& from, int toDay, const QTime& to)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(view->graphicsView(), &enter);
    const QPoint start = at(view, fromDay, from);
    const QPoint end = at(view, toDay, to);
    QTest::mousePress(viewport(view), Qt::LeftButton, Qt::NoModifier, start);
    // The pointer goes through the midpoint first, so the drag arrives as a movement in steps and
    // not as one jump to the end.
    moveTo(view, (start + end) / 2);
    moveTo(view, end);
    QTest::mouseRelease(viewport(view), Qt::LeftButton, Qt::NoModifier, end);
}

QList<tq::TqCalendarTimeRangeItem*> rangeItems(tq::TqCalendarView* view)
{
    QList<tq::TqCalendarTimeRangeItem*> found;
    tq::TqCalendarWeeklyGrid* grid = view->calendarScene()->grid();
    for (QGraphicsItem* item : view->calendarScene()->items()) {
        // The type check is what makes the static_cast below valid, since items() returns all
        // kinds of items in the scene.
        if (item->type() == tq::TqCalendarTimeRangeItem::Type && item != grid->candidate())
            found << static_cast<tq::TqCalendarTimeRangeItem*>(item);
    }
    return found;
}

tq::TqCalendarTimeRangeItem* drawAndSelectRange(tq::TqCalendarView* view)
{
    drawRange(view, 2, QTime(8, 0), 4, QTime(10, 0));
    // value(0) gives null on an empty list. On a sheet that already holds ranges, the first one
    // listed need not be the one just drawn.
    tq::TqCalendarTimeRangeItem* item = rangeItems(view).value(0);
    if (item) {
        QTest::mouseClick(view->graphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->graphicsView()->mapFromScene(item->sceneBoundingRect().center()));
    }
    return item;
}

QList<MenuEntry> contextMenu(tq::TqCalendarView* view, QGraphicsItem* item,
                             const std::function<void(QMenu*)>& whileOpen)
{
    QPoint position;
    if (item) {
        position = view->graphicsView()->mapFromScene(item->sceneBoundingRect().center());
    } else {
        // Sunday late in the evening: the sheet, away from the ranges the
        // tests draw.
        position = at(view, 7, QTime(23, 0));
    }
    QList<MenuEntry> seen;
    // Queued before the event is sent, because a menu run with exec() keeps sendEvent() from
    // returning until it closes; the timer then fires inside the menu's own event loop.
    QTimer::singleShot(0, [&seen, &whileOpen] {
        // whileOpen may trigger an entry, which closes the menu and may delete it; the QPointer
        // turns null in that case, so the check further down must stay.
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen = entriesOf(menu);
        if (whileOpen)
            whileOpen(menu);
        if (menu && menu->isVisible())
            menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, viewport(view)->mapToGlobal(position));
    QApplication::sendEvent(viewport(view), &event);
    return seen;
}

// The result points into the list passed in, so the caller must keep that list alive and unchanged
// while using it.
const MenuEntry* find(const QList<MenuEntry>& entries, const QStringList& path)
{
    if (path.isEmpty())
        return nullptr;
    for (const MenuEntry& entry : entries) {
        if (entry.text != path.first())
            continue;
        // The first entry with a matching text decides: if the rest of the path is not below it, a
        // later entry with the same text is not tried.
        return path.size() == 1 ? &entry : find(entry.entries, path.mid(1));
    }
    return nullptr;
}

bool trigger(QMenu* menu, const QStringList& path)
{
    if (!menu || path.isEmpty())
        return false;
    for (QAction* action : menu->actions()) {
        if (action->text() != path.first())
            continue;
        // An entry without a sub-menu passes null here, which the check at the top turns into
        // false.
        if (path.size() > 1)
            return trigger(action->menu(), path.mid(1));
        // As a click on the entry: the menus close, and the entry is
        // toggled (when it can be) and triggered.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        action->activate(QAction::Trigger);
        return true;
    }
    return false;
}

// Covers the given level alone; entries of sub-menus are not included.
QList<int> modes(const QList<MenuEntry>& entries)
{
    QList<int> result;
    for (const MenuEntry& entry : entries)
        result << entry.mode;
    return result;
}

} // namespace planner
} // namespace orvanetest
