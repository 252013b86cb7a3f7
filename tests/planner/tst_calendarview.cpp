/*
 * Runs a calendar view, its model and its scene against synthesised mouse, wheel and key input,
 * then compares the model's rows and the drawn rectangles with expected values. Each test builds
 * its own fixture, so no ranges carry over from one to the next. Input enters at the viewport, the
 * view emits create and remove signals, the model changes its rows, and the scene's items follow.
 * Pointer positions are computed from weekday and time through the grid's own geometry, while the
 * expected rectangles are worked out independently from fixed sheet figures.
 */
#include "support/TestEnvironment.h"

#include "sessionwindow/SessionConfigurator.h"
#include "devicedriverkit/ConfigSession.h"
#include "planner/TqCalendarGraphicsView.h"
#include "planner/TqCalendarModel.h"
#include "planner/TqCalendarScene.h"
#include "planner/TqCalendarTimeRangeItem.h"
#include "planner/TqCalendarView.h"
#include "planner/TqCalendarWeeklyGrid.h"
#include "guitools/Language.h"
#include "support/DoorStationSessions.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "ui_CalendarWeeklyWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimeEdit>
#include <QWheelEvent>

using namespace tq;

namespace {

// Days run from 1 for Monday to 7 for Sunday, the numbering QLocale also uses; the value isn't
// checked here. Seconds are kept, so 23:59:59 can stand for the end of a day.
TqCalendarTime weekly(int weekday, const QTime& time)
{
    TqCalendarTime result(eCalendarTimeWeekly);
    result.weekday = quint16(weekday);
    result.setTime(time);
    return result;
}

// A calendar view over a model of one camera, wired as the planner wires
// them, shown at a size where one minute is less than a pixel.
struct CalendarFixture
{
    CalendarFixture() : model(&sessions, nullptr), view(&model, nullptr)
    {
        // The view only announces what the user drew or deleted. Without these two connections a
        // drag or key press would leave the model's rows as they were.
        QObject::connect(&view, &TqCalendarView::createItem, &model, &TqCalendarModel::addItem);
        QObject::connect(&view, &TqCalendarView::removeItem, &model, &TqCalendarModel::removeItem);
        model.switchNode(QStringLiteral("camera"));
        view.resize(900, 700);
        view.show();
        // Waits for the window to be exposed before positions are used, since the mapping from
        // scene to viewport depends on the view's laid-out size.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setCurrentNode(QStringLiteral("camera"));
    }

    // Goes straight to the model and bypasses the view's drawing, so times are stored without
    // snapping. QVERIFY returns from this helper alone; after a failure the calling test runs on,
    // already marked as failed.
    void addRange(int startDay, const QTime& start, int endDay, const QTime& end)
    {
        QVERIFY(model.addItem(TqCalendarConfig(weekly(startDay, start), weekly(endDay, end), 1)));
    }

    TqCalendarWeeklyGrid* grid() const { return view.calendarScene()->grid(); }
    QWidget* viewport() const { return view.graphicsView()->viewport(); }

    // The viewport position of a weekly time (a little inside its column).
    QPoint at(int day, const QTime& time, qreal dx = 10) const
    {
        // Time becomes a fraction of the grid's height: 12:00 is 720 of 1440 minutes, so half-way
        // down. The offset dx, in scene units, keeps the point off the column's left edge, where
        // rounding to whole pixels could put it in the day before.
        const QPointF scene(grid()->dayToX(day, 0) + dx, grid()->dataRect().top()
                                + grid()->dataRect().height() * (time.msecsSinceStartOfDay() / 60000.0) / 1440);
        return view.graphicsView()->mapFromScene(scene);
    }

    void move(const QPoint& to)
    {
        // A move has no causing button, hence NoButton, but must report the left button as held,
        // or it would arrive as a hover instead of part of a drag.
        QMouseEvent event(QEvent::MouseMove, to, viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }

    // Two moves give the handler an intermediate position as well as the final one. The midpoint
    // must suit the test too; where the path matters, the moves are sent one by one instead.
    void drag(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, from);
        const QPoint middle = (from + to) / 2;
        move(middle);
        move(to);
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, to);
    }

    // Sent by hand so that the editing mode doesn't depend on where the real pointer happens to
    // be. Moving or resizing a range by dragging needs this first.
    void enterGraphics()
    {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(view.graphicsView(), &enter);
    }

