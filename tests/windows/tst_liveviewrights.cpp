#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "CameraPropertyIds.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "guidialogs/LogonWidget.h"
#include "guitools/UserManager.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "control/LiveViewShared.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/Node.h"
#include "devicestore/NodeDB.h"
#include "layoutengine/PictureElement.h"
#include "layoutengine/TextElement.h"
#include "os/DesktopLauncher.h"
#include "support/DragImage.h"
#include "support/FakeDesktopLauncher.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/WindowsUser.h"
#include "support/SimFixture.h"
#include "windows/LiveViewAlarms.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;
using tq::sim::SimJournal;

namespace {

const char kCamera[] = "cam-01";
// The operation mode's entry that switches the camera off.
constexpr EControlMode kModeOff = 2;
// Beside it, for the roads: a door station that rings.
const char kSecond[] = "cam-02";

// The roads to actions besides their own entries and buttons, and two
// tool buttons.
enum Road {
    eCaption,           // double click on the Default View's caption: renaming
    eCameraTime,        // double click on the camera time: the camera options
    eBandwidth,         // double click on the bandwidth indicator: the camera inspector
    eControlMode,       // double click on the control-mode indicator: the camera inspector
    eAdministrationKey, // Ctrl+Shift+A: the camera's administration page
    eConfigurationKey,  // Ctrl+Shift+C: the camera's configuration page
    eWebPageKey,        // Ctrl+Shift+L: the camera's web page
    eBellProfiles,      // an entry of the Bell Profiles menu
    eMailbox,           // the same entry in the Mailbox menu
    eMailboxMini,       // and in the Mini Viewer's Mailbox menu
    eCameraPTZ,         // the Camera PTZ button, on and off
    eDoorOpener,        // the Door Opener button
    eRing,              // a ring of another door station: the "Accept Call" question
    eControlPageKey,    // Ctrl+Shift+Y: the camera's control page
    eDoorStationOptionsEntry,   // Cameras > Door Station Options...
    eDoorStationUsersEntry,     // Cameras > Door Station Users...
    eControlPageEntry,          // Cameras > Camera Control Page...
    eConfigurationPageEntry     // Cameras > Camera Configuration Page...
};

// What reached the simulated cameras that changes them.
QStringList writes()
{
    static const QStringList kWrites = { "commitNode", "conciergeCommit", "patch",      "reboot",
                                         "flash",      "restore",         "syncTime",   "privacy",
                                         "recordingCommit", "soundUpload", "soundDelete", "soundListCommit",
                                         "acknowledge", "door",            "light",      "micro" };
    QStringList found;
    for (const SimJournal::Entry& entry : SimJournal::instance().entries()) {
        if (kWrites.contains(entry.operation))
            found.append(QStringLiteral("%1 %2 %3").arg(entry.operation, entry.camera, entry.detail));
    }
    return found;
}

// The entry Night of the addressee Reception in a bell-profile menu.
QAction* nightEntry(const QMenu* menu)
{
    for (const QAction* addressee : menu ? menu->actions() : QList<QAction*>()) {
        if (!addressee->menu() || addressee->text() != QLatin1String("Reception"))
            continue;
        for (QAction* profile : addressee->menu()->actions()) {
            if (profile->text() == QLatin1String("Night"))
                return profile;
        }
    }
    return nullptr;
}

// The camera's arming as the camera holds it now.
QString armingOnCamera()
{
    const auto* option = dynamic_cast<const tq::StringOptionsProperty*>(
        tq::sim::SimCameraConfig::of(kCamera)->properties().property(CameraPropertyIds::kArming));
    return option ? option->value().getSelectedValue() : QStringLiteral("<none>");
}

// Opens the menu of the window's menu bar that holds the action's entry
// and clicks the entry, as the user does; false when no menu holds it.
bool chooseFromMenuBar(QMainWindow* window, EApplAction action, QAction* entry)
{
    for (QAction* top : window->menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu || !entry || !menu->actions().contains(entry))
            continue;
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return false;
        QTest::mouseClick(window->menuBar(), Qt::LeftButton, {}, window->menuBar()->actionGeometry(top).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
            return false;
        // A greyed entry leaves the menu open.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        if (menu->isVisible())
            menu->close();
        orvanetest::settle();
        return true;
    }
    qWarning("action %d stands in no menu", action);
    return false;
}

} // namespace

