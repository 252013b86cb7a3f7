/*
 * Drives a live-view window against a simulated camera network and checks how cameras come into
 * use, follow the device store and leave use again. A typical test writes the stored camera lists,
 * creates the window through the shared fixture, arms an answerer for the dialogs it expects, then
 * triggers the action and compares view records, stored arrays, log lines and store entries. The
 * order matters: lists are stored before the window is created, and answers are queued before the
 * call that opens the dialog. The simulation, device store, settings and fixture are shared state,
 * so the per-test setup resets the simulation and fixture and adds four basic cameras afresh.
 */
#include "support/CameraLogins.h"
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/TextElement.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "layoutengine/VideoElement.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/DragImage.h"
#include "support/FakeKeyboardState.h"
#include "support/LiveWindowFixture.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "support/WindowsUser.h"
#include "support/WizardSteps.h"
#include "windows/LiveViewCameraList.h"
#include "windows/LiveViewLayouts.h"
#include "windows/OrvaneWindow.h"
#include "wizard/TqIntegrationMode.h"
#include "devicestoreui/NodesModel.h"
#include "devicestoreui/NodesTreeView.h"
#include "wizard/TqWizardWidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;

namespace {

// Looks the list up in the window's object tree, so the pointer belongs to the window and dies
// with it. Fetch it again after the fixture has made a new window.
LiveViewCameraList* cameraList(OrvaneWindow* window)
{
    return window->findChild<LiveViewCameraList*>();
}

// The second argument is a count, not a last number: ids(2, 3) gives cam-02, cam-03 and cam-04,
// and ids(4, 1) gives cam-04 alone.
QStringList ids(int first, int count)
{
    return LiveWindowFixture::cameraIds(first, count);
}

// Reads the array back through its own settings object, so a test compares what was stored and not
// what the window holds in memory. An array that was never written has the size 0 and gives an
// empty list, which is what a start without cameras expects.
QStringList storedArray(const char* key)
{
    QStringList stored;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const int count = settings.beginReadArray(QLatin1String(key));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        stored.append(settings.value(tq::kNodeID).toString());
    }
    settings.endArray();
    return stored;
}

// Sets the starting point of a test: the cameras in use, and those of them the Default View shows.
// The tests call it before they create the window. Leaving a camera out of the second list makes
// it one that is in use but unchecked in the Camera Overview.
void storeCameras(const QStringList& used, const QStringList& main)
{
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, used);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, main);
}

// Keeps the order and the duplicates of the log, because some tests compare the exact sequence of
// lines and others count repeated ones.
QStringList messagesStartingWith(const orvanetest::LogCapture& log, const QString& start)
{
    QStringList found;
    for (const QString& message : log.messages(1)) {
        if (message.startsWith(start))
            found.append(message);
    }
    return found;
}

// What a question box shows, and the texts of its buttons (default first).
struct BoxSeen
{
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    // Held apart from the button list, since that list is sorted and no longer tells which button
    // was the default.
    QString defaultButton;
    QStringList buttons;
};

// Records the box and presses the button with the text.
ModalAnswerer::Action lookAndPress(BoxSeen* seen, const QString& press)
{
    // The action keeps only a pointer to the record, so the BoxSeen must live until the answerer
    // is done. It reports false for a modal that is no message box or has no button with the
    // wanted text. Use a fresh BoxSeen for each box, as button texts are appended and never
    // cleared.
    return [seen, press](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        // Everything is read before the button is pressed, because the click closes the box.
        seen->text = box->text();
        seen->format = box->textFormat();
        // A box without a default button leaves an empty text here instead of a null access.
        seen->defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* button : box->buttons())
            seen->buttons.append(button->text());
        // Sorted so that a comparison does not depend on the order in which the box lists its
        // buttons. Expected lists must therefore be alphabetical, such as Cancel, Remove, Restore
        // and Remove.
        seen->buttons.sort();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == press) {
                button->click();
                return true;
            }
        }
        return false;
    };
}

// Ticks the cameras in the wizard, takes the quick start and finishes.
ModalAnswerer::Action chooseInWizard(const QStringList& cameras, int* offered)
{
    // The camera list is copied into the action, but the counter is only pointed to and must
    // outlive the dialog. The action gives up with false if the modal is not the wizard or if
    // fewer cameras could be ticked than were asked for.
    return [cameras, offered](QWidget* modal) {
        auto* wizard = qobject_cast<TqWizardWidget*>(modal);
        if (!wizard || orvanetest::selectCameras(wizard, cameras) < cameras.size())
            return false;
        // Counts the rows on offer, not the ticked ones, and does so before the selection page is
        // left. With four cameras offered and three chosen it yields 4. Callers that do not need
        // the number may pass null.
        if (offered)
            *offered = wizard->findChild<tq::NodesTreeView*>(QStringLiteral("nodesTreeView"))->model()->rowCount();
        if (!orvanetest::passSelectionPage(*wizard))
            return false;
        orvanetest::chooseIntegration(*wizard, "quickStartButton");
        wizard->button(QWizard::FinishButton)->click();
        return true;
    };
}

// A network of four cameras, cam-02 with the given firmware.
bool loadNetwork(const QString& folder, const QString& firmware)
{
    // Builds one ini section for each camera. The first marker stands in the section, the name and
    // the password and is padded to two digits; for i = 2 the section is cam-02, the name Camera
    // 02, the last part of the address 42, and the firmware the one passed in.
    QString text;
    for (int i = 1; i <= 4; ++i) {
        text += QStringLiteral("[cam-%1]\nname = Camera %1\nkind = single\nfirmware = %2\naddress = 192.168.1.%3\n"
                               "password = \"pw %1\"\ndelay = 0\n\n")
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .arg(i == 2 ? firmware : QStringLiteral("4.1.4.20"))
                    .arg(40 + i);
    }
    QFile file(folder + QStringLiteral("/network.ini"));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return false;
    // Closed before loading, because the network opens the file by its name and buffered text
    // might not be on the disk yet.
    file.close();
    if (!tq::sim::SimNetwork::instance()->loadFile(file.fileName()))
        return false;
    // The store holds each camera's password, as the user's does.
    orvanetest::storeNetworkLogins();
    return true;
}

} // namespace

