/*
 * Drives renames, reboots, firmware hints, backups, restores and camera access changes through a
 * live-view window on simulated cameras, and checks what reaches the cameras, the settings and the
 * device store. Before a test, init() resets the simulation and the settings and fills the device
 * store; window() then starts the program on that state. A test queues its answers to the coming
 * boxes first, starts the operation, waits with waitDone() until the queue is used up, and lets
 * the simulation settle before it reads results. Results come from the simulation's journal, the
 * device store and the settings read afresh. cleanup() fails a test that leaves an answer unused
 * or met a box it had no answer for.
 */
#include "support/TestEnvironment.h"
#include "control/LiveViewPlayerContext.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "layoutengine/TextElement.h"
#include "basis/SecretStore.h"
#include "commontools/Settings.h"
#include "deviceproperties/Properties.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "appscreens/ConnectionsDialog.h"
#include "guidialogs/AskOnceDialog.h"
#include "guidialogs/LogonWidget.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/LiveWindowFixture.h"
#include "support/CameraLogins.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "support/WindowSettings.h"
#include "updateagent/UpdateAgent.h"
#include "windows/LiveViewAccess.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewMaintenance.h"
#include "windows/OrvaneWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <boost/make_shared.hpp>

using namespace orvanetest::demo;
using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;

namespace {

// The order counts: the first entry, Garden, is the main camera, and the expected lists of
// backupAtStart and of storedUsers() are built in this order. Another camera here also changes the
// expected number of patches, as the access tests compare with size().
const QStringList kMainCameras{ kGarden, kLobby, kParking };

// Found by type among the window's children, so the pointer is good only as long as the window
// lives; after m_fixture.deleteWindow() it has to be fetched again from the new window.
LiveViewMaintenance* maintenance(OrvaneWindow* window)
{
    return window->findChild<LiveViewMaintenance*>();
}

// Like maintenance(), a child of the window that dies with it. The tests call authenticateUser()
// on it to open the logon dialog without going through the tool bar.
LiveViewAccess* access(OrvaneWindow* window)
{
    return window->findChild<LiveViewAccess*>();
}

// The simulated camera's own side: tests set patchFails or rebootFails on it to make the camera
// fail, and read back what it received. They use the result without a null check, so the id must
// be that of a camera in the simulation.
tq::sim::SimCameraConfigPtr config(const char* id)
{
    return tq::sim::SimCameraConfig::of(QString::fromLatin1(id));
}

// Flattens the entries of one operation to "camera detail" in the order they were recorded. An
// entry without a detail keeps the blank, which is why restoreRemoved expects the camera's id
// followed by a space. The lines cover the time since the journal was last cleared, which window()
// does after the start.
QStringList journal(const char* operation)
{
    QStringList lines;
    for (const tq::sim::SimJournal::Entry& entry : tq::sim::SimJournal::instance().entries(operation))
        lines.append(entry.camera + QLatin1Char(' ') + entry.detail);
    return lines;
}

// Reads whichever key of the group it is given, user names and the due mark as well as passwords,
// and returns the text as written, so a sealed password comes back sealed. A missing key gives an
// empty string, so an empty result does not tell a cleared value from one never stored.
QString storedPassword(const char* key)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    return settings.value(key).toString();
}

// The presence of the key is the mark, not its value: a stored false would still count as due. An
// operation that ends must therefore remove the key for this to turn false.
bool accessDue()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    return settings.contains(tq::kCameraAccessDue);
}

// The access data in the settings, key by key, as written (the passwords
// sealed).
QStringList storedAccess()
{
    QStringList values;
    // The keys come in a fixed order, so two snapshots can be compared with one QCOMPARE. The due
    // mark is among them: a change left unfinished makes the snapshots differ even if both pairs
    // of access data are the same.
    for (const char* key : { tq::kCameraAccessUserName, tq::kCameraAccesPassword, tq::kOldCameraAccessUserName,
                             tq::kOldCameraAccesPassword, tq::kCameraAccessDue })
        values.append(QString::fromLatin1(key) + '=' + storedPassword(key));
    return values;
}

// The access data stored, every camera taking it and the device store
// holding it for each; the previous pair is one no camera takes any more.
void useAccess(const QString& user, const QString& password)
{
    // Call this before the window is created, so that the program starts with settings, cameras
    // and device store in agreement. If the store's login differed from the camera's, the camera
    // would refuse the patch, as in accessRefusedWithoutTheCamerasLogin, and the test would see
    // that refusal instead of its own case.
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    QString sealed;
    QVERIFY(tq::SecretStore::protect(password, &sealed));
    QString oldSealed;
    QVERIFY(tq::SecretStore::protect("before1", &oldSealed));
    settings.setValue(tq::kCameraAccessUserName, user);
    settings.setValue(tq::kCameraAccesPassword, sealed);
    settings.setValue(tq::kOldCameraAccessUserName, "earlier");
    settings.setValue(tq::kOldCameraAccesPassword, oldSealed);
    for (const QString& id : kMainCameras) {
        tq::sim::SimNetwork::instance()->camera(id)->user = user;
        tq::sim::SimNetwork::instance()->camera(id)->password = password;
        // The store hands out its general node type, while the login belongs to IPDeviceNode. The
        // cast succeeds because init() inserted nodes of that type for these cameras.
        auto node = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
        QVERIFY(node);
        node->setLogin(user, password);
    }
}

// The texts of the program's informing boxes now shown (a camera that
// cannot be configured now, told without waiting for an answer).
QStringList informingBoxes()
{
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // These boxes are not modal, so the answerer does not deal with them and they are looked
        // up among the top-level widgets by object name. The visibility test keeps out a box that
        // was closed but whose widget still exists.
        if (box && box->isVisible() && box->objectName() == QLatin1String("coreManagerMessage"))
            texts.append(box->text());
    }
    return texts;
}

// Tests close the boxes of one start before they make the next window. Otherwise a box still open
// from the first start would be counted by informingBoxes() and hide that the second start says
// nothing.
void closeInformingBoxes()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("coreManagerMessage"))
            widget->close();
    }
}

// The device store's user of each camera.
QStringList storedUsers()
{
    QStringList users;
    for (const QString& id : kMainCameras) {
        auto node = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
        // A camera missing from the store, or stored as another node type, gives "id=" with
        // nothing after it. The comparison then fails and shows which camera it was, instead of
        // crashing here.
        users.append(id + '=' + (node ? node->userName() : QString()));
    }
    return users;
}

} // namespace

// Camera maintenance and camera access through the live-view window, over
// the demonstration cameras of the simulation (Garden, Lobby, Parking in the
// Default View, Garden the main camera).
class TestLiveViewMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void renameNode();
    void renameNeedsReadyMainCamera_data();
    void renameNeedsReadyMainCamera();
    void renameRefusesEmptyHostName();
    void renameQuestionShowsNameAsTyped();
    void rebootAnswer_data();
    void rebootAnswer();
    void rebootInOverviewWithoutChecks();
    void rebootRefusedWithoutTheCamerasLogin_data();
    void rebootRefusedWithoutTheCamerasLogin();
    void failures();
    void secondOperationRefused();
    void firmwareHint_data();
    void firmwareHint();
    void accessControlNeedsUpToDateCameras_data();
    void accessControlNeedsUpToDateCameras();

    void backupAtStart_data();
    void backupAtStart();
    void backupFailure();
    void restoreRemoved_data();
    void restoreRemoved();
    void restoreRefusedWhileRestoring();
    void storeFollowedAfterRestore();
    void nodeViewFollowedAfterRestore();

    void accessChange();
    void accessPartlyTaken();
    void accessRefusedWithoutTheCamerasLogin();
    void accessResetToFactory();
    void accessOnlyForAdministrator();
    void accessRefusedWhileRebooting();
    void accessChangeEndsWhenTold_data();
    void accessChangeEndsWhenTold();
    void dueAccessRefusedAtStartEnds();
    void cameraAccessOfferedAsAccessControl_data();
    void cameraAccessOfferedAsAccessControl();
    void userButton_data();
    void userButton();
    void rightsTakenBack_data();
    void rightsTakenBack();
    void automaticLogin_data();
    void automaticLogin();

private:
    OrvaneWindow* window();
    void selectUser(tq::EUserID user);
    void logOnForAccess(const QString& user, const QString& password, const QString& retype);
    // Queues the answer to the box of that title: its text into *text,
    // then the button.
    void readBox(const QString& title, QString* text, QMessageBox::StandardButton button);

    // One fixture serves the whole class. It owns the way windows are made and deleted, so tests
    // that start the program twice go through it rather than deleting the window themselves.
    LiveWindowFixture m_fixture;
    // Made by init() and deleted by cleanup(), so each test function and each data row begins with
    // an empty queue and an empty list of unexpected boxes.
    ModalAnswerer* m_answerer = nullptr;
};