    // Switches the view to its controls mode, in which drags on the sheet no longer alter a range.
    void leaveGraphics()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(view.graphicsView(), &leave);
    }

    // Leaves out the grid's candidate, the rectangle used while drawing, so the count matches the
    // ranges in the model. The order is the scene's stacking order, topmost first, not row order;
    // to reach the item of a particular row, use itemForIndex().
    QList<TqCalendarTimeRangeItem*> rangeItems() const
    {
        QList<TqCalendarTimeRangeItem*> found;
        for (QGraphicsItem* item : view.calendarScene()->items()) {
            if (item->type() == TqCalendarTimeRangeItem::Type && item != grid()->candidate())
                found << static_cast<TqCalendarTimeRangeItem*>(item);
        }
        return found;
    }

    // Rows count from 1, so a model whose rowCount() is 1 has its range at row 1. The start is
    // read under role 34 and the end under 35; these bare numbers must change along with the
    // model's roles.
    TqCalendarTime start(int row) const { return model.data(model.index(row, 1), 34).value<TqCalendarTime>(); }
    TqCalendarTime end(int row) const { return model.data(model.index(row, 1), 35).value<TqCalendarTime>(); }

    // The order of these members matters: each is built from a pointer to the one before it, and
    // destruction in reverse takes the view down before the model, and the model before the map.
    TqCalendarModel::SessionMap sessions;
    TqCalendarModel model;
    TqCalendarView view;
};

// Where the week's sheet draws a range, worked out from its fixed figures
// (the scene's sheet of 600 by 450 without icons: seven day columns of
// 540 / 7 from x 60, 24 hours over 430 from y 20), whole pixels: from
// the start day's column to the end of the end day's, between the two
// times of day.
QRectF expectedRect(int startDay, const QTime& start, int endDay, const QTime& end)
{
    // The right edge is the left edge of the day after, so Sunday uses day 8, which gives 600.
    // Tuesday 08:00 to Thursday 10:00 spans x 137 to 369 and y 163 to 199.
    const auto x = [](int day) { return qreal(qRound(60 + 540.0 * (day - 1) / 7)); };
    // Seconds are dropped, yet 23:59:59 still reaches the bottom of the sheet: 1439 minutes give
    // 449.7, which rounds to 450.
    const auto y = [](const QTime& time) {
        return qreal(qRound(20 + 430.0 * (time.hour() * 60 + time.minute()) / 1440));
    };
    return QRectF(QPointF(x(startDay), y(start)), QPointF(x(endDay + 1), y(end)));
}

bool weekdayEnabled(QComboBox* box, int day)
{
    // Relies on the box keeping the standard item model that QComboBox creates by default and on
    // day numbers stored as item data. The day must be in the box: findData() gives -1 otherwise,
    // and there is no item to ask.
    auto* items = qobject_cast<QStandardItemModel*>(box->model());
    return items->item(box->findData(day))->isEnabled();
}

} // namespace

// The week as the user handles it: drawing, moving and resizing ranges
// with the mouse, the controls below the sheet within the neighbours'
// limits, zooming, and the items following the model.
class TestCalendarView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared, and a slot ending in _data fills the table
    // for the slot of the same name, which then runs once for each row.
    void drawingCreatesSnappedRange_data();
    void drawingCreatesSnappedRange();
    void drawingStopsAtAnotherRange();
    void dragsChangeTheRange_data();
    void dragsChangeTheRange();
    void dragsOutsideGraphicsEditingChangeNothing();
    void controlsStayWithinNeighbours();
    void controlsWriteTheSelectedRange();
    void removedItemIsFreed();
    void deleteKeyRemovesEverySelectedRange();
    void removingNothingStillMarksDirty();
    void complementRowIsTheSheet();
    void ctrlWheelZooms();
    void weekInTheUsersLanguage_data();
    void weekInTheUsersLanguage();
};

