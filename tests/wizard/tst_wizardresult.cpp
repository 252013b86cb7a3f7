/*
 * Walks the wizard to its end through Finish or Cancel against simulated cameras and checks what
 * remains: settings, device store entries, the view of used cameras, and the offer to restore
 * cameras that were reconfigured. Small helpers move through the pages and read back what was
 * stored. Message boxes are answered by m_answerer, and its answers must be queued before the
 * button press that opens the box, because that press is blocked while the box is open. A box that
 * no test expected makes cleanup() fail.
 */
#include "support/FindChild.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/WizardSteps.h"

#include "appsettings/ApplSettings.h"
#include "cameramanagers/BackupManager.h"
#include "cameramanagers/CoreManager.h"
#include "basis/SecretStore.h"
#include "core/TqPrefsTable.h"
#include "devicedriverkit/NodeDevice.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "interfaces/INodeDevice.h"
#include "devicestore/NodeView.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "wizard/TqWizardWidget.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QComboBox>

#include <memory>

using namespace orvanetest::demo;
using tq::sim::SimDispatcher;

namespace {

void tick(TqWizardWidget& wizard, const QStringList& cameras)
{
    orvanetest::selectCameras(&wizard, cameras);
}

// Next on the selection page confirms the choice and waits for the
// cameras' capture, as a user does.
void press(TqWizardWidget& wizard, QWizard::WizardButton which)
{
    // Only Next is special on the selection page; Cancel there goes the plain way. A failing
    // QVERIFY leaves just this helper, so the test is marked as failed but its caller runs on.
    if (which == QWizard::NextButton && wizard.currentId() == TqWizardWidget::eSelectPage)
        QVERIFY(orvanetest::passSelectionPage(wizard));
    else
        orvanetest::pressWizardButton(wizard, which);
}

void nextUntil(TqWizardWidget& wizard, int page)
{
    // Presses nothing if the page is already shown. The limit of ten steps ends the loop when a
    // page refuses to be left or the wanted one is not on the path, and the comparison below then
    // reports it.
    for (int step = 0; step < 10 && wizard.currentId() != page; ++step)
        press(wizard, QWizard::NextButton);
    QCOMPARE(wizard.currentId(), page);
}

// Returns the camera ids of a settings array in stored order, so the callers can compare the order
// too. An array that was never written has the count 0 and gives an empty list.
QStringList nodeArray(const char* array)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    QStringList ids;
    const int count = settings.beginReadArray(QLatin1String(array));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        ids << settings.value(tq::kNodeID).toString();
    }
    settings.endArray();
    return ids;
}

// What the selection page does before the cameras are reconfigured.
void captureBackups(const QStringList& cameras)
{
    tq::BackupManager manager;
    manager.setQuiet();
    // Connected before the backup is started, so the signal cannot be missed. createBackup() only
    // tells whether the start worked; the outcome comes with the signal, whose first argument is
    // the success flag checked below.
    QSignalSpy done(&manager, &tq::BackupManager::backupDone);
    QVERIFY(manager.createBackup(tq::BackupManager::eBackupCapture, cameras, QStringLiteral("Capture")));
    QVERIFY(done.wait(3000));
    QCOMPARE(done.first().first().toBool(), true);
}

// A missing path gives an invalid QVariant, which converts to 0, false or an empty string. Where a
// test must know that nothing was written, it asks contains() instead.
QVariant setting(const QString& path)
{
    return tq::ApplSettings().value(path);
}

// The camera's own bandwidth class in its device-store entry (-1: it
// follows the general class); not the class it is used with, which falls
// back to the general one.
int ownBandwidth(const QString& camera)
{
    const auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(camera));
    // -2 stands for a camera without an entry of this type. It differs from -1 so that a missing
    // entry cannot pass for one that follows the general class.
    return entry ? entry->bandwidth() : -2;
}