// Qt Test calls this before each test function and each data row. The simulation is reset before
// the loop because the nodes copy name, model and firmware from the simulated cameras; read
// earlier, they could carry what the previous test had changed. A test that alters a camera does
// so after this and before window() if the program is to start with it.
void TestLiveViewMaintenance::init()
{
    m_fixture.reset();
    orvanetest::resetSimulation();
    for (const QString& id : kMainCameras) {
        auto node = boost::make_shared<tq::IPDeviceNode>(id);
        const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(id);
        // Store and camera begin with the same name. The rename tests rely on it: a refused or
        // cancelled rename is proved by the store's name still being equal to the camera's.
        node->setName(camera->name);
        node->setModel(camera->model);
        node->setFirmwareVersion(camera->firmware.toString());
        QVERIFY(tq::NodeDB::getDB()->insertNode(node));
    }
    // Both lists are written before a window exists, because the window reads its cameras from the
    // settings when it starts.
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, kMainCameras);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, kMainCameras);
    m_answerer = new ModalAnswerer;
}

// Runs after each test, also after a failed one. The two checks make silence testable: a test that
// queues nothing fails here if a box came up, and a test that queued an answer fails if its box
// never did.
void TestLiveViewMaintenance::cleanup()
{
    QVERIFY2(m_answerer->unexpected().isEmpty(), qPrintable(m_answerer->unexpected().join("; ")));
    QCOMPARE(m_answerer->pending(), 0);
    delete m_answerer;
    m_fixture.deleteWindow();
    m_fixture.setUpdateAgent(nullptr);
}

// Two steps on one box: the first only reads and leaves the box open, the second presses the
// button. The text is written when the box comes up, not in this call, so the string behind the
// pointer must live until waitDone() has returned.
void TestLiveViewMaintenance::readBox(const QString& title, QString* text, QMessageBox::StandardButton button)
{
    m_answerer->answer(
        [text](QWidget* modal) {
            *text = qobject_cast<QMessageBox*>(modal)->text();
            return true;
        },
        title);
    m_answerer->pressButton(button, title);
}

// The start itself makes journal entries, such as the backups that backupAtStart checks. They are
// cleared once the simulation has settled, so what a test reads later comes from its own
// operation. Tests about the start call m_fixture.createWindow() directly, since this method would
// wipe out what they look for.
OrvaneWindow* TestLiveViewMaintenance::window()
{
    OrvaneWindow* window = m_fixture.createWindow();
    orvanetest::settle();
    tq::sim::SimJournal::instance().clear();
    return window;
}

// ---- Rename ---------------------------------------------------------------------------

// A name with a blank: the box names both names; Cancel asks again. The
// name stays in the device store, the camera gets the network name and
// answers with it after the reboot the user agreed to.
void TestLiveViewMaintenance::renameNode()
{
    OrvaneWindow* w = window();
    QString question;
    // The titles differ only in case: "Camera name" is the prompt for the name, "Camera Name" the
    // question that follows it. The queue mirrors the dialogue: name, question cancelled, name
    // asked again, question confirmed, reboot confirmed.
    m_answerer->typeText("Front Door", QMessageBox::Ok, "Camera name");
    readBox("Camera Name", &question, QMessageBox::Cancel);
    m_answerer->typeText("Front Door", QMessageBox::Ok, "Camera name");
    m_answerer->pressButton(QMessageBox::Ok, "Camera Name");
    m_answerer->pressButton(QMessageBox::Ok, "Camera Reboot");
    // Called by name through the meta-object, so the test also fails if renameNode stops being a
    // slot or an invokable method, for which a direct call would still compile.
    QVERIFY(QMetaObject::invokeMethod(maintenance(w), "renameNode"));
    QVERIFY(m_answerer->waitDone());
    QVERIFY(question.contains("\"Front Door\" as local"));
    // The blank is not allowed in the network name and becomes a hyphen: "Front Door" stays as
    // typed in the program while the camera is to be called "Front-Door".
    QVERIFY(question.contains("\"Front-Door\" as network name"));
    QCOMPARE(tq::NodeDB::getDB()->node(kGarden)->name(), QString("Front Door"));
    QCOMPARE(w->state().displays.captions[OrvaneWindow::eDefaultView]->text(), QString("Front Door"));

    orvanetest::settle();
    QTRY_COMPARE(journal("reboot"), QStringList{ QString(kGarden) + " flags=17" });
    QCOMPARE(journal("patch"), QStringList{ QString(kGarden) + " flags=17" });
    // The last patch carries the network name alone, once for each of the two configuration
    // entries. The local name with its blank is not sent, it lives in the device store.
    QCOMPARE(config(kGarden)->receivedPatches().last(),
             QString("ethernet/HOSTNAME=Front-Door\nethernet/ZEROCONF_NAME=Front-Door\n"));
    // Waited for rather than compared at once, because the camera takes on the patched name only
    // when its reboot has been carried out.
    QTRY_COMPARE(config(kGarden)->camera()->hostName, QString("Front-Door"));

    // The device store keeps the name for the next start: saved to its file
    // and read back into an emptied store.
    m_fixture.deleteWindow();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("devices.ndb");
    {
        // The scope ends the writing object before the file is opened again for reading below, so
        // the second object reads a finished file and not a state shared with the first.
        tq::Settings file(path, QSettings::IniFormat);
        tq::NodeDB::getDB()->save(&file, false);
    }
    tq::NodeDB::getDB()->clear();
    // Makes sure the store is really empty. Without this check the name found after load() could
    // be the one still in memory, and the test would prove nothing about the file.
    QVERIFY(!tq::NodeDB::getDB()->node(kGarden));
    {
        tq::Settings file(path, QSettings::IniFormat);
        QVERIFY(tq::NodeDB::getDB()->load(&file));
    }
    QVERIFY(tq::NodeDB::getDB()->node(kGarden));
    QCOMPARE(tq::NodeDB::getDB()->node(kGarden)->name(), QString("Front Door"));
    OrvaneWindow* again = window();
    QCOMPARE(again->state().displays.captions[OrvaneWindow::eDefaultView]->text(), QString("Front Door"));
}

void TestLiveViewMaintenance::renameNeedsReadyMainCamera_data()
{
    QTest::addColumn<int>("nodeState");
    QTest::addColumn<bool>("overview");
    // The first two rows make the main camera itself unfit through its state, the last one changes
    // the view instead: in the Camera Overview the rename must not start either.
    QTest::newRow("privacy mode") << 7 << false;
    QTest::newRow("unreachable") << 2 << false;
    QTest::newRow("Camera Overview") << 3 << true;
}

void TestLiveViewMaintenance::renameNeedsReadyMainCamera()
{
    QFETCH(int, nodeState);
    QFETCH(bool, overview);
    // Set before window(), so the program meets the camera in this state from its start on.
    tq::sim::SimNetwork::instance()->camera(kGarden)->nodeState = nodeState;
    OrvaneWindow* w = window();
    if (overview)
        w->findChild<LiveViewLayouts*>()->switchLayout(true);
    maintenance(w)->renameNode();
    orvanetest::settle();
    // No answer was queued and no box is expected: the rename gives up silently, before it asks
    // for a name. The empty patch journal shows that nothing was sent either.
    QVERIFY(m_answerer->answered().isEmpty());
    QVERIFY(journal("patch").isEmpty());
}

void TestLiveViewMaintenance::renameRefusesEmptyHostName()
{
    OrvaneWindow* w = window();
    QString refusal;
    QString rule;
    // None of these characters can stand in a network name, so nothing is left of the input. The
    // program must refuse it and then ask again; the reject queued last closes that second prompt
    // and ends the rename.
    m_answerer->typeText("!!!", QMessageBox::Ok, "Camera name");
    m_answerer->answer(
        [&](QWidget* modal) {
            refusal = qobject_cast<QMessageBox*>(modal)->text();
            rule = qobject_cast<QMessageBox*>(modal)->informativeText();
            return true;
        },
        "Camera Name");
    m_answerer->pressButton(QMessageBox::Ok, "Camera Name");
    m_answerer->reject("Camera name");
    // A double click on the camera's caption asks for the name.
    tq::TextElement* caption = w->state().displays.captions[OrvaneWindow::eDefaultView];
    QVERIFY(caption);
    QTest::mouseDClick(caption, Qt::LeftButton);
    QVERIFY(m_answerer->waitDone());
    // Text and informative text are checked apart: the first says what went wrong, the second
    // gives the rule. The rule is compared by its beginning only, up to the limit of 22
    // characters.
    QCOMPARE(refusal, QString("You have entered an invalid camera network name."));
    QVERIFY2(rule.startsWith("A valid camera network name (host name) must not be longer than 22 characters"),
             qPrintable(rule));
    orvanetest::settle();
    QVERIFY(journal("patch").isEmpty());
    // The store's name was copied from the camera by init(), so the two being equal means that the
    // refused input was not kept locally.
    QCOMPARE(tq::NodeDB::getDB()->node(kGarden)->name(), config(kGarden)->camera()->name);
}

