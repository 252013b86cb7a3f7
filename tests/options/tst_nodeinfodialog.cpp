/*
 * Checks the camera information dialog against simulated cameras by reading its child widgets by
 * object name. Before each test the simulation is reset and two cameras are put into the device
 * store; a test then opens dialogs through showDialog(), with or without a configuration session
 * and a recording-disk session. Changes to the store or to a session show up in an open dialog
 * only after an update call, so the tests change the data first, call updateAll() and then compare
 * the labels. Dialogs are shared by camera id across the whole program, so the ones left open are
 * deleted after each test.
 */
#include "support/TestEnvironment.h"

#include "sessionwindow/SessionConfigurator.h"
#include "devicedriverkit/ConfigSession.h"
#include "devicedriverkit/RecordingDiskSession.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/StringProperty.h"
#include "options/TqNodeInfoDialog.h"
#include "sim/SimNetwork.h"
#include "support/DoorStationSessions.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <boost/make_shared.hpp>

using namespace orvanetest;

namespace {

using Configurator = tq::SessionConfigurator;

// A missing label gives a text such as "<no hostName>", so the comparison fails with the label's
// name in its message instead of the test crashing on a null pointer.
QString shown(const TqNodeInfoDialog* dialog, const char* label)
{
    const QLabel* found = dialog->findChild<QLabel*>(QLatin1String(label));
    return found ? found->text() : QStringLiteral("<no %1>").arg(QLatin1String(label));
}

// A device-store entry for a camera, as a search and the first read leave it.
void insertCamera(const tq::NodeID& id, const QString& name, const QString& host, quint16 port, bool ssl)
{
    auto node = boost::make_shared<tq::IPDeviceNode>(id);
    node->setName(name);
    node->setModel(QStringLiteral("TQ-S16"));
    node->setFirmwareVersion(QStringLiteral("4.1.4.20"));
    node->setHostAddress(host);
    node->setPort(port);
    node->setUseSSL(ssl);
    node->setState(3);
    // Stored with underscores between the numbers; tabsShowTheCamera() expects the dialog to show
    // it with dots, as 10.17.3.23.
    node->properties().add(tqgen::StringProperty(QStringLiteral("FactoryIP"), QStringLiteral("10_17_3_23")));
    // Returns from this helper only: the failure is recorded, but the calling function goes on to
    // its next line.
    QVERIFY(tq::NodeDB::getDB()->insertNode(node));
}

// Changes the store alone. A dialog that is already open keeps its text until updateAll() or
// updateNode() is called, which updateOnlyForThatCamera() relies on.
void changeModel(const tq::NodeID& id, const QString& model)
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    const tq::NodePtr node = db->beginUpdateNode(id);
    node->setModel(model);
    db->endUpdateNode(node);
}

// Runs the event loop for up to five seconds until the session is ready. On a timeout it only
// warns and still returns the session, so the test then fails at the text it expects, with the
// warning as a hint.
boost::shared_ptr<tq::RecordingDiskSession> activatedDisk(const tq::NodeID& id)
{
    auto disk = boost::make_shared<tq::RecordingDiskSession>(id);
    disk->startActivation();
    if (!QTest::qWaitFor([&disk] { return disk->status() == tq::eSsReady; }, 5000))
        qWarning("the recording-disk session of %s is not ready", qPrintable(id));
    return disk;
}

// Every event source of the camera off (both lenses), in the session only.
void disarm(const boost::shared_ptr<tq::ConfigSession>& session)
{
    // Video motion and illumination are set for each lens, the other sources once for the camera.
    // Results are not checked here; eventsListArmedSources() confirms the outcome by the text
    // "Off".
    for (int lens : { 0, 1 }) {
        Configurator::setVideoMotionMode(session, 84, {}, lens, nullptr, Configurator::k_vmProfileName);
        Configurator::setIlluminationMode(session, 126, {}, lens);
    }
    Configurator::setPIRMode(session, 100, {});
    Configurator::setMicrophoneMode(session, 106, {});
    Configurator::setInputMode(session, 112, {});
    Configurator::setTemperatureMode(session, 120, {});
}

} // namespace

