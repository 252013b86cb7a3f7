#include "support/CameraLogins.h"
#include "support/TestEnvironment.h"

#include "sessionwindow/SessionWindow.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "eventstore/EventDB.h"
#include "eventstore/EventDispatcher.h"
#include "os/Clock.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimEvents.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "sim/SimNetworkFile.h"
#include "sim/SimRecorder.h"
#include "sim/SimScene.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"

#include <QDir>

#include <memory>

using tq::EventDB;
using tq::sim::SimEvent;
using tq::sim::SimEvents;
using tq::sim::SimJournal;
using tq::sim::SimRecording;
using namespace orvanetest::demo;
using orvanetest::resetSimulation;

namespace {

const quint32 kArming = 0x7002000;
const quint32 kRecordingSwitch = 0x7002002;
const quint32 kRecordingMode = 0x7002005;
const quint32 kMicrophone = 0x600C001;

// The set a property is committed with.
tq::EPropertySet setOfId(quint32 id)
{
    return tq::PropertyID(id).propertySet();
}

// A session window that observes the camera, listens for its notifications
// and has read its property sets, as the live view holds a camera.
struct Client
{
    explicit Client(const QString& camera)
        : camera(camera)
    {
        window.observeNodes({ camera }, true);
        listening = window.openHTTPServer(0);
        window.retrieveNode(camera, false);
    }

    // Every set read.
    bool ready()
    {
        const boost::shared_ptr<tq::INodeConfigSession> session = window.getConfigSession(camera);
        return session && session->propertySetStatus(tq::ePsRetrieveComplete) == tq::eArcReady;
    }

    // Changes the property in the camera's session and commits its set,
    // as a control of the live view does; true once the camera has it.
    bool commit(tq::EPropertySet set, quint32 id, const QString& value)
    {
        orvanetest::LogCapture log(2);
        if (!window.setProperty(camera, set, tq::PropertyID(id), value, true)) {
            qWarning("%s", qPrintable(log.lines().join("\n")));
            return false;
        }
        for (int i = 0; i < 100 && cameraValue(id) != value; ++i)
            QTest::qWait(5);
        return cameraValue(id) == value;
    }

    QString cameraValue(quint32 id) const
    {
        const tq::Property* property = tq::sim::SimCameraConfig::of(camera)->properties().property(id);
        if (const auto* options = dynamic_cast<const tq::StringOptionsProperty*>(property))
            return options->value().getSelectedValue();
        if (const auto* text = dynamic_cast<const tq::StringProperty*>(property))
            return text->value();
        if (const auto* numbers = dynamic_cast<const tq::LongOptionsProperty*>(property))
            return QString::number(numbers->value().getSelectedValue());
        return QString();
    }

    QString camera;
    tq::SessionWindow window;
    bool listening = false;
};

tq::EPropertySet setOf(SimEvent::EKind kind)
{
    return SimEvents::sensorOf(kind).set;
}

} // namespace

// What the simulated cameras do with what the live view commits to them:
// every sensor of the Event bar raises events while armed and none once
// disarmed, readings meet a sensor's condition or not, the notification
// actions of an event set place calls and send e-mails, and the recording
// mode and switch decide what the card records.
class TestSimSensors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void armedSensorRaisesUntilDisarmed_data();
    void armedSensorRaisesUntilDisarmed();
    void readingMeetsTheSensorsCondition_data();
    void readingMeetsTheSensorsCondition();
    void microphoneHearsTheCamerasNoise();
    void videoMotionOnlyInItsWindows();
    void scriptedReadingsAreRaised();
    void unarmedScriptsWaitWithoutCallsUntilArmed();
    void readingsInTheFileAreChecked_data();
    void readingsInTheFileAreChecked();
    void notificationActionsArePlaced();
    void recordingFollowsModeAndSwitch();

private:
    EventDB* store() const { return EventDB::instance(EventDB::eQuery, QString()); }
    bool loadFile(const QByteArray& text);

    std::unique_ptr<tq::FakeClock> m_clock;
};

