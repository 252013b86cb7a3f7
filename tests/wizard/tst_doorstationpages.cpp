/*
 * Drives the setup wizard against simulated door stations and checks what its pages show, save and
 * send. A test prepares the simulation and the settings, makes a wizard, and lets enterLoop() jump
 * to the per-camera pages by writing the earlier answers into the wizard's data. From there it
 * presses buttons and keys, and reads the outcome from the widgets, the wizard's data, the
 * settings, the simulated cameras' properties and the journal of requests. The simulation, the
 * device store and the settings are shared by the tests, so init() sets them up anew before each
 * of them. Answers can be held or made to fail, which makes the states between a request and its
 * answer visible.
 */
#include "support/FindChild.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/WizardSteps.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "doorstationdialogs/RemoteStations.h"
#include "sessionwindow/SessionConfigurator.h"
#include "doorstation/TqDoorBellWidget.h"
#include "deviceproperties/DoorStationProperties.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "nodewidgets/NodeWidget.h"
#include "wizard/TqAutoConfPage.h"
#include "wizard/TqConclusionPage.h"
#include "wizard/TqWizardNodePage.h"
#include "wizard/TqWizardWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace orvanetest::demo;

namespace {

// Ids of further stations that init() adds as copies of the demo cameras kSideDoor and kEntrance,
// so that a test can have several of a kind.
const char kSideDoor2[] = "door-side-2";
const char kEntrance2[] = "door-entrance-2"; // concierge door stations that serve no automatic configuration
const char kEntrance3[] = "door-entrance-3";

// Reads the simulated camera's own properties, so a comparison with it shows what arrived at the
// camera and not just what the wizard remembers.
tq::SBellConfig stationConfig(const QString& camera)
{
    return tq::DoorStationProperties::bellConfig(tq::sim::SimCameraConfig::of(camera)->properties());
}

// Changes the number of modules alone: the stored configuration is read first and written back
// whole, so that the other bell settings survive.
void setStationModules(const QString& camera, long modules)
{
    tq::PropertyMap& store = tq::sim::SimCameraConfig::of(camera)->properties();
    tq::SBellConfig config = tq::DoorStationProperties::bellConfig(store);
    config.numberOfBells = modules;
    QVERIFY(tq::DoorStationProperties::setBellConfig(store, config));
}

// A manager's progress box is shown (hidden ones wait to be deleted).
bool busyShown(const QWizard& wizard)
{
    // A manager's box may be one of several with this name, so all of them are looked at until a
    // visible one turns up.
    for (const QProgressDialog* box : wizard.findChildren<QProgressDialog*>(QStringLiteral("coreManagerProgressDialog"))) {
        if (box->isVisible())
            return true;
    }
    return false;
}

// Picks an entry of a combo box from the keyboard, as a user does.
void pick(QComboBox* list, int index)
{
    list->setFocus();
    // Home gives a known start whatever entry was current: index 2 is Home, Down, Down. If the
    // list has fewer entries the closing comparison fails.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), index);
}

// Opens its own settings object, so a test sees what the page has saved and not what its widget
// holds.
tq::SRemoteStations savedStations()
{
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOptions));
    return tq::RemoteStations::getRemoteStations(settings, QLatin1String(tq::kBellNotifies), false);
}

// Uses the same group and key as savedStations(). Call it before the wizard is made, so that the
// page finds the list as one saved earlier.
void saveStations(const tq::SRemoteStations& stations)
{
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOptions));
    tq::RemoteStations::saveRemoteStations(settings, QLatin1String(tq::kBellNotifies), stations);
}

// Keeps the order and any duplicates, so comparing two such lists also finds a station added twice
// or in the wrong place. Names and types are not compared.
QStringList addresses(const tq::SRemoteStations& stations)
{
    QStringList list;
    for (const tq::SRemoteStation& station : stations)
        list.append(station.address);
    return list;
}

// Phones built here differ in their address alone, which is the part that addresses() compares.
tq::SRemoteStation phone(const QString& address)
{
    return tq::SRemoteStation(-1, QStringLiteral("Phone"), QStringLiteral("ipphone"), address, QString(), QString());
}

TqDoorBellWidget* doorBell(const QWizard& wizard)
{
    return orvanetest::child<TqDoorBellWidget>(&wizard, "doorBellWidget");
}

} // namespace

// The door-station pages of the setup wizard: the equipment page (8), the
// door-bell page (9) and the automatic configuration (6), each on the
// simulated door stations, and the first run through them.
class TestDoorStationPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Equipment page
    void equipmentReadCompletesThePage_data();
    void equipmentReadCompletesThePage();
    void equipmentStoredAndCommittedAfterTrainLater();
    void equipmentCommitFailureAsks();

    // Door-bell page
    void bellsDefaultToTheFirstStation();
    void stationListMerged_data();
    void stationListMerged();
    void conciergeWritesBeforeItsCommitAndGoesOn_data();
    void conciergeWritesBeforeItsCommitAndGoesOn();

    // Automatic configuration page
    void masterChoice_data();
    void masterChoice();
    void trainingQuestions_data();
    void trainingQuestions();
    void failedReadIsToldAndMayStartAgain_data();
    void failedReadIsToldAndMayStartAgain();
    void autoConfigurationSaysWhatItDid_data();
    void autoConfigurationSaysWhatItDid();

    void screenshots();