// What the logged-on user may do in the live-view window: an action below
// the user's rights (its row's least user) is disabled and runs nothing,
// however it is triggered, until a user who may use it logs on.
class TestLiveViewRights : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void refusedUntilTheOwnerLogsOn();
    void enabledFollowsTheLeastUser_data();
    void enabledFollowsTheLeastUser();
    void roadsFollowTheirRows_data();
    void roadsFollowTheirRows();
    void altDragFollowsCustomizeToolbar_data();
    void altDragFollowsCustomizeToolbar();
    void cameraAccessIsTheAdministrators_data();
    void cameraAccessIsTheAdministrators();

private:
    OrvaneWindow* window();
    // A concierge door station (its bell profiles read) as the main camera,
    // and a door station beside it.
    OrvaneWindow* stationWindow();
    // Takes the road as the user would; true when it reached its work (a
    // dialog, a page, a write), false when nothing happened at all.
    bool takeRoad(OrvaneWindow* window, Road road, bool admitted, tq::FakeDesktopLauncher& desktop);
    // File > Log On... with the user chosen in the logon dialog.
    void logOn(tq::EUserID user);
    // Actions 40 and 97 and the operation mode's entry "off" triggered as
    // code would: nothing opens and the camera keeps its arming.
    void triggerRefused(OrvaneWindow* window);

    LiveWindowFixture m_fixture;
};

void TestLiveViewRights::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestLiveViewRights::cleanup()
{
    if (m_fixture.window())
        m_fixture.window()->userManager()->setUserID(tq::eAdministrator);
    m_fixture.deleteWindow();
}

OrvaneWindow* TestLiveViewRights::window()
{
    m_fixture.deleteWindow();
    orvanetest::resetSimulation();
    m_fixture.reset();
    // Only a simulated camera in use: its firmware is known, so the window
    // offers the operation modes.
    orvanetest::addCameraLike(kCamera, orvanetest::demo::kGarden);
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, { kCamera });
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, { kCamera });
    OrvaneWindow* window = m_fixture.createShownWindow();
    if (!window)
        return nullptr;
    // The Administrator of the fixture: the camera's operation modes are
    // offered once its sets are read.
    const auto ready = [window] {
        return LiveWindowFixture::setsRead(window, kCamera, tq::ePsConfigSets)
               && window->actionEnabled(tq::kActionOperationMode) && window->menuAction(kModeOff);
    };
    if (!QTest::qWaitFor(ready, 10000))
        return nullptr;
    orvanetest::settle();
    SimJournal::instance().clear();
    return window;
}

OrvaneWindow* TestLiveViewRights::stationWindow()
{
    m_fixture.deleteWindow();
    orvanetest::resetSimulation();
    m_fixture.reset();
    orvanetest::addCameraLike(kCamera, orvanetest::demo::kEntrance);
    orvanetest::copyConciergeData(kCamera);
    orvanetest::addCameraLike(kSecond, orvanetest::demo::kSideDoor);
    // The station's web pages have an address to open.
    const auto station = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(kCamera));
    if (!station)
        return nullptr;
    station->setHostAddress(QStringLiteral("192.168.0.25"));
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, { kCamera, kSecond });
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, { kCamera, kSecond });
    OrvaneWindow* window = m_fixture.createShownWindow();
    if (!window)
        return nullptr;
    const auto ready = [window] {
        return LiveWindowFixture::setsRead(window, kCamera, tq::ePsConfigSets)
               && nightEntry(window->toolButtonMenu(tq::kActionBellProfiles));
    };
    if (!QTest::qWaitFor(ready, 10000))
        return nullptr;
    orvanetest::settle();
    return window;
}

void TestLiveViewRights::logOn(tq::EUserID user)
{
    OrvaneWindow* w = m_fixture.window();
    QVERIFY(orvanetest::logOnThroughTheWindow(*w, user));
    // The view is rebuilt and its cameras reloaded after a logon.
    QTRY_VERIFY(LiveWindowFixture::setsRead(w, kCamera, tq::ePsConfigSets));
    orvanetest::settle();
}