void TestCalendarView::drawingCreatesSnappedRange_data()
{
    QTest::addColumn<int>("fromDay");
    QTest::addColumn<QTime>("fromTime");
    QTest::addColumn<int>("toDay");
    QTest::addColumn<QTime>("toTime");
    QTest::addColumn<int>("startDay");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("endDay");
    QTest::addColumn<QTime>("end");

    // Times snap to the nearest quarter of an hour: 08:03 goes down to 08:00 and 09:56 up to
    // 10:00.
    QTest::newRow("Tuesday 08:00 to Thursday 10:00")
        << 2 << QTime(8, 3) << 4 << QTime(9, 56) << 2 << QTime(8, 0) << 4 << QTime(10, 0);
    // Both times lie five minutes from one quarter and ten from the other, so each goes to the
    // nearer: 09:10 up to 09:15, 11:20 down to 11:15. The snapping also absorbs the error of
    // whole-pixel positions.
    QTest::newRow("Wednesday 09:10 to Friday 11:20")
        << 3 << QTime(9, 10) << 5 << QTime(11, 20) << 3 << QTime(9, 15) << 5 << QTime(11, 15);
    // Day and time are put in order separately, so a drag from the bottom right to the top left
    // gives the same range as one drawn forwards.
    QTest::newRow("drawn backwards") << 5 << QTime(18, 0) << 1 << QTime(6, 0) << 1 << QTime(6, 0) << 5
                                     << QTime(18, 0);
}

void TestCalendarView::drawingCreatesSnappedRange()
{
    QFETCH(int, fromDay);
    QFETCH(QTime, fromTime);
    QFETCH(int, toDay);
    QFETCH(QTime, toTime);
    QFETCH(int, startDay);
    QFETCH(QTime, start);
    QFETCH(int, endDay);
    QFETCH(QTime, end);

    CalendarFixture f;
    // Created after the fixture, so that only signals caused by the drag are counted.
    QSignalSpy dirty(&f.view, &TqCalendarView::changedDirtiness);
    f.drag(f.at(fromDay, fromTime), f.at(toDay, toTime));

    QCOMPARE(f.model.rowCount(), 1);
    QCOMPARE(f.start(1), weekly(startDay, start));
    QCOMPARE(f.end(1), weekly(endDay, end));
    // One drawn range gives one signal, although the drag consists of a press, two moves and a
    // release.
    QCOMPARE(dirty.count(), 1);
    QCOMPARE(f.rangeItems().size(), 1);
    QCOMPARE(f.grid()->dataRect(), QRectF(60, 20, 540, 430));
    QCOMPARE(f.rangeItems().first()->rect(), expectedRect(startDay, start, endDay, end));
    QVERIFY(!f.grid()->candidate()->isVisible());
}

void TestCalendarView::drawingStopsAtAnotherRange()
{
    CalendarFixture f;
    f.addRange(3, QTime(12, 0), 3, QTime(18, 0));
    // The hours overlap those of the Wednesday range, but the days don't. A range is a rectangle
    // of days by hours, so both must overlap for a conflict.
    f.drag(f.at(1, QTime(9, 0)), f.at(2, QTime(13, 0)));
    QCOMPARE(f.model.rowCount(), 2);
    // From Monday 15:00 across the Wednesday range: the last rectangle that
    // fitted (Monday and Tuesday) is created.
    QTest::mousePress(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.at(1, QTime(15, 0)));
    // The first move fits and is remembered. The second would span Monday to Thursday, 15:00 to
    // 17:00, and cover part of Wednesday 12:00 to 18:00, so it is refused and the first stands at
    // release.
    f.move(f.at(2, QTime(16, 0)));
    f.move(f.at(4, QTime(17, 0)));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.at(4, QTime(17, 0)));
    QCOMPARE(f.model.rowCount(), 3);
    // New ranges are appended: row 3 is the latest one drawn, though its Monday start comes before
    // the Wednesday range in row 1.
    QCOMPARE(f.start(3), weekly(1, QTime(15, 0)));
    QCOMPARE(f.end(3), weekly(2, QTime(16, 0)));

    // Started inside another range's hours: nothing ever fits.
    QTest::mousePress(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.at(2, QTime(11, 0)));
    f.move(f.at(4, QTime(13, 0)));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.at(4, QTime(13, 0)));
    QCOMPARE(f.model.rowCount(), 3);
}

