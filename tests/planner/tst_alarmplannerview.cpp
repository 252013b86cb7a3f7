/*
 * Drives the planner's week view through its context menu and compares what it offers, ticks and
 * writes with mode numbers spelled out in the expected lists. A test builds its own ViewFixture,
 * opens a menu on the range item or, with a null item, on the rest of the week, and then reads the
 * result back from the model. Menu work happens in callbacks that run while the menu is open, and
 * their findings are checked after it has closed. Application settings outlive a fixture, so they
 * are cleared before a test starts.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModes.h"
#include "nodewidgets/NodeWidget.h"
#include "sessionwindow/SessionConfigurator.h"
#include "devicedriverkit/ConfigSession.h"
#include "guidialogs/AskOnceDialog.h"
#include "guidialogs/StringListChooser.h"
#include "planner/TqAlarmPlannerView.h"
#include "planner/TqCalendarGraphicsView.h"
#include "planner/TqCalendarModel.h"
#include "planner/TqCalendarScene.h"
#include "planner/TqCalendarTimeRangeItem.h"
#include "support/DoorStationSessions.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/PlannerSteps.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"

#include <QMenu>
#include <QWindow>
#include <QPointer>
#include <QTimer>
#include <QSignalSpy>

using namespace orvanetest::demo;
using namespace tq;
namespace steps = orvanetest::planner;

namespace {

// Weekdays count from Monday as 1, so weekly(2, QTime(8, 0)) is Tuesday 08:00 and weekly(6,
// QTime(9, 0)) is Saturday 09:00.
TqCalendarTime weekly(int weekday, const QTime& time)
{
    TqCalendarTime result(eCalendarTimeWeekly);
    result.weekday = quint16(weekday);
    result.setTime(time);
    return result;
}

// The planner's week sheet over one camera, with the rest of the week and
// Tuesday 08:00 to Thursday 10:00 recording continuously.
struct ViewFixture
{
    // The order matters: the camera's session has to be in the map before switchNode() names that
    // camera, and the row for the rest of the week is there before the range is added. Editing is
    // switched on last, once the view is exposed and has its current node.
    explicit ViewFixture(const NodeID& camera)
        : live(nullptr), model(&sessions, nullptr), view(&model, &live, nullptr)
    {
        sessions.insert(camera, orvanetest::readConfigSession(camera));
        QObject::connect(&view, &TqCalendarView::createItem, &model, &TqCalendarModel::addItem);
        model.switchNode(camera);
        model.ensureComplementRow();
        // One range of 50 hours that crosses two midnights. Its recording mode 71 is the starting
        // value that later tests look for, either as a tick or as the value that must not change.
        TqCalendarConfig range(weekly(2, QTime(8, 0)), weekly(4, QTime(10, 0)), 1);
        SessionConfigurator::setRecordingMode(range.configSet, sessions.value(camera), 71, {});
        model.addItem(range);
        view.resize(900, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setCurrentNode(camera);
        view.setEditingEnabled(true);
    }

    // Looks the item up afresh at each call, so no test holds on to an item the scene may have
    // replaced. The result is null when the sheet has no range. The cast is needed because
    // rangeItems() takes a non-const view.
    TqCalendarTimeRangeItem* range() const { return steps::rangeItems(const_cast<TqAlarmPlannerView*>(&view)).value(0); }
    QModelIndex rangeIndex() const { return view.indexForItem(range()); }
    // The role holds a list whose first element is the mode. An empty list or an invalid index
    // gives 0, which no test expects, so a missing value can't pass as a match.
    int recording(const QModelIndex& index) const
    {
        return model.data(index, TqCalendarModel::eRoleRecording).toList().value(0).toInt();
    }

    // Declaration order is construction order: the model takes the address of the sessions, and
    // the view takes those of the model and the live widget. Destruction runs backwards, so the
    // view goes before what it points to.
    TqCalendarModel::SessionMap sessions;
    NodeWidget live;
    TqCalendarModel model;
    TqAlarmPlannerView view;
};

// A missing submenu gives the single mode -2, which is in none of the expected lists. The
// comparison then fails with a readable difference instead of a null access.
QList<int> subModes(const QList<steps::MenuEntry>& menu, const QString& text)
{
    const steps::MenuEntry* entry = steps::find(menu, { text });
    return entry ? steps::modes(entry->entries) : QList<int>{ -2 };
}

} // namespace

// The menu "Time Range Settings" of the planner's week sheet: what it
// offers for a range and for the rest of the week, what it ticks, and what
// a chosen entry writes.
class TestAlarmPlannerView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data supplies
    // the rows for the test of the same name, and the two set-up slots are called by the framework
    // itself.
    void initTestCase();
    void init();

    void parentModes_data();
    void parentModes();
    void menuOfARangeAndOfTheRestOfTheWeek_data();
    void menuOfARangeAndOfTheRestOfTheWeek();
    void ticksWhatIsInForce();
    void chosenEntryIsWrittenIntoTheRange();
    void twoSelectedRangesTakeNothing();
    void eventRecordingWithoutTriggerHintsOnce();
    void emailAddressIsAskedFor();
    void rightClicksLeaveNoMenusBehind();
    void rightPressOnARangeOpensItsMenu();
    void newPlanAgreesWithTheMenu_data();
    void newPlanAgreesWithTheMenu();
};

void TestAlarmPlannerView::initTestCase()
{
    orvanetest::resetSimulation();
}

// Runs before each test function and again before each data row. Without it, a hint silenced in
// one test would stay silent in the next, and an e-mail address typed earlier would already be on
// offer.
void TestAlarmPlannerView::init()
{
    ApplSettings settings;
    AskOnceDialog::reset(settings);
    StringListChooser::setStringList(settings, QLatin1String(kEmailAddresses), {});
}

// A parent of 0 means that the mode belongs to no family, as for 96, 129 and 190. The separator 1
// is its own parent, while a member gives the head of its family: 68 and 79 both lead to 67.
void TestAlarmPlannerView::parentModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("parent");
    QTest::newRow("separator") << 1 << 1;
    QTest::newRow("recording, as in the rest of the week") << 68 << 67;
    QTest::newRow("recording, last") << 79 << 67;
    QTest::newRow("video motion, last preset") << 95 << 82;
    QTest::newRow("window display: no family row") << 96 << 0;
    QTest::newRow("passive infrared") << 101 << 98;
    QTest::newRow("illumination") << 128 << 124;
    QTest::newRow("illumination lens header") << 129 << 0;
    QTest::newRow("door opener") << 151 << 139;
    QTest::newRow("call, choose") << 160 << 156;
    QTest::newRow("e-mail, choose") << 165 << 161;
    QTest::newRow("refresh") << 190 << 0;
}

void TestAlarmPlannerView::parentModes()
{
    QFETCH(int, mode);
    QFETCH(int, parent);
    // Pins the size of the table, so adding or removing a family row fails here and calls for a
    // look at the expected values.
    QCOMPARE(TqAlarmPlannerView::controlModeMenuTable().size(), 13);
    orvanetest::LogCapture log(1);
    QCOMPARE(TqAlarmPlannerView::retrieveParentMode(mode), parent);
    // The message must appear exactly when the lookup fails. The three rows with parent 0 need it,
    // and in the others its presence is an error.
    QCOMPARE(log.contains(QStringLiteral("TqAlarmPlannerView::retrieveParentMode () -> could not retrieve parent mode")),
             parent == 0);
}

void TestAlarmPlannerView::menuOfARangeAndOfTheRestOfTheWeek_data()
{
    // The lists hold the mode numbers from top to bottom, with 1 standing for a separator.
    QTest::addColumn<bool>("rest");
    QTest::addColumn<QList<int>>("main");
    QTest::addColumn<QList<int>>("recording");
    // The two submenus differ for the rest of the week: recording loses 68 but keeps the separator
    // behind it, whereas the phone call loses 157 together with its separator.
    QTest::addColumn<QList<int>>("call");

    // The garden camera has no passive infrared sensor (98), no door-station
    // events (139) and no VoIP profiles.
    QTest::newRow("range") << false << QList<int>{ 67, 1, 82, 104, 110, 118, 124, 1, 152, 161, 156, 1, 190 }
                           << QList<int>{ 68, 1, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79 }
                           << QList<int>{ 157, 1, 158, 1, 160 };
    // Nothing to inherit from, nothing to refresh; the separator after the
    // first place stays.
    QTest::newRow("rest of the week") << true << QList<int>{ 67, 1, 82, 104, 110, 118, 124, 1, 152, 161, 156 }
                                      << QList<int>{ 1, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79 }
                                      << QList<int>{ 158, 1, 160 };
}

void TestAlarmPlannerView::menuOfARangeAndOfTheRestOfTheWeek()
{
    QFETCH(bool, rest);
    QFETCH(QList<int>, main);
    QFETCH(QList<int>, recording);
    QFETCH(QList<int>, call);
    ViewFixture f(kGarden);
    // The callback gets the menu while it is open, which is the only time it can be photographed.
    // The entries returned are compared afterwards.
    const QList<steps::MenuEntry> menu = steps::contextMenu(&f.view, rest ? nullptr : f.range(), [rest](QMenu* open) {
        if (rest)
            return;
        orvanetest::saveShot(open, QStringLiteral("planner-range-menu.png"));
        QMenu* recording = open->actions().value(0)->menu();
        // popup() returns at once, so the submenu can be captured and closed by hand while its
        // parent stays open.
        recording->popup(open->geometry().topRight());
        orvanetest::saveShot(recording, QStringLiteral("planner-range-menu-recording.png"));
        recording->close();
    });
    QCOMPARE(steps::modes(menu), main);
    QCOMPARE(f.view.contextMenu()->title(), QStringLiteral("Time Range Settings"));
    QCOMPARE(subModes(menu, QStringLiteral("Recording")), recording);
    QCOMPARE(subModes(menu, QStringLiteral("Phone Call")), call);
    const QList<int> motion = subModes(menu, QStringLiteral("Video Motion"));
    // Only the two ends of this submenu are pinned: 83 heads it for a range, and for the rest of
    // the week its separator moves to the front. The presets in between may change without
    // touching this test.
    QCOMPARE(motion.first(), rest ? 1 : 83);
    QCOMPARE(motion.mid(motion.size() - 3), (QList<int>{ 1, 96, 97 }));
}

void TestAlarmPlannerView::ticksWhatIsInForce()
{
    ViewFixture f(kGarden);
    const steps::MenuEntry* ticked = nullptr;
    const QList<steps::MenuEntry> menu = steps::contextMenu(&f.view, f.range());
    QList<int> checked;
    // Collects every ticked mode instead of looking only at 71, so a second tick beside the right
    // one fails too.
    for (const steps::MenuEntry& entry : steps::find(menu, { QStringLiteral("Recording") })->entries) {
        if (entry.checked)
            checked << entry.mode;
    }
    QCOMPARE(checked, QList<int>{ 71 });
    // The range leaves video motion to the rest of the week.
    ticked = steps::find(menu, { QStringLiteral("Video Motion"), QStringLiteral("As in the Rest of the Week") });
    QVERIFY(ticked && ticked->checked);
}

void TestAlarmPlannerView::chosenEntryIsWrittenIntoTheRange()
{
    ViewFixture f(kGarden);
    // Created after the fixture, so the changes made while setting up the plan are not counted.
    QSignalSpy dirty(&f.view, &TqCalendarView::changedDirtiness);
    bool chosen = false;
    // The outcome is carried out of the callback and verified below, because a QVERIFY inside the
    // lambda would return from the lambda alone and let the test go on.
    steps::contextMenu(&f.view, f.range(), [&chosen](QMenu* menu) {
        chosen = steps::trigger(menu, { QStringLiteral("Recording"), QStringLiteral("Off") });
    });
    QVERIFY(chosen);
    QCOMPARE(f.recording(f.rangeIndex()), 69);
    QCOMPARE(dirty.count(), 1);

    // On the sheet: the rest of the week.
    steps::contextMenu(&f.view, nullptr, [&chosen](QMenu* menu) {
        chosen = steps::trigger(menu, { QStringLiteral("Recording"), QStringLiteral("Continuous, 5 Frames per Second") });
    });
    QVERIFY(chosen);
    QCOMPARE(f.recording(f.model.complementIndex()), 72);
    // Each choice reaches one row only: the range went from 71 to 69 and stays there while the
    // rest of the week takes 72. The dirtiness signal comes once per choice, hence 1 and then 2.
    QCOMPARE(f.recording(f.rangeIndex()), 69);
    QCOMPARE(dirty.count(), 2);
}

void TestAlarmPlannerView::twoSelectedRangesTakeNothing()
{
    ViewFixture f(kGarden);
    // Adding the second range changes the model's rows. A persistent index keeps following the
    // first range, where a plain one could end up pointing elsewhere.
    const QPersistentModelIndex first = f.rangeIndex();
    f.model.addItem(TqCalendarConfig(weekly(6, QTime(8, 0)), weekly(6, QTime(9, 0)), 1));
    const QList<TqCalendarTimeRangeItem*> items = steps::rangeItems(&f.view);
    QCOMPARE(items.size(), 2);
    // The action is made by hand and passed straight to the view's handler, so the test doesn't
    // depend on what a menu would offer for two selected ranges. Its data is the mode number, here
    // the 69 that switches recording off.
    QMenu menu;
    QAction* off = menu.addAction(QStringLiteral("Off"));
    off->setData(69);
    for (TqCalendarTimeRangeItem* item : items)
        item->setSelected(true);
    QSignalSpy dirty(&f.view, &TqCalendarView::changedDirtiness);
    f.view.contextMenuAction(off);
    QCOMPARE(f.recording(first), 71);
    QCOMPARE(dirty.count(), 0);
}

// Recording on events where no event is switched on: the hint, which the
// user can silence. (A range of a camera without door-station events counts
// as armed: the door station shows it.)
void TestAlarmPlannerView::eventRecordingWithoutTriggerHintsOnce()
{
    ViewFixture f(kSideDoor);
    // No event source anywhere: the rest of the week watches nothing.
    const QModelIndex rest = f.model.complementIndex();
    f.model.setData(rest, QVariantList{ 84 }, TqCalendarModel::eRoleVideoMotion);
    // Each intercom mode is written back paired with false. The loop walks a list returned by
    // value, so writing to the model meanwhile doesn't disturb it.
    for (const QVariant& mode : f.model.data(rest, TqCalendarModel::eRoleIntercom).toList())
        f.model.setData(rest, QVariantList{ mode, false }, TqCalendarModel::eRoleIntercom);
    // Precondition for the hint: with video motion and intercom silenced in the rest of the week,
    // the range must report no trigger either.
    QVERIFY(!f.model.data(f.rangeIndex(), TqCalendarModel::eRoleEventTrigger).toBool());
    // Has to be armed before the menu is used, since a modal dialog blocks the call that opened
    // it. The box is ticked before the button is pressed because the button closes the dialog.
    orvanetest::ModalAnswerer answerer;
    answerer.check(QStringLiteral("dontAskAgainCheckBox"));
    answerer.pressButton(QMessageBox::Ok);
    for (const QString& entry : { QStringLiteral("On Events, 1 Frame per Second"),
                                  QStringLiteral("On Events, 2 Frames per Second") }) {
        steps::contextMenu(&f.view, f.range(), [&entry](QMenu* menu) {
            steps::trigger(menu, { QStringLiteral("Recording"), entry });
        });
    }
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered().size(), 2); // the tick and the button, once
    QVERIFY(answerer.answered().last().contains(QStringLiteral("You have not yet enabled any event")));
    QVERIFY(answerer.unexpected().isEmpty());
    // The hint doesn't hold back the choice: the second entry's mode 76 is in the range although
    // no event is enabled.
    QCOMPARE(f.recording(f.rangeIndex()), 76);
}

void TestAlarmPlannerView::emailAddressIsAskedFor()
{
    ViewFixture f(kGarden);
    QSignalSpy addresses(&f.view, &TqAlarmPlannerView::updateEmailActions);
    orvanetest::ModalAnswerer answerer;
    answerer.typeText(QStringLiteral("guard@example.org"));
    bool chosen = false;
    steps::contextMenu(&f.view, f.range(), [&chosen](QMenu* menu) {
        // The entry is found by the text the application itself gives mode 165, so a reworded
        // label doesn't break the test.
        chosen = steps::trigger(menu, { QStringLiteral("E-Mail"), tq::controlModeText(165) });
    });
    QVERIFY(chosen);
    QVERIFY(answerer.waitDone());
    QCOMPARE(addresses.count(), 1);
    QCOMPARE(f.model.data(f.rangeIndex(), TqCalendarModel::eRoleEmailAddress).toList().value(0).toString(),
             QStringLiteral("guard@example.org"));
    // The next menu offers the address and ticks it.
    const QList<steps::MenuEntry> menu = steps::contextMenu(&f.view, f.range());
    const steps::MenuEntry* entry = steps::find(menu, { QStringLiteral("E-Mail"), QStringLiteral("guard@example.org") });
    // An address on offer carries mode 164, whereas the entry that asks for a new one carries 165.
    QVERIFY(entry && entry->checked && entry->mode == 164);
}

void TestAlarmPlannerView::rightClicksLeaveNoMenusBehind()
{
    ViewFixture f(kGarden);
    steps::contextMenu(&f.view, f.range());
    // The baseline is taken after a first menu, so whatever the view keeps for its current menu is
    // already included.
    const int menus = f.view.findChildren<QMenu*>().size();
    for (int i = 0; i < 5; ++i)
        steps::contextMenu(&f.view, i % 2 ? nullptr : f.range());
    // Ends on the range, as the baseline did, so both counts are taken after the same kind of
    // menu.
    steps::contextMenu(&f.view, f.range());
    QCOMPARE(f.view.findChildren<QMenu*>().size(), menus);
}

// A right press on a range as the mouse gives it (through the window, which
// turns the press into the context-menu request): the range's menu opens at
// once and stays open until the user leaves it.
void TestAlarmPlannerView::rightPressOnARangeOpensItsMenu()
{
    ViewFixture f(kGarden);
    f.view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.view));
    QWidget* viewport = f.view.graphicsView()->viewport();
    // The point goes from scene to viewport and then from viewport to window, because the press is
    // sent to the window and not to the viewport widget.
    const QPoint centre = f.view.graphicsView()->mapFromScene(f.range()->sceneBoundingRect().center());
    const QPoint inWindow = viewport->mapTo(f.view.window(), centre);
    QString title;
    bool stayedOpen = false;
    // Queued before the press, since the open menu may hold up the mousePress() call. If no popup
    // is there when it fires, the title stays empty and the comparison below fails.
    QTimer::singleShot(0, [&title, &stayedOpen] {
        // The guarded pointer turns null if the menu is deleted during the 300 ms wait, so a menu
        // that vanishes is reported as not having stayed open.
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        title = menu->title();
        QTest::qWait(300);
        stayedOpen = menu && menu->isVisible();
        // Closing the menu lets the event handling of the press finish, so that the release can
        // follow.
        if (menu)
            menu->close();
    });
    QTest::mousePress(f.view.window()->windowHandle(), Qt::RightButton, Qt::NoModifier, inWindow);
    QTest::mouseRelease(f.view.window()->windowHandle(), Qt::RightButton, Qt::NoModifier, inWindow);
    QCOMPARE(title, QStringLiteral("Time Range Settings"));
    QVERIFY(stayedOpen);
    QVERIFY(f.range()->isSelected());
}

// A new plan takes the camera's present values as its whole week; the menu
// ticks them for every camera, also for the families the camera lacks (the
// garden camera has no passive infrared, the side door no signal input).
void TestAlarmPlannerView::newPlanAgreesWithTheMenu_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("rest");
    QTest::newRow("garden camera, whole week") << kGarden << true;
    QTest::newRow("garden camera, range") << kGarden << false;
    QTest::newRow("side door, whole week") << kSideDoor << true;
    QTest::newRow("side door, range") << kSideDoor << false;
}

void TestAlarmPlannerView::newPlanAgreesWithTheMenu()
{
    QFETCH(QString, camera);
    QFETCH(bool, rest);
    ViewFixture f(camera);
    // Starts after the fixture is built, so only what is logged while the menu is opened counts.
    // An empty log is the measure of agreement here; the ticks themselves are not compared.
    orvanetest::LogCapture log(3);
    const QList<steps::MenuEntry> menu = steps::contextMenu(&f.view, rest ? nullptr : f.range());
    QVERIFY(!menu.isEmpty());
    QCOMPARE(log.messages(3), QStringList());
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included after it.
ORVANE_TEST_MAIN(TestAlarmPlannerView)

#include "tst_alarmplannerview.moc"
