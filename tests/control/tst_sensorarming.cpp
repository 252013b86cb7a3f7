#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModeProperties.h"
#include "menuhandler/MenuHandler.h"
#include "clipplayer/PlayerAggregate.h"
#include "guitools/Language.h"
#include "deviceproperties/Properties.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimEvents.h"
#include "sim/SimJournal.h"
#include "support/LiveWindowFixture.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "control/LiveViewControlModes.h"
#include "windows/OrvaneWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QStatusBar>

using orvanetest::LiveWindowFixture;
using tq::ControlModeProperties;
using tq::sim::SimJournal;

namespace {

const char kCamera[] = "cam-01";
// What a commit of a sensor sends: the event sets, then set 2 (a door
// station has the passive infrared's and its events' sets besides).
const char kArmingCommit[] = "sets=25,26,27,29,30,2;flag=1";
const char kDoorArmingCommit[] = "sets=25,26,27,28,29,30,31,2;flag=1";

// The value of a text option on the camera itself (what it took), and in
// the window's session of it.
QString onCamera(quint32 id, int lens = 0)
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    const auto* option =
        config ? dynamic_cast<const tq::StringOptionsProperty*>(config->properties().property(id, lens)) : nullptr;
    return option ? option->value().getSelectedValue() : QStringLiteral("<none>");
}

QString inSession(OrvaneWindow* window, quint32 id, int lens = 0)
{
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    const auto* option = session ? session->property<tq::StringOptionsProperty>(id, lens) : nullptr;
    return option ? option->value().getSelectedValue() : QStringLiteral("<none>");
}

} // namespace

// Arming and disarming the sensors of the Event bar on a simulated main
// camera: the text on the image, the camera's property changed and
// committed with the event sets before set 2, the check mark kept once the
// camera reported the commit, and the camera's events starting and
// stopping.
class TestSensorArming : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void sensorSwitches_data();
    void sensorSwitches();
    void statusLineFollowsTheClick();
    void statusTipsInTheUsersLanguage_data();
    void statusTipsInTheUsersLanguage();
    void armedCameraRaisesEventsUntilDisarmed_data();
    void armedCameraRaisesEventsUntilDisarmed();
    void menuEntryChoosesTheMode();
    void currentModesOfTheOtherFamilies();
    void doorStationCarriesItsEvents();
    void otherLensKeepsIlluminationChecked();
    void playerModesStayInThePlayer();
    void eventBarPictures();

private:
    OrvaneWindow* windowWith(const char* demoId);
    // Triggers the action as a click on its button does; waits until the
    // window committed to the camera.
    bool click(OrvaneWindow* window, EApplAction action);

    LiveWindowFixture m_fixture;
};

void TestSensorArming::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestSensorArming::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

OrvaneWindow* TestSensorArming::windowWith(const char* demoId)
{
    OrvaneWindow* window = m_fixture.createWindowWithCameraLike(kCamera, demoId);
    if (!window)
        return nullptr;
    // The Event bar follows the camera once its sets are read; a change is
    // made only after the whole read, which would otherwise overwrite it.
    const auto allRead = [window] { return LiveWindowFixture::setsRead(window, kCamera, tq::ePsEventConfig5); };
    if (!QTest::qWaitFor(allRead) || !window->actionEnabled(tq::kActionVideoMotion) || !window->actionEnabled(tq::kActionRecording))
        return nullptr;
    SimJournal::instance().clear();
    return window;
}

bool TestSensorArming::click(OrvaneWindow* window, EApplAction action)
{
    const int before = SimJournal::instance().details("commitNode", kCamera).size();
    window->getAction(action)->trigger();
    return QTest::qWaitFor([&] { return SimJournal::instance().details("commitNode", kCamera).size() > before; });
}