// The live-view window taking cameras into use, following the device
// store and taking cameras out of use, as the user drives it.
class TestOrvaneWindowCameras : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this before each test function and again before each data row, so the rows of
    // one test do not inherit cameras or windows from each other.
    void init();
    void cleanupTestCase();

    void startWithoutCameras_data();
    void startWithoutCameras();
    void limitMessageWithSixteenInUse();
    void addThroughWizard();
    void wizardWithPreselection_data();
    void wizardWithPreselection();
    void moreOfferedThanFree();
    void dropOfCameraInUseAddsNothing_data();
    void dropOfCameraInUseAddsNothing();
    void proxyConfiguration_data();
    void proxyConfiguration();
    void renamedMainCameraInCaptions();
    void storeForgetsCameraInUse();
    void removeMainCamera_data();
    void removeMainCamera();
    void removeInCameraOverview_data();
    void removeInCameraOverview();
    void removeFromApplication_data();
    void removeFromApplication();
    void restoreAndRemove_data();
    void restoreAndRemove();
    void restoredCameraAddedBack();
    void nodesGoneChangesStoredListsOnly();
    void screenshots();

private:
    void trigger(EApplAction action);
    // What action 122 (Remove Camera) calls; the action itself is enabled
    // by the main camera's capabilities, which the status displays read.
    void removeCamera();

    LiveWindowFixture m_fixture;
    // Holds the network.ini that loadNetwork writes. The folder is deleted together with the test
    // object.
    QTemporaryDir m_folder;
};

void TestOrvaneWindowCameras::initTestCase()
{
    // Tests close and replace windows. Without this, closing the last one could make the
    // application quit and end the event loops that later tests wait in.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(m_folder.isValid());
}

void TestOrvaneWindowCameras::init()
{
    orvanetest::resetSimulation();
    m_fixture.reset();
    // Gives the store cam-01 to cam-04. A test that needs more entries in the store adds them
    // itself, as dropOfCameraInUseAddsNothing does for cam-05 and cam-06. The temporary byte array
    // lives until the end of the call, so the character pointer stays valid for it.
    for (const QString& id : ids(1, 4))
        orvanetest::addCameraLike(id.toLatin1().constData(), orvanetest::demo::kGarden);
}

void TestOrvaneWindowCameras::cleanupTestCase()
{
    m_fixture.deleteWindow();
    orvanetest::resetSimulation();
}

void TestOrvaneWindowCameras::trigger(EApplAction action)
{
    // Also checks that the action is enabled, as a disabled QAction ignores trigger() and the test
    // would then wait for a dialog that never comes. A failed check leaves only this helper; the
    // test is marked as failed but its caller goes on.
    QAction* found = m_fixture.window()->getAction(action);
    QVERIFY2(found, qPrintable(QStringLiteral("no action %1").arg(action)));
    QVERIFY(found->isEnabled());
    found->trigger();
}

void TestOrvaneWindowCameras::removeCamera()
{
    // The slot is found by its name at run time. If removeNode is renamed, this still compiles and
    // shows up as a failed check.
    QVERIFY(QMetaObject::invokeMethod(cameraList(m_fixture.window()), "removeNode"));
}

// ---- Adding -------------------------------------------------------------------------

// With no camera in use the window offers the wizard at its start:
// cancelled (by the user, or by the fixture for tests that do not look at
// it), the window stays empty; a chosen camera is taken into use.
void TestOrvaneWindowCameras::startWithoutCameras_data()
{
    // The text selects the branch in the test: "fixture" leaves the start wizard to the fixture,
    // "cancel" rejects it and "choose" ticks the cameras of the second column.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("inUse");

    QTest::newRow("cancelled by the fixture") << "fixture" << QStringList();
    QTest::newRow("cancelled") << "cancel" << QStringList();
    QTest::newRow("one chosen") << "choose" << QStringList{ "cam-02" };
}

void TestOrvaneWindowCameras::startWithoutCameras()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, inUse);

    m_fixture.nodesView()->setNodeIdList(ids(1, 4));
    ModalAnswerer answerer;
    int offered = 0;
    // The answer has to be queued before the window is created, since the wizard opens during the
    // start. keepStartWizard stops the fixture from cancelling it first, which is why the count of
    // wizards it cancelled is expected to be 0 in these rows and 1 in the other.
    if (answer != QLatin1String("fixture")) {
        m_fixture.keepStartWizard();
        if (answer == QLatin1String("cancel"))
            answerer.reject(QStringLiteral("Orvane Wizard"));
        else
            answerer.answer(chooseInWizard(inUse, &offered), QStringLiteral("Orvane Wizard"));
    }
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(m_fixture.startWizardsCancelled(), answer == QLatin1String("fixture") ? 1 : 0);
    QCOMPARE(TqWizardWidget::instanceCount, 0);
    if (answer == QLatin1String("choose"))
        QCOMPARE(offered, 4);

    // A camera taken into use goes into the record of every view, not just the one on screen.
    for (int view = 0; view < LiveViewShared::sViewCount; ++view)
        QCOMPARE(window->viewRecord(view).nodes, inUse);
    // value(0) gives an empty string for an empty list, where at(0) would be out of range. The
    // cancelled rows thus expect an empty main camera.
    QCOMPARE(window->mainNode(), inUse.value(0));
    QCOMPARE(storedArray(tq::kArrayUsedNodes), inUse);

    // With a camera in use the next start offers nothing.
    if (!inUse.isEmpty()) {
        // Uses the lists the first window has stored. From here on the window is asked for through
        // the fixture, because the earlier pointer belongs to the window before this one.
        m_fixture.createWindow();
        QCOMPARE(TqWizardWidget::instanceCount, 0);
        QCOMPARE(answerer.unexpected(), QStringList());
        QCOMPARE(m_fixture.window()->viewRecord(LiveViewShared::eDefaultView).nodes, inUse);
    }
}