private:
    std::unique_ptr<TqWizardWidget> makeWizard();
    // From page 5 into the per-camera loop over the cameras as configured.
    // hold: the cameras' answers are held from then on.
    void enterLoop(TqWizardWidget& wizard, const QStringList& cameras, TqIntegrationMode mode, bool trainLater,
                   bool hold = false);
    void pressNext(TqWizardWidget& wizard);

    // The cameras the wizard can choose from, and those already in use. Both are made anew by
    // init(); a test that needs cameras in use fills m_used before it enters the loop.
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
};

// The order matters: the simulation is reset before cameras are added to it, and the cameras must
// exist before they go into the device store and the view is made. Clearing the settings leaves no
// saved stations or master camera from an earlier test.
void TestDoorStationPages::init()
{
    orvanetest::resetSimulation();
    orvanetest::addCameraLike(kSideDoor2, kSideDoor);
    for (const char* id : { kEntrance2, kEntrance3 }) {
        orvanetest::addCameraLike(id, kEntrance);
        // Without this capability the two copies are candidates for a master, while kEntrance
        // keeps what it has. The rows of masterChoice() depend on that difference.
        tq::sim::SimNetwork::instance()->camera(id)->setCapability(tq::sim::SimCamera::eCapAutoConfigServer, false);
    }
    orvanetest::addCamerasToDeviceStore();
    m_nodes = orvanetest::simulatedCamerasView();
    m_used.reset(new tq::NodeView(QStringLiteral("UsedNodes")));
    tq::ApplSettings().clear();
}

// The wizard is local to the test function and is gone by now, so the views are given up after
// their user.
void TestDoorStationPages::cleanup()
{
    m_nodes.reset();
    m_used.reset();
}

std::unique_ptr<TqWizardWidget> TestDoorStationPages::makeWizard()
{
    std::unique_ptr<TqWizardWidget> wizard(new TqWizardWidget(true, m_nodes, m_used, 16, QStringList(),
                                                              QStringList(), QStringLiteral("Orvane")));
    // Without this the isVisible() checks in the tests would fail for every child, since a widget
    // is visible only when its window is shown.
    wizard->show();
    return wizard;
}

void TestDoorStationPages::enterLoop(TqWizardWidget& wizard, const QStringList& cameras, TqIntegrationMode mode,
                                     bool trainLater, bool hold)
{
    orvanetest::walkToLayoutPageHoldingAlt(wizard, cameras, "completeButton");
    // These are the answers the earlier pages would have collected. They must be in place before
    // Next is pressed, because that press enters the loop over them.
    wizard.data()->configuredNodes = cameras;
    wizard.data()->integrationMode = mode;
    wizard.data()->moduleTrainingSkipped = trainLater;
    // Set only after the walk to page 5, so that the reads on the way there are still answered.
    // With hold the first page of the loop stays in its waiting state.
    tq::sim::SimDispatcher::instance()->setHolding(hold);
    orvanetest::pressWizardButton(wizard, QWizard::NextButton);
}

// Next once the page has read its camera; waits until the wizard shows
// another page or camera.
void TestDoorStationPages::pressNext(TqWizardWidget& wizard)
{
    // The button is disabled until the page is complete, and a press before that would do nothing.
    QTRY_VERIFY(wizard.button(QWizard::NextButton)->isEnabled());
    const auto* loopPage = qobject_cast<const TqWizardNodePage*>(wizard.currentPage());
    const int id = wizard.currentId();
    const QString camera = loopPage ? loopPage->node() : QString();
    orvanetest::pressWizardButton(wizard, QWizard::NextButton);
    // The page id alone is not enough: going from the equipment page of one camera to the
    // equipment page of the next keeps the id and changes only the camera.
    QTRY_VERIFY(wizard.currentId() != id
                || qobject_cast<const TqWizardNodePage*>(wizard.currentPage())->node() != camera);
}

// ---- Equipment page ---------------------------------------------------------

void TestDoorStationPages::equipmentReadCompletesThePage_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("modulesAsked");
    QTest::addColumn<bool>("inputsShown");

    // The same flag pattern covers the module question and the inputs: the plain station offers
    // neither, the concierge station both.
    QTest::newRow("door station") << QString(kSideDoor) << false << false;
    QTest::newRow("concierge door station") << QString(kEntrance) << true << true;
}