QString alarmSound(const QString& camera)
{
    // The camera id becomes one part of the settings path and is escaped for that. The result is
    // empty for a camera that has no sound stored.
    return setting(QStringLiteral("%1/%2/%3")
                       .arg(tq::kGroupVideoSources, TqPrefsTable::escapedGroup(camera), tq::kAlarmSound))
        .toString();
}

} // namespace

class TestWizardResult : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstRunStoresSettingsAndDeviceStore();
    void addingSetsBandwidthPerCameraOnlyWhenItDiffers_data();
    void addingSetsBandwidthPerCameraOnlyWhenItDiffers();
    void cameraPasswordIsStoredSealed();
    void unsealablePasswordIsNotStored();
    void rejectionOffersTheRestore_data();
    void rejectionOffersTheRestore();
    void acceptanceOffersOnlyCamerasNotTaken();
    void rejectionBeforeConfiguringClosesAtOnce();
    void failedRestoreNamesItsCameras();
    void restoredCameraGetsItsEarlierLogin_data();
    void restoredCameraGetsItsEarlierLogin();

private:
    std::unique_ptr<TqWizardWidget> makeWizard(bool initialSetup);

    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
    std::unique_ptr<orvanetest::ModalAnswerer> m_answerer;
};

void TestWizardResult::init()
{
    orvanetest::resetSimulation();
    tq::ApplSettings().clear();
    orvanetest::addCamerasToDeviceStore();
    m_nodes = orvanetest::simulatedCamerasView();
    m_used.reset(new tq::NodeView(QStringLiteral("UsedNodes")));
    m_answerer.reset(new orvanetest::ModalAnswerer);
}

void TestWizardResult::cleanup()
{
    // Checked before the answerer is destroyed, as it holds the record. If the check fails, the
    // resets below are skipped, which does no harm since init() replaces all three members.
    QVERIFY(m_answerer->unexpected().isEmpty());
    m_answerer.reset();
    m_nodes.reset();
    m_used.reset();
}

// With initialSetup true the wizard does a first run, with false it adds cameras to an existing
// setup. What Finish stores differs between the two, as the first two tests show.
std::unique_ptr<TqWizardWidget> TestWizardResult::makeWizard(bool initialSetup)
{
    std::unique_ptr<TqWizardWidget> wizard(new TqWizardWidget(initialSetup, m_nodes, m_used, 16, QStringList(),
                                                              QStringList(), QStringLiteral("Orvane")));
    wizard->show();
    return wizard;
}

void TestWizardResult::firstRunStoresSettingsAndDeviceStore()
{
    // The master camera is stored before the wizard opens. The cameras are then ticked as garden,
    // entrance, but must come out as entrance, garden in the result, in both settings arrays and
    // in the used view.
    tq::ApplSettings().setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kMasterCamera), kEntrance);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(true);
    tick(*wizard, { kGarden, kEntrance });
    nextUntil(*wizard, TqWizardWidget::eResetPage);
    orvanetest::chooseIntegration(*wizard, "limitedButton");
    nextUntil(*wizard, TqWizardWidget::eBandwidthPage);
    // One entry down from "Full Control" gives control mode 1, one entry up in the bandwidth box
    // goes from class 3 to 2. Both differ from the start values, so the checks below cannot pass
    // on untouched defaults.
    QTest::keyClick(orvanetest::child<QComboBox>(wizard.get(), "controlComboBox"), Qt::Key_Down);
    QTest::keyClick(orvanetest::child<QComboBox>(wizard.get(), "bandwidthComboBox"), Qt::Key_Up);
    nextUntil(*wizard, TqWizardWidget::eConclusionPage);
    press(*wizard, QWizard::FinishButton);

    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QVERIFY(!wizard->isVisible());
    const QStringList masterFirst{ kEntrance, kGarden };
    QCOMPARE(wizard->selectedNodes(), masterFirst);
    QCOMPARE(setting(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel)).toInt(), 0);
    QCOMPARE(nodeArray(tq::kArrayUsedNodes), masterFirst);
    QCOMPARE(nodeArray(tq::kArrayMainNodes), masterFirst);
    QCOMPARE(setting(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kShowPictureBar)).toBool(), true);
    QCOMPARE(m_used->nodeIdList(), masterFirst);
    tq::NodeDB* db = tq::NodeDB::getDB();
    // The chosen class 2 becomes the general class of the store at a first run.
    QCOMPARE(db->bandwidth(), 2);
    for (const QString& camera : masterFirst) {
        QCOMPARE(alarmSound(camera), QStringLiteral("Alarm"));
        QCOMPARE(db->node(camera)->controlMode(), 1);
        // At the first run the general class changes, no camera's own.
        QCOMPARE(ownBandwidth(camera), -1);
        // The class in use is 2 although the camera has none of its own, because it falls back to
        // the general class.
        QCOMPARE(db->nodeBandwidth(camera), 2);
    }
    // A camera that was not chosen must not get an alarm sound.
    QCOMPARE(alarmSound(kLobby), QString());
}