void TestCalendarView::dragsChangeTheRange_data()
{
    QTest::addColumn<int>("startDay");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("endDay");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QString>("grab");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("newStartDay");
    QTest::addColumn<QTime>("newStart");
    QTest::addColumn<int>("newEndDay");
    QTest::addColumn<QTime>("newEnd");

    // An end of 23:59:59 counts as 24:00 when moved, so an hour up gives 23:00 and not 22:59:59.
    QTest::newRow("moved up, ending with the day")
        << 1 << QTime(22, 0) << 1 << QTime(23, 59, 59) << "inside" << 0 << -60 << 1 << QTime(21, 0) << 1
        << QTime(23, 0);
    // The reverse case: 23:00 plus an hour is 24:00, which QTime can't hold, so the end is stored
    // as 23:59:59.
    QTest::newRow("moved back down to the day's end")
        << 1 << QTime(21, 0) << 1 << QTime(23, 0) << "inside" << 0 << 60 << 1 << QTime(22, 0) << 1
        << QTime(23, 59, 59);
    QTest::newRow("moved one column right")
        << 2 << QTime(8, 0) << 4 << QTime(10, 0) << "inside" << 1 << 0 << 3 << QTime(8, 0) << 5 << QTime(10, 0);
    // Dragging the corner leaves the start alone and moves the end in both directions: day 2 plus
    // 2 is 4, and 10:00 plus 90 minutes is 11:30.
    QTest::newRow("bottom-right corner across two days")
        << 2 << QTime(8, 0) << 2 << QTime(10, 0) << "bottomRight" << 2 << 90 << 2 << QTime(8, 0) << 4
        << QTime(11, 30);
}

void TestCalendarView::dragsChangeTheRange()
{
    QFETCH(int, startDay);
    QFETCH(QTime, start);
    QFETCH(int, endDay);
    QFETCH(QTime, end);
    QFETCH(QString, grab);
    QFETCH(int, days);
    QFETCH(int, minutes);
    QFETCH(int, newStartDay);
    QFETCH(QTime, newStart);
    QFETCH(int, newEndDay);
    QFETCH(QTime, newEnd);

    CalendarFixture f;
    f.addRange(startDay, start, endDay, end);
    f.enterGraphics();
    TqCalendarTimeRangeItem* item = f.rangeItems().first();
    const QRectF rect = item->rect();
    // One unit in from the corner is still inside the item but close enough to the corner to
    // resize it; the centre moves the whole range.
    const QPointF scenePoint = grab == QLatin1String("inside") ? rect.center() : rect.bottomRight() - QPointF(1, 1);
    const QPoint from = f.view.graphicsView()->mapFromScene(scenePoint);
    // In scene units, with the 540 by 430 sheet, a day is about 77.14 wide and an hour about 17.92
    // high. Mapping the shifted scene point afterwards avoids adding up pixel rounding.
    const QPointF shift(days * f.grid()->dataRect().width() / 7, minutes * f.grid()->dataRect().height() / 1440);
    const QPoint to = f.view.graphicsView()->mapFromScene(scenePoint + shift);
    f.drag(from, to);

    QCOMPARE(f.start(1), weekly(newStartDay, newStart));
    QCOMPARE(f.end(1), weekly(newEndDay, newEnd));
    QCOMPARE(f.grid()->dataRect(), QRectF(60, 20, 540, 430));
    // Uses the item fetched before the drag: the edit changes that item's rectangle and doesn't
    // replace the item.
    QCOMPARE(item->rect(), expectedRect(newStartDay, newStart, newEndDay, newEnd));
}

void TestCalendarView::dragsOutsideGraphicsEditingChangeNothing()
{
    CalendarFixture f;
    f.addRange(2, QTime(8, 0), 2, QTime(10, 0));
    f.leaveGraphics();
    QCOMPARE(f.view.editingMode(), int(TqCalendarView::eEditingControls));
    const QRectF rect = f.rangeItems().first()->rect();
    const QPoint from = f.view.graphicsView()->mapFromScene(rect.center());
    // A minute is less than a pixel here, so 80 pixels are more than 80 minutes, far beyond a
    // snapping step. An accepted drag could not go unnoticed.
    f.drag(from, from + QPoint(0, 80));
    QCOMPARE(f.start(1), weekly(2, QTime(8, 0)));
    QCOMPARE(f.end(1), weekly(2, QTime(10, 0)));
}