// Markup typed into the name reaches the rich-text question as the user
// typed it; Cancel asks for the name again.
void TestLiveViewMaintenance::renameQuestionShowsNameAsTyped()
{
    OrvaneWindow* w = window();
    const QString typed = "<i>Gate</i> & 1";
    QString shown;
    m_answerer->typeText(typed, QMessageBox::Ok, "Camera name");
    m_answerer->answer(
        [&](QWidget* modal) {
            const QMessageBox* box = qobject_cast<QMessageBox*>(modal);
            if (!box || box->textFormat() != Qt::RichText)
                return false;
            // Rendering the box text and taking it back as plain text gives what the user sees. If
            // the name went into the question without escaping, the italic tags would act as
            // markup and vanish, leaving "Gate & 1", and the comparison with the typed text would
            // fail.
            QTextDocument document;
            document.setHtml(box->text());
            shown = document.toPlainText();
            return true;
        },
        "Camera Name");
    m_answerer->pressButton(QMessageBox::Cancel, "Camera Name");
    m_answerer->reject("Camera name");
    maintenance(w)->renameNode();
    QVERIFY(m_answerer->waitDone());
    QVERIFY2(shown.contains("\"" + typed + "\" as local"), qPrintable(shown));
    // How the network name comes about: the leading "<" is dropped, and each further run of
    // characters that cannot stand in it becomes one hyphen. So ">" , "</" and "> & " each turn
    // into "-", which gives "i-Gate-i-1".
    QVERIFY2(shown.contains("\"i-Gate-i-1\" as network name"), qPrintable(shown));
    orvanetest::settle();
    QVERIFY(journal("patch").isEmpty());
    QCOMPARE(tq::NodeDB::getDB()->node(kGarden)->name(), config(kGarden)->camera()->name);
}

// ---- Reboots ---------------------------------------------------------------------------

void TestLiveViewMaintenance::rebootAnswer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("reboots");
    // The button travels through the data table as an int and is cast back where it is pressed.
    // For Cancel the list of expected reboots is empty, and the test takes that as its sign for
    // all checks that depend on a reboot.
    QTest::newRow("Ok") << int(QMessageBox::Ok) << QStringList{ QString(kGarden) + " flags=17" };
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringList();
}

// "Camera Reboot" answered Ok keeps the operation until the reboots are
// reported (another is refused meanwhile); Cancel ends it at once.
void TestLiveViewMaintenance::rebootAnswer()
{
    QFETCH(int, answer);
    QFETCH(QStringList, reboots);
    OrvaneWindow* w = window();
    tq::sim::SimDispatcher* dispatcher = tq::sim::SimDispatcher::instance();
    m_answerer->typeText("Garden2", QMessageBox::Ok, "Camera name");
    // The first answer to this box only switches the dispatcher to holding, just before the button
    // is pressed. From then on results are kept back, so after Ok the operation is certain to be
    // still running when the test tries a second one. Holding earlier would stop the rename before
    // it got to this question.
    m_answerer->answer(
        [dispatcher](QWidget*) {
            dispatcher->setHolding(true);
            return true;
        },
        "Camera Reboot");
    m_answerer->pressButton(QMessageBox::StandardButton(answer), "Camera Reboot");
    maintenance(w)->renameNode();
    QVERIFY(m_answerer->waitDone());
    orvanetest::settle();
    if (answer == QMessageBox::Ok) {
        // Still running: refused.
        m_answerer->pressButton(QMessageBox::Ok, "Orvane");
        maintenance(w)->rebootNode();
        QVERIFY(m_answerer->waitDone());
    }
    // Needed in the Cancel row as well, since its box switched holding on too. Holding ends before
    // the release, and only then can the reboot be reported and the operation finish.
    dispatcher->setHolding(false);
    dispatcher->releaseAll();
    orvanetest::settle();
    QTRY_COMPARE(journal("reboot"), reboots);
    orvanetest::settle();
    // The camera answers with its new network name only after a reboot.
    const auto* host = dynamic_cast<const tq::StringProperty*>(config(kGarden)->properties().property(0x3020000));
    QVERIFY(host);
    // The patch arrives with either answer, because Cancel declines the reboot and not the rename.
    // The configuration therefore holds "Garden2" in both rows, while the checks below separate it
    // from the name the camera answers with.
    QCOMPARE(config(kGarden)->configurationValue("ethernet/HOSTNAME"), QString("Garden2"));
    // Compares two truths: with Ok the camera must answer with the new name, with Cancel it must
    // not. Both rows share this line because reboots is empty exactly in the Cancel row.
    QCOMPARE(host->value() == QLatin1String("Garden2"), !reboots.isEmpty());
    QCOMPARE(config(kGarden)->camera()->hostName == QLatin1String("Garden2"), !reboots.isEmpty());
    // Reported: the next operation runs.
    maintenance(w)->rebootNode();
    orvanetest::settle();
    // In the Ok row the journal holds two reboots by now, the one of the rename and this one, so
    // the last entry is taken. Its flags, 64, differ from the 17 of the rename and so identify the
    // reboot that rebootNode started.
    QCOMPARE(journal("reboot").last(), QString(kGarden) + " flags=64");
    // Exactly one entry after the whole test: rebootNode has the camera store its configuration,
    // and the rename before it left no such entry.
    QCOMPARE(journal("flash"), QStringList{ QString(kGarden) + " store" });
}

void TestLiveViewMaintenance::rebootInOverviewWithoutChecks()
{
    OrvaneWindow* w = window();
    w->findChild<LiveViewLayouts*>()->switchLayout(true);
    // The objects of this list carry the check marks of the overview's cameras. They are set
    // through the property by name, so the test needs no knowledge of their class.
    for (QObject* box : w->viewRecord(OrvaneWindow::eCameraOverview).secondList)
        box->setProperty("checked", false);
    maintenance(w)->rebootNode();
    // Queued after rebootNode on purpose. With no camera checked the reboot does nothing and says
    // nothing, and a box from it would count as unexpected; flashConfig in the same situation
    // tells the user, and this answer is for its box.
    m_answerer->pressButton(QMessageBox::Ok, "Orvane");
    maintenance(w)->flashConfig();
    QVERIFY(m_answerer->waitDone());
    orvanetest::settle();
    QVERIFY(journal("reboot").isEmpty());
    QVERIFY(journal("flash").isEmpty());
}

void TestLiveViewMaintenance::rebootRefusedWithoutTheCamerasLogin_data()
{
    QTest::addColumn<bool>("overview");
    QTest::addColumn<QStringList>("notBack"); // rebooted, but they do not come back
    QTest::newRow("main camera") << false << QStringList();
    QTest::newRow("overview, another not back") << true << QStringList{ kLobby };
}

// Reboot Camera on a camera whose password was changed behind the
// program's back: it turns the reboot away and never goes down. The user
// hears that it refuses the user name and password, not that it could not
// be reached after rebooting; a camera that rebooted and did not come back
// is still told so.
void TestLiveViewMaintenance::rebootRefusedWithoutTheCamerasLogin()
{
    QFETCH(bool, overview);
    QFETCH(QStringList, notBack);
    OrvaneWindow* w = window();
    if (overview) {
        w->findChild<LiveViewLayouts*>()->switchLayout(true);
        QCOMPARE(w->currentView(), int(OrvaneWindow::eCameraOverview));
    }
    // Changed on the camera only, after the start went through with the right login. The device
    // store still holds the old password, so the next request to Garden carries a login the camera
    // no longer takes.
    tq::sim::SimNetwork::instance()->camera(kGarden)->password = "changed behind";
    for (const QString& id : notBack)
        tq::sim::SimCameraConfig::of(id)->rebootFails = true;
    QString lost;
    QString refused;
    if (!notBack.isEmpty())
        readBox("Reboot Failure", &lost, QMessageBox::Ok);
    // Both boxes have the title "Reboot Failure", so only the order of the queue tells them apart:
    // the cameras that did not come back are reported first, the ones that refused the login
    // second. Each text is then checked to name its own camera and not the other's.
    readBox("Reboot Failure", &refused, QMessageBox::Ok);
    if (overview) {
        // The menu offers Reboot Camera in the Default View only; the
        // window's slot reboots the overview's checked cameras.
        maintenance(w)->rebootNode();
    } else {
        QAction* reboot = w->getAction(78);
        QVERIFY(reboot && reboot->isEnabled());
        reboot->trigger();
    }
    // Waits longer than elsewhere, because a camera counts as lost only after the program has
    // tried for a while to reach it again.
    QVERIFY(m_answerer->waitDone(10000));

    QVERIFY2(refused.startsWith("The following Velmora IP camera(s) refuse the user name and password stored for "
                                "them"),
             qPrintable(refused));
    QVERIFY2(refused.contains(tq::CoreManager::nodeNames({ kGarden })), qPrintable(refused));
    QVERIFY2(!refused.contains(tq::CoreManager::nodeNames({ kLobby })), qPrintable(refused));
    if (!notBack.isEmpty()) {
        QVERIFY2(lost.startsWith("The following Velmora IP camera(s) could not be accessed after rebooting"),
                 qPrintable(lost));
        QVERIFY2(lost.contains(tq::CoreManager::nodeNames({ kLobby })), qPrintable(lost));
        QVERIFY2(!lost.contains(tq::CoreManager::nodeNames({ kGarden })), qPrintable(lost));
    }
    QVERIFY(!tq::sim::SimJournal::instance().entries("loginRefused", kGarden).isEmpty());
    // The refusal in the journal and the count of zero belong together: the request reached Garden
    // and was turned away, so the camera never went down.
    QCOMPARE(config(kGarden)->rebootCount(), 0);
    // Parking takes its reboot although Garden refuses and Lobby stays away: one failing camera
    // does not stop the others of the same operation.
    if (overview)
        QCOMPARE(config(kParking)->rebootCount(), 1);
}

