#include "support/TestEnvironment.h"

#include "appsettings/ApplSettingsKeys.h"
#include "CameraPropertyIds.h"
#include "control/LiveViewPropertyRoad.h"
#include "deviceproperties/Properties.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "sim/SimJournal.h"
#include "support/LiveWindowFixture.h"
#include "support/SimFixture.h"
#include "windows/OrvaneWindow.h"

using orvanetest::LiveWindowFixture;

namespace {

const char kCamera[] = "cam-01";
using CameraPropertyIds::kDisplayMode; // per lens
const quint32 kIntercomEvents = 0x801F000;  // door stations only

QString selected(OrvaneWindow* window, quint32 id, int lens)
{
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    const tq::StringOptionsProperty* option =
        session ? session->property<tq::StringOptionsProperty>(id, lens) : nullptr;
    return option ? option->value().getSelectedValue() : QStringLiteral("<none>");
}

} // namespace

// The road of camera control on a simulated main camera: what it refuses,
// the camera's default, and the sets each feature commits.
class TestPropertyRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void refusesWhatTheCameraLacks();
    void defaultComesBackOnTheActiveLens();
    void commitSets_data();
    void commitSets();
    void lensRule();

private:
    OrvaneWindow* windowWith(const char* demoId);

    LiveWindowFixture m_fixture;
};

void TestPropertyRoad::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestPropertyRoad::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

OrvaneWindow* TestPropertyRoad::windowWith(const char* demoId)
{
    OrvaneWindow* window = m_fixture.createWindowWithCameraLike(kCamera, demoId);
    if (!window)
        return nullptr;
    // Every set the tests use has been read.
    if (!QTest::qWaitFor([&] {
            return window->supportsPropertySet(kCamera, tq::ePsEventConfig0)
                && window->getConfigSession(kCamera)->supports(kDisplayMode);
        }))
        return nullptr;
    return window;
}

// A property the camera does not have is neither read, changed, reset nor
// committed; the session gains nothing.
void TestPropertyRoad::refusesWhatTheCameraLacks()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    LiveViewPropertyRoad road(*window, window->views(), window->cameraFacts(), window->sessions(), *window);
    QVERIFY(road.inDefaultView());
    QCOMPARE(road.mainNode(), QString(kCamera));
    QVERIFY(!road.supports(kCamera, tq::PropertyID(kIntercomEvents)));
    QVERIFY(!road.read<tq::StringMultiOptionsProperty>(kCamera, kIntercomEvents));
    QVERIFY(!road.selectOption(kCamera, 0x7FFF000, QStringLiteral("on")));
    QVERIFY(!road.restoreDefault(kCamera, kIntercomEvents));
    QVERIFY(!window->getConfigSession(kCamera)->supports(0x7FFF000));
    // A camera that is not there has no session and commits nothing.
    QVERIFY(!road.session(QStringLiteral("cam-20")));
    QVERIFY(!road.commit(QStringLiteral("cam-20"), LiveViewPropertyRoad::eSensorArming));
    QVERIFY(!road.commit(kCamera, QVector<tq::EPropertySet>()));
}

// The camera's default is put back on the lens the main image shows, in
// the session only: the camera keeps its value until a commit.
void TestPropertyRoad::defaultComesBackOnTheActiveLens()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    LiveViewPropertyRoad road(*window, window->views(), window->cameraFacts(), window->sessions(), *window);
    const int lens = road.activeLens();
    QVERIFY(road.selectOption(kCamera, kDisplayMode, QStringLiteral("pip")));
    QCOMPARE(selected(window, kDisplayMode, lens), QStringLiteral("pip"));
    QVERIFY(road.restoreDefault(kCamera, kDisplayMode));
    QCOMPARE(selected(window, kDisplayMode, lens), QStringLiteral("simple"));
    QVERIFY(tq::sim::SimJournal::instance().entries(QStringLiteral("commitNode"), kCamera).isEmpty());
}

// The sets each feature commits, in the order they go to the camera.
void TestPropertyRoad::commitSets_data()
{
    QTest::addColumn<int>("feature");
    QTest::addColumn<QString>("sets");
    QTest::newRow("sensor arming") << int(LiveViewPropertyRoad::eSensorArming) << "25 26 27 29 30 2";
    QTest::newRow("intercom modes") << int(LiveViewPropertyRoad::eIntercomModes) << "25 26 27 29 30";
    QTest::newRow("notification modes") << int(LiveViewPropertyRoad::eNotificationModes)
                                        << "13 10 9 25 26 27 29 30";
    QTest::newRow("call target") << int(LiveViewPropertyRoad::eCallTarget) << "10 25 26 27 29 30";
    QTest::newRow("e-mail addresses") << int(LiveViewPropertyRoad::eEmailAddresses) << "9";
    QTest::newRow("manual alarm") << int(LiveViewPropertyRoad::eManualAlarm) << "4 5 2";
    QTest::newRow("image reset") << int(LiveViewPropertyRoad::eImageReset) << "0 1";
    QTest::newRow("image areas") << int(LiveViewPropertyRoad::eImageAreas) << "0";
    QTest::newRow("exposure windows") << int(LiveViewPropertyRoad::eExposureWindows) << "1";
    QTest::newRow("analytics") << int(LiveViewPropertyRoad::eAnalytics) << "20";
}

void TestPropertyRoad::commitSets()
{
    QFETCH(int, feature);
    QFETCH(QString, sets);
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    QStringList numbers;
    for (const tq::EPropertySet set : LiveViewPropertyRoad::commitSets(LiveViewPropertyRoad::EFeature(feature),
                                                                       window->getConfigSession(kCamera)))
        numbers << QString::number(int(set));
    QCOMPARE(numbers.join(' '), sets);
    QVERIFY(LiveViewPropertyRoad::commitSets(LiveViewPropertyRoad::EFeature(feature), {}).isEmpty());
}

// Lens-dependent properties are read on the active lens, the others on the
// default context; the used value types and sets are those of camera
// control.
void TestPropertyRoad::lensRule()
{
    QVERIFY(LiveViewPropertyRoad::lensDependent(0x7000004));
    QVERIFY(LiveViewPropertyRoad::lensDependent(0xd001002));
    QVERIFY(!LiveViewPropertyRoad::lensDependent(0x7000001));
    QVERIFY(LiveViewPropertyRoad::usedValueType(tq::eProfilesValue));
    QVERIFY(!LiveViewPropertyRoad::usedValueType(tq::eDoubleValue));
    QVERIFY(LiveViewPropertyRoad::propertySets().contains(tq::ePsProfileEntries));
    QVERIFY(!LiveViewPropertyRoad::propertySets().contains(tq::ePsAnalytics));
}

ORVANE_TEST_MAIN(TestPropertyRoad)
#include "tst_propertyroad.moc"
