#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appscreens/NodeInquiryWindow.h"
#include "appsettings/ApplSettingsKeys.h"
#include "CameraPropertyIds.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewViews.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "guitools/UserManager.h"
#include "layoutengine/VideoElement.h"
#include "os/CameraAudio.h"
#include "planner/TqAlarmPlanner.h"
#include "planner/TqAlarmPlannerView.h"
#include "planner/TqCalendarDialog.h"
#include "deviceproperties/TimeTable.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "sim/SimCamera.h"
#include "sim/SimNetwork.h"
#include "support/FakeCameraAudio.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/PlannerSteps.h"
#include "support/SimFixture.h"
#include "support/WindowsUser.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "windows/LiveViewEvents.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;
using tq::CameraAudio;
using tq::sim::SimJournal;

namespace {

// What a user opens or switches on in the live-view window under an action
// of a higher row than the user logging on next.
enum Item {
    ePlanner,     // the Alarm Planner of Event Settings (92), a range drawn and not applied
    eObscured,    // Obscured Areas (189) armed on the Format bar
    eCustomSize,  // Custom Size (187), a rectangle drawn and not committed
    ePanorama,    // Panorama Installation (194): the camera in its configuration mode
    eCall,        // a call answered at a door station (Pick Up, 103): microphone and listening on
    eExplorer     // the explorer of the recorded events (Recordings..., 24)
};

const char kCamera[] = "cam-01";
const char kSecond[] = "cam-02";

// What reached the simulated cameras that changes them.
QStringList writes()
{
    static const QStringList kWrites = { "commitNode", "conciergeCommit", "patch", "reboot", "flash", "restore",
                                         "syncTime", "privacy", "recordingCommit", "door", "light", "micro" };
    QStringList found;
    for (const SimJournal::Entry& entry : SimJournal::instance().entries()) {
        if (kWrites.contains(entry.operation))
            found.append(QStringLiteral("%1 %2 %3").arg(entry.operation, entry.camera, entry.detail));
    }
    return found;
}

tq::PropertyMap* cameraProperties()
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    return config ? &config->properties() : nullptr;
}

QString optionOnCamera(quint32 id)
{
    const tq::PropertyMap* properties = cameraProperties();
    const auto* option =
        properties ? dynamic_cast<const tq::StringOptionsProperty*>(properties->property(id, 0)) : nullptr;
    return option ? option->value().getSelectedValue() : QString();
}

QString textOnCamera(quint32 id)
{
    const tq::PropertyMap* properties = cameraProperties();
    const auto* text = properties ? dynamic_cast<const tq::StringProperty*>(properties->property(id, 0)) : nullptr;
    return text ? text->value() : QString();
}

// The camera's obscured areas (either pair of ids a camera may have).
int areasOnCamera()
{
    const tq::PropertyMap* properties = cameraProperties();
    if (!properties)
        return -1;
    for (const quint32 id : { 0xc000000u, 0xc000001u }) {
        if (const auto* list = dynamic_cast<const tq::WindowListProperty*>(properties->property(id, 0)))
            return list->value().size();
    }
    return 0;
}

// The plan the camera holds (its time tables).
QString planOnCamera()
{
    const tq::PropertyMap* properties = cameraProperties();
    const auto* tables = properties ? dynamic_cast<const tq::TimeTableProperty*>(
                                          properties->property(CameraPropertyIds::kTimeTables, 0))
                                    : nullptr;
    QStringList names;
    if (tables) {
        for (const tq::TimeTable& table : tables->value())
            names << QStringLiteral("%1:%2").arg(table.name()).arg(table.entries().size());
    }
    return names.join(QLatin1Char(','));
}

// The user chooses the action: its tool button when one is shown, else
// its menu entry, which a greyed-out entry does not run.
void choose(OrvaneWindow* w, EApplAction action)
{
    if (QToolButton* button = w->toolButtonForAction(action)) {
        if (button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    if (w->getAction(action)->isEnabled())
        w->getAction(action)->trigger();
}

} // namespace

// A logon takes back what the new user may not use: a window, editor, mode
// or call that a higher user opened or switched on under an action ends
// when a user logs on whom the action's row does not admit, as if its user
// had closed or switched it off, without applying what was left unapplied;
// the new user's tries through it reach no camera; the higher user, logged
// on again, opens it as before.
class TestLiveViewLogon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void whatTheRowRefusesEnds_data();
    void whatTheRowRefusesEnds();

private:
    OrvaneWindow* windowFor(Item item);
    // File > Log On... with the user chosen in the logon dialog.
    void logOn(tq::EUserID user);
    // Opens the item as its user does; true when it is open (with an
    // unapplied edit where it takes one).
    bool open(OrvaneWindow* window, Item item);
    // The item is open (or switched on) now.
    bool isOpen(OrvaneWindow* window, Item item) const;
    // The lower user's try through what was open: nothing reaches a camera.
    void tryThrough(OrvaneWindow* window, Item item);

    LiveWindowFixture m_fixture;
    std::unique_ptr<tq::FakeCameraAudio> m_audio;
};