// Two failures in a row on one window. The first is a patch the camera rejects during a rename:
// the user gets "Configuration Failure", and no reboot is offered, since no answer for such a
// question is queued.
void TestLiveViewMaintenance::failures()
{
    OrvaneWindow* w = window();
    config(kGarden)->patchFails = true;
    QString configuration;
    m_answerer->typeText("Garden2", QMessageBox::Ok, "Camera name");
    readBox("Configuration Failure", &configuration, QMessageBox::Ok);
    maintenance(w)->renameNode();
    QVERIFY(m_answerer->waitDone());
    QVERIFY(configuration.startsWith("The following Velmora IP camera(s) could not be configured!<br>"));
    QVERIFY(configuration.contains(config(kGarden)->camera()->name));

    // That rebootNode runs at all shows that the failed rename released the operation; otherwise
    // the refusal for a running operation would appear here instead of "Reboot Failure".
    // patchFails stays set, which does not matter to a reboot.
    config(kGarden)->rebootFails = true;
    QString reboot;
    readBox("Reboot Failure", &reboot, QMessageBox::Ok);
    maintenance(w)->rebootNode();
    QVERIFY(m_answerer->waitDone(10000));
    QVERIFY(reboot.startsWith("The following Velmora IP camera(s) could not be accessed after rebooting"));
}

// A reboot runs: a rename is refused and sends nothing; the reboot's results
// still arrive (the camera is reloaded, the operation ends).
void TestLiveViewMaintenance::secondOperationRefused()
{
    OrvaneWindow* w = window();
    orvanetest::LogCapture log(1);
    QString refusal;
    readBox("Orvane", &refusal, QMessageBox::Ok);
    // Holding starts before the reboot, so its results cannot arrive before the rename is tried.
    // Without it the reboot might be over by then and the rename would simply ask for a name.
    tq::sim::SimDispatcher::instance()->setHolding(true);
    maintenance(w)->rebootNode();
    maintenance(w)->renameNode();
    QVERIFY(m_answerer->waitDone());
    tq::sim::SimDispatcher::instance()->setHolding(false);
    tq::sim::SimDispatcher::instance()->releaseAll();
    QCOMPARE(refusal, QString("Another camera operation is still running. Please try again when it has finished."));
    orvanetest::settle();
    QVERIFY(journal("patch").isEmpty());
    QCOMPARE(journal("reboot"), QStringList{ QString(kGarden) + " flags=64" });
    // The refused rename must not disturb the running operation: its reboot still gets its report,
    // which the log shows once the held results have been released.
    QTRY_VERIFY(log.contains("ConfigurationManager::finishReboots - ok 1"));
    orvanetest::settle();
    // Ended: the next operation asks for its name.
    m_answerer->reject("Camera name");
    maintenance(w)->renameNode();
    QVERIFY(m_answerer->waitDone());
}

// ---- Firmware -------------------------------------------------------------------------

void TestLiveViewMaintenance::firmwareHint_data()
{
    QTest::addColumn<bool>("oldCamera");
    QTest::newRow("one camera too old") << true;
    QTest::newRow("all up to date") << false;
}

void TestLiveViewMaintenance::firmwareHint()
{
    QFETCH(bool, oldCamera);
    tq::UpdateAgent agent("Orvane", tq::VersionNumber(1, 0, 0, 0), QString());
    m_fixture.setUpdateAgent(&agent);
    tq::ApplSettings settings;
    // Forgets the answers remembered by the ask-once boxes. An answer kept from an earlier run
    // could suppress the hint, and the queued answers would then wait in vain.
    tq::AskOnceDialog::reset(settings);
    // Lowered before the window exists, so the program reads the old version when it starts. In
    // the other row nothing is queued, so a hint shown by mistake is caught as an unexpected box.
    if (oldCamera)
        tq::sim::SimNetwork::instance()->camera(kLobby)->firmware = tq::VersionNumber(3, 0, 0, 0);
    OrvaneWindow* w = window();
    QString hint;
    if (oldCamera) {
        m_answerer->answer(
            [&](QWidget* modal) {
                hint = qobject_cast<QMessageBox*>(modal)->text();
                return true;
            },
            "Version Hint");
        m_answerer->pressButton(QMessageBox::Ok, "Version Hint");
    }
    // Looked up by object name, which ties this test to the name the window gives its timer. The
    // check runs once, ten seconds after the start (10000 ms).
    QTimer* timer = w->findChild<QTimer*>("nodesUpToDateTimer");
    QVERIFY(timer && timer->isActive() && timer->isSingleShot());
    QCOMPARE(timer->interval(), 10000);
    // Emits the timer's signal at once instead of waiting the ten seconds. The direct connection
    // makes the call synchronous, so the hint has been shown and answered when it returns.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QVERIFY(m_answerer->waitDone());
    if (oldCamera) {
        QCOMPARE(hint, QString("The following camera(s) do not have the required firmware version %1:<br>%2")
                           .arg(tq::CoreManager::sMinVersion.toString(), config(kLobby)->camera()->name));
    }
    // The update agent is told the versions exactly once, whether a camera is too old or not. One
    // call carries the versions of all three cameras, which the loop below looks up in its text.
    QCOMPARE(agent.calls().filter("setCurrentCameraVersions").size(), 1);
    const QString versions = agent.calls().filter("setCurrentCameraVersions").first();
    for (const QString& id : kMainCameras)
        QVERIFY2(versions.contains(tq::NodeDB::getDB()->node(id)->firmwareVersion()), qPrintable(versions));
}

void TestLiveViewMaintenance::accessControlNeedsUpToDateCameras_data()
{
    QTest::addColumn<bool>("oldCamera");
    QTest::newRow("one camera too old") << true;
    QTest::newRow("all up to date") << false;
}

// Settings > Access Control... is offered to the Administrator as the logon
// dialog offers Camera Access...: only while every Default View camera has
// the firmware that takes the access data.
void TestLiveViewMaintenance::accessControlNeedsUpToDateCameras()
{
    QFETCH(bool, oldCamera);
    if (oldCamera)
        tq::sim::SimNetwork::instance()->camera(kLobby)->firmware = tq::VersionNumber(3, 0, 0, 0);
    OrvaneWindow* w = window();
    // Checked first so that a disabled entry in the next line can be put down to the firmware.
    // With another user logged on it could be disabled for lack of rights.
    QCOMPARE(w->authenticatedUser(), tq::eAdministrator);
    QCOMPARE(w->getAction(tq::kActionAccessControl)->isEnabled(), !oldCamera);
}

// ---- Backups and restores ---------------------------------------------------------------

void TestLiveViewMaintenance::backupAtStart_data()
{
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<QString>("detail");
    // The two rows differ in whether the program runs for the first time, and the backup's point
    // differs with it. The name is empty in both, as the user did not ask for this backup.
    QTest::newRow("first run") << true << "point=5;name=";
    QTest::newRow("later start") << false << "point=6;name=";
}

void TestLiveViewMaintenance::backupAtStart()
{
    QFETCH(bool, firstRun);
    QFETCH(QString, detail);
    // Not through window(), which clears the journal after the start and with it the very entries
    // looked for here.
    m_fixture.createWindow(firstRun);
    orvanetest::settle();
    QStringList expected;
    for (const QString& id : kMainCameras)
        expected.append(id + QLatin1Char(' ') + detail);
    // Compares the whole list: one backup for each camera, in the order of kMainCameras, and none
    // twice.
    QCOMPARE(journal("backup"), expected);
    QCOMPARE(config(kGarden)->backupCount(), 1);
}

void TestLiveViewMaintenance::backupFailure()
{
    tq::ApplSettings settings;
    tq::AskOnceDialog::reset(settings);
    // Switched off before the window is made, because the failure wanted here is that of the
    // backup at the start. The failing camera alone is named in the box; the others get their
    // backup without a word.
    tq::sim::SimNetwork::instance()->camera(kLobby)->online = false;
    QString failure;
    readBox("Backup Failure", &failure, QMessageBox::Ok);
    m_fixture.createWindow();
    QVERIFY(m_answerer->waitDone());
    QCOMPARE(failure, "Unable to create a backup for the following Velmora IP cameras!<br>"
                          + tq::CoreManager::nodeNames({ kLobby }));
}