void TestSimSensors::init()
{
    // The clock first: the network's scripts and listening wait on it.
    m_clock = std::make_unique<tq::FakeClock>();
    tq::Clock::setInstance(m_clock.get());
    resetSimulation();
    // The store keeps its events in the folder: each test starts with none.
    QDir(orvanetest::TestEnvironment::current()->root() + "/EventCache").removeRecursively();
    QVERIFY(EventDB::instance(EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/EventCache"));
    tq::EventDispatcher::instance()->start(nullptr, nullptr);
}

void TestSimSensors::cleanup()
{
    tq::EventDispatcher::releaseInstance();
    EventDB::instance(EventDB::eRelease, QString());
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
}

bool TestSimSensors::loadFile(const QByteArray& text)
{
    const QString path = orvanetest::TestEnvironment::current()->writeFile("sensors.ini", text);
    QString error;
    const bool loaded = tq::sim::SimNetwork::instance()->loadFile(path, &error);
    if (!loaded)
        qWarning("%s", qPrintable(error));
    // The store holds the passwords of the file's cameras, as the user's does.
    orvanetest::storeNetworkLogins();
    return loaded;
}

void TestSimSensors::armedSensorRaisesUntilDisarmed_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("on");
    QTest::addColumn<int>("reading");
    QTest::addColumn<QString>("trigger");
    QTest::newRow("video motion") << kGarden << int(SimEvent::eMotion) << "preset1" << 0 << "motion";
    QTest::newRow("PIR") << kSideDoor << int(SimEvent::ePIR) << "medium" << 0 << "pir";
    QTest::newRow("noise") << kGarden << int(SimEvent::eNoise) << "high" << 55 << "noise";
    QTest::newRow("signal input") << kGarden << int(SimEvent::eInput) << "opened" << 0 << "input";
    QTest::newRow("temperature") << kGarden << int(SimEvent::eTemperature) << "above" << 45 << "temperature";
    QTest::newRow("illumination") << kParking << int(SimEvent::eIllumination) << "dark" << 5 << "illumination";
}

void TestSimSensors::armedSensorRaisesUntilDisarmed()
{
    QFETCH(QString, camera);
    QFETCH(int, kind);
    QFETCH(QString, on);
    QFETCH(int, reading);
    QFETCH(QString, trigger);
    const SimEvent::EKind sensorKind = SimEvent::EKind(kind);
    const SimEvent event = SimEvent::isReading(sensorKind) ? SimEvent::reading(sensorKind, reading)
                                                           : SimEvent(sensorKind);
    const quint32 mode = SimEvents::sensorOf(sensorKind).mode;
    Client client(camera);
    QVERIFY(client.listening);
    QTRY_VERIFY(client.ready());

    // Off from the factory: nothing is raised.
    QString why;
    QVERIFY(!SimEvents::instance()->raise(camera, event, &why));
    QCOMPARE(why, QStringLiteral("the sensor is not armed"));

    // Armed through the session: the event reaches the store.
    QVERIFY(client.commit(setOf(sensorKind), mode, on));
    QVERIFY2(SimEvents::instance()->raise(camera, event, &why), qPrintable(why));
    QTRY_COMPARE(store()->countAlarms(), 1);
    QCOMPARE(store()->alarms().first().nodeID, camera);
    QCOMPARE(store()->alarms().first().trigger, trigger);

    // The camera's arming switch stops every sensor; armed again, it raises.
    QVERIFY(client.commit(tq::ePsEvents, kArming, tq::kPropertyDisable));
    QVERIFY(!SimEvents::instance()->raise(camera, event, &why));
    QVERIFY(client.commit(tq::ePsEvents, kArming, tq::kPropertyEnable));
    QVERIFY(SimEvents::instance()->raise(camera, event));
    QTRY_COMPARE(store()->countAlarms(), 2);

    // Disarmed: none any more, also not by the camera's own detection.
    QVERIFY(client.commit(setOf(sensorKind), mode, tq::kPropertyOff));
    QVERIFY(!SimEvents::instance()->raise(camera, event, &why));
    QCOMPARE(why, QStringLiteral("the sensor is not armed"));
    SimJournal::instance().clear();
    m_clock->advance(2 * SimEvents::kMotionIntervalMs);
    QVERIFY(SimJournal::instance().entries("event", camera).isEmpty());
    orvanetest::settle();
    QCOMPARE(store()->countAlarms(), 2);
}

void TestSimSensors::readingMeetsTheSensorsCondition_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("reading");
    QTest::addColumn<bool>("raised");
    // Temperature limits of the camera: 0 and 40 degrees.
    QTest::newRow("above the upper limit") << int(SimEvent::eTemperature) << "above" << 41 << true;
    QTest::newRow("at the upper limit") << int(SimEvent::eTemperature) << "above" << 40 << false;
    QTest::newRow("cold, watching for heat") << int(SimEvent::eTemperature) << "above" << -10 << false;
    QTest::newRow("below the lower limit") << int(SimEvent::eTemperature) << "below" << -1 << true;
    QTest::newRow("outside, hot") << int(SimEvent::eTemperature) << "outside" << 60 << true;
    QTest::newRow("outside, cold") << int(SimEvent::eTemperature) << "outside" << -20 << true;
    QTest::newRow("within the limits") << int(SimEvent::eTemperature) << "outside" << 20 << false;
    QTest::newRow("getting dark") << int(SimEvent::eIllumination) << "dark" << 19 << true;
    QTest::newRow("dusk, not yet dark") << int(SimEvent::eIllumination) << "dark" << 20 << false;
    QTest::newRow("getting bright") << int(SimEvent::eIllumination) << "bright" << 81 << true;
    QTest::newRow("dark, watching for light") << int(SimEvent::eIllumination) << "bright" << 5 << false;
    QTest::newRow("loud, low sensitivity") << int(SimEvent::eNoise) << "low" << 80 << true;
    QTest::newRow("talk, low sensitivity") << int(SimEvent::eNoise) << "low" << 70 << false;
    QTest::newRow("talk, medium sensitivity") << int(SimEvent::eNoise) << "medium" << 70 << true;
    QTest::newRow("quiet, high sensitivity") << int(SimEvent::eNoise) << "high" << 49 << false;
}