// The camera information dialog: one per camera, raised when opened again;
// what its five tabs show of a simulated camera; the address texts; which
// camera's data refills it; and the recording target that stays once shown.
class TestNodeInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each row of a
    // function with data, so every run starts from the same two cameras and no dialog.
    void init();
    void cleanup();
    // Supplies the rows for formatAddress(), which Qt Test finds by the "_data" ending of the
    // name; rename the two together.
    void formatAddress_data();
    void formatAddress();
    void onePerCamera();
    void reloadAsksForTheCamera();
    void tabsShowTheCamera();
    void textsFromTheCameraAreNotMarkup();
    void eventsListArmedSources();
    void doorStationListsItsBells();
    void certificateDialogOfTheSigningStore();
    void updateOnlyForThatCamera();
    void recordingTargetStaysOnceShown();
};

void TestNodeInfoDialog::init()
{
    resetSimulation();
    // Each camera has the usual port of its scheme, 443 with SSL and 80 without, so its address is
    // shown without a port.
    insertCamera(QLatin1String(demo::kParking), QStringLiteral("Car Park"), QStringLiteral("192.168.0.43"), 443, true);
    insertCamera(QLatin1String(demo::kLobby), QStringLiteral("Lobby"), QStringLiteral("192.168.0.42"), 80, false);
}

void TestNodeInfoDialog::cleanup()
{
    // Guarded: a window of a dialog (its certificate dialog) goes with it.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows << widget;
    for (const QPointer<QWidget>& widget : windows) {
        // A pointer whose widget went with an earlier dialog is null by now; qobject_cast gives
        // null for it, and the entry is skipped.
        if (qobject_cast<TqNodeInfoDialog*>(widget.data()))
            delete widget.data();
    }
}

void TestNodeInfoDialog::formatAddress_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("ssl");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("text");

    // The port is left out only when it is the usual one for the scheme. 443 without SSL and 80
    // with SSL are therefore written out, although both numbers are usual for the other scheme.
    QTest::newRow("http on 80") << 80 << false << QString() << "cam.local";
    QTest::newRow("https on 443") << 443 << true << QString() << "cam.local (SSL)";
    QTest::newRow("http on 443") << 443 << false << QString() << "cam.local:443";
    QTest::newRow("https on 80") << 80 << true << QString() << "cam.local:80 (SSL)";
    QTest::newRow("other port") << 8080 << false << QString() << "cam.local:8080";
    QTest::newRow("second address, its port always")
        << 80 << false << "203.0.113.9" << "cam.local\n(203.0.113.9:80)";
    QTest::newRow("second address with SSL") << 443 << true << "203.0.113.9" << "cam.local (SSL)\n(203.0.113.9:8443)";
}

void TestNodeInfoDialog::formatAddress()
{
    QFETCH(int, port);
    QFETCH(bool, ssl);
    QFETCH(QString, second);
    QFETCH(QString, text);
    // Not a column of the table: it follows from ssl, which is why the expected texts hold 8443 in
    // the SSL row and 80 in the other.
    const int secondPort = ssl ? 8443 : 80;
    QCOMPARE(TqNodeInfoDialog::formatAddress(QStringLiteral("cam.local"), port, ssl, second, secondPort), text);
}

void TestNodeInfoDialog::onePerCamera()
{
    const tq::NodeID parking = QLatin1String(demo::kParking);
    const tq::NodeID lobby = QLatin1String(demo::kLobby);
    QVERIFY(!TqNodeInfoDialog::isOpen(parking));
    // Opens without any session, which must be enough for a visible dialog.
    TqNodeInfoDialog* first = TqNodeInfoDialog::showDialog(parking, {}, {}, nullptr);
    QVERIFY(first->isVisible());
    QVERIFY(TqNodeInfoDialog::isOpen(parking));
    // Opened again: the same window, not a second one.
    TqNodeInfoDialog* again = TqNodeInfoDialog::showDialog(parking, readConfigSession(parking), {}, nullptr);
    QCOMPARE(again, first);
    int dialogs = 0;
    // Counts the program's top-level windows as well, as equal pointers alone would not show a
    // stray second dialog.
    for (QWidget* widget : QApplication::topLevelWidgets())
        dialogs += qobject_cast<TqNodeInfoDialog*>(widget) ? 1 : 0;
    QCOMPARE(dialogs, 1);
    // Another camera's opens beside it.
    TqNodeInfoDialog* other = TqNodeInfoDialog::showDialog(lobby, {}, {}, nullptr);
    QVERIFY(other != first);

    // OK closes and deletes it; the next one is new.
    QPointer<TqNodeInfoDialog> closed(first);
    QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    // Closing only schedules the deletion, and no event loop runs here to carry it out, so the
    // pending deletions are sent by hand. Without this the next check would still find the dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    QVERIFY(!TqNodeInfoDialog::isOpen(parking));
    QVERIFY(TqNodeInfoDialog::isOpen(lobby));
    // Opening again after the close must work and register the camera anew, which shows that no
    // entry of the deleted dialog was left behind.
    QVERIFY(TqNodeInfoDialog::showDialog(parking, {}, {}, nullptr));
    QVERIFY(TqNodeInfoDialog::isOpen(parking));
}

