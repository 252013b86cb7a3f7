/*
 * Drives the controls that are drawn over a video widget: they are made through OnScreenHelper or
 * by hand, looked up on an OnScreenDisplay, drawn and moved by direct calls or by sent mouse
 * events, and then taken off. A Screen supplies the owner, display and widget. A control is a
 * child of its owner, while the display merely lists it, so many checks tell "off the display"
 * from "deleted". Signal spies record what a control reports. The helper's journal outlives a
 * single test, so init() empties it, and the demo network is loaded once before the first Screen
 * picks its camera.
 */
#include "support/TestEnvironment.h"

#include "nodewidgets/NodeWidget.h"
#include "basis/Connect.h"
#include "sim/SimNetwork.h"
#include "viewwidgets/OnScreenCounter.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenFrameControl.h"
#include "viewwidgets/OnScreenGauge.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenLoupe.h"
#include "viewwidgets/OnScreenObjectTrackingLine.h"
#include "viewwidgets/OnScreenPolygonControl.h"
#include "viewwidgets/OnScreenProgress.h"
#include "viewwidgets/OnScreenPushControl.h"
#include "viewwidgets/OnScreenRectControl.h"
#include "viewwidgets/OnScreenTextControl.h"

#include <QPointer>
#include <QSignalSpy>

using tq::OnScreenControl;
using tq::OnScreenDisplay;
using tq::OnScreenHelper;

namespace {

// A shown video widget of a camera with a window's display over it; the
// owner stands for the window.
struct Screen
{
    // The outcome of the wait is stored, not checked here, because QVERIFY would just return from
    // the constructor and let the test go on. Tests that send mouse events check it themselves.
    Screen()
    {
        // Coordinates in the tests count on this size: the rectangle's right edge is 639 and its
        // bottom edge 479.
        widget.resize(640, 480);
        widget.setService(QStringLiteral("cam-garden"), tq::NodeWidget::eViewLive);
        widget.setOnScreenDisplay(&display);
        widget.show();
        exposed = QTest::qWaitForWindowExposed(&widget);
    }
    // Members are destroyed in reverse order: the widget goes first, while its display still
    // exists, then the display, and last the owner together with the controls parented to it.
    QObject owner;
    OnScreenDisplay display;
    tq::NodeWidget widget;
    bool exposed = false;
};

// An editor that starts a new area from the press the display reports, as
// the area editors do.
class AreaEditor : public QObject
{
    Q_OBJECT
public:
    // The editor passes itself as owner of the area, so the area is found with
    // rect_controls(&editor) and not under the Screen's owner.
    AreaEditor(OnScreenDisplay* display, bool polygon) : m_display(display), m_polygon(polygon) {}
    // Guarded, so it reads as null before the first press and again if the control is destroyed.
    QPointer<OnScreenControl> control;
public slots:
    // Handing the event on lets the press that creates the control also begin the drawing: the
    // control reports isDrawing() as soon as the press has been delivered. The shape passed in is
    // empty, since the mouse supplies it.
    void newArea(QMouseEvent* event)
    {
        // Leaves 20 pixels free on all sides of the 640 by 480 widget. QRect's last column is left
        // + width - 1, so 20 + 600 - 1 = 619, and the last row is 459.
        const QRect limit(20, 20, 600, 440);
        if (m_polygon)
            control = OnScreenHelper::showOnScreenPolygon(this, m_display, QPolygonF(), limit, 7, event);
        else
            control = OnScreenHelper::showOnScreenRect(this, m_display, QRect(), limit, 7, event, true);
    }

private:
    // Not owned. The display has to outlive the editor, which holds in the test because the Screen
    // is declared before it.
    OnScreenDisplay* m_display;
    bool m_polygon;
};

} // namespace

// Qt Test calls these slots in the order of declaration. A slot ending in _data fills the table
// for the test of the same name, which then runs once per row, with init() before each run.
class TestOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void helperJournal_data();
    void helperJournal();
    void journalIsBounded();
    void textsEndByThemselves();
    void progressBarOnePerDisplay();
    void counterCountsAndFiresZero();
    void areasDrawMoveDelete_data();
    void areasDrawMoveDelete();
    void drawingWithTheMouse_data();
    void drawingWithTheMouse();
    void smallRectangleEndsEmpty();
    void rectControlsInCreationOrder();
    void clearingTheDisplay();
    void pushControlsAndLoupe();
    void trackingLine();
    void fadeRectsAndOwnerGone();
};