// Next waits for the camera's read, then the busy box goes; a door station
// without concierge has no inputs to offer and must not keep the wizard
// waiting for them.
void TestDoorStationPages::equipmentReadCompletesThePage()
{
    QFETCH(QString, camera);
    QFETCH(bool, modulesAsked);
    QFETCH(bool, inputsShown);

    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    // The answers are held, so the page can be checked while its read is still outstanding: Next
    // disabled and the busy box shown.
    enterLoop(*wizard, { camera }, LimitedIntegration, false, true);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eHardwarePage));
    QVERIFY(!wizard->button(QWizard::NextButton)->isEnabled());
    QVERIFY(busyShown(*wizard));
    // Holding ends before the held answers are released, so that requests sent in reply to them
    // are answered as well instead of being held again.
    tq::sim::SimDispatcher::instance()->setHolding(false);
    tq::sim::SimDispatcher::instance()->releaseAll();
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    QVERIFY(!busyShown(*wizard));
    QCOMPARE(orvanetest::child<QComboBox>(wizard.get(), "bellModules")->isVisible(), modulesAsked);
    auto* doorInputs = orvanetest::child<QComboBox>(wizard.get(), "doorInputs");
    QCOMPARE(doorInputs->isVisible(), inputsShown);
    QCOMPARE(orvanetest::child<QCheckBox>(wizard.get(), "doorSensor")->isEnabled(), inputsShown);
    // The input is kept as item data. The preset differs between the two lists: "mo,18" for the
    // door and "mo,17" for the lock.
    if (inputsShown) {
        QCOMPARE(doorInputs->count(), 4);
        QCOMPARE(doorInputs->currentData().toString(), QString("mo,18"));
        QCOMPARE(orvanetest::child<QComboBox>(wizard.get(), "lockInputs")->currentData().toString(),
                 QString("mo,17"));
    }
}

// After "Train Later" the last door station's page commits the equipment of
// every door station: the concierge station's answers, and for a station
// without the module question the modules it has, whatever the hidden list
// showed last.
void TestDoorStationPages::equipmentStoredAndCommittedAfterTrainLater()
{
    // One module here against the three picked for the concierge station below: if the hidden
    // list's last value leaked into this station, it would end with 3 instead of 1.
    setStationModules(kSideDoor, 1);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    enterLoop(*wizard, { kEntrance, kSideDoor }, LimitedIntegration, true);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eHardwarePage));
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    // The modules the station has are offered first.
    QCOMPARE(orvanetest::child<QComboBox>(wizard.get(), "bellModules")->currentIndex(), 1);
    pick(orvanetest::child<QComboBox>(wizard.get(), "bellModules"), 3);
    QTest::mouseClick(orvanetest::child<QCheckBox>(wizard.get(), "lockSensor"), Qt::LeftButton);
    // Entry 2 of the door inputs is "in,1" in the expected configuration. The lock input is not
    // touched and stays at its preset "mo,17".
    pick(orvanetest::child<QComboBox>(wizard.get(), "doorInputs"), 2);
    pressNext(*wizard);
    QCOMPARE(qobject_cast<TqWizardNodePage*>(wizard->currentPage())->node(), QString(kSideDoor));
    // Leaving the first station's page sends nothing; the commit waits for the last door station.
    QVERIFY(tq::sim::SimJournal::instance().entries(QStringLiteral("patch")).isEmpty());
    pressNext(*wizard);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eConclusionPage));

    // The result is checked twice, in the wizard's data and then on the simulated cameras, so that
    // an answer stored but not sent is noticed.
    QCOMPARE(wizard->data()->nodeOptions.value(kEntrance).bellConfig,
             tq::SBellConfig(false, 3, true, false, "in,1", "mo,17"));
    QCOMPARE(wizard->data()->nodeOptions.value(kSideDoor).bellConfig.numberOfBells, 1L);
    QCOMPARE(stationConfig(kEntrance), tq::SBellConfig(false, 3, true, false, "in,1", "mo,17"));
    QCOMPARE(stationConfig(kSideDoor).numberOfBells, 1L);
    // One patch for each of the two stations, and no second one for either.
    QCOMPARE(tq::sim::SimJournal::instance().details(QStringLiteral("patch")),
             QStringList({ "flags=1", "flags=1" }));
}

// A door station that refuses the patch: the user is asked; OK goes on
// without committing again, Cancel stays.
void TestDoorStationPages::equipmentCommitFailureAsks()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    enterLoop(*wizard, { kSideDoor }, LimitedIntegration, true);
    // Two failures are needed because Next is pressed twice below, and the second press must be
    // refused like the first for the question to come again.
    tq::sim::SimDispatcher::instance()->failNext(kSideDoor, tq::sim::SimDispatcher::ePatch, 2);
    {
        // The inner block ends this answerer before the one for the second press is made, so the
        // two do not compete for the same box.
        orvanetest::ModalAnswerer answerer;
        answerer.pressButton(QMessageBox::Cancel);
        QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
        orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
        QVERIFY(answerer.waitDone());
        QVERIFY2(answerer.answered().value(0).contains("Side Door"), qPrintable(answerer.answered().value(0)));
    }
    // Cancel leaves the wizard where it was, so Next can be pressed once more.
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eHardwarePage));
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eConclusionPage));
    // One refused patch for each press of Next. A third entry would mean that OK had committed
    // again.
    QCOMPARE(tq::sim::SimJournal::instance().entries(QStringLiteral("patch")).size(), 2);
    QCOMPARE(answerer.unexpected(), QStringList());
}