void TestLiveViewMaintenance::restoreRemoved_data()
{
    QTest::addColumn<bool>("restorable");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("reboots");
    QTest::newRow("reset, rebooted") << true << int(QMessageBox::Ok) << QStringList{ QString(kGarden) + " window" };
    QTest::newRow("reset, not rebooted") << true << int(QMessageBox::No) << QStringList();
    // The answer of this row is not used: the failure box has nothing to choose, and the test
    // presses Ok there. It is 0 so that it differs from Ok and no second "Camera Reset" box is
    // expected.
    QTest::newRow("reset failed") << false << 0 << QStringList();
}

// "Restore and Remove": the camera's oldest backup put back, then "Camera
// Reset" (with the reboot when asked for) or "Reset Failure"; the removal
// lists are emptied either way.
void TestLiveViewMaintenance::restoreRemoved()
{
    QFETCH(bool, restorable);
    QFETCH(int, answer);
    QFETCH(QStringList, reboots);
    OrvaneWindow* w = window();
    // Filled by hand in place of the dialog that would collect the cameras to be removed.
    // startRestore works from these lists, and both must be empty when it is done, also after a
    // failure.
    w->state().removalNodes = tq::NodeIDList{ kGarden };
    w->state().storeRemovalNodes = tq::NodeIDList{ kGarden };
    if (!restorable)
        tq::sim::SimNetwork::instance()->camera(kGarden)->online = false;
    const QString title = restorable ? "Camera Reset" : "Reset Failure";
    QString text;
    m_answerer->answer(
        [&](QWidget* modal) {
            text = qobject_cast<QMessageBox*>(modal)->text();
            return true;
        },
        title);
    m_answerer->pressButton(restorable ? QMessageBox::StandardButton(answer) : QMessageBox::Ok, title);
    // Agreeing to the reboot leads to one more box with the same title, so a second answer is
    // needed. With No, or after a failed reset, the first box is the last.
    if (answer == QMessageBox::Ok)
        m_answerer->pressButton(QMessageBox::Ok, "Camera Reset");
    QVERIFY(QMetaObject::invokeMethod(maintenance(w), "startRestore"));
    QVERIFY(m_answerer->waitDone());
    orvanetest::settle();
    // The same in all rows: the restore is asked of the camera even when it is offline, and only
    // its outcome differs. The blank at the end comes from journal(), which adds it although this
    // entry has no detail.
    QCOMPARE(journal("restore"), QStringList{ QString(kGarden) + " " });
    QVERIFY(text.contains(tq::CoreManager::nodeNames({ kGarden })));
    QCOMPARE(journal("reboot"), reboots);
    QVERIFY(w->state().removalNodes.isEmpty());
    QVERIFY(w->state().storeRemovalNodes.isEmpty());
}

void TestLiveViewMaintenance::restoreRefusedWhileRestoring()
{
    OrvaneWindow* w = window();
    w->state().removalNodes = tq::NodeIDList{ kGarden };
    tq::sim::SimDispatcher* dispatcher = tq::sim::SimDispatcher::instance();
    dispatcher->setHolding(true);
    maintenance(w)->startRestore();
    QStringList refusals;
    // Two refusals are expected, one for queryBackup and one for startRestore. Each needs a pair
    // of answers, the first to read the text and the second to press Ok.
    for (int i = 0; i < 2; ++i) {
        m_answerer->answer(
            [&](QWidget* modal) {
                refusals.append(qobject_cast<QMessageBox*>(modal)->text());
                return true;
            },
            "Orvane");
        m_answerer->pressButton(QMessageBox::Ok, "Orvane");
    }
    maintenance(w)->queryBackup();
    maintenance(w)->startRestore();
    QVERIFY(m_answerer->waitDone());
    QCOMPARE(refusals.size(), 2);
    QVERIFY(refusals.first().startsWith("Another camera operation is still running."));
    dispatcher->setHolding(false);
    dispatcher->releaseAll();
    m_answerer->pressButton(QMessageBox::No, "Camera Reset");
    QVERIFY(m_answerer->waitDone());
    orvanetest::settle();
    // One entry means that the second startRestore did nothing on the camera. Its refusal left the
    // first restore alone, which ended with its "Camera Reset" box as usual.
    QCOMPARE(journal("restore").size(), 1);
}

// The restore stops following the device store while it runs; once it is
// done, a camera the store learns of makes action 86 blink again.
void TestLiveViewMaintenance::storeFollowedAfterRestore()
{
    OrvaneWindow* w = window();
    const QString added = QStringLiteral("cam-added");
    m_fixture.nodesView()->setNodeIdList(kMainCameras + QStringList{ added });
    w->state().removalNodes = tq::NodeIDList{ kGarden };
    m_answerer->pressButton(QMessageBox::No, "Camera Reset");
    QVERIFY(QMetaObject::invokeMethod(maintenance(w), "startRestore"));
    QVERIFY(m_answerer->waitDone());
    orvanetest::settle();
    QCOMPARE(journal("restore").size(), 1);
    QCOMPARE(w->currentView(), int(LiveViewShared::eDefaultView));

    // Stopped first, so the blinking found below can only come from the camera inserted after the
    // restore and not from something that set it off earlier.
    w->stopAnimatingAction(tq::kActionAddNodes);
    QVERIFY(tq::NodeDB::getDB()->insertNode(boost::make_shared<tq::IPDeviceNode>(added)));
    QTRY_VERIFY(w->actionAnimating(tq::kActionAddNodes));
}

// While a restore runs, cameras the window's node view gains do not come
// into view; once it is done, they do again.
void TestLiveViewMaintenance::nodeViewFollowedAfterRestore()
{
    OrvaneWindow* w = window();
    const tq::NodeViewPtr view = m_fixture.environmentView();
    // Start and end of a restore are reported by hand here, without a restore running. That leaves
    // time in between to add a camera, which a real restore in the simulation would not guarantee.
    QVERIFY(QMetaObject::invokeMethod(maintenance(w), "restoreStarted"));
    QVERIFY(view->addNode(QStringLiteral("cam-during")));
    orvanetest::settle();
    QVERIFY(!w->state().views[OrvaneWindow::eDefaultView].nodes.contains(QStringLiteral("cam-during")));

    QVERIFY(QMetaObject::invokeMethod(maintenance(w), "restoreDone", Q_ARG(bool, true)));
    QVERIFY(view->addNode(QStringLiteral("cam-after")));
    orvanetest::settle();
    // Checked for the camera added after the end only. Whether the one added meanwhile is taken in
    // later is left open by this test.
    QVERIFY(w->state().views[OrvaneWindow::eDefaultView].nodes.contains(QStringLiteral("cam-after")));
}

// ---- Camera access ---------------------------------------------------------------------

void TestLiveViewMaintenance::selectUser(tq::EUserID user)
{
    // Only selects the user and leaves the dialog open, so the caller must queue another answer
    // for "Log On" that closes it or goes on from it. This one has to be queued first, since the
    // button pressed next acts for the user then selected. A dialog of another type does not count
    // as answered.
    m_answerer->answer(
        [user](QWidget* modal) {
            tq::LogonWidget* logon = qobject_cast<tq::LogonWidget*>(modal);
            if (logon)
                logon->selectUser(user);
            return logon != nullptr;
        },
        "Log On");
}

void TestLiveViewMaintenance::logOnForAccess(const QString& user, const QString& password, const QString& retype)
{
    // Covers the way up to the confirmed input: the extra button of the logon dialog, then the
    // three fields. What follows differs from test to test, such as the "Camera Access" question
    // or a failure box, and is queued by the caller after this. No user is selected here, so the
    // dialog's own choice stands.
    m_answerer->pressButton("extraButton", "Log On");
    m_answerer->typeInto("lineEditUsername", user, "Change Camera Access");
    m_answerer->typeInto("lineEditPassword", password, "Change Camera Access");
    m_answerer->typeInto("lineEditVerify", retype, "Change Camera Access");
    m_answerer->pressButton(QMessageBox::Ok, "Change Camera Access");
}

