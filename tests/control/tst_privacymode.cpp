/*
 * Drives the window's privacy action against simulated cameras and compares what the cameras
 * report, what the action's check mark shows and what access data the settings hold. QtTest calls
 * init() before each test and cleanup() after it, so a test starts with cam-01 and cam-02 in a
 * reset simulation and has to create its own window. Answers for the modal dialogs are queued
 * before the action is triggered, because the dialogs come up while the run is under way. A run
 * counts as ended once the action is enabled again, and only then are the cameras' states
 * compared.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/ConfigurationManager.h"
#include "layoutengine/VideoElement.h"
#include "control/LiveViewPrivacy.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "guidialogs/AskOnceDialog.h"
#include "sim/SimCamera.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimNetwork.h"
#include "support/FakeKeyboardState.h"
#include "support/LiveWindowFixture.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>

using orvanetest::LiveWindowFixture;
using tq::sim::SimCameraConfig;

namespace {

const QString kFirst = QStringLiteral("cam-01");
const QString kSecond = QStringLiteral("cam-02");

// Both views of the camera must agree: its own configuration and the node state on the simulated
// network, where 7 is also the state the window reports for a locked camera. The camera must
// already be in the simulation, since both lookups are dereferenced.
bool locked(const QString& camera)
{
    return SimCameraConfig::of(camera)->isPrivacyLocked()
           && tq::sim::SimNetwork::instance()->camera(camera)->nodeState == 7;
}

// Returns the raw text of the settings file, so a test can search what is really on disk and not
// what the settings class decodes. An unreadable file gives an empty string.
QString settingsText()
{
    tq::ApplSettings settings;
    // Pending changes are written out first; otherwise the file could still hold the text from
    // before them.
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One remaining key is enough for true, so a negated check shows that user name and password are
// both gone.
bool accessDataStored()
{
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOrvane));
    return settings.contains(QLatin1String(tq::kPrivacyUserName))
           || settings.contains(QLatin1String(tq::kPrivacyPassWord));
}

} // namespace

// Privacy mode on two simulated cameras: both locked (no login, no picture),
// the access data sealed, both unlocked again; an unlock that fails keeps
// the data and names the camera.
class TestPrivacyMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lockAndUnlock();
    void unlockRightAfterTheLock();
    void failedUnlockKeepsTheData();
    void eachRunReportsOnce();
    void dialogCancelledLocksNothing();
    void olderFormSealedAgainOnRead();
    void cameraLoginRefusedAsAccessData();
    void altAsksForTheAccessData_data();
    void altAsksForTheAccessData();
    void doorStationQuestion_data();
    void doorStationQuestion();

private:
    OrvaneWindow* shownWindow();
    void switchPrivacy(bool on);
    // Looked up on each call through the fixture's current window, so a test must have created its
    // window before using it.
    QAction* action() { return m_fixture.window()->getAction(tq::kActionPrivacy); }

    LiveWindowFixture m_fixture;
};

void TestPrivacyMode::initTestCase()
{
    // Tests delete their windows one after another; without this, closing the last one would make
    // Qt quit the application between tests.
    QApplication::setQuitOnLastWindowClosed(false);
}

// The cameras are added after the reset so that they belong to the fresh simulation. The window is
// left to the test, which may first have to store a dialog answer or add another camera.
void TestPrivacyMode::init()
{
    orvanetest::resetSimulation();
    m_fixture.reset();
    orvanetest::addCameraLike("cam-01", orvanetest::demo::kGarden);
    orvanetest::addCameraLike("cam-02", orvanetest::demo::kGarden);
}

// QtTest also calls this after a failed test, so a window left by an early return does not reach
// the next one.
void TestPrivacyMode::cleanup()
{
    m_fixture.deleteWindow();
}

// Writes both camera lists before the window is created, so that it starts with cam-01 and cam-02
// in use and as main nodes. Callers must check the result for null.
OrvaneWindow* TestPrivacyMode::shownWindow()
{
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, { kFirst, kSecond });
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, { kFirst, kSecond });
    OrvaneWindow* window = m_fixture.createShownWindow();
    orvanetest::settle();
    return window;
}

// Runs one complete lock or unlock and returns when it has ended. A failed check leaves only this
// helper, not the calling test, so callers still verify the cameras themselves.
void TestPrivacyMode::switchPrivacy(bool on)
{
    // Qt ignores trigger() on a disabled action, so a run still in progress would swallow the
    // click.
    QVERIFY(action()->isEnabled());
    action()->trigger();
    // The check mark is compared as soon as trigger() returns, before the cameras' results are
    // waited for.
    QCOMPARE(action()->isChecked(), on);
    QTRY_VERIFY(action()->isEnabled());
    orvanetest::settle();
}

void TestPrivacyMode::lockAndUnlock()
{
    // With 1 stored as the answer, the lock must run without its dialog; no answerer is installed
    // here to close one.
    tq::AskOnceDialog::set(QLatin1String(tq::kPrivacyMode), 1);
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    tq::VideoElement* main = window->viewRecord(LiveViewShared::eDefaultView).elements.value(0);
    QVERIFY(main);
    // An empty signal text means the tile has its picture. Waiting for it first makes sure that
    // the text seen later comes from the lock.
    QTRY_VERIFY(main->signalText().isEmpty());
    const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(kFirst));
    QVERIFY(device && !device->userName().isEmpty());
    // The login is noted before the lock, because the same pair must be refused while the camera
    // is locked and accepted again after the unlock.
    const QString login = device->userName();
    const QString loginPassword = device->password();

    // Capturing starts before the lock so that the log of the whole run can be searched for the
    // access data.
    orvanetest::LogCapture log(1);
    switchPrivacy(true);
    QVERIFY(locked(kFirst));
    QVERIFY(locked(kSecond));
    QVERIFY(action()->isChecked());
    QVERIFY(!tq::sim::SimNetwork::instance()->camera(kFirst)->checkLogin(login, loginPassword));
    // Every tile says why it shows no picture.
    QStringList tiles;
    for (tq::VideoElement* tile : window->viewRecord(LiveViewShared::eDefaultView).elements) {
        if (!tile || tile->getNodeID().isEmpty())
            continue;
        tiles << tile->getNodeID();
        const QString name = tq::NodeDB::getDB()->node(tile->getNodeID())->name();
        QTRY_COMPARE(tile->signalText(), (name.isEmpty() ? tile->getNodeID() : name) + " is in privacy mode");
    }
    // A camera shown in two tiles is listed twice: cam-02, cam-01, cam-01 becomes cam-01, cam-02.
    // Sorting makes the comparison independent of the tile order.
    tiles.sort();
    tiles.removeDuplicates();
    QCOMPARE(tiles, (QStringList{ kFirst, kSecond }));
    orvanetest::saveShot(window, "privacy-locked.png");
    QCOMPARE(window->getNodeState(kFirst), 7);

    QString user;
    QString password;
    QVERIFY(LiveViewPrivacy::readAccessData(&user, &password));
    // No dialog was answered, so the run itself supplied these values; each must be eight
    // characters long.
    QCOMPARE(user.size(), 8);
    QCOMPARE(password.size(), 8);
    const QString stored = settingsText();
    for (const QString& secret : { user, password }) {
        QVERIFY(!stored.contains(secret));
        // Base64 is searched for as well as plain text, since it is the older stored form that
        // readAccessData() still accepts.
        QVERIFY(!stored.contains(QString::fromLatin1(secret.toLatin1().toBase64())));
        QVERIFY(!log.contains(secret));
    }

    switchPrivacy(false);
    QVERIFY(!locked(kFirst));
    QVERIFY(!locked(kSecond));
    QVERIFY(!action()->isChecked());
    // A fully successful unlock removes the access data; failedUnlockKeepsTheData() covers the
    // opposite case.
    QVERIFY(!accessDataStored());
    QVERIFY(tq::sim::SimNetwork::instance()->camera(kFirst)->checkLogin(login, loginPassword));
    QTRY_VERIFY(window->viewRecord(LiveViewShared::eDefaultView).elements.value(0)->signalText().isEmpty());
}

// The user toggles 99 again the moment the lock has ended: the unlock
// runs on the same switch and its answers arrive.
void TestPrivacyMode::unlockRightAfterTheLock()
{
    tq::AskOnceDialog::set(QLatin1String(tq::kPrivacyMode), 1);
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    action()->trigger();
    const QList<tq::ConfigurationManager*> switches = window->findChildren<tq::ConfigurationManager*>();
    // Exactly one manager must exist, otherwise the signal connected below could come from a
    // switch that is not running this lock.
    QCOMPARE(switches.size(), 1);
    // The second click comes right after the window took the lock's end.
    int toggles = 0;
    // Qt calls slots in the order they were connected. Connecting after the first trigger puts
    // this lambda behind a slot the window connected earlier.
    QObject::connect(switches.first(), &tq::ConfigurationManager::privacyModesSet, this, [&] {
        // The counter goes from 0 to 1 before the action is triggered, so the unlock's own signal
        // finds 1 and does not start a third run.
        if (toggles++ == 0)
            action()->trigger();
    });
    QTRY_COMPARE(toggles, 1);
    QTRY_VERIFY(action()->isEnabled());
    orvanetest::settle();
    QVERIFY(!locked(kFirst));
    QVERIFY(!locked(kSecond));
    QVERIFY(!action()->isChecked());
    QVERIFY(action()->isEnabled());
    QVERIFY(!window->onScreenDisplay()->progress());
    QVERIFY(!accessDataStored());
}

// One privacy command to cam-01 is made to fail. After the first unlock cam-01 is still locked,
// cam-02 is open and the data are kept; the second unlock no longer meets the failure, opens
// cam-01 and removes the data.
void TestPrivacyMode::failedUnlockKeepsTheData()
{
    tq::AskOnceDialog::set(QLatin1String(tq::kPrivacyMode), 1);
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    switchPrivacy(true);
    QVERIFY(locked(kSecond));

    // The main camera fails: action 99 follows the main camera's mode.
    tq::sim::SimDispatcher::instance()->failNext(kFirst, tq::sim::SimDispatcher::ePrivacy, 1);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Privacy Mode"));
    action()->trigger();
    QVERIFY(answerer.waitDone());
    orvanetest::settle();
    QVERIFY(locked(kFirst));
    QVERIFY(!locked(kSecond));
    // The run failed: the mode stays on, the data stay for the next try.
    QVERIFY(action()->isChecked());
    QVERIFY(accessDataStored());
    QCOMPARE(answerer.answered().size(), 1);
    QVERIFY2(answerer.answered().first().contains(QStringLiteral("could not be unlocked")),
             qPrintable(answerer.answered().first()));
    QVERIFY(answerer.answered().first().contains(kFirst));
    // The box may name only the camera that failed, not the one that was unlocked in the same run.
    QVERIFY(!answerer.answered().first().contains(kSecond));

    // The next try unlocks the camera with the kept data.
    action()->trigger();
    QTRY_VERIFY(action()->isEnabled());
    orvanetest::settle();
    QVERIFY(!locked(kFirst));
    QVERIFY(!accessDataStored());
}

// The switch keeps its manager for the window's life: a run reports once,
// however many runs went before it (a lock that fails after a lock and an
// unlock names the camera in one box).
void TestPrivacyMode::eachRunReportsOnce()
{
    tq::AskOnceDialog::set(QLatin1String(tq::kPrivacyMode), 1);
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    switchPrivacy(true);
    switchPrivacy(false);
    QVERIFY(!locked(kFirst));

    // Set after the first lock and unlock, so the failure hits the third run. Cam-01 stays open
    // while cam-02 is locked: one camera's failure does not undo the other's lock.
    tq::sim::SimDispatcher::instance()->failNext(kFirst, tq::sim::SimDispatcher::ePrivacy, 1);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Privacy Mode"));
    action()->trigger();
    QVERIFY(answerer.waitDone());
    QTRY_VERIFY(action()->isEnabled());
    orvanetest::settle();
    QVERIFY(!locked(kFirst));
    QVERIFY(locked(kSecond));
    QCOMPARE(answerer.answered().size(), 1);
    QVERIFY2(answerer.answered().first().contains(kFirst), qPrintable(answerer.answered().first()));
    // Together with the single answered box, this shows that no further box came up for the
    // earlier runs.
    QCOMPARE(answerer.unexpected(), QStringList());
}

// No answer is stored beforehand, so the dialog does appear and can be rejected.
void TestPrivacyMode::dialogCancelledLocksNothing()
{
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    orvanetest::ModalAnswerer answerer;
    answerer.reject(QStringLiteral("Privacy Mode"));
    action()->trigger();
    QVERIFY(answerer.waitDone());
    orvanetest::settle();
    QVERIFY(!action()->isChecked());
    QVERIFY(!locked(kFirst));
    QVERIFY(!accessDataStored());
    // The value -1 shows that cancelling was not remembered as an answer; an accepted default
    // would read 1, as the other tests store it.
    QCOMPARE(tq::AskOnceDialog::value(QLatin1String(tq::kPrivacyMode)), -1);
}

// Stores the access data in Base64, the older form, and reads them twice. The first read must
// return the decoded values and rewrite the stored ones; the second proves that the rewritten form
// reads back the same.
void TestPrivacyMode::olderFormSealedAgainOnRead()
{
    {
        // The inner block destroys this settings object before the read, which writes its values
        // out.
        tq::ApplSettings settings;
        settings.beginGroup(QLatin1String(tq::kGroupOrvane));
        settings.setValue(QLatin1String(tq::kPrivacyUserName), QString::fromLatin1(QByteArray("oldUser1").toBase64()));
        settings.setValue(QLatin1String(tq::kPrivacyPassWord), QString::fromLatin1(QByteArray("oldPass1").toBase64()));
    }
    QString user;
    QString password;
    QVERIFY(LiveViewPrivacy::readAccessData(&user, &password));
    QCOMPARE(user, QStringLiteral("oldUser1"));
    QCOMPARE(password, QStringLiteral("oldPass1"));
    const QString stored = settingsText();
    QVERIFY(!stored.contains(QString::fromLatin1(QByteArray("oldPass1").toBase64())));
    QVERIFY(!stored.contains(QString::fromLatin1(QByteArray("oldUser1").toBase64())));
    QVERIFY(LiveViewPrivacy::readAccessData(&user, &password));
    QCOMPARE(password, QStringLiteral("oldPass1"));
}

// The password typed belongs to cam-02, not to the main camera cam-01, so a comparison with the
// main camera's login alone would not refuse it.
void TestPrivacyMode::cameraLoginRefusedAsAccessData()
{
    QVERIFY(shownWindow());
    const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(kSecond));
    QVERIFY(device && !device->password().isEmpty());
    // The user types the second camera's own password into the dialog.
    const QString cameraPassword = device->password();
    orvanetest::ModalAnswerer answerer;
    answerer.check(QStringLiteral("showAccessCheckBox"), true, QStringLiteral("Privacy Mode"));
    // The password is captured by value because the function runs later, when the dialog is open.
    // It returns false if the modal has no such field.
    answerer.answer(
        [cameraPassword](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("passWordLineEdit"));
            if (!edit)
                return false;
            edit->setText(cameraPassword);
            return true;
        },
        QStringLiteral("Privacy Mode"));
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Privacy Mode"));
    // Two presses are queued for two modals with the same title: the first accepts the dialog, the
    // second closes the refusal, whose text is checked through last().
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Privacy Mode"));
    action()->trigger();
    QVERIFY(answerer.waitDone());
    orvanetest::settle();
    QVERIFY2(answerer.answered().last().contains(QStringLiteral("not safe")), qPrintable(answerer.answered().last()));
    QVERIFY(!action()->isChecked());
    QVERIFY(action()->isEnabled());
    QVERIFY(!locked(kFirst));
    QVERIFY(!locked(kSecond));
    QVERIFY(!accessDataStored());
}

void TestPrivacyMode::altAsksForTheAccessData_data()
{
    QTest::addColumn<bool>("typed");
    QTest::newRow("typed") << true;
    QTest::newRow("rejected") << false;
}

// With Alt held, the unlock asks for the access data although they are stored. Typing the right
// pair unlocks both cameras; rejecting the dialog leaves both locked and the action checked.
void TestPrivacyMode::altAsksForTheAccessData()
{
    QFETCH(bool, typed);
    tq::AskOnceDialog::set(QLatin1String(tq::kPrivacyMode), 1);
    QVERIFY(shownWindow());
    switchPrivacy(true);
    QString user;
    QString password;
    QVERIFY(LiveViewPrivacy::readAccessData(&user, &password));

    // The fake keyboard is installed after the lock, so Alt applies to the unlock alone.
    tq::FakeKeyboardState keyboard;
    keyboard.setModifiers(Qt::AltModifier);
    tq::KeyboardState::setInstance(&keyboard);
    orvanetest::ModalAnswerer answerer;
    if (typed) {
        answerer.typeInto(QStringLiteral("lineEditUsername"), user, QStringLiteral("Privacy Mode"));
        answerer.typeInto(QStringLiteral("lineEditPassword"), password, QStringLiteral("Privacy Mode"));
        answerer.pressButton(QMessageBox::Ok, QStringLiteral("Privacy Mode"));
    } else {
        answerer.reject(QStringLiteral("Privacy Mode"));
    }
    action()->trigger();
    // The result is kept and checked only after the keyboard instance is reset. A failing QVERIFY
    // returns at once and would leave the global pointer on a destroyed local object.
    const bool done = answerer.waitDone();
    tq::KeyboardState::setInstance(nullptr);
    QVERIFY(done);
    QTRY_VERIFY(action()->isEnabled());
    orvanetest::settle();
    QCOMPARE(locked(kFirst), !typed);
    QCOMPARE(locked(kSecond), !typed);
    QCOMPARE(action()->isChecked(), !typed);
}

void TestPrivacyMode::doorStationQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cameraLocked");
    QTest::addColumn<bool>("doorStationLocked");
    // Yes to all locks both, no to all leaves out only the door station, and cancel stops the
    // whole run, so the ordinary camera stays open too.
    QTest::newRow("yes to all") << int(QMessageBox::YesToAll) << true << true;
    QTest::newRow("no to all") << int(QMessageBox::NoToAll) << true << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
}

void TestPrivacyMode::doorStationQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, cameraLocked);
    QFETCH(bool, doorStationLocked);
    const QString door = QStringLiteral("cam-03");
    orvanetest::addCameraLike("cam-03", orvanetest::demo::kSideDoor);
    // The stored answer covers the privacy dialog only; the question about the door station must
    // still come up.
    tq::AskOnceDialog::set(QLatin1String(tq::kPrivacyMode), 1);
    // The lists are written here and not through shownWindow(), because cam-03 takes the place of
    // cam-02.
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, { kFirst, door });
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, { kFirst, door });
    QVERIFY(m_fixture.createShownWindow());
    orvanetest::settle();

    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::StandardButton(answer), QStringLiteral("Privacy Mode"));
    action()->trigger();
    QVERIFY(answerer.waitDone());
    QTRY_VERIFY(action()->isEnabled());
    orvanetest::settle();
    QVERIFY2(answerer.answered().first().contains(QStringLiteral("door station")),
             qPrintable(answerer.answered().first()));
    QCOMPARE(locked(kFirst), cameraLocked);
    QCOMPARE(locked(door), doorStationLocked);
    // The check mark follows the main camera: after no to all it is on, although the door station
    // is not locked.
    QCOMPARE(action()->isChecked(), cameraLocked);
}

ORVANE_TEST_MAIN(TestPrivacyMode)
#include "tst_privacymode.moc"
