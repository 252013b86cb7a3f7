/*
 * Drives the live-view window against simulated stations and checks that its tool bars, menu
 * entries, bell profiles and user assignment fit the camera that is currently main. init()
 * rebuilds the three cameras before every test, shownWindow() then stores the camera order and
 * opens the window, and bar() and action() read that same window through m_fixture, so they are of
 * use only after shownWindow() has succeeded. What a test changes through a menu or dialog is
 * checked at the far end: the "conciergeCommit" entries of SimJournal show how often the station
 * was written to, and the sessions read back show what it now holds. The ring test also opens the
 * event store and starts the dispatcher, and releases both at its end.
 */
#include "support/TestEnvironment.h"
#include "actiontable/ApplActionIds.h"
#include "control/LiveViewDoorStation.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/VideoElement.h"
#include "devicedriverkit/ConciergeSession.h"
#include "devicedriverkit/ConfigSession.h"
#include "deviceproperties/SActiveProfile.h"
#include "eventstore/EventDB.h"
#include "eventstore/EventDispatcher.h"
#include "sim/SimDispatcher.h"
#include "sim/SimDoorStation.h"
#include "sim/SimEvents.h"
#include "sim/SimJournal.h"
#include "support/DoorStationSessions.h"
#include "doorstation/TqAddresseesDialog.h"
#include "doorstation/TqAddresseesGroupWidget.h"
#include "doorstation/TqAddresseesUserWidget.h"
#include "doorstation/TqAddresseesWidget.h"
#include "support/LiveWindowFixture.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "windows/LiveViewEvents.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewNodes.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

using orvanetest::LiveWindowFixture;
using tq::sim::SimJournal;

namespace {

// cam-01: a concierge door station (addressees Reception and Apartment 2,
// Reception with the bell profiles Day, active, and Night); cam-02: a door
// station; cam-03: a camera.
const QString kConcierge = QStringLiteral("cam-01");
const QString kDoor = QStringLiteral("cam-02");
const QString kCamera = QStringLiteral("cam-03");
// Contact number of Reception: the key into the maps of profiles and addressees, and also the
// mailbox number a ring at its button has to carry.
constexpr long kReception = 1;

// Has to run before shownWindow() so that the window already finds the mode when it builds its
// bars. Modes 0 and 1 leave a door station its pick up and hang up buttons, mode 2 replaces them
// with talk and listen.
void setIntercomMode(int mode)
{
    tq::ApplSettings().setValue(
        QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupHandsFree, tq::kHandsFreeMode), mode);
}

// Puts the profiles together from two sessions of the same camera, keyed by contact number. A
// contact missing from the map reads as a default entry through value(), so a test that relies on
// the profiles checks their number first.
QMap<long, tq::SBellProfiles> stationProfiles(const QString& camera)
{
    return tq::SessionConfigurator::getBellsProfiles(orvanetest::readConfigSession(camera),
                                                     orvanetest::readConciergeSession(camera));
}

} // namespace

// The bars that follow the main camera (door station, concierge, camera),
// and the bell profile chosen from the mailbox menu.
class TestDoorStationActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolBarsFollowTheMainCamera_data();
    void toolBarsFollowTheMainCamera();
    void lockedCameraKeepsAudioDisabled();
    void doorStationEntriesFollowTheMainCamera();
    void bellProfileFromTheMenu();
    void bellProfileFromItsButton();
    void bellProfilesNotOfferedByAnotherDoorStation();
    void bellProfileOutOfRangeIgnored_data();
    void bellProfileOutOfRangeIgnored();
    void refusedBellProfileReported();
    void addresseesAssignedFromTheWindow();
    void ringReachesTheNewlyAssignedUser();

private:
    // Opens the window with the given camera as the main one. The result can be null, so callers
    // verify it before they go on.
    OrvaneWindow* shownWindow(const QString& main);
    // Drops the user onto the first contact of the addressees dialog the
    // window opens and confirms it with OK.
    static bool assignUser(OrvaneWindow* window, long user);
    // The order of the list is the order on the bar, and the tests rely on it by comparing fixed
    // positions.
    QList<EApplAction> bar(const char* name) { return m_fixture.window()->toolBarActions(QLatin1String(name)); }
    QAction* action(EApplAction number) { return m_fixture.window()->getAction(number); }

    LiveWindowFixture m_fixture;
};