void TestNodeInfoDialog::reloadAsksForTheCamera()
{
    TqNodeInfoDialog* dialog = TqNodeInfoDialog::showDialog(QLatin1String(demo::kLobby), {}, {}, nullptr);
    // Must be in place before the click, as a spy records only signals sent after it was made.
    QSignalSpy retrieve(dialog, SIGNAL(retrieveNode(tq::NodeID, bool)));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("reloadButton")), Qt::LeftButton);
    QCOMPARE(retrieve.count(), 1);
    QCOMPARE(retrieve.first().at(0).toString(), QLatin1String(demo::kLobby));
    // The second argument has to be true for a reload by the button; the first is the id of the
    // camera that the dialog was opened for.
    QCOMPARE(retrieve.first().at(1).toBool(), true);
}

// The panorama camera on HTTPS, read, with every event source off.
void TestNodeInfoDialog::tabsShowTheCamera()
{
    const tq::NodeID parking = QLatin1String(demo::kParking);
    const auto session = readConfigSession(parking);
    // Turns the sources off before the dialog opens, so that it is filled with the changed session
    // and "recordingEvents" reads "Off" without an update call.
    disarm(session);
    // The disk session is awaited first: with one that is not yet activated the recording target
    // would read "Unknown", as recordingTargetStaysOnceShown() shows.
    TqNodeInfoDialog* dialog = TqNodeInfoDialog::showDialog(parking, session, activatedDisk(parking), nullptr);

    QCOMPARE(dialog->windowTitle(), QStringLiteral("Information: Car Park"));
    const QList<QPair<const char*, QString>> expected{
        { "cameraModelText", "TQ-S16" },
        { "cameraSoftware", "4.1.4.20" },
        { "factoryIP", "10.17.3.23" },
        { "controlMode", "Full Control" },
        { "cameraStatusText", "Reachable" },
        { "cameraAddress", "192.168.0.43 (SSL)" },
        { "recordingModeText", "Continuous Recording" },
        { "recordAudio", "No" },
        { "recordingTargetText", "SD card" },
        { "recordingEvents", "Off" },
        { "soundNotification", "Off" },
        { "callNotification", "Off" },
        { "emailNotification", "Off" },
    };
    // Both sides carry the label's name, so a failure reads like "recordAudio=Yes" against
    // "recordAudio=No" and tells which row it was.
    for (const auto& row : expected)
        QCOMPARE(QStringLiteral("%1=%2").arg(QLatin1String(row.first), shown(dialog, row.first)),
                 QStringLiteral("%1=%2").arg(QLatin1String(row.first), row.second));
    // The session's values, not the device store's.
    QVERIFY(shown(dialog, "resolution").contains(QLatin1Char('x')));
    // Read from the session, so the test follows the simulated camera's host name. The check that
    // it is not empty keeps two empty texts from passing as equal.
    const tq::StringProperty* host = session->property(tq::EStringProperty(0x3020000));
    QVERIFY(host && !host->value().isEmpty());
    QCOMPARE(shown(dialog, "hostName"), host->value());
    // A dash is what the label must not show once a session has been read.
    QVERIFY(shown(dialog, "bandwidth") != QStringLiteral("-"));

    auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 5);
    QCOMPARE(tabs->currentIndex(), 0);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // Each tab is brought to the front before its picture is saved; the file name takes the
        // tab's index and its page's object name.
        tabs->setCurrentIndex(tab);
        saveShot(dialog, QStringLiteral("nodeinfo-%1-%2.png").arg(tab).arg(tabs->widget(tab)->objectName()));
    }
}