// ---- Door-bell page ---------------------------------------------------------

// A first run without saved stations: the program's default station is
// saved, and a door station seen for the first time gets one rule per bell
// (its own and each module) calling it at once; Finish of the loop commits
// the rules before the equipment.
void TestDoorStationPages::bellsDefaultToTheFirstStation()
{
    // The plain door station is not asked for its modules in equipmentReadCompletesThePage(). This
    // copy gets the capability because the test goes on to pick two modules.
    tq::sim::SimNetwork::instance()->camera(kSideDoor2)->setCapability(tq::sim::SimCamera::eCapVantry, true);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    enterLoop(*wizard, { kSideDoor2 }, LimitedIntegration, false);
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    pick(orvanetest::child<QComboBox>(wizard.get(), "bellModules"), 2);
    pressNext(*wizard);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eDoorBellPage));
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());

    const tq::SRemoteStations defaults = tq::RemoteStations::defaultRemoteStations(false);
    // Checked first because defaults.first() below needs a list that is not empty.
    QVERIFY(!defaults.isEmpty());
    QCOMPARE(addresses(savedStations()), addresses(defaults));
    tq::SBellRule rule;
    rule.enabled = true;
    rule.chaining = tq::eChainingSimultaneous;
    rule.delay = 30;
    rule.station = defaults.first();
    // Key 0 is the station's own bell and the modules follow, so the two modules picked above give
    // the three keys 0, 1 and 2, all with the same rule.
    const QMap<long, QList<tq::SBellRule>> expected{ { 0, { rule } }, { 1, { rule } }, { 2, { rule } } };
    QCOMPARE(doorBell(*wizard)->getBellsRules(), expected);

    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eConclusionPage));
    // The rules are followed from the page into the wizard's data and on into the camera's
    // property store, where they are read back under the program's profile.
    QCOMPARE(wizard->data()->nodeOptions.value(kSideDoor2).bellRules, expected);
    const tq::PropertyMap& store = tq::sim::SimCameraConfig::of(kSideDoor2)->properties();
    QCOMPARE(tq::DoorStationProperties::rules(store, QLatin1String(tq::kOrvaneProfile), nullptr), expected);
    QCOMPARE(stationConfig(kSideDoor2).numberOfBells, 2L);
    const QString patch = tq::sim::SimCameraConfig::of(kSideDoor2)->receivedPatches().value(0);
    // indexOf() returns -1 for a missing text, which would count as lying before "doorbell/". The
    // first condition rules that out, so the order is compared only if the rules are in the patch.
    QVERIFY2(patch.indexOf("bellrules/") >= 0 && patch.indexOf("bellrules/") < patch.indexOf("doorbell/"),
             qPrintable(patch));
    // Rules and equipment travel in a single patch; two entries here would mean separate commits.
    QCOMPARE(tq::sim::SimJournal::instance().details(QStringLiteral("patch")), QStringList{ "flags=1" });
}

void TestDoorStationPages::stationListMerged_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QStringList>("saved"); // VoIP phones saved before
    QTest::addColumn<QStringList>("expected"); // addresses saved once the page shows the camera

    // Taken from the program itself and not written out, so the row holds whatever the default
    // station's address is.
    const QStringList defaults = addresses(tq::RemoteStations::defaultRemoteStations(false));
    QTest::newRow("nothing saved, no stations on the camera") << QString(kSideDoor2) << QStringList()
                                                              << defaults;
    QTest::newRow("saved list kept") << QString(kSideDoor2) << QStringList{ "192.168.0.77" }
                                     << QStringList{ "192.168.0.77" };
    // Side Door calls a VoIP phone and this program.
    QTest::newRow("camera's stations added")
        << QString(kSideDoor) << QStringList{ "192.168.0.77" }
        << QStringList{ "192.168.0.77", "hall@sip.example.com", "192.168.0.10" };
    // The phone is both saved and on the camera, and appears once. Saved stations keep their place
    // at the front and the camera's missing ones follow, so the list has two entries and not
    // three.
    QTest::newRow("a station the camera has is not added twice")
        << QString(kSideDoor) << QStringList{ "hall@sip.example.com" }
        << QStringList{ "hall@sip.example.com", "192.168.0.10" };
}

void TestDoorStationPages::stationListMerged()
{
    QFETCH(QString, camera);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, expected);

    tq::SRemoteStations phones;
    for (const QString& address : saved)
        phones.append(phone(address));
    // With no phones nothing is written at all, so that row starts without a saved list, which is
    // not the same as saving an empty one.
    if (!phones.isEmpty())
        saveStations(phones);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    enterLoop(*wizard, { camera }, LimitedIntegration, false);
    // The equipment page comes first in the loop, so one step leads to the door-bell page of the
    // same camera.
    pressNext(*wizard);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eDoorBellPage));
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    // The saved list and the one offered by the widget must agree, in content and in order.
    QCOMPARE(addresses(savedStations()), expected);
    QCOMPARE(addresses(doorBell(*wizard)->remoteStations()), expected);
}