void TestOnScreen::initTestCase()
{
    // QSignalSpy can store an argument only if its type is registered; the spy on
    // mousePressed(QMouseEvent*) in pushControlsAndLoupe depends on this.
    qRegisterMetaType<QMouseEvent*>("QMouseEvent*");
    // Done once for the whole run, ahead of the first Screen, which sets a camera service on its
    // widget.
    tq::sim::SimNetwork::instance()->loadDemo();
}

// Runs before each data row as well, so helperJournal can expect exactly one entry after its
// single call.
void TestOnScreen::init()
{
    OnScreenHelper::clearJournal();
}

// The first column picks the branch of the switch in helperJournal; the others hold the journal
// entry which that call must leave.
void TestOnScreen::helperJournal_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("feedback text") << 0 << QStringLiteral("showOnScreenText") << QStringLiteral("Recording full image!")
                                   << 2000 << int(Qt::AlignCenter) << QPoint(0, 0);
    QTest::newRow("text, offset as two numbers")
        << 1 << QStringLiteral("showOnScreenText") << QStringLiteral("Doorbell recording activated!") << 2000
        << int(Qt::AlignCenter) << QPoint(0, 0);
    // This overload takes no duration, and the journal then holds 0; textsEndByThemselves shows
    // that such a text stays.
    QTest::newRow("live text") << 2 << QStringLiteral("showOnScreenText") << QStringLiteral("Manual alarm")
                               << 0 << int(Qt::AlignHCenter | Qt::AlignBottom) << QPoint(0, -20);
    // A progress bar has no text, so the journal's text must be empty. The offset passed as two
    // numbers arrives as one point.
    QTest::newRow("progress") << 3 << QStringLiteral("showOnScreenProgress") << QString() << 2000
                              << int(Qt::AlignBottom | Qt::AlignHCenter) << QPoint(0, -32);
    QTest::newRow("progress, point") << 4 << QStringLiteral("showOnScreenProgress") << QString() << 15000
                                     << int(Qt::AlignHCenter | Qt::AlignBottom) << QPoint(0, -32);
    // The call passes 30 seconds and the journal holds 30000 milliseconds. The icon path is noted
    // as the text. Alignment and offset are not passed, so this row pins the helper's own
    // defaults.
    QTest::newRow("counter") << 5 << QStringLiteral("showOnScreenCounter") << QStringLiteral(":/orvane/ico_buzzer.png")
                             << 30000 << int(Qt::AlignTop | Qt::AlignRight) << QPoint();
}

// Each row makes one call on a fresh Screen, compares the journal entry field by field, and then
// repeats a text call with a null display.
void TestOnScreen::helperJournal()
{
    QFETCH(int, call);
    QFETCH(QString, function);
    QFETCH(QString, text);
    QFETCH(int, duration);
    QFETCH(int, alignment);
    QFETCH(QPoint, offset);
    Screen screen;
    switch (call) {
    case 0:
        OnScreenHelper::showOnScreenText(&screen.owner, &screen.display, text, QRect(), true, 2000, Qt::AlignCenter,
                                         QPoint(0, 0), true);
        break;
    // Differs from case 0 just in the form of the offset; both overloads must leave the same
    // entry.
    case 1:
        OnScreenHelper::showOnScreenText(&screen.owner, &screen.display, text, QRect(), true, 2000, Qt::AlignCenter, 0,
                                         0, true);
        break;
    case 2:
        OnScreenHelper::showOnScreenText(&screen.owner, &screen.display, text, Qt::AlignHCenter | Qt::AlignBottom,
                                         QPoint(0, -20));
        break;
    case 3:
        OnScreenHelper::showOnScreenProgress(&screen.display, 2000, Qt::AlignBottom | Qt::AlignHCenter, 0, -32);
        break;
    case 4:
        OnScreenHelper::showOnScreenProgress(&screen.display, 15000, Qt::AlignHCenter | Qt::AlignBottom, QPoint(0, -32));
        break;
    case 5:
        OnScreenHelper::showOnScreenCounter(&screen.owner, &screen.display, 30, text);
        break;
    }
    // A copy, so the call without a display further down does not alter it; the journal is fetched
    // again for the last check.
    const QList<OnScreenHelper::Call> journal = OnScreenHelper::journal();
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal.first().function, function);
    QCOMPARE(journal.first().text, text);
    QCOMPARE(journal.first().duration, duration);
    QCOMPARE(int(journal.first().alignment), alignment);
    QCOMPARE(journal.first().offset, offset);
    QCOMPARE(journal.first().display.data(), &screen.display);
    // Limited to the three text calls: the counter also has a text in the journal, but that is its
    // icon path and not something texts() is expected to list.
    if (!text.isEmpty() && call < 3)
        QCOMPARE(screen.display.texts(), QStringList{ text });
    // The control is shown on the widget the display is given to.
    QCOMPARE(screen.display.controls().size(), 1);
    QCOMPARE(screen.display.controls().first()->widget(), &screen.widget);
    // Without a display nothing is shown, but the call is still noted.
    QVERIFY(!OnScreenHelper::showOnScreenText(&screen.owner, nullptr, text, Qt::AlignCenter, QPoint()));
    // One entry from the switch plus the one from the refused call.
    QCOMPARE(OnScreenHelper::journal().size(), 2);
}

