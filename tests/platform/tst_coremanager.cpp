/*
 * Runs CoreManager and NetworkManager against a simulated network of cameras. The static questions
 * about equipment, owner, firmware and names are asked by camera id, while instances are needed
 * for the check before a configuration, the progress dialog and the network run. The tests edit
 * the one shared simulation in place, so it is reset before each test and each data row. Windows
 * have to open without blocking, so the tests look for them among the application's top-level
 * widgets, and the results of a network run arrive later through signals.
 */
#include "support/TestEnvironment.h"

#include "cameramanagers/CoreManager.h"
#include "cameramanagers/NetworkManager.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "sim/SimNetwork.h"
#include "support/SimFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>

using tq::CoreManager;
using tq::sim::SimCamera;
using tq::sim::SimNetwork;

namespace {

// Finds a window by object name and passes over hidden ones, so a closed dialog that is not yet
// deleted counts as gone. The result is null if nothing matches or if the first match is not a T.
template <typename T>
T* topLevel(const QString& objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == objectName && widget->isVisible())
            return qobject_cast<T*>(widget);
    }
    return nullptr;
}

// showProgressDialog takes the slot as text, so the receiver needs Q_OBJECT and a real slot that
// can be found by name.
class CancelReceiver : public QObject
{
    Q_OBJECT
public:
    int cancelled = 0;
public slots:
    void conciergeCommitCancelled() { ++cancelled; }
};

} // namespace

class TestCoreManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cameraFacts_data();
    void cameraFacts();
    void filtersKeepTheOrder();
    void firmwareRange_data();
    void firmwareRange();
    void namesComeFromTheStoreAndAreEscaped();
    void sortedNames();
    void configurableNodes();
    void progressDialogDoesNotBlockAndCancels_data();
    void progressDialogDoesNotBlockAndCancels();
    void networkConfiguration();
};

void TestCoreManager::initTestCase()
{
    // Drops a value inherited from the calling shell before the simulation is first reset.
    qunsetenv(SimNetwork::kEnvironmentVariable);
}

void TestCoreManager::init()
{
    orvanetest::resetSimulation();
}

void TestCoreManager::cleanup()
{
    // topLevelWidgets() returns a list of its own, so deleting widgets does not disturb the loop.
    // The prefix covers the message box and the progress dialog, which a failed test may leave
    // open.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName().startsWith("coreManager"))
            delete widget;
    }
}

void TestCoreManager::cameraFacts_data()
{
    QTest::addColumn<QString>("camera");
    // door station, concierge, hemispheric, can be door station, Vantry,
    // Keypad, Chimlet, door opener, GPS box, info module, mini IO
    QTest::addColumn<QString>("facts");
    // Character i answers question i of the function list in cameraFacts(): '-' expects no,
    // anything else yes. "D-H----O---" has letters at 0, 2 and 7, so it expects yes from
    // doorstationNode, hemisphericNode and hasDoorOpener and no from the others.
    QTest::newRow("single lens") << "cam-garden" << "-----------";
    QTest::newRow("dual-lens hemispheric") << "cam-lobby" << "--HB-------";
    QTest::newRow("dual-lens panorama") << "cam-parking" << "--H--------";
    QTest::newRow("door station") << "door-side" << "D-H----O---";
    // The fourth place is '-' for both door stations: a camera that already is one does not count
    // as one that can become it.
    QTest::newRow("concierge door station") << "door-entrance" << "DCH-VKCO-I-";
    QTest::newRow("remote with modules") << "cam-warehouse" << "--------G-M";
    // An id that no camera has, or an empty one, must answer no to every question.
    QTest::newRow("unknown camera") << "nobody" << "-----------";
    QTest::newRow("empty id") << "" << "-----------";
}

