#include "support/TestEnvironment.h"

#include "controlmodes/ControlModeProperties.h"
#include "controlmodes/ControlModes.h"
#include "sessionwindow/SessionConfigurator.h"
#include "deviceproperties/DoorStationProperties.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "sim/SimCamera.h"
#include "sim/SimPropertySets.h"

using tq::ControlModeProperties;

namespace {

// What a camera of the kind holds when it leaves the factory.
tq::ConfigSet cameraOf(tq::sim::SimCamera::EKind kind)
{
    tq::ConfigSet holder;
    holder.propertyMap() = tq::sim::SimPropertySets::defaults(tq::sim::SimCamera("cam-01", "Yard", kind));
    return holder;
}

QString selected(const tq::HasProperties& holder, quint32 id, int lens = 0)
{
    const auto* option = holder.property<tq::StringOptionsProperty>(id, lens);
    return option ? option->value().getSelectedValue() : QStringLiteral("<none>");
}

bool changed(const tq::HasProperties& holder, quint32 id, int lens = 0)
{
    const tq::Property* property = holder.findProperty(id, lens);
    return property && property->isChanged();
}

} // namespace

// The meaning of the control-mode families on a camera's properties, the
// same for a session and for a configuration set of the alarm planner.
class TestControlModeProperties : public QObject
{
    Q_OBJECT

private slots:
    void sensorFamilies_data();
    void sensorFamilies();
    void recordingModes_data();
    void recordingModes();
    void perLensIllumination();
    void videoMotionComesBackAsItWas();
    void missingFamilyIsRefused();
    void doorStationEvents();
    void eventTrigger();
    void idsAreTheirOwn();
};

// Each sensor family: the mode switched on selects its value, reads back as
// that mode and is marked for the commit; the off mode reads back as off.
void TestControlModeProperties::sensorFamilies_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<quint32>("property");
    QTest::addColumn<int>("on");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("off");
    QTest::newRow("video motion") << 82 << ControlModeProperties::kVideoMotion << 86 << "preset0" << 84;
    QTest::newRow("passive infrared") << 98 << ControlModeProperties::kPIR << 102 << "medium" << 100;
    QTest::newRow("noise") << 104 << ControlModeProperties::kNoise << 107 << "low" << 106;
    QTest::newRow("signal input") << 110 << ControlModeProperties::kSignalInput << 114 << "opened" << 112;
    QTest::newRow("temperature") << 118 << ControlModeProperties::kTemperature << 123 << "outside" << 120;
    QTest::newRow("illumination") << 124 << ControlModeProperties::kIllumination << 127 << "dark" << 126;
    QTest::newRow("play sound") << 152 << ControlModeProperties::kPlaySound << 155 << "on" << 154;
}

void TestControlModeProperties::sensorFamilies()
{
    QFETCH(int, family);
    QFETCH(quint32, property);
    QFETCH(int, on);
    QFETCH(QString, value);
    QFETCH(int, off);
    // A door station has every sensor (passive infrared only door stations).
    tq::ConfigSet camera = cameraOf(tq::sim::SimCamera::eDoorStation);
    QVERIFY(ControlModeProperties::supports(camera, family));
    QCOMPARE(ControlModeProperties::mode(camera, family, -1), off);
    QVERIFY(!changed(camera, property));

    QVERIFY(ControlModeProperties::setMode(camera, on, -1));
    QCOMPARE(selected(camera, property), value);
    QVERIFY(changed(camera, property));
    QCOMPARE(ControlModeProperties::mode(camera, family, -1), on);
    QVERIFY(ControlModeProperties::offers(camera, on));

    QVERIFY(ControlModeProperties::setMode(camera, off, -1));
    QCOMPARE(selected(camera, property), QString(tq::kPropertyOff));
    QCOMPARE(ControlModeProperties::mode(camera, family, -1), off);
}