void TestLiveViewRights::triggerRefused(OrvaneWindow* w)
{
    const QString arming = armingOnCamera();
    SimJournal::instance().clear();
    ModalAnswerer answerer;
    QSignalSpy options(w->getAction(tq::kActionCameraOptions), &QAction::triggered);
    w->getAction(tq::kActionCameraOptions)->trigger();
    w->getAction(tq::kActionOperationMode)->trigger();
    QAction* off = w->menuAction(kModeOff);
    QVERIFY(off);
    off->trigger();
    QVERIFY(!w->toolButtonMenu(tq::kActionOperationMode)->isEnabled());
    orvanetest::settle();
    QCOMPARE(options.count(), 0);
    // Neither the Camera Options nor the Operation Mode dialog opened.
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(SimJournal::instance().details("commitNode", kCamera), QStringList());
    QCOMPARE(armingOnCamera(), arming);
}

// Camera Options and Operation Mode need the Owner: as User they are
// disabled, stay so when the camera's actions are enabled anew, and run
// nothing when triggered; the Owner uses them; back to User they are
// refused again.
void TestLiveViewRights::refusedUntilTheOwnerLogsOn()
{
    OrvaneWindow* w = window();
    QVERIFY(w);
    QCOMPARE(armingOnCamera(), QString(tq::kPropertyEnable));

    logOn(tq::eUser);
    QVERIFY(!w->actionEnabled(tq::kActionCameraOptions));
    QVERIFY(!w->actionEnabled(tq::kActionOperationMode));
    // The camera read anew enables its actions again: not for this user.
    w->retrieveNode(kCamera, false);
    QTRY_VERIFY(LiveWindowFixture::setsRead(w, kCamera, tq::ePsConfigSets));
    orvanetest::settle();
    w->setActionEnabled(tq::kActionOperationMode, true, 0);
    QVERIFY(!w->actionEnabled(tq::kActionCameraOptions));
    QVERIFY(!w->actionEnabled(tq::kActionOperationMode));
    triggerRefused(w);

    logOn(tq::eOwner);
    QTRY_VERIFY(w->actionEnabled(tq::kActionCameraOptions));
    QVERIFY(w->actionEnabled(tq::kActionOperationMode));
    {
        ModalAnswerer answerer;
        answerer.reject();
        answerer.answer(
            [](QWidget* modal) {
                QRadioButton* radio = modal->findChild<QRadioButton*>("offModeRadioButton");
                if (radio)
                    radio->setChecked(true);
                return radio != nullptr;
            },
            "Operation Mode");
        answerer.pressButton(QMessageBox::Ok, "Operation Mode");
        w->getAction(tq::kActionCameraOptions)->trigger();
        w->getAction(tq::kActionOperationMode)->trigger();
        QVERIFY(answerer.waitDone());
        QCOMPARE(answerer.unexpected(), QStringList());
    }
    QTRY_COMPARE(armingOnCamera(), QString(tq::kPropertyDisable));

    logOn(tq::eUser);
    QVERIFY(!w->actionEnabled(tq::kActionCameraOptions));
    QVERIFY(!w->actionEnabled(tq::kActionOperationMode));
    triggerRefused(w);
}

void TestLiveViewRights::enabledFollowsTheLeastUser_data()
{
    QTest::addColumn<int>("user");
    QTest::newRow("Guest") << int(tq::eGuest);
    QTest::newRow("User") << int(tq::eUser);
    QTest::newRow("Owner") << int(tq::eOwner);
    QTest::newRow("Administrator") << int(tq::eAdministrator);
}