void TestCoreManager::cameraFacts()
{
    QFETCH(QString, camera);
    QFETCH(QString, facts);
    // The order has to match the columns of the facts string. A new question needs a new character
    // in every data row.
    const QList<bool (*)(const tq::NodeID&)> tests{
        &CoreManager::doorstationNode, &CoreManager::conciergeNode, &CoreManager::hemisphericNode,
        &CoreManager::canBeDoorstation, &CoreManager::hasVantry,    &CoreManager::hasKeypad,
        &CoreManager::hasChimlet,       &CoreManager::hasDoorOpener, &CoreManager::hasGPSBox,
        &CoreManager::hasInfoModule,    &CoreManager::hasMiniIO
    };
    // Equal lengths are checked first, since the loop reads both lists with the same index.
    QCOMPARE(tests.size(), facts.size());
    for (int i = 0; i < tests.size(); ++i)
        QVERIFY2(tests.at(i)(camera) == (facts.at(i) != QLatin1Char('-')), qPrintable(QString::number(i)));
    // cam-garden is no door station, so the answer for the pair depends on the camera of the row
    // alone.
    QCOMPARE(CoreManager::hasDoorstationNodes(tq::NodeIDList{ "cam-garden", camera }), facts.at(0) == 'D');
}

void TestCoreManager::filtersKeepTheOrder()
{
    // The unknown "nobody" stands in the middle to show that the filters drop it without
    // disturbing the order of the rest.
    const tq::NodeIDList cameras{ "door-entrance", "cam-garden", "door-side", "cam-lobby", "nobody", "cam-parking" };
    QCOMPARE(CoreManager::doorstationNodes(cameras), (tq::NodeIDList{ "door-entrance", "door-side" }));
    QCOMPARE(CoreManager::conciergeNodes(cameras), tq::NodeIDList{ "door-entrance" });
    QCOMPARE(CoreManager::hemisphericNodes(cameras),
             (tq::NodeIDList{ "door-entrance", "door-side", "cam-lobby", "cam-parking" }));

    // Owner tags, and their order kept as given.
    SimNetwork::instance()->camera("cam-garden")->owner = QStringLiteral("Orvane");
    const tq::NodeIDList reversed{ "cam-lobby", "door-side", "cam-garden" };
    QCOMPARE(CoreManager::ownedNodes(reversed, "Orvane"), (tq::NodeIDList{ "cam-lobby", "cam-garden" }));
    QCOMPARE(CoreManager::ownedNodes(reversed, "ipphone_autoconfig"), tq::NodeIDList{ "door-side" });
    // An empty owner tag selects no camera, and is not taken as a wish for all of them.
    QCOMPARE(CoreManager::ownedNodes(reversed, QString()), tq::NodeIDList());
}

void TestCoreManager::firmwareRange_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<bool>("upToDate");
    // Each part of this maximum is the largest signed 32-bit number, which in practice leaves the
    // range open at the top.
    QTest::newRow("inside") << "4.1.4.20" << "4.1.2.30" << "2147483647.2147483647.2147483647.2147483647" << true;
    // Both limits belong to the range, so a version equal to the minimum or to the maximum passes.
    QTest::newRow("the minimum itself") << "4.1.2.30" << "4.1.2.30" << "5.0.0.0" << true;
    QTest::newRow("the maximum itself") << "5.0.0.0" << "4.1.2.30" << "5.0.0.0" << true;
    QTest::newRow("one build too old") << "4.1.2.29" << "4.1.2.30" << "5.0.0.0" << false;
    QTest::newRow("newer than the maximum") << "5.0.0.1" << "4.1.2.30" << "5.0.0.0" << false;
    // Compared as text, "4.10" would sort before "4.9" and fail the minimum; as numbers, 10 is
    // above 9.
    QTest::newRow("parts compared as numbers") << "4.10.0.0" << "4.9.0.0" << "5.0.0.0" << true;
}