void TestLiveViewLogon::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestLiveViewLogon::cleanup()
{
    if (m_fixture.window())
        m_fixture.window()->userManager()->setUserID(tq::eAdministrator);
    m_fixture.deleteWindow();
    CameraAudio::setInstance(nullptr);
    m_audio.reset();
}

OrvaneWindow* TestLiveViewLogon::windowFor(Item item)
{
    m_fixture.deleteWindow();
    orvanetest::resetSimulation();
    m_fixture.reset();
    // A door station for the call (a second one to switch to), a plain
    // camera for the rest.
    const char* demo = item == eCall ? orvanetest::demo::kSideDoor
                       : item == ePanorama ? orvanetest::demo::kParking
                                           : orvanetest::demo::kGarden;
    orvanetest::addCameraLike(kCamera, demo);
    orvanetest::addCameraLike(kSecond, demo);
    if (item == ePanorama) {
        // A dual-lens panorama on a wall.
        const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(kCamera);
        camera->mounting = QVector<int>(camera->lensCount, tq::sim::SimCamera::eMountingWall);
    }
    if (item == eCustomSize) {
        auto* sizes = dynamic_cast<tq::StringOptionsProperty*>(
            cameraProperties()->property(CameraPropertyIds::kImageSize, 0));
        if (!sizes)
            return nullptr;
        sizes->value().setSelectedValue(QStringLiteral("1280x960"));
    }
    m_audio = std::make_unique<tq::FakeCameraAudio>();
    CameraAudio::setInstance(m_audio.get());
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, { kCamera, kSecond });
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, { kCamera, kSecond });
    OrvaneWindow* window = m_fixture.createShownWindow();
    if (!window)
        return nullptr;
    const auto ready = [window] {
        return LiveWindowFixture::setsRead(window, kCamera, tq::ePsConfigSets) && window->views().mainVideoElement()
               && window->views().mainVideoElement()->frameSize().isValid();
    };
    if (!QTest::qWaitFor(ready, 10000))
        return nullptr;
    orvanetest::settle();
    return window;
}

void TestLiveViewLogon::logOn(tq::EUserID user)
{
    OrvaneWindow* w = m_fixture.window();
    QVERIFY(orvanetest::logOnThroughTheWindow(*w, user));
    // The view is rebuilt and its cameras read anew after a logon.
    QTRY_VERIFY(LiveWindowFixture::setsRead(w, w->mainNode(), tq::ePsConfigSets));
    QTRY_VERIFY(w->views().mainVideoElement() && w->views().mainVideoElement()->frameSize().isValid());
    orvanetest::settle();
}

bool TestLiveViewLogon::isOpen(OrvaneWindow* w, Item item) const
{
    switch (item) {
    case ePlanner: {
        const TqAlarmPlanner* planner = w->findChild<LiveViewEvents*>()->planner();
        return planner && planner->dialog() && planner->dialog()->isVisible();
    }
    case eObscured:
        return w->actionChecked(tq::kActionObscuredAreas);
    case eCustomSize:
        return w->actionChecked(tq::kActionCustomSize);
    case ePanorama:
        return w->actionChecked(tq::kActionPanoramaInstallation) || w->views().mainNodePanoConfigActive();
    case eCall:
        return w->actionChecked(tq::kActionPickUp) || m_audio->isOpen(kCamera, CameraAudio::eInput)
               || m_audio->isOpen(kCamera, CameraAudio::eOutput);
    case eExplorer:
        return w->findChild<LiveViewEvents*>()->explorer() != nullptr;
    }
    return false;
}