void TestDoorStationPages::conciergeWritesBeforeItsCommitAndGoesOn_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QStringList>("writes"); // journal: session and concierge commits

    // The writes are listed in the order they must appear in the journal: the session's commit,
    // then the concierge's.
    QTest::newRow("bells edited") << true
                                  << QStringList{ "commit:sets=10,17;flag=1;notify=1", "conciergeCommit:flag=1" };
    QTest::newRow("bells not edited") << false << QStringList();
}

// A concierge door station's edited bells: the configuration session's
// commit of sets 10 and 17 comes first and is awaited, then the concierge
// commit; when both and the patch have answered the wizard goes on by
// itself.
void TestDoorStationPages::conciergeWritesBeforeItsCommitAndGoesOn()
{
    QFETCH(bool, edited);
    QFETCH(QStringList, writes);

    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    enterLoop(*wizard, { kEntrance }, LimitedIntegration, false);
    pressNext(*wizard);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eDoorBellPage));
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    if (edited) {
        auto* delay = doorBell(*wizard)->findChild<QSpinBox*>(QStringLiteral("delaySpinBox"));
        QVERIFY(delay);
        // One step up changes the delay of the shown bell, which is enough to count as an edit.
        QTest::keyClick(delay, Qt::Key_Up);
    }
    // Requests made while the earlier pages were filled are dropped, so that only what this press
    // of Next causes is counted.
    tq::sim::SimJournal::instance().clear();
    // Picks the two kinds of commit out of the journal in their order and leaves out reads and
    // patches, as "operation:detail", for instance "conciergeCommit:flag=1".
    const auto written = [] {
        QStringList journal;
        for (const tq::sim::SimJournal::Entry& entry : tq::sim::SimJournal::instance().entries()) {
            if (entry.operation == "commit" || entry.operation == "conciergeCommit")
                journal.append(entry.operation + ':' + entry.detail);
        }
        return journal;
    };
    // Until the session's commit has answered, the concierge waits.
    tq::sim::SimDispatcher::instance()->setHolding(true);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    orvanetest::settle();
    // mid(0, 1) is the session's commit alone while answers are held. For the row without edits it
    // is an empty list, so nothing may have been written there.
    QCOMPARE(written(), writes.mid(0, 1));
    tq::sim::SimDispatcher::instance()->setHolding(false);
    tq::sim::SimDispatcher::instance()->releaseAll();
    QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eConclusionPage));
    QCOMPARE(written(), writes);
    // The patch is sent once in both rows, so unedited bells skip the two commits above but not
    // this one.
    QCOMPARE(tq::sim::SimJournal::instance().details(QStringLiteral("patch")), QStringList{ "flags=1" });
}

// ---- Automatic configuration page ------------------------------------------

void TestDoorStationPages::masterChoice_data()
{
    QTest::addColumn<QStringList>("loop");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("choice");
    QTest::addColumn<QString>("master"); // the page's master, or the chosen item

    QTest::newRow("one candidate") << QStringList{ kEntrance2 } << QStringList() << QString() << false
                                   << QString(kEntrance2);
    // A station already in use that serves the automatic configuration is master at once, although
    // it is not in the loop. No choice is offered then.
    QTest::newRow("server in use") << QStringList{ kEntrance2 } << QStringList{ kEntrance } << QString() << false
                                   << QString(kEntrance);
    QTest::newRow("several candidates") << QStringList{ kEntrance2, kEntrance3 } << QStringList() << QString()
                                        << true << QString(kEntrance2);
    // The stored master is the second candidate, so the row fails if the page simply offers the
    // first one.
    QTest::newRow("several candidates, stored master")
        << QStringList{ kEntrance2, kEntrance3 } << QStringList() << QString(kEntrance3) << true << QString(kEntrance3);
}

void TestDoorStationPages::masterChoice()
{
    QFETCH(QStringList, loop);
    QFETCH(QStringList, used);
    QFETCH(QString, stored);
    QFETCH(bool, choice);
    QFETCH(QString, master);

    // The cameras in use and the stored master are inputs to the page's choice, so both are set
    // before the wizard exists.
    m_used->setNodeIdList(used);
    if (!stored.isEmpty()) {
        tq::ApplSettings settings;
        settings.beginGroup(QLatin1String(tq::kGroupOrvane));
        settings.setValue(QLatin1String(tq::kMasterCamera), stored);
    }
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    enterLoop(*wizard, loop, CompleteIntegration, false);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eAutoConfPage));
    // Changed only after the page has been reached, so the way here is that of
    // CompleteIntegration.
    wizard->data()->integrationMode = KeepAutoConfiguration; // no training question
    auto* combo = orvanetest::child<QComboBox>(wizard.get(), "masterComboBox");
    QCOMPARE(combo->isVisible(), choice);
    if (choice) {
        QCOMPARE(combo->currentData().toString(), master);
        // The preview must show the camera the list has selected, not just any candidate.
        QCOMPARE(orvanetest::child<tq::NodeWidget>(combo->parentWidget(), "previewWidget")->getNodeID(), master);
    } else {
        QCOMPARE(qobject_cast<TqAutoConfPage*>(wizard->currentPage())->masterNode(), master);
    }
    // Being the only candidate does not complete the page; the configuration has to run first.
    QVERIFY(!wizard->button(QWizard::NextButton)->isEnabled());
    QTest::mouseClick(orvanetest::child<QPushButton>(wizard.get(), "startButton"), Qt::LeftButton);
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    // The key is written out here and not built from the constants, so the test also fixes the
    // name under which the master is stored.
    QCOMPARE(tq::ApplSettings().value(QStringLiteral("Orvane/MasterCamera")).toString(), master);
    // value(0) gives an empty entry if no configuration was started, so the comparison fails
    // instead of reading past the list.
    QCOMPARE(tq::sim::SimJournal::instance().entries(QStringLiteral("autoConfiguration")).value(0).camera, master);
}