void TestCoreManager::firmwareRange()
{
    QFETCH(QString, firmware);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(bool, upToDate);
    SimNetwork::instance()->camera("cam-garden")->firmware = tq::VersionNumber::fromString(firmware);
    const tq::VersionNumber low = tq::VersionNumber::fromString(minimum);
    const tq::VersionNumber high = tq::VersionNumber::fromString(maximum);
    QCOMPARE(CoreManager::nodeUpToDate("cam-garden", low, high), upToDate);
    QCOMPARE(CoreManager::nodesUpToDate(tq::NodeIDList{ "cam-garden" }, low, high), upToDate);
    // One camera that fails is enough to fail the list, and an unknown one counts as failing.
    QVERIFY(!CoreManager::nodesUpToDate(tq::NodeIDList{ "cam-garden", "nobody" }, low, high));
    // An empty list passes, as it holds no camera that is out of date.
    QVERIFY(CoreManager::nodesUpToDate(tq::NodeIDList(), low, high));
    QCOMPARE(CoreManager::nodesNotUpToDate(tq::NodeIDList{ "cam-garden", "nobody" }, low, high),
             upToDate ? tq::NodeIDList{ "nobody" } : (tq::NodeIDList{ "cam-garden", "nobody" }));
    QVERIFY(!CoreManager::nodeUpToDate("nobody", tq::VersionNumber(0, 0, 0, 0), high));
}

void TestCoreManager::namesComeFromTheStoreAndAreEscaped()
{
    SimNetwork::instance()->camera("cam-lobby")->name = QStringLiteral("<b>Lobby</b> & Co");
    // The names are joined with <br> into rich text, so each one has to be escaped by itself or a
    // name with tags would change the markup. The camera nobody knows is listed by its id.
    QCOMPARE(CoreManager::nodeNames(tq::NodeIDList{ "cam-garden", "cam-lobby", "nobody" }),
             QStringLiteral("Garden<br>&lt;b&gt;Lobby&lt;/b&gt; &amp; Co<br>nobody"));
    QCOMPARE(CoreManager::nodeNames(tq::NodeIDList()), QString());

    // The device store's name wins over the camera's.
    tq::NodeDB* db = tq::NodeDB::getDB();
    // The store finds the camera behind the address and returns its id. The name given here must
    // then replace "Garden", the name that the camera itself reports.
    const tq::NodeID id = db->addDevice("192.168.0.21", 80, false, "Garden (store)", "", "");
    QCOMPARE(id, QStringLiteral("cam-garden"));
    QCOMPARE(CoreManager::nodeName("cam-garden"), QStringLiteral("Garden (store)"));
}

void TestCoreManager::sortedNames()
{
    const tq::NodeIDList cameras{ "cam-warehouse", "door-entrance", "cam-garden", "cam-lobby" };
    using Pairs = QList<QPair<QString, tq::NodeID>>;
    QCOMPARE(CoreManager::sortedNodeNames(cameras),
             (Pairs{ { "Garden", "cam-garden" },
                     { "Lobby", "cam-lobby" },
                     { "Main Entrance", "door-entrance" },
                     { "Warehouse", "cam-warehouse" } }));
    // The preferred camera moves from third place to the front. The size of 4 shows that it is
    // moved and not listed twice.
    QCOMPARE(CoreManager::sortedNodeNames(cameras, "door-entrance").first(),
             qMakePair(QStringLiteral("Main Entrance"), QStringLiteral("door-entrance")));
    QCOMPARE(CoreManager::sortedNodeNames(cameras, "door-entrance").size(), 4);
    // A preferred camera outside the list is not added.
    QCOMPARE(CoreManager::sortedNodeNames(cameras, "door-side").size(), 4);

    // Numbers in names sort as numbers.
    tq::NodeDB* db = tq::NodeDB::getDB();
    const tq::NodeID ten = db->addDevice("192.168.0.21", 80, false, "Camera 10", "", "");
    const tq::NodeID two = db->addDevice("192.168.0.22", 80, false, "camera 2", "", "");
    const tq::NodeID nine = db->addDevice("192.168.0.23", 443, true, "Camera 9", "", "");
    // The order also shows that case is ignored: by plain character codes "camera 2" would come
    // last, since small letters follow capitals.
    QCOMPARE(CoreManager::sortedNodeNames({ ten, two, nine }),
             (Pairs{ { "camera 2", two }, { "Camera 9", nine }, { "Camera 10", ten } }));
}