// Every action of the window after a logon: below its least user it is
// disabled, stays disabled when enabled and emits nothing when triggered;
// at or above it, it is enabled when asked (unless nothing answers it).
void TestLiveViewRights::enabledFollowsTheLeastUser()
{
    QFETCH(int, user);
    OrvaneWindow* w = window();
    QVERIFY(w);
    logOn(tq::EUserID(user));
    int refused = 0;
    for (const EApplAction number : tq::applActionNumbers()) {
        QAction* action = w->getAction(number);
        if (!action)
            continue;
        const bool allowed = user >= int(tq::applAction(number)->leastUser);
        const QString what = QStringLiteral("action %1").arg(number);
        QCOMPARE(w->actionAllowed(number), allowed);
        if (!allowed) {
            ++refused;
            QVERIFY2(!action->isEnabled(), qPrintable(what));
        }
        w->setActionEnabled(number, true, 0);
        QVERIFY2(action->isEnabled() == (allowed && !w->offersNothing(number)), qPrintable(what));
        if (!allowed && !action->menu()) {
            QSignalSpy triggered(action, &QAction::triggered);
            QSignalSpy toggled(action, &QAction::toggled);
            action->trigger();
            QVERIFY2(triggered.isEmpty() && toggled.isEmpty(), qPrintable(what));
        }
    }
    QCOMPARE(refused > 0, user < int(tq::eAdministrator));
    orvanetest::settle();
    QCOMPARE(SimJournal::instance().details("commitNode", kCamera), QStringList());
}

void TestLiveViewRights::roadsFollowTheirRows_data()
{
    QTest::addColumn<int>("road");
    // The least user whom the road takes to its work: that of its action's
    // row (renaming and the time page are Camera Options' work).
    QTest::addColumn<int>("least");
    QTest::newRow("caption: rename") << int(eCaption) << int(tq::eOwner);
    QTest::newRow("camera time: camera options") << int(eCameraTime) << int(tq::eOwner);
    QTest::newRow("bandwidth: camera inspector") << int(eBandwidth) << int(tq::eOwner);
    QTest::newRow("control mode: camera inspector") << int(eControlMode) << int(tq::eOwner);
    QTest::newRow("Ctrl+Shift+A: administration page") << int(eAdministrationKey) << int(tq::eOwner);
    QTest::newRow("Ctrl+Shift+C: configuration page") << int(eConfigurationKey) << int(tq::eOwner);
    QTest::newRow("Ctrl+Shift+L: web page") << int(eWebPageKey) << int(tq::eGuest);
    QTest::newRow("Bell Profiles entry") << int(eBellProfiles) << int(tq::eOwner);
    QTest::newRow("Mailbox entry") << int(eMailbox) << int(tq::eOwner);
    QTest::newRow("Mini Viewer's Mailbox entry") << int(eMailboxMini) << int(tq::eOwner);
    QTest::newRow("Camera PTZ button") << int(eCameraPTZ) << int(tq::eUser);
    QTest::newRow("Door Opener button") << int(eDoorOpener) << int(tq::eUser);
    QTest::newRow("ring: Accept Call") << int(eRing) << int(tq::eUser);
    QTest::newRow("Ctrl+Shift+Y: control page") << int(eControlPageKey) << int(tq::eGuest);
    QTest::newRow("Cameras menu: Door Station Options") << int(eDoorStationOptionsEntry) << int(tq::eOwner);
    QTest::newRow("Cameras menu: Door Station Users") << int(eDoorStationUsersEntry) << int(tq::eOwner);
    QTest::newRow("Cameras menu: control page") << int(eControlPageEntry) << int(tq::eGuest);
    QTest::newRow("Cameras menu: configuration page") << int(eConfigurationPageEntry) << int(tq::eOwner);
}