bool TestLiveViewLogon::open(OrvaneWindow* w, Item item)
{
    tq::VideoElement* main = w->views().mainVideoElement();
    switch (item) {
    case ePlanner: {
        // Operation Mode > Alarm Planner, then Event Settings opens the
        // planner; a range drawn on its sheet is left unapplied.
        if (w->toolBarActionButton(tq::kActionOperationMode) != tq::kLookAlarmPlannerMode) {
            ModalAnswerer answerer;
            answerer.answer(
                [](QWidget* modal) {
                    QRadioButton* radio = modal->findChild<QRadioButton*>("timeTableModeRadioButton");
                    if (radio)
                        radio->setChecked(true);
                    return radio != nullptr;
                },
                "Operation Mode");
            answerer.pressButton(QMessageBox::Ok, "Operation Mode");
            w->getAction(tq::kActionOperationMode)->trigger();
            if (!answerer.waitDone() || !answerer.unexpected().isEmpty())
                return false;
            if (!QTest::qWaitFor(
                    [w] { return w->toolBarActionButton(tq::kActionOperationMode) == tq::kLookAlarmPlannerMode; },
                    10000))
                return false;
        }
        w->getAction(tq::kActionEventSettings)->trigger();
        TqAlarmPlanner* planner = w->findChild<LiveViewEvents*>()->planner();
        if (!planner || !QTest::qWaitForWindowExposed(planner->dialog()))
            return false;
        if (!QTest::qWaitFor([planner] { return planner->calendarView()->isEnabled(); }, 10000))
            return false;
        orvanetest::planner::drawRange(planner->calendarView(), 2, QTime(8, 0), 4, QTime(10, 0));
        return planner->isDirty();
    }
    case eObscured:
        w->getAction(tq::kActionFormat)->trigger();
        w->getAction(tq::kActionObscuredAreas)->trigger();
        return w->actionChecked(tq::kActionObscuredAreas) && main->editing;
    case eCustomSize: {
        w->getAction(tq::kActionFormat)->trigger();
        w->getAction(tq::kActionCustomSize)->trigger();
        const auto shown = [w] { return w->onScreenDisplay()->rect_controls(w).size() == 1; };
        if (!QTest::qWaitFor(shown, 10000)) {
            qWarning() << "no custom size editor" << w->actionChecked(tq::kActionCustomSize)
                       << w->actionChecked(tq::kActionFormat) << w->onScreenDisplay()->texts();
            return false;
        }
        tq::OnScreenControl* control = w->onScreenDisplay()->rect_controls(w).first();
        const QRect pane = main->framePane();
        const QRect drawn(pane.left() + pane.width() / 4, pane.top() + pane.height() / 4, pane.width() / 2,
                          pane.height() / 3);
        QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, drawn.topLeft());
        control->userDraw(drawn);
        QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, drawn.bottomRight());
        return !control->shape().isEmpty() && optionOnCamera(CameraPropertyIds::kImageSize) == "640x480";
    }
    case ePanorama:
        w->getAction(tq::kActionFormat)->trigger();
        if (!QTest::qWaitFor([w] { return w->actionEnabled(tq::kActionPanoramaInstallation); }, 5000))
            return false;
        w->getAction(tq::kActionPanoramaInstallation)->trigger();
        return QTest::qWaitFor([w] { return w->views().mainNodePanoConfigActive(); }, 10000)
               && w->actionChecked(tq::kActionPanoramaInstallation);
    case eCall:
        if (!QTest::qWaitFor([w] { return w->actionEnabled(tq::kActionPickUp); }, 5000))
            return false;
        w->getAction(tq::kActionPickUp)->trigger();
        return w->actionChecked(tq::kActionPickUp) && w->actionChecked(tq::kActionListen)
               && w->actionChecked(tq::kActionMicrophone) && m_audio->isOpen(kCamera, CameraAudio::eInput)
               && m_audio->isOpen(kCamera, CameraAudio::eOutput);
    case eExplorer:
        w->getAction(tq::kActionRecordings)->trigger();
        return w->findChild<LiveViewEvents*>()->explorer()
               && QTest::qWaitForWindowExposed(w->findChild<LiveViewEvents*>()->explorer());
    }
    return false;
}

void TestLiveViewLogon::tryThrough(OrvaneWindow* w, Item item)
{
    tq::VideoElement* main = w->views().mainVideoElement();
    const QRect pane = main->framePane();
    const QRect drawn(pane.left() + 40, pane.top() + 30, 120, 80);
    switch (item) {
    case ePlanner:
        choose(w, tq::kActionEventSettings);
        QVERIFY(!w->findChild<LiveViewEvents*>()->planner());
        break;
    case eObscured:
    case eCustomSize: {
        // A press, a drag and a double click on the picture draw nothing.
        QVERIFY(!main->editing);
        QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, drawn.topLeft());
        QTest::mouseMove(main, drawn.bottomRight());
        QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, drawn.bottomRight());
        QTest::mouseDClick(main, Qt::LeftButton, Qt::NoModifier, drawn.center());
        QVERIFY(w->onScreenDisplay()->rect_controls(w).isEmpty());
        const EApplAction editor = item == eObscured ? tq::kActionObscuredAreas : tq::kActionCustomSize;
        choose(w, editor);
        QVERIFY(!w->actionChecked(editor));
        QVERIFY(w->onScreenDisplay()->rect_controls(w).isEmpty());
        break;
    }
    case ePanorama:
        choose(w, tq::kActionPanoramaInstallation);
        QVERIFY(!w->actionChecked(tq::kActionPanoramaInstallation));
        QVERIFY(!w->views().mainNodePanoConfigActive());
        break;
    case eCall:
        // The next main camera is not listened to, and the call's buttons
        // open nothing.
        w->getAction(tq::kActionSwitchNodes)->trigger();
        QTRY_COMPARE(w->mainNode(), QString::fromLatin1(kSecond));
        orvanetest::settle();
        for (const EApplAction action : { tq::kActionPickUp, tq::kActionListen, tq::kActionMicrophone })
            choose(w, action);
        orvanetest::settle();
        QVERIFY(!w->actionChecked(tq::kActionListen));
        QCOMPARE(m_audio->openCameras(CameraAudio::eInput), QStringList());
        QCOMPARE(m_audio->openCameras(CameraAudio::eOutput), QStringList());
        break;
    case eExplorer:
        choose(w, tq::kActionRecordings);
        QVERIFY(!w->findChild<LiveViewEvents*>()->explorer());
        break;
    }
}

