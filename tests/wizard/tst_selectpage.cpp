/*
 * Tests the wizard's first page, where cameras are selected, and the list widget on it against a
 * simulated camera network. Tests build either a bare TqSelectWidget or a whole wizard through
 * makeWizard(), both on the node view that init() fills afresh. SimDispatcher holds or fails
 * single operations, and SimJournal records which cameras were activated or backed up, so the
 * checks look at the effect and not only at the widgets. Message boxes are answered by a
 * ModalAnswerer, whose steps have to be queued before the action that opens the box.
 */
#include "support/FakeKeyboardState.h"
#include "support/FakeProcessorCount.h"
#include "support/FindChild.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/WizardSteps.h"

#include "appsettings/ApplSettings.h"
#include "nodewidgets/NodeWidget.h"
#include "devicedriverkit/NodeDevice.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestoreui/NodesModel.h"
#include "devicestoreui/NodesTreeView.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "wizard/TqSelectPage.h"
#include "wizard/TqSelectWidget.h"
#include "wizard/TqWizardData.h"
#include "wizard/TqWizardWidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

using namespace orvanetest::demo;
using tq::sim::SimDispatcher;
using tq::sim::SimJournal;

namespace {

// Only screenshots() writes here, and it makes the directory itself first.
const QString kShots = QStringLiteral("/tmp/shots-wt-w30");

// Lists the cameras in the order of their backup entries in the journal. A test that wants only
// the later backups clears the journal first, as failedCapture() does before its second try.
QStringList backups()
{
    QStringList cameras;
    for (const SimJournal::Entry& entry : SimJournal::instance().entries(QStringLiteral("backup")))
        cameras.append(entry.camera);
    return cameras;
}

// The cast gives null when the camera has no device or one of another type. The tests use the
// result unchecked, so they call this only for cameras whose device must exist by then.
boost::shared_ptr<tq::NodeDevice> deviceOf(const char* camera)
{
    return boost::dynamic_pointer_cast<tq::NodeDevice>(tq::NodeDevice::nodeDevice(camera));
}

// Returns -1 for a camera the store does not know, so a comparison with an expected state fails
// with a message where a null node would crash the test.
int nodeState(const char* camera)
{
    const tq::NodePtr node = tq::NodeDB::getDB()->node(camera);
    return node ? node->state() : -1;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function, and around each row where a _data()
// function supplies rows, so no row sees the cameras or settings of the row before. As the class
// with its Q_OBJECT is declared in a .cpp file, its moc file has to be included at the end.
class TestSelectPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void parallelismAndPolling_data();
    void parallelismAndPolling();
    void closedListStopsPolling();
    void networkCamerasConnectOnlyWhenSelected();
    void namesSortAsPeopleSortThem();
    void severalCamerasAsTheHelpSays();
    void filter_data();
    void filter();
    void buttonsFollowTheSelection();
    void addedCameraIsConnectedAndKeepsTheChoice();
    void blankNameIsRefused();
    void authenticateStoresTheLogin();
    void refusedLoginOffersTheEditAtOnce_data();
    void refusedLoginOffersTheEditAtOnce();
    void limitAndSubtitle();
    void altSkipsTheCameraWork_data();
    void altSkipsTheCameraWork();
    void questionNamesAllCapturesTheMissing();
    void selectionFrozenWhileCapturing();
    void failedCapture_data();
    void failedCapture();
    void networkFirstThenQuestionThenOn();
    void networkFromTheContextMenu();
    void nothingCapturedListGoesOn();
    void screenshots();

private:
    // The defaults stand for a first run: 16 cameras allowed and none newly found. Any other
    // maxNodes makes a wizard that adds cameras.
    std::unique_ptr<TqWizardWidget> makeWizard(int maxNodes = 16, const QStringList& newNodes = QStringList());
    TqSelectWidget* list(TqWizardWidget& wizard) const;
    tq::NodesTreeView* tree(TqWizardWidget& wizard) const;

    // Both views are handed to every wizard a test makes, so a change to m_nodes in one place is
    // seen by all widgets built on it.
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
    // The two fakes are owned here, while setInstance() gets only their plain pointers. They
    // therefore have to live until cleanup() has taken them out again.
    std::unique_ptr<tq::FakeProcessorCount> m_processors;
    std::unique_ptr<tq::FakeKeyboardState> m_keyboard;
};

// Puts the simulation, the store, the settings and the fakes into a known state. The cameras are
// entered into the store before the view on them is made. A failed QVERIFY here ends init(), and
// Qt Test then does not run the test function.
void TestSelectPage::init()
{
    orvanetest::resetSimulation();
    for (const tq::NodeID& id : tq::sim::SimNetwork::instance()->cameraIds())
        QVERIFY(tq::NodeDB::getDB()->enterNode(id));
    m_nodes = orvanetest::simulatedCamerasView();
    m_used.reset(new tq::NodeView(QStringLiteral("UsedNodes")));
    tq::ApplSettings().clear();
    // Eight threads are the default for every test that does not set its own count. By the rows of
    // parallelismAndPolling_data() this means four activations at once and polling switched on.
    m_processors.reset(new tq::FakeProcessorCount(8));
    tq::ProcessorCount::setInstance(m_processors.get());
    // The fake takes the place of the real keyboard, so a key held down on the machine that runs
    // the tests cannot turn a plain Next into one with Alt.
    m_keyboard.reset(new tq::FakeKeyboardState);
    tq::KeyboardState::setInstance(m_keyboard.get());
}

// Undoes init() in an order that matters: work still under way is finished while the views and
// fakes exist, and only then are they let go.
void TestSelectPage::cleanup()
{
    orvanetest::settle();
    m_nodes.reset();
    m_used.reset();
    // The instances are cleared before the fakes are destroyed. The other way round,
    // ProcessorCount and KeyboardState would be left with pointers to deleted objects.
    tq::ProcessorCount::setInstance(nullptr);
    tq::KeyboardState::setInstance(nullptr);
    m_processors.reset();
    m_keyboard.reset();
    // parallelismAndPolling() switches holding on and never off again, so the dispatcher must not
    // be carried over into the next test as it is.
    SimDispatcher::instance()->reset();
}

// The first argument of the wizard is derived from the limit: 16 gives true, the first run, and a
// smaller limit such as 3 gives false, which limitAndSubtitle() recognises by the word
// "additional" in the subtitle. The caller owns the wizard, which is already shown when it is
// returned.
std::unique_ptr<TqWizardWidget> TestSelectPage::makeWizard(int maxNodes, const QStringList& newNodes)
{
    std::unique_ptr<TqWizardWidget> wizard(new TqWizardWidget(maxNodes == 16, m_nodes, m_used, maxNodes,
                                                              QStringList(), newNodes, QStringLiteral("Orvane")));
    wizard->show();
    return wizard;
}

TqSelectWidget* TestSelectPage::list(TqWizardWidget& wizard) const
{
    return orvanetest::child<TqSelectWidget>(&wizard, "TqSelectWidget");
}

tq::NodesTreeView* TestSelectPage::tree(TqWizardWidget& wizard) const
{
    return orvanetest::child<tq::NodesTreeView>(&wizard, "nodesTreeView");
}

// ---- The list ------------------------------------------------------------------

void TestSelectPage::parallelismAndPolling_data()
{
    // The parallelism follows the thread count up to four and stays there: 2 threads give 2, 8
    // threads still give 4. Polling is expected with four threads and more, but not with one or
    // two.
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("parallelism");
    QTest::addColumn<bool>("polls");
    QTest::newRow("one thread") << 1 << 1 << false;
    QTest::newRow("two threads") << 2 << 2 << false;
    QTest::newRow("four threads") << 4 << 4 << true;
    QTest::newRow("eight threads") << 8 << 4 << true;
}

// Steps through the activations one at a time. With holding on, every activation waits in the
// dispatcher until the test releases it, so the number in progress can be checked between any two
// of them.
void TestSelectPage::parallelismAndPolling()
{
    QFETCH(int, threads);
    QFETCH(int, parallelism);
    QFETCH(bool, polls);
    // The thread count, the failure and the changed password are all set before the widget is
    // made, because its constructor is given the selection and the activations start from there.
    m_processors->setIdealThreadCount(threads);
    SimDispatcher::instance()->setHolding(true);
    // The selected camera does not answer; another one refuses the login.
    SimDispatcher::instance()->failNext(kGarden, SimDispatcher::eActivation);
    tq::sim::SimNetwork::instance()->camera(kParking)->password = QStringLiteral("not-the-factory-one");
    TqSelectWidget widget(m_nodes, QStringList(), QStringList{ kGarden });
    QCOMPARE(widget.activationParallelism(), parallelism);
    QCOMPARE(widget.selectedNodes(), QStringList{ kGarden });

    // Never more at once than the parallelism (and the selected camera).
    int rounds = 0;
    // Holding stays on, so activations started after a release are held in their turn and keep the
    // loop going. The limit of 20 rounds, well above the six cameras, ends the loop if the queue
    // never drains; the two checks after it then report that.
    while (SimDispatcher::instance()->heldCount(QString(), SimDispatcher::eActivation) > 0 && rounds++ < 20) {
        // The extra one is the selected camera, which does not have to wait for a free place. With
        // one thread up to two may be in progress, with eight threads up to five.
        QVERIFY(widget.activationsInProgress().size() <= parallelism + 1);
        QVERIFY(SimDispatcher::instance()->releaseOne(QString(), SimDispatcher::eActivation));
        // Lets the widget take in the finished activation and start the next one before the held
        // ones are counted again. Without it the loop could see zero and stop too early.
        orvanetest::settle();
    }
    QVERIFY(widget.activationQueue().isEmpty());
    QVERIFY(widget.activationsInProgress().isEmpty());
    // A failed or refused activation must not block the queue: the cameras behind it have to get
    // their turn as well.
    for (const tq::NodeID& camera : tq::sim::SimNetwork::instance()->cameraIds())
        QVERIFY2(!SimJournal::instance().entries(QStringLiteral("activate"), camera).isEmpty(), qPrintable(camera));

    // Garden is polled because it is selected and did not answer. With few threads the list stays
    // empty even so.
    QCOMPARE(widget.polledNodes(), polls ? QStringList{ kGarden } : QStringList());
    QCOMPARE(deviceOf(kGarden)->isPolling(), polls);
    QVERIFY(!deviceOf(kParking)->isPolling()); // a refused login is not polled
    QCOMPARE(nodeState(kParking), int(tq::eNodeStateAuthenticationRequired));
    if (polls) {
        // While the list polls a device it sets a slower pace, 10000 and 5000. Once the list is
        // inactive the device has to be back at 5000 and 2000, or other users of the same device
        // would go on with the list's values.
        QCOMPARE(deviceOf(kGarden)->pollingInterval(), 10000);
        QCOMPARE(deviceOf(kGarden)->pollingRetry(), 5000);
        widget.setActive(false);
        QVERIFY(!deviceOf(kGarden)->isPolling());
        QCOMPARE(deviceOf(kGarden)->pollingInterval(), 5000);
        QCOMPARE(deviceOf(kGarden)->pollingRetry(), 2000);
        QVERIFY(widget.polledNodes().isEmpty());
    }
}

// Destroying the list must have the same effect on a polled device as setActive(false) has in
// parallelismAndPolling(): polling ends and the interval and retry go back.
void TestSelectPage::closedListStopsPolling()
{
    SimDispatcher::instance()->failNext(kGarden, SimDispatcher::eActivation);
    // Declared outside the block so that the device outlives the widget and can still be asked
    // after the widget is gone.
    boost::shared_ptr<tq::NodeDevice> garden;
    {
        TqSelectWidget widget(m_nodes, QStringList(), QStringList{ kGarden });
        // Nothing is held here, so the failing activation runs by itself and the polling starts
        // some time later; hence the waiting comparison.
        QTRY_COMPARE(widget.polledNodes(), QStringList{ kGarden });
        garden = deviceOf(kGarden);
        QVERIFY(garden->isPolling());
    }
    QVERIFY(!garden->isPolling());
    QCOMPARE(garden->pollingInterval(), 5000);
    QCOMPARE(garden->pollingRetry(), 2000);
}

void TestSelectPage::networkCamerasConnectOnlyWhenSelected()
{
    // Changing the simulated camera alone does not reach the store. refreshNode() brings the new
    // state over, and the comparison below makes sure of it before the list is built.
    tq::sim::SimNetwork::instance()->camera(kLobby)->nodeState = tq::eNodeStateInvalidNetwork;
    QVERIFY(tq::NodeDB::getDB()->refreshNode(kLobby));
    QCOMPARE(nodeState(kLobby), int(tq::eNodeStateInvalidNetwork));
    TqSelectWidget widget(m_nodes, QStringList(), QStringList{ kGarden });
    widget.show();
    orvanetest::settle();
    QVERIFY(SimJournal::instance().entries(QStringLiteral("activate"), kLobby).isEmpty());
    // This is the counterpart to the check above: Garden was activated in the same time, so the
    // missing entry for Lobby is not just a matter of having looked too early.
    QVERIFY(!SimJournal::instance().entries(QStringLiteral("activate"), kGarden).isEmpty());

    QCOMPARE(orvanetest::selectCameras(&widget, { kLobby }), 1);
    orvanetest::settle();
    QVERIFY(!SimJournal::instance().entries(QStringLiteral("activate"), kLobby).isEmpty());
    // Connected, its network is still to be configured.
    QCOMPARE(nodeState(kLobby), int(tq::eNodeStateInvalidNetwork));
    // The preview has to follow the selection from Garden to Lobby even though Lobby's network is
    // not configured yet.
    auto* preview = orvanetest::child<tq::NodeWidget>(&widget, "previewWidget");
    QCOMPARE(preview->getNodeID(), QString(kLobby));
}

// Numbers in names sort as numbers, whatever the case of the letters.
void TestSelectPage::namesSortAsPeopleSortThem()
{
    // The numbers are chosen so that plain text order would fail: it puts "Camera 10" and "Camera
    // 100" before "Camera 2", and the lower-case "camera 1" behind them all. The expected order is
    // 1, 2, 9, 10, 21, 100.
    const QList<QPair<QString, QString>> names{ { "cam-garden", "Camera 10" }, { "cam-lobby", "Camera 2" },
                                                { "cam-parking", "camera 1" },  { "door-side", "Camera 100" },
                                                { "door-entrance", "Camera 9" }, { "cam-warehouse", "Camera 21" } };
    tq::NodeDB* db = tq::NodeDB::getDB();
    for (const auto& name : names) {
        const tq::NodePtr node = db->beginUpdateNode(name.first);
        node->setName(name.second);
        db->endUpdateNode(node);
    }
    TqSelectWidget widget(m_nodes, QStringList(), QStringList());
    widget.show();
    auto* view = orvanetest::child<tq::NodesTreeView>(&widget, "nodesTreeView");
    QStringList rows;
    // Reads the rows through the view's own model, which is the order the user sees, and takes the
    // ids because the names are what is being sorted.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        rows << view->model()->index(row, 0).data(tq::NodesModel::kNodeIdRole).toString();
    QCOMPARE(rows, (QStringList{ "cam-parking", "cam-lobby", "door-entrance", "cam-garden", "cam-warehouse",
                                 "door-side" }));
}

// The wizard's help and the README: Shift+click takes every camera between
// two, Ctrl+click adds one more.
void TestSelectPage::severalCamerasAsTheHelpSays()
{
    TqSelectWidget widget(m_nodes, QStringList(), QStringList());
    widget.show();
    // The clicks below go to positions in the viewport, which are reliable only once the window is
    // exposed and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto* view = orvanetest::child<tq::NodesTreeView>(&widget, "nodesTreeView");
    const auto click = [view](const char* id, Qt::KeyboardModifiers modifiers) {
        const QModelIndex row = view->indexOf(QString::fromLatin1(id));
        // Scroll first and ask for the rectangle afterwards: visualRect() is in viewport
        // coordinates, so one taken before the scrolling could point to another row.
        view->scrollTo(row);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(row).center());
    };
    // Sorted by name: Garden, Lobby, Main Entrance, Parking, Side Door, Warehouse.
    click(kGarden, Qt::NoModifier);
    // Garden is the anchor of the range, so this selects Garden, Lobby and Main Entrance. The
    // Ctrl+click then adds Warehouse and leaves out Parking and Side Door, which lie between.
    click("door-entrance", Qt::ShiftModifier);
    click("cam-warehouse", Qt::ControlModifier);
    QStringList selected = widget.selectedNodes();
    // The order in which the widget reports the selection is not part of this test, so it is
    // sorted to match the expected ids.
    std::sort(selected.begin(), selected.end());
    QCOMPARE(selected, (QStringList{ "cam-garden", "cam-lobby", "cam-warehouse", "door-entrance" }));
}