void TestWizardResult::addingSetsBandwidthPerCameraOnlyWhenItDiffers_data()
{
    QTest::addColumn<int>("storeClass");
    QTest::addColumn<int>("expectedOwnClass"); // -1: none of its own
    // The page starts at class 3.
    QTest::newRow("same as the store") << 3 << -1;
    // The store says 1 and the page 3, so the camera needs an entry of its own. In the row above
    // both are 3, and an own entry would only cut the camera off from later changes of the general
    // class.
    QTest::newRow("differs") << 1 << 3;
}

void TestWizardResult::addingSetsBandwidthPerCameraOnlyWhenItDiffers()
{
    QFETCH(int, storeClass);
    QFETCH(int, expectedOwnClass);
    tq::NodeDB* db = tq::NodeDB::getDB();
    // Set before the wizard is built, so that the wizard finds it as the existing general class.
    db->setBandwidth(storeClass);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(false);
    tick(*wizard, { kLobby });
    nextUntil(*wizard, TqWizardWidget::eResetPage);
    orvanetest::chooseIntegration(*wizard, "limitedButton");
    nextUntil(*wizard, TqWizardWidget::eConclusionPage);
    press(*wizard, QWizard::FinishButton);

    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    // Adding a camera must not change the general class, since the cameras already there follow
    // it.
    QCOMPARE(db->bandwidth(), storeClass);
    QCOMPARE(ownBandwidth(kLobby), expectedOwnClass);
    // The camera is used with class 3 in both rows: in the first through the general class, in the
    // second through its own.
    QCOMPARE(db->nodeBandwidth(kLobby), 3);
    // A camera not chosen keeps following the general class.
    QCOMPARE(ownBandwidth(kGarden), -1);
    QCOMPARE(alarmSound(kLobby), QStringLiteral("Alarm"));
    // The live view takes added cameras itself; no first-run settings.
    QVERIFY(m_used->nodeIdList().isEmpty());
    QVERIFY(nodeArray(tq::kArrayUsedNodes).isEmpty());
    QVERIFY(!tq::ApplSettings().contains(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel)));
}

void TestWizardResult::cameraPasswordIsStoredSealed()
{
    const QString password = QStringLiteral("Wh1te-Hr");
    orvanetest::LogCapture log(1);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(true);
    tick(*wizard, { kGarden });
    press(*wizard, QWizard::NextButton);
    // Written after the reset page was entered, since entering that page presets the mode from the
    // chosen cameras and would overwrite an earlier value. This mode is needed to reach the access
    // page.
    wizard->data()->integrationMode = CompleteIntegration;
    nextUntil(*wizard, TqWizardWidget::eAccessPage);
    QTest::keyClicks(orvanetest::child<QLineEdit>(wizard.get(), "userNameEdit"), QStringLiteral("keeper"));
    QTest::keyClicks(orvanetest::child<QLineEdit>(wizard.get(), "passwordEdit"), password);
    QTest::keyClicks(orvanetest::child<QLineEdit>(wizard.get(), "verifyEdit"), password);
    nextUntil(*wizard, TqWizardWidget::eConclusionPage);
    press(*wizard, QWizard::FinishButton);

    QCOMPARE(setting(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccessUserName)).toString(),
             QStringLiteral("keeper"));
    const QString stored =
        setting(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccesPassword)).toString();
    // The stored text must neither contain the password nor be its Base64 form, and it must carry
    // the mark of a sealed value. Opening it then has to give the same password again, so a value
    // that is merely garbled fails as well.
    QVERIFY(!stored.contains(password));
    QVERIFY(QByteArray::fromBase64(stored.toLatin1()) != password.toUtf8());
    QVERIFY(tq::SecretStore::isProtected(stored));
    QString opened;
    QVERIFY(tq::SecretStore::unprotect(stored, &opened));
    QCOMPARE(opened, password);
    // Shows that the capture was running. With an empty log the loop below would pass without
    // having checked anything.
    QVERIFY(log.contains(QStringLiteral("TqWizardWidget::accept!")));
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(password), qPrintable(line));
}