// The Administrator gives every camera "viewer"/"abc12": stored sealed with
// the previous pair kept (the legacy password sealed), each camera patched
// with flag 1 and taking the new login, the device store following.
void TestLiveViewMaintenance::accessChange()
{
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        settings.setValue(tq::kCameraAccessUserName, "keeper");
        // The password is stored in the older form, merely Base64, to check that it is sealed when
        // it moves to the place of the previous password.
        settings.setValue(tq::kCameraAccesPassword, QString::fromLatin1(QByteArray("oldpw1").toBase64()));
    }
    for (const QString& id : kMainCameras) {
        tq::sim::SimNetwork::instance()->camera(id)->user = "keeper";
        tq::sim::SimNetwork::instance()->camera(id)->password = "oldpw1";
    }
    OrvaneWindow* w = window();
    // Gives the device store the login the cameras were set to above. With any other login there
    // they would refuse the patch and keep "keeper".
    for (const QString& id : kMainCameras)
        orvanetest::storeLogin(id, "keeper", "oldpw1");
    orvanetest::LogCapture log(1);
    logOnForAccess("viewer", "abc12", "abc12");
    m_answerer->pressButton(QMessageBox::Ok, "Camera Access");
    access(w)->authenticateUser();
    QVERIFY(m_answerer->waitDone());
    orvanetest::settle();
    QTRY_COMPARE(journal("patch").size(), kMainCameras.size());
    QCOMPARE(journal("patch").filter("flags=1").size(), kMainCameras.size());
    orvanetest::settle();

    QCOMPARE(storedPassword(tq::kCameraAccessUserName), QString("viewer"));
    QCOMPARE(storedPassword(tq::kOldCameraAccessUserName), QString("keeper"));
    for (const char* key : { tq::kCameraAccesPassword, tq::kOldCameraAccesPassword })
        QVERIFY2(tq::SecretStore::isProtected(storedPassword(key)), key);
    QString old;
    // Being sealed is not enough: it is opened again to show that the previous password itself was
    // kept. The Base64 text sealed as it stood would pass the check above and fail here.
    QVERIFY(tq::SecretStore::unprotect(storedPassword(tq::kOldCameraAccesPassword), &old));
    QCOMPARE(old, QString("oldpw1"));
    for (const QString& id : kMainCameras) {
        const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(id);
        // Settings, camera and device store have to change together. The camera must take the new
        // login and no longer the old one, and the store must hold the new one, or the program
        // could not reach the camera any more.
        QVERIFY(camera->checkLogin("viewer", "abc12"));
        QVERIFY(!camera->checkLogin("keeper", "oldpw1"));
        auto node = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
        QCOMPARE(node->userName(), QString("viewer"));
        QCOMPARE(node->password(), QString("abc12"));
        QVERIFY(log.contains("OrvaneWindow::patchConfiguration for " + id));
    }
    // The log may say which camera was patched, but no line may contain the new or the old
    // password.
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains("abc12") && !line.contains("oldpw1"), qPrintable(line));
    tq::ApplSettings settings;
    // Written out and then read as raw bytes, past the settings class, to see what is really on
    // the disk. Neither password may appear in plain text, nor the old one in the Base64 form it
    // was stored in before.
    settings.sync();
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.contains("abc12"));
    QVERIFY(!text.contains("oldpw1") && !text.contains(QByteArray("oldpw1").toBase64()));
}

// A camera that refuses the patch keeps its login, in the device store too,
// and the user hears of it.
void TestLiveViewMaintenance::accessPartlyTaken()
{
    OrvaneWindow* w = window();
    config(kLobby)->patchFails = true;
    QString failure;
    logOnForAccess("viewer", "abc12", "abc12");
    m_answerer->pressButton(QMessageBox::Ok, "Camera Access");
    readBox("Configuration Failure", &failure, QMessageBox::Ok);
    access(w)->authenticateUser();
    QVERIFY(m_answerer->waitDone());
    orvanetest::settle();
    QVERIFY(failure.contains(tq::CoreManager::nodeNames({ kLobby })));
    for (const QString& id : kMainCameras) {
        auto node = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
        // Two truths compared for each camera: Garden and Parking must have the new user, Lobby
        // must not. A failure on one camera neither stops the others nor changes its own stored
        // login.
        QCOMPARE(node->userName() == QLatin1String("viewer"), id != QLatin1String(kLobby));
    }
    // The list of connections shows requests to the cameras, and the patch carries the new
    // password. It must not be readable there.
    for (const QString& entry : tq::ConnectionsDialog::getDefault()->entries())
        QVERIFY2(!entry.contains("abc12"), qPrintable(entry));
}

// Settings > Access Control... with a camera whose password was changed
// behind the program's back: the camera refuses the patch, as it does not
// take the login the device store holds, and keeps its own login; the
// Configuration Failure box names it, its store login stays as it was, and
// the other cameras take the new login.
void TestLiveViewMaintenance::accessRefusedWithoutTheCamerasLogin()
{
    OrvaneWindow* w = window();
    tq::sim::SimNetwork::instance()->camera(kLobby)->password = "changed behind";
    const auto lobby = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(kLobby));
    QVERIFY(lobby);
    const QString userBefore = lobby->userName();
    const QString passwordBefore = lobby->password();
    QString failure;
    // Typed in directly and not through logOnForAccess(), because the menu entry opens the change
    // dialog without the logon dialog before it.
    m_answerer->typeInto("lineEditUsername", "viewer", "Change Camera Access");
    m_answerer->typeInto("lineEditPassword", "abc12", "Change Camera Access");
    m_answerer->typeInto("lineEditVerify", "abc12", "Change Camera Access");
    m_answerer->pressButton(QMessageBox::Ok, "Change Camera Access");
    m_answerer->pressButton(QMessageBox::Ok, "Camera Access");
    readBox("Configuration Failure", &failure, QMessageBox::Ok);
    QAction* entry = w->getAction(tq::kActionAccessControl);
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QVERIFY(m_answerer->waitDone());
    orvanetest::settle();

    QVERIFY2(failure.contains(tq::CoreManager::nodeNames({ kLobby })), qPrintable(failure));
    QVERIFY2(!failure.contains(tq::CoreManager::nodeNames({ kGarden })), qPrintable(failure));
    // Exactly one refusal: the program does not try the same login again. Together with the empty
    // list of patches it shows that the camera turned the request away before anything in it took
    // effect.
    QCOMPARE(tq::sim::SimJournal::instance().entries("loginRefused", kLobby).size(), 1);
    QCOMPARE(config(kLobby)->receivedPatches(), QStringList());
    const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(kLobby);
    // The user is still the factory's, as this test gave the cameras no other, and the password is
    // the one set behind the program's back. The refused change has altered neither.
    QVERIFY(camera->checkLogin(tq::sim::SimNetwork::factoryUser(), "changed behind"));
    QCOMPARE(lobby->userName(), userBefore);
    QCOMPARE(lobby->password(), passwordBefore);
    for (const QString& id : { QString(kGarden), QString(kParking) }) {
        auto node = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
        QCOMPARE(node->userName(), QString("viewer"));
        QVERIFY(tq::sim::SimNetwork::instance()->camera(id)->checkLogin("viewer", "abc12"));
    }
}

// Two empty fields, confirmed as a reset: empty access data stored, the
// cameras back to the factory login, in the device store as well.
void TestLiveViewMaintenance::accessResetToFactory()
{
    OrvaneWindow* w = window();
    logOnForAccess(QString(), QString(), QString());
    // An extra box comes before "Camera Access" when the fields are empty: the user has to confirm
    // that this is meant as a reset. The answer is queued without a title and so does not depend
    // on it.
    m_answerer->pressButton(QMessageBox::Ok);
    m_answerer->pressButton(QMessageBox::Ok, "Camera Access");
    access(w)->authenticateUser();
    QVERIFY(m_answerer->waitDone());
    orvanetest::settle();
    QTRY_COMPARE(journal("patch").size(), kMainCameras.size());
    orvanetest::settle();
    QVERIFY(storedPassword(tq::kCameraAccessUserName).isEmpty());
    QVERIFY(storedPassword(tq::kCameraAccesPassword).isEmpty());
    for (const QString& id : kMainCameras) {
        auto node = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
        // The store must hold the factory login itself and not empty fields, since it is what the
        // program uses to talk to the cameras from now on.
        QCOMPARE(node->userName(), tq::sim::SimNetwork::factoryUser());
        QCOMPARE(node->password(), tq::sim::SimNetwork::factoryPassword());
    }
}

void TestLiveViewMaintenance::accessOnlyForAdministrator()
{
    OrvaneWindow* w = window();
    QString notice;
    // The dialog lets another user press the button, and the refusal comes afterwards as a notice.
    // Nothing is queued for the change dialog, so its opening would be caught as an unexpected
    // box.
    selectUser(tq::eOwner);
    m_answerer->pressButton("extraButton", "Log On");
    readBox("Camera Access", &notice, QMessageBox::Ok);
    access(w)->authenticateUser();
    QVERIFY(m_answerer->waitDone());
    QCOMPARE(notice, QString("Only the Administrator can change the access data of the cameras."));
    orvanetest::settle();
    QVERIFY(journal("patch").isEmpty());
    QVERIFY(storedPassword(tq::kCameraAccessUserName).isEmpty());
}