void TestCalendarView::controlsStayWithinNeighbours()
{
    CalendarFixture f;
    f.addRange(3, QTime(6, 0), 3, QTime(9, 0));   // above
    f.addRange(3, QTime(17, 0), 3, QTime(19, 0)); // below
    f.addRange(3, QTime(11, 0), 3, QTime(14, 0)); // the one selected
    f.addRange(1, QTime(10, 0), 1, QTime(15, 0)); // left
    f.addRange(6, QTime(12, 0), 7, QTime(13, 0)); // right
    // A click inside the range selects it, which fills the controls and sets their limits.
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.at(3, QTime(12, 0)));

    Ui::CalendarWeeklyWidget* form = f.view.form();
    QVERIFY(form->timeEditFrom->isEnabled());
    // The start may go back to 09:00, where the range above ends, and forward to a minute before
    // its own end of 14:00. The end mirrors this: from a minute after the start, 11:01, to 17:00,
    // where the range below begins.
    QCOMPARE(form->timeEditFrom->minimumTime(), QTime(9, 0));
    QCOMPARE(form->timeEditFrom->maximumTime(), QTime(13, 59));
    QCOMPARE(form->timeEditTo->minimumTime(), QTime(11, 1));
    QCOMPARE(form->timeEditTo->maximumTime(), QTime(17, 0));
    QCOMPARE(form->comboBoxFrom->currentData().toInt(), 3);
    QCOMPARE(form->timeEditTo->time(), QTime(14, 0));

    // Entry 0 is Monday. The left and right neighbours share hours with 11:00 to 14:00, so they
    // block their days: the start can go back to Tuesday, the end forward to Friday. The start
    // also can't pass the end's day, Wednesday, nor the end come before the start's.
    const QList<bool> fromDays{ false, true, true, false, false, false, false };
    const QList<bool> toDays{ false, false, true, true, true, false, false };
    for (int day = 1; day <= 7; ++day) {
        QCOMPARE(weekdayEnabled(form->comboBoxFrom, day), fromDays.at(day - 1));
        QCOMPARE(weekdayEnabled(form->comboBoxTo, day), toDays.at(day - 1));
    }
}

void TestCalendarView::controlsWriteTheSelectedRange()
{
    CalendarFixture f;
    f.addRange(3, QTime(11, 0), 3, QTime(14, 0));
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.at(3, QTime(12, 0)));
    f.leaveGraphics();
    QSignalSpy dirty(&f.view, &TqCalendarView::changedDirtiness);
    Ui::CalendarWeeklyWidget* form = f.view.form();
    form->comboBoxTo->setCurrentIndex(form->comboBoxTo->findData(5));
    QCOMPARE(f.end(1), weekly(5, QTime(14, 0)));
    form->timeEditFrom->setFocus();
    form->timeEditFrom->setTime(QTime(10, 30));
    QCOMPARE(f.start(1), weekly(3, QTime(10, 30)));
    // One signal for the changed day and one for the changed time; the spy was created after the
    // selecting click, so that isn't counted.
    QCOMPARE(dirty.count(), 2);
    QCOMPARE(f.grid()->dataRect(), QRectF(60, 20, 540, 430));
    QCOMPARE(f.rangeItems().first()->rect(), expectedRect(3, QTime(10, 30), 5, QTime(14, 0)));
}

void TestCalendarView::removedItemIsFreed()
{
    CalendarFixture f;
    f.addRange(2, QTime(8, 0), 2, QTime(10, 0));
    f.addRange(4, QTime(8, 0), 4, QTime(10, 0));
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<TqCalendarTimeRangeItem> first = f.rangeItems().size() == 2
        ? static_cast<TqCalendarTimeRangeItem*>(f.view.itemForIndex(f.model.index(1, 1)))
        : nullptr;
    QVERIFY(first);
    QVERIFY(f.model.removeItem(f.model.index(1, 1)));
    QVERIFY(!first || !first->scene());
    // The test never returns to an event loop, so a deletion posted with deleteLater() has to be
    // delivered explicitly before the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QCOMPARE(f.rangeItems().size(), 1);
    // The remaining row moved up and keeps its item.
    QCOMPARE(f.view.itemForIndex(f.model.index(1, 1)), f.rangeItems().first());
}