void TestSelectPage::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    // The filter is plain text and not a pattern. Read as a regular expression, "[2]*" would match
    // every name, since it allows no 2 at all; here it may find only the camera renamed in
    // filter().
    QTest::newRow("name, any case") << "GARDEN" << QStringList{ kGarden };
    QTest::newRow("brackets and star match themselves") << "[2]*" << QStringList{ kLobby };
    QTest::newRow("a dot is a dot") << "yard." << QStringList();
    QTest::newRow("empty: all") << "" << tq::sim::SimNetwork::instance()->cameraIds();
}

void TestSelectPage::filter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    {
        // Gives Lobby a name that holds the special characters literally, so that the row with
        // brackets and star has exactly one match.
        tq::NodeDB* db = tq::NodeDB::getDB();
        const tq::NodePtr node = db->beginUpdateNode(kLobby);
        node->setName(QStringLiteral("Lobby [2]*"));
        db->endUpdateNode(node);
    }
    TqSelectWidget widget(m_nodes, QStringList(), QStringList());
    widget.show();
    auto* edit = orvanetest::child<QLineEdit>(&widget, "filterLineEdit");
    QTest::keyClicks(edit, text);
    auto* view = orvanetest::child<tq::NodesTreeView>(&widget, "nodesTreeView");
    QStringList rows;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        rows << view->model()->index(row, 0).data(tq::NodesModel::kNodeIdRole).toString();
    // The view is sorted by name and the expected list is not, so both are sorted by id before
    // they are compared.
    std::sort(shown.begin(), shown.end());
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, shown);
    auto* count = orvanetest::child<QLabel>(&widget, "countLabel");
    if (shown.isEmpty())
        QCOMPARE(count->text(), QStringLiteral("No cameras found!"));

    // The reset shows every camera again; a list of cameras hides them.
    QTest::mouseClick(orvanetest::child<QToolButton>(&widget, "resetFilterButton"), Qt::LeftButton);
    QCOMPARE(view->model()->rowCount(), 6);
    // Here the filter works the other way round from the text: the listed ids are hidden. Six
    // cameras less Garden and Parking leave four rows.
    widget.setFilter(tq::NodeIDList{ kGarden, kParking });
    QCOMPARE(view->model()->rowCount(), 4);
    QVERIFY(!view->indexOf(kGarden).isValid());
}