// Each switch of the Event bar, on and off.
void TestSensorArming::sensorSwitches_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("action");
    QTest::addColumn<quint32>("property");
    QTest::addColumn<QString>("valueOn");
    QTest::addColumn<QString>("valueOff");
    QTest::addColumn<QString>("textOn");
    QTest::addColumn<QString>("textOff");
    // The status bar's line for the button while on and while off.
    QTest::addColumn<QString>("tipOn");
    QTest::addColumn<QString>("tipOff");
    const QString garden = orvanetest::demo::kGarden;
    const QString door = orvanetest::demo::kSideDoor; // passive infrared: door stations only
    QTest::newRow("video motion") << garden << kArmingCommit << int(tq::kActionVideoMotion)
                                  << ControlModeProperties::kVideoMotion
                                  << "preset0" << "off" << "Video motion detection activated!"
                                  << "Video motion detection deactivated!"
                                  << "Video motion detection: Whole Image" << "Video motion detection: Off";
    QTest::newRow("passive infrared") << door << kDoorArmingCommit << int(tq::kActionPIR)
                                      << ControlModeProperties::kPIR << "low"
                                      << "off" << "PIR detection activated!" << "PIR detection deactivated!"
                                      << "Passive infrared sensor: Low Sensitivity" << "Passive infrared sensor: Off";
    QTest::newRow("noise") << garden << kArmingCommit << int(tq::kActionNoise) << ControlModeProperties::kNoise
                           << "low" << "off"
                           << "Noise detection activated!" << "Noise detection deactivated!"
                           << "Noise detection: Low Sensitivity" << "Noise detection: Off";
    QTest::newRow("signal input") << garden << kArmingCommit << int(tq::kActionSignalInput)
                                  << ControlModeProperties::kSignalInput
                                  << "closed" << "off" << "Signal input detection activated!"
                                  << "Signal input detection deactivated!" << "Signal input: Contact Closed"
                                  << "Signal input: Off";
    QTest::newRow("temperature") << garden << kArmingCommit << int(tq::kActionTemperature)
                                 << ControlModeProperties::kTemperature << "above"
                                 << "off" << "Temperature detection activated!"
                                 << "Temperature detection deactivated!"
                                 << "Temperature sensor: Above the Limit" << "Temperature sensor: Off";
    QTest::newRow("illumination") << garden << kArmingCommit << int(tq::kActionIllumination)
                                  << ControlModeProperties::kIllumination
                                  << "dark" << "off" << "Illumination detection activated!"
                                  << "Illumination detection deactivated!"
                                  << "Illumination sensor: Getting Dark" << "Illumination sensor: Off";
    // The recording switch is on when the camera leaves the factory: off
    // first, then on again.
    QTest::newRow("recording") << garden << kArmingCommit << int(tq::kActionRecording)
                               << ControlModeProperties::kRecordingSwitch
                               << "enable" << "disable" << "Recording activated!" << "Recording deactivated!"
                               << "Recording of the camera: Continuous, 1 Frame per Second" << "Recording of the camera: Off";
}

void TestSensorArming::sensorSwitches()
{
    QFETCH(QString, camera);
    QFETCH(QString, commit);
    QFETCH(int, action);
    QFETCH(quint32, property);
    QFETCH(QString, valueOn);
    QFETCH(QString, valueOff);
    QFETCH(QString, textOn);
    QFETCH(QString, textOff);
    QFETCH(QString, tipOn);
    QFETCH(QString, tipOff);
    OrvaneWindow* window = windowWith(qPrintable(camera));
    QVERIFY(window);
    const bool startsOn = window->actionChecked(action);
    QCOMPARE(startsOn, action == tq::kActionRecording);

    for (const bool on : { !startsOn, startsOn }) {
        SimJournal::instance().clear();
        QVERIFY(click(window, action));
        QVERIFY(window->onScreenDisplay()->texts().contains(on ? textOn : textOff));
        QCOMPARE(inSession(window, property), on ? valueOn : valueOff);
        QCOMPARE(SimJournal::instance().details("commitNode", kCamera), QStringList{ commit });
        QTRY_COMPARE(onCamera(property), on ? valueOn : valueOff);
        // The camera's report refreshes the bar: the mark and the status
        // line stay as the camera has it.
        QCOMPARE(window->actionChecked(action), on);
        QCOMPARE(window->getAction(action)->statusTip(), on ? tipOn : tipOff);
        window->findChild<LiveViewControlModes*>()->setupEventMenus(kCamera);
        QCOMPARE(window->actionChecked(action), on);
        QCOMPARE(window->getAction(action)->statusTip(), on ? tipOn : tipOff);
    }
}

// The pointer rests on the video-motion button while the user clicks it:
// the status bar's line changes with the camera's state.
void TestSensorArming::statusLineFollowsTheClick()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    window->getAction(tq::kActionEventSettings)->trigger(); // the Event bar
    auto* button = qobject_cast<QAbstractButton*>(window->widgetForAction(tq::kActionVideoMotion));
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible());
    QTest::mouseMove(button, QPoint(button->width() / 2, button->height() / 3));
    QTRY_COMPARE(window->statusBar()->currentMessage(), QStringLiteral("Video motion detection: Off"));
    const int before = SimJournal::instance().details("commitNode", kCamera).size();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(button->width() / 2, button->height() / 3));
    QTRY_VERIFY(SimJournal::instance().details("commitNode", kCamera).size() > before);
    QTRY_COMPARE(onCamera(ControlModeProperties::kVideoMotion), QStringLiteral("preset0"));
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Video motion detection: Whole Image"));
    window->findChild<LiveViewControlModes*>()->setupEventMenus(kCamera);
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Video motion detection: Whole Image"));
}