void TestLiveViewLogon::whatTheRowRefusesEnds_data()
{
    QTest::addColumn<int>("item");
    // The user who opens it (of its row or above), and who logs on next.
    QTest::addColumn<int>("opener");
    QTest::addColumn<int>("lower");
    QTest::newRow("alarm planner, to User") << int(ePlanner) << int(tq::eAdministrator) << int(tq::eUser);
    QTest::newRow("alarm planner, to Guest") << int(ePlanner) << int(tq::eOwner) << int(tq::eGuest);
    QTest::newRow("obscured areas, to User") << int(eObscured) << int(tq::eAdministrator) << int(tq::eUser);
    QTest::newRow("obscured areas, to Guest") << int(eObscured) << int(tq::eOwner) << int(tq::eGuest);
    QTest::newRow("custom size, to Guest") << int(eCustomSize) << int(tq::eUser) << int(tq::eGuest);
    QTest::newRow("panorama installation, to User") << int(ePanorama) << int(tq::eAdministrator) << int(tq::eUser);
    QTest::newRow("answered call, to Guest") << int(eCall) << int(tq::eUser) << int(tq::eGuest);
    QTest::newRow("explorer, to Guest") << int(eExplorer) << int(tq::eUser) << int(tq::eGuest);
}

void TestLiveViewLogon::whatTheRowRefusesEnds()
{
    QFETCH(int, item);
    QFETCH(int, opener);
    QFETCH(int, lower);
    OrvaneWindow* w = windowFor(Item(item));
    QVERIFY(w);
    if (opener != tq::eAdministrator)
        logOn(tq::EUserID(opener));
    QVERIFY(open(w, Item(item)));
    QVERIFY(isOpen(w, Item(item)));
    orvanetest::settle();
    // What the camera holds with the edit still unapplied.
    const QString plan = planOnCamera();
    const QString customSize = textOnCamera(CameraPropertyIds::kCustomSize);
    const int areas = areasOnCamera();
    SimJournal::instance().clear();

    logOn(tq::EUserID(lower));
    QTRY_VERIFY(!isOpen(w, Item(item)));
    // Nothing the higher user set up is stored into the camera at the logon.
    QCOMPARE(SimJournal::instance().details("flash", kCamera), QStringList());
    // Nothing left unapplied reached the camera at the logon: the plan is
    // not written, the drawing not committed (the camera only goes back to
    // the size it had before its editor opened).
    QCOMPARE(planOnCamera(), plan);
    QCOMPARE(areasOnCamera(), areas);
    QCOMPARE(textOnCamera(CameraPropertyIds::kCustomSize), customSize);
    if (item == eCustomSize) {
        QTRY_COMPARE(optionOnCamera(CameraPropertyIds::kImageSize), QStringLiteral("1280x960"));
        QTRY_COMPARE(w->views().mainVideoElement()->frameSize(), QSize(1280, 960));
    }
    if (item == eCall) {
        QVERIFY(!w->actionChecked(tq::kActionListen));
        QVERIFY(!w->actionChecked(tq::kActionMicrophone));
    }
    orvanetest::settle();
    SimJournal::instance().clear();

    tryThrough(w, Item(item));
    if (QTest::currentTestFailed())
        return;
    orvanetest::settle();
    QVERIFY2(writes().isEmpty(), qPrintable(writes().join(", ")));
    QCOMPARE(planOnCamera(), plan);
    QCOMPARE(areasOnCamera(), areas);
    QCOMPARE(textOnCamera(CameraPropertyIds::kCustomSize), customSize);

    // The higher user's road is there as before.
    logOn(tq::EUserID(opener));
    if (item == eCall) {
        w->getAction(tq::kActionSwitchNodes)->trigger();
        QTRY_COMPARE(w->mainNode(), QString::fromLatin1(kCamera));
    }
    QVERIFY(open(w, Item(item)));
}

ORVANE_TEST_MAIN(TestLiveViewLogon)
#include "tst_liveviewlogon.moc"