// Edit needs exactly one selected camera, while Remove also works on several. The widget starts
// with two selected to show the difference.
void TestSelectPage::buttonsFollowTheSelection()
{
    TqSelectWidget widget(m_nodes, QStringList(), QStringList{ kGarden, kLobby });
    widget.show();
    auto* edit = orvanetest::child<QPushButton>(&widget, "editButton");
    auto* remove = orvanetest::child<QPushButton>(&widget, "removeButton");
    QVERIFY(!edit->isEnabled());
    QVERIFY(remove->isEnabled());
    QCOMPARE(orvanetest::child<QLabel>(&widget, "countLabel")->text(), QStringLiteral("2 of 6 camera(s) selected."));
    // selectCameras() replaces the selection and does not add to it: two cameras were selected
    // before, and one is left now.
    QCOMPARE(orvanetest::selectCameras(&widget, { kGarden }), 1);
    QVERIFY(edit->isEnabled());
    // Removing takes the cameras out of the list without a question.
    QSignalSpy changed(&widget, SIGNAL(selectionChanged()));
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(!m_nodes->containsNode(kGarden));
    QVERIFY(tq::NodeDB::getDB()->node(kGarden)); // the store keeps it
    // At least one signal is enough. Taking out a row may change the selection in more than one
    // step, so the exact count is left open.
    QVERIFY(changed.count() >= 1);
}