void TestDoorStationActions::initTestCase()
{
    // Windows come and go between the tests; closing the last one must not quit the application,
    // or the later tests would lose their event loop.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestDoorStationActions::init()
{
    // The simulation is reset before the cameras are added, since they belong to the state each
    // test builds anew. Changes such as a switched bell profile or an assigned user therefore do
    // not carry over into the next test.
    orvanetest::resetSimulation();
    m_fixture.reset();
    orvanetest::addCameraLike("cam-01", orvanetest::demo::kEntrance);
    orvanetest::addCameraLike("cam-02", orvanetest::demo::kSideDoor);
    orvanetest::addCameraLike("cam-03", orvanetest::demo::kGarden);
    // Only cam-01 gets concierge data, which is what sets it apart from the plain door station
    // cam-02.
    orvanetest::copyConciergeData("cam-01");
}

// Qt Test calls this after a failed test as well, so a check that returns early still leaves no
// window behind.
void TestDoorStationActions::cleanup()
{
    m_fixture.deleteWindow();
}

OrvaneWindow* TestDoorStationActions::shownWindow(const QString& main)
{
    QStringList cameras = LiveWindowFixture::cameraIds(1, 3);
    // Taken out first so that the camera is not listed twice: for cam-02 the list cam-01, cam-02,
    // cam-03 becomes cam-02, cam-01, cam-03. The others keep their order, which decides where the
    // switch button leads next.
    cameras.removeAll(main);
    cameras.prepend(main);
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, cameras);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, cameras);
    OrvaneWindow* window = m_fixture.createShownWindow();
    // The bars and menus are filled while events are processed, so the window is given time to
    // come to rest before a test reads it.
    orvanetest::settle();
    return window;
}

void TestDoorStationActions::toolBarsFollowTheMainCamera_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("intercomMode");
    QTest::addColumn<bool>("concierge");
    QTest::addColumn<bool>("doorStation");
    // Names the pair expected at positions 1 and 2 of the west bar: pick up and hang up if true,
    // talk and listen if false.
    QTest::addColumn<bool>("intercomPair");
    QTest::newRow("concierge") << kConcierge << 0 << true << true << true;
    QTest::newRow("door station") << kDoor << 0 << false << true << true;
    QTest::newRow("door station, headset") << kDoor << 1 << false << true << true;
    // A limited intercom gives way to listen and talk.
    QTest::newRow("door station, limited") << kDoor << 2 << false << true << false;
    QTest::newRow("camera") << kCamera << 0 << false << false << false;
}