// Every road to an action, taken as the user would by the Guest, the User
// and the Owner: below the least user of the action's row nothing opens
// and nothing is written to a camera or door station; from it on the road
// reaches its work (the Owner's bell profile is written).
void TestLiveViewRights::roadsFollowTheirRows()
{
    QFETCH(int, road);
    QFETCH(int, least);
    const auto restore = qScopeGuard([] { tq::DesktopLauncher::setInstance(nullptr); });
    for (const tq::EUserID user : { tq::eGuest, tq::eUser, tq::eOwner }) {
        const QString who = QStringLiteral("user %1").arg(int(user));
        tq::FakeDesktopLauncher desktop;
        tq::DesktopLauncher::setInstance(&desktop);
        OrvaneWindow* w = stationWindow();
        QVERIFY(w);
        logOn(user);
        QTRY_VERIFY(nightEntry(w->toolButtonMenu(tq::kActionBellProfiles)));
        orvanetest::settle();
        SimJournal::instance().clear();
        const QString name = tq::NodeDB::getDB()->node(kCamera)->name();
        const bool admitted = int(user) >= least;
        const bool reached = takeRoad(w, Road(road), admitted, desktop);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(reached == admitted, qPrintable(who));
        if (!admitted) {
            QVERIFY2(writes().isEmpty(), qPrintable(who + ": " + writes().join(", ")));
            QVERIFY2(desktop.urls().isEmpty(), qPrintable(who));
            QCOMPARE(tq::NodeDB::getDB()->node(kCamera)->name(), name);
        }
    }
}

void TestLiveViewRights::altDragFollowsCustomizeToolbar_data()
{
    QTest::addColumn<int>("user");
    QTest::newRow("Guest") << int(tq::eGuest);
    QTest::newRow("User") << int(tq::eUser);
    QTest::newRow("Owner") << int(tq::eOwner);
}

// Full Screen (the Guest's) moved off the live view's main bar with Alt
// held: that customises the bars, Customize Toolbar's work. Below its row
// the button stays and the settings keep no bars; the Owner moves it.
void TestLiveViewRights::altDragFollowsCustomizeToolbar()
{
    QFETCH(int, user);
    OrvaneWindow* w = window();
    QVERIFY(w);
    logOn(tq::EUserID(user));
    const bool admitted = user >= int(tq::applAction(tq::kActionCustomizeToolBar)->leastUser);
    QToolBar* bar = w->toolBar(QString::fromLatin1(tq::kToolbarNorth));
    QVERIFY(bar);
    const QList<EApplAction> before = w->toolBarActions(bar->objectName());
    QVERIFY(before.contains(tq::kActionFullScreen));
    QVERIFY(w->actionEnabled(tq::kActionFullScreen));
    {
        tq::ApplSettings settings;
        settings.remove(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kArrayToolBars));
    }

    QCOMPARE(orvanetest::altDragOffBar(bar, w->getAction(tq::kActionFullScreen)), admitted);
    QCOMPARE(w->toolBarActions(bar->objectName()).contains(tq::kActionFullScreen), !admitted);
    if (!admitted)
        QCOMPARE(w->toolBarActions(bar->objectName()), before);
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupApplication);
    QCOMPARE(settings.childGroups().contains(tq::kArrayToolBars), admitted);
}

void TestLiveViewRights::cameraAccessIsTheAdministrators_data()
{
    QTest::addColumn<int>("user");
    QTest::newRow("User") << int(tq::eUser);
    QTest::newRow("Owner") << int(tq::eOwner);
    QTest::newRow("Administrator") << int(tq::eAdministrator);
}