void TestSelectPage::addedCameraIsConnectedAndKeepsTheChoice()
{
    const tq::NodeID added = kWarehouse;
    // Warehouse is taken out of the view only. It stays on the simulated network, so it can be
    // reached again by the address and port typed into the dialog.
    m_nodes->removeNode(added, false);
    TqSelectWidget widget(m_nodes, QStringList(), QStringList());
    widget.show();
    orvanetest::settle();
    // Drops the activations made while the list was opened, so that an entry for the new camera
    // found later can only come from adding it.
    SimJournal::instance().clear();
    orvanetest::ModalAnswerer answerer;
    answerer.typeInto(QStringLiteral("addressLineEdit"), tq::sim::SimNetwork::instance()->camera(added)->address);
    // Fills in the port in code, as it is a spin box and not a text field. This step stands
    // between the address and OK, so both values are in place when the dialog is accepted.
    answerer.answer([](QWidget* modal) {
        auto* port = modal->findChild<QSpinBox*>(QStringLiteral("portSpinBox"));
        if (port)
            port->setValue(tq::sim::SimNetwork::instance()->camera(kWarehouse)->port);
        return true;
    });
    answerer.pressButton(QMessageBox::Ok);
    QTest::mouseClick(orvanetest::child<QPushButton>(&widget, "addButton"), Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QVERIFY(m_nodes->containsNode(added));
    QCOMPARE(widget.selectedNodes(), QStringList{ added });
    QTRY_VERIFY(!SimJournal::instance().entries(QStringLiteral("activate"), added).isEmpty());

    // The user's choice stays: with nothing selected no row is chosen for
    // the user any more.
    auto* view = orvanetest::child<tq::NodesTreeView>(&widget, "nodesTreeView");
    view->clearSelection();
    // Adding another node changes the list while nothing is selected. The list must not take this
    // as a reason to pick a row, neither the new one nor an old one.
    m_nodes->addNode(QStringLiteral("no-such-camera"));
    orvanetest::settle();
    QVERIFY(widget.selectedNodes().isEmpty());
}

// Renames Garden in the list twice, first to blanks only and then to a name with blanks around it.
// The first must leave the stored name alone, the second is stored trimmed, as "Back Yard".
void TestSelectPage::blankNameIsRefused()
{
    TqSelectWidget widget(m_nodes, QStringList(), QStringList{ kGarden });
    widget.show();
    // The editor in the row takes its text from the keyboard and so needs the focus, which it gets
    // only in the active window.
    QApplication::setActiveWindow(&widget);
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    auto* view = orvanetest::child<tq::NodesTreeView>(&widget, "nodesTreeView");
    const QString before = tq::NodeDB::getDB()->node(kGarden)->name();
    for (const QString& typed : { QStringLiteral("   "), QStringLiteral("  Back Yard ") }) {
        // Looked up anew in each pass, because a rename can move the row in a list that is sorted
        // by name.
        const QModelIndex row = view->indexOf(kGarden);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(row).center());
        auto* editor = view->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->text(), tq::NodeDB::getDB()->node(kGarden)->name());
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view deletes its editor later, not on Return itself. Without the wait, the next pass
        // could find the old editor and type into that.
        QTRY_VERIFY(!view->viewport()->findChild<QLineEdit*>());
        if (typed.trimmed().isEmpty())
            QCOMPARE(tq::NodeDB::getDB()->node(kGarden)->name(), before);
    }
    QCOMPARE(tq::NodeDB::getDB()->node(kGarden)->name(), QStringLiteral("Back Yard"));
}