// Ten calls more than the journal holds must leave it at its full size. Just the size is checked,
// not which entries remain. The display has no widget here, which the helper must accept.
void TestOnScreen::journalIsBounded()
{
    OnScreenDisplay display;
    QObject owner;
    for (int i = 0; i < OnScreenHelper::kJournalSize + 10; ++i)
        OnScreenHelper::showOnScreenFrame(&owner, &display, QRect(0, 0, 10, 10), false, 0);
    // QCOMPARE takes its arguments by reference and wants one type on both sides; the cast turns
    // the constant into a temporary int.
    QCOMPARE(OnScreenHelper::journal().size(), int(OnScreenHelper::kJournalSize));
}

// Two texts run for 50 ms and delete themselves, the third has no duration and stays. The guarded
// pointers are what shows the deletion, since a raw pointer would dangle.
void TestOnScreen::textsEndByThemselves()
{
    Screen screen;
    QPointer<tq::OnScreenTextControl> text = OnScreenHelper::showOnScreenText(
        &screen.owner, &screen.display, QStringLiteral("short"), QRect(), false, 50, Qt::AlignCenter, QPoint(), true);
    QPointer<tq::OnScreenTextControl> faded = OnScreenHelper::showOnScreenText(
        &screen.owner, &screen.display, QStringLiteral("fading"), QRect(10, 10, 200, 40), true, 50, Qt::AlignCenter,
        QPoint(), false);
    QPointer<tq::OnScreenTextControl> live = OnScreenHelper::showOnScreenText(
        &screen.owner, &screen.display, QStringLiteral("stays"), Qt::AlignCenter, QPoint());
    // Set up before the test next waits for events, so the end of the 50 ms text is not missed.
    QSignalSpy erased(text.data(), SIGNAL(eraseControl(tq::Fader*)));
    QCOMPARE(screen.display.texts().size(), 3);
    QCOMPARE(faded->textRect(), QRect(10, 10, 200, 40));
    // Centres are compared, not whole rectangles, so the drawn box may differ in size from the
    // given one. For x from 10 to 209 and y from 10 to 49 the centre is (109, 29).
    QCOMPARE(faded->geometry(screen.widget.rect()).center(), QRect(10, 10, 200, 40).center());

    // The QTRY form keeps processing events, which the timer and the deletion need; a plain
    // QVERIFY would look once and fail.
    QTRY_VERIFY(text.isNull());
    // The spy keeps its record after the sender is gone, so the count can still be read here.
    QCOMPARE(erased.size(), 1);
    QTRY_VERIFY(faded.isNull());
    QCOMPARE(screen.display.texts(), QStringList{ QStringLiteral("stays") });
    QVERIFY(live);

    // Live texts go with clearOnScreenLive, whoever owns them.
    OnScreenHelper::clearOnScreenLive(&screen.display);
    QVERIFY(screen.display.texts().isEmpty());
    // Off the display but still alive, as a child of the Screen's owner.
    QVERIFY(live);
}

// A display has at most one progress bar: showing another replaces the first, hiding removes it,
// and a bar whose time has run out removes itself.
void TestOnScreen::progressBarOnePerDisplay()
{
    Screen screen;
    QPointer<tq::OnScreenProgress> first =
        OnScreenHelper::showOnScreenProgress(&screen.display, 15000, Qt::AlignBottom | Qt::AlignHCenter, 0, -32);
    QCOMPARE(screen.display.progress(), first.data());
    QVERIFY(screen.display.contains(int(OnScreenControl::eProgressControl)));
    const QRect area = screen.widget.rect();
    // A negative vertical offset lifts the bar from the bottom edge: 479 - 32 = 447.
    QCOMPARE(first->geometry(area).bottom(), area.bottom() - 32);
    QCOMPARE(first->geometry(area).center().x(), area.center().x());

    QPointer<tq::OnScreenProgress> second =
        OnScreenHelper::showOnScreenProgress(&screen.display, 60000, Qt::AlignBottom | Qt::AlignHCenter, 0, -32);
    // The replaced bar is waited for because its deletion may need a turn of the event loop.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(screen.display.progress(), second.data());
    OnScreenHelper::hideOnScreenProgress(&screen.display);
    // The display drops the bar at once, while the object itself may go later; hence the plain
    // check here and the waiting one after it.
    QVERIFY(!screen.display.progress());
    QTRY_VERIFY(second.isNull());

    QPointer<tq::OnScreenProgress> quick =
        OnScreenHelper::showOnScreenProgress(&screen.display, 100, Qt::AlignCenter, QPoint());
    QTRY_VERIFY(quick.isNull());
    QVERIFY(!screen.display.contains(int(OnScreenControl::eProgressControl)));
}