// A camera's name and model reach labels and the title as they are.
void TestNodeInfoDialog::textsFromTheCameraAreNotMarkup()
{
    const tq::NodeID parking = QLatin1String(demo::kParking);
    changeModel(parking, QStringLiteral("<b>S16</b> & co"));
    TqNodeInfoDialog* dialog = TqNodeInfoDialog::showDialog(parking, readConfigSession(parking), {}, nullptr);
    auto* model = dialog->findChild<QLabel*>(QStringLiteral("cameraModelText"));
    QCOMPARE(model->text(), QStringLiteral("<b>S16</b> & co"));
    // The text alone proves little, because text() returns the string as it was set in any format.
    // Only the plain format makes the label show the tags and the ampersand literally.
    QCOMPARE(model->textFormat(), Qt::PlainText);
    for (const char* name : { "hostName", "soundNotification", "callNotification", "emailNotification" })
        QCOMPARE(dialog->findChild<QLabel*>(QLatin1String(name))->textFormat(), Qt::PlainText);
}

// Video motion armed on the second lens only still counts; the list is one
// line per source.
void TestNodeInfoDialog::eventsListArmedSources()
{
    const tq::NodeID lobby = QLatin1String(demo::kLobby);
    const auto session = readConfigSession(lobby);
    disarm(session);
    TqNodeInfoDialog* dialog = TqNodeInfoDialog::showDialog(lobby, session, {}, nullptr);
    // The starting point: without it, the later texts could not be put down to the sources armed
    // below.
    QCOMPARE(shown(dialog, "recordingEvents"), QStringLiteral("Off"));

    QVERIFY(Configurator::setVideoMotionMode(session, 86, {}, 1, nullptr, Configurator::k_vmProfileName));
    // The mode was changed in the session only; the open dialog takes it over with this call.
    TqNodeInfoDialog::updateAll(lobby);
    // Each source's name is followed by a line break, the last one too, so a single source already
    // ends in "<br>".
    QCOMPARE(shown(dialog, "recordingEvents"), QStringLiteral("Video Motion<br>"));
    auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    // Selects the page by its object name, so the picture does not depend on the tabs' order.
    tabs->setCurrentWidget(dialog->findChild<QWidget*>(QStringLiteral("events")));
    saveShot(dialog, QStringLiteral("nodeinfo-3-events-armed.png"));

    // Runs only when the camera has the sensor. The new source must then come after video motion,
    // with the first line unchanged.
    if (Configurator::supportsPIR(session)) {
        QVERIFY(Configurator::setPIRMode(session, 102, {}));
        TqNodeInfoDialog::updateAll(lobby);
        QCOMPARE(shown(dialog, "recordingEvents"), QStringLiteral("Video Motion<br>Passive Infrared<br>"));
    }
}

// A door station's armed bells are events of their own, by their names.
void TestNodeInfoDialog::doorStationListsItsBells()
{
    const tq::NodeID entrance = QLatin1String(demo::kEntrance);
    // The door station is not among the cameras that init() puts into the store, so it is added
    // here before its dialog opens.
    insertCamera(entrance, QStringLiteral("Entrance"), QStringLiteral("192.168.0.45"), 80, false);
    const auto session = readConfigSession(entrance);
    disarm(session);
    // Arms one bell after everything else was switched off, so the bell's own line in the list can
    // only come from this call.
    QVERIFY(Configurator::setIntercomMode(session, 141, { 141 }));
    TqNodeInfoDialog* dialog = TqNodeInfoDialog::showDialog(entrance, session, {}, nullptr);
    // Looks for the bell's line inside the text instead of comparing the whole, and prints the
    // full text when it is missing.
    QVERIFY2(shown(dialog, "recordingEvents").contains(QStringLiteral("Bell 1<br>")),
             qPrintable(shown(dialog, "recordingEvents")));
    QVERIFY(!shown(dialog, "recordingEvents").contains(QStringLiteral("Video Motion")));
}