void TestSelectPage::authenticateStoresTheLogin()
{
    // Only the camera's password changes; the store keeps the old one, so the first activation is
    // refused.
    tq::sim::SimNetwork::instance()->camera(kGarden)->password = QStringLiteral("owners-secret");
    orvanetest::ModalAnswerer answerer;
    // The camera's edit, offered at once for the refused login, turned
    // down: the list's own action still asks for the login.
    answerer.reject(QStringLiteral("Camera"));
    TqSelectWidget widget(m_nodes, QStringList(), QStringList{ kGarden });
    widget.show();
    QTRY_COMPARE(nodeState(kGarden), int(tq::eNodeStateAuthenticationRequired));
    // The refused login's dialog has to be done with before further steps are queued, or it would
    // use up the steps meant for the login dialog.
    QVERIFY(answerer.waitDone());
    auto* authenticate = orvanetest::child<QAction>(&widget, "authenticateAction");
    QVERIFY(authenticate->isEnabled());
    // An empty user name is refused; the dialog stays.
    answerer.typeInto(QStringLiteral("userLineEdit"), QString());
    answerer.pressButton(QMessageBox::Ok);
    answerer.typeInto(QStringLiteral("userLineEdit"), QStringLiteral("admin"));
    answerer.typeInto(QStringLiteral("passwordLineEdit"), QStringLiteral("owners-secret"));
    answerer.pressButton(QMessageBox::Ok);
    authenticate->trigger();
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    const auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(kGarden));
    QCOMPARE(entry->password(), QStringLiteral("owners-secret"));
    // The new login reaches the list, which connects again.
    QTRY_COMPARE(nodeState(kGarden), int(tq::eNodeStateReachable));
}

// A selected camera that refuses its login (its password was changed
// behind the program's back) gets its edit at once: given the login there,
// it is reached with it; turned down, it is not offered again. The login
// is never written to the log.
void TestSelectPage::refusedLoginOffersTheEditAtOnce_data()
{
    QTest::addColumn<bool>("given");
    QTest::newRow("login given") << true;
    QTest::newRow("turned down") << false;
}

