#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/VideoElement.h"
#include "control/WindowSlotOwner.h"
#include "support/FakeSystemBeep.h"
#include "support/LiveWindowFixture.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "support/WindowsUser.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "windows/LiveViewMemoryButtons.h"
#include "windows/LiveViewNodes.h"
#include "windows/OrvaneWindow.h"

#include <QKeyEvent>
#include <QAbstractButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <QMenuBar>
#include <QTimer>

using orvanetest::LiveWindowFixture;

namespace {

constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Whether a view is stored for the camera at the settings entry.
bool viewStored(const QString& camera, int entry)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupVideoSources);
    settings.beginGroup(camera);
    settings.beginReadArray(tq::kPresetViews);
    settings.setArrayIndex(entry);
    const bool stored = settings.contains(tq::kSoftPTZ_Pan);
    settings.endArray();
    settings.endGroup();
    settings.endGroup();
    return stored;
}

} // namespace

// The live-view window as the user drives it: digits as memory buttons
// (short press recalls, holding stores), Escape leaving the large window
// states, a double click on a small image, and the sequencer.
class TestOrvaneWindowInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void digitKeys_data();
    void digitKeys();
    void digitKeysWithTimeStamps_data();
    void digitKeysWithTimeStamps();
    void digitKeysFollowTheUsersRows_data();
    void digitKeysFollowTheUsersRows();
    void escape_data();
    void escape();
    void doubleClickSwapsIntoMainImage();
    void sequencerSteps();
    void shownCameras();

private:
    // Presses and releases the digit key; held: the programming timer runs
    // out in between (its slot is run instead of waiting).
    void pressDigit(OrvaneWindow* window, Qt::Key key, bool held);

    LiveWindowFixture m_fixture;
    tq::FakeSystemBeep m_beep;
};

void TestOrvaneWindowInput::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    tq::SystemBeep::setInstance(&m_beep);
}

void TestOrvaneWindowInput::init()
{
    orvanetest::resetSimulation();
    m_fixture.reset();
    orvanetest::addSmallCamera("cam-01");
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 4));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, 4));
}

void TestOrvaneWindowInput::cleanupTestCase()
{
    m_fixture.deleteWindow();
    tq::SystemBeep::setInstance(nullptr);
}

void TestOrvaneWindowInput::pressDigit(OrvaneWindow* window, Qt::Key key, bool held)
{
    QTest::keyPress(window, key);
    QTimer* timer = window->windowTimer("memoryButtonTimer");
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    if (held)
        QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewMemoryButtons*>(), "memoryButtonProgrammed"));
    QTest::keyRelease(window, key);
    QVERIFY(!timer->isActive());
}

void TestOrvaneWindowInput::digitKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("entry");

    QTest::newRow("hold 3 stores view 3") << Qt::Key_3 << false << true << "View 3 stored!" << 1 << 2;
    QTest::newRow("hold 0 stores view 10") << Qt::Key_0 << false << true << "View 10 stored!" << 1 << 9;
    QTest::newRow("short 3 recalls view 3") << Qt::Key_3 << true << false << "Load view 3!" << 0 << 2;
}

void TestOrvaneWindowInput::digitKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, storedBefore);
    QFETCH(bool, held);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    QFETCH(int, entry);

    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    QCOMPARE(window->currentView(), int(LiveViewShared::eDefaultView));
    const QString camera = window->mainNode();
    QCOMPARE(camera, QStringLiteral("cam-01"));
    // The presets action is enabled once the camera's properties arrived,
    // which the window's baseline of the actions does not wait for.
    window->setActionEnabled(tq::kActionPresets, true);
    if (storedBefore)
        pressDigit(window, key, true);
    QCOMPARE(viewStored(camera, entry), storedBefore);
    const int beepsBefore = m_beep.beeps();
    window->onScreenDisplay()->clear();
    pressDigit(window, key, held);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(window->onScreenDisplay()->texts().contains(text),
             qPrintable(window->onScreenDisplay()->texts().join('|')));
    QCOMPARE(m_beep.beeps() - beepsBefore, beeps);
    // The release after storing recalls nothing.
    QCOMPARE(window->onScreenDisplay()->texts().filter("Load view").isEmpty(), held);
    QVERIFY(viewStored(camera, entry));
    // Only the button's own entry.
    QVERIFY(!viewStored(camera, entry == 2 ? 3 : 2));
}

void TestOrvaneWindowInput::digitKeysWithTimeStamps_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("text");

    QTest::newRow("held, repeats unmarked: stored, nothing recalled") << true << "View 3 stored!";
    QTest::newRow("short press: recalls") << false << "Load view 3!";
}