// Follows a counter from its start through a reset to its zero signal, then checks that it stays
// on the display and stays alive until its holder acts.
void TestOnScreen::counterCountsAndFiresZero()
{
    Screen screen;
    tq::OnScreenCounter* counter =
        OnScreenHelper::showOnScreenCounter(&screen.owner, &screen.display, 30, QStringLiteral(":/orvane/ico_buzzer.png"));
    // The helper returns a counter that is already counting; no separate start is needed.
    QVERIFY(counter->isRunning());
    QCOMPARE(counter->owner(), &screen.owner);
    QCOMPARE(counter->type(), OnScreenControl::eCounterControl);
    QSignalSpy zero(counter, SIGNAL(zero(tq::OnScreenCounter*)));
    // Shortens the count from 30 to 2, so the first step down comes quickly.
    counter->reset(2);
    QCOMPARE(counter->seconds(), 2);
    QTRY_COMPARE(counter->seconds(), 1);
    // Ends the count early while it stands at 1. The checks below follow directly, so the single
    // signal recorded is the one from this call.
    counter->fireZero();
    QCOMPARE(zero.size(), 1);
    QCOMPARE(zero.first().first().value<tq::OnScreenCounter*>(), counter);
    QCOMPARE(counter->seconds(), 0);
    QVERIFY(!counter->isRunning());
    // Still shown until its holder takes it off; taking it off keeps it.
    QVERIFY(screen.display.contains(counter));
    // erase() tells whether the control was on the display, so the second call for the same
    // control returns false.
    QVERIFY(screen.display.erase(counter));
    QVERIFY(!screen.display.erase(counter));
    QCOMPARE(counter->parent(), &screen.owner);
}

void TestOnScreen::areasDrawMoveDelete_data()
{
    QTest::addColumn<bool>("polygon");
    QTest::newRow("rectangle") << false;
    QTest::newRow("polygon") << true;
}

// Takes a rectangle and a polygon through the same life: made without a shape, drawn, moved and
// deleted through the user calls, with the same signals expected from both.
void TestOnScreen::areasDrawMoveDelete()
{
    QFETCH(bool, polygon);
    Screen screen;
    // The right edge is 20 + 400 - 1 = 419 and the bottom edge 319, so the x of 500 in both shapes
    // drawn below overruns it.
    const QRect limit(20, 20, 400, 300);
    OnScreenControl* control = nullptr;
    // With a null event no mouse drawing is started; userDraw() supplies the shape later.
    if (polygon)
        control = OnScreenHelper::showOnScreenPolygon(&screen.owner, &screen.display, QPolygonF(), limit, 6, nullptr);
    else
        control = OnScreenHelper::showOnScreenRect(&screen.owner, &screen.display, QRect(), limit, 6, nullptr, true);
    // The outer braces build the map and the inner ones a single key and value, which is read back
    // by its key further down.
    control->setUserData(OnScreenControl::UserData{ { OnScreenControl::eSettingFlag, true } });
    QCOMPARE(control->type(), polygon ? OnScreenControl::ePolygonControl : OnScreenControl::eRectControl);
    QCOMPARE(control->owner(), &screen.owner);
    QCOMPARE(control->colorIndex(), 6);
    QCOMPARE(control->limitRect, limit);
    QCOMPARE(control->userData(OnScreenControl::eSettingFlag), QVariant(true));
    QVERIFY(control->isEditable());

    // Both kinds report created() with a QRect; for a polygon that is its bounding box, as the
    // comparison with boundsOf() shows.
    QSignalSpy created(control, SIGNAL(created(QRect)));
    QSignalSpy changed(control, SIGNAL(changed()));
    QSignalSpy deleted(control, SIGNAL(deleted()));

    // Drawn partly outside the limit: kept inside it.
    if (polygon)
        control->userDraw(QPolygon(QVector<QPoint>{ { 50, 50 }, { 200, 40 }, { 500, 100 }, { 60, 150 } }));
    else
        control->userDraw(QRect(QPoint(50, 50), QPoint(500, 100)));
    QCOMPARE(created.size(), 1);
    const QRect drawn = created.first().first().toRect();
    QVERIFY(limit.contains(drawn));
    // The x of 500 must have been cut to 419.
    QCOMPARE(drawn.right(), limit.right());
    QCOMPARE(OnScreenControl::boundsOf(control->shape()), drawn);

    // Moved: reported, and pushed back inside the limit.
    control->userMove(QPoint(-10, 5));
    QCOMPARE(changed.size(), 1);
    // This step stays inside the limit, so the whole area shifts unchanged: its left edge goes
    // from 50 to 40 and its right edge from 419 to 409.
    QCOMPARE(OnScreenControl::boundsOf(control->shape()), drawn.translated(-10, 5));
    control->userMove(QPoint(0, 1000));
    // A move that gets cut short is still reported once.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(OnScreenControl::boundsOf(control->shape()).bottom(), limit.bottom());

    // Polygons are listed by rect_controls() too, so this check holds for both rows.
    QCOMPARE(screen.display.rect_controls(&screen.owner), QList<OnScreenControl*>{ control });
    control->userDelete();
    QCOMPARE(deleted.size(), 1);
    QVERIFY(screen.display.rect_controls(&screen.owner).isEmpty());
    // A deletion by the user reports and takes the control off the display, but the object remains
    // the owner's child and can still be read.
    QCOMPARE(control->parent(), &screen.owner);
}