void TestSelectPage::refusedLoginOffersTheEditAtOnce()
{
    QFETCH(bool, given);
    const QString secret = QStringLiteral("changed-behind-our-back");
    const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(kGarden);
    camera->password = secret;
    // Set up before the widget, so that the lines logged during the first, refused activation are
    // searched for the password as well.
    orvanetest::LogCapture log(1);
    orvanetest::ModalAnswerer answerer;
    if (given) {
        answerer.typeInto(QStringLiteral("userLineEdit"), camera->user, QStringLiteral("Camera"));
        answerer.typeInto(QStringLiteral("passwordLineEdit"), secret, QStringLiteral("Camera"));
        answerer.pressButton(QMessageBox::Ok, QStringLiteral("Camera"));
    } else {
        answerer.reject(QStringLiteral("Camera"));
    }
    // The answers are already queued at this point, because the dialog opens by itself as soon as
    // the selected camera has refused the login.
    TqSelectWidget widget(m_nodes, QStringList(), QStringList{ kGarden });
    widget.show();
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());

    if (given) {
        QTRY_COMPARE(nodeState(kGarden), int(tq::eNodeStateReachable));
        const auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(kGarden));
        QCOMPARE(entry->password(), secret);
    } else {
        QCOMPARE(nodeState(kGarden), int(tq::eNodeStateAuthenticationRequired));
        // Connected again, the camera refuses again; its edit is not
        // offered again.
        const int activations = SimJournal::instance().entries(QStringLiteral("activate"), kGarden).size();
        widget.activateNode(kGarden);
        QTRY_VERIFY(SimJournal::instance().entries(QStringLiteral("activate"), kGarden).size() > activations);
        QTRY_VERIFY(widget.activationsInProgress().isEmpty());
        // Gives a dialog that should not come the time to come. With no steps queued it would show
        // up in unexpected().
        orvanetest::settle();
        QCOMPARE(answerer.unexpected(), QStringList());
    }
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(secret), qPrintable(line));
}

// ---- The page ------------------------------------------------------------------

void TestSelectPage::limitAndSubtitle()
{
    // More new cameras than may be added: the box comes while the page is made.
    orvanetest::ModalAnswerer answerer;
    // Two answers for two boxes: the first is used up while the wizard is made, the second stays
    // pending until the fourth camera is selected further down.
    answerer.pressButton(QMessageBox::Ok);
    answerer.pressButton(QMessageBox::Ok);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(3, { kGarden, kLobby, kParking, kSideDoor });
    QCOMPARE(wizard->currentPage()->subTitle(),
             QStringLiteral("Please select up to 3 additional cameras to monitor and configure with "
                            "<b><font color=\"#1F3F93\">Orvane</font></b>."));
    // One step left shows that the box came exactly once for the four new cameras. Its text names
    // 16 as the limit, while the subtitle names the 3 given to this wizard.
    QCOMPARE(answerer.pending(), 1);
    QCOMPARE(answerer.answered().first(),
             QStringLiteral("Orvane | Sorry!<br>You can only use up to 16 cameras in Orvane."));
    QVERIFY(!wizard->button(QWizard::NextButton)->isEnabled());
    // Three are fine; a fourth brings the box again.
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { kGarden, kLobby, kParking }), 3);
    QVERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { kGarden, kLobby, kParking, kEntrance }), 4);
    QVERIFY(answerer.waitDone());
    QVERIFY(!wizard->button(QWizard::NextButton)->isEnabled());
    // With nothing to select the first run cannot go on.
    m_nodes->setNodeIdList(tq::NodeIDList());
    std::unique_ptr<TqWizardWidget> first = makeWizard(16);
    QCOMPARE(first->currentPage()->subTitle(),
             QStringLiteral("Please select up to 16 cameras to monitor and configure with "
                            "<b><font color=\"#1F3F93\">Orvane</font></b>."));
    QVERIFY(!first->button(QWizard::NextButton)->isEnabled());
    QCOMPARE(orvanetest::child<QLabel>(first.get(), "countLabel")->text(), QStringLiteral("No cameras found!"));
    QVERIFY(orvanetest::child<tq::NodeWidget>(first.get(), "previewWidget")->getNodeID().isEmpty());
}

// All three rows have Alt held down; they differ only in how Next is pressed. The modifier alone
// is therefore not enough to tell whether the user wants to skip.
void TestSelectPage::altSkipsTheCameraWork_data()
{
    QTest::addColumn<orvanetest::AltNext>("how");
    QTest::addColumn<bool>("skips");
    QTest::newRow("click with Alt") << orvanetest::AltNext::Click << true;
    QTest::newRow("Return with Alt on Next") << orvanetest::AltNext::Return << true;
    // The Alt of Next's own accelerator is no choice to skip.
    QTest::newRow("Alt+N asks and captures") << orvanetest::AltNext::Accelerator << false;
}

void TestSelectPage::altSkipsTheCameraWork()
{
    QFETCH(orvanetest::AltNext, how);
    QFETCH(bool, skips);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { kGarden }), 1);
    orvanetest::ModalAnswerer answerer;
    // Only the row that does not skip expects the question. In the others no step is queued, so a
    // box that came all the same would be listed as unexpected.
    if (!skips)
        answerer.pressButton(QMessageBox::Ok);
    m_keyboard->setModifiers(Qt::AltModifier);
    orvanetest::pressNextWithAlt(*wizard, how);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eResetPage));
    QCOMPARE(backups(), skips ? QStringList() : QStringList{ kGarden });
    // A skipped capture must not be noted as done: the list of backed-up cameras stays empty
    // although the wizard went on.
    QCOMPARE(wizard->data()->backedUpNodes, skips ? QStringList() : QStringList{ kGarden });
    QVERIFY(!list(*wizard)->isActive());
}