void TestDoorStationActions::toolBarsFollowTheMainCamera()
{
    QFETCH(QString, camera);
    QFETCH(int, intercomMode);
    QFETCH(bool, concierge);
    QFETCH(bool, doorStation);
    QFETCH(bool, intercomPair);
    // Written before the window exists, so the very first layout of the bars already has to
    // respect it.
    setIntercomMode(intercomMode);
    OrvaneWindow* window = shownWindow(camera);
    QVERIFY(window);
    QCOMPARE(window->mainNode(), camera);

    const QList<EApplAction> north = bar(tq::kToolbarNorth);
    QCOMPARE(north.contains(tq::kActionMailbox), concierge);
    QCOMPARE(north.contains(tq::kActionPlayer), !concierge);
    // Privacy has to follow directly after whichever of the two is shown. The two checks above
    // make sure that one is on the bar; otherwise indexOf() would give -1 and the sum 0, which
    // could match by accident.
    QCOMPARE(north.indexOf(concierge ? tq::kActionMailbox : tq::kActionPlayer) + 1, north.indexOf(tq::kActionPrivacy));

    const QList<EApplAction> west = bar(tq::kToolbarWest);
    const QList<EApplAction> shown = intercomPair ? QList<EApplAction>{ tq::kActionPickUp, tq::kActionHangUp }
                                                  : QList<EApplAction>{ tq::kActionTalk, tq::kActionListen };
    const QList<EApplAction> hidden = intercomPair ? QList<EApplAction>{ tq::kActionTalk, tq::kActionListen }
                                                   : QList<EApplAction>{ tq::kActionPickUp, tq::kActionHangUp };
    // Position 0 is left out: mid(1, 2) takes the second and third entries, so the order within
    // the pair is checked too.
    QCOMPARE(west.mid(1, 2), shown);
    for (EApplAction gone : hidden)
        QVERIFY2(!west.contains(gone), qPrintable(QString::number(gone)));
    // Bell profiles and the alarm list share the ninth place. value() gives a default number if
    // the bar is shorter, so a missing button fails the comparison instead of reading past the
    // end.
    QCOMPARE(west.value(8), doorStation ? tq::kActionBellProfiles : tq::kActionAlarmList);
    QVERIFY(!west.contains(doorStation ? tq::kActionAlarmList : tq::kActionBellProfiles));
    QCOMPARE(action(tq::kActionDoorStationOptions)->isEnabled(), doorStation);
    QCOMPARE(action(tq::kActionDoorStationUsers)->isEnabled(), concierge);
    tq::VideoElement* main = window->viewRecord(LiveViewShared::eDefaultView).elements.value(0);
    QVERIFY(main);
    // Mode 2 alone is not enough, the main camera must be a door station as well; of the rows only
    // "door station, limited" expects true.
    QCOMPARE(main->intercomLimited, doorStation && intercomMode == 2);
    QCOMPARE(main->doorStation, doorStation);
    if (concierge)
        orvanetest::saveShot(window, "concierge-bars.png");

    // The same camera is now checked in the small layout, whose bar has action numbers of its own
    // for the same functions.
    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    orvanetest::settle();
    QCOMPARE(window->currentView(), int(LiveViewShared::eMiniViewer));
    const QList<EApplAction> mini = bar(tq::kToolbarMini);
    const QList<EApplAction> miniShown = intercomPair
        ? QList<EApplAction>{ tq::kActionPickUpMini, tq::kActionHangUpMini }
        : QList<EApplAction>{ tq::kActionTalkMini, tq::kActionListenMini };
    QCOMPARE(mini.mid(1, 2), miniShown);
    // The mailbox stays only beside the intercom pair.
    QCOMPARE(mini.contains(tq::kActionMailboxMini), concierge && intercomPair);
}

// Door Station Options... stands in the Cameras menu below Camera
// Options... and Camera Information... and follows the main camera through every switch: enabled for
// a door station; Door Station Users... only for a concierge, whose
// contacts it assigns.
void TestDoorStationActions::doorStationEntriesFollowTheMainCamera()
{
    OrvaneWindow* window = shownWindow(kConcierge);
    QVERIFY(window);
    QMenu* cameras = nullptr;
    // The menu is recognised by the action it holds, not by its title, so a renamed menu does not
    // break the test.
    for (QAction* top : window->menuBar()->actions()) {
        if (top->menu() && top->menu()->actions().contains(action(tq::kActionCameraOptions)))
            cameras = top->menu();
    }
    QVERIFY(cameras);
    const QList<QAction*> entries = cameras->actions();
    const int options = entries.indexOf(action(tq::kActionCameraOptions));
    // Makes sure that three entries follow. Without it value(options + 1) could be null and the
    // call of text() on it would crash the test.
    QVERIFY(options >= 0 && options + 3 < entries.size());
    // The ampersand that marks the keyboard shortcut is part of an action's text and is removed
    // before comparing.
    QCOMPARE(entries.value(options + 1)->text().remove(QLatin1Char('&')), QStringLiteral("Camera Information..."));
    QCOMPARE(entries.value(options + 2), action(tq::kActionDoorStationOptions));
    QCOMPARE(entries.value(options + 3), action(tq::kActionDoorStationUsers));

    QToolButton* next = window->toolButtonForAction(tq::kActionSwitchNodes);
    QVERIFY(next);
    struct Step
    {
        QString main;
        bool doorStation;
        bool concierge;
    };
    // The steps follow the camera order written by shownWindow(): cam-01, cam-02, cam-03 and,
    // after the last, cam-01 again. The return to the concierge proves that entries disabled for
    // the plain camera are enabled again.
    const Step steps[] = { { kConcierge, true, true }, { kDoor, true, false }, { kCamera, false, false },
                           { kConcierge, true, true } };
    for (const Step& step : steps) {
        // The first step is already the main camera and needs no click; each later one is reached
        // by a single press of the button.
        if (window->mainNode() != step.main) {
            // A click on a disabled button is lost, and the wait for the next camera would then
            // run out.
            QTRY_VERIFY(next->isEnabled());
            QTest::mouseClick(next, Qt::LeftButton);
            QTRY_COMPARE(window->mainNode(), step.main);
            orvanetest::settle();
        }
        QVERIFY2(action(tq::kActionDoorStationOptions)->isEnabled() == step.doorStation, qPrintable(step.main));
        QVERIFY2(action(tq::kActionDoorStationUsers)->isEnabled() == step.concierge, qPrintable(step.main));
    }
}