// A reboot still runs: the access change is refused before anything is
// asked or stored, and the reboot's results still arrive.
void TestLiveViewMaintenance::accessRefusedWhileRebooting()
{
    OrvaneWindow* w = window();
    tq::sim::SimDispatcher* dispatcher = tq::sim::SimDispatcher::instance();
    // Keeps the reboot's result back, so the operation is still running when the logon dialog asks
    // for the access change.
    dispatcher->setHolding(true);
    maintenance(w)->rebootNode();
    QString refusal;
    selectUser(tq::eAdministrator);
    m_answerer->pressButton("extraButton", "Log On");
    readBox("Orvane", &refusal, QMessageBox::Ok);
    access(w)->authenticateUser();
    QVERIFY(m_answerer->waitDone());
    dispatcher->setHolding(false);
    dispatcher->releaseAll();
    QCOMPARE(refusal, QString("Another camera operation is still running. Please try again when it has finished."));
    orvanetest::settle();
    QTRY_COMPARE(journal("reboot"), QStringList{ QString(kGarden) + " flags=64" });
    QVERIFY(journal("patch").isEmpty());
    // The refusal has to come before anything is stored. New access data written to the settings
    // without a patch would leave the program with a login the cameras do not know.
    QVERIFY(storedPassword(tq::kCameraAccessUserName).isEmpty());
    QVERIFY(storedPassword(tq::kCameraAccesPassword).isEmpty());
}

void TestLiveViewMaintenance::accessChangeEndsWhenTold_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("allRefuse");
    QTest::newRow("a camera does not answer") << true << false;
    QTest::newRow("a camera refuses the patch") << false << false;
    QTest::newRow("every camera refuses the patch") << false << true;
}

// An access change whose outcome the user is told leaves nothing for a
// later start. Refused before anything was sent (a camera cannot be
// configured now), the settings keep the access data the cameras hold;
// refused by one camera ("Configuration Failure"), the others keep what
// they took; refused by every camera, the settings keep the access data
// the cameras hold. The next start, every camera answering, sends nothing
// and says nothing.
void TestLiveViewMaintenance::accessChangeEndsWhenTold()
{
    QFETCH(bool, silent);
    QFETCH(bool, allRefuse);
    useAccess("keeper", "oldpw1");
    OrvaneWindow* w = window();
    // Taken after the start, so that it holds the settings as the running program left them and
    // later differences come from the change alone.
    const QStringList before = storedAccess();
    if (silent)
        tq::sim::SimNetwork::instance()->camera(kLobby)->online = false;
    else
        config(kLobby)->patchFails = true;
    if (allRefuse) {
        for (const QString& id : kMainCameras)
            tq::sim::SimCameraConfig::of(id)->patchFails = true;
    }
    QString failure;
    logOnForAccess("viewer", "abc12", "abc12");
    m_answerer->pressButton(QMessageBox::Ok, "Camera Access");
    // Only a refused patch brings a modal box to answer. A camera that does not answer is told in
    // an informing box that waits for nobody, which is looked up further down.
    if (!silent)
        readBox("Configuration Failure", &failure, QMessageBox::Ok);
    access(w)->authenticateUser();
    QVERIFY(m_answerer->waitDone());
    orvanetest::settle();
    // Holds for all three rows: once the user has been told, the mark is gone, whether the change
    // went through in part or not at all.
    QVERIFY(!accessDue());
    const QStringList keeper{ QString(kGarden) + "=keeper", QString(kLobby) + "=keeper",
                              QString(kParking) + "=keeper" };
    if (silent) {
        QCOMPARE(informingBoxes().size(), 1);
        QVERIFY(informingBoxes().first().contains(tq::CoreManager::nodeNames({ kLobby })));
        QVERIFY(journal("patch").isEmpty());
        QCOMPARE(storedAccess(), before);
        QCOMPARE(storedUsers(), keeper);
    } else if (allRefuse) {
        // The simulation records a patch also when the camera rejects it, so three entries mean
        // three attempts and not three successes. That sets this row apart from the silent one,
        // where nothing is sent.
        QCOMPARE(journal("patch").size(), kMainCameras.size());
        QVERIFY(failure.contains(tq::CoreManager::nodeNames(kMainCameras)));
        QCOMPARE(storedAccess(), before);
        QCOMPARE(storedUsers(), keeper);
    } else {
        QCOMPARE(journal("patch").size(), kMainCameras.size());
        QVERIFY(failure.contains(tq::CoreManager::nodeNames({ kLobby })));
        // The mixed case: the settings go over to "viewer" because two cameras took it, while the
        // store keeps "keeper" for Lobby, so each camera can still be reached with the login it
        // really has.
        QCOMPARE(storedPassword(tq::kCameraAccessUserName), QString("viewer"));
        QCOMPARE(storedUsers(), (QStringList{ QString(kGarden) + "=viewer", QString(kLobby) + "=keeper",
                                              QString(kParking) + "=viewer" }));
    }
    // Kept for the comparison after the second start, which must change neither the logins in the
    // store nor the access data in the settings.
    const QStringList users = storedUsers();
    const QStringList stored = storedAccess();
    closeInformingBoxes();

    m_fixture.deleteWindow();
    // All obstacles are removed before the second start. If a change were still pending, it would
    // now go through and show as a patch in the journal; with a camera still failing, an empty
    // journal would prove little.
    tq::sim::SimNetwork::instance()->camera(kLobby)->online = true;
    for (const QString& id : kMainCameras)
        tq::sim::SimCameraConfig::of(id)->patchFails = false;
    tq::sim::SimJournal::instance().clear();
    // Made directly and not with window(), because the journal of the start is what counts here.
    QVERIFY(m_fixture.createWindow());
    orvanetest::settle();
    QVERIFY(journal("patch").isEmpty());
    QCOMPARE(informingBoxes(), QStringList());
    QCOMPARE(storedAccess(), stored);
    QCOMPARE(storedUsers(), users);
    if (silent || allRefuse) {
        for (const QString& id : kMainCameras)
            QVERIFY(tq::sim::SimNetwork::instance()->camera(id)->checkLogin("keeper", "oldpw1"));
    }
}

// A change a kill interrupted is finished at the next start. When a camera
// does not answer then, the user is told and the change ends: the camera
// that took the new login has it in the device store, the others keep
// theirs, and the start after sends nothing and says nothing.
void TestLiveViewMaintenance::dueAccessRefusedAtStartEnds()
{
    useAccess("keeper", "oldpw1");
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        QString sealed;
        QVERIFY(tq::SecretStore::protect("abc12", &sealed));
        settings.setValue(tq::kOldCameraAccessUserName, "keeper");
        // Copies the current password, still sealed, before the line further down overwrites it
        // with the new one. Swapped, both pairs would hold the new password and the old login
        // would be lost.
        settings.setValue(tq::kOldCameraAccesPassword, settings.value(tq::kCameraAccesPassword));
        settings.setValue(tq::kCameraAccessUserName, "viewer");
        settings.setValue(tq::kCameraAccesPassword, sealed);
        // The mark makes the next start take up the change again. Together with the two pairs
        // written above, this is the state of a program that ended between storing the data and
        // hearing from all cameras.
        settings.setValue(tq::kCameraAccessDue, true);
    }
    // Killed while the cameras took it: Garden did.
    tq::sim::SimNetwork::instance()->camera(kGarden)->user = "viewer";
    // Only the camera is changed: the store still holds "keeper" for Garden from useAccess(). The
    // start has to find out for itself that Garden already takes the new login.
    tq::sim::SimNetwork::instance()->camera(kGarden)->password = "abc12";
    tq::sim::SimNetwork::instance()->camera(kLobby)->online = false;
    QVERIFY(m_fixture.createWindow());
    orvanetest::settle();
    QTRY_COMPARE(informingBoxes().size(), 1);
    QVERIFY(informingBoxes().first().contains(tq::CoreManager::nodeNames({ kLobby })));
    // Lobby not answering keeps the patch from all cameras, so Parking, which is online, is not
    // changed either and stays with "keeper" below.
    QVERIFY(journal("patch").isEmpty());
    QVERIFY(!accessDue());
    const QStringList users{ QString(kGarden) + "=viewer", QString(kLobby) + "=keeper",
                             QString(kParking) + "=keeper" };
    QCOMPARE(storedUsers(), users);
    closeInformingBoxes();

    m_fixture.deleteWindow();
    tq::sim::SimNetwork::instance()->camera(kLobby)->online = true;
    tq::sim::SimJournal::instance().clear();
    QVERIFY(m_fixture.createWindow());
    orvanetest::settle();
    // Lobby answers again, and still nothing is sent: the change ended with the message at the
    // start before and is not taken up a second time.
    QVERIFY(journal("patch").isEmpty());
    QCOMPARE(informingBoxes(), QStringList());
    QCOMPARE(storedUsers(), users);
}

void TestLiveViewMaintenance::cameraAccessOfferedAsAccessControl_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("privacy");
    QTest::addColumn<bool>("offered");
    QTest::newRow("Default View") << 0 << false << true;
    QTest::newRow("main camera in privacy mode") << 0 << true << false;
    QTest::newRow("Mini Viewer") << 1 << false << false;
}