void TestSimSensors::readingMeetsTheSensorsCondition()
{
    QFETCH(int, kind);
    QFETCH(QString, mode);
    QFETCH(int, reading);
    QFETCH(bool, raised);
    Client client(kParking);
    QTRY_VERIFY(client.ready());
    const SimEvent::EKind sensorKind = SimEvent::EKind(kind);
    QVERIFY(client.commit(setOf(sensorKind), SimEvents::sensorOf(sensorKind).mode, mode));
    QString why;
    QCOMPARE(SimEvents::instance()->raise(kParking, SimEvent::reading(sensorKind, reading), &why), raised);
    QCOMPARE(why.isEmpty(), raised);
}

void TestSimSensors::microphoneHearsTheCamerasNoise()
{
    // Garden's microphone hears 70 dB around it all the time.
    tq::sim::SimNetwork::instance()->camera(kGarden)->noiseLevel = 70;
    Client client(kGarden);
    QTRY_VERIFY(client.ready());
    QVERIFY(client.commit(tq::ePsEventConfig2, SimEvents::sensorOf(SimEvent::eNoise).mode, "low"));
    m_clock->advance(SimEvents::kMotionIntervalMs);
    QVERIFY(SimJournal::instance().entries("event", kGarden).isEmpty()); // 70 dB is below 80

    QVERIFY(client.commit(tq::ePsEventConfig2, SimEvents::sensorOf(SimEvent::eNoise).mode, "medium"));
    m_clock->advance(2 * SimEvents::kMotionIntervalMs);
    QCOMPARE(SimJournal::instance().details("event", kGarden), QStringList({ "noise 70", "noise 70" }));
    QTRY_COMPARE(store()->countAlarms(), 2);

    // A microphone switched off hears nothing.
    QVERIFY(client.commit(tq::EPropertySet(12), kMicrophone, "0"));
    SimJournal::instance().clear();
    m_clock->advance(2 * SimEvents::kMotionIntervalMs);
    QVERIFY(SimJournal::instance().entries("event", kGarden).isEmpty());
    QString why;
    QVERIFY(!SimEvents::instance()->raise(kGarden, SimEvent::reading(SimEvent::eNoise, 120), &why));
    QCOMPARE(why, QStringLiteral("the microphone is off"));
}

