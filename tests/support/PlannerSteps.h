#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

class QGraphicsItem;
class QMenu;

namespace tq {
class TqCalendarView;
class TqCalendarTimeRangeItem;
} // namespace tq

namespace orvanetest {

// The alarm planner's week sheet as a user handles it: the pointer over a
// weekly time, drawing a range with the mouse, and the context menu of a
// range or of the sheet (the rest of the week).
namespace planner {

// The graphics view's viewport position of a weekly time (Monday 1 ..
// Sunday 7), a little inside the day's column.
QPoint at(tq::TqCalendarView* view, int day, const QTime& time);

// Draws a range from one weekly time to another with the left button, the
// pointer having entered the sheet first (edits go through the items only
// while it is over the sheet).
void drawRange(tq::TqCalendarView* view, int fromDay, const QTime& from, int toDay, const QTime& to);

// The range items on the sheet (the drawing candidate left out).
QList<tq::TqCalendarTimeRangeItem*> rangeItems(tq::TqCalendarView* view);

// Draws a range from Tuesday 8:00 to Thursday 10:00 on an empty sheet and
// selects it with a click, as a user does before editing its windows; null
// when no range came of it.
tq::TqCalendarTimeRangeItem* drawAndSelectRange(tq::TqCalendarView* view);

// One entry of an open menu: its text, its mode (the action's data; -1 for
// none), checked, and for a sub-menu its entries; separators as "-".
struct MenuEntry
{
    QString text;
    int mode;
    bool checked;
    QList<MenuEntry> entries;
};

// Right-clicks the item (null: an empty place of the sheet, the rest of the
// week), and while its menu is open calls whileOpen with it, which may
// trigger an entry; the menu is closed afterwards. Returns the menu's
// entries as they were when it opened; empty when no menu opened.
QList<MenuEntry> contextMenu(tq::TqCalendarView* view, QGraphicsItem* item,
                             const std::function<void(QMenu*)>& whileOpen = {});

// The entry reached by the texts (a sub-menu's text, then an entry's); null
// when there is none.
const MenuEntry* find(const QList<MenuEntry>& entries, const QStringList& path);
// Triggers the entry of the open menu reached by the texts.
bool trigger(QMenu* menu, const QStringList& path);
// The modes of the entries, separators as 1.
QList<int> modes(const QList<MenuEntry>& entries);

} // namespace planner
} // namespace orvanetest