void TestWizardResult::unsealablePasswordIsNotStored()
{
    // No key can be made: a folder stands where the key file belongs.
    const QString keyFile = tq::SecretStore::keyFilePath();
    // mkpath() cannot create a folder where a file of that name exists, so a key file left by an
    // earlier test is removed first.
    QFile::remove(keyFile);
    QVERIFY(QDir().mkpath(keyFile));
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(true);
    tick(*wizard, { kGarden });
    press(*wizard, QWizard::NextButton);
    wizard->data()->integrationMode = CompleteIntegration;
    nextUntil(*wizard, TqWizardWidget::eAccessPage);
    QTest::keyClicks(orvanetest::child<QLineEdit>(wizard.get(), "userNameEdit"), QStringLiteral("keeper"));
    QTest::keyClicks(orvanetest::child<QLineEdit>(wizard.get(), "passwordEdit"), QStringLiteral("Wh1te-Hr"));
    QTest::keyClicks(orvanetest::child<QLineEdit>(wizard.get(), "verifyEdit"), QStringLiteral("Wh1te-Hr"));
    nextUntil(*wizard, TqWizardWidget::eConclusionPage);
    m_answerer->pressButton(QMessageBox::Ok);
    press(*wizard, QWizard::FinishButton);
    QVERIFY(m_answerer->waitDone());
    // Done before the checks, because a failing one leaves the function at once. The folder would
    // then stay and keep later tests from making a key.
    QDir(keyFile).removeRecursively();

    QVERIFY(m_answerer->answered().value(0).contains(QStringLiteral("could not be stored safely")));
    QVERIFY(!tq::ApplSettings().contains(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccesPassword)));
    // The password is left out, but the run as a whole still counts as accepted.
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
}

void TestWizardResult::rejectionOffersTheRestore_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QStringList>("restored");
    // The cameras are listed in the order of configuredNodes, as the test compares them with the
    // order of the journal's restore entries.
    QTest::newRow("restore") << int(QMessageBox::Reset) << true << QStringList{ kGarden, kLobby };
    QTest::newRow("no") << int(QMessageBox::No) << true << QStringList();
    QTest::newRow("cancel stays") << int(QMessageBox::Cancel) << false << QStringList();
    QTest::newRow("Return: Cancel, stays") << orvanetest::ModalAnswerer::kReturnKey << false << QStringList();
}