void TestSelectPage::questionNamesAllCapturesTheMissing()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    // Pretends that Garden was captured before. The question still has to name both cameras, but
    // only Lobby may be backed up, and it is added behind Garden in the list.
    wizard->data()->backedUpNodes = QStringList{ kGarden };
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { kGarden, kLobby }), 2);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QVERIFY(answerer.waitDone());
    const QString question = answerer.answered().first();
    QVERIFY2(question.startsWith(QStringLiteral(
                 "Orvane | Do you really want to manage the following Velmora IP camera(s)?<br>")),
             qPrintable(question));
    QVERIFY(question.contains(tq::NodeDB::getDB()->node(kGarden)->name()));
    QVERIFY(question.contains(tq::NodeDB::getDB()->node(kLobby)->name()));
    QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eResetPage));
    QCOMPARE(backups(), QStringList{ kLobby });
    QCOMPARE(SimJournal::instance().details(QStringLiteral("backup")), QStringList{ "point=2;name=Capture" });
    QCOMPARE(wizard->data()->backedUpNodes, (QStringList{ kGarden, kLobby }));

    // Back on page 1 and on again: nothing is asked or captured twice.
    orvanetest::pressWizardButton(*wizard, QWizard::BackButton);
    QVERIFY(list(*wizard)->isActive());
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eResetPage));
    QCOMPARE(backups(), QStringList{ kLobby });
}

void TestSelectPage::selectionFrozenWhileCapturing()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { kGarden }), 1);
    // The connection to Garden has to be finished before holding starts. Otherwise its activation
    // would be held too, and not the capture alone.
    orvanetest::settle();
    SimDispatcher::instance()->setHolding(true);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QVERIFY(answerer.waitDone());
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eSelectPage));
    QVERIFY(!list(*wizard)->isActive());
    // The user tries to add a camera while the capture runs.
    QVERIFY(!tree(*wizard)->isEnabled());
    // A Ctrl+click on Lobby would add it to the selection in a list that is enabled. The selection
    // must still be Garden alone, the camera being captured.
    const QRect lobby = tree(*wizard)->visualRect(tree(*wizard)->indexOf(kLobby));
    QTest::mouseClick(tree(*wizard)->viewport(), Qt::LeftButton, Qt::ControlModifier, lobby.center());
    QCOMPARE(wizard->selectedNodes(), QStringList{ kGarden });
    // Next, also with Alt, waits for the capture: no second question.
    for (Qt::KeyboardModifiers held : { Qt::NoModifier, Qt::AltModifier }) {
        m_keyboard->setModifiers(held);
        orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
        QCOMPARE(wizard->currentId(), int(TqWizardWidget::eSelectPage));
    }
    m_keyboard->setModifiers(Qt::NoModifier);
    QCOMPARE(answerer.answered().size(), 1);
    QVERIFY(answerer.unexpected().isEmpty());

    // Holding is switched off before the release, so that any work that follows the capture is not
    // held in its turn.
    SimDispatcher::instance()->setHolding(false);
    SimDispatcher::instance()->releaseAll();
    QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eResetPage));
    QCOMPARE(wizard->data()->backedUpNodes, QStringList{ kGarden });
}

void TestSelectPage::failedCapture_data()
{
    // The answer is an int because the third row is no button but the Return key. It has to have
    // the same effect as Cancel, the default button of the box.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goOn");
    QTest::newRow("OK: on without the backup") << int(QMessageBox::Ok) << true;
    QTest::newRow("Cancel: stays, the next Next captures the missing one") << int(QMessageBox::Cancel) << false;
    QTest::newRow("Return: Cancel, stays") << orvanetest::ModalAnswerer::kReturnKey << false;
}

void TestSelectPage::failedCapture()
{
    QFETCH(int, answer);
    QFETCH(bool, goOn);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { kGarden, kLobby }), 2);
    // Only the next backup of Lobby fails. Garden's succeeds in the same run, and the second try
    // further down finds Lobby working again.
    SimDispatcher::instance()->failNext(kLobby, SimDispatcher::eBackup);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    QString informative;
    QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
    Qt::WindowModality modality = Qt::NonModal;
    // Looks at the warning while it is open and stores what is checked later. The variables are
    // captured by reference, so they have to live until waitDone() has returned. A modal that is
    // not a message box gives false.
    answerer.answer([&informative, &byDefault, &modality](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        informative = box->informativeText();
        byDefault = box->standardButton(box->defaultButton());
        modality = box->windowModality();
        return true;
    });
    // Answers the warning that the step before has looked at. The order matters, as the box is
    // gone once it has its answer.
    answerer.answerWith(answer);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(informative,
             QStringLiteral("Orvane will not be able to restore their configuration when they are removed."));
    QCOMPARE(byDefault, QMessageBox::Cancel);
    QCOMPARE(modality, Qt::WindowModal);
    // Index 0 is the question whether to manage the cameras, index 1 the warning about the failed
    // capture.
    const QString warning = answerer.answered().at(1);
    QVERIFY2(warning.startsWith(QStringLiteral("Orvane | The current configuration of the following Velmora IP "
                                               "camera(s) could not be captured!<br>")),
             qPrintable(warning));
    QVERIFY(warning.contains(tq::NodeDB::getDB()->node(kLobby)->name()));
    QVERIFY(!warning.contains(tq::NodeDB::getDB()->node(kGarden)->name()));
    QVERIFY(warning.endsWith(QStringLiteral("Continue anyway?")));
    // The camera that was captured is kept whatever the answer to the warning is. That is why a
    // later Next has only Lobby left to do.
    QCOMPARE(wizard->data()->backedUpNodes, QStringList{ kGarden });
    if (goOn) {
        QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eResetPage));
        return;
    }
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eSelectPage));
    QVERIFY(list(*wizard)->isActive());
    QVERIFY(tree(*wizard)->isEnabled());
    // Clears the first run's entries, so that backups() shows only what the second try captures:
    // Lobby, and not Garden again.
    SimJournal::instance().clear();
    QVERIFY(orvanetest::passSelectionPage(*wizard));
    QCOMPARE(backups(), QStringList{ kLobby });
    QCOMPARE(wizard->data()->backedUpNodes, (QStringList{ kGarden, kLobby }));
}