void TestOnScreen::drawingWithTheMouse_data()
{
    QTest::addColumn<bool>("polygon");
    QTest::newRow("rectangle by dragging") << false;
    QTest::newRow("polygon by clicking") << true;
}

// Goes the whole way through widget, display, editor and control with mouse events: the first
// press makes the area, later ones shape it, then it is dragged and finally deleted by a double
// click.
void TestOnScreen::drawingWithTheMouse()
{
    QFETCH(bool, polygon);
    Screen screen;
    // Sent mouse events are meant for a widget that is on the screen, so the test stops here if
    // the wait in Screen failed.
    QVERIFY(screen.exposed);
    AreaEditor editor(&screen.display, polygon);
    QVERIFY(tq::connect(&screen.display, SIGNAL(mousePressed(QMouseEvent*)), &editor, SLOT(newArea(QMouseEvent*))));

    QTest::mousePress(&screen.widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QVERIFY(editor.control);
    QVERIFY(editor.control->isDrawing());
    // The control exists only from the press on, so the spy cannot be set up earlier.
    QSignalSpy created(editor.control.data(), SIGNAL(created(QRect)));
    if (polygon) {
        // Ends the press that made the first corner; the clicks that follow add one corner apiece.
        QTest::mouseRelease(&screen.widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseClick(&screen.widget, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
        // 700 / 2 is 350, the same height as the last corner.
        QTest::mouseClick(&screen.widget, Qt::LeftButton, Qt::NoModifier, QPoint(300, 700 / 2));
        // The double click's own press gives the last corner once.
        QTest::mouseClick(&screen.widget, Qt::LeftButton, Qt::NoModifier, QPoint(120, 350));
        QTest::mousePress(&screen.widget, Qt::LeftButton, Qt::NoModifier, QPoint(120, 350));
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPoint(120, 350), Qt::LeftButton, Qt::LeftButton,
                                Qt::NoModifier);
        // sendEvent() delivers before it returns, so the event may live on the stack and its
        // effects can be checked right away.
        QApplication::sendEvent(&screen.widget, &doubleClick);
    } else {
        // A drag has no changed button but the left one held, hence NoButton followed by
        // LeftButton. The x of 700 lies beyond both the widget and the limit.
        QMouseEvent move(QEvent::MouseMove, QPoint(700, 250), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&screen.widget, &move);
        QTest::mouseRelease(&screen.widget, Qt::LeftButton, Qt::NoModifier, QPoint(700, 250));
    }
    QCOMPARE(created.size(), 1);
    QVERIFY(!editor.control->isDrawing());
    const QRect drawn = created.first().first().toRect();
    // Ends inside the editor's limit (20, 20 .. 619, 459).
    QCOMPARE(drawn.left(), 100);
    QVERIFY(drawn.right() <= 619);
    // For the rectangle, x is cut from 700 to 619 while y stays 250. The polygon's corners all lie
    // inside the limit and must come back exactly, with (120, 350) once although it was pressed
    // twice.
    if (!polygon)
        QCOMPARE(drawn, QRect(QPoint(100, 100), QPoint(619, 250)));
    else
        QCOMPARE(static_cast<tq::OnScreenPolygonControl*>(editor.control.data())->polygon(),
                 QPolygonF(QVector<QPointF>{ { 100, 100 }, { 300, 100 }, { 300, 350 }, { 120, 350 } }));

    // The drawn area is moved with the mouse: changed() at the release.
    QSignalSpy changed(editor.control.data(), SIGNAL(changed()));
    // (200, 200) lies inside both shapes, so the press takes hold of the area instead of starting
    // a new one.
    QTest::mousePress(&screen.widget, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QMouseEvent move(QEvent::MouseMove, QPoint(190, 210), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&screen.widget, &move);
    QTest::mouseRelease(&screen.widget, Qt::LeftButton, Qt::NoModifier, QPoint(190, 210));
    QCOMPARE(changed.size(), 1);
    // Dragging from (200, 200) to (190, 210) shifts by (-10, 10), so the corner goes from (100,
    // 100) to (90, 110).
    QCOMPARE(OnScreenControl::boundsOf(editor.control->shape()).topLeft(), drawn.topLeft() + QPoint(-10, 10));

    // A double click on it deletes it.
    QSignalSpy deleted(editor.control.data(), SIGNAL(deleted()));
    // Still inside the shape after the shift.
    QTest::mouseDClick(&screen.widget, Qt::LeftButton, Qt::NoModifier, QPoint(220, 200));
    QCOMPARE(deleted.size(), 1);
    QVERIFY(screen.display.rect_controls(&editor).isEmpty());
}

// A rectangle below the minimum size is given up: emptied() comes in place of created(), and the
// control leaves the display.
void TestOnScreen::smallRectangleEndsEmpty()
{
    Screen screen;
    tq::OnScreenRectControl* control =
        OnScreenHelper::showOnScreenRect(&screen.owner, &screen.display, QRect(), screen.widget.rect(), 20, nullptr, false);
    control->setMinSize(8, 8);
    QSignalSpy created(control, SIGNAL(created(QRect)));
    QSignalSpy emptied(control, SIGNAL(emptied(tq::OnScreenControl*)));
    // 5 wide and 40 high against a minimum of 8 by 8: one side that is too short is enough.
    control->userDraw(QRect(10, 10, 5, 40));
    QCOMPARE(created.size(), 0);
    QCOMPARE(emptied.size(), 1);
    QVERIFY(!screen.display.contains(control));
}

// The list for one owner keeps the order in which the areas were shown and passes over texts and
// other owners' areas.
void TestOnScreen::rectControlsInCreationOrder()
{
    Screen screen;
    QObject other;
    OnScreenControl* a = OnScreenHelper::showOnScreenRect(&screen.owner, &screen.display, QRect(0, 0, 10, 10), 5, 7, 0);
    // Put between two areas on purpose, to show that the list selects by kind.
    OnScreenHelper::showOnScreenText(&screen.owner, &screen.display, QStringLiteral("hint"), Qt::AlignCenter, QPoint());
    OnScreenControl* b = OnScreenHelper::showOnScreenPolygon(&screen.owner, &screen.display,
                                                             QPolygonF(QRectF(20, 20, 10, 10)), 5, 3, 0);
    // The same rectangle as the first one but under another owner; it must not appear in the first
    // owner's list.
    OnScreenHelper::showOnScreenRect(&other, &screen.display, QRect(0, 0, 10, 10), 5, 7, 0);
    OnScreenControl* cover = OnScreenHelper::showOnScreenCoverRect(&screen.owner, &screen.display, QRect(0, 0, 320, 480));
    OnScreenControl* c = OnScreenHelper::showOnScreenRect(&screen.owner, &screen.display, QRect(40, 40, 10, 10),
                                                          screen.widget.rect(), 9, nullptr, true);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    QCOMPARE(screen.display.rect_controls(&screen.owner), (QList<OnScreenControl*>{ a, b, cover, c }));
    QCOMPARE(cover->userData(OnScreenControl::eSettingCover), QVariant(true));
    // The two forms differ here: the one called with a plain number for the limit gives a fixed
    // area, the one called with a limit rectangle and true gives an editable one.
    QVERIFY(!a->isEditable());
    QVERIFY(c->isEditable());
    // The singular form returns the owner's first rectangle, or null for an owner that has none,
    // such as the widget below.
    QCOMPARE(screen.display.rect_control(&screen.owner), static_cast<tq::OnScreenRectControl*>(a));
    QCOMPARE(screen.display.rect_controls(&other).size(), 1);
    QCOMPARE(screen.display.rect_control(&screen.widget), static_cast<tq::OnScreenRectControl*>(nullptr));
    // The preset form's limit is written afterwards.
    b->limitRect = QRect(0, 0, 320, 240);
    QCOMPARE(b->limitRect, QRect(0, 0, 320, 240));
}

// Clearing works by owner, with two flags that decide whether texts and progress go as well.
// Guarded pointers show that controls are taken off and not destroyed.
void TestOnScreen::clearingTheDisplay()
{
    Screen screen;
    QObject other;
    QPointer<OnScreenControl> area =
        OnScreenHelper::showOnScreenRect(&screen.owner, &screen.display, QRect(0, 0, 10, 10), 5, 7, 0);
    QPointer<OnScreenControl> text = OnScreenHelper::showOnScreenText(&screen.owner, &screen.display,
                                                                      QStringLiteral("hint"), Qt::AlignCenter, QPoint());
    QPointer<OnScreenControl> foreign = OnScreenHelper::showOnScreenFrame(&other, &screen.display, QRect(0, 0, 5, 5),
                                                                          false, 0);
    OnScreenHelper::showOnScreenProgress(&screen.display, 15000, Qt::AlignCenter, QPoint());

    OnScreenHelper::clearOnScreenDisplay(&screen.display, &screen.owner, false, false);
    // With both flags false the area goes, while the text and the progress bar stay.
    QVERIFY(!screen.display.contains(area));
    QVERIFY(screen.display.contains(text));
    QVERIFY(screen.display.progress());
    OnScreenHelper::clearOnScreenDisplay(&screen.display, &screen.owner, true, true);
    QVERIFY(!screen.display.contains(text));
    QVERIFY(!screen.display.progress());
    // Even with both flags set, a control of another owner is left alone.
    QVERIFY(screen.display.contains(foreign));
    // Taken off, not deleted: they belong to their owner.
    QVERIFY(area);
    QVERIFY(text);

    // The window's persistent control: taken out, the rest cleared, put back.
    screen.display.push_back(area);
    screen.display.push_back(text);
    screen.display.erase(area);
    screen.display.clear(&screen.owner);
    screen.display.push_back(area);
    QCOMPARE(screen.display.controls(&screen.owner), QList<OnScreenControl*>{ area.data() });
    // Without an owner everything goes, including the other owner's frame that survived so far.
    screen.display.clear();
    QVERIFY(screen.display.controls().isEmpty());
}

// Covers controls made by hand: these have to be pushed onto the display by the caller, whereas
// the helper does that itself.
void TestOnScreen::pushControlsAndLoupe()
{
    Screen screen;
    QVERIFY(screen.exposed);
    auto* loupe = new tq::OnScreenLoupe(&screen.owner, &screen.widget, QStringLiteral(":/orvane/loupe.png"),
                                        QStringLiteral(":/orvane/loupe_alpha.png"), 0x303);
    // The loupe is passed as the anchor, so the offset of (4, 4) counts from the loupe's top left
    // corner and not from the widget's.
    auto* plus = new tq::OnScreenPushControl(&screen.owner, &screen.widget, QStringLiteral(":/orvane/loupe_plus.png"),
                                             QStringLiteral(":/orvane/loupe_plus_pr.png"), Qt::Alignment(0x10),
                                             QPoint(4, 4), loupe, 0x30b);
    plus->toolTip = QStringLiteral("Higher resolution");
    screen.display.push_back(loupe);
    screen.display.push_back(plus);
    // Called with a type, contains() asks whether a control of that kind is there; called with a
    // pointer it asks for that very control.
    QVERIFY(screen.display.contains(int(OnScreenControl::eLoupeControl)));
    QVERIFY(!screen.display.contains(int(OnScreenControl::eGaugeControl)));

    const QRect area = screen.widget.rect();
    const QRect button = plus->geometry(area);
    // Placed relative to the loupe.
    QCOMPARE(button.topLeft(), loupe->geometry(area).topLeft() + QPoint(4, 4));
    QCOMPARE(screen.display.toolTipAt(button.center(), area), QStringLiteral("Higher resolution"));

    QSignalSpy pressed(plus, SIGNAL(pressed()));
    QSignalSpy released(plus, SIGNAL(released()));
    QSignalSpy clicked(plus, SIGNAL(clicked()));
    QSignalSpy mouse(plus, SIGNAL(mousePressed(QMouseEvent*)));
    QTest::mouseClick(&screen.widget, Qt::LeftButton, Qt::NoModifier, button.center());
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(mouse.size(), 1);
    QCOMPARE(released.size(), 1);
    QCOMPARE(clicked.size(), 1);
    // Released beside the button: no click.
    QTest::mousePress(&screen.widget, Qt::LeftButton, Qt::NoModifier, button.center());
    QTest::mouseRelease(&screen.widget, Qt::LeftButton, Qt::NoModifier, QPoint(630, 470));
    // The release is still reported, as the second one, because the press began on the button;
    // only the click is withheld.
    QCOMPARE(released.size(), 2);
    QCOMPARE(clicked.size(), 1);
    // Clicking by code raises the same signal without a mouse event.
    plus->click();
    QCOMPARE(clicked.size(), 2);

    tq::OnScreenGauge* gauge = OnScreenHelper::showOnScreenGauge(&screen.display, 40, screen.widget.getEyeLimitRect(0),
                                                                 QStringLiteral("Brightness"), QString());
    QPointer<tq::OnScreenGauge> second = OnScreenHelper::showOnScreenGauge(&screen.display, 60, QRect(), QString(),
                                                                           QString());
    QPointer<tq::OnScreenGauge> first(gauge);
    // Gauges follow the same rule as progress bars: the next one on a display replaces the one
    // before, which goes once events are processed.
    QTRY_VERIFY(first.isNull());
    QVERIFY(second);
    QCOMPARE(second->value(), 60);
}

// Takes a tracking line through drawing, moving and deleting. Lines have a list of their own,
// apart from the areas, and report a QLine.
void TestOnScreen::trackingLine()
{
    Screen screen;
    auto* line = new tq::OnScreenObjectTrackingLine(&screen.owner, &screen.widget, QPoint(10, 10), QPoint(200, 10), 4,
                                                    QStringLiteral("West"), QStringLiteral("East"));
    line->setUserData(OnScreenControl::eSettingLineId, 7);
    // Covers the whole widget, so neither the drawing nor the move below is cut.
    line->limitRect = screen.widget.rect();
    line->setEditable(true);
    screen.display.push_back(line);
    QCOMPARE(line->getText(), (QStringList{ QStringLiteral("West"), QStringLiteral("East") }));
    QCOMPARE(screen.display.line_controls(&screen.owner), QList<OnScreenControl*>{ line });
    QVERIFY(screen.display.rect_controls(&screen.owner).isEmpty());

    QSignalSpy createdLine(line, SIGNAL(created(QLine)));
    QSignalSpy moved(line, SIGNAL(changed(bool)));
    QSignalSpy deleted(line, SIGNAL(deleted()));
    // A polygon of two points gives the start and the end of the line.
    line->userDraw(QPolygon(QVector<QPoint>{ { 50, 60 }, { 300, 200 } }));
    QCOMPARE(createdLine.size(), 1);
    QCOMPARE(createdLine.first().first().toLine(), QLine(50, 60, 300, 200));
    line->userMove(QPoint(5, 5));
    QCOMPARE(moved.size(), 1);
    // Both ends shift by (5, 5): (50, 60) becomes (55, 65) and (300, 200) becomes (305, 205).
    QCOMPARE(line->line(), QLine(55, 65, 305, 205));
    line->userDelete();
    QCOMPARE(deleted.size(), 1);
    QVERIFY(screen.display.line_controls(&screen.owner).isEmpty());
    // The id is still readable after the deletion, so code that reacts to deleted() can find out
    // which line it was.
    QCOMPARE(line->userData(OnScreenControl::eSettingLineId).toInt(), 7);
}

// Checks the links between owner, display and control when one of them is destroyed before the
// others.
void TestOnScreen::fadeRectsAndOwnerGone()
{
    Screen screen;
    // On the heap, so the test can destroy it while the display is still in use.
    QObject* owner = new QObject;
    OnScreenControl* area = OnScreenHelper::showOnScreenRect(owner, &screen.display, QRect(0, 0, 10, 10), 5, 7, 0);
    OnScreenHelper::showOnScreenText(owner, &screen.display, QStringLiteral("owned"), Qt::AlignCenter, QPoint());
    screen.display.fadeRects(owner, 20, 0);
    QTRY_COMPARE(area->alpha(), 0);
    // A rectangle faded to nothing is still listed; fading alone does not take it off.
    QCOMPARE(screen.display.controls().size(), 2);
    // The owner goes: its controls leave the display with it.
    delete owner;
    QVERIFY(screen.display.controls().isEmpty());
    // Paints at once, so a pointer to a destroyed control left on the display would be used here.
    screen.widget.repaint();

    // A display that goes first leaves its controls without a display.
    QObject keeper;
    OnScreenControl* kept = nullptr;
    {
        OnScreenDisplay shortLived;
        kept = OnScreenHelper::showOnScreenRect(&keeper, &shortLived, QRect(0, 0, 10, 10), 5, 7, 0);
        QCOMPARE(kept->display(), &shortLived);
    }
    // The control outlives the display because keeper owns it, and its link must have turned null.
    QVERIFY(!kept->display());
    // Must also work for a control that is on no display.
    kept->userDelete();
}

ORVANE_TEST_MAIN(TestOnScreen)
#include "tst_onscreen.moc"