void TestWizardResult::rejectionOffersTheRestore()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QStringList, restored);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(true);
    tq::sim::SimJournal::instance().clear();
    QSignalSpy finished(wizard.get(), &QDialog::finished);
    // Two cameras were reconfigured in this run; none of them is taken.
    captureBackups({ kGarden, kLobby });
    // Stands in for a run of the configuration page. The backups made just before are what a
    // restore can use.
    wizard->data()->configuredNodes = QStringList{ kGarden, kLobby };
    m_answerer->answerWith(answer);
    press(*wizard, QWizard::CancelButton);
    QVERIFY(m_answerer->waitDone());
    const QString question = m_answerer->answered().value(0);
    QVERIFY(question.contains(tq::CoreManager::nodeName(kGarden)));
    QVERIFY(question.contains(tq::CoreManager::nodeName(kLobby)));
    QVERIFY(question.contains(QStringLiteral("Would you like to restore the camera configuration?")));

    // Waited for, because with Reset the dialog closes only after the restores have run. In the
    // rows where it stays open, the count is 0 from the start.
    QTRY_COMPARE(finished.count(), closed ? 1 : 0);
    QCOMPARE(wizard->isVisible(), !closed);
    // The spy holds no entry while the wizard is still open, so first() may be used only here.
    if (closed)
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    // Collects who was really asked to restore. The list must be empty for No as well as for
    // Cancel, though only No closes the wizard.
    QStringList asked;
    for (const tq::sim::SimJournal::Entry& entry : tq::sim::SimJournal::instance().entries(QStringLiteral("restore")))
        asked << entry.camera;
    QCOMPARE(asked, restored);
}

void TestWizardResult::acceptanceOffersOnlyCamerasNotTaken()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(false);
    tick(*wizard, { kGarden, kLobby });
    // Three cameras were reconfigured but only two are selected. On Finish the two are taken over,
    // which leaves kParking as the one to ask about.
    wizard->data()->configuredNodes = QStringList{ kGarden, kLobby, kParking };
    nextUntil(*wizard, TqWizardWidget::eResetPage);
    orvanetest::chooseIntegration(*wizard, "limitedButton");
    nextUntil(*wizard, TqWizardWidget::eConclusionPage);
    m_answerer->pressButton(QMessageBox::No);
    press(*wizard, QWizard::FinishButton);
    QVERIFY(m_answerer->waitDone());
    const QString question = m_answerer->answered().value(0);
    QVERIFY(question.contains(tq::CoreManager::nodeName(kParking)));
    QVERIFY(!question.contains(tq::CoreManager::nodeName(kGarden)));
    QVERIFY(!question.contains(tq::CoreManager::nodeName(kLobby)));
    // Answering No declines the restore of kParking, not the result of the wizard.
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QVERIFY(!wizard->isVisible());
}

void TestWizardResult::rejectionBeforeConfiguringClosesAtOnce()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(true);
    tick(*wizard, { kGarden });
    // Passing the selection page makes backups but reconfigures no camera. There is nothing to
    // restore yet, so Cancel must close without a question.
    press(*wizard, QWizard::NextButton);
    press(*wizard, QWizard::CancelButton);
    QVERIFY(!wizard->isVisible());
    QCOMPARE(wizard->result(), int(QDialog::Rejected));
    QVERIFY(m_answerer->answered().isEmpty());
    QVERIFY(!tq::ApplSettings().contains(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel)));
}

void TestWizardResult::failedRestoreNamesItsCameras()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(true);
    captureBackups({ kGarden, kLobby });
    wizard->data()->configuredNodes = QStringList{ kGarden, kLobby };
    // Only the next restore of kLobby fails; kGarden is restored normally. That lets the checks
    // tell whether the message lists just the failed cameras.
    SimDispatcher::instance()->failNext(kLobby, SimDispatcher::eRestore);
    // Two boxes follow each other: the question, answered with Reset, and then the message about
    // the failure. The answers are used in the order in which they are queued, and the message is
    // found at index 1 below.
    m_answerer->pressButton(QMessageBox::Reset);
    m_answerer->pressButton(QMessageBox::Ok);
    press(*wizard, QWizard::CancelButton);
    QVERIFY(m_answerer->waitDone());
    const QString failure = m_answerer->answered().value(1);
    QVERIFY2(failure.contains(QStringLiteral("could not be reset")), qPrintable(failure));
    QVERIFY(failure.contains(tq::CoreManager::nodeName(kLobby)));
    QVERIFY(!failure.contains(tq::CoreManager::nodeName(kGarden)));
    QTRY_VERIFY(!wizard->isVisible());
    QCOMPARE(wizard->result(), int(QDialog::Rejected));
}