// A lens watching its own windows raises motion only while one of them
// lies across the street the scene's cars drive on; a preset watches its
// window (the upper half: no street).
void TestSimSensors::videoMotionOnlyInItsWindows()
{
    Client client(kGarden);
    QTRY_VERIFY(client.ready());
    const quint32 mode = SimEvents::sensorOf(SimEvent::eMotion).mode;
    QVERIFY(client.commit(setOf(SimEvent::eMotion), mode, "custom"));
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kGarden);
    auto* windows = dynamic_cast<tq::VideoMotionWindowListProperty*>(config->properties().property(0xe002001, 0));
    QVERIFY(windows);
    const QSize image = config->camera()->frameSize;
    const QRectF band = tq::sim::SimScene(kGarden, config->camera()->kind).motionBand();
    const int streetTop = int(band.top() * image.height());
    const int streetBottom = int(band.bottom() * image.height());
    const tq::VideoMotionWindow sky(20, 10, image.width() / 2, streetTop / 2);
    windows->setValue({ sky });
    SimJournal::instance().clear();
    m_clock->advance(2 * SimEvents::kMotionIntervalMs);
    QVERIFY(SimJournal::instance().entries("event", kGarden).isEmpty());

    windows->setValue({ sky, tq::VideoMotionWindow(0, streetTop, image.width() - 1, streetBottom) });
    m_clock->advance(2 * SimEvents::kMotionIntervalMs);
    QCOMPARE(SimJournal::instance().details("event", kGarden), QStringList({ "motion", "motion" }));
}

void TestSimSensors::scriptedReadingsAreRaised()
{
    QVERIFY(loadFile("[shed]\nname = Shed\nkind = single\nfirmware = 4.1.4.20\naddress = 192.168.0.40\n"
                     "password = \"shed pw\"\ndelay = 0\nnoise = 20\n"
                     "events = 2 temperature 50, 3 temperature 20, 4 noise 90, 5 illumination 3 every 10\n"));
    QCOMPARE(tq::sim::SimNetwork::instance()->camera("shed")->noiseLevel, 20);
    QVERIFY(orvanetest::selectOption("shed", SimEvents::sensorOf(SimEvent::eTemperature).mode, "above"));
    QVERIFY(orvanetest::selectOption("shed", SimEvents::sensorOf(SimEvent::eIllumination).mode, "dark"));
    QVERIFY(orvanetest::selectOption("shed", SimEvents::sensorOf(SimEvent::eNoise).mode, "low"));
    tq::SessionWindow listener;
    listener.observeNodes({ "shed" }, true);
    QVERIFY(listener.openHTTPServer(0));

    m_clock->advance(25000);
    // 20 degrees is within the limits; the quiet shed (20 dB) raises no
    // noise by itself; the dark comes back every 10 seconds.
    QCOMPARE(SimJournal::instance().details("event", "shed"),
             QStringList({ "temperature 50", "noise 90", "illumination 3", "illumination 3", "illumination 3" }));
    QTRY_COMPARE(store()->countAlarms(), 5);
    QCOMPARE(store()->alarms().first().trigger, QStringLiteral("temperature"));
}

// A scripted event of a sensor that is not armed costs the clock no call
// (a file of many unarmed cameras stalled the program with callbacks that
// only found the sensor off); armed, its events come at their times again,
// and disarmed they wait once more.
void TestSimSensors::unarmedScriptsWaitWithoutCallsUntilArmed()
{
    const int cameras = 20;
    QByteArray file;
    for (int camera = 0; camera < cameras; ++camera) {
        file += QStringLiteral("[yard-%1]\nname = Yard %1\nkind = single\nfirmware = 4.1.4.20\n"
                               "address = 192.168.3.%2\npassword = \"yard pw\"\ndelay = 0\n"
                               "events = 1 motion every 1, 2 input every 2, 3 pir every 3, 5 alarm\n")
                    .arg(camera)
                    .arg(camera + 1)
                    .toUtf8();
    }
    QVERIFY(loadFile(file));
    // The waits of the network loaded before and the manual alarms fall due
    // on the way.
    m_clock->advance(2 * SimEvents::kMotionIntervalMs);
    SimJournal::instance().clear();

    // Only the detection of motion, once per loop of the scene: the
    // sensors' events not at all.
    QCOMPARE(SimEvents::instance()->waitingForArming(), cameras * 3);
    QCOMPARE(m_clock->advance(10 * SimEvents::kMotionIntervalMs), 10);
    QVERIFY(SimJournal::instance().entries("event").isEmpty());

    // Armed: the events come at their times, from the next one on.
    QVERIFY(orvanetest::selectOption("yard-3", SimEvents::sensorOf(SimEvent::eMotion).mode, "preset1"));
    QTRY_VERIFY((m_clock->advance(500), SimJournal::instance().details("event", "yard-3").size() >= 3));
    const QStringList raised = SimJournal::instance().details("event", "yard-3");
    QCOMPARE(raised.count(QStringLiteral("motion")), raised.size());
    QVERIFY(SimJournal::instance().entries("event", "yard-4").isEmpty());
    QCOMPARE(SimEvents::instance()->waitingForArming(), cameras * 3 - 1);

    // Disarmed: it waits again at its next time.
    QVERIFY(orvanetest::selectOption("yard-3", SimEvents::sensorOf(SimEvent::eMotion).mode, tq::kPropertyOff));
    QTRY_COMPARE((m_clock->advance(500), SimEvents::instance()->waitingForArming()), cameras * 3);
    SimJournal::instance().clear();
    QCOMPARE(m_clock->advance(10 * SimEvents::kMotionIntervalMs), 10);
    QVERIFY(SimJournal::instance().entries("event").isEmpty());
}