// The logon dialog offers Camera Access... on the terms of Access Control
// (121): not while the main camera is in privacy mode (its cameras refuse
// every patch), not in the Mini Viewer. Where it is not offered, the change
// runs nothing however it is reached.
void TestLiveViewMaintenance::cameraAccessOfferedAsAccessControl()
{
    QFETCH(int, view);
    QFETCH(bool, privacy);
    QFETCH(bool, offered);
    orvanetest::setWindowValue(tq::kLayoutView, view);
    OrvaneWindow* w = window();
    // The view comes from the setting written before the start. The check makes sure the row tests
    // the view it names.
    QCOMPARE(w->currentView(), view);
    if (privacy) {
        // Privacy, its access data generated without asking.
        tq::AskOnceDialog::set(QLatin1String(tq::kPrivacyMode), 1);
        QTRY_VERIFY(w->getAction(tq::kActionPrivacy)->isEnabled());
        w->getAction(tq::kActionPrivacy)->trigger();
        QTRY_COMPARE(tq::NodeDB::getDB()->node(kGarden)->state(), int(tq::eNodeStatePrivacy));
        QVERIFY(config(kGarden)->isPrivacyLocked());
        // Going into privacy mode talks to the camera as well. It is left to finish and the
        // journal is cleared, so that a patch found later can only come from the access change.
        orvanetest::settle();
        tq::sim::SimJournal::instance().clear();
    }
    QTRY_COMPARE(w->getAction(tq::kActionAccessControl)->isEnabled(), offered);

    // Starts with the opposite of what is expected. If the answer never ran, the comparison below
    // would fail instead of passing on a lucky default.
    bool extra = !offered;
    m_answerer->answer(
        [&extra](QWidget* modal) {
            extra = modal->findChild<QAbstractButton*>("extraButton") != nullptr;
            return true;
        },
        "Log On");
    m_answerer->reject("Log On");
    w->getAction(tq::kActionUser)->trigger();
    QVERIFY(m_answerer->waitDone());
    QCOMPARE(extra, offered);

    if (!offered) {
        // Calls the change directly, past the missing button and the disabled menu entry. It must
        // keep to the same terms by itself: nothing sent, nothing stored, no change marked as due.
        access(w)->changeCameraAccess();
        orvanetest::settle();
        QVERIFY(journal("patch").isEmpty());
        QVERIFY(storedPassword(tq::kCameraAccessUserName).isEmpty());
        QVERIFY(!accessDue());
    }
}

void TestLiveViewMaintenance::userButton_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<int>("look");
    // The Guest has no look of his own: the button then shows the action's plain one. The other
    // three users each have a separate look.
    QTest::newRow("Guest") << int(tq::eGuest) << int(tq::kActionUser);
    QTest::newRow("User") << int(tq::eUser) << int(tq::kLookUserUser);
    QTest::newRow("Owner") << int(tq::eOwner) << int(tq::kLookUserOwner);
    QTest::newRow("Administrator") << int(tq::eAdministrator) << int(tq::kLookUserAdministrator);
}

// Logging on from the window: the user button shows who it is; nothing
// else is asked.
void TestLiveViewMaintenance::userButton()
{
    QFETCH(int, user);
    QFETCH(int, look);
    OrvaneWindow* w = window();
    orvanetest::LogCapture log(1);
    selectUser(tq::EUserID(user));
    m_answerer->pressButton("logonButton", "Log On");
    access(w)->authenticateUser();
    QVERIFY(m_answerer->waitDone());
    QCOMPARE(w->toolBarActionButton(tq::kActionUser), look);
    QCOMPARE(w->userManager()->authenticatedUserID(), tq::EUserID(user));
    QVERIFY(log.contains("OrvaneWindow::authenticate current user: " + w->userManager()->authenticatedApplUsername()));
    orvanetest::settle();
    QVERIFY(journal("patch").isEmpty());
    // Puts the Administrator back, the user that other tests, such as
    // accessControlNeedsUpToDateCameras, expect to find logged on.
    w->userManager()->setUserID(tq::eAdministrator);
}

void TestLiveViewMaintenance::rightsTakenBack_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The last two columns name what is shown before and after the logon in the words the test
    // builds from the window's state. "context 0" stands for the current view without the player,
    // with the number of its context.
    QTest::newRow("Guest leaves the player") << int(tq::eGuest) << "player" << "context 0";
    QTest::newRow("User keeps the player") << int(tq::eUser) << "player" << "player";
    QTest::newRow("Guest leaves organisation") << int(tq::eGuest) << "organisation" << "overview";
    QTest::newRow("User keeps organisation") << int(tq::eUser) << "organisation" << "organisation";
    QTest::newRow("Owner keeps organisation") << int(tq::eOwner) << "organisation" << "organisation";
}

// What the new user may not do ends: the player, the organisation of the
// Camera Overview (kept for a user whom Organisation Mode admits), its
// check mark with it.
void TestLiveViewMaintenance::rightsTakenBack()
{
    QFETCH(int, user);
    QFETCH(QString, before);
    QFETCH(QString, after);
    OrvaneWindow* w = window();
    if (before == QLatin1String("player"))
        w->findChild<LiveViewPlayerContext*>()->setPlayerContext(true);
    else
        w->findChild<LiveViewLayouts*>()->switchLayout(QString(OrvaneWindow::sViewNames[OrvaneWindow::eCameraOverview]), true);
    orvanetest::settle();
    selectUser(tq::EUserID(user));
    m_answerer->pressButton("logonButton", "Log On");
    access(w)->authenticateUser();
    QVERIFY(m_answerer->waitDone());
    orvanetest::settle();
    const LiveViewShared::State& state = w->state();
    QString now;
    // Boils the state down to one word. The overview is asked about first, since organisation
    // exists only there; in the other views it is the player, or else the context of the view.
    if (state.currentView == OrvaneWindow::eCameraOverview)
        now = state.orgaMode ? "organisation" : "overview";
    else
        now = state.playerShown ? "player" : QString("context %1").arg(state.views[state.currentView].context);
    QCOMPARE(now, after);
    // The check mark must follow the state: set when organisation is kept, cleared when it was
    // taken away, and not set in the player rows.
    QCOMPARE(w->actionChecked(tq::kActionOrgaMode), after == QLatin1String("organisation"));
    w->userManager()->setUserID(tq::eAdministrator);
}

void TestLiveViewMaintenance::automaticLogin_data()
{
    QTest::addColumn<int>("user");
    // The button pressed on "Automatic Login"; NoButton: not asked.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("automatic");
    QTest::newRow("Administrator: Ok turns it off") << int(tq::eAdministrator) << int(QMessageBox::Ok) << false;
    QTest::newRow("Administrator: Cancel keeps it") << int(tq::eAdministrator) << int(QMessageBox::Cancel) << true;
    // The setting is the Administrator's: nobody else is asked.
    QTest::newRow("Owner: not asked") << int(tq::eOwner) << int(QMessageBox::NoButton) << true;
    QTest::newRow("Guest: not asked") << int(tq::eGuest) << int(QMessageBox::NoButton) << true;
}

// A user changes his own password in the logon dialog and logs on with it.
void TestLiveViewMaintenance::automaticLogin()
{
    QFETCH(int, user);
    QFETCH(int, answer);
    QFETCH(bool, automatic);
    OrvaneWindow* w = window();
    const auto id = tq::EUserID(user);
    // Runs however the test ends, also when a failing check returns early, so that the changed
    // password and the selected user do not reach the next test. The window it uses is deleted
    // only in cleanup(), after this guard has run.
    const auto restore = qScopeGuard([w, id] {
        w->userManager()->setApplPassword(id, QString());
        w->userManager()->setUserID(tq::eAdministrator);
    });
    // The change dialog opens on top of the logon dialog, which stays open beneath it. After the
    // new password has been confirmed, the logon still has to be made with it, so the queue goes
    // back to "Log On".
    selectUser(id);
    m_answerer->pressButton("changePasswordButton", "Log On");
    m_answerer->typeInto("newPasswordEdit", "secret-2", "Change Password");
    m_answerer->typeInto("retypePasswordEdit", "secret-2", "Change Password");
    m_answerer->pressButton(QMessageBox::Ok, "Change Password");
    m_answerer->typeInto("passwordEdit", "secret-2", "Log On");
    m_answerer->pressButton("logonButton", "Log On");
    // Where no question is expected nothing is queued, and a box that came up all the same would
    // be listed as unexpected, which the test checks below.
    if (answer != QMessageBox::NoButton)
        m_answerer->pressButton(QMessageBox::StandardButton(answer), "Automatic Login");
    access(w)->authenticateUser();
    QVERIFY(m_answerer->waitDone());
    QCOMPARE(w->userManager()->authenticatedUserID(), id);
    orvanetest::settle();
    QCOMPARE(m_answerer->unexpected(), QStringList());
    tq::ApplSettings settings;
    // Read with true as the default, so a setting that was never written counts as on. Only the
    // row answered Ok needs a stored false, the others also pass if the setting was not touched.
    QCOMPARE(settings.value(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupGeneral,
                                                           tq::kAutomaticLogin),
                            true)
                 .toBool(),
             automatic);
}

ORVANE_TEST_MAIN(TestLiveViewMaintenance)
#include "tst_liveviewmaintenance.moc"