void TestSensorArming::statusTipsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("tipOn");
    QTest::addColumn<QString>("tipOff");
    QTest::newRow("German, video motion") << "de" << 163 << "Video-Bewegungserkennung: Ganzes Bild"
                                          << "Video-Bewegungserkennung: Aus";
    QTest::newRow("German, noise") << "de" << 166 << "Geräuscherkennung: Niedrige Empfindlichkeit"
                                   << "Geräuscherkennung: Aus";
    QTest::newRow("French, video motion") << "fr" << 163 << "Détection de mouvement vidéo: Image entière"
                                          << "Détection de mouvement vidéo: Désactivé";
    QTest::newRow("French, illumination") << "fr" << 169 << "Capteur de luminosité: Tombée de la nuit"
                                          << "Capteur de luminosité: Désactivé";
}

// The status line of a switch reads in the user's language, as in English.
void TestSensorArming::statusTipsInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, action);
    QFETCH(QString, tipOn);
    QFETCH(QString, tipOff);
    tq::Language language{ QLocale(locale) };
    language << QStringLiteral("Orvane");
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    QVERIFY(click(window, action));
    QTRY_COMPARE(window->getAction(action)->statusTip(), tipOn);
    QVERIFY(click(window, action));
    QTRY_COMPARE(window->getAction(action)->statusTip(), tipOff);
}

// An armed sensor raises the camera's events; disarmed, it raises none.
void TestSensorArming::armedCameraRaisesEventsUntilDisarmed_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("reading");
    const QString garden = orvanetest::demo::kGarden;
    QTest::newRow("video motion") << garden << int(tq::kActionVideoMotion) << int(tq::sim::SimEvent::eMotion) << 0;
    QTest::newRow("passive infrared") << QString(orvanetest::demo::kSideDoor) << int(tq::kActionPIR)
                                      << int(tq::sim::SimEvent::ePIR) << 0;
    QTest::newRow("signal input") << garden << int(tq::kActionSignalInput) << int(tq::sim::SimEvent::eInput) << 0;
    // Readings past what the switched-on mode listens for: loud, hot, dark.
    QTest::newRow("noise") << garden << int(tq::kActionNoise) << int(tq::sim::SimEvent::eNoise) << 90;
    QTest::newRow("temperature") << garden << int(tq::kActionTemperature) << int(tq::sim::SimEvent::eTemperature) << 50;
    QTest::newRow("illumination") << garden << int(tq::kActionIllumination) << int(tq::sim::SimEvent::eIllumination)
                                  << 3;
}

void TestSensorArming::armedCameraRaisesEventsUntilDisarmed()
{
    QFETCH(QString, camera);
    QFETCH(int, action);
    QFETCH(int, kind);
    QFETCH(int, reading);
    OrvaneWindow* window = windowWith(qPrintable(camera));
    QVERIFY(window);
    tq::sim::SimEvents* events = tq::sim::SimEvents::instance();
    const auto eventKind = tq::sim::SimEvent::EKind(kind);
    const tq::sim::SimEvent event = tq::sim::SimEvent::isReading(eventKind)
        ? tq::sim::SimEvent::reading(eventKind, reading)
        : tq::sim::SimEvent(eventKind);
    QVERIFY(!events->raise(kCamera, event));
    QVERIFY(click(window, action));
    QTRY_VERIFY(events->raise(kCamera, event));
    QVERIFY(click(window, action));
    QTRY_VERIFY(!events->raise(kCamera, event));
}

// A mode chosen from a sensor's menu is applied and committed as it is.
void TestSensorArming::menuEntryChoosesTheMode()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    QAction* high = window->menuAction(109); // noise, high sensitivity
    QVERIFY(high);
    high->trigger();
    QTRY_COMPARE(onCamera(ControlModeProperties::kNoise), QStringLiteral("high"));
    QCOMPARE(SimJournal::instance().details("commitNode", kCamera), QStringList{ kArmingCommit });
    QVERIFY(window->actionChecked(tq::kActionNoise));
    QVERIFY(window->menuActionChecked(109));
}

// The other families' modes go with every change; a start event being
// switched on comes first, one being switched off is left out.
void TestSensorArming::currentModesOfTheOtherFamilies()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    QVERIFY(click(window, 163)); // video motion, first preset: 86
    const QList<EControlMode> on = window->findChild<LiveViewControlModes*>()->currentControlModes(108, nullptr); // noise medium
    QCOMPARE(on, (QList<EControlMode>{ 108, 86, 120, 126, 112 }));
    const bool off = false;
    QCOMPARE(window->findChild<LiveViewControlModes*>()->currentControlModes(108, &off), (QList<EControlMode>{ 86, 120, 126, 112 }));
    // The family being changed is left out of the list; the camera has no
    // passive infrared.
    QCOMPARE(window->findChild<LiveViewControlModes*>()->currentControlModes(84, nullptr), (QList<EControlMode>{ 106, 120, 126, 112 }));
    QVERIFY(!window->actionEnabled(tq::kActionPIR));
}