void TestSimSensors::readingsInTheFileAreChecked_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("error");
    QTest::newRow("reading without value") << "events = 5 noise"
                                           << "net.ini:7: event \"5 noise\": use \"<second> <kind>\" (kinds: motion, "
                                              "pir, input, alarm, ring <bell>, noise <dB>, temperature <degrees>, "
                                              "illumination <percent>), optionally followed by \"every <seconds>\"";
    QTest::newRow("too cold") << "events = 5 temperature -41"
                              << "net.ini:7: event \"5 temperature -41\": the temperature (degrees Celsius) must be "
                                 "-40 to 85";
    QTest::newRow("brighter than bright") << "events = 5 illumination 101"
                                          << "net.ini:7: event \"5 illumination 101\": the illumination (percent) "
                                             "must be 0 to 100";
    QTest::newRow("noise too loud") << "noise = 141" << "net.ini:7: noise \"141\": must be 0 to 140 dB";
}

void TestSimSensors::readingsInTheFileAreChecked()
{
    QFETCH(QString, lines);
    QFETCH(QString, error);
    const QByteArray text = QStringLiteral("[shed]\nname = Shed\nkind = single\nfirmware = 4.1.4.20\n"
                                           "address = 192.168.0.40\npassword = pw\n%1\n")
                                .arg(lines)
                                .toUtf8();
    QList<tq::sim::SimCamera> cameras;
    QString problem;
    QVERIFY(!tq::sim::SimNetworkFile::parse(text, "net.ini", &cameras, &problem));
    QCOMPARE(problem, error);
}