void TestCalendarView::deleteKeyRemovesEverySelectedRange()
{
    CalendarFixture f;
    f.addRange(2, QTime(8, 0), 2, QTime(10, 0));
    f.addRange(4, QTime(8, 0), 4, QTime(10, 0));
    f.addRange(6, QTime(8, 0), 6, QTime(10, 0));
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.at(2, QTime(9, 0)));
    // Control adds to the selection; a plain click would replace the first one.
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::ControlModifier, f.at(6, QTime(9, 0)));
    QCOMPARE(f.view.calendarScene()->selectedItems().size(), 2);
    QSignalSpy removed(&f.view, &TqCalendarView::removeItem);
    QTest::keyClick(f.viewport(), Qt::Key_Backspace);
    QCOMPARE(removed.count(), 2);
    // Removing a row shifts those after it, so a row number noted before the first removal could
    // hit the wrong range in the second. The surviving Thursday range shows that the right two
    // went.
    QCOMPARE(f.model.rowCount(), 1);
    QCOMPARE(f.start(1), weekly(4, QTime(8, 0)));
}

void TestCalendarView::removingNothingStillMarksDirty()
{
    CalendarFixture f;
    QSignalSpy dirty(&f.view, &TqCalendarView::changedDirtiness);
    // The signal follows the request and not its effect: the model is empty, yet it is emitted
    // once.
    f.view.removeSelectedRanges();
    QCOMPARE(dirty.count(), 1);
}

void TestCalendarView::complementRowIsTheSheet()
{
    CalendarFixture f;
    f.addRange(2, QTime(8, 0), 2, QTime(10, 0));
    // The complement covers the whole week, Monday 00:00 to Sunday 23:59:59. Its item type and its
    // name are both set before it is added.
    TqCalendarConfig rest(weekly(1, QTime(0, 0)), weekly(7, QTime(23, 59, 59)), 1);
    rest.itemType = eCalendarItemComplement;
    rest.configSet.setName(SessionConfigurator::k_complementRangeName);
    QVERIFY(f.model.addItem(rest));
    f.addRange(4, QTime(8, 0), 4, QTime(10, 0));

    QCOMPARE(f.rangeItems().size(), 2);
    // The complement's row maps to the grid itself, so three rows give only two range items. The
    // cast gives QCOMPARE the same pointer type on both sides.
    QCOMPARE(f.view.itemForIndex(f.model.index(2, 1)), static_cast<QGraphicsItem*>(f.grid()));
    // With the complement present the data area starts at 40 instead of 20, which makes room for
    // the icon band.
    QCOMPARE(f.grid()->dataRect().top(), 40.0);
    QCOMPARE(f.grid()->background(), f.model.data(f.model.index(2, 1), Qt::BackgroundRole).value<QColor>());
    // The ranges were placed again below the icon band.
    QCOMPARE(f.rangeItems().last()->rect().top() >= 40, true);

    // Rebuilding from the model must replace the items without doubling them and must keep the
    // room for the icons.
    f.view.rebuildItems();
    QCOMPARE(f.rangeItems().size(), 2);
    QCOMPARE(f.grid()->dataRect().top(), 40.0);
}

void TestCalendarView::ctrlWheelZooms()
{
    CalendarFixture f;
    TqCalendarGraphicsView* view = f.view.graphicsView();
    const qreal fitted = view->transform().m11();
    // An angle delta of 120 is one notch of an ordinary wheel; positive zooms in, negative out.
    const auto wheel = [&](int delta) {
        const QPoint at = f.viewport()->rect().center();
        QWheelEvent event(at, f.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.viewport(), &event);
    };
    // The fitted scale is the lower limit, so zooming out from it changes nothing.
    wheel(-120);
    QCOMPARE(view->transform().m11(), fitted);
    wheel(120);
    // One notch multiplies the scale by the square root of 2, so two notches double it.
    QVERIFY(qAbs(view->transform().m11() - fitted * M_SQRT2) < 1e-9);
    // Twenty notches would enlarge about a thousandfold; the scale stops at 4.0. Steps down from
    // there need not land on the fitted scale, so the way back depends on the lower limit as well.
    for (int i = 0; i < 20; ++i)
        wheel(120);
    QCOMPARE(view->transform().m11(), 4.0);
    for (int i = 0; i < 30; ++i)
        wheel(-120);
    QVERIFY2(qAbs(view->transform().m11() - fitted) < 1e-9,
             qPrintable(QString::number(view->transform().m11()) + " " + QString::number(fitted)));
    // In milliseconds: back at the fitted scale the view repaints once a minute.
    QCOMPARE(view->repaintTimer()->interval(), 60000);
}