// The change of the cameras' access data is Access Control's (121), the
// Administrator's, by both of its roads: Settings > Access Control... and
// Camera Access... in the logon dialog. Below its row the entry is greyed
// and the dialog's road is refused with a word; nothing is stored or sent.
void TestLiveViewRights::cameraAccessIsTheAdministrators()
{
    QFETCH(int, user);
    const bool admitted = user == int(tq::eAdministrator);
    OrvaneWindow* w = window();
    QVERIFY(w);
    logOn(tq::EUserID(user));
    SimJournal::instance().clear();
    const auto storedUser = [] {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        return settings.value(tq::kCameraAccessUserName).toString();
    };
    const auto patched = [] { return SimJournal::instance().details("patch", kCamera).size(); };
    // The change is done once the camera took it.
    const auto accessDue = [] {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        return settings.contains(tq::kCameraAccessDue);
    };
    const auto answerChange = [](ModalAnswerer& answerer, const QString& name) {
        answerer.typeInto("lineEditUsername", name, "Change Camera Access");
        answerer.typeInto("lineEditPassword", "abc12", "Change Camera Access");
        answerer.typeInto("lineEditVerify", "abc12", "Change Camera Access");
        answerer.pressButton(QMessageBox::Ok, "Change Camera Access");
        answerer.pressButton(QMessageBox::Ok, "Camera Access");
    };

    // Settings > Access Control...
    QAction* entry = w->getAction(tq::kActionAccessControl);
    QCOMPARE(entry->isEnabled(), admitted);
    {
        ModalAnswerer answerer;
        if (admitted)
            answerChange(answerer, "viewer");
        QVERIFY(chooseFromMenuBar(w, tq::kActionAccessControl, entry));
        if (admitted)
            QVERIFY(answerer.waitDone());
        orvanetest::settle();
        QCOMPARE(answerer.unexpected(), QStringList());
        QCOMPARE(answerer.answered().isEmpty(), !admitted);
    }
    QTRY_COMPARE(patched(), admitted ? 1 : 0);
    QTRY_VERIFY(!accessDue());
    QCOMPARE(storedUser(), admitted ? QString("viewer") : QString());

    // File > Log On..., the same user, Camera Access...
    {
        ModalAnswerer answerer;
        answerer.answer(
            [user](QWidget* modal) {
                tq::LogonWidget* logon = qobject_cast<tq::LogonWidget*>(modal);
                if (logon)
                    logon->selectUser(tq::EUserID(user));
                return logon != nullptr;
            },
            "Log On");
        answerer.pressButton("extraButton", "Log On");
        if (admitted)
            answerChange(answerer, "keeper");
        else
            answerer.pressButton(QMessageBox::Ok, "Camera Access");
        w->getAction(tq::kActionUser)->trigger();
        QVERIFY(answerer.waitDone());
        QCOMPARE(answerer.unexpected(), QStringList());
        if (!admitted) {
            QCOMPARE(answerer.answered().last(),
                     QString("Camera Access | Only the Administrator can change the access data of the cameras."));
        }
    }
    QTRY_VERIFY(LiveWindowFixture::setsRead(w, kCamera, tq::ePsConfigSets));
    orvanetest::settle();
    QTRY_COMPARE(patched(), admitted ? 2 : 0);
    QTRY_VERIFY(!accessDue());
    QCOMPARE(storedUser(), admitted ? QString("keeper") : QString());
    if (!admitted)
        QCOMPARE(writes(), QStringList());
}

