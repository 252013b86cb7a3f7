#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettingsKeys.h"
#include "CameraPropertyIds.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "guidialogs/LogonWidget.h"
#include "guitools/UserManager.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>

using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;
using tq::sim::SimJournal;

namespace {

const char kCamera[] = "cam-01";
// The operation mode's entry that switches the camera off.
constexpr EControlMode kModeOff = 2;

// The camera's arming as the camera holds it now.
QString armingOnCamera()
{
    const auto* option = dynamic_cast<const tq::StringOptionsProperty*>(
        tq::sim::SimCameraConfig::of(kCamera)->properties().property(CameraPropertyIds::kArming));
    return option ? option->value().getSelectedValue() : QStringLiteral("<none>");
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

private:
    OrvaneWindow* window();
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

void TestLiveViewRights::logOn(tq::EUserID user)
{
    OrvaneWindow* w = m_fixture.window();
    ModalAnswerer answerer;
    answerer.answer(
        [user](QWidget* modal) {
            tq::LogonWidget* logon = qobject_cast<tq::LogonWidget*>(modal);
            if (logon)
                logon->selectUser(user);
            return logon != nullptr;
        },
        "Log On");
    answerer.pressButton("logonButton", "Log On");
    w->getAction(tq::kActionUser)->trigger();
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(w->userManager()->authenticatedUserID(), user);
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

ORVANE_TEST_MAIN(TestLiveViewRights)
#include "tst_liveviewrights.moc"