void TestDoorStationActions::lockedCameraKeepsAudioDisabled()
{
    OrvaneWindow* window = shownWindow(kDoor);
    QVERIFY(window);
    // The state has to be in place before updateAudioActions() runs, because it is this refresh
    // that must not enable the buttons. An unlocked door station shows the same pair on its west
    // bar.
    window->setNodeState(kDoor, 7);
    window->findChild<LiveViewDoorStation*>()->updateAudioActions(kDoor);
    QVERIFY(!action(tq::kActionPickUp)->isEnabled());
    QVERIFY(!action(tq::kActionHangUp)->isEnabled());
}

void TestDoorStationActions::bellProfileFromTheMenu()
{
    OrvaneWindow* window = shownWindow(kConcierge);
    QVERIFY(window);
    QCOMPARE(stationProfiles(kConcierge).value(kReception).profiles.size(), 2);
    // The active profile is an index into the station's profiles: 0 is Day, 1 is Night. This start
    // value is what makes the 1 at the end proof of a change.
    QCOMPARE(stationProfiles(kConcierge).value(kReception).activeProfile, 0L);
    QToolButton* mailbox = window->toolButtonForAction(tq::kActionMailbox);
    // The menu is filled some time after the window is shown, so it is polled; button and menu are
    // tested for null before the entries are read.
    QTRY_VERIFY(mailbox && mailbox->menu() && !mailbox->menu()->actions().isEmpty());
    QVERIFY(action(tq::kActionMailbox)->isEnabled());
    QVERIFY(action(tq::kActionBellProfiles)->isEnabled());

    QMenu* reception = nullptr;
    for (QAction* entry : mailbox->menu()->actions()) {
        if (entry->menu() && entry->text() == QLatin1String("Reception"))
            reception = entry->menu();
    }
    QVERIFY(reception);
    QAction* night = nullptr;
    for (QAction* entry : reception->actions()) {
        if (entry->text() == QLatin1String("Night"))
            night = entry;
    }
    QVERIFY(night);
    QVERIFY(!night->isChecked());
    night->trigger();
    orvanetest::settle();
    // Exactly one entry: opening the window wrote nothing to the station, and choosing a profile
    // writes to it once.
    QCOMPARE(SimJournal::instance().details(QStringLiteral("conciergeCommit"), kConcierge).size(), 1);
    QCOMPARE(stationProfiles(kConcierge).value(kReception).activeProfile, 1L);
}