void TestCoreManager::configurableNodes()
{
    CoreManager manager;
    const tq::VersionNumber minimum = CoreManager::sMinVersion;
    const tq::VersionNumber maximum = CoreManager::sMaxVersion;
    // The last argument asks to inform the user, but with no bad camera there is nothing to show,
    // so no box may appear.
    QVERIFY(manager.configurableNodes(tq::NodeIDList{ "cam-garden", "door-entrance" }, minimum, maximum, true));
    QVERIFY(manager.badNodes().isEmpty());
    QVERIFY(!topLevel<QMessageBox>("coreManagerMessage"));
    // An empty list is refused here, although nodesUpToDate() accepts one: there would be nothing
    // to configure.
    QVERIFY(!manager.configurableNodes(tq::NodeIDList(), minimum, maximum, false));

    SimNetwork* network = SimNetwork::instance();
    // Each camera is unfit for its own reason: an invalid network, no contact, firmware below the
    // minimum, and an id that does not exist. cam-garden stays sound and must not turn up among
    // the bad ones.
    network->camera("cam-lobby")->nodeState = tq::eNodeStateInvalidNetwork;
    network->loseCamera("cam-parking");
    network->camera("door-side")->firmware = tq::VersionNumber(3, 8, 0, 0);
    const tq::NodeIDList cameras{ "cam-garden", "cam-lobby", "cam-parking", "door-side", "nobody" };
    QVERIFY(!manager.configurableNodes(cameras, minimum, maximum, false));
    // The bad cameras keep the order of the request.
    QCOMPARE(manager.badNodes(), (tq::NodeIDList{ "cam-lobby", "cam-parking", "door-side", "nobody" }));
    QVERIFY(!topLevel<QMessageBox>("coreManagerMessage"));

    // Informing the user does not block, and names the cameras.
    QVERIFY(!manager.configurableNodes(cameras, minimum, maximum, true));
    QMessageBox* box = topLevel<QMessageBox>("coreManagerMessage");
    QVERIFY(box);
    QVERIFY(!box->isModal());
    // The lost camera still appears by name; only the unknown one falls back to its id.
    QVERIFY(box->text().contains("Lobby<br>Parking<br>Side Door<br>nobody"));
    box->button(QMessageBox::Ok)->click();
    // The box may close only after control returns to the event loop, so this check is repeated
    // for a while.
    QTRY_VERIFY(!topLevel<QMessageBox>("coreManagerMessage"));
}

void TestCoreManager::progressDialogDoesNotBlockAndCancels_data()
{
    QTest::addColumn<QByteArray>("slot");
    // The SLOT() macro puts a code character in front of the signature. Callers may pass the text
    // with or without it, and both must reach the same slot.
    QTest::newRow("SLOT() form") << QByteArray(SLOT(conciergeCommitCancelled()));
    QTest::newRow("plain signature") << QByteArray("conciergeCommitCancelled()");
}

void TestCoreManager::progressDialogDoesNotBlockAndCancels()
{
    QFETCH(QByteArray, slot);
    // Declared before the manager, so that the parent widget is destroyed last.
    QWidget owner;
    CoreManager manager(&owner);
    CancelReceiver receiver;
    // The three numbers are minimum, maximum and value. With both limits at 0 a QProgressDialog
    // shows a busy indicator and no percentage.
    manager.showProgressDialog("Please wait while reconfiguring camera \"Lobby\" ...", &receiver, slot.constData(),
                               0, 0, 0);
    QProgressDialog* dialog = manager.progressDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("coreManagerProgressDialog"));
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->labelText(), QStringLiteral("Please wait while reconfiguring camera \"Lobby\" ..."));
    QCOMPARE(receiver.cancelled, 0);

    QPushButton* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(receiver.cancelled, 1);
    // The manager lets go of the dialog during the click, while the widget itself may be deleted
    // later. The check below therefore waits, and also searches the owner's children, where a
    // hidden dialog would still be found.
    QVERIFY(!manager.progressDialog());
    QTRY_VERIFY(!topLevel<QProgressDialog>("coreManagerProgressDialog")
                && !owner.findChild<QProgressDialog*>("coreManagerProgressDialog"));

    // Without a receiver there is nothing to cancel; hiding closes it.
    manager.showProgressDialog("Busy", nullptr, nullptr, 0, 10, 3);
    dialog = manager.progressDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->findChild<QPushButton*>());
    QCOMPARE(dialog->value(), 3);
    manager.hideProgressDialog();
    QVERIFY(!manager.progressDialog());
    // Hiding with no dialog open must do nothing. The count stays at 1, as closing the dialog from
    // code is not a cancellation.
    manager.hideProgressDialog();
    QCOMPARE(receiver.cancelled, 1);
}