// Key events as X11 delivers them, with the server's time stamps. A held
// key repeats as a release and a press with one time stamp, which the
// toolkit does not always mark as repeats: the view is stored after two
// seconds all the same, nothing is recalled and no box asks.
void TestOrvaneWindowInput::digitKeysWithTimeStamps()
{
    QFETCH(bool, held);
    QFETCH(QString, text);

    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    const QString camera = window->mainNode();
    window->setActionEnabled(tq::kActionPresets, true);
    if (!held)
        pressDigit(window, Qt::Key_3, true);
    QCOMPARE(viewStored(camera, 2), !held);
    window->onScreenDisplay()->clear();
    const int beepsBefore = m_beep.beeps();
    orvanetest::ModalAnswerer answerer;
    orvanetest::LogCapture log(1);
    const auto releasesRun = [&log] {
        return log.messages(1).filter(QStringLiteral("OrvaneWindow::memoryButtonReleased")).size();
    };

    ulong time = 100000;
    const auto send = [window](QEvent::Type type, ulong timestamp) {
        QKeyEvent event(type, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
        event.setTimestamp(timestamp);
        QCoreApplication::sendEvent(window, &event);
    };
    send(QEvent::KeyPress, time);
    if (held) {
        // The server's repeats, until the view is stored or a box asks
        // (the key is let go then).
        QTimer repeats;
        repeats.setInterval(33);
        connect(&repeats, &QTimer::timeout, this, [&] {
            time += 33;
            send(QEvent::KeyRelease, time);
            if (!answerer.unexpected().isEmpty()) {
                repeats.stop();
                return;
            }
            send(QEvent::KeyPress, time);
        });
        repeats.start();
        QTRY_VERIFY_WITH_TIMEOUT(viewStored(camera, 2), 10000);
        repeats.stop();
    }
    send(QEvent::KeyRelease, time + 80);
    QTRY_COMPARE(releasesRun(), 1);
    QTRY_VERIFY2(window->onScreenDisplay()->texts().contains(text),
                 qPrintable(window->onScreenDisplay()->texts().join('|')));
    QCOMPARE(window->onScreenDisplay()->texts().filter("Load view").isEmpty(), held);
    QCOMPARE(m_beep.beeps() - beepsBefore, held ? 1 : 0);
    QVERIFY(!window->windowTimer("memoryButtonTimer")->isActive());
    QCOMPARE(answerer.unexpected(), QStringList());
}

void TestOrvaneWindowInput::digitKeysFollowTheUsersRows_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<bool>("held");
    // What the main image says after the release (empty: nothing).
    QTest::addColumn<QString>("text");
    // The hint for a button without a view: its informative text, or
    // "none" when no hint shows.
    QTest::addColumn<QString>("hint");

    const QString howToStore =
        QStringLiteral("In order to store a PTZ view hold the button pressed for longer than 2 seconds.");
    // Recalling is Presets' (the User's), storing is Storing Views' (the
    // Owner's).
    QTest::newRow("User: a short press recalls") << int(tq::eUser) << true << false << "Load view 3!" << "none";
    QTest::newRow("User: holding stores nothing") << int(tq::eUser) << false << true << "" << "none";
    QTest::newRow("User: no view, not told how to store") << int(tq::eUser) << false << false << "" << "";
    QTest::newRow("Owner: holding stores") << int(tq::eOwner) << false << true << "View 3 stored!" << "none";
    QTest::newRow("Owner: no view, told how to store") << int(tq::eOwner) << false << false << "" << howToStore;
    QTest::newRow("Guest: a digit recalls nothing") << int(tq::eGuest) << true << false << "" << "none";
}

// The digit keys as the user logged on now may use them: a short press
// recalls for whoever Presets admits, holding stores only where Storing
// Views admits, and the hint of a button without a view tells how to store
// only to a user who may.
void TestOrvaneWindowInput::digitKeysFollowTheUsersRows()
{
    QFETCH(int, user);
    QFETCH(bool, storedBefore);
    QFETCH(bool, held);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    const QString camera = window->mainNode();
    window->setActionEnabled(tq::kActionPresets, true);
    // The Administrator of the fixture stores the view.
    if (storedBefore)
        pressDigit(window, Qt::Key_3, true);
    QVERIFY(orvanetest::logOnThroughTheWindow(*window, tq::EUserID(user)));
    // The view is reloaded after the logon: its camera's sets arrive.
    QTRY_VERIFY(LiveWindowFixture::setsRead(window, camera, tq::ePsConfigSets));
    orvanetest::settle();
    window->setActionEnabled(tq::kActionPresets, true);
    QCOMPARE(window->actionEnabled(tq::kActionPresets), user >= int(tq::eUser));
    window->onScreenDisplay()->clear();

    orvanetest::ModalAnswerer answerer;
    QString shownHint = QStringLiteral("none");
    if (hint != QLatin1String("none")) {
        answerer.answer(
            [&shownHint](QWidget* modal) {
                QMessageBox* box = qobject_cast<QMessageBox*>(modal);
                if (!box || box->text() != QLatin1String("There is yet no PTZ view stored for this button."))
                    return false;
                shownHint = box->informativeText();
                box->button(QMessageBox::Ok)->click();
                return true;
            },
            QStringLiteral("PTZ Views"));
    }
    QTest::keyPress(window, Qt::Key_3);
    QTimer* timer = window->windowTimer("memoryButtonTimer");
    QVERIFY(timer);
    // Holding: the programming timer runs out while the key is down.
    if (held)
        QTRY_VERIFY(!timer->isActive());
    QTest::keyRelease(window, Qt::Key_3);
    if (hint != QLatin1String("none"))
        QVERIFY(answerer.waitDone());
    orvanetest::settle();
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(shownHint, hint);
    const QStringList texts = window->onScreenDisplay()->texts();
    QCOMPARE(texts.filter(QRegularExpression("stored!|Load view")), text.isEmpty() ? QStringList() : QStringList{ text });
    QCOMPARE(viewStored(camera, 2), storedBefore || (held && !text.isEmpty()));
}