void TestOrvaneWindowCameras::limitMessageWithSixteenInUse()
{
    // Sixteen of the twenty listed cameras are in use, so it is the limit and not a lack of
    // further cameras that stops the adding.
    storeCameras(ids(1, 16), ids(1, 4));
    m_fixture.nodesView()->setNodeIdList(ids(1, 20));
    QVERIFY(m_fixture.createShownWindow());
    // Action 86 is disabled with 16 cameras in use; its slot still answers.
    QVERIFY(!m_fixture.window()->getAction(tq::kActionAddNodes)->isEnabled());
    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    QVERIFY(QMetaObject::invokeMethod(cameraList(m_fixture.window()), "getNewNodes"));
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered(),
             QStringList{ QStringLiteral("Orvane | Sorry!<br>You can only use up to 16 cameras in Orvane.") });
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(TqWizardWidget::instanceCount, 0);
    QCOMPARE(m_fixture.window()->viewRecord(LiveViewShared::eCameraOverview).nodes, ids(1, 16));
}

void TestOrvaneWindowCameras::addThroughWizard()
{
    m_fixture.nodesView()->setNodeIdList(ids(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // Started after the window is up, so the compared lines come from the adding and not from the
    // start.
    orvanetest::LogCapture log(1);
    ModalAnswerer answerer;
    int offered = 0;
    answerer.answer(chooseInWizard(ids(1, 3), &offered));
    trigger(tq::kActionAddNodes);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(offered, 4);
    QCOMPARE(TqWizardWidget::instanceCount, 0);

    for (int view = 0; view < LiveViewShared::sViewCount; ++view)
        QCOMPARE(window->viewRecord(view).nodes, ids(1, 3));
    QCOMPARE(window->mainNode(), QStringLiteral("cam-01"));
    // Cameras are added from the last to the first, each one put in front of the list: cam-03,
    // then cam-02, cam-03, then cam-01, cam-02, cam-03. This keeps the order of the choice and
    // makes the first chosen camera the main one, as it is added last.
    QCOMPARE(messagesStartingWith(log, QStringLiteral("OrvaneWindow::addNewNodes")),
             (QStringList{ "OrvaneWindow::addNewNodes - node: cam-03", "OrvaneWindow::addNewNodes - node: cam-02",
                           "OrvaneWindow::addNewNodes - node: cam-01" }));
    QCOMPARE(storedArray(tq::kArrayUsedNodes), ids(1, 3));
    QCOMPARE(storedArray(tq::kArrayMainNodes), ids(1, 3));
    // Sorted copies, since only the membership of these two views is checked here and not their
    // order.
    QStringList used = m_fixture.usedView()->nodeIdList();
    used.sort();
    QCOMPARE(used, ids(1, 3));
    QStringList environment = m_fixture.environmentView()->nodeIdList();
    environment.sort();
    QCOMPARE(environment, ids(1, 3));

    // The wizard offers only the cameras not in use.
    answerer.answer(chooseInWizard(ids(4, 1), &offered));
    trigger(tq::kActionAddNodes);
    QVERIFY(answerer.waitDone());
    QCOMPARE(offered, 1);
    // The new camera goes in front of those already in use and so takes over as main camera.
    QCOMPARE(window->viewRecord(LiveViewShared::eDefaultView).nodes,
             (QStringList{ "cam-04", "cam-01", "cam-02", "cam-03" }));
    QCOMPARE(window->mainNode(), QStringLiteral("cam-04"));
}

// A camera offered by a drop comes ticked in the wizard; cancelling the
// wizard adds nothing.
void TestOrvaneWindowCameras::wizardWithPreselection_data()
{
    QTest::addColumn<bool>("finish");
    QTest::addColumn<QStringList>("mainCameras");

    // The chosen cam-02 stands before cam-04, which was in use already. After a cancel only cam-04
    // remains.
    QTest::newRow("finished") << true << QStringList{ "cam-02", "cam-04" };
    QTest::newRow("cancelled") << false << QStringList{ "cam-04" };
}

void TestOrvaneWindowCameras::wizardWithPreselection()
{
    QFETCH(bool, finish);
    QFETCH(QStringList, mainCameras);

    m_fixture.nodesView()->setNodeIdList(ids(1, 4));
    storeCameras(ids(4, 1), ids(4, 1));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    ModalAnswerer answerer;
    QStringList ticked;
    QStringList listed;
    // Both lists are filled by reference from inside the dialog, so they are compared only after
    // waitDone. They are read before the wizard is rejected or moves on, while the selection page
    // is still in the state the offer left it in.
    answerer.answer([&ticked, &listed, finish](QWidget* modal) {
        auto* wizard = qobject_cast<TqWizardWidget*>(modal);
        auto* list = wizard ? wizard->findChild<tq::NodesTreeView*>(QStringLiteral("nodesTreeView")) : nullptr;
        if (!list || !list->model())
            return false;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            listed << list->model()->index(row, 0).data(tq::NodesModel::kNodeIdRole).toString();
        listed.sort();
        ticked = list->selectedNodes();
        if (!finish) {
            // Rejecting counts as a handled dialog as well, hence the true; the cancelled row must
            // not end as an unanswered modal.
            wizard->reject();
            return true;
        }
        if (!orvanetest::passSelectionPage(*wizard))
            return false;
        orvanetest::chooseIntegration(*wizard, "quickStartButton");
        wizard->button(QWizard::FinishButton)->click();
        return true;
    });
    cameraList(window)->getNewNodes(QStringList{ "cam-02" }, window->windowName());
    QVERIFY(answerer.waitDone());
    // cam-04 is missing from the list because it is in use, and only the camera passed to
    // getNewNodes is ticked.
    QCOMPARE(listed, ids(1, 3));
    QCOMPARE(ticked, QStringList{ "cam-02" });
    QCOMPARE(window->viewRecord(LiveViewShared::eDefaultView).nodes, mainCameras);
    QCOMPARE(storedArray(tq::kArrayMainNodes), mainCameras);
    QCOMPARE(TqWizardWidget::instanceCount, 0);
}

// The wizard refuses more cameras than are free; cameras offered otherwise
// (a drop) beyond the 16 places are skipped without a word, and so are
// cameras in use.
void TestOrvaneWindowCameras::moreOfferedThanFree()
{
    storeCameras(ids(1, 14), ids(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // No answer is queued on purpose. Any dialog that appears is recorded as unexpected, so the
    // empty list checked below shows that the surplus cameras were skipped silently.
    ModalAnswerer answerer;
    window->findChild<LiveViewCameraList*>()->addNewNodes(QStringList{ "cam-03" } + ids(15, 3));
    QCoreApplication::processEvents();
    QCOMPARE(answerer.unexpected(), QStringList());
    // Fourteen places are taken and two are free. Going from the end of the offer, cam-17 and
    // cam-16 fill them, cam-15 finds no place and cam-03 is in use already. Each new camera is put
    // in front, which gives cam-16, cam-17 and then the old fourteen.
    QCOMPARE(window->viewRecord(LiveViewShared::eCameraOverview).nodes, ids(16, 2) + ids(1, 14));
    // The Default View started with four cameras and gets the same two new ones in front, six in
    // all.
    QCOMPARE(window->viewRecord(LiveViewShared::eDefaultView).nodes, ids(16, 2) + ids(1, 4));
    QCOMPARE(storedArray(tq::kArrayUsedNodes).size(), 16);
}

// A camera in use whose box the Camera Overview leaves unticked, dragged
// from another program onto the main image: it is not taken for a new
// camera, neither through the wizard nor at once with Alt (which would
// send the other cameras their proxy lists); the user is told why nothing
// comes in.
void TestOrvaneWindowCameras::dropOfCameraInUseAddsNothing_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<bool>("alt");
    QTest::newRow("Administrator") << int(tq::eAdministrator) << false;
    QTest::newRow("Administrator, Alt") << int(tq::eAdministrator) << true;
    QTest::newRow("User, Alt") << int(tq::eUser) << true;
}

void TestOrvaneWindowCameras::dropOfCameraInUseAddsNothing()
{
    QFETCH(int, user);
    QFETCH(bool, alt);
    for (const QString& id : ids(5, 2))
        orvanetest::addCameraLike(id.toLatin1().constData(), orvanetest::demo::kGarden);
    // The message names the camera by this text and not by its id, so the name is set before the
    // window exists.
    tq::NodeDB::getDB()->node(QStringLiteral("cam-06"))->setName(QStringLiteral("Back door"));
    m_fixture.nodesView()->setNodeIdList(ids(1, 6));
    // This is the case under test: cam-06 is among the six cameras in use but not among the five
    // of the Default View, so the user dragging it cannot see it there.
    storeCameras(ids(1, 6), ids(1, 5));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    if (user != tq::eAdministrator)
        QVERIFY(orvanetest::logOnThroughTheWindow(*window, tq::EUserID(user)));
    // Lets the traffic of the start and the log-on run out before the journal is emptied. Patches
    // found later can then only come from the drop.
    orvanetest::settle();
    tq::sim::SimJournal::instance().clear();

    tq::FakeKeyboardState keyboard;
    tq::KeyboardState::setInstance(&keyboard);
    // Puts the real keyboard state back even when a failed check returns early. The guard is
    // declared after the fake and so runs before the fake is destroyed; the global pointer never
    // refers to a dead object. Keep this order.
    const auto restore = qScopeGuard([] { tq::KeyboardState::setInstance(nullptr); });
    keyboard.setModifiers(alt ? Qt::AltModifier : Qt::NoModifier);
    ModalAnswerer answerer;
    BoxSeen seen;
    answerer.answer(lookAndPress(&seen, QStringLiteral("OK")));
    // As another program hands the camera over.
    QMimeData data;
    data.setData(QStringLiteral("application/x-orvane-node-id"), QByteArrayLiteral("cam-06"));
    QVERIFY(orvanetest::dropFromOutside(window->viewRecord(LiveViewShared::eDefaultView).elements.at(0), &data));
    // The result is kept and checked further down, so that a patch sent or a wizard opened by
    // mistake is reported before the missing message.
    const bool told = answerer.waitDone();
    orvanetest::settle();

    // A camera taken as new would have made the others receive their proxy lists, which would
    // appear as patch entries here.
    QCOMPARE(tq::sim::SimJournal::instance().entries(QStringLiteral("patch")).size(), 0);
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(TqWizardWidget::instanceCount, 0);
    QVERIFY(told);
    QCOMPARE(seen.text, QStringLiteral("The camera Back door is already in use. The main window shows the cameras "
                                       "activated in View > Organisation Mode."));
    QCOMPARE(window->viewRecord(LiveViewShared::eDefaultView).nodes, ids(1, 5));
    QCOMPARE(window->viewRecord(LiveViewShared::eCameraOverview).nodes, ids(1, 6));
    QCOMPARE(storedArray(tq::kArrayUsedNodes), ids(1, 6));
    QCOMPARE(storedArray(tq::kArrayMainNodes), ids(1, 5));
}

// New cameras: every Default View camera is told the proxy configuration
// (flag 161), unless one of them cannot take it (firmware below 3.9.0.0).
void TestOrvaneWindowCameras::proxyConfiguration_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("committed");

    QTest::newRow("all supported") << "3.9.0.0" << true;
    QTest::newRow("one below 3.9.0.0") << "3.8.9.0" << false;
}

void TestOrvaneWindowCameras::proxyConfiguration()
{
    QFETCH(QString, firmware);
    QFETCH(bool, committed);

    QVERIFY(loadNetwork(m_folder.path(), firmware));
    storeCameras(ids(4, 1), ids(4, 1));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // Emptied once the window is up, so that only patches caused by addNewNodes are counted.
    tq::sim::SimJournal::instance().clear();

    window->findChild<LiveViewCameraList*>()->addNewNodes(ids(1, 3));
    const QStringList cameras{ "cam-01", "cam-02", "cam-03", "cam-04" };
    QCOMPARE(window->viewRecord(LiveViewShared::eDefaultView).nodes, cameras);
    // The patches are sent while events are processed. In the unsupported row this wait also gives
    // a patch sent by mistake the time to show up, without which the empty comparison would prove
    // little.
    orvanetest::settle();
    const QList<tq::sim::SimJournal::Entry> patches = tq::sim::SimJournal::instance().entries(QStringLiteral("patch"));
    QStringList sent;
    for (const tq::sim::SimJournal::Entry& entry : patches)
        sent.append(entry.camera + QLatin1Char(' ') + entry.detail);
    if (!committed) {
        // One camera that cannot take the configuration holds it back from all four, not only from
        // itself.
        QCOMPARE(sent, QStringList());
        return;
    }
    // cam-04 was in use before and is told as well, since its list of cameras has changed with the
    // new ones.
    QCOMPARE(sent, (QStringList{ "cam-01 flags=161", "cam-02 flags=161", "cam-03 flags=161", "cam-04 flags=161" }));
    for (const QString& camera : cameras) {
        // The journal notes the sending, while this looks at what the camera received, which may
        // come later. Exactly one patch is expected: adding three cameras in one go must not send
        // three updates.
        QTRY_COMPARE(tq::sim::SimCameraConfig::of(camera)->receivedPatches().size(), 1);
        QVERIFY(tq::sim::SimCameraConfig::of(camera)->receivedPatches().first().contains(
            QLatin1String("proxy/CAMERAS=")));
    }
}

// The device store changes the main camera's entry: the used-cameras
// view's report reaches the window, whose captions show the new name.
void TestOrvaneWindowCameras::renamedMainCameraInCaptions()
{
    storeCameras(ids(1, 4), ids(1, 4));
    // The change travels from the store through this view to the window, so the view has to hold
    // the cameras for the report to arise.
    m_fixture.usedView()->setNodeIdList(ids(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // Waits until the window knows the address of cam-01, so the rename is not mixed up with the
    // connecting at the start.
    QTRY_VERIFY(!window->nodeHostAndPort(QStringLiteral("cam-01")).isEmpty());
    tq::NodeDB* db = tq::NodeDB::getDB();
    // A change goes between beginUpdateNode and endUpdateNode; the end of the update is what lets
    // the store's followers learn of it.
    const tq::NodePtr node = db->beginUpdateNode(QStringLiteral("cam-01"));
    node->setName(QStringLiteral("Front Door"));
    db->endUpdateNode(node);
    for (tq::TextElement* caption : window->state().displays.captions)
        QTRY_COMPARE(caption->text(), QStringLiteral("Front Door"));
}

// ---- Removing -----------------------------------------------------------------------

// The device store forgets a camera in use: it leaves use without a
// question.
void TestOrvaneWindowCameras::storeForgetsCameraInUse()
{
    storeCameras(ids(1, 6), ids(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    orvanetest::LogCapture log(1);
    QVERIFY(tq::NodeDB::getDB()->removeNode(QStringLiteral("cam-03")));
    // The removal reaches the window through events, so the first comparison waits. The checks
    // after it rely on that wait and compare at once.
    QTRY_COMPARE(window->viewRecord(LiveViewShared::eCameraOverview).nodes,
                 (QStringList{ "cam-01", "cam-02", "cam-04", "cam-05", "cam-06" }));
    QCOMPARE(window->viewRecord(LiveViewShared::eDefaultView).nodes, (QStringList{ "cam-01", "cam-02", "cam-04" }));
    QCOMPARE(window->mainNode(), QStringLiteral("cam-01"));
    // Three lines for the one camera, as in removeMainCamera, where cam-01 also gives three.
    QCOMPARE(messagesStartingWith(log, QStringLiteral("OrvaneWindow::nodeRemoved")).size(), 3);
    QCOMPARE(storedArray(tq::kArrayMainNodes), (QStringList{ "cam-01", "cam-02", "cam-04" }));
}

void TestOrvaneWindowCameras::removeMainCamera_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("removed");

    QTest::newRow("Remove") << "Remove" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
}

void TestOrvaneWindowCameras::removeMainCamera()
{
    QFETCH(QString, answer);
    QFETCH(bool, removed);

    // A name as the user typed it, markup characters included.
    tq::NodeDB* db = tq::NodeDB::getDB();
    const tq::NodePtr node = db->beginUpdateNode(QStringLiteral("cam-01"));
    node->setName(QStringLiteral("<b>Front</b> & Door"));
    db->endUpdateNode(node);
    storeCameras(ids(1, 6), ids(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);

    orvanetest::LogCapture log(1);
    ModalAnswerer answerer;
    BoxSeen seen;
    answerer.answer(lookAndPress(&seen, answer), QStringLiteral("Remove Camera"));
    removeCamera();
    QVERIFY(answerer.waitDone());

    // The name appears character by character, with its tags and the ampersand. This goes with the
    // plain text format checked next: with automatic detection Qt could take the tags for markup
    // and show a bold word instead.
    QCOMPARE(seen.text, QStringLiteral("Do you really want to remove the camera \"<b>Front</b> & Door\" from Orvane?"));
    QCOMPARE(seen.format, Qt::PlainText);
    // Cancel is the default, so pressing Enter on the question removes nothing.
    QCOMPARE(seen.defaultButton, QStringLiteral("Cancel"));
    QCOMPARE(seen.buttons, (QStringList{ "Cancel", "Remove", "Restore and Remove" }));

    const QStringList lines = messagesStartingWith(log, QStringLiteral("OrvaneWindow::nodeRemoved"));
    if (!removed) {
        // After Cancel no removal may even have begun: no log line, the same main camera and the
        // same six cameras.
        QCOMPARE(lines, QStringList());
        QCOMPARE(window->mainNode(), QStringLiteral("cam-01"));
        QCOMPARE(window->viewRecord(LiveViewShared::eCameraOverview).nodes, ids(1, 6));
        return;
    }
    QCOMPARE(lines, (QStringList{ "OrvaneWindow::nodeRemoved 1", "OrvaneWindow::nodeRemoved 1", "OrvaneWindow::nodeRemoved 1" }));
    // With cam-01 gone the next camera in the list moves up to be the main one.
    QCOMPARE(window->mainNode(), QStringLiteral("cam-02"));
    QCOMPARE(window->viewRecord(LiveViewShared::eDefaultView).nodes, ids(2, 3));
    QCOMPARE(window->viewRecord(LiveViewShared::eCameraOverview).nodes, ids(2, 5));
    QVERIFY(!window->viewRecord(LiveViewShared::eMiniViewer).nodes.contains(QStringLiteral("cam-01")));
    QCOMPARE(storedArray(tq::kArrayUsedNodes), ids(2, 5));
    QCOMPARE(storedArray(tq::kArrayMainNodes), ids(2, 3));
    QVERIFY(!m_fixture.usedView()->containsNode(QStringLiteral("cam-01")));
    QVERIFY(!m_fixture.environmentView()->containsNode(QStringLiteral("cam-01")));
    // Only out of use: the device store keeps the camera.
    QVERIFY(db->node(QStringLiteral("cam-01")));
}

// In the Camera Overview the unchecked cameras are offered, never the
// checked ones; with none unchecked the user is told what to do.
void TestOrvaneWindowCameras::removeInCameraOverview_data()
{
    QTest::addColumn<QStringList>("main");
    QTest::addColumn<QString>("expectedText");

    // Six cameras are in use and the column names the checked ones. With cam-01 to cam-04 checked,
    // cam-05 and cam-06 are left and make up the list in the question; with all six checked
    // nothing can be offered.
    QTest::newRow("two unchecked") << ids(1, 4)
                                   << "Do you really want to remove the following camera(s) from "
                                      "Orvane?<br>cam-05<br>cam-06";
    QTest::newRow("all checked") << ids(1, 6) << "Please deactivate the cameras you want to remove from Orvane!";
}

void TestOrvaneWindowCameras::removeInCameraOverview()
{
    QFETCH(QStringList, main);
    QFETCH(QString, expectedText);

    storeCameras(ids(1, 6), main);
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // Switches to the Camera Overview first, because the same removal asks for the main camera in
    // the Default View but for the unchecked cameras here.
    window->findChild<LiveViewLayouts*>()->orgaLayout(true);
    QCOMPARE(window->currentView(), int(LiveViewShared::eCameraOverview));

    orvanetest::LogCapture log(1);
    ModalAnswerer answerer;
    BoxSeen seen;
    // Fewer than six checked cameras means at least one can be removed, so a question with Remove
    // is expected; otherwise it is a notice with OK only.
    const bool asked = main.size() < 6;
    answerer.answer(lookAndPress(&seen, asked ? QStringLiteral("Remove") : QStringLiteral("OK")));
    removeCamera();
    QVERIFY(answerer.waitDone());
    QCOMPARE(seen.text, expectedText);
    if (!asked) {
        QCOMPARE(seen.buttons, QStringList{ "OK" });
        QCOMPARE(window->viewRecord(LiveViewShared::eCameraOverview).nodes, ids(1, 6));
        return;
    }
    // The list is broken into lines with br tags, so this text needs the rich format, unlike the
    // question for a single camera.
    QCOMPARE(seen.format, Qt::RichText);
    QCOMPARE(seen.buttons, (QStringList{ "Cancel", "Remove", "Restore" }));
    QCOMPARE(seen.defaultButton, QStringLiteral("Cancel"));
    QCOMPARE(window->viewRecord(LiveViewShared::eCameraOverview).nodes, ids(1, 4));
    QCOMPARE(window->viewRecord(LiveViewShared::eDefaultView).nodes, ids(1, 4));
    // Two cameras with three lines each. Both were missing from the Default View, and their lines
    // read 0, 0, 1, while cam-01 in removeMainCamera, which was in the Default View, gives 1, 1,
    // 1.
    QCOMPARE(messagesStartingWith(log, QStringLiteral("OrvaneWindow::nodeRemoved")),
             (QStringList{ "OrvaneWindow::nodeRemoved 0", "OrvaneWindow::nodeRemoved 0", "OrvaneWindow::nodeRemoved 1",
                           "OrvaneWindow::nodeRemoved 0", "OrvaneWindow::nodeRemoved 0",
                           "OrvaneWindow::nodeRemoved 1" }));
    QCOMPARE(window->currentView(), int(LiveViewShared::eCameraOverview));
}

// Removal asked from the application's camera list (by name, as the
// application calls it): a camera not in use leaves the device store at
// once; one in use only after the question, and then the store as well.
void TestOrvaneWindowCameras::removeFromApplication_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("removed");

    QTest::newRow("Remove") << "Remove" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
}

void TestOrvaneWindowCameras::removeFromApplication()
{
    QFETCH(QString, answer);
    QFETCH(bool, removed);

    storeCameras(ids(1, 4), ids(1, 4));
    m_fixture.nodesView()->setNodeIdList(ids(1, 12));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    tq::NodeDB* db = tq::NodeDB::getDB();

    ModalAnswerer answerer;
    // Slot name and argument type are matched at run time, so a change of either in the list class
    // is noticed by this check and not by the compiler. cam-10 is not in use and must vanish from
    // the store without a dialog.
    QVERIFY(QMetaObject::invokeMethod(cameraList(window), "askRemoveNodes", Q_ARG(tq::NodeIDList, ids(10, 1))));
    QCoreApplication::processEvents();
    QCOMPARE(answerer.unexpected(), QStringList());
    QVERIFY(!db->node(QStringLiteral("cam-10")));
    QVERIFY(!m_fixture.nodesView()->containsNode(QStringLiteral("cam-10")));

    BoxSeen seen;
    answerer.answer(lookAndPress(&seen, answer), QStringLiteral("Remove Camera"));
    // A mixed request: cam-02 is in use and cam-11 is not. Only cam-02 is named in the question,
    // and cam-11 leaves the store whatever the answer is, so even the Cancel row expects it gone.
    QVERIFY(QMetaObject::invokeMethod(cameraList(window), "askRemoveNodes", Q_ARG(tq::NodeIDList, (QStringList{ "cam-02", "cam-11" }))));
    QVERIFY(answerer.waitDone());
    QCOMPARE(seen.text, QStringLiteral("Do you really want to remove the following camera(s) from Orvane?<br>cam-02"));
    QCOMPARE(seen.buttons, (QStringList{ "Cancel", "Remove", "Restore and Remove" }));
    QVERIFY(!db->node(QStringLiteral("cam-11")));
    QCOMPARE(window->viewRecord(LiveViewShared::eCameraOverview).nodes.contains(QStringLiteral("cam-02")), !removed);
    // The pointer is turned into a bool because QCOMPARE needs the same type on both sides.
    QCOMPARE(bool(db->node(QStringLiteral("cam-02"))), !removed);
    QCOMPARE(m_fixture.nodesView()->containsNode(QStringLiteral("cam-02")), !removed);
}

// "Restore and Remove" hands the camera to the restore, which puts back its
// oldest backup and then removes it: with a reboot after "Camera Reset",
// or after "Reset Failure" all the same.
void TestOrvaneWindowCameras::restoreAndRemove_data()
{
    QTest::addColumn<bool>("restoreFails");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("restored") << false << QStringList{ "Camera Reset", "Camera Reset" };
    QTest::newRow("failed") << true << QStringList{ "Reset Failure" };
}

void TestOrvaneWindowCameras::restoreAndRemove()
{
    QFETCH(bool, restoreFails);
    QFETCH(QStringList, boxes);

    storeCameras(ids(1, 4), ids(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);

    const tq::sim::SimCameraConfigPtr camera = tq::sim::SimCameraConfig::of(QStringLiteral("cam-01"));
    const QString before = camera->configurationValue(QStringLiteral("ethernet/HOSTNAME"));
    // The backup is taken before the host name is changed, so it holds the old value. A restore
    // that works is then visible as the return of that value.
    camera->captureBackup(5, QString());
    bool changed = false;
    QString problem;
    QVERIFY(camera->applyPatch(QStringLiteral("ethernet/HOSTNAME=Changed\n"), &changed, &problem));
    // Set up before the removal starts, so that the next restore of cam-01 is the one that fails.
    if (restoreFails)
        tq::sim::SimDispatcher::instance()->failNext(QStringLiteral("cam-01"), tq::sim::SimDispatcher::eRestore);
    const int reboots = camera->rebootCount();

    ModalAnswerer answerer;
    // The answers are queued in the order the dialogs come: first the question, then one or two
    // notices depending on the row.
    answerer.pressButton(QStringLiteral("Restore and Remove"), QStringLiteral("Remove Camera"));
    for (const QString& title : boxes)
        answerer.pressButton(QMessageBox::Ok, title);
    removeCamera();
    QVERIFY(answerer.waitDone(10000));
    QCOMPARE(answerer.unexpected(), QStringList());

    QTRY_VERIFY(!window->viewRecord(LiveViewShared::eCameraOverview).nodes.contains(QStringLiteral("cam-01")));
    QCOMPARE(window->mainNode(), QStringLiteral("cam-02"));
    if (restoreFails) {
        // The failed restore leaves the changed host name in the camera, yet the camera has gone
        // out of use all the same, as checked above.
        QCOMPARE(camera->configurationValue(QStringLiteral("ethernet/HOSTNAME")), QStringLiteral("Changed"));
        return;
    }
    QCOMPARE(camera->configurationValue(QStringLiteral("ethernet/HOSTNAME")), before);
    // The reboot may follow later than the last notice, so this waits. It compares with the count
    // taken before the removal and not with a fixed number.
    QTRY_VERIFY(camera->rebootCount() > reboots);
}

// A camera removed with "Restore and Remove" answers to the login of its
// restored configuration again, and the device store holds that login: the
// camera added back with the wizard comes live without a password asked.
// Neither login is written to the log.
void TestOrvaneWindowCameras::restoredCameraAddedBack()
{
    const QString id = QStringLiteral("cam-01");
    m_fixture.nodesView()->setNodeIdList(ids(1, 4));
    storeCameras(ids(1, 4), ids(1, 4));
    const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(id);
    QVERIFY(camera);
    const QString originalUser = camera->user;
    const QString originalPassword = camera->password;
    // Captured before the program configured it, then given the program's
    // login (the camera and the store alike).
    tq::sim::SimCameraConfig::of(id)->captureBackup(2, QString());
    const QString given = QStringLiteral("given-by-the-program");
    // The simulated camera and the store entry below get the same new login. If only one were
    // changed, the window could not log on to the camera at the start.
    camera->user = QStringLiteral("orvane");
    camera->password = given;
    tq::NodeDB* db = tq::NodeDB::getDB();
    {
        // The block lets go of the entry once the update is ended; later checks fetch it from the
        // store again.
        const auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->beginUpdateNode(id, -1));
        QVERIFY(entry);
        entry->setLogin(QStringLiteral("orvane"), given);
        db->endUpdateNode(id);
    }
    orvanetest::LogCapture log(1);
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    QCOMPARE(window->mainNode(), id);

    ModalAnswerer answerer;
    answerer.pressButton(QStringLiteral("Restore and Remove"), QStringLiteral("Remove Camera"));
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Camera Reset"));
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Camera Reset"));
    removeCamera();
    QVERIFY(answerer.waitDone(10000));
    QCOMPARE(answerer.unexpected(), QStringList());
    QTRY_VERIFY(!window->viewRecord(LiveViewShared::eCameraOverview).nodes.contains(id));
    // The backup was taken under the first login, so the restore brings that login back to the
    // camera. The store must follow, or adding the camera again would try the login given in
    // between.
    QCOMPARE(camera->password, originalPassword);
    const auto restored = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->node(id));
    QVERIFY(restored);
    QCOMPARE(restored->userName(), originalUser);
    QCOMPARE(restored->password(), originalPassword);

    // Added back: no login asked, the camera is reached and shown.
    int offered = 0;
    answerer.answer(chooseInWizard(QStringList{ id }, &offered));
    trigger(tq::kActionAddNodes);
    QVERIFY(answerer.waitDone(10000));
    // A password dialog would be listed here as unexpected, so the empty list shows that the
    // stored login was enough.
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(window->mainNode(), id);
    // Looks the entry up anew on each call, since the wait below repeats it and the store may have
    // replaced the entry meanwhile. Without an entry it gives -1.
    const auto state = [db, id] {
        const tq::NodePtr entry = db->node(id);
        return entry ? entry->state() : -1;
    };
    QTRY_COMPARE_WITH_TIMEOUT(state(), int(tq::eNodeStateReachable), 15000);
    // The conditions are tested from left to right, so the element is used only once it exists. A
    // valid frame size on the element showing this camera means that pictures have arrived, which
    // is more than being reachable.
    QTRY_VERIFY_WITH_TIMEOUT(window->views().mainVideoElement()
                                 && window->views().mainVideoElement()->getNodeID() == id
                                 && window->views().mainVideoElement()->frameSize().isValid(),
                             15000);

    for (const QString& line : log.lines()) {
        QVERIFY2(!line.contains(given), qPrintable(line));
        // An empty password has to be left out, because every line contains the empty string and
        // the check would fail each time.
        QVERIFY2(originalPassword.isEmpty() || !line.contains(originalPassword), qPrintable(line));
    }
}

void TestOrvaneWindowCameras::nodesGoneChangesStoredListsOnly()
{
    storeCameras(ids(1, 6), ids(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // The slot changes the two stored arrays and leaves the running window alone: cam-02 goes from
    // both lists, cam-05 only from the used ones as it was not in the main list. The window still
    // shows all its cameras, as the last two checks confirm.
    QVERIFY(QMetaObject::invokeMethod(cameraList(window), "nodesGone", Q_ARG(tq::NodeIDList, (QStringList{ "cam-02", "cam-05" }))));
    QCOMPARE(storedArray(tq::kArrayUsedNodes), (QStringList{ "cam-01", "cam-03", "cam-04", "cam-06" }));
    QCOMPARE(storedArray(tq::kArrayMainNodes), (QStringList{ "cam-01", "cam-03", "cam-04" }));
    QCOMPARE(window->viewRecord(LiveViewShared::eCameraOverview).nodes, ids(1, 6));
    QCOMPARE(window->viewRecord(LiveViewShared::eDefaultView).nodes, ids(1, 4));
}

// Headless pictures to look at: the "Remove Camera" question over the
// Default View, and the Camera Overview in organisation mode with two
// unchecked cameras.
void TestOrvaneWindowCameras::screenshots()
{
    const QString folder = qEnvironmentVariable("ORVANE_CAMERA_LIST_SHOTS");
    if (folder.isEmpty())
        QSKIP("ORVANE_CAMERA_LIST_SHOTS not set");
    QVERIFY(QDir().mkpath(folder));
    storeCameras(ids(1, 6), ids(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // A fixed size makes the pictures comparable between runs. The short wait lets the layout and
    // the first painting finish.
    window->resize(1024, 720);
    QTest::qWait(300);

    ModalAnswerer answerer;
    answerer.answer(
        [window, folder](QWidget* modal) {
            QCoreApplication::processEvents();
            // Grabbing the window does not include the dialog, which is a window of its own, so
            // the dialog is grabbed separately and painted on top. It is centred across and sits a
            // third of the way down the spare height: with a picture of 720 and a box of 120 its
            // top is at 200.
            QImage picture = window->grab().toImage();
            QPainter painter(&picture);
            const QPixmap box = modal->grab();
            painter.drawPixmap((picture.width() - box.width()) / 2, (picture.height() - box.height()) / 3, box);
            // The painter must be finished before the picture it paints on is saved.
            painter.end();
            picture.save(folder + QStringLiteral("/remove-camera.png"));
            // Cancel keeps cam-01 in use, so the second picture still shows all six cameras.
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Cancel)->click();
            return true;
        },
        QStringLiteral("Remove Camera"));
    removeCamera();
    QVERIFY(answerer.waitDone());

    window->findChild<LiveViewLayouts*>()->orgaLayout(true);
    QTest::qWait(300);
    QVERIFY(window->grab().save(folder + QStringLiteral("/overview-organisation.png")));
    qInfo("%s", qPrintable(folder));
}

ORVANE_TEST_MAIN(TestOrvaneWindowCameras)
#include "tst_orvanewindowcameras.moc"