// The certificate dialog is the information dialog's, closed with it.
void TestNodeInfoDialog::certificateDialogOfTheSigningStore()
{
    TqNodeInfoDialog* dialog = TqNodeInfoDialog::showDialog(QLatin1String(demo::kLobby), {}, {}, nullptr);
    dialog->showCertDialog();
    // Searches direct children only, so the certificate dialog is found just when the information
    // dialog is its immediate parent, which is what lets it be deleted along with it.
    auto* certificates = dialog->findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(certificates && certificates->isVisible());
    // It must not block the information dialog or the program's other windows while it is open.
    QVERIFY(!certificates->isModal());
    QCOMPARE(certificates->findChild<QLabel*>(QStringLiteral("detailsLabel"))->text(),
             QStringLiteral("No certificate selected."));
}

void TestNodeInfoDialog::updateOnlyForThatCamera()
{
    const tq::NodeID parking = QLatin1String(demo::kParking);
    const tq::NodeID lobby = QLatin1String(demo::kLobby);
    TqNodeInfoDialog* parkingDialog = TqNodeInfoDialog::showDialog(parking, readConfigSession(parking), {}, nullptr);
    TqNodeInfoDialog* lobbyDialog = TqNodeInfoDialog::showDialog(lobby, readConfigSession(lobby), {}, nullptr);
    // Both models change before any dialog is refreshed, so a refresh that reached the wrong
    // dialog would show "TQ-Q26" in the lobby's.
    changeModel(parking, QStringLiteral("TQ-D26"));
    changeModel(lobby, QStringLiteral("TQ-Q26"));

    TqNodeInfoDialog::updateAll(parking);
    QCOMPARE(shown(parkingDialog, "cameraModelText"), QStringLiteral("TQ-D26"));
    QCOMPARE(shown(lobbyDialog, "cameraModelText"), QStringLiteral("TQ-S16"));
    // Called on the dialog itself but with the other camera's id, which it must ignore.
    lobbyDialog->updateNode(parking);
    QCOMPARE(shown(lobbyDialog, "cameraModelText"), QStringLiteral("TQ-S16"));

    // Gone from the device store: the labels keep what they showed.
    QVERIFY(tq::NodeDB::getDB()->removeNode(lobby));
    TqNodeInfoDialog::updateAll(lobby);
    // The label still reads "TQ-S16", the model at opening: the later "TQ-Q26" was stored but
    // never shown before the entry was removed.
    QCOMPARE(shown(lobbyDialog, "cameraModelText"), QStringLiteral("TQ-S16"));
}

void TestNodeInfoDialog::recordingTargetStaysOnceShown()
{
    const tq::NodeID parking = QLatin1String(demo::kParking);
    // Made but not activated, so the dialog opens with a disk session that has nothing to report
    // yet.
    auto disk = boost::make_shared<tq::RecordingDiskSession>(parking);
    TqNodeInfoDialog* dialog = TqNodeInfoDialog::showDialog(parking, {}, disk, nullptr);
    QCOMPARE(shown(dialog, "recordingTargetText"), QStringLiteral("Unknown"));

    disk->startActivation();
    QTRY_COMPARE(disk->status(), tq::eSsReady);
    TqNodeInfoDialog::updateAll(parking);
    QCOMPARE(shown(dialog, "recordingTargetText"), QStringLiteral("SD card"));

    // Takes the simulated camera off the network, so that the next activation cannot succeed.
    tq::sim::SimNetwork::instance()->camera(parking)->online = false;
    disk->startActivation();
    // Waits until the session has left both states, so the attempt is over and has failed.
    // Checking while it was still activating would not show what the dialog does after a failure.
    QTRY_VERIFY(disk->status() != tq::eSsReady && disk->status() != tq::eSsActivating);
    TqNodeInfoDialog::updateAll(parking);
    QCOMPARE(shown(dialog, "recordingTargetText"), QStringLiteral("SD card"));
}

ORVANE_TEST_MAIN(TestNodeInfoDialog)
#include "tst_nodeinfodialog.moc"