void TestDoorStationPages::trainingQuestions_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("skippedBefore");
    QTest::addColumn<QStringList>("answers"); // button texts; "Return" and "Escape" are keys
    QTest::addColumn<QStringList>("again");   // the answers after Restart Automatic Configuration; empty: none
    QTest::addColumn<QStringList>("titles");  // of the boxes asked
    QTest::addColumn<bool>("skipped");
    QTest::addColumn<QString>("summary"); // the summary's Keypad line; empty: none

    const QString keypad(kEntrance2);
    const QString trained = QStringLiteral("<b>Keypad: </b>Successfully trained!");
    const QString untrained = QStringLiteral("<b>Keypad: </b>Not yet trained!");
    const int complete = CompleteIntegration;
    const QStringList none;
    // The first five rows begin with the flag set opposite to the expected result, so a page that
    // left it alone would fail them.
    QTest::newRow("trained") << keypad << complete << true << QStringList{ "Keypad Trained", "Keypad Trained" } << none
                             << QStringList{ "Initialize Keypad", "Keypad" } << false << trained;
    QTest::newRow("train later at once") << keypad << complete << false << QStringList{ "Train Later" } << none
                                         << QStringList{ "Initialize Keypad" } << true << untrained;
    QTest::newRow("Return is Train Later") << keypad << complete << false << QStringList{ "Return" } << none
                                           << QStringList{ "Initialize Keypad" } << true << untrained;
    // Escape on the first box clears an earlier "train later", yet the Keypad still counts as
    // untrained in the summary.
    QTest::newRow("cancelled at once") << keypad << complete << true << QStringList{ "Escape" } << none
                                       << QStringList{ "Initialize Keypad" } << false << untrained;
    QTest::newRow("trained, then train later") << keypad << complete << false
                                               << QStringList{ "Keypad Trained", "Train Later" } << none
                                               << QStringList{ "Initialize Keypad", "Keypad" } << true << untrained;
    // Unlike Escape on the first box, Escape on the second leaves the flag as it was: true before
    // and true after.
    QTest::newRow("second cancelled keeps the choice") << keypad << complete << true
                                                       << QStringList{ "Keypad Trained", "Escape" } << none
                                                       << QStringList{ "Initialize Keypad", "Keypad" } << true
                                                       << untrained;
    // The first round ends as trained and the second as "Train Later". The expected flag and
    // summary belong to the second round, so an answer kept from the first one would show.
    QTest::newRow("trained, restarted, train later at once")
        << keypad << complete << false << QStringList{ "Keypad Trained", "Keypad Trained" }
        << QStringList{ "Train Later" } << QStringList{ "Initialize Keypad", "Keypad", "Initialize Keypad" } << true
        << untrained;
    QTest::newRow("trained, restarted, trained again")
        << keypad << complete << false << QStringList{ "Keypad Trained", "Keypad Trained" }
        << QStringList{ "Keypad Trained", "Keypad Trained" }
        << QStringList{ "Initialize Keypad", "Keypad", "Initialize Keypad", "Keypad" } << false << trained;
    // The test takes the Keypad away from this station, so the Chimlet is asked about instead and
    // the summary must have no Keypad line.
    QTest::newRow("chimlet only") << QString(kEntrance3) << complete << false << QStringList{ "Train Later" } << none
                                  << QStringList{ "Initialize Chimlet" } << true << QString();
    // No boxes are expected, and the summary still reports the Keypad as untrained.
    QTest::newRow("keep automatic configuration") << keypad << int(KeepAutoConfiguration) << false << QStringList()
                                                  << none << QStringList() << false << untrained;
}