// The Bell Profiles button of the west bar carries the same choice: its menu
// opens at a press, lists the addressees with profiles, the active one
// checked, and an entry sets the profile on the door station.
void TestDoorStationActions::bellProfileFromItsButton()
{
    OrvaneWindow* window = shownWindow(kConcierge);
    QVERIFY(window);
    QCOMPARE(bar(tq::kToolbarWest).value(8), tq::kActionBellProfiles);
    // Unlike the position on the bar, the enabled state may come later, so it is waited for.
    QTRY_VERIFY(action(tq::kActionBellProfiles)->isEnabled());
    QToolButton* button = window->toolButtonForAction(tq::kActionBellProfiles);
    QVERIFY(button);
    QTRY_VERIFY(button->menu() && !button->menu()->actions().isEmpty());
    QMenu* menu = button->menu();

    QStringList addressees;
    QMenu* reception = nullptr;
    for (QAction* entry : menu->actions()) {
        // Each top entry must be an addressee with a submenu; the profiles themselves are found
        // one level down.
        QVERIFY(entry->menu());
        addressees << entry->text();
        if (entry->text() == QLatin1String("Reception"))
            reception = entry->menu();
    }
    // Apartment 2 has no profiles to choose from.
    QCOMPARE(addressees, QStringList{ QStringLiteral("Reception") });
    QStringList names;
    QStringList checked;
    for (QAction* entry : reception->actions()) {
        names << entry->text();
        if (entry->isChecked())
            checked << entry->text();
    }
    QCOMPARE(names, (QStringList{ QStringLiteral("Day"), QStringLiteral("Night") }));
    QCOMPARE(checked, QStringList{ QStringLiteral("Day") });

    // A press of the button opens the menu.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
    QTRY_VERIFY(menu->isVisible());
    // The popup is closed again before the same menu is handed on for the pictures.
    menu->hide();
    orvanetest::saveShotWithMenu(window, button, menu, QStringLiteral("mends-bell-profiles.png"));
    orvanetest::saveShotWithMenu(window, button, reception, QStringLiteral("mends-bell-profiles-reception.png"));

    // Entry 1 is Night, as the comparison of the names above has established.
    reception->actions().value(1)->trigger();
    QTRY_COMPARE(SimJournal::instance().details(QStringLiteral("conciergeCommit"), kConcierge).size(), 1);
    QTRY_COMPARE(stationProfiles(kConcierge).value(kReception).activeProfile, 1L);
}

// A door station without a concierge shows the button without the profiles
// of the concierge shown before it.
void TestDoorStationActions::bellProfilesNotOfferedByAnotherDoorStation()
{
    OrvaneWindow* window = shownWindow(kConcierge);
    QVERIFY(window);
    QToolButton* button = window->toolButtonForAction(tq::kActionBellProfiles);
    QTRY_VERIFY(button && button->menu() && !button->menu()->actions().isEmpty());
    window->findChild<LiveViewNodes*>()->switchMainNode(kDoor, false);
    orvanetest::settle();
    QCOMPARE(window->mainNode(), kDoor);
    QCOMPARE(bar(tq::kToolbarWest).value(8), tq::kActionBellProfiles);
    // Fetched again because the bars change with the main camera and the earlier pointer need not
    // be the button shown now.
    button = window->toolButtonForAction(tq::kActionBellProfiles);
    QVERIFY(button);
    // The button must have no menu whatsoever; an emptied one would fail here too.
    QVERIFY(!button->menu());
}

void TestDoorStationActions::bellProfileOutOfRangeIgnored_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::newRow("unknown addressee") << QVariant::fromValue(tq::SActiveProfile(77, 0));
    // Reception has two profiles with the indexes 0 and 1, so 2 is the first one outside the
    // range.
    QTest::newRow("index beyond") << QVariant::fromValue(tq::SActiveProfile(kReception, 2));
    QTest::newRow("negative index") << QVariant::fromValue(tq::SActiveProfile(kReception, -1));
    // A plain string where the slot expects an SActiveProfile: it must not be taken for a valid
    // choice, even though a profile of that name exists.
    QTest::newRow("no profile data") << QVariant(QStringLiteral("Night"));
}