void TestSimSensors::notificationActionsArePlaced()
{
    // The side door calls its hall phone (through the account of its VoIP
    // profile for that address), mails and plays a sound on its events.
    Client client(kSideDoor);
    QTRY_VERIFY(client.ready());
    QVERIFY(client.commit(setOf(SimEvent::ePIR), SimEvents::sensorOf(SimEvent::ePIR).mode, "high"));
    QVERIFY(client.commit(setOfId(SimEvents::kCallTarget), SimEvents::kCallTarget, "hall@sip.example.com"));
    QVERIFY(client.commit(setOfId(SimEvents::kEmailAddress), SimEvents::kEmailAddress, "guard@example.org"));
    QVERIFY(client.commit(setOfId(SimEvents::kSoundName), SimEvents::kSoundName, "Siren"));
    QVERIFY(client.commit(tq::EPropertySet(9), 0x3009000, "mail.example.org"));

    // Targets alone do nothing: the actions are switched off.
    QVERIFY(SimEvents::instance()->raise(kSideDoor, SimEvent(SimEvent::ePIR)));
    QVERIFY(SimJournal::instance().entries("call").isEmpty());
    QVERIFY(SimJournal::instance().entries("email").isEmpty());
    QVERIFY(SimJournal::instance().entries("sound").isEmpty());

    QVERIFY(client.commit(setOfId(SimEvents::kCallSwitch), SimEvents::kCallSwitch, tq::kPropertyOn));
    QVERIFY(client.commit(setOfId(SimEvents::kEmailSwitch), SimEvents::kEmailSwitch, tq::kPropertyOn));
    QVERIFY(client.commit(setOfId(SimEvents::kPlaySoundSwitch), SimEvents::kPlaySoundSwitch, tq::kPropertyOn));
    QVERIFY(SimEvents::instance()->raise(kSideDoor, SimEvent(SimEvent::ePIR)));
    QCOMPARE(SimJournal::instance().details("call", kSideDoor),
             QStringList{ "to=hall@sip.example.com;account=sip:sidedoor@sip.example.com" });
    QCOMPARE(SimJournal::instance().details("email", kSideDoor),
             QStringList{ "to=guard@example.org;server=mail.example.org" });
    QCOMPARE(SimJournal::instance().details("sound", kSideDoor), QStringList{ "Siren" });

    // A ring and the manual alarm place a call and send an e-mail as well.
    SimJournal::instance().clear();
    QVERIFY(SimEvents::instance()->raise(kSideDoor, SimEvent(SimEvent::eRing, 0, 1)));
    QVERIFY(SimEvents::instance()->raise(kSideDoor, SimEvent(SimEvent::eManualAlarm)));
    QCOMPARE(SimJournal::instance().details("call", kSideDoor).size(), 2);
    QCOMPARE(SimJournal::instance().details("email", kSideDoor).size(), 2);

    // A target without a profile is called without account, unless the
    // call action names one; an event the camera does not raise calls
    // nobody.
    QVERIFY(client.commit(setOfId(SimEvents::kCallTarget), SimEvents::kCallTarget, "110"));
    SimJournal::instance().clear();
    QVERIFY(SimEvents::instance()->raise(kSideDoor, SimEvent(SimEvent::ePIR)));
    QVERIFY(client.commit(setOfId(SimEvents::kCallAccount), SimEvents::kCallAccount, "sip:sidedoor@sip.example.com"));
    QVERIFY(SimEvents::instance()->raise(kSideDoor, SimEvent(SimEvent::ePIR)));
    QVERIFY(!SimEvents::instance()->raise(kSideDoor, SimEvent(SimEvent::eInput)));
    QCOMPARE(SimJournal::instance().details("call", kSideDoor),
             QStringList({ "to=110;account=none", "to=110;account=sip:sidedoor@sip.example.com" }));

    // Switched off again: no more calls.
    QVERIFY(client.commit(setOfId(SimEvents::kCallSwitch), SimEvents::kCallSwitch, tq::kPropertyOff));
    SimJournal::instance().clear();
    QVERIFY(SimEvents::instance()->raise(kSideDoor, SimEvent(SimEvent::eManualAlarm)));
    QVERIFY(SimJournal::instance().entries("call").isEmpty());
    QCOMPARE(SimJournal::instance().details("email", kSideDoor).size(), 1);
}

void TestSimSensors::recordingFollowsModeAndSwitch()
{
    Client client(kGarden);
    QTRY_VERIFY(client.ready());
    tq::sim::SimRecorder* recorder = tq::sim::SimRecorder::instance();
    const int interval = recorder->recording(kGarden).intervalMs();
    const auto framesAfter = [&](int ms) {
        const int before = recorder->recording(kGarden).frameCount();
        m_clock->advance(ms);
        return recorder->recording(kGarden).frameCount() - before;
    };

    // Continuous from the factory.
    QCOMPARE(recorder->recording(kGarden).state(), int(SimRecording::eStateOn));
    QCOMPARE(framesAfter(10 * interval), 10);

    // The recording switch off: nothing more is recorded.
    QVERIFY(client.commit(tq::ePsEvents, kRecordingSwitch, tq::kPropertyDisable));
    QCOMPARE(recorder->recording(kGarden).state(), int(SimRecording::eStateOff));
    QCOMPARE(framesAfter(10 * interval), 0);

    // On events: nothing until an event, then the event's seconds.
    QVERIFY(client.commit(tq::ePsEvents, kRecordingMode, tq::kEventRecording));
    QVERIFY(client.commit(tq::ePsEvents, kRecordingSwitch, tq::kPropertyEnable));
    QCOMPARE(recorder->recording(kGarden).state(), int(SimRecording::eStateWaiting));
    QCOMPARE(framesAfter(10 * interval), 0);
    const int before = recorder->recording(kGarden).frameCount();
    QVERIFY(SimEvents::instance()->raise(kGarden, SimEvent(SimEvent::eManualAlarm)));
    m_clock->advance(SimRecording::kEventRecordingMs + 10 * interval);
    QCOMPARE(recorder->recording(kGarden).frameCount() - before, SimRecording::kEventRecordingMs / interval);
    QCOMPARE(framesAfter(10 * interval), 0);

    // Continuous again: recording goes on at once.
    QVERIFY(client.commit(tq::ePsEvents, kRecordingMode, tq::kContinuousRecording));
    QCOMPARE(framesAfter(10 * interval), 10);
}

ORVANE_TEST_MAIN(TestSimSensors)
#include "tst_simsensors.moc"