void TestWizardResult::restoredCameraGetsItsEarlierLogin_data()
{
    QTest::addColumn<bool>("restoreFails");
    QTest::newRow("restored: the earlier login") << false;
    QTest::newRow("not restored: the new login stays") << true;
}

// A run gives the camera a new login, then the user cancels and restores
// it: the program must connect to it again as before the run.
void TestWizardResult::restoredCameraGetsItsEarlierLogin()
{
    QFETCH(bool, restoreFails);
    tq::NodeDB* db = tq::NodeDB::getDB();
    // Looks the entry up anew on each call, so a check sees what the store holds at that moment
    // even if the entry object was replaced.
    const auto entry = [db] { return boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->node(kGarden)); };
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(true);
    tick(*wizard, { kGarden });
    press(*wizard, QWizard::NextButton);
    orvanetest::chooseIntegration(*wizard, "completeButton");
    nextUntil(*wizard, TqWizardWidget::eAccessPage);
    // Remembered before the Next press that starts the reconfiguration, as from then on the entry
    // carries the new login.
    const QString userBefore = entry()->userName();
    const QString passwordBefore = entry()->password();
    const bool validBefore = entry()->loginValid();
    QTest::keyClicks(orvanetest::child<QLineEdit>(wizard.get(), "userNameEdit"), QStringLiteral("keeper"));
    QTest::keyClicks(orvanetest::child<QLineEdit>(wizard.get(), "passwordEdit"), QStringLiteral("Wh1te-Hr"));
    QTest::keyClicks(orvanetest::child<QLineEdit>(wizard.get(), "verifyEdit"), QStringLiteral("Wh1te-Hr"));
    press(*wizard, QWizard::NextButton);
    // A single Next is enough here. The pages up to the conclusion move on by themselves while the
    // camera is configured, hence the wait.
    QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eConclusionPage));
    QCOMPARE(entry()->userName(), QStringLiteral("keeper"));
    QVERIFY(entry()->loginValid());

    if (restoreFails)
        SimDispatcher::instance()->failNext(kGarden, SimDispatcher::eRestore);
    m_answerer->pressButton(QMessageBox::Reset);
    // The second box appears only if the restore fails. Queued in the other row, its answer would
    // wait for a box that does not come.
    if (restoreFails)
        m_answerer->pressButton(QMessageBox::Ok);
    press(*wizard, QWizard::CancelButton);
    QVERIFY(m_answerer->waitDone());
    QTRY_VERIFY(!wizard->isVisible());
    // The login is held in two places, in the camera and in the store's entry. They must agree
    // after the restore, or the program could not connect any more.
    const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(kGarden);
    if (restoreFails) {
        // The failed restore left the new login in the camera, so the entry must keep it. Putting
        // the old one back would lock the program out.
        QVERIFY(camera->checkLogin(QStringLiteral("keeper"), QStringLiteral("Wh1te-Hr")));
        QCOMPARE(entry()->userName(), QStringLiteral("keeper"));
        QVERIFY(entry()->loginValid());
    } else {
        // The camera itself is back at its factory login, and name, password and validity of the
        // entry must be those noted before the run.
        QVERIFY(camera->checkLogin(tq::sim::SimNetwork::factoryUser(), tq::sim::SimNetwork::factoryPassword()));
        QCOMPARE(entry()->userName(), userBefore);
        QCOMPARE(entry()->password(), passwordBefore);
        QCOMPARE(entry()->loginValid(), validBefore);
    }
    // The next connection to the camera is taken.
    tq::NodeDevice::nodeDevice(kGarden)->reconnect();
    orvanetest::settle();
    // The proof for both rows: whichever login the entry holds now, the camera accepts it and
    // becomes reachable again.
    QTRY_COMPARE(db->node(kGarden)->state(), int(tq::eNodeStateReachable));
}

ORVANE_TEST_MAIN(TestWizardResult)
#include "tst_wizardresult.moc"