void TestDoorStationActions::bellProfileOutOfRangeIgnored()
{
    QFETCH(QVariant, data);
    OrvaneWindow* window = shownWindow(kConcierge);
    QVERIFY(window);
    QAction entry(QStringLiteral("forged"), nullptr);
    entry.setData(data);
    LiveViewDoorStation* doorStation = window->findChild<LiveViewDoorStation*>();
    QVERIFY(doorStation);
    // The made-up entry takes the way of a real one, from triggered to setActiveProfile(). The
    // lambda holds a reference to the local action, which is fine as the signal is delivered
    // during trigger() below.
    connect(&entry, &QAction::triggered, doorStation, [doorStation, &entry] { doorStation->setActiveProfile(&entry); });
    entry.trigger();
    orvanetest::settle();
    // Checked after settling, so that a commit sent with a delay would be noticed as well.
    QVERIFY(SimJournal::instance().details(QStringLiteral("conciergeCommit"), kConcierge).isEmpty());
    QCOMPARE(stationProfiles(kConcierge).value(kReception).activeProfile, 0L);
}
// The door station refuses the chosen profile: the user is told once.
void TestDoorStationActions::refusedBellProfileReported()
{
    OrvaneWindow* window = shownWindow(kConcierge);
    QVERIFY(window);
    QToolButton* button = window->toolButtonForAction(tq::kActionBellProfiles);
    QTRY_VERIFY(button && button->menu() && !button->menu()->actions().isEmpty());
    QMenu* reception = button->menu()->actions().first()->menu();
    // With two entries guaranteed, value(1) below cannot be null.
    QVERIFY(reception && reception->actions().size() == 2);

    // Armed only now, with the window up and the menu filled, so that the single failure is there
    // for the commit the menu entry causes.
    tq::sim::SimDispatcher::instance()->failNext(kConcierge, tq::sim::SimDispatcher::eSessionCommit, 1);
    // Has to be waiting before the entry is triggered, because a modal message box keeps control
    // until somebody answers it.
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    reception->actions().value(1)->trigger();
    QVERIFY(answerer.waitDone());
    orvanetest::settle();
    // The refused attempt is in the journal too; a count of 2 would mean that the window had tried
    // again.
    QCOMPARE(SimJournal::instance().details(QStringLiteral("conciergeCommit"), kConcierge).size(), 1);
    QCOMPARE(answerer.answered().size(), 1);
    QVERIFY2(answerer.answered().first().contains(QStringLiteral("could not be configured")),
             qPrintable(answerer.answered().first()));
    // No dialog other than the expected message may have appeared.
    QCOMPARE(answerer.unexpected(), QStringList());
}

bool TestDoorStationActions::assignUser(OrvaneWindow* window, long user)
{
    orvanetest::ModalAnswerer answerer;
    // The answer is registered before the dialog is opened, since the dialog is modal and the code
    // after openAccessControl() may not run until it is closed. The handler returns false for a
    // window of another type and for a refused drop.
    answerer.answer(
        [user](QWidget* modal) -> bool {
            auto* dialog = qobject_cast<tq::TqAddresseesDialog*>(modal);
            if (!dialog)
                return false;
            tq::TqAddresseesUserWidget* users = dialog->addresseesWidget()->usersTree();
            tq::TqAddresseesGroupWidget* contacts = dialog->addresseesWidget()->contactsTree();
            QModelIndex dragged;
            for (int i = 0; i < users->topLevelItemCount(); ++i) {
                // The user is found by the number stored with the row, not by the name displayed.
                // Only top-level rows are searched.
                if (users->topLevelItem(i)->data(0, tq::TqAddresseesWidget::eRoleId).toLongLong() == user)
                    dragged = users->model()->index(i, 0);
            }
            // mimeData() hands its object over to the caller, hence the unique_ptr.
            std::unique_ptr<QMimeData> data(users->model()->mimeData({ dragged }));
            // Row and column -1 mean a drop onto the parent item itself, not between its children.
            // The parent here is the first contact, which is Reception.
            if (!contacts->model()->dropMimeData(data.get(), Qt::CopyAction, -1, -1, contacts->model()->index(0, 0)))
                return false;
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return true;
        },
        QStringLiteral("User Mailbox Assignment"));
    window->findChild<LiveViewDoorStation*>()->openAccessControl();
    // Waits while the answerer still exists; its result tells the caller whether the dialog was
    // dealt with.
    const bool done = answerer.waitDone();
    orvanetest::settle();
    return done;
}