// The network of Lobby has to be configured before its backup. Next starts with that and neither
// changes the page nor captures anything; the question and the capture of both cameras follow
// without another press.
void TestSelectPage::networkFirstThenQuestionThenOn()
{
    tq::sim::SimNetwork::instance()->camera(kLobby)->nodeState = tq::eNodeStateInvalidNetwork;
    QVERIFY(tq::NodeDB::getDB()->refreshNode(kLobby));
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { kGarden, kLobby }), 2);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    // The network first; the question comes by itself.
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eSelectPage));
    QVERIFY(backups().isEmpty());
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eResetPage));
    QCOMPARE(nodeState(kLobby), int(tq::eNodeStateReachable));
    QCOMPARE(backups(), (QStringList{ kGarden, kLobby }));
}

// The action is visible as soon as one selected camera needs its network configured, not only when
// all do. Started from there, the work covers the whole selection: Garden is captured too, though
// its network was fine.
void TestSelectPage::networkFromTheContextMenu()
{
    tq::sim::SimNetwork::instance()->camera(kLobby)->nodeState = tq::eNodeStateInvalidNetwork;
    QVERIFY(tq::NodeDB::getDB()->refreshNode(kLobby));
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    auto* configure = orvanetest::child<QAction>(wizard.get(), "configureNetworkAction");
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { kGarden }), 1);
    QVERIFY(!configure->isVisible());
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { kGarden, kLobby }), 2);
    QVERIFY(configure->isVisible());
    // Configured from the menu, the page ends as after Next.
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    configure->trigger();
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eResetPage));
    QCOMPARE(nodeState(kLobby), int(tq::eNodeStateReachable));
    QCOMPARE(backups(), (QStringList{ kGarden, kLobby }));
}

void TestSelectPage::nothingCapturedListGoesOn()
{
    // A camera that cannot be configured now: nothing is captured.
    tq::sim::SimNetwork::instance()->camera(kGarden)->firmware = tq::VersionNumber(3, 8, 9, 0);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { kGarden }), 1);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QVERIFY(answerer.waitDone());
    orvanetest::settle();
    QCOMPARE(answerer.unexpected(), QStringList());
    // A box (not modal) names the camera that cannot be configured.
    QStringList informed;
    // The box is not modal, so it is not left to the ModalAnswerer but looked for among the
    // top-level windows by its object name. It is closed here so that it does not stay open beyond
    // this test.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && box->objectName() == QLatin1String("coreManagerMessage")) {
            informed << box->text();
            box->close();
        }
    }
    QCOMPARE(informed.size(), 1);
    QVERIFY2(informed.first().contains(tq::NodeDB::getDB()->node(kGarden)->name()), qPrintable(informed.first()));
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eSelectPage));
    QVERIFY(backups().isEmpty());
    // With nothing captured the page has to be usable again. The list and tree were frozen for the
    // capture, and without this the user could not choose another camera.
    QVERIFY(list(*wizard)->isActive());
    QVERIFY(tree(*wizard)->isEnabled());
}

// Saves pictures of the page and its boxes for people to look at. It compares no pixels; it fails
// only when a picture cannot be saved or a box does not come as queued.
void TestSelectPage::screenshots()
{
    QVERIFY(QDir().mkpath(kShots));
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(16, { kGarden });
    orvanetest::settle();
    QTest::qWait(300);
    QVERIFY(wizard->grab().save(kShots + QStringLiteral("/page1.png")));
    orvanetest::ModalAnswerer answerer;
    // Each box takes two steps: one saves the picture while it is open, the next one closes it.
    answerer.answer([](QWidget* modal) { return modal->grab().save(kShots + QStringLiteral("/limitbox.png")); });
    answerer.pressButton(QMessageBox::Ok);
    // One camera allowed and two new ones bring the limit box while this wizard is made, so its
    // steps are queued before. The first wizard stays open beside it and is used again below.
    std::unique_ptr<TqWizardWidget> adding = makeWizard(1, { kGarden, kLobby });
    QVERIFY(answerer.waitDone());
    // The failing backup is what brings the second box after Next: confirm.png shows the question
    // before the capture, question.png the warning after it. Cancel then keeps the wizard on its
    // page.
    SimDispatcher::instance()->failNext(kGarden, SimDispatcher::eBackup);
    answerer.answer([](QWidget* modal) { return modal->grab().save(kShots + QStringLiteral("/confirm.png")); });
    answerer.pressButton(QMessageBox::Ok);
    answerer.answer([](QWidget* modal) { return modal->grab().save(kShots + QStringLiteral("/question.png")); });
    answerer.pressButton(QMessageBox::Cancel);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QVERIFY(answerer.waitDone());
}

ORVANE_TEST_MAIN(TestSelectPage)
#include "tst_selectpage.moc"