void TestCalendarView::weekInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("monday");
    QTest::addColumn<QString>("to");
    QTest::newRow("en") << "en_GB" << "Monday" << "to";
    QTest::newRow("de") << "de_DE" << "Montag" << "bis";
}

// The weekday names and times follow the locale, the texts the catalog
// (pictures of the sheet with ranges, the pointer's time and a zoomed view
// when ORVANE_SHOTS names a folder).
void TestCalendarView::weekInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, monday);
    QFETCH(QString, to);

    // Keeps the default locale for restoring at the end. The new locale and the catalog are set
    // before the fixture exists, because the form takes its weekday names and texts while it is
    // being built.
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    tq::Language language{ QLocale(locale) };
    language << QStringLiteral("Orvane");
    orvanetest::resetSimulation();
    {
        // The inner block destroys the view before the previous locale returns and before the
        // language object goes.
        CalendarFixture f;
        // The key is the node the fixture switched to, and the shared pointer takes ownership of
        // the session.
        f.sessions.insert(QStringLiteral("camera"), boost::shared_ptr<INodeConfigSession>(
                                                        orvanetest::readConfigSession(orvanetest::demo::kGarden)));
        TqCalendarConfig rest(weekly(1, QTime(0, 0)), weekly(7, QTime(23, 59, 59)), 1);
        rest.itemType = eCalendarItemComplement;
        rest.configSet.setName(SessionConfigurator::k_complementRangeName);
        QVERIFY(f.model.addItem(rest));
        f.addRange(1, QTime(6, 0), 5, QTime(8, 30));
        f.addRange(2, QTime(18, 0), 3, QTime(23, 59, 59));
        f.addRange(6, QTime(10, 0), 7, QTime(16, 0));
        // Recording on events in the rest of the week, continuous in the
        // mornings and the weekend, as in the rest of the week on two evenings.
        QVERIFY(f.model.setData(f.model.index(1, 1), QVariantList{ 76 }, TqCalendarModel::eRoleRecording));
        QVERIFY(f.model.setData(f.model.index(2, 1), QVariantList{ 72 }, TqCalendarModel::eRoleRecording));
        QVERIFY(f.model.setData(f.model.index(4, 1), QVariantList{ 71 }, TqCalendarModel::eRoleRecording));
        QCOMPARE(f.rangeItems().first()->colour(), QColor(255, 50, 50, 225));
        QCOMPARE(f.view.form()->comboBoxFrom->itemText(0), monday);
        QCOMPARE(f.view.form()->labelTimeTo->text(), to);
        QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.at(6, QTime(12, 0)));
        // Without mouse tracking a widget receives moves only while a button is held, and the
        // hover below has none.
        f.view.setMouseTracking(true);
        f.view.graphicsView()->setMouseTracking(true);
        const QPoint pointer = f.at(4, QTime(13, 20));
        QTest::mouseMove(f.viewport(), pointer);
        QMouseEvent hover(QEvent::MouseMove, pointer, f.viewport()->mapToGlobal(pointer), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.viewport(), &hover);
        QVERIFY(f.grid()->indicator()->isVisible());
        // Day 4 is Thursday, the column pointed at, and QLocale() is the default set above, so the
        // expected short name changes with the data row.
        QVERIFY(f.grid()->indicator()->toPlainText().startsWith(QLocale().dayName(4, QLocale::ShortFormat)));
        orvanetest::saveShot(&f.view, QStringLiteral("calendar-week-%1.png").arg(locale));
        for (int i = 0; i < 3; ++i) {
            // Computed anew for each notch, because zooming shifts the scene under the viewport
            // and the same time then lies at another pixel.
            const QPoint at = f.at(1, QTime(7, 0));
            QWheelEvent event(at, f.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(f.viewport(), &event);
        }
        f.view.graphicsView()->centerOn(f.grid()->rangeToRect(weekly(1, QTime(6, 0)), weekly(2, QTime(8, 0)), 5).center());
        orvanetest::saveShot(&f.view, QStringLiteral("calendar-zoomed-%1.png").arg(locale));
    }
    QLocale::setDefault(previous);
}

// The test class is declared in a .cpp file, so the .moc include has to follow it; otherwise its
// meta-object would be undefined when linking.
ORVANE_TEST_MAIN(TestCalendarView)

#include "tst_calendarview.moc"