// Recording spreads over the switch, the kind and the frame rate.
void TestControlModeProperties::recordingModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("onOff");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rate");
    QTest::newRow("off") << 69 << tq::kPropertyDisable << tq::kContinuousRecording << 5;
    QTest::newRow("continuous 1") << 70 << tq::kPropertyEnable << tq::kContinuousRecording << 1;
    QTest::newRow("continuous 10") << 73 << tq::kPropertyEnable << tq::kContinuousRecording << 10;
    QTest::newRow("continuous most") << 74 << tq::kPropertyEnable << tq::kContinuousRecording << 30;
    QTest::newRow("events 2") << 76 << tq::kPropertyEnable << tq::kEventRecording << 2;
    QTest::newRow("events most") << 79 << tq::kPropertyEnable << tq::kEventRecording << 30;
}

void TestControlModeProperties::recordingModes()
{
    QFETCH(int, mode);
    QFETCH(QString, onOff);
    QFETCH(QString, kind);
    QFETCH(int, rate);
    tq::ConfigSet camera = cameraOf(tq::sim::SimCamera::eSingleLens);
    QVERIFY(ControlModeProperties::setRecordingMode(camera, mode));
    QCOMPARE(selected(camera, ControlModeProperties::kRecordingSwitch), onOff);
    QCOMPARE(selected(camera, ControlModeProperties::kRecordingKind), kind);
    QCOMPARE(camera.property<tq::LongOptionsProperty>(ControlModeProperties::kRecordingFrameRate)
                 ->value()
                 .getSelectedValue(),
             rate);
    QCOMPARE(ControlModeProperties::recordingMode(camera), mode);
}

// On a dual-lens camera each lens is lit on its own; a per-lens mode names
// its lens, and the lens-independent reading sees either lens.
void TestControlModeProperties::perLensIllumination()
{
    tq::ConfigSet camera = cameraOf(tq::sim::SimCamera::eDualLensHemispheric);
    QVERIFY(ControlModeProperties::setMode(camera, 138, -1)); // lens 1 getting bright
    QCOMPARE(selected(camera, ControlModeProperties::kIllumination, 0), QString(tq::kPropertyOff));
    QCOMPARE(selected(camera, ControlModeProperties::kIllumination, 1), QStringLiteral("bright"));
    QCOMPARE(ControlModeProperties::mode(camera, 124, 0), 126);
    QCOMPARE(ControlModeProperties::mode(camera, 124, 1), 128);
    QCOMPARE(ControlModeProperties::mode(camera, 124, -1), 128);
    QVERIFY(ControlModeProperties::setMode(camera, 126, -1)); // off on both
    QCOMPARE(ControlModeProperties::mode(camera, 124, -1), 126);
}

// Switched on again, video motion comes back with the windows it had.
void TestControlModeProperties::videoMotionComesBackAsItWas()
{
    tq::ConfigSet camera = cameraOf(tq::sim::SimCamera::eSingleLens);
    QCOMPARE(tq::SessionConfigurator::getSavedVideoMotionMode(camera, 0, nullptr, true, {}), 86);
    QVERIFY(ControlModeProperties::setMode(camera, 88, 0)); // preset2
    QVERIFY(ControlModeProperties::setMode(camera, 84, 0));
    QCOMPARE(ControlModeProperties::mode(camera, 82, 0), 84);
    QCOMPARE(tq::SessionConfigurator::getSavedVideoMotionMode(camera, 0, nullptr, true, {}), 88);
}

// A camera without the family: the off mode is read, nothing is written.
void TestControlModeProperties::missingFamilyIsRefused()
{
    tq::ConfigSet camera = cameraOf(tq::sim::SimCamera::eSingleLens);
    QVERIFY(camera.unset(ControlModeProperties::kTemperature));
    QVERIFY(!ControlModeProperties::supports(camera, 118));
    QVERIFY(!ControlModeProperties::setMode(camera, 121, -1));
    QVERIFY(!camera.supports(ControlModeProperties::kTemperature));
    QCOMPARE(ControlModeProperties::mode(camera, 118, -1), 120);
    QVERIFY(!ControlModeProperties::offers(camera, 121));
    // A value the camera does not offer is no mode it supports.
    QVERIFY(!ControlModeProperties::offers(camera, 115)); // signal input 1
}