// After a successful configuration the current door station's Keypad (or
// else its Chimlet) is to be trained; the answer decides whether the
// door-bell page follows. The door station's name is shown as typed. A
// restart of the configuration asks again, and the last answer counts.
void TestDoorStationPages::trainingQuestions()
{
    QFETCH(QString, camera);
    QFETCH(int, mode);
    QFETCH(bool, skippedBefore);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, again);
    QFETCH(QStringList, titles);
    QFETCH(bool, skipped);
    QFETCH(QString, summary);

    // Done before the wizard is made, so the pages see the station without a Keypad from the
    // start. It has no effect on the rows that use the other station.
    tq::sim::SimNetwork::instance()->camera(kEntrance3)->setCapability(tq::sim::SimCamera::eCapKeypad, false);
    // A name that looks like markup: shown as typed it has to reach the box as "&lt;i&gt;Gate",
    // and the raw form would turn into italics.
    tq::NodeDB::getDB()->node(camera)->setName(QStringLiteral("<i>Gate"));
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    enterLoop(*wizard, { camera }, CompleteIntegration, skippedBefore);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eAutoConfPage));
    wizard->data()->integrationMode = TqIntegrationMode(mode);

    orvanetest::ModalAnswerer answerer;
    // Queues the answers before the click, because the boxes are modal and open as a result of it.
    // Used once for the first start and again for the restart, with the same answerer, so the
    // titles of both rounds add up in order.
    const auto run = [&](const QStringList& given) {
        for (const QString& answer : given) {
            if (answer == "Return" || answer == "Escape") {
                const Qt::Key key = answer == "Return" ? Qt::Key_Return : Qt::Key_Escape;
                // The key goes to the box itself and not to a chosen button, so this tests which
                // button Return triggers and what Escape means.
                answerer.answer([key](QWidget* modal) {
                    QTest::keyClick(modal, key);
                    return true;
                });
            } else {
                answerer.pressButton(answer);
            }
        }
        auto* start = orvanetest::child<QPushButton>(wizard.get(), "startButton");
        QTRY_VERIFY(start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(answerer.waitDone());
        QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    };
    run(answers);
    // The changed button text shows that the first run has ended and that the next click is a
    // restart.
    if (!again.isEmpty()) {
        QCOMPARE(orvanetest::child<QPushButton>(wizard.get(), "startButton")->text(),
                 QString("Restart Automatic Configuration"));
        run(again);
    }
    QStringList asked;
    // An entry begins with the box's title, followed by " | " and the rest, so section 0 of
    // "Keypad | ..." is "Keypad".
    for (const QString& entry : answerer.answered())
        asked.append(entry.section(" | ", 0, 0));
    QCOMPARE(asked, titles);
    QCOMPARE(answerer.unexpected(), QStringList());
    // first() needs a list that is not empty, and the row without boxes has nothing to look at.
    if (!titles.isEmpty())
        QVERIFY2(answerer.answered().first().contains("&lt;i&gt;Gate"), qPrintable(answerer.answered().first()));
    QCOMPARE(wizard->data()->moduleTrainingSkipped, skipped);
    // The summary says what the user answered about the Keypad.
    TqConclusionPage conclusion(wizard->data());
    const QString text = conclusion.nodeSummary(camera);
    if (summary.isEmpty())
        QVERIFY2(!text.contains("Keypad: "), qPrintable(text));
    else
        QVERIFY2(text.endsWith(summary), qPrintable(text));
}

void TestDoorStationPages::failedReadIsToldAndMayStartAgain_data()
{
    QTest::addColumn<int>("failing"); // the answer that fails

    // Two different answers can fail after the configuration: the read of the camera's
    // configuration and the session's read for the concierge. Both must end in the same state.
    QTest::newRow("configuration read") << int(tq::sim::SimDispatcher::eRetrieve);
    QTest::newRow("concierge read") << int(tq::sim::SimDispatcher::eSessionRead);
}

// The read after the configuration fails: the busy box goes, the user is
// told, and starting again completes the page.
void TestDoorStationPages::failedReadIsToldAndMayStartAgain()
{
    QFETCH(int, failing);

    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    enterLoop(*wizard, { kEntrance2 }, CompleteIntegration, false);
    wizard->data()->integrationMode = KeepAutoConfiguration; // no training question
    auto* start = orvanetest::child<QPushButton>(wizard.get(), "startButton");
    {
        orvanetest::ModalAnswerer answerer;
        answerer.pressButton(QMessageBox::Ok);
        // Set only once the page is open, so that the reads made on the way here do not use up the
        // failure. Only one answer fails, which lets the second start succeed.
        tq::sim::SimDispatcher::instance()->failNext(kEntrance2, failing);
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(answerer.waitDone());
        QVERIFY2(answerer.answered().value(0).contains("could not be read"), qPrintable(answerer.answered().value(0)));
    }
    QVERIFY(!busyShown(*wizard));
    // A failed read does not complete the page, so the user cannot go on with a station whose data
    // is missing.
    QVERIFY(!wizard->button(QWizard::NextButton)->isEnabled());
    // The button comes back with its restart text, which is the way out of the failed state.
    QTRY_VERIFY(start->isEnabled());
    QCOMPARE(start->text(), QString("Restart Automatic Configuration"));
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    QVERIFY(!busyShown(*wizard));
}

void TestDoorStationPages::autoConfigurationSaysWhatItDid_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("succeeded") << false;
    QTest::newRow("failed") << true;
}

