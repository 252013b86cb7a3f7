/*
 * Exercises the camera store, its views and its scanners against a simulated network and real
 * settings files. The tests work on the single store that NodeDB::getDB returns: they fill it by
 * scanning or by hand, save it, often damage the file as text or through QSettings, load it again
 * and compare. The store is loaded before the views, since an incomplete view list is checked
 * against the cameras the store knows. Before each test and each data row the simulation is reset,
 * and afterwards all scanners are stopped.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplDefaults.h"

#include "basis/Connect.h"
#include "basis/SecretStore.h"
#include "basis/StBlockSignals.h"
#include "commontools/Settings.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "devicestore/StringProperty.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "support/KeyFileChange.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>

#include <memory>

#include <boost/make_shared.hpp>

using tq::sim::SimCamera;
using tq::sim::SimNetwork;

namespace {

// Files made here stay in the test environment's root between tests, so callers that need a fresh
// file remove it first.
QString rootPath(const QString& name)
{
    return orvanetest::TestEnvironment::current()->root() + QLatin1Char('/') + name;
}

// Records where and when the store's signals arrive, connected by
// signature as the application connects them.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QStringList inserted;
    QStringList lost;
    // The thread of each arriving signal, in order of arrival, for inserted and lost alike.
    QList<QThread*> threads;
    // Set by a test around a call into the store. A signal that arrives while it is true was
    // delivered from inside that call and is counted in callsInsideCall.
    bool insideCall = false;
    int callsInsideCall = 0;

public slots:
    void nodeInserted(const tq::NodeID& id)
    {
        record();
        inserted.append(id);
    }
    void nodeLost(const tq::NodeID& id)
    {
        record();
        lost.append(id);
    }

private:
    void record()
    {
        threads.append(QThread::currentThread());
        if (insideCall)
            ++callsInsideCall;
    }
};

// Gives null both for an id the store does not hold and for an entry that is no IP device, such as
// a clip.
boost::shared_ptr<tq::IPDeviceNode> device(const QString& id)
{
    return boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
}

// Changes the login inside one begin and end pair, so the store tells of it once. The login is
// marked valid in a step of its own, whether or not the camera would take it. A failing QVERIFY
// only leaves this helper; the calling test goes on.
void setLogin(const QString& id, const QString& user, const QString& password)
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    const auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->beginUpdateNode(id, -1));
    QVERIFY(entry);
    entry->setLogin(user, password);
    entry->setLoginValid(true);
    db->endUpdateNode(id);
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A store file as text, exactly as a damaged or edited file may hold it:
// one array (Nodes, Properties of the first camera, Environments, or the
// cameras of the view "Bounded") declares a count and holds present
// entries; the view "Other" stands for the rest of the file.
QByteArray storeWithArray(const QString& array, int declared, int present)
{
    // In the file a single backslash separates groups, so Nodes\1\ID is what QSettings reads as
    // Nodes/1/ID. For example, ("Properties", 100000000, 2) gives one camera whose property list
    // claims a hundred million entries and holds k1 and k2.
    QByteArray nodes = "[NodeDB]\nVersion=1\n";
    QByteArray views = "[NodeViews]\nView-Other\\Nodes\\size=1\nView-Other\\Nodes\\1\\NodeID=cam-1\n";
    // A view's list that is not whole keeps only cameras the store knows:
    // the store holds the first two of the view.
    int cameras = 1;
    if (array == QLatin1String("Nodes"))
        cameras = present;
    else if (array == QLatin1String("View"))
        cameras = qMin(present, 2);
    // Only the array under test lies about its size. For the others the camera count matches the
    // entries written, so a wrong result can be put down to one array.
    nodes += "Nodes\\size=" + QByteArray::number(array == QLatin1String("Nodes") ? declared : cameras) + '\n';
    for (int i = 1; i <= cameras; ++i)
        nodes += "Nodes\\" + QByteArray::number(i) + "\\ID=cam-" + QByteArray::number(i) + "\nNodes\\"
            + QByteArray::number(i) + "\\Type=2\n";
    if (array == QLatin1String("Properties")) {
        nodes += "Nodes\\1\\Properties\\size=" + QByteArray::number(declared) + '\n';
        for (int i = 1; i <= present; ++i)
            nodes += "Nodes\\1\\Properties\\" + QByteArray::number(i) + "\\Key=k" + QByteArray::number(i)
                + "\nNodes\\1\\Properties\\" + QByteArray::number(i) + "\\Value=v\n";
    } else if (array == QLatin1String("Environments")) {
        nodes += "Environments\\size=" + QByteArray::number(declared) + '\n';
        for (int i = 1; i <= present; ++i)
            nodes += "Environments\\" + QByteArray::number(i) + "\\Key=env-" + QByteArray::number(i)
                + "\nEnvironments\\" + QByteArray::number(i) + "\\Name=E" + QByteArray::number(i) + '\n';
    } else if (array == QLatin1String("View")) {
        views += "View-Bounded\\Nodes\\size=" + QByteArray::number(declared) + '\n';
        for (int i = 1; i <= present; ++i)
            views += "View-Bounded\\Nodes\\" + QByteArray::number(i) + "\\NodeID=cam-" + QByteArray::number(i)
                + '\n';
    }
    return nodes + views;
}

// The active environment's proxy with a login ("pu", "Proxy-Secret-3").
void useProxyWithLogin()
{
    // Goes to whichever environment is active when this is called. The user and password are the
    // ones loginComesBackWithTheKey expects to read back, so change them in both places.
    tq::GlobalNetworkProxy proxy;
    proxy.setUseProxy(true);
    proxy.setAddress(QStringLiteral("proxy.local"));
    proxy.setUser(QStringLiteral("pu"));
    proxy.setPassword(QStringLiteral("Proxy-Secret-3"));
    tq::NodeDB::getDB()->setGlobalProxy(proxy);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls init and cleanup around
// each test and each data row. The store is one object for the whole program, so a test that
// leaves a login or proxy behind hands it on to later ones; some therefore clear the store
// themselves.
class TestDeviceStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void demoNetworkWithoutConfiguration();
    void scannerFindsFileNetworkOnGuiThread();
    void stoppedScannerDeliversNothing();
    void storedLoginDecidesTheState_data();
    void storedLoginDecidesTheState();
    void saveAndLoadGiveTheSameStore();
    void unreadableStoredLoginsAreMarked();
    void loginComesBackWithTheKey_data();
    void loginComesBackWithTheKey();
    void loginThatCannotBeSealedIsNeverStoredEmpty();
    void olderBase64LoginIsSealedOnSave();
    void viewsSignalTheirChanges();
    void viewsRelayEntryUpdates();
    void viewNameNeverBecomesAGroup();
    void environmentsAndProxy();
    void clipHints();
    void countsInTheFileAreBounded_data();
    void countsInTheFileAreBounded();
    void onlyTheUserRemovesACamera_data();
    void onlyTheUserRemovesACamera();
    void awaitedCamerasKeepTheLoginTheyTake();
    void onlyAWholeStoreIsHeld_data();
    void onlyAWholeStoreIsHeld();
    void viewKeepsWhatIsWholeOfItsList_data();
    void viewKeepsWhatIsWholeOfItsList();
};

void TestDeviceStore::countsInTheFileAreBounded_data()
{
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("declared");
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("read");
    // Each array gives three rows. With a bound of B: B entries are read in full, B + 3 entries
    // are cut to B, and a declared hundred million with two entries present gives 2. The bounds
    // come from the classes, so the rows follow when a bound is changed.
    const struct
    {
        const char* array;
        int bound;
    } arrays[] = { { "Nodes", tq::NodeDB::kMaxNodes },
                   { "View", tq::NodeDB::kMaxNodes },
                   { "Properties", tq::Node::kMaxProperties },
                   { "Environments", tq::NodeDB::kMaxEnvironments } };
    for (const auto& a : arrays) {
        const QString array = QLatin1String(a.array);
        QTest::addRow("%s: at the bound", a.array) << array << a.bound << a.bound << a.bound;
        QTest::addRow("%s: past the bound", a.array) << array << a.bound + 3 << a.bound + 3 << a.bound;
        QTest::addRow("%s: a hundred million declared", a.array) << array << 100000000 << 2 << 2;
    }
}

void TestDeviceStore::countsInTheFileAreBounded()
{
    QFETCH(QString, array);
    QFETCH(int, declared);
    QFETCH(int, present);
    QFETCH(int, read);
    const QString path = orvanetest::TestEnvironment::current()->writeFile(
        QStringLiteral("bounded.ndb"), storeWithArray(array, declared, present));

    orvanetest::LogCapture log(2);
    tq::NodeDB* db = tq::NodeDB::getDB();
    // The view under test and a second one from the same file. The second shows that an oversized
    // array does not stop the reading of what stands after it.
    tq::NodeView view(QStringLiteral("Bounded"));
    tq::NodeView other(QStringLiteral("Other"));
    {
        tq::Settings file(path, QSettings::IniFormat);
        // An oversized count is no failure: load still returns true. The store goes first, because
        // a view list with fewer entries than declared keeps only cameras found there.
        QVERIFY(db->load(&file));
        view.load(&file);
        other.load(&file);
    }
    int counted = -1;
    if (array == QLatin1String("Nodes"))
        counted = db->nodeCount();
    else if (array == QLatin1String("View"))
        counted = view.nodeCount();
    else if (array == QLatin1String("Properties"))
        counted = db->node(QStringLiteral("cam-1"))->properties().keys().size();
    else
        counted = db->environments().count();
    QCOMPARE(counted, read);
    // One line for a count above its bound; the rest of the file is read.
    int boundLines = 0;
    for (const QString& line : log.messages(2))
        boundLines += line.contains(QStringLiteral("only the first")) ? 1 : 0;
    // At the bound, declared equals read and no line is expected. Past it, B + 3 is more than B,
    // and with a hundred million declared 100000000 is more than 2, so each of these gives exactly
    // one line.
    QCOMPARE(boundLines, declared > read ? 1 : 0);
    QCOMPARE(other.nodeIdList(), tq::NodeIDList{ "cam-1" });
    QVERIFY(db->node(QStringLiteral("cam-1")));
}

void TestDeviceStore::onlyTheUserRemovesACamera_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("warnings");
    // Only a clear "false" or "0" makes an entry temporary. A missing flag keeps the camera
    // without a word; an empty or unreadable one keeps it too, with one warning, so damage to the
    // file cannot drop a camera.
    QTest::newRow("no flag") << QByteArray() << true << 0;
    QTest::newRow("empty flag") << QByteArray("Nodes\\1\\Persistent=\n") << true << 1;
    QTest::newRow("unreadable flag") << QByteArray("Nodes\\1\\Persistent=perhaps\n") << true << 1;
    QTest::newRow("true") << QByteArray("Nodes\\1\\Persistent=true\n") << true << 0;
    QTest::newRow("false") << QByteArray("Nodes\\1\\Persistent=false\n") << false << 0;
    QTest::newRow("0") << QByteArray("Nodes\\1\\Persistent=0\n") << false << 0;
}

void TestDeviceStore::onlyTheUserRemovesACamera()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, kept);
    QFETCH(int, warnings);
    // The row's line is appended at the end, which is still inside the NodeDB section and belongs
    // to the first camera.
    const QString path = orvanetest::TestEnvironment::current()->writeFile(
        QStringLiteral("persistent.ndb"), "[NodeDB]\nNodes\\size=1\nNodes\\1\\ID=cam-kept\nNodes\\1\\Type=2\n" + line);
    tq::NodeDB* db = tq::NodeDB::getDB();
    orvanetest::LogCapture log(2);
    {
        tq::Settings file(path, QSettings::IniFormat);
        QVERIFY(db->load(&file));
    }
    // A temporary entry is loaded like any other; it is the next save that leaves it out. With
    // "false" the camera is here now and gone after the second load.
    QVERIFY(db->node(QStringLiteral("cam-kept")));
    QCOMPARE(db->node(QStringLiteral("cam-kept"))->isPersistent(), kept);
    QCOMPARE(log.messages(2).size(), warnings);

    // Saved and loaded again: only an entry marked temporary is left out.
    {
        tq::Settings file(path, QSettings::IniFormat);
        db->save(&file, false);
    }
    {
        tq::Settings file(path, QSettings::IniFormat);
        QVERIFY(db->load(&file));
    }
    QCOMPARE(bool(db->node(QStringLiteral("cam-kept"))), kept);
}

void TestDeviceStore::initTestCase()
{
    // The variable must be gone before the simulated network is used, so that a setting on the
    // developer's machine cannot replace the demo cameras the tests count on.
    qunsetenv(SimNetwork::kEnvironmentVariable);
    // The spread is a static of the store. A test that changes it has to set it back to 60, as
    // stoppedScannerDeliversNothing does.
    tq::NodeDB::setScanSpread(60);
}

void TestDeviceStore::init()
{
    orvanetest::resetSimulation();
}

void TestDeviceStore::cleanup()
{
    // An empty set means all scanners, not none. A scanner left running would go on adding cameras
    // to the shared store during the next test.
    tq::NodeDB::getDB()->stopScanners(QSet<QString>());
}

void TestDeviceStore::demoNetworkWithoutConfiguration()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    QSignalSpy inserted(db, &tq::NodeDB::nodeInserted);
    QVERIFY(db->startScanners("mDNS", 0x80000001, 0));
    // The cameras are announced through the event loop after startScanners has returned, so the
    // count has to be waited for.
    QTRY_COMPARE(inserted.size(), SimNetwork::demoCameras().size());
    QCOMPARE(db->nodeIdList(), SimNetwork::instance()->cameraIds());
    const auto parking = device("cam-parking");
    QVERIFY(parking);
    QCOMPARE(parking->name(), QStringLiteral("Parking"));
    QCOMPARE(parking->hostAndPort(), QStringLiteral("192.168.0.23:443"));
    QVERIFY(parking->useSSL());
    QCOMPARE(parking->factoryAddress(), QStringLiteral("10.17.3.23"));
    // The same address as above, written in the property with underscores in place of dots.
    QCOMPARE(tqgen::StringProperty::getValue(parking->properties(), "FactoryIP"), QStringLiteral("10_17_3_23"));
    QVERIFY(parking->isPresent());
}

void TestDeviceStore::scannerFindsFileNetworkOnGuiThread()
{
    const QString path = rootPath("scan.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The order of the sections matters: the test expects the cameras to be announced as scan-1,
    // scan-2, scan-3.
    file.write("[scan-1]\nname = One\nkind = single\nfirmware = 4.1\naddress = 10.9.0.1\npassword = a\n"
               "[scan-2]\nname = Two\nkind = concierge\nfirmware = 4.1\naddress = 10.9.0.2\npassword = b\n"
               "[scan-3]\nname = Three\nkind = panorama\nfirmware = 4.1\naddress = 10.9.0.3\npassword = c\n");
    file.close();
    QVERIFY(SimNetwork::instance()->loadFile(path));

    tq::NodeDB* db = tq::NodeDB::getDB();
    Receiver queued;
    Receiver automatic;
    QVERIFY(tq::connect(db, SIGNAL(nodeInserted(tq::NodeID)), &queued, SLOT(nodeInserted(tq::NodeID)),
                        Qt::QueuedConnection));
    QVERIFY(tq::connect(db, SIGNAL(nodeLost(tq::NodeID)), &queued, SLOT(nodeLost(tq::NodeID)),
                        Qt::QueuedConnection));
    // Without a queued connection, a signal emitted on this thread runs the slot at once. This
    // receiver is therefore the one that would notice startScanners emitting from inside its own
    // call; the queued one cannot.
    QVERIFY(tq::connect(db, SIGNAL(nodeInserted(tq::NodeID)), &automatic, SLOT(nodeInserted(tq::NodeID))));
    QSignalSpy started(db, &tq::NodeDB::scannerStarted);

    queued.insideCall = automatic.insideCall = true;
    QVERIFY(db->startScanners("mDNS", 0x80000001, 0));
    QVERIFY(db->startScanners("mDNS", 0x80000001, 0)); // already running: nothing new
    queued.insideCall = automatic.insideCall = false;
    // A scanner name the store does not offer is refused and does not appear among the running
    // ones. Asking for one that already runs, as above, counts as success but sends no second
    // scannerStarted.
    QVERIFY(!db->startScanners("ARP", 0, 0));
    QCOMPARE(db->runningScanners(), QStringList{ "mDNS" });

    const QStringList expected{ "scan-1", "scan-2", "scan-3" };
    QTRY_COMPARE(queued.inserted, expected);
    QTRY_COMPARE(automatic.inserted, expected);
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().toString(), QStringLiteral("mDNS"));
    QCOMPARE(queued.callsInsideCall + automatic.callsInsideCall, 0);
    for (QThread* thread : queued.threads + automatic.threads)
        QCOMPARE(thread, qApp->thread());

    // A camera that stops answering is reported lost, and found again later.
    QVERIFY(SimNetwork::instance()->loseCamera("scan-2"));
    QTRY_COMPARE(queued.lost, QStringList{ "scan-2" });
    QCOMPARE(queued.threads.last(), qApp->thread());
    QVERIFY(!db->node("scan-2")->isPresent());
    QCOMPARE(db->node("scan-2")->state(), int(tq::eNodeStateUnknown));
    QVERIFY(SimNetwork::instance()->restoreCamera("scan-2"));
    // The count runs on: three cameras at first, scan-2 a second time makes four, and scan-4 below
    // makes five. A returning camera is thus told with nodeInserted, although its entry was there
    // all along.
    QTRY_COMPARE(queued.inserted.size(), 4);
    QCOMPARE(queued.inserted.last(), QStringLiteral("scan-2"));
    QVERIFY(db->node("scan-2")->isPresent());

    // A camera joining the network later is found as well.
    SimCamera late("scan-4", "Four", SimCamera::eDoorStation);
    late.firmware = tq::VersionNumber(4, 1, 0, 0);
    late.address = QStringLiteral("10.9.0.4");
    late.password = QStringLiteral("d");
    QVERIFY(SimNetwork::instance()->addCamera(late));
    QTRY_COMPARE(queued.inserted.size(), 5);
    QCOMPARE(db->node("scan-4")->name(), QStringLiteral("Four"));
}

void TestDeviceStore::stoppedScannerDeliversNothing()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    QSignalSpy inserted(db, &tq::NodeDB::nodeInserted);
    // A wide spread leaves time to stop between two announcements. It can be set back right after
    // the start, because the running scan is expected to keep the spread it began with.
    tq::NodeDB::setScanSpread(1200);
    QVERIFY(db->startScanners("mDNS", 0x80000001, 0));
    tq::NodeDB::setScanSpread(60);
    // Returns at the first camera found, so the stop below falls in the middle of the
    // announcements.
    QVERIFY(inserted.wait(30000));
    db->stopScanners(QSet<QString>());
    QVERIFY(db->runningScanners().isEmpty());
    const int found = inserted.size();
    QVERIFY(found < SimNetwork::demoCameras().size()); // stopped while announcing
    // wait gives false when nothing arrives within 300 milliseconds, which is the wanted result
    // here: announcements still outstanding at the stop must be dropped, not delivered late.
    QVERIFY(!inserted.wait(300));
    QCOMPARE(inserted.size(), found);

    // Stopping only an unknown name stops nothing.
    QVERIFY(db->startScanners("mDNS", 0x80000001, 0));
    db->stopScanners(QSet<QString>{ "ARP" });
    QCOMPARE(db->runningScanners(), QStringList{ "mDNS" });
    // Scanner names are compared without regard to case, so "mdns" stops the scanner started as
    // "mDNS".
    db->stopScanners(QSet<QString>{ "mdns" });
    QVERIFY(db->runningScanners().isEmpty());
}

void TestDeviceStore::storedLoginDecidesTheState_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("state");
    // The state follows from trying the stored login against the camera. No login gives found, a
    // matching one reachable, and a wrong user or password authentication required.
    QTest::newRow("no login") << "" << "" << int(tq::eNodeStateFound);
    QTest::newRow("the camera's login") << "admin" << "qalvur" << int(tq::eNodeStateReachable);
    QTest::newRow("wrong password") << "admin" << "demo-lobby-wrong" << int(tq::eNodeStateAuthenticationRequired);
    QTest::newRow("wrong user") << "guest" << "qalvur" << int(tq::eNodeStateAuthenticationRequired);
}

void TestDeviceStore::storedLoginDecidesTheState()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, state);
    tq::NodeDB* db = tq::NodeDB::getDB();
    QSignalSpy inserted(db, &tq::NodeDB::nodeInserted);
    QVERIFY(db->startScanners("mDNS", 0x80000001, 0));
    QTRY_COMPARE(inserted.size(), SimNetwork::demoCameras().size());
    QCOMPARE(db->node("cam-garden")->state(), int(tq::eNodeStateFound));

    QSignalSpy connection(db, &tq::NodeDB::connectionDataChanged);
    if (!user.isEmpty())
        setLogin("cam-garden", user, password);
    // setLogin marks every login as valid, yet the two wrong ones must still give authentication
    // required: the camera's answer decides, not the flag. The state is read without waiting, so
    // it has to be right once endUpdateNode returns.
    QCOMPARE(db->node("cam-garden")->state(), state);
    // The user and password set in one update are told as one change. The row without a login
    // makes no update and so expects no signal.
    QCOMPARE(connection.size(), user.isEmpty() ? 0 : 1);
}

void TestDeviceStore::saveAndLoadGiveTheSameStore()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    QSignalSpy inserted(db, &tq::NodeDB::nodeInserted);
    QVERIFY(db->startScanners("mDNS", 0x80000001, 0));
    QTRY_COMPARE(inserted.size(), SimNetwork::demoCameras().size());
    // With the scanners stopped, nothing can change the store between taking the copies and
    // comparing them after the load.
    db->stopScanners(QSet<QString>());

    const QString cameraPassword = QStringLiteral("Kamera-Geheimnis-42");
    const QString proxyPassword = QStringLiteral("Proxy-Geheimnis-17");
    setLogin("cam-lobby", "operator", cameraPassword);
    setLogin("door-entrance", "admin", "qalvur");
    {
        const auto lobby = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->beginUpdateNode("cam-lobby"));
        // Brackets, a slash and quotes have a meaning in settings files, so this name comes back
        // unchanged only if it is escaped properly.
        lobby->setName(QStringLiteral("Lobby [west]/\"main\""));
        lobby->setBandwidth(tq::eBandwidthFastRemote);
        lobby->setControlMode(tq::eNodeControlViewer);
        db->endUpdateNode(lobby);
    }
    const QString office = db->addEnvironment(QStringLiteral("Office"));
    QVERIFY(!office.isEmpty());
    // The bandwidth and proxy set below belong to the active environment, so Office must be
    // activated before them.
    QVERIFY(db->setActiveEnvironment(office));
    db->setBandwidth(tq::eBandwidthFastRemote);
    tq::GlobalNetworkProxy proxy;
    proxy.setUseProxy(true);
    proxy.setAddress(QStringLiteral("proxy.example.com"));
    proxy.setPort(3128);
    proxy.setUser(QStringLiteral("proxyuser"));
    proxy.setPassword(proxyPassword);
    proxy.setExceptions(QStringList{ "camera.local", "192.168.0.0/16" });
    db->setGlobalProxy(proxy);

    tq::NodeView used(QStringLiteral("UsedNodes"));
    used.setNodeIdList(tq::NodeIDList{ "cam-lobby", "door-entrance", "cam-garden" });
    tq::NodeView officeView(QStringLiteral("Office"));
    officeView.setNodeIdList(tq::NodeIDList{ "door-entrance" });

    const QString path = rootPath("Orvane.ndb");
    QFile::remove(path);
    QList<tq::NodePtr> before;
    // Clones hold the state from before the save, independent of the entries the store is about to
    // drop.
    for (const tq::NodeID& id : db->nodeIdList())
        before.append(db->node(id)->clone());
    const tq::Environments environmentsBefore = db->environments();
    {
        tq::Settings file(path, QSettings::IniFormat);
        used.save(&file);
        officeView.save(&file);
        db->save(&file, false);
    }

    // Nothing secret in the clear, nor in a plain encoding.
    const QByteArray content = fileContent(path);
    // Each secret is looked for as plain text and as Base64, the encoding that older files used
    // for passwords.
    for (const QString& secret : { cameraPassword, proxyPassword, QStringLiteral("qalvur") }) {
        QVERIFY2(!content.contains(secret.toUtf8()), qPrintable(secret));
        QVERIFY2(!content.contains(secret.toUtf8().toBase64()), qPrintable(secret));
    }

    // The store is emptied first, so the cameras compared below can only have come from the file.
    db->clear();
    QCOMPARE(db->nodeCount(), 0);
    tq::NodeView usedAgain(QStringLiteral("UsedNodes"));
    tq::NodeView officeAgain(QStringLiteral("Office"));
    {
        tq::Settings file(path, QSettings::IniFormat);
        QVERIFY(db->load(&file));
        usedAgain.load(&file);
        officeAgain.load(&file);
    }
    QCOMPARE(usedAgain.nodeIdList(), used.nodeIdList());
    QCOMPARE(officeAgain.nodeIdList(), officeView.nodeIdList());
    QVERIFY(db->environments() == environmentsBefore);
    QCOMPARE(db->activeEnvironment(), office);
    QCOMPARE(db->bandwidth(), int(tq::eBandwidthFastRemote));
    QVERIFY(db->globalProxy() == proxy);

    QCOMPARE(db->nodeCount(), before.size());
    // Compares camera by camera and field by field. A new stored field of IPDeviceNode needs its
    // own line here, or its loss on saving would go unnoticed.
    for (const tq::NodePtr& old : before) {
        const auto oldDevice = boost::dynamic_pointer_cast<tq::IPDeviceNode>(old);
        const auto loaded = device(old->id());
        QVERIFY2(loaded, qPrintable(old->id()));
        QCOMPARE(loaded->name(), oldDevice->name());
        QCOMPARE(loaded->model(), oldDevice->model());
        QCOMPARE(loaded->firmwareVersion(), oldDevice->firmwareVersion());
        QCOMPARE(loaded->hostAndPort(), oldDevice->hostAndPort());
        QCOMPARE(loaded->useSSL(), oldDevice->useSSL());
        QCOMPARE(loaded->secondAddress(), oldDevice->secondAddress());
        QCOMPARE(loaded->secondPort(), oldDevice->secondPort());
        QVERIFY(loaded->properties() == oldDevice->properties());
        QCOMPARE(loaded->userName(), oldDevice->userName());
        QCOMPARE(loaded->password(), oldDevice->password());
        QCOMPARE(loaded->loginValid(), oldDevice->loginValid());
        QVERIFY(!loaded->loginUnreadable());
        QCOMPARE(loaded->bandwidth(), oldDevice->bandwidth());
        QCOMPARE(loaded->controlMode(), oldDevice->controlMode());
        // Presence is this run's knowledge; the next scan tells again.
        QVERIFY(!loaded->isPresent());
    }
    QCOMPARE(device("cam-lobby")->password(), cameraPassword);
    QCOMPARE(db->nodeBandwidth("cam-lobby"), int(tq::eBandwidthFastRemote));
}

void TestDeviceStore::unreadableStoredLoginsAreMarked()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    const tq::NodeID id = db->addDevice("10.20.30.40", 80, false, "Manual", "admin", "Gate-Secret-9");
    QCOMPARE(id, QStringLiteral("ip-10.20.30.40-80"));
    useProxyWithLogin();
    const QString path = rootPath("damaged.ndb");
    QFile::remove(path);
    {
        tq::Settings file(path, QSettings::IniFormat);
        db->save(&file, false);
    }
    // Sealed under another key, as after a lost key file.
    QString foreign;
    QVERIFY(tq::SecretStore::protect(QStringLiteral("whatever"), &foreign));
    QSettings raw(path, QSettings::IniFormat);
    // The camera gets text that has the mark of a sealed password but cannot be opened. The proxy
    // gets a really sealed text of unchanged length whose last four characters are replaced. The
    // keys name entry 1, so the camera has to be the first in the store.
    raw.setValue("NodeDB/Nodes/1/Password", QStringLiteral("$orv1$AAAAbroken"));
    raw.setValue("NodeDB/Environments/1/ProxyPassword", foreign.left(foreign.size() - 4) + "AAAA");
    // raw stays open to the end of the test, so the changes are written out explicitly before the
    // file is loaded.
    raw.sync();

    orvanetest::LogCapture log(2);
    {
        tq::Settings file(path, QSettings::IniFormat);
        // Unreadable logins do not make the load fail. The user name is emptied together with the
        // password, and the entry carries a mark that tells a lost login from one that was never
        // given.
        QVERIFY(db->load(&file));
    }
    auto loaded = device(id);
    QVERIFY(loaded);
    QVERIFY(loaded->loginUnreadable());
    QCOMPARE(loaded->userName(), QString());
    QCOMPARE(loaded->password(), QString());
    QVERIFY(!loaded->loginValid());
    QVERIFY(db->globalProxy().passwordUnreadable());
    QCOMPARE(db->globalProxy().password(), QString());
    const QStringList warnings = log.messages(2);
    // One warning for each lost login, and the order is part of the check: the proxy first, then
    // the camera with its id.
    QCOMPARE(warnings.size(), 2);
    QVERIFY(warnings.at(0).contains("proxy login"));
    QVERIFY(warnings.at(1).contains(id));
    // This goes through all captured lines, not just the warnings, to see that no password is
    // written to the log in plain text.
    for (const QString& line : log.lines()) {
        QVERIFY(!line.contains("Gate-Secret-9"));
        QVERIFY(!line.contains("Proxy-Secret-3"));
    }

    // Saved again without a new login, the mark stays.
    {
        tq::Settings file(path, QSettings::IniFormat);
        // The entry now holds an empty user and password. Saving these as an ordinary empty login
        // would wipe out the mark, which is why the mark itself has to survive the round trip.
        db->save(&file, false);
    }
    {
        tq::Settings file(path, QSettings::IniFormat);
        QVERIFY(db->load(&file));
    }
    QVERIFY(device(id)->loginUnreadable());
    QVERIFY(db->globalProxy().passwordUnreadable());

    // A new login ends it.
    setLogin(id, "admin", "New-Secret-1");
    {
        tq::Settings file(path, QSettings::IniFormat);
        db->save(&file, false);
    }
    {
        tq::Settings file(path, QSettings::IniFormat);
        QVERIFY(db->load(&file));
    }
    QVERIFY(!device(id)->loginUnreadable());
    QCOMPARE(device(id)->password(), QStringLiteral("New-Secret-1"));
}

void TestDeviceStore::loginComesBackWithTheKey_data()
{
    QTest::addColumn<int>("change");
    // The enum travels as int, so the type need not be registered with Qt's meta-type system; the
    // test casts it back.
    QTest::newRow("taken away") << int(orvanetest::KeyFileChange::eTakenAway);
    QTest::newRow("damaged") << int(orvanetest::KeyFileChange::eDamaged);
    QTest::newRow("another computer's") << int(orvanetest::KeyFileChange::eAnotherComputers);
}

// A start without the right key reads no login, and its end saves the
// store: what was stored stays as it was, so that the key put back gives
// every valid login back. An empty login given back (a step undone) is no
// new one.
void TestDeviceStore::loginComesBackWithTheKey()
{
    QFETCH(int, change);
    tq::NodeDB* db = tq::NodeDB::getDB();
    // The camera has to be entry 1 in the file, since its stored password is read below under
    // Nodes/1.
    db->clear();
    orvanetest::KeyFileChange key;
    const tq::NodeID id = db->addDevice("10.20.30.41", 80, false, "Gate", "keeper", "Gate-Secret-9");
    setLogin(id, "keeper", "Gate-Secret-9");
    useProxyWithLogin();
    const QString path = rootPath("keyless.ndb");
    QFile::remove(path);
    // The inner block destroys the writing Settings object before a second one opens the same
    // path, so the load sees a finished file.
    const auto saveAndLoad = [&] {
        {
            tq::Settings file(path, QSettings::IniFormat);
            db->save(&file, false);
        }
        tq::Settings file(path, QSettings::IniFormat);
        return db->load(&file);
    };
    QVERIFY(saveAndLoad());
    // The sealed text as first stored. The comparison further down is made on this text and not on
    // the password, because without the key only the text can be checked.
    const QString stored = QSettings(path, QSettings::IniFormat).value("NodeDB/Nodes/1/Password").toString();
    QVERIFY(tq::SecretStore::isProtected(stored));

    key.make(orvanetest::KeyFileChange::EChange(change));
    QVERIFY(saveAndLoad());
    QVERIFY(device(id)->loginUnreadable());
    QCOMPARE(device(id)->password(), QString());
    {
        const auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->beginUpdateNode(id, -1));
        // An empty login is set on an entry whose stored one could not be read. It must not count
        // as a new login, or the next save would replace the sealed text and the returned key
        // would have nothing left to open.
        entry->setLogin(QString(), QString());
        db->endUpdateNode(id);
    }
    QVERIFY(saveAndLoad());
    QVERIFY(device(id)->loginUnreadable());
    // Two saves without the right key have gone by, and the stored text is still the same
    // character for character.
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("NodeDB/Nodes/1/Password").toString(), stored);
    QVERIFY(db->globalProxy().passwordUnreadable());

    QVERIFY(key.putBack());
    QVERIFY(saveAndLoad());
    QVERIFY(!device(id)->loginUnreadable());
    QCOMPARE(device(id)->userName(), QStringLiteral("keeper"));
    QCOMPARE(device(id)->password(), QStringLiteral("Gate-Secret-9"));
    QVERIFY(device(id)->loginValid());
    QVERIFY(!db->globalProxy().passwordUnreadable());
    QCOMPARE(db->globalProxy().user(), QStringLiteral("pu"));
    QCOMPARE(db->globalProxy().password(), QStringLiteral("Proxy-Secret-3"));
    db->clear();
    // The proxy login is taken out of the shared store as well, so that later tests do not start
    // with it.
    db->setGlobalProxy(tq::GlobalNetworkProxy());
}

// With a damaged key nothing can be sealed: a new login that cannot be
// sealed leaves the one stored last, and one with none before is marked
// lost; never an empty password, which a camera may take.
void TestDeviceStore::loginThatCannotBeSealedIsNeverStoredEmpty()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    db->clear();
    orvanetest::KeyFileChange key;
    const tq::NodeID kept = db->addDevice("10.20.30.42", 80, false, "Kept", "keeper", "Old-Secret-1");
    // The same password again; what this call adds is the valid mark, which addDevice is not
    // relied on to set.
    setLogin(kept, "keeper", "Old-Secret-1");
    const QString path = rootPath("unsealable.ndb");
    QFile::remove(path);
    {
        tq::Settings file(path, QSettings::IniFormat);
        db->save(&file, false);
    }
    {
        tq::Settings file(path, QSettings::IniFormat);
        QVERIFY(db->load(&file));
    }
    // The login changed and stored once more while the key was whole.
    setLogin(kept, "keeper", "Mid-Secret-4");
    {
        tq::Settings file(path, QSettings::IniFormat);
        db->save(&file, false);
    }
    // The text kept must be the one stored last, not the one read last. The load above read
    // Old-Secret-1, the save after it stored Mid-Secret-4, and this is the sealed form of the
    // latter.
    const QString stored = QSettings(path, QSettings::IniFormat).value("NodeDB/Nodes/1/Password").toString();

    key.make(orvanetest::KeyFileChange::eDamaged);
    setLogin(kept, "keeper", "New-Secret-2");
    // Entry 2 has never been saved, so there is no earlier sealed text to fall back on; entry 1
    // has one.
    const tq::NodeID fresh = db->addDevice("10.20.30.43", 80, false, "Fresh", "keeper", "New-Secret-3");
    setLogin(fresh, "keeper", "New-Secret-3");
    orvanetest::LogCapture log(3);
    {
        tq::Settings file(path, QSettings::IniFormat);
        db->save(&file, false);
    }
    const QStringList told = log.messages(3).filter(QStringLiteral("IPDeviceNode::save"));
    // One line for each login that could not be sealed. Each names the key file, so the reader of
    // the log knows which file to put right.
    QCOMPARE(told.size(), 2);
    for (const QString& line : told)
        QVERIFY2(line.contains(tq::SecretStore::keyFilePath()), qPrintable(line));
    const QByteArray text = fileContent(path);
    // The common beginning covers both New-Secret-2 and New-Secret-3. Failing to seal must not
    // lead to storing them in plain text.
    QVERIFY(!text.contains("New-Secret"));
    QSettings raw(path, QSettings::IniFormat);
    QCOMPARE(raw.value("NodeDB/Nodes/1/Password").toString(), stored);
    QVERIFY(!raw.contains("NodeDB/Nodes/2/Password"));
    // A mark stands in place of the password. With neither of them, the entry would load as one
    // that simply has no password.
    QVERIFY(raw.value("NodeDB/Nodes/2/PasswordLost").toBool());

    QVERIFY(key.putBack());
    {
        tq::Settings file(path, QSettings::IniFormat);
        QVERIFY(db->load(&file));
    }
    // New-Secret-2 was never stored, so the camera returns to Mid-Secret-4. The fresh camera has
    // only its mark and stays unreadable even with the key in place.
    QCOMPARE(device(kept)->password(), QStringLiteral("Mid-Secret-4"));
    QVERIFY(device(fresh)->loginUnreadable());
    db->clear();
}

void TestDeviceStore::olderBase64LoginIsSealedOnSave()
{
    const QString path = rootPath("legacy.ndb");
    QFile::remove(path);
    {
        // Writes the keys as an older file has them: the password only Base64-encoded, no version
        // and no environments. The block ends the QSettings object, which writes the file before
        // it is loaded.
        QSettings raw(path, QSettings::IniFormat);
        raw.setValue("NodeDB/Nodes/size", 1);
        raw.setValue("NodeDB/Nodes/1/ID", "cam-old");
        raw.setValue("NodeDB/Nodes/1/Type", 2);
        raw.setValue("NodeDB/Nodes/1/Name", "Old");
        raw.setValue("NodeDB/Nodes/1/Address", "10.1.2.3");
        raw.setValue("NodeDB/Nodes/1/Port", 80);
        raw.setValue("NodeDB/Nodes/1/User", "admin");
        raw.setValue("NodeDB/Nodes/1/Password", QString::fromLatin1(QByteArray("Old-Secret-5").toBase64()));
    }
    tq::NodeDB* db = tq::NodeDB::getDB();
    {
        tq::Settings file(path, QSettings::IniFormat);
        QVERIFY(db->load(&file));
    }
    // Text without the mark of a sealed password is taken as Base64, so older files still load.
    // The next save replaces it with the sealed form.
    QCOMPARE(device("cam-old")->password(), QStringLiteral("Old-Secret-5"));
    QCOMPARE(db->environments().count(), 1); // the default one
    {
        tq::Settings file(path, QSettings::IniFormat);
        db->save(&file, false);
    }
    const QByteArray content = fileContent(path);
    QVERIFY(!content.contains(QByteArray("Old-Secret-5").toBase64()));
    QSettings raw(path, QSettings::IniFormat);
    QVERIFY(tq::SecretStore::isProtected(raw.value("NodeDB/Nodes/1/Password").toString()));
}

void TestDeviceStore::viewsSignalTheirChanges()
{
    tq::NodeView view(QStringLiteral("UsedNodes"));
    // The signatures the windows connect by name.
    QSignalSpy added(&view, SIGNAL(nodeAdded(tq::NodeID, int)));
    QSignalSpy removed(&view, SIGNAL(nodeRemoved(tq::NodeID, int)));
    // A spy on a signal that does not exist is invalid rather than an error, so the string
    // signatures have to be checked explicitly. Renaming a signal or its parameter types would
    // otherwise show up only as connections that fail at run time.
    QVERIFY(added.isValid() && removed.isValid());
    QVERIFY(QSignalSpy(&view, SIGNAL(nodeUpdated(tq::NodeID, int))).isValid());
    QVERIFY(QSignalSpy(&view, SIGNAL(connectionDataChanged(tq::NodeID))).isValid());
    QVERIFY(QSignalSpy(tq::NodeDB::getDB(), SIGNAL(nodeRemoved(tq::NodeID))).isValid());
    QVERIFY(QSignalSpy(tq::NodeDB::getDB(), SIGNAL(scannerStarted(QString))).isValid());
    QVERIFY(QSignalSpy(tq::NodeDB::getDB(), SIGNAL(globalProxyDataChanged())).isValid());

    QVERIFY(view.addNode("a"));
    QVERIFY(view.addNode("b"));
    QVERIFY(!view.addNode("a"));
    QVERIFY(!view.addNode(QString()));
    QCOMPARE(added.size(), 2);
    // The second argument is the position in the view: "b" was appended after "a" at 0. Refused
    // additions, a duplicate or an empty id, send no signal.
    QCOMPARE(added.at(1), (QList<QVariant>{ "b", 1 }));
    // The second argument asks for a case-sensitive comparison.
    QVERIFY(view.containsNode("A", false));
    QVERIFY(!view.containsNode("A", true));

    // From a, b to c, a: the second "c" and the empty id are dropped, "b" is removed at its old
    // position 1 and "c" is added at 0. "a" stays in the view, so nothing is told about it,
    // although it moves from 0 to 1. That makes three additions and one removal in all.
    view.setNodeIdList(tq::NodeIDList{ "c", "a", "c", "" });
    QCOMPARE(view.nodeIdList(), (tq::NodeIDList{ "c", "a" }));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0), (QList<QVariant>{ "b", 1 }));
    QCOMPARE(added.last(), (QList<QVariant>{ "c", 0 }));

    {
        // Blocked views stay silent: the signals come inside the call.
        tq::StBlockSignals block(&view);
        view.addNode("d");
        view.removeNode("a", false);
    }
    // Both counts are as before the block, while the list did change. Signals held back by the
    // block are lost, not sent later.
    QCOMPARE(added.size(), 3);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(view.nodeIdList(), (tq::NodeIDList{ "c", "d" }));
    QVERIFY(!view.removeNode("zzz", false));

    // Removing with the store forgets the entry there too.
    tq::NodeDB* db = tq::NodeDB::getDB();
    const tq::NodeID id = db->addDevice("10.0.0.77", 8080, false, "", "", "");
    QVERIFY(view.addNode(id));
    QSignalSpy storeRemoved(db, &tq::NodeDB::nodeRemoved);
    // With true the camera is removed from the store too; the calls with false above touch only
    // the view.
    QVERIFY(view.removeNode(id, true));
    QCOMPARE(storeRemoved.size(), 1);
    QVERIFY(!db->node(id));
    QCOMPARE(view.nodeIdList(), (tq::NodeIDList{ "c", "d" }));
}

void TestDeviceStore::viewsRelayEntryUpdates()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    const tq::NodeID a = db->addDevice("10.0.1.1", 80, false, "A", "", "");
    const tq::NodeID b = db->addDevice("10.0.1.2", 80, false, "B", "", "");
    tq::NodeView view(QStringLiteral("Some"));
    // A view may name a camera the store does not hold. "x" is one, placed first so that b has
    // position 1 and the position in the signal can be told from a default 0.
    view.setNodeIdList(tq::NodeIDList{ "x", b });
    QSignalSpy updated(&view, &tq::NodeView::nodeUpdated);
    QSignalSpy connection(&view, &tq::NodeView::connectionDataChanged);

    // Another camera's update does not concern the view.
    db->endUpdateNode(db->beginUpdateNode(a));
    QCOMPARE(updated.size(), 0);

    // A new name is an update; a new port is a change of connection data.
    auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->beginUpdateNode(b));
    entry->setName(QStringLiteral("Bee"));
    db->endUpdateNode(b);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.first(), (QList<QVariant>{ b, 1 }));
    QCOMPARE(connection.size(), 0);

    // Nested updates tell once, at the outer end.
    entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->beginUpdateNode(b));
    db->beginUpdateNode(b);
    entry->setPort(8081);
    db->endUpdateNode(b);
    QCOMPARE(updated.size(), 1);
    db->endUpdateNode(b);
    // The port change counts as both an update and a change of connection data. The inner
    // endUpdateNode sent nothing, so updated goes from 1 to 2 and connection from 0 to 1 only at
    // the outer one.
    QCOMPARE(updated.size(), 2);
    QCOMPARE(connection.size(), 1);
    // An unknown id gives a null entry, so callers have to check before they write to it.
    QVERIFY(!db->beginUpdateNode("unknown"));
}

void TestDeviceStore::viewNameNeverBecomesAGroup()
{
    const QString path = rootPath("views.ndb");
    QFile::remove(path);
    // A slash separates groups in QSettings keys and a backslash does so in the file. Used as it
    // is, this name would split into nested groups or reach outside the views.
    const QString name = QStringLiteral("../Home/Office \\ 1");
    tq::NodeView view(name);
    view.setNodeIdList(tq::NodeIDList{ "a", "b" });
    // Braces are needed here: with parentheses the line would declare a function instead of a
    // view. The empty name is a valid one and has to get a group of its own.
    tq::NodeView empty{ QString() };
    empty.setNodeIdList(tq::NodeIDList{ "z" });
    {
        tq::Settings file(path, QSettings::IniFormat);
        view.save(&file);
        empty.save(&file);
    }
    QSettings raw(path, QSettings::IniFormat);
    // Exactly one group at the top, one group per view below it, and in each of these nothing but
    // Nodes. Any extra level would mean that part of a name was taken as a path.
    QCOMPARE(raw.childGroups(), QStringList{ "NodeViews" });
    raw.beginGroup("NodeViews");
    const QStringList groups = raw.childGroups();
    QCOMPARE(groups.size(), 2);
    for (const QString& group : groups) {
        QVERIFY2(group.startsWith("View-"), qPrintable(group));
        raw.beginGroup(group);
        QCOMPARE(raw.childGroups(), QStringList{ "Nodes" });
        raw.endGroup();
    }
    raw.endGroup();

    tq::NodeView again(name);
    tq::NodeView emptyAgain{ QString() };
    tq::Settings file(path, QSettings::IniFormat);
    again.load(&file);
    emptyAgain.load(&file);
    // Saving and loading must turn the name into the same group, and two different names must not
    // share one.
    QCOMPARE(again.nodeIdList(), view.nodeIdList());
    QCOMPARE(emptyAgain.nodeIdList(), tq::NodeIDList{ "z" });
}

void TestDeviceStore::environmentsAndProxy()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    QCOMPARE(db->environments().count(), 1);
    const QString first = db->activeEnvironment();
    QSignalSpy active(db, &tq::NodeDB::activeEnvironmentChanged);
    QSignalSpy environments(db, &tq::NodeDB::environmentsChanged);
    QSignalSpy proxyChanged(db, &tq::NodeDB::globalProxyDataChanged);

    // A name of blanks only is refused; the empty id returned is the sign of failure.
    QVERIFY(db->addEnvironment("   ").isEmpty());
    // Set before Home is made, because a new environment takes over the current bandwidth. The
    // proxy is not taken over, as the check after the switch shows.
    db->setBandwidth(tq::eBandwidthSlowRemote);
    const QString home = db->addEnvironment(QStringLiteral("Home"));
    QCOMPARE(db->environments().getList().last(), qMakePair(home, QStringLiteral("Home")));
    QVERIFY(!db->setActiveEnvironment("nowhere"));
    tq::GlobalNetworkProxy proxy;
    proxy.setUseProxy(true);
    proxy.setAddress(QStringLiteral("proxy.home"));
    db->setGlobalProxy(proxy); // for the first environment
    QVERIFY(db->setActiveEnvironment(home));
    // The getters answer at once; the signals come afterwards, once each.
    QCOMPARE(db->activeEnvironment(), home);
    QVERIFY(!db->globalProxy().useProxy());
    // No event has been processed since the changes, so nothing may have been told yet. Setting
    // the proxy and then switching both concern the proxy, but they are gathered into a single
    // signal.
    QCOMPARE(active.size() + environments.size() + proxyChanged.size(), 0);
    QTRY_COMPARE(active.size(), 1);
    QCOMPARE(environments.size(), 1);
    QCOMPARE(proxyChanged.size(), 1);
    QCOMPARE(db->bandwidth(), int(tq::eBandwidthSlowRemote)); // taken over when it was made
    db->setBandwidth(tq::eBandwidthFastLocal);
    db->setBandwidth(9); // no class: ignored
    QCOMPARE(db->bandwidth(), int(tq::eBandwidthFastLocal));

    // Removing the active environment activates another one; the last one stays.
    QVERIFY(db->removeEnvironment(home));
    QCOMPARE(db->activeEnvironment(), first);
    // The values of the first environment are back. Home's fast bandwidth belonged to Home alone
    // and went away with it.
    QCOMPARE(db->bandwidth(), int(tq::eBandwidthSlowRemote));
    QVERIFY(db->globalProxy() == proxy);
    QVERIFY(!db->removeEnvironment(first));
    QTRY_COMPARE(active.size(), 2);
    QCOMPARE(environments.size(), 2);
    QCOMPARE(proxyChanged.size(), 2);
    QVERIFY(db->renameEnvironment(first, QStringLiteral("Everywhere")));
    QVERIFY(!db->renameEnvironment(first, QString()));
    QCOMPARE(db->environments().name(first), QStringLiteral("Everywhere"));
    QVERIFY(db->environments().exists(first));
    QVERIFY(!db->environments().exists(home));
}

void TestDeviceStore::clipHints()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    QVERIFY(!db->createNodeHint(tq::eNodeTypeIPDevice));
    const tq::NodeHintPtr hint = db->createNodeHint(tq::eNodeTypeClipFile);
    QVERIFY(hint);
    QCOMPARE(hint->nodeType(), tq::eNodeTypeClipFile);
    QCOMPARE(hint->toString(), QStringLiteral("1"));
    // A clip is recognised by its location, so a hint without one cannot be entered. The name
    // alone is not enough.
    QVERIFY(!db->newNodeHint(hint)); // no location yet
    hint->setName(QStringLiteral("clip.tvc"));
    *hint << tqgen::StringProperty(QStringLiteral("Filename"), QStringLiteral("/tmp/clips/clip.tvc"));
    QVERIFY(db->lookupHint(hint).isEmpty());
    QVERIFY(db->newNodeHint(hint));
    const tq::NodeID id = db->lookupHint(hint);
    QVERIFY(!id.isEmpty());
    // Entering the same hint again succeeds but adds nothing: the count stays at one.
    QVERIFY(db->newNodeHint(hint));
    QCOMPARE(db->nodeCount(), 1);
    const tq::NodePtr clip = db->node(id);
    QCOMPARE(clip->type(), tq::eNodeTypeClipFile);
    QCOMPARE(clip->name(), QStringLiteral("clip.tvc"));
    QVERIFY(!clip->isPersistent());
    QVERIFY(!boost::dynamic_pointer_cast<tq::IPDeviceNode>(clip));

    // The same path as a folder is another entry.
    const tq::NodeHintPtr folder = db->createNodeHint(tq::eNodeTypeClipFolder);
    *folder << tqgen::StringProperty(QStringLiteral("Path"), QStringLiteral("/tmp/clips/clip.tvc"));
    QVERIFY(db->newNodeHint(folder));
    // File and folder have the same path here and still need different ids, so the kind of entry
    // must be part of what identifies it.
    QVERIFY(db->lookupHint(folder) != id);

    // Clip entries are saved only when asked for.
    const QString path = rootPath("clips.ndb");
    QFile::remove(path);
    {
        tq::Settings file(path, QSettings::IniFormat);
        db->save(&file, false);
        QVERIFY(db->load(&file));
    }
    // The clips were in the store until the load, so a count of 0 also shows that load replaces
    // the content instead of adding to it.
    QCOMPARE(db->nodeCount(), 0);
}

// Cameras in use entered again after the store's file was lost: each keeps
// the login only when its camera takes it. The batch of those answering at
// once is told when all of them were found, one that can only be asked
// later alone, and a login the user gave meanwhile is not asked.
void TestDeviceStore::awaitedCamerasKeepTheLoginTheyTake()
{
    const QString user = QStringLiteral("keeper");
    const QString password = QStringLiteral("Kept-4-good");
    SimNetwork* network = SimNetwork::instance();
    for (const char* id : { "cam-garden", "door-side" }) {
        // Changes the simulated cameras themselves. Only these two are set to take the login that
        // is handed to awaitCameras below.
        network->camera(QLatin1String(id))->user = user;
        network->camera(QLatin1String(id))->password = password;
    }
    // Two of another login, which they take back neither; the warehouse
    // camera kept the factory login.
    for (const char* id : { "cam-lobby", "cam-parking" }) {
        network->camera(QLatin1String(id))->user = QStringLiteral("stranger");
        network->camera(QLatin1String(id))->password = QStringLiteral("Strange-4-all");
    }
    // Locked while the search finds it: it cannot be asked then.
    const tq::sim::SimCameraConfigPtr parking = tq::sim::SimCameraConfig::of(QStringLiteral("cam-parking"));
    QVERIFY(parking->lockPrivacy(QStringLiteral("stranger"), QStringLiteral("Strange-4-all")));

    tq::NodeDB* db = tq::NodeDB::getDB();
    const QStringList awaited{ "cam-garden", "cam-lobby", "cam-parking", "door-side", "cam-warehouse", "cam-gone" };
    // All six ids get an entry with this login straight away, before any camera is found, and come
    // back as the result. cam-gone does not exist in the network, so its entry just goes on
    // waiting.
    QCOMPARE(db->awaitCameras(awaited, user, password), awaited);
    QCOMPARE(device("cam-gone")->userName(), user);
    QVERIFY(!device("cam-gone")->isPresent());
    // The user gives the side door a login of his own before it is found.
    {
        const tq::NodePtr entry = db->beginUpdateNode(QStringLiteral("door-side"));
        boost::dynamic_pointer_cast<tq::IPDeviceNode>(entry)->setLogin(QStringLiteral("own"), QStringLiteral("own-pw"));
        db->endUpdateNode(entry);
    }

    QSignalSpy checked(db, &tq::NodeDB::awaitedLoginsChecked);
    QVERIFY(db->startScanners("mDNS", 0x80000001, 0));
    QTRY_COMPARE(checked.size(), 1);
    // Only refusals are listed. cam-garden took the login and cam-warehouse the factory one,
    // cam-parking could not be asked, door-side has a login of the user's own, and cam-gone was
    // not found. That leaves cam-lobby.
    QCOMPARE(checked.first().first().toStringList(), QStringList{ "cam-lobby" });

    const auto garden = device("cam-garden");
    QCOMPARE(garden->name(), network->camera(QStringLiteral("cam-garden"))->name);
    QCOMPARE(garden->userName(), user);
    QCOMPARE(garden->password(), password);
    QVERIFY(garden->loginValid());
    QCOMPARE(garden->state(), int(tq::eNodeStateReachable));
    const auto lobby = device("cam-lobby");
    // A refused login is taken out completely, so the entry looks like a camera just found and not
    // like one with a wrong password.
    QVERIFY(lobby->userName().isEmpty() && lobby->password().isEmpty() && !lobby->loginValid());
    QCOMPARE(lobby->state(), int(tq::eNodeStateFound));
    QCOMPARE(device("door-side")->userName(), QStringLiteral("own"));
    // The user's login is kept but not tried, so it stays unconfirmed.
    QVERIFY(!device("door-side")->loginValid());
    // Not asked is not the same as refused: the locked camera and the missing one keep the login
    // they were entered with.
    QCOMPARE(device("cam-parking")->userName(), user);
    QCOMPARE(device("cam-gone")->userName(), user);
    const auto warehouse = device("cam-warehouse");
    QCOMPARE(warehouse->userName(), tq::ApplDefaults::factoryUserName());
    QCOMPARE(warehouse->password(), tq::ApplDefaults::factoryPassword());
    QVERIFY(warehouse->loginValid());
    QCOMPARE(warehouse->state(), int(tq::eNodeStateReachable));

    // Unlocked and asked again, the parking camera refuses: told alone.
    QVERIFY(parking->unlockPrivacy(QStringLiteral("stranger"), QStringLiteral("Strange-4-all")));
    // The lock is gone, so the refresh can now ask for the first time. The answer comes later
    // through the event loop as a second signal, which lists only this camera.
    QVERIFY(db->refreshNode(QStringLiteral("cam-parking")));
    QTRY_COMPARE(checked.size(), 2);
    QCOMPARE(checked.at(1).first().toStringList(), QStringList{ "cam-parking" });
    QVERIFY(device("cam-parking")->userName().isEmpty());
}

// A store as save writes it, then changed as a damaged file is: a line
// matching the pattern replaced (an empty replacement removes it).
void TestDeviceStore::onlyAWholeStoreIsHeld_data()
{
    QTest::addColumn<int>("cameras");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("whole");
    QTest::newRow("saved without cameras") << 0 << QString() << QString() << true;
    QTest::newRow("saved with two cameras") << 2 << QString() << QString() << true;
    // Four backslashes in the source are two in the pattern, which match the single one in the
    // file. The replacement goes through QRegularExpression rules as well, but a backslash before
    // a letter is no back reference there and stays as it is.
    QTest::newRow("its version lost") << 2 << "^Version=.*$" << QString() << false;
    QTest::newRow("the cameras' size lost") << 2 << "^Nodes\\\\size=.*$" << QString() << false;
    // An empty store still writes a size line for its cameras. Its absence therefore means damage,
    // not an empty store.
    QTest::newRow("no camera array") << 0 << "^Nodes\\\\size=.*$" << QString() << false;
    QTest::newRow("a camera's id lost") << 2 << "^Nodes\\\\2\\\\ID=.*$" << QString() << false;
    QTest::newRow("more cameras declared than held") << 2 << "^Nodes\\\\size=.*$" << "Nodes\\size=3" << false;
    QTest::newRow("a negative count") << 0 << "^Nodes\\\\size=.*$" << "Nodes\\size=-1" << false;
    QTest::newRow("the environments' size lost") << 2 << "^Environments\\\\size=.*$" << QString() << false;
    QTest::newRow("an environment's key lost") << 2 << "^Environments\\\\1\\\\Key=.*$" << QString() << false;
}

void TestDeviceStore::onlyAWholeStoreIsHeld()
{
    QFETCH(int, cameras);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(bool, whole);
    tq::NodeDB* db = tq::NodeDB::getDB();
    db->clear();
    for (int i = 1; i <= cameras; ++i)
        QVERIFY(db->insertNode(boost::make_shared<tq::IPDeviceNode>(QStringLiteral("cam-%1").arg(i))));
    // Each row reads a file of its own name: Qt's settings keep what they
    // read of a path and take a file of the same size and time for the same.
    static int row = 0;
    ++row;
    const QString saved = orvanetest::TestEnvironment::current()->writeFile(
        QStringLiteral("saved-%1.ndb").arg(row), QByteArray());
    {
        tq::Settings file(saved, QSettings::IniFormat);
        db->save(&file, false);
    }
    db->clear();
    QString text = QString::fromUtf8(fileContent(saved));
    if (!pattern.isEmpty()) {
        // With the multiline option ^ and $ match at each line. The line break itself is not
        // matched, so a removed line leaves an empty one, which the settings reader skips.
        const QRegularExpression line(pattern, QRegularExpression::MultilineOption);
        // If the format changed and the pattern no longer matched, the row would test an undamaged
        // file. This stops it and shows the text.
        QVERIFY2(line.match(text).hasMatch(), qPrintable(text));
        text.replace(line, replacement);
    }
    const QString path = orvanetest::TestEnvironment::current()->writeFile(
        QStringLiteral("damaged-%1.ndb").arg(row), text.toUtf8());
    tq::Settings file(path, QSettings::IniFormat);
    // The store was cleared and the file is not loaded, so the answer can come only from the file.
    QCOMPARE(tq::NodeDB::holdsStore(&file), whole);
}

// The list of a view as a damaged file holds it (the lines after its
// group, of 12 cameras the store knows): what is whole of it is read.
void TestDeviceStore::viewKeepsWhatIsWholeOfItsList_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QStringList>("read");
    // entry(3, "cam-3") gives the line View-env-2\Nodes\3\NodeID=cam-3. The size line is added
    // separately by each row, since its absence is one of the cases.
    const auto entry = [](int index, const QByteArray& id) {
        return "View-env-2\\Nodes\\" + QByteArray::number(index) + "\\NodeID=" + id + '\n';
    };
    const QByteArray three = entry(1, "cam-1") + entry(2, "cam-2") + entry(3, "cam-3");
    QTest::newRow("whole") << three + "View-env-2\\Nodes\\size=3\n" << true
                           << QStringList{ "cam-1", "cam-2", "cam-3" };
    // A whole list is believed as it stands, even with a camera the store lacks. Only a list that
    // is not whole is checked against the store, as the next row but one shows.
    QTest::newRow("whole, naming a camera the store lacks")
        << entry(1, "cam-1") + entry(2, "cam-gone") + "View-env-2\\Nodes\\size=2\n" << true
        << QStringList{ "cam-1", "cam-gone" };
    QTest::newRow("cut before its size") << three << false << QStringList{ "cam-1", "cam-2", "cam-3" };
    // The remaining "cam-" is not among cam-1 to cam-12, so the cut entry is dropped and the two
    // before it stay.
    QTest::newRow("cut in an id") << entry(1, "cam-1") + entry(2, "cam-2") + "View-env-2\\Nodes\\3\\NodeID=cam-"
                                  << false << QStringList{ "cam-1", "cam-2" };
    // The id begins like cam-1, but the forty NUL bytes make it a different one. It must neither
    // be taken for cam-1 nor kept as it is.
    QTest::newRow("NUL bytes in an id") << entry(1, "cam-1") + entry(2, "cam-1" + QByteArray(40, '\0')) << false
                                        << QStringList{ "cam-1" };
    // Entry 2 is missing. The reading goes on past the gap to entry 3 and does not stop there.
    QTest::newRow("more declared than held") << entry(1, "cam-1") + entry(3, "cam-3") + "View-env-2\\Nodes\\size=3\n"
                                             << false << QStringList{ "cam-1", "cam-3" };
    // Saved sorted by their number as text: 1, 10, 11, 12, 2 ...
    QTest::newRow("cut after the eleventh of twelve")
        << entry(1, "cam-1") + entry(10, "cam-10") + entry(11, "cam-11") << false
        << QStringList{ "cam-1", "cam-10", "cam-11" };
    QTest::newRow("its first entry lost") << entry(2, "cam-2") + "View-env-2\\Nodes\\size=2\n" << false
                                          << QStringList{ "cam-2" };
    // A missing list is not whole either, which sets it apart from a saved list that is empty.
    QTest::newRow("no list") << QByteArray() << false << QStringList();
}

void TestDeviceStore::viewKeepsWhatIsWholeOfItsList()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, whole);
    QFETCH(QStringList, read);
    QByteArray store = "[NodeDB]\nVersion=1\nEnvironments\\1\\Key=default\nEnvironments\\1\\Name=Default\n"
                       "Environments\\size=1\nNodes\\size=12\n";
    for (int i = 1; i <= 12; ++i)
        store += "Nodes\\" + QByteArray::number(i) + "\\ID=cam-" + QByteArray::number(i) + '\n';
    // The active environment's list stands before it, whole.
    store += "[NodeViews]\nView-default\\Nodes\\1\\NodeID=cam-12\nView-default\\Nodes\\size=1\n" + lines;
    static int row = 0;
    // The number makes each row use its own file, for the same reason as in onlyAWholeStoreIsHeld.
    const QString path =
        orvanetest::TestEnvironment::current()->writeFile(QStringLiteral("views-%1.ndb").arg(++row), store);
    tq::NodeDB* db = tq::NodeDB::getDB();
    tq::NodeView view(QStringLiteral("env-2"));
    tq::NodeView before(QStringLiteral("default"));
    tq::Settings file(path, QSettings::IniFormat);
    // This has to come before the views are loaded: the twelve cameras read here are what
    // incomplete entries are compared with.
    QVERIFY(db->load(&file));
    // Damage to a view's list does not count against the store, which is whole in every row.
    QVERIFY(tq::NodeDB::holdsStore(&file));
    QVERIFY(before.load(&file));
    QCOMPARE(tq::NodeView::holdsList(&file, QStringLiteral("env-2")), whole);
    // load still fills the view when it returns false. The return value only tells whether the
    // list was whole and must agree with holdsList, which looks at the same file without loading
    // it.
    QCOMPARE(view.load(&file), whole);
    QCOMPARE(view.nodeIdList(), read);
    // The damaged list next to it must not affect this view.
    QCOMPARE(before.nodeIdList(), QStringList{ "cam-12" });
}

ORVANE_TEST_MAIN(TestDeviceStore)
#include "tst_devicestore.moc"