// Door-station events are switched one by one, several at once.
void TestControlModeProperties::doorStationEvents()
{
    tq::ConfigSet station = cameraOf(tq::sim::SimCamera::eDoorStation);
    QVERIFY(ControlModeProperties::supportedIntercomModes(station).contains(141));
    QVERIFY(ControlModeProperties::intercomModes(station).isEmpty());
    QVERIFY(ControlModeProperties::setIntercomMode(station, 142, true));
    QVERIFY(ControlModeProperties::setIntercomMode(station, 141, true));
    QCOMPARE(ControlModeProperties::intercomModes(station), (QList<EControlMode>{ 141, 142 }));
    QVERIFY(ControlModeProperties::setIntercomMode(station, 142, false));
    QCOMPARE(ControlModeProperties::intercomModes(station), QList<EControlMode>{ 141 });
    tq::ConfigSet camera = cameraOf(tq::sim::SimCamera::eSingleLens);
    QVERIFY(!ControlModeProperties::setIntercomMode(camera, 141, true));
}

// Event recording has a trigger once any event source is on.
void TestControlModeProperties::eventTrigger()
{
    tq::ConfigSet camera = cameraOf(tq::sim::SimCamera::eSingleLens);
    QVERIFY(!ControlModeProperties::eventTriggerDefined(camera));
    QVERIFY(ControlModeProperties::setMode(camera, 152 + 3, -1)); // play sound is no trigger
    QVERIFY(!ControlModeProperties::eventTriggerDefined(camera));
    QVERIFY(ControlModeProperties::setMode(camera, 121, -1));
    QVERIFY(ControlModeProperties::eventTriggerDefined(camera));
}

// Every id of the families is a property of its own on the camera: none is
// shared with the door-station data kept in the same sets (profiles, rules).
void TestControlModeProperties::idsAreTheirOwn()
{
    const QList<quint32> ours = {
        ControlModeProperties::kVideoMotion,   ControlModeProperties::kSavedVideoMotion,
        ControlModeProperties::kSignalInput,   ControlModeProperties::kNoise,
        ControlModeProperties::kPIR,           ControlModeProperties::kTemperature,
        ControlModeProperties::kIllumination,  ControlModeProperties::kIntercom,
        ControlModeProperties::kPlaySound,     ControlModeProperties::kCallAction,
        ControlModeProperties::kEmailAction,   ControlModeProperties::kSoundName,
        ControlModeProperties::kCallTarget,    ControlModeProperties::kCallAccount,
        ControlModeProperties::kEmailAddress,
    };
    const QList<quint32> doorStation = {
        tq::DoorStationProperties::kBellRules,     tq::DoorStationProperties::kEmailProfiles,
        tq::DoorStationProperties::kSipAccounts,   tq::DoorStationProperties::kVoipProfiles,
        tq::DoorStationProperties::kMessageTexts,  tq::DoorStationProperties::kBellWirings,
    };
    for (const quint32 id : ours) {
        QVERIFY2(!doorStation.contains(id), qPrintable(tq::PropertyID(id).toString()));
        QCOMPARE(ours.count(id), 1);
    }
    // On a door station each of ours holds what the families put there.
    tq::ConfigSet station = cameraOf(tq::sim::SimCamera::eConciergeDoorStation);
    QVERIFY(ControlModeProperties::setTarget(station, 156, QStringLiteral("hall@sip.example.com")));
    QVERIFY(ControlModeProperties::setTarget(station, 161, QStringLiteral("guard@example.org")));
    QStringList problems;
    tq::DoorStationProperties::voipProfiles(station.propertyMap(), &problems);
    tq::DoorStationProperties::emailProfile(station.propertyMap(), QStringLiteral("Orvane"), &problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

ORVANE_TEST_MAIN(TestControlModeProperties)
#include "tst_controlmodeproperties.moc"