bool TestLiveViewRights::takeRoad(OrvaneWindow* w, Road road, bool admitted, tq::FakeDesktopLauncher& desktop)
{
    const LiveViewShared::Displays& displays = w->state().displays;
    ModalAnswerer answerer;
    const auto dialogShown = [&answerer](const QString& title) {
        if (!answerer.waitDone())
            return false;
        return answerer.answered().size() == 1 && answerer.answered().first().startsWith(title);
    };
    const auto nothingShown = [&answerer] {
        orvanetest::settle();
        return answerer.unexpected().isEmpty() && answerer.answered().isEmpty();
    };
    const auto key = [w](Qt::Key key) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return false;
        QTest::keyClick(w, key, Qt::ControlModifier | Qt::ShiftModifier);
        orvanetest::settle();
        return true;
    };
    const auto pageOpened = [&desktop](const QString& path) {
        return desktop.urls().size() == 1 && desktop.urls().first().path() == path;
    };
    const auto profileChosen = [w](const QMenu* menu) {
        QAction* night = nightEntry(menu);
        if (!night)
            return false;
        // The entry is there to be seen, greyed out for a user who may not
        // choose it; it runs nothing then, even when triggered.
        const bool enabled = night->isEnabled();
        night->trigger();
        orvanetest::settle();
        const bool written =
            QTest::qWaitFor([] { return !SimJournal::instance().details("conciergeCommit", kCamera).isEmpty(); },
                            enabled ? 5000 : 0);
        return enabled && written;
    };

    switch (road) {
    case eCaption:
        if (admitted)
            answerer.reject("Camera name");
        QTest::mouseDClick(displays.captions[LiveViewShared::eDefaultView], Qt::LeftButton);
        return admitted ? dialogShown("Camera name") : !nothingShown();
    case eCameraTime:
        if (admitted)
            answerer.reject();
        QTest::mouseDClick(displays.cameraTime, Qt::LeftButton);
        return admitted ? dialogShown("Camera Options") : !nothingShown();
    case eBandwidth:
    case eControlMode:
        if (admitted)
            answerer.reject();
        QTest::mouseDClick(road == eBandwidth ? displays.bandwidth : displays.controlMode, Qt::LeftButton);
        return admitted ? dialogShown(QString()) : !nothingShown();
    case eAdministrationKey:
        return key(Qt::Key_A) && pageOpened("/admin/");
    case eConfigurationKey:
        return key(Qt::Key_C) && pageOpened("/admin/v7cam.conf");
    case eWebPageKey:
        return key(Qt::Key_L) && pageOpened(QString());
    case eBellProfiles:
        return profileChosen(w->toolButtonMenu(tq::kActionBellProfiles));
    case eMailbox:
        return profileChosen(w->toolButtonMenu(tq::kActionMailbox));
    case eMailboxMini:
        return profileChosen(w->toolButtonMenu(tq::kActionMailboxMini));
    case eCameraPTZ: {
        QToolButton* button = w->toolButtonForAction(tq::kActionCameraPTZ);
        if (!button)
            return false;
        if (admitted && !QTest::qWaitFor([button] { return button->isEnabled(); }, 5000))
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        orvanetest::settle();
        return QTest::qWaitFor([] { return !SimJournal::instance().details("commitNode", kCamera).isEmpty(); },
                               admitted ? 5000 : 0);
    }
    case eDoorOpener: {
        QToolButton* button = w->toolButtonForAction(tq::kActionDoorOpener);
        if (!button)
            return false;
        if (admitted) {
            if (!QTest::qWaitFor([button] { return button->isEnabled(); }, 5000))
                return false;
            answerer.pressButton(QMessageBox::Yes, "Open Door");
        }
        QTest::mouseClick(button, Qt::LeftButton);
        if (!admitted)
            return !nothingShown() || !SimJournal::instance().details("door", kCamera).isEmpty();
        return dialogShown("Open Door")
               && QTest::qWaitFor([] { return !SimJournal::instance().details("door", kCamera).isEmpty(); }, 5000);
    }
    case eControlPageKey:
        return key(Qt::Key_Y) && pageOpened("/control/");
    case eDoorStationOptionsEntry:
    case eDoorStationUsersEntry: {
        const bool options = road == eDoorStationOptionsEntry;
        const EApplAction action = options ? tq::kActionDoorStationOptions : tq::kActionDoorStationUsers;
        // The options dialog names the main camera after the colon.
        const QString title = options ? QStringLiteral("Door Station Options: ") : QStringLiteral("User Mailbox Assignment");
        // Shown to every user, greyed out below the row's.
        if (w->getAction(action)->isEnabled() != admitted)
            return !admitted;
        if (admitted)
            answerer.reject();
        if (!chooseFromMenuBar(w, action, w->getAction(action)))
            return false;
        return admitted ? dialogShown(title) : !nothingShown();
    }
    case eControlPageEntry:
    case eConfigurationPageEntry: {
        const bool control = road == eControlPageEntry;
        const EApplAction action = control ? tq::kActionCameraControlPage : tq::kActionCameraConfigurationPage;
        if (w->getAction(action)->isEnabled() != admitted)
            return !admitted;
        return chooseFromMenuBar(w, action, w->getAction(action))
               && pageOpened(control ? QStringLiteral("/control/") : QStringLiteral("/admin/v7cam.conf"));
    }
    case eRing: {
        if (admitted)
            answerer.pressButton(QMessageBox::No, "Accept Call");
        w->findChild<LiveViewAlarms*>()->nodeAlarm(kSecond, tq::eAlarmTypeRing);
        if (!admitted)
            return !nothingShown();
        return dialogShown("Accept Call")
               && QTest::qWaitFor([] { return !SimJournal::instance().details("acknowledge", kSecond).isEmpty(); },
                                  5000);
    }
    }
    return false;
}

ORVANE_TEST_MAIN(TestLiveViewRights)
#include "tst_liveviewrights.moc"