// A door station carries its events instead of the signal input, but not
// the event being changed.
void TestSensorArming::doorStationCarriesItsEvents()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kSideDoor);
    QVERIFY(window);
    QAction* bell1 = window->menuAction(141);
    QVERIFY(bell1);
    bell1->trigger();
    QTRY_VERIFY(window->actionChecked(tq::kActionIntercom));
    const QList<EControlMode> modes = window->findChild<LiveViewControlModes*>()->currentControlModes(102, nullptr);
    QVERIFY(modes.contains(141));
    QVERIFY(!modes.contains(112));
    QVERIFY(!window->findChild<LiveViewControlModes*>()->currentControlModes(141, nullptr).mid(1).contains(141));
    // Unchecking the last door-station event unchecks the action.
    bell1->trigger();
    QTRY_VERIFY(!window->actionChecked(tq::kActionIntercom));
}

// On a dual-lens camera the illumination action stays checked while the
// other lens is lit.
void TestSensorArming::otherLensKeepsIlluminationChecked()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    QCOMPARE(window->findChild<LiveViewControlModes*>()->eyeControlModeMenus(tq::kActionIllumination).size(), 2);
    window->findChild<LiveViewControlModes*>()->applyControlMode(138, true); // lens 2 getting bright
    QTRY_COMPARE(onCamera(ControlModeProperties::kIllumination, 1), QStringLiteral("bright"));
    QVERIFY(window->actionChecked(tq::kActionIllumination));
    window->findChild<LiveViewControlModes*>()->applyControlMode(131, true); // lens 1 off
    QVERIFY(window->actionChecked(tq::kActionIllumination));
    window->findChild<LiveViewControlModes*>()->applyControlMode(136, true); // lens 2 off
    QVERIFY(!window->actionChecked(tq::kActionIllumination));
    QTRY_COMPARE(onCamera(ControlModeProperties::kIllumination, 1), QStringLiteral("off"));
}

// A mode of the player's menus is the player's: nothing goes to the
// camera.
void TestSensorArming::playerModesStayInThePlayer()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    window->findChild<LiveViewControlModes*>()->applyControlMode(64, true); // events only
    QCOMPARE(window->playerAggregate().playbackParams().storyMode(), tq::eStoryEvents);
    window->findChild<LiveViewControlModes*>()->applyControlMode(181, true); // double speed
    window->findChild<LiveViewControlModes*>()->applyControlMode(62, true);  // all events
    window->findChild<LiveViewControlModes*>()->applyControlMode(66, true);  // continuous
    QCOMPARE(window->playerAggregate().playbackParams().storyMode(), tq::eStoryAll);
    QTest::qWait(50);
    QVERIFY(SimJournal::instance().details("commitNode", kCamera).isEmpty());
}

// The Event bar with an armed sensor and two of its menus, for looking at
// by eye (ORVANE_SHOTS names the folder; nothing is written otherwise).
void TestSensorArming::eventBarPictures()
{
    if (qEnvironmentVariableIsEmpty("ORVANE_SHOTS"))
        QSKIP("ORVANE_SHOTS not set");
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    window->actions().setToolBarContext(2);
    QVERIFY(click(window, 163));
    window->findChild<LiveViewControlModes*>()->applyControlMode(137, true); // lens 2 getting dark
    QTRY_VERIFY(window->actionChecked(tq::kActionIllumination));
    orvanetest::saveShot(window, QStringLiteral("event-bar.png"));
    for (const EApplAction action : { tq::kActionVideoMotion, tq::kActionIllumination }) {
        window->showActionMenu(action);
        QMenu* menu = window->toolButtonMenu(action);
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        if (action == tq::kActionIllumination) {
            // The lens sub-menus: the second lens's entries.
            QMenu* lens = menu->findChild<QMenu*>(QStringLiteral("lens1"));
            QVERIFY(lens);
            lens->popup(menu->geometry().topRight());
            QTRY_VERIFY(lens->isVisible());
            orvanetest::saveShot(lens, QStringLiteral("event-menu-169-lens2.png"));
            lens->hide();
        }
        orvanetest::saveShot(menu, QStringLiteral("event-menu-%1.png").arg(action));
        menu->hide();
    }
}

ORVANE_TEST_MAIN(TestSensorArming)
#include "tst_sensorarming.moc"
