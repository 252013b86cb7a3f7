/*
 * Tests the simulated camera network: how a network file becomes cameras, which files and cameras
 * are refused and with what message, how logins are checked, and which signals cameras cause as
 * they come and go. Nearly all tests work on the one object from SimNetwork::instance(), so what
 * one test loads is still there for the next. Tests that depend on the content therefore begin
 * with loadDemo(), loadFile() or reset(). The first test is the exception: it needs the content
 * the network starts with, so the environment variable must be set before instance() is first
 * called, and no other test may load anything earlier.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplDefaults.h"
#include "appsettings/ApplSettings.h"
#include "deviceproperties/Properties.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimPropertySets.h"
#include "sim/SimNetwork.h"
#include "sim/SimNetworkFile.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using tq::sim::SimCamera;
using tq::sim::SimNetwork;

namespace {

// Returns the path of the written file, which callers pass to loadFile() or compare with source().
// It goes through TestEnvironment::current(), so call it only from running test code, not from a
// static initialiser.
QString writeFile(const QString& name, const QByteArray& content)
{
    return orvanetest::TestEnvironment::current()->writeFile(name, content);
}

// Two sections are enough to show that the ids come back in file order and that kind = doorstation
// sets the door station capability, without any capabilities key.
const QByteArray kStartNetwork = "# the network the program starts with\n"
                                 "[start-a]\n"
                                 "name = Start A\n"
                                 "kind = single\n"
                                 "firmware = 4.1.0.1\n"
                                 "address = 10.1.1.1\n"
                                 "password = a\n"
                                 "\n"
                                 "[start-b]\n"
                                 "name = Start B\n"
                                 "kind = doorstation\n"
                                 "firmware = 4.1.0.1\n"
                                 "address = 10.1.1.2\n"
                                 "password = b\n";

// A camera section with every required key, for the malformed cases.
QByteArray validSection(const QByteArray& id)
{
    return "[" + id + "]\nname = Cam\nkind = single\nfirmware = 4.0.0.1\naddress = 10.0.0.9\npassword = pw\n";
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase() ahead of them
// all. Keep startNetworkComesFromTheEnvironmentFile() first among the tests, since the later ones
// replace the network's content and its source.
class TestSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startNetworkComesFromTheEnvironmentFile();
    void fileGivesEveryField();
    // Qt Test finds the data function of a test by its name plus "_data", not by its position, so
    // neighbours in this list need not belong together. A _data slot fills the table and does not
    // run as a test itself.
    void kindDefaults_data();
    void subViewsOfEachKind_data();
    void subViewsOfEachKind();
    void kindDefaults();
    void malformedFileIsRefusedWithItsLine_data();
    void malformedFileIsRefusedWithItsLine();
    void unreadableFileIsRefused_data();
    void unreadableFileIsRefused();
    void cameraChecksItsLogin_data();
    void cameraChecksItsLogin();
    void demoNetworkCoversEveryKind();
    void factoryLoginIsTheShippedOne();
    void camerasAppearAndDisappear();
    void invalidCamerasAreRefused_data();
    void invalidCamerasAreRefused();

private:
    // Path of the start file, kept so that the first test can compare it with what the network
    // reports as its source.
    QString m_startFile;
};

void TestSim::initTestCase()
{
    // Must happen before anything touches the network: it is read once.
    m_startFile = writeFile(QStringLiteral("start.ini"), kStartNetwork);
    // encodeName() turns the path into the bytes the platform uses for file names, because
    // qputenv() takes a QByteArray and not a QString.
    qputenv(SimNetwork::kEnvironmentVariable, QFile::encodeName(m_startFile));
}

void TestSim::startNetworkComesFromTheEnvironmentFile()
{
    // This call is what makes the network read the file named by the environment variable. An id
    // that is not in the network gives a null pointer, as the last check shows.
    SimNetwork* network = SimNetwork::instance();
    QCOMPARE(network->source(), m_startFile);
    QCOMPARE(network->cameraIds(), (tq::NodeIDList{ "start-a", "start-b" }));
    QVERIFY(network->camera("start-b")->has(SimCamera::eCapDoorStation));
    QVERIFY(!network->camera("missing"));
}

void TestSim::fileGivesEveryField()
{
    // The text also varies the notation on purpose: a ";" comment, NAME and Hemispheric in other
    // case, uneven spaces between list items and one line ending in CRLF. Keys, kinds and
    // capability names must be matched without regard to case, while the id Full.Cam_1 keeps its
    // own.
    const QString path = writeFile(QStringLiteral("full.ini"),
                                   "; every key\n"
                                   "[Full.Cam_1]\n"
                                   "NAME = Hall / \"North\"\n"
                                   "model = TQ-X1\n"
                                   "kind = Hemispheric\n"
                                   "capabilities = canbedoorstation, gpsbox,chiptype1\n"
                                   "firmware = 4.1.2.30\n"
                                   "address = 192.168.7.8\n"
                                   "port = 8443\n"
                                   "ssl = yes\n"
                                   "secondAddress = 203.0.113.9\n"
                                   "secondPort = 18443\n"
                                   "factoryAddress = 10.2.3.4\n"
                                   "state = 2\n"
                                   "control = 1\n"
                                   "bandwidth = 0\n"
                                   "owner = ipphone_autoconfig\n"
                                   "user = root\n"
                                   "password = \"  pass # with \\\"quotes\\\" \"\n"
                                   "frameSize = 1280x960\n"
                                   "delay = 120\n"
                                   "moduleSearch = 2500\n"
                                   "recordMinutes = 45\n"
                                   "recording = off\n"
                                   "cardFails = true\n"
                                   "clockOffset = -86400\n"
                                   "mounting = floor, wall\r\n");
    QString error;
    QVERIFY2(SimNetwork::instance()->loadFile(path, &error), qPrintable(error));
    QCOMPARE(SimNetwork::instance()->source(), path);
    const tq::sim::SimCameraPtr camera = SimNetwork::instance()->camera("Full.Cam_1");
    QVERIFY(camera);
    // The value does not begin with a quote, so the quotes around North belong to the name and
    // stay in it. Compare the password below, where the outer quotes are syntax and are removed.
    QCOMPARE(camera->name, QStringLiteral("Hall / \"North\""));
    QCOMPARE(camera->model, QStringLiteral("TQ-X1"));
    QCOMPARE(camera->kind, SimCamera::eDualLensHemispheric);
    // The file lists three capabilities, but four are expected: eCapHemispheric comes from the
    // kind. Listed capabilities are added to those of the kind and do not replace them.
    QCOMPARE(camera->capabilities, quint32(SimCamera::eCapHemispheric | SimCamera::eCapCanBeDoorStation
                                           | SimCamera::eCapGPSBox | SimCamera::eCapChipType1));
    QCOMPARE(camera->firmware, tq::VersionNumber(4, 1, 2, 30));
    QCOMPARE(camera->address, QStringLiteral("192.168.7.8"));
    QCOMPARE(camera->port, quint16(8443));
    QVERIFY(camera->ssl);
    QCOMPARE(camera->secondAddress, QStringLiteral("203.0.113.9"));
    QCOMPARE(camera->secondPort, quint16(18443));
    QCOMPARE(camera->factoryAddress, QStringLiteral("10.2.3.4"));
    QCOMPARE(camera->factoryAddressProperty(), QStringLiteral("10_2_3_4"));
    // The file gives state, control and bandwidth as the plain numbers 2, 1 and 0. Comparing them
    // with the enumerators also pins the enumerators' values, so renumbering an enum would change
    // what existing files mean.
    QCOMPARE(camera->nodeState, int(tq::eNodeStateInvalidNetwork));
    QCOMPARE(camera->controlMode, int(tq::eNodeControlImage));
    QCOMPARE(camera->bandwidth, int(tq::eBandwidthSlowRemote));
    QCOMPARE(camera->owner, QStringLiteral("ipphone_autoconfig"));
    QCOMPARE(camera->user, QStringLiteral("root"));
    // Inside quotes the outer spaces survive, "#" does not start a comment, and \" stands for a
    // plain quote. The doubled backslashes above are only C++ escaping.
    QCOMPARE(camera->password, QStringLiteral("  pass # with \"quotes\" "));
    QCOMPARE(camera->frameSize, QSize(1280, 960));
    // No key sets the number of lenses; it follows from the kind. The two mountings in the file
    // fit because there are two lenses.
    QCOMPARE(camera->lensCount, 2);
    QCOMPARE(camera->mounting, (QVector<int>{ SimCamera::eMountingFloor, SimCamera::eMountingWall }));
    QVERIFY(camera->online);
    QCOMPARE(camera->answerDelay, 120);
    QCOMPARE(camera->moduleSearch, 2500);
    QCOMPARE(camera->recordMinutes, 45);
    QVERIFY(!camera->recording);
    QVERIFY(camera->cardFails);
    QCOMPARE(camera->clockOffset, -86400);
}

// The expected capabilities are the complete set for each kind, compared for equality, so a new
// default for a kind needs a change here as well.
void TestSim::kindDefaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("lenses");
    QTest::addColumn<quint32>("capabilities");
    QTest::newRow("single") << "single" << 1 << quint32(0);
    QTest::newRow("hemispheric") << "hemispheric" << 2 << quint32(SimCamera::eCapHemispheric);
    QTest::newRow("panorama") << "panorama" << 2
                              << quint32(SimCamera::eCapHemispheric | SimCamera::eCapDualLensPanorama);
    QTest::newRow("door station") << "doorstation" << 2
                                  << quint32(SimCamera::eCapDoorStation | SimCamera::eCapHemispheric
                                             | SimCamera::eCapDoorOpener);
    QTest::newRow("concierge") << "concierge" << 2
                               << quint32(SimCamera::eCapDoorStation | SimCamera::eCapConcierge
                                          | SimCamera::eCapHemispheric | SimCamera::eCapDoorOpener);
}

void TestSim::kindDefaults()
{
    QFETCH(QString, kind);
    QFETCH(int, lenses);
    QFETCH(quint32, capabilities);
    QList<SimCamera> cameras;
    QString error;
    // Only the required keys are given, so whatever is checked below beyond them is a default.
    // parse() is called directly with the text and fills a local list, which leaves the shared
    // network untouched; "kinds.ini" is just the name handed over with the text.
    QVERIFY2(tq::sim::SimNetworkFile::parse("[c]\nname = C\nkind = " + kind.toUtf8()
                                                + "\nfirmware = 4\naddress = 10.0.0.1\npassword = p\n",
                                            "kinds.ini", &cameras, &error),
             qPrintable(error));
    QCOMPARE(cameras.size(), 1);
    const SimCamera& camera = cameras.first();
    QCOMPARE(camera.lensCount, lenses);
    QCOMPARE(camera.mounting.size(), lenses);
    QCOMPARE(camera.capabilities, capabilities);
    // A short version is filled up with zeros: "4" is read as 4.0.0.0.
    QCOMPARE(camera.firmware, tq::VersionNumber(4, 0, 0, 0));
    QCOMPARE(camera.user, QStringLiteral("admin"));
    QCOMPARE(camera.port, quint16(80));
    QCOMPARE(camera.nodeState, int(tq::eNodeStateReachable));
    // With no bandwidth key the value is -1, which stays distinct from 0, a real setting that a
    // file can choose.
    QCOMPARE(camera.bandwidth, -1);
    QCOMPARE(camera.answerDelay, SimCamera::kDefaultAnswerDelay);
    QVERIFY(!camera.model.isEmpty());
}

void TestSim::subViewsOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<QRect>>("subViews");
    QTest::addColumn<QList<int>>("lenses");
    // Full pictures: 2048 x 1536 per lens, the panorama 3072 x 1024.
    QTest::newRow("one lens") << int(SimCamera::eSingleLens) << QList<QRect>{ QRect(0, 0, 2048, 1536) }
                              << QList<int>{ 0 };
    // The two pictures lie side by side, 4096 wide in total. The first window belongs to lens 0
    // and starts at x = 2048, so lens 0 is the right half and lens 1 the left.
    QTest::newRow("two lenses") << int(SimCamera::eDualLensHemispheric)
                                << QList<QRect>{ QRect(2048, 0, 2048, 1536), QRect(0, 0, 2048, 1536) }
                                << QList<int>{ 0, 1 };
    // A panorama has two lenses but a single picture, hence one window on cam 0. It leaves out 64
    // rows at the top and 64 at the bottom: 1024 - 2 * 64 = 896.
    QTest::newRow("panorama") << int(SimCamera::eDualLensPanorama) << QList<QRect>{ QRect(0, 64, 3072, 896) }
                              << QList<int>{ 0 };
}

// A camera is born with the sub-views of its picture (set 15).
void TestSim::subViewsOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(QList<QRect>, subViews);
    QFETCH(QList<int>, lenses);
    const SimCamera camera(QStringLiteral("c"), QStringLiteral("C"), SimCamera::EKind(kind));
    const tq::PropertyMap factory = tq::sim::SimPropertySets::defaults(camera);
    // The property comes back as a base type. The cast yields null when the property is absent or
    // of another type, so the check that follows covers both cases before the value is used.
    const auto* set = dynamic_cast<const tq::SubViewSetProperty*>(factory.property(0x1400f000));
    QVERIFY(set);
    QCOMPARE(set->value().windows.size(), subViews.size());
    for (int i = 0; i < subViews.size(); ++i) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        set->value().windows.at(i).getCoords(&x1, &y1, &x2, &y2);
        // QRect built from two points counts both corners as inside. A window 2048 wide from x = 0
        // must therefore report x2 = 2047, not 2048.
        QCOMPARE(QRect(QPoint(x1, y1), QPoint(x2, y2)), subViews.at(i));
        QCOMPARE(set->value().windows.at(i).cam, lenses.at(i));
    }
}

void TestSim::malformedFileIsRefusedWithItsLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("problem");
    const QByteArray first = validSection("first");
    // "first" takes lines 1 to 6; the faulty part starts in line 7.
    QTest::newRow("unknown key") << first + "colour = red\n" << 7 << "unknown key \"colour\"";
    QTest::newRow("no equals sign") << first + "port 80\n" << 7 << "expected \"key = value\"";
    QTest::newRow("key before a section") << QByteArray("# x\nname = A\n") << 2 << "before the first camera";
    QTest::newRow("bad camera id") << first + "[../etc]\n" << 7 << "camera id \"../etc\"";
    QTest::newRow("id used twice") << first + validSection("first") << 7 << "used twice";
    QTest::newRow("key given twice") << first + "name = Again\n" << 7 << "given twice (first in line 2)";
    // Most limits are tried one step beyond the edge, such as 60001 for 60000 or 1441 for 1440, to
    // catch an off-by-one check. The port has 16 bits and so ends at 65535.
    QTest::newRow("port out of range") << first + "port = 70000\n" << 7 << "port \"70000\"";
    QTest::newRow("delay out of range") << first + "delay = 60001\n" << 7 << "delay \"60001\": must be 0 to 60000 ms";
    QTest::newRow("negative delay") << first + "delay = -1\n" << 7 << "delay \"-1\"";
    QTest::newRow("delay with a unit") << first + "delay = 5ms\n" << 7 << "delay \"5ms\"";
    QTest::newRow("module search beyond a minute")
        << first + "moduleSearch = 60001\n" << 7 << "moduleSearch \"60001\": must be 0 to 60000 ms";
    QTest::newRow("no card") << first + "recordMinutes = 0\n" << 7 << "recordMinutes \"0\": must be 1 to 1440";
    QTest::newRow("card beyond a day") << first + "recordMinutes = 1441\n" << 7 << "recordMinutes \"1441\"";
    QTest::newRow("clock more than a day ahead") << first + "clockOffset = 86401\n" << 7
                                                 << "clockOffset \"86401\": must be -86400 to 86400 seconds";
    QTest::newRow("recording neither on nor off") << first + "recording = sometimes\n" << 7
                                                  << "recording \"sometimes\"";
    QTest::newRow("unknown kind") << first + validSection("second").replace("single", "robot") << 9
                                  << "kind \"robot\"";
    QTest::newRow("bad firmware") << first + validSection("second").replace("4.0.0.1", "4.x") << 10
                                  << "firmware \"4.x\"";
    QTest::newRow("missing password") << first + "\n[second]\nname = B\nkind = single\nfirmware = 4\n"
                                                 "address = 10.0.0.3\n"
                                      << 8 << "has no \"password\"";
    QTest::newRow("unclosed quote") << first + "user = \"admin\n" << 7 << "without closing quote";
    QTest::newRow("bad address") << validSection("x").replace("10.0.0.9", "10.0.0.300") << 5
                                 << "address \"10.0.0.300\"";
    // The section is of kind single and has one lens, so two mountings are one too many.
    QTest::newRow("mounting per lens") << first + "mounting = wall, wall\n" << 7 << "one mounting per lens";
    QTest::newRow("unknown capability") << first + "capabilities = keypad, laser\n" << 7
                                        << "unknown capability \"laser\"";
    QTest::newRow("control characters in name") << first + validSection("second").replace("Cam", "C\x07m") << 8
                                                << "name";
    QTest::newRow("not UTF-8") << first + "owner = \xff\xfe\n" << 7 << "not UTF-8";
    QTest::newRow("no closing bracket") << QByteArray("\n[cam\n") << 2 << "without closing";
}

void TestSim::malformedFileIsRefusedWithItsLine()
{
    QFETCH(QByteArray, content);
    QFETCH(int, line);
    QFETCH(QString, problem);
    SimNetwork* network = SimNetwork::instance();
    // Gives the network a known content first, so that a load that took over some cameras before
    // failing would show as a change in the ids or the source.
    network->loadDemo();
    const tq::NodeIDList before = network->cameraIds();

    const QString path = writeFile(QStringLiteral("bad.ini"), content);
    QString error;
    QVERIFY(!network->loadFile(path, &error));
    QVERIFY2(error.startsWith(QStringLiteral("%1:%2: ").arg(path).arg(line)), qPrintable(error));
    QVERIFY2(error.contains(problem), qPrintable(error));
    // Nothing of the file was taken.
    QCOMPARE(network->cameraIds(), before);
    QCOMPARE(network->source(), QStringLiteral("demo"));
}

void TestSim::unreadableFileIsRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("problem");
    const QString root = orvanetest::TestEnvironment::current()->root();
    QTest::newRow("missing") << root + "/missing.ini" << "cannot be read";
    QTest::newRow("folder") << root << "cannot be read";
    // One byte over the limit. The content is nothing but "#", a single comment line, so the size
    // is the only reason to refuse it.
    QTest::newRow("too large") << writeFile("huge.ini", QByteArray(tq::sim::SimNetworkFile::kMaxFileSize + 1, '#'))
                               << "larger than";
}

void TestSim::unreadableFileIsRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, problem);
    SimNetwork* network = SimNetwork::instance();
    network->loadDemo();
    QString error;
    QVERIFY(!network->loadFile(path, &error));
    // The file's content was never parsed, so only the path and a colon are expected here, without
    // checking for a line number.
    QVERIFY2(error.startsWith(path + QLatin1Char(':')), qPrintable(error));
    QVERIFY2(error.contains(problem), qPrintable(error));
    QCOMPARE(network->count(), SimNetwork::demoCameras().size());
}

void TestSim::cameraChecksItsLogin_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right") << "admin" << "s3cret pass" << true;
    QTest::newRow("wrong password") << "admin" << "s3cret" << false;
    QTest::newRow("password in other case") << "admin" << "S3CRET PASS" << false;
    QTest::newRow("wrong user") << "root" << "s3cret pass" << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("user only") << "admin" << "" << false;
}

void TestSim::cameraChecksItsLogin()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    SimCamera camera("cam", "Cam", SimCamera::eSingleLens);
    camera.password = QStringLiteral("s3cret pass");
    QCOMPARE(camera.checkLogin(user, password), accepted);

    // A camera without any login lets nobody in.
    SimCamera open("open", "Open", SimCamera::eSingleLens);
    open.user.clear();
    open.password.clear();
    QVERIFY(!open.checkLogin(user, password));
}

void TestSim::demoNetworkCoversEveryKind()
{
    SimNetwork* network = SimNetwork::instance();
    network->loadDemo();
    QCOMPARE(network->source(), QStringLiteral("demo"));
    const QList<SimCamera> cameras = network->cameras();
    QCOMPARE(cameras.size(), 6);
    QSet<int> kinds;
    QSet<QString> ids;
    QSet<QString> owners;
    QSet<QString> addresses;
    quint32 capabilities = 0;
    for (const SimCamera& camera : cameras) {
        QString problem;
        QVERIFY2(camera.validate(&problem), qPrintable(camera.id + ": " + problem));
        kinds.insert(camera.kind);
        ids.insert(camera.id);
        owners.insert(camera.owner);
        addresses.insert(camera.address);
        capabilities |= camera.capabilities;
    }
    // Six cameras share five kinds, so one kind occurs twice. The sets drop duplicates, which is
    // why the sizes below prove that ids and addresses are unique.
    QCOMPARE(kinds.size(), 5);
    QCOMPARE(ids.size(), cameras.size());
    QCOMPARE(addresses.size(), cameras.size());
    QVERIFY(owners.contains("Orvane"));
    QVERIFY(owners.contains("ipphone_autoconfig"));
    // Some camera must have no owner. A null and an empty QString compare equal, so either form
    // satisfies this.
    QVERIFY(owners.contains(QString()));
    // Every module a door station can have appears somewhere.
    for (SimCamera::ECapability capability :
         { SimCamera::eCapKeypad, SimCamera::eCapVantry, SimCamera::eCapChimlet, SimCamera::eCapInfoModule,
           SimCamera::eCapCanBeDoorStation, SimCamera::eCapGPSBox, SimCamera::eCapMiniIO })
        QVERIFY2(capabilities & capability, qPrintable(SimCamera::capabilityName(capability)));
}

void TestSim::factoryLoginIsTheShippedOne()
{
    // Read before the setting is changed below, so these hold the shipped values for the rest of
    // the test.
    const QString user = tq::ApplDefaults::factoryUserName();
    const QString password = tq::ApplDefaults::factoryPassword();
    QVERIFY(!user.isEmpty() && !password.isEmpty());
    QCOMPARE(SimNetwork::factoryUser(), user);
    QCOMPARE(SimNetwork::factoryPassword(), password);

    // The program's setting may change; the cameras' factory login does not.
    const QString key = QStringLiteral("CameraDefaults/FactoryPassword");
    tq::ApplSettings().setValue(key, QStringLiteral("changed"));
    QCOMPARE(tq::ApplDefaults::factoryPassword(), QStringLiteral("changed"));
    SimNetwork* network = SimNetwork::instance();
    // The demo cameras are built while the setting already says "changed". If they took their
    // password from it, the login check below would fail.
    network->loadDemo();
    for (const SimCamera& camera : network->cameras())
        QVERIFY2(camera.checkLogin(user, password), qPrintable(camera.id));

    // A factory reset gives the camera its factory login back.
    const tq::sim::SimCameraConfigPtr garden = tq::sim::SimCameraConfig::of(QStringLiteral("cam-garden"));
    QString problem;
    // First moves the camera away from the factory login and confirms that the old one is refused.
    // Otherwise the check after the reset would pass even if the reset did nothing.
    QVERIFY(garden->applyPatch(QStringLiteral("access/USER=keeper\naccess/PASSWORD=kept-pw\n"), nullptr, &problem));
    QVERIFY(!garden->camera()->checkLogin(user, password));
    QVERIFY(garden->applyPatch(QStringLiteral("access/FACTORY=1\n"), nullptr, &problem));
    QVERIFY(garden->camera()->checkLogin(user, password));
    // The key is removed only after the factory reset has been checked, so the reset too runs
    // against the changed setting. Left in place, it would make factoryPassword() go on returning
    // "changed".
    tq::ApplSettings().remove(key);
}

void TestSim::camerasAppearAndDisappear()
{
    SimNetwork* network = SimNetwork::instance();
    network->reset();
    QCOMPARE(network->count(), 0);
    QCOMPARE(network->source(), QString());
    // The spies are attached after reset(), so they count only what the steps below cause.
    QSignalSpy appeared(network, &SimNetwork::cameraAppeared);
    QSignalSpy disappeared(network, &SimNetwork::cameraDisappeared);

    SimCamera camera("cam-1", "One", SimCamera::eSingleLens);
    camera.firmware = tq::VersionNumber(4, 0, 0, 0);
    camera.address = QStringLiteral("10.0.0.1");
    camera.password = QStringLiteral("pw");
    QVERIFY(network->addCamera(camera));
    QCOMPARE(appeared.size(), 1);
    QCOMPARE(appeared.first().first().value<SimCamera>().id, QStringLiteral("cam-1"));

    QString error;
    // The second add is refused because of the id. It must not signal either: the count of 2 after
    // restoreCamera() is one add plus one restore.
    QVERIFY(!network->addCamera(camera, &error));
    QVERIFY(error.contains("taken"));

    // Losing a camera twice succeeds both times but signals once, since the second call changes
    // nothing. A lost camera stays in the network with online false; only removeCamera() takes it
    // out, after which both calls return false.
    QVERIFY(network->loseCamera("cam-1"));
    QVERIFY(network->loseCamera("cam-1"));
    QCOMPARE(disappeared.size(), 1);
    QVERIFY(!network->camera("cam-1")->online);
    QVERIFY(network->restoreCamera("cam-1"));
    QCOMPARE(appeared.size(), 2);
    QVERIFY(network->removeCamera("cam-1"));
    QCOMPARE(disappeared.size(), 2);
    QVERIFY(!network->loseCamera("cam-1"));
    QVERIFY(!network->removeCamera("cam-1"));
}

// Each value selects the change made in the test and is also the word the problem text must start
// with, so it has to match the wording of validate().
void TestSim::invalidCamerasAreRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("id") << "id";
    QTest::newRow("address") << "address";
    QTest::newRow("factory address") << "factoryAddress";
    QTest::newRow("password") << "password";
    QTest::newRow("state") << "state";
    QTest::newRow("negative delay") << "delay";
    QTest::newRow("no card") << "recordMinutes";
    QTest::newRow("clock a day and a second behind") << "clockOffset";
    QTest::newRow("concierge without door station") << "capabilities";
}

void TestSim::invalidCamerasAreRefused()
{
    QFETCH(QString, field);
    SimCamera camera("cam-x", "X", SimCamera::eSingleLens);
    camera.firmware = tq::VersionNumber(4, 0, 0, 0);
    camera.address = QStringLiteral("10.0.0.1");
    camera.password = QStringLiteral("pw");
    // Proves that the camera is valid before one field is spoiled, so the refusal below can come
    // only from that field.
    QVERIFY(camera.validate());
    if (field == "id")
        camera.id = QStringLiteral("a/b");
    else if (field == "address")
        camera.address = QStringLiteral("camera.local");
    else if (field == "factoryAddress")
        camera.factoryAddress = QStringLiteral("../../x");
    else if (field == "password")
        camera.password.clear();
    else if (field == "state")
        camera.nodeState = 6;
    else if (field == "delay")
        camera.answerDelay = -1;
    else if (field == "recordMinutes")
        camera.recordMinutes = 0;
    else if (field == "clockOffset")
        camera.clockOffset = -86401;
    else
        camera.setCapability(SimCamera::eCapConcierge, true);
    QString problem;
    QVERIFY(!camera.validate(&problem));
    QVERIFY2(problem.startsWith(field), qPrintable(problem));
    // Compared with the count before, not with zero, because the shared network holds whatever was
    // loaded last.
    const int before = SimNetwork::instance()->count();
    QVERIFY(!SimNetwork::instance()->addCamera(camera));
    QCOMPARE(SimNetwork::instance()->count(), before);
}

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included here;
// without it the meta-object code would be undefined at link time.
ORVANE_TEST_MAIN(TestSim)
#include "tst_sim.moc"