void TestDoorStationActions::addresseesAssignedFromTheWindow()
{
    // User 13 is not yet assigned to Reception (contact 1, the station's
    // own bell button).
    constexpr long kUser = 13;
    OrvaneWindow* window = shownWindow(kConcierge);
    QVERIFY(window);
    // Starts listening before the assignment, so that the message about the commit cannot slip by.
    orvanetest::LogCapture log(1);
    QVERIFY(assignUser(window, kUser));
    QCOMPARE(SimJournal::instance().details(QStringLiteral("conciergeCommit"), kConcierge).size(), 1);
    // The assignment is read back through a session of the station, not from the dialog or the
    // window.
    const auto concierge = orvanetest::readConciergeSession(kConcierge);
    QVERIFY(tq::SessionConfigurator::getBellAddressees(concierge, 4).value(kReception).users.contains(kUser));
    // The window reports the concierge's answer.
    QTRY_VERIFY(log.contains(QStringLiteral("concierge config committed!")));
}

void TestDoorStationActions::ringReachesTheNewlyAssignedUser()
{
    // A user's mailbox is the mailbox of the contact the user is assigned
    // to: the one the window's mailbox badge and mailbox window read.
    constexpr long kUser = 13;
    // The store keeps its events in the folder: each test starts with none.
    QDir(orvanetest::TestEnvironment::current()->root() + "/EventCache").removeRecursively();
    tq::EventDB* store =
        tq::EventDB::instance(tq::EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/EventCache");
    QVERIFY(store);
    store->clear();
    // Store and dispatcher are running before the window is opened and the bell rings, so the ring
    // finds them ready.
    QVERIFY(tq::EventDispatcher::instance()->start(nullptr, nullptr));
    OrvaneWindow* window = shownWindow(kConcierge);
    QVERIFY(window);
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "connectEventDb"));
    // The user must not be reached by this bell beforehand; otherwise finding the user in the
    // message later would prove nothing.
    QVERIFY(!tq::sim::SimEvents::usersOf(kConcierge, 0).contains(kUser));

    QVERIFY(assignUser(window, kUser));
    // Reception's button is the station's own bell.
    QString why;
    QVERIFY2(tq::sim::SimEvents::instance()->raise(kConcierge, tq::sim::SimEvent(tq::sim::SimEvent::eRing, 0, 0), &why),
             qPrintable(why));
    // The event takes a while to reach the store. Waiting for the count also ensures that first()
    // below has an alarm to return.
    QTRY_COMPARE(store->countAlarms(), 1);
    const tq::EventDB::Alarm ring = store->alarms().first();
    QCOMPARE(ring.nodeID, kConcierge);
    QCOMPARE(ring.type, 1);
    QCOMPARE(long(ring.mailboxID), kReception);
    QCOMPARE(ring.messageSeen, false);
    const QStringList message = SimJournal::instance().details(QStringLiteral("message"), kConcierge);
    QCOMPARE(message.size(), 1);
    // The journal entry has the form contact, colon, users separated by commas. From "1:11,13"
    // this takes "1"; the next check splits "11,13" and compares whole numbers, so a user 113
    // would not pass for 13.
    QCOMPARE(message.first().section(QLatin1Char(':'), 0, 0), QString::number(kReception));
    QVERIFY2(message.first().section(QLatin1Char(':'), 1).split(QLatin1Char(',')).contains(QString::number(kUser)),
             qPrintable(message.first()));
    // The window counts it among the unseen messages of the station's contacts.
    QTRY_COMPARE(window->actionBadge(tq::kActionMailbox), QStringLiteral("1"));

    // Released in the reverse order of their start: first the dispatcher, then the store.
    tq::EventDispatcher::releaseInstance();
    tq::EventDB::instance(tq::EventDB::eRelease, QString());
}

ORVANE_TEST_MAIN(TestDoorStationActions)
#include "tst_doorstationactions.moc"