// Once the automatic configuration has run, the page says which master
// camera configured what, or that it failed, beside "Restart".
void TestDoorStationPages::autoConfigurationSaysWhatItDid()
{
    QFETCH(bool, fails);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    enterLoop(*wizard, { kEntrance2, kEntrance3 }, CompleteIntegration, false);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eAutoConfPage));
    wizard->data()->integrationMode = KeepAutoConfiguration; // no training question
    // The master is taken from the list as the page preselected it, and the other station is
    // whichever of the two is left.
    const QString master = orvanetest::child<QComboBox>(wizard.get(), "masterComboBox")->currentData().toString();
    const QString other = master == QLatin1String(kEntrance2) ? kEntrance3 : kEntrance2;
    auto* result = orvanetest::child<QLabel>(wizard.get(), "resultLabel");
    // No result is shown before the first run, so the text checked later comes from this run.
    QVERIFY(!result->isVisible());

    orvanetest::ModalAnswerer answerer;
    if (fails) {
        answerer.pressButton(QMessageBox::Ok);
        // The failure is set for the master because that is the camera that carries out the
        // configuration.
        tq::sim::SimDispatcher::instance()->failNext(master, tq::sim::SimDispatcher::eAutoConfiguration);
    }
    auto* start = orvanetest::child<QPushButton>(wizard.get(), "startButton");
    QTest::mouseClick(start, Qt::LeftButton);
    // The two outcomes end differently: a failure is reported in a box and is over once that is
    // answered, while success shows by Next becoming enabled.
    if (fails)
        QVERIFY(answerer.waitDone());
    else
        QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    QTRY_VERIFY(start->isEnabled());
    QVERIFY(result->isVisible());
    const QString text = result->text();
    // The label shows rich text, so the name is expected in its escaped form between the bold
    // tags.
    QVERIFY2(text.contains(QStringLiteral("<b>%1</b>").arg(tq::CoreManager::nodeName(master).toHtmlEscaped())),
             qPrintable(text));
    // Both phrases are checked in both rows, so a text that claims success and failure at once is
    // caught.
    QCOMPARE(text.contains(QStringLiteral("has succeeded")), !fails);
    QCOMPARE(text.contains(QStringLiteral("has failed")), fails);
    // The other station is named only when it has been configured, so after a failure its name
    // must not appear.
    QCOMPARE(text.contains(tq::CoreManager::nodeName(other).toHtmlEscaped()), !fails);
    // The row's name goes into the file name, so the two outcomes give two pictures instead of
    // overwriting one another.
    orvanetest::saveShot(wizard.get(), QStringLiteral("auto-configuration-%1.png").arg(QTest::currentDataTag()));
}

// Renders pages 6, 8 and 9 for a concierge and a plain door station into
// ORVANE_WIZARD_SHOTS (a folder); skipped unless that variable is set.
void TestDoorStationPages::screenshots()
{
    const QString folder = qEnvironmentVariable("ORVANE_WIZARD_SHOTS");
    if (folder.isEmpty())
        QSKIP("ORVANE_WIZARD_SHOTS not set");
    QVERIFY(QDir().mkpath(folder));
    tq::sim::SimNetwork::instance()->camera(kSideDoor2)->setCapability(tq::sim::SimCamera::eCapVantry, true);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    // A QVERIFY that fails in here leaves only this lambda. The failure is recorded, but the test
    // goes on to the next page.
    const auto shoot = [&wizard, &folder](const QString& name) {
        QTest::qWait(300); // the previews' first pictures
        const QString file = QStringLiteral("%1/%2.png").arg(folder, name);
        QVERIFY(wizard->grab().save(file));
        qInfo("%s", qPrintable(file));
    };
    // Main Entrance and a concierge door station in use: the master is chosen.
    m_used->setNodeIdList({ kEntrance3 });
    enterLoop(*wizard, { kEntrance, kSideDoor2 }, CompleteIntegration, false);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eAutoConfPage));
    shoot("page-6-master-choice");
    orvanetest::ModalAnswerer answerer;
    // A concierge station's Keypad is asked about in two boxes, as in trainingQuestions(), so two
    // answers are queued before the click.
    answerer.pressButton(QStringLiteral("Keypad Trained"));
    answerer.pressButton(QStringLiteral("Keypad Trained"));
    QTest::mouseClick(orvanetest::child<QPushButton>(wizard.get(), "startButton"), Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    shoot("page-6-done");
    // The way from here is page 6 to pages 8 and 9 for the concierge station, then 8 and 9 again
    // for the plain one. Next must be enabled before a picture is taken, or it would show the busy
    // state.
    pressNext(*wizard);
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    shoot("page-8-concierge");
    pressNext(*wizard);
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    shoot("page-9-concierge");
    pressNext(*wizard);
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    // Starting the search at the current page keeps it to the list now on screen.
    pick(orvanetest::child<QComboBox>(wizard->currentPage(), "bellModules"), 2);
    shoot("page-8-plain");
    pressNext(*wizard);
    QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    shoot("page-9-plain");
}

ORVANE_TEST_MAIN(TestDoorStationPages)
#include "tst_doorstationpages.moc"