void TestCoreManager::networkConfiguration()
{
    SimNetwork* network = SimNetwork::instance();
    // The four cameras cover the outcomes: the lobby needs configuring and succeeds, the garden is
    // already in order, the side door is made to fail, and parking cannot be reached.
    network->camera("cam-lobby")->nodeState = tq::eNodeStateInvalidNetwork;
    network->camera("door-side")->nodeState = tq::eNodeStateInvalidNetwork;
    network->camera("door-side")->networkConfigurationFails = true;
    network->loseCamera("cam-parking");

    // The store knows the lobby as a camera to be configured first.
    tq::NodeDB* db = tq::NodeDB::getDB();
    QCOMPARE(db->addDevice("192.168.0.22", 80, false, "", "admin", "qalvur"), QStringLiteral("cam-lobby"));
    QCOMPARE(db->node("cam-lobby")->state(), int(tq::eNodeStateInvalidNetwork));

    tq::NetworkManager manager;
    // The spies are connected before the run starts, so no signal is missed.
    QSignalSpy one(&manager, &tq::NetworkManager::networkConfigured);
    QSignalSpy all(&manager, &tq::NetworkManager::networksConfigured);
    // An empty list starts no run, so the real request that follows is accepted.
    QVERIFY(!manager.configureNetworks(tq::NodeIDList(), false));
    const tq::NodeIDList cameras{ "cam-lobby", "cam-garden", "door-side", "cam-parking" };
    QVERIFY(manager.configureNetworks(cameras, false));
    QVERIFY(!manager.configureNetworks(cameras, false)); // one run at a time
    QCOMPARE(one.size(), 0);                             // results come later
    // 30 seconds is only the upper limit; wait() returns as soon as the signal arrives.
    QVERIFY(all.wait(30000));
    QCOMPARE(all.size(), 1);
    // A single failure makes the overall result false, even though two cameras succeeded.
    QCOMPARE(all.first().first().toBool(), false);
    QCOMPARE(one.size(), 4);
    const QList<QPair<QString, bool>> expected{
        { "cam-lobby", true }, { "cam-garden", true }, { "door-side", false }, { "cam-parking", false }
    };
    // One signal per camera is expected, in the order of the request. The size check above makes
    // the indexes valid.
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(one.at(i).at(0).toString(), expected.at(i).first);
        QCOMPARE(one.at(i).at(1).toBool(), expected.at(i).second);
    }
    QCOMPARE(manager.badNodes(), (tq::NodeIDList{ "door-side", "cam-parking" }));
    QCOMPARE(network->camera("cam-lobby")->nodeState, int(tq::eNodeStateReachable));
    // A failed attempt must leave the camera in the state it had, so that it still counts as not
    // configured.
    QCOMPARE(network->camera("door-side")->nodeState, int(tq::eNodeStateInvalidNetwork));
    // The store's entry left state 2; its login is the camera's.
    QCOMPARE(db->node("cam-lobby")->state(), int(tq::eNodeStateReachable));
    QVERIFY(!topLevel<QMessageBox>("coreManagerMessage"));

    // Asked to inform, the failures are shown without blocking.
    QVERIFY(manager.configureNetworks(tq::NodeIDList{ "door-side" }, true));
    QVERIFY(all.wait(30000));
    QCOMPARE(all.last().first().toBool(), false);
    QVERIFY(topLevel<QMessageBox>("coreManagerMessage"));
}

ORVANE_TEST_MAIN(TestCoreManager)
#include "tst_coremanager.moc"