void TestOrvaneWindowInput::escape_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<Qt::WindowStates>("before");

    QTest::newRow("normal stays") << QString() << Qt::WindowStates();
    QTest::newRow("full screen left") << "fullScreen" << Qt::WindowStates(Qt::WindowFullScreen);
    QTest::newRow("maximised left") << "maxScreen" << Qt::WindowStates(Qt::WindowMaximized);
}

void TestOrvaneWindowInput::escape()
{
    QFETCH(QString, slot);
    QFETCH(Qt::WindowStates, before);

    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    if (!slot.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(windowSlotOwner(window, (slot + "()").toLatin1().constData()),
                                          slot.toLatin1().constData()));
    QCOMPARE(window->windowState() & kLargeStates, before);

    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(window->windowState() & kLargeStates, Qt::WindowStates());
    QVERIFY(!window->actionChecked(tq::kActionFullScreen));
    QVERIFY(!window->actionChecked(tq::kActionMaxScreen));
    QVERIFY(!window->menuBar()->isHidden());
}

// A double click on a small image of the Default View makes its camera the
// main camera: the two change places.
void TestOrvaneWindowInput::doubleClickSwapsIntoMainImage()
{
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    QCOMPARE(window->viewRecord(0).nodes, LiveWindowFixture::cameraIds(1, 4));
    tq::VideoElement* small = window->viewRecord(0).elements.value(2);
    QVERIFY(small);
    QCOMPARE(small->getNodeID(), LiveWindowFixture::cameraId(3));

    QTest::mouseDClick(small, Qt::LeftButton);
    const tq::NodeIDList swapped = { "cam-03", "cam-02", "cam-01", "cam-04" };
    QTRY_COMPARE(window->viewRecord(0).nodes, swapped);
    QCOMPARE(window->viewRecord(1).nodes, swapped);
    QCOMPARE(window->mainNode(), QStringLiteral("cam-03"));
    QCOMPARE(window->viewRecord(0).elements.first()->getNodeID(), QStringLiteral("cam-03"));
}

// Action 85 runs the sequencer; its timer's slot steps the cameras.
void TestOrvaneWindowInput::sequencerSteps()
{
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    window->getAction(tq::kActionSequencer)->trigger();
    QVERIFY(window->actionChecked(tq::kActionSequencer));
    QTimer* timer = window->windowTimer("sequencerTimer");
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);

    // Preparing the next camera, then the step. The next camera is shown
    // already: no element starts it a second time.
    QVERIFY(window->views().nodeShown(QStringLiteral("cam-02")));
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewNodes*>(), "sequenceNodes"));
    QCOMPARE(timer->interval(), 2000);
    for (const tq::VideoElement* element : window->viewRecord(0).elements) {
        const QStringList prepared = element->journal().filter(QStringLiteral("startPrepareViewing("));
        QVERIFY2(prepared.isEmpty(), qPrintable(prepared.join('|')));
    }
    QCOMPARE(window->mainNode(), QStringLiteral("cam-01"));
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewNodes*>(), "sequenceNodes"));
    QCOMPARE(window->mainNode(), QStringLiteral("cam-02"));
    QCOMPARE(window->viewRecord(0).nodes, (tq::NodeIDList{ "cam-02", "cam-03", "cam-04", "cam-01" }));
    QVERIFY(timer->isActive());

    window->getAction(tq::kActionSequencer)->trigger();
    QVERIFY(!timer->isActive());
}

// The cameras the current view shows: the Default View's four, not a camera
// in use elsewhere; an empty list counts as shown.
void TestOrvaneWindowInput::shownCameras()
{
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 6));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    QVERIFY(window->views().nodeShown("cam-01"));
    QVERIFY(window->views().nodeShown("cam-04"));
    QVERIFY(!window->views().nodeShown("cam-05"));
    QVERIFY(window->views().allNodesShown(LiveWindowFixture::cameraIds(1, 4)));
    QVERIFY(!window->views().allNodesShown(LiveWindowFixture::cameraIds(3, 3)));
    QVERIFY(window->views().allNodesShown(tq::NodeIDList()));
}

ORVANE_TEST_MAIN(TestOrvaneWindowInput)
#include "tst_orvanewindowinput.moc"
