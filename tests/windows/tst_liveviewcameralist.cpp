/*
 * Drives a LiveViewCameraList over fakes of the window's roles and checks what it asks for and
 * what it changes. init() builds the fakes and the list and connects the list's signals to lambdas
 * that write each emission as text, such as reloadNode(C,true), into the fakes' call journal. A
 * test then alters the shared state directly, calls one method of the list and compares the
 * journal, filtered by call name, or the state itself with the expected values. Settings and
 * device store are reached through shared accessors and outlast a test, so init() empties both
 * each time.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "devicedriverkit/ConfigSession.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "options/TqNodeInfoDialog.h"
#include "support/CallJournal.h"
#include "support/FakeLiveViewRoles.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"
#include "support/ModalAnswerer.h"
#include "windows/LiveViewCameraList.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

#include <boost/make_shared.hpp>

#include <memory>

using orvanetest::callsNamed;

namespace {

// An empty text has to give an empty list, because QString::split() turns an empty string into a
// list holding one empty string. The data rows rely on this: a cell left as "" means no cameras,
// while "A C D" gives three ids.
tq::NodeIDList split(const QString& text)
{
    return text.isEmpty() ? tq::NodeIDList() : text.split(' ');
}

// A camera of the device store at an address.
void insertCamera(const tq::NodeID& id, const QString& address, quint16 port)
{
    auto node = boost::make_shared<tq::IPDeviceNode>(id);
    node->setName(QStringLiteral("Camera %1").arg(id));
    node->setHostAddress(address);
    node->setPort(port);
    // On failure QVERIFY records it and leaves just this helper. The calling test goes on, so its
    // later checks can fail as a consequence.
    QVERIFY(tq::NodeDB::getDB()->insertNode(node));
}

using Roles = orvanetest::FakeLiveViewRoles;

} // namespace

// The camera list over fakes of the window's roles: how the window follows the
// device store and the used-cameras view, what adding does in the Camera
// Overview, and that the restore's report of cameras gone only changes the
// stored lists.
class TestLiveViewCameraList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nodeInserted_data();
    void nodeInserted();
    void nodeUpdated_data();
    void nodeUpdated();
    void connectionDataChanged_data();
    void connectionDataChanged();
    void connectionDataChangedRefillsInformation();
    void addInCameraOverview_data();
    void addInCameraOverview();
    void nodesGoneChangesOnlyStoredLists();
    void restoreChosen_data();
    void restoreChosen();

private:
    // Default View A B C D, Mini Viewer A, used cameras A B C D E F; main
    // camera A.
    void setLists();

    // Declared before m_list and therefore destroyed after it, since the list is constructed from
    // parts of these fakes.
    std::unique_ptr<Roles> m_roles;
    std::unique_ptr<LiveViewCameraList> m_list;
};

// Runs before every data row, not once per test function, so rows cannot influence each other
// through settings, store or journal. A signal that has no connection here leaves no journal
// entry, and a test expecting it would fail.
void TestLiveViewCameraList::init()
{
    tq::ApplSettings().clear();
    tq::NodeDB::getDB()->clear();
    m_roles.reset(new Roles);
    // One shell fake and one sessions fake each fill two constructor parameters, so calls made
    // through either role land in the same journal.
    m_list.reset(new LiveViewCameraList(m_roles->shared, m_roles->shell, m_roles->shell, m_roles->views,
                                        m_roles->sessions, m_roles->sessions, m_roles->actions));
    // What the family asks of the other families (the window connects
    // them), in the journal under the work's name.
    orvanetest::CallJournal& journal = m_roles->journal;
    // Turns a bool into the text the expected strings use, as in reloadNode(true). The lambdas
    // copy this pointer because they run after init() has returned; the journal they hold by
    // reference lives in m_roles.
    const auto flag = &orvanetest::CallJournal::flag;
    QObject::connect(m_list.get(), &LiveViewCameraList::streamSettingsWanted,
                     [&journal] { journal.record("setStreamSettings", {}); });
    QObject::connect(m_list.get(), &LiveViewCameraList::viewReloadWanted,
                     [&journal, flag](bool all) { journal.record("reloadNode", { flag(all) }); });
    // Shares the name reloadNode with viewReloadWanted above. The arguments tell the two apart in
    // the journal: reloadNode(true) concerns the whole view, reloadNode(C,true) the single camera
    // C.
    QObject::connect(m_list.get(), &LiveViewCameraList::nodeReloadWanted,
                     [&journal, flag](const tq::NodeID& id, bool restart) {
                         journal.record("reloadNode", { id, flag(restart) });
                     });
    QObject::connect(m_list.get(), &LiveViewCameraList::layoutSwitchWanted,
                     [&journal, flag](const QString& name, bool orga) {
                         journal.record("switchLayout", { name, flag(orga) });
                     });
    QObject::connect(m_list.get(), &LiveViewCameraList::versionsChanged,
                     [&journal] { journal.record("nodesForUpdate", {}); });
    QObject::connect(m_list.get(), &LiveViewCameraList::nodeLabelsWanted,
                     [&journal](const tq::NodeID& id) { journal.record("updateNodeLabels", { id }); });
    QObject::connect(m_list.get(), &LiveViewCameraList::mainNodeWanted,
                     [&journal, flag](const tq::NodeID& id, bool retrieve, bool reload) {
                         journal.record("setMainNode", { id, flag(retrieve), flag(reload) });
                     });
    QObject::connect(m_list.get(), &LiveViewCameraList::viewingWanted, [&journal, flag](bool extraImages, bool start) {
        journal.record("startViewing", { flag(extraImages), flag(start) });
    });
    QObject::connect(m_list.get(), &LiveViewCameraList::overviewFillWanted,
                     [&journal] { journal.record("fillCameraOverview", {}); });
    QObject::connect(m_list.get(), &LiveViewCameraList::overviewArrangeWanted,
                     [&journal](int size) { journal.record("arrangeCameraOverview", { QString::number(size) }); });
    QObject::connect(m_list.get(), &LiveViewCameraList::onScreenClearWanted,
                     [&journal, flag](bool texts, bool progress) {
                         journal.record("clearOnScreenDisplay", { flag(texts), flag(progress) });
                     });
    setLists();
}

void TestLiveViewCameraList::cleanup()
{
    // The list goes first: it was built from the fakes, and the lambdas connected to it refer to
    // the journal inside m_roles. A signal emitted after the fakes were gone would write to freed
    // memory.
    m_list.reset();
    m_roles.reset();
}

void TestLiveViewCameraList::setLists()
{
    // The state is changed in place through the reference. The lists are chosen so that every case
    // has a camera: A is the main camera and in all three views, B to D are small images of the
    // Default View, E and F are in use but appear in the Camera Overview alone.
    LiveViewShared::State& state = m_roles->shared.state();
    state.views[LiveViewShared::eDefaultView].nodes = split("A B C D");
    state.views[LiveViewShared::eMiniViewer].nodes = split("A");
    state.views[LiveViewShared::eCameraOverview].nodes = split("A B C D E F");
    state.mainNode = QStringLiteral("A");
}

// Action 86 blinks while the device store knows more cameras than are in
// use, and only in the Default View.
void TestLiveViewCameraList::nodeInserted_data()
{
    // Six cameras are in use from setLists(). With 7 known one is left to add and the action
    // blinks; with 6 known nothing is left. The last two rows keep 7 known, so that just the
    // current view can be what stops the blinking.
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("known");
    QTest::addColumn<bool>("blinks");

    QTest::newRow("Default View, one more known") << int(LiveViewShared::eDefaultView) << 7 << true;
    QTest::newRow("Default View, all known in use") << int(LiveViewShared::eDefaultView) << 6 << false;
    QTest::newRow("Mini Viewer") << int(LiveViewShared::eMiniViewer) << 7 << false;
    QTest::newRow("Camera Overview") << int(LiveViewShared::eCameraOverview) << 7 << false;
}

void TestLiveViewCameraList::nodeInserted()
{
    QFETCH(int, view);
    QFETCH(int, known);
    QFETCH(bool, blinks);

    tq::NodeViewPtr all(new tq::NodeView(QStringLiteral("Nodes")));
    // mid(0, known) takes the first ids: 7 gives A to G, 6 gives A to F, which are exactly the
    // cameras in use.
    all->setNodeIdList(split("A B C D E F G").mid(0, known));
    m_roles->views.setAllNodesView(all);
    m_roles->shared.state().currentView = view;
    // Reports the last known camera as the new one, G for 7 known and F for 6, after the view of
    // all cameras already contains it.
    m_list->nodeInserted(all->nodeId(known - 1));
    const QStringList expected = blinks ? QStringList{ QStringLiteral("startAnimatingAction(%1)")
                                                           .arg(tq::kActionAddNodes) }
                                        : QStringList();
    // When nothing should blink the expected list is empty, so a call with any argument at all
    // fails the row.
    QCOMPARE(callsNamed(m_roles->journal.calls(), { "startAnimatingAction" }), expected);
}

// An update of the main camera's entry: the same address refreshes the
// captions, another one builds the current view anew.
void TestLiveViewCameraList::nodeUpdated_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("seenAt");
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("expected");

    // The %1 stays open until a row fills in the name of its current view; false is the signal's
    // second argument, the organisation flag.
    const QString rebuilt = QStringLiteral("switchLayout(%1,false)");
    QTest::newRow("address unchanged") << "A"
                                       << "192.168.0.10:80" << int(LiveViewShared::eDefaultView)
                                       << QStringList{ "updateNodeLabels(A)" };
    QTest::newRow("other address") << "A"
                                   << "192.168.0.99:80" << int(LiveViewShared::eDefaultView)
                                   << QStringList{ rebuilt.arg(LiveViewShared::sViewNames[0]) };
    QTest::newRow("other port, Mini Viewer") << "A"
                                             << "192.168.0.10:8080" << int(LiveViewShared::eMiniViewer)
                                             << QStringList{ rebuilt.arg(LiveViewShared::sViewNames[1]) };
    QTest::newRow("not the main camera") << "B"
                                         << "192.168.0.99:80" << int(LiveViewShared::eDefaultView) << QStringList();
    // An empty seenAt also tells the test to leave the device store empty, so the list finds no
    // entry for A.
    QTest::newRow("unknown to the device store") << "A"
                                                 << "" << int(LiveViewShared::eDefaultView) << QStringList();
}

void TestLiveViewCameraList::nodeUpdated()
{
    QFETCH(QString, id);
    QFETCH(QString, seenAt);
    QFETCH(int, view);
    QFETCH(QStringList, expected);

    if (!seenAt.isEmpty()) {
        insertCamera(QStringLiteral("A"), QStringLiteral("192.168.0.10"), 80);
        insertCamera(QStringLiteral("B"), QStringLiteral("192.168.0.11"), 80);
    }
    // Has to be set before nodeUpdated(), which decides between the labels and a new layout by
    // this address.
    m_roles->sessions.setNodeHostAndPort(id, seenAt);
    m_roles->shared.state().currentView = view;
    m_list->nodeUpdated(id);
    // Both names are in the filter, so a row also fails when the labels are refreshed in addition
    // to a rebuild, or the other way round.
    QCOMPARE(callsNamed(m_roles->journal.calls(), { "updateNodeLabels", "switchLayout" }), expected);
}

// A camera's address or login changed: its streams and session start
// again where the current view shows it.
void TestLiveViewCameraList::connectionDataChanged_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("orga");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    // Builds the expected sequence for a camera that is shown: the stream settings, then the
    // reload if there is one, then observing with a restart. For C with reloadNode(C,true) that
    // makes three entries, for A in the Mini Viewer two.
    auto calls = [](const QString& id, const QString& reload) {
        QStringList calls{ "setStreamSettings()" };
        if (!reload.isEmpty())
            calls << reload;
        return calls << QStringLiteral("observeNodes(%1,true)").arg(id);
    };
    // The main camera reloads the whole view, hence the form with one argument; the small image in
    // the next row reloads just itself.
    QTest::newRow("Default View, main camera") << int(LiveViewShared::eDefaultView) << false << "A"
                                               << calls("A", "reloadNode(true)");
    QTest::newRow("Default View, small image") << int(LiveViewShared::eDefaultView) << false << "C"
                                               << calls("C", "reloadNode(C,true)");
    // E is in use but not among A B C D, so not even the stream settings are set again.
    QTest::newRow("Default View, not shown") << int(LiveViewShared::eDefaultView) << false << "E" << none;
    QTest::newRow("Mini Viewer") << int(LiveViewShared::eMiniViewer) << false << "A" << calls("A", QString());
    QTest::newRow("organisation, used camera") << int(LiveViewShared::eCameraOverview) << true << "E"
                                               << calls("E", "reloadNode(E,true)");
    // The row's name means a camera of the Default View list, not state.mainNode, which is A. B is
    // in that list and gets reloaded, while E in the next row is not and just has its settings and
    // observing renewed.
    QTest::newRow("overview, main camera") << int(LiveViewShared::eCameraOverview) << false << "B"
                                           << calls("B", "reloadNode(B,true)");
    QTest::newRow("overview, used camera only") << int(LiveViewShared::eCameraOverview) << false << "E"
                                                << calls("E", QString());
}

void TestLiveViewCameraList::connectionDataChanged()
{
    QFETCH(int, view);
    QFETCH(bool, orga);
    QFETCH(QString, id);
    QFETCH(QStringList, expected);

    LiveViewShared::State& state = m_roles->shared.state();
    state.currentView = view;
    state.orgaMode = orga;
    // The fake does not work out the shown cameras from the state, so they are set here to match
    // the lists of setLists() for the view under test.
    if (view == LiveViewShared::eDefaultView)
        m_roles->views.setShownNodes(split("A B C D"));
    else if (view == LiveViewShared::eMiniViewer)
        m_roles->views.setShownNodes(split("A"));
    else
        m_roles->views.setShownNodes(split("A B C D E F"));
    m_list->connectionDataChanged(id);
    // The lists are compared in order, so this also fixes the sequence: settings first, then the
    // reload, and observing last.
    QCOMPARE(callsNamed(m_roles->journal.calls(), { "setStreamSettings", "reloadNode", "observeNodes" }), expected);
}

void TestLiveViewCameraList::connectionDataChangedRefillsInformation()
{
    // Two information dialogs are open and both cameras get a new address in the device store, but
    // the list is told about C alone. C's dialog has to show the new address and D's the old one,
    // which shows that the refill is aimed at one camera and does not come from the store change
    // itself.
    insertCamera(QStringLiteral("C"), QStringLiteral("192.168.0.12"), 80);
    insertCamera(QStringLiteral("D"), QStringLiteral("192.168.0.13"), 80);
    // Sessions that have read nothing: the dialogs show the device store.
    QPointer<TqNodeInfoDialog> shown = TqNodeInfoDialog::showDialog(
        QStringLiteral("C"), boost::make_shared<tq::ConfigSession>(QStringLiteral("C")), {}, nullptr);
    QPointer<TqNodeInfoDialog> other = TqNodeInfoDialog::showDialog(
        QStringLiteral("D"), boost::make_shared<tq::ConfigSession>(QStringLiteral("D")), {}, nullptr);
    for (const char* id : { "C", "D" }) {
        tq::NodeDB* db = tq::NodeDB::getDB();
        // The entry to change comes from beginUpdateNode() and goes back through endUpdateNode();
        // the two calls belong together.
        const auto node = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->beginUpdateNode(QLatin1String(id)));
        node->setHostAddress(QStringLiteral("10.0.0.1"));
        db->endUpdateNode(node);
    }
    m_roles->views.setShownNodes(split("A B C D"));
    m_list->connectionDataChanged(QStringLiteral("C"));
    QCOMPARE(shown->findChild<QLabel*>(QStringLiteral("cameraAddress"))->text(), QStringLiteral("10.0.0.1"));
    QCOMPARE(other->findChild<QLabel*>(QStringLiteral("cameraAddress"))->text(), QStringLiteral("192.168.0.13"));
    // Both dialogs were created without a parent, so nothing else deletes them. If one is already
    // gone its QPointer is null and delete does nothing.
    delete shown.data();
    delete other.data();
}

// Added in the Camera Overview: each used camera's box is checked exactly
// when it is a Default View camera, and the overview is laid out for the
// window's size (8 when maximised or full screen).
void TestLiveViewCameraList::addInCameraOverview_data()
{
    QTest::addColumn<int>("windowState");
    QTest::addColumn<int>("arrangedFor");

    // The 3 is the layoutSize the test puts into the state; the other two rows expect 8 in spite
    // of it.
    QTest::newRow("normal window") << int(Qt::WindowNoState) << 3;
    QTest::newRow("maximised") << int(Qt::WindowMaximized) << 8;
    QTest::newRow("full screen") << int(Qt::WindowFullScreen) << 8;
}

void TestLiveViewCameraList::addInCameraOverview()
{
    QFETCH(int, windowState);
    QFETCH(int, arrangedFor);

    LiveViewShared::State& state = m_roles->shared.state();
    state.currentView = LiveViewShared::eCameraOverview;
    state.layoutSize = 3;
    state.views[LiveViewShared::eDefaultView].nodes = split("A C");
    state.views[LiveViewShared::eCameraOverview].nodes = split("A B C");
    QList<QCheckBox*> boxes;
    // There are more boxes than cameras, so the check further down can include one that belongs to
    // no camera. The window widget is their parent and deletes them.
    for (int i = 0; i < 16; ++i) {
        boxes << new QCheckBox(m_roles->shell.windowWidget());
        state.views[LiveViewShared::eCameraOverview].secondList << boxes.last();
    }
    // Box 2 stands for C before the change and for B after it, so it must go from checked to
    // unchecked. Checking it first makes this a real change, and the spy is then cleared of that
    // first toggle.
    QSignalSpy toggled(boxes.at(2), &QCheckBox::toggled);
    boxes.at(2)->setChecked(true); // C, before the change
    toggled.clear();
    m_roles->shell.windowWidget()->setWindowState(Qt::WindowStates(windowState));

    m_list->addNewNodes(split("N"));

    // The new camera goes to the front, which moves each older camera one box further.
    QCOMPARE(state.views[LiveViewShared::eCameraOverview].nodes, split("N A B C"));
    QList<bool> checked;
    for (int i = 0; i < 5; ++i)
        checked << boxes.at(i)->isChecked();
    // Boxes 0 to 4 now stand for N, A, B, C and no camera. N, A and C are checked, B is in use but
    // not in the Default View, and the spare box stays unchecked.
    QCOMPARE(checked, (QList<bool>{ true, true, false, true, false }));
    // The boxes are set without emitting toggled; otherwise filling them would look like a click
    // by the user to whatever listens.
    QCOMPARE(toggled.count(), 0);
    // setMainNode is in the filter although no entry is expected, so the row fails if adding a
    // camera here switches the main camera.
    QCOMPARE(callsNamed(m_roles->journal.calls(),
                        { "fillCameraOverview", "arrangeCameraOverview", "startViewing", "setMainNode" }),
             (QStringList{ "fillCameraOverview()", QStringLiteral("arrangeCameraOverview(%1)").arg(arrangedFor),
                           "startViewing(true,true)" }));
}

// The restore reports cameras gone: the stored lists lose them for the
// next start; the lists the window shows stay.
void TestLiveViewCameraList::nodesGoneChangesOnlyStoredLists()
{
    // B is stored twice and must lose both entries, giving A C D. The X reported along with it is
    // in no list and must not disturb anything.
    m_roles->shell.setStoredNodeArray(tq::kArrayUsedNodes, split("A B C B D"));
    m_roles->shell.setStoredNodeArray(tq::kArrayMainNodes, split("B A"));
    // A copy, not a reference, so that the comparison below is made with the state as it was
    // before the call.
    const LiveViewShared::State before = m_roles->shared.state();

    m_list->nodesGone(split("B X"));

    QCOMPARE(m_roles->shell.storedNodeArray(tq::kArrayUsedNodes), split("A C D"));
    QCOMPARE(m_roles->shell.storedNodeArray(tq::kArrayMainNodes), split("A"));
    for (int view = 0; view < LiveViewShared::sViewCount; ++view)
        QCOMPARE(m_roles->shared.state().views[view].nodes, before.views[view].nodes);
    QCOMPARE(m_roles->shared.state().mainNode, before.mainNode);
    QCOMPARE(callsNamed(m_roles->journal.calls(), { "writeSettings", "saveNodes", "switchLayout" }), QStringList());
}

// "Restore and Remove" and "Restore" hand the cameras asked about to the
// window's restore, which finds them in the removal lists; Cancel keeps
// the lists until the next question.
void TestLiveViewCameraList::restoreChosen_data()
{
    // An empty asked cell makes the test call removeNode(), which takes its cameras from the
    // current view; otherwise the ids go to askRemoveNodes(). The column restored is what the
    // state held when restoreWanted was emitted, removal and storeRemoval are the lists left
    // afterwards.
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("restored");
    QTest::addColumn<QString>("removal");
    QTest::addColumn<QString>("storeRemoval");

    const int defaultView = LiveViewShared::eDefaultView;
    const int overview = LiveViewShared::eCameraOverview;
    QTest::newRow("Default View") << defaultView << "" << "Restore and Remove"
                                  << "A"
                                  << "A"
                                  << "";
    // The cameras come from the unchecked boxes: the first four are checked, which leaves E and F
    // of the six in use.
    QTest::newRow("Camera Overview") << overview << "" << "Restore"
                                     << "E F"
                                     << "E F"
                                     << "";
    // G is known but not in use, so there is nothing to restore and it leaves the device store
    // directly. B is in use and stays in both removal lists until the restore is done.
    QTest::newRow("camera list") << defaultView << "B G" << "Restore and Remove"
                                 << "B"
                                 << "B"
                                 << "B";
    // No signal is emitted, so restored is empty, yet both lists still hold B C.
    QTest::newRow("camera list, cancelled") << defaultView << "B C" << "Cancel"
                                            << ""
                                            << "B C"
                                            << "B C";
}

void TestLiveViewCameraList::restoreChosen()
{
    QFETCH(int, view);
    QFETCH(QString, asked);
    QFETCH(QString, button);
    QFETCH(QString, restored);
    QFETCH(QString, removal);
    QFETCH(QString, storeRemoval);

    for (const QString& id : split("A B C D E F G"))
        insertCamera(id, QStringLiteral("192.168.0.1"), 80);
    tq::NodeViewPtr all(new tq::NodeView(QStringLiteral("Nodes")));
    all->setNodeIdList(split("A B C D E F G"));
    m_roles->views.setAllNodesView(all);
    LiveViewShared::State& state = m_roles->shared.state();
    state.currentView = view;
    // Boxes 0 to 3 are checked and stand for A to D. Boxes 6 to 15 are unchecked too but have no
    // camera behind them, so they must add nothing to the removal.
    for (int i = 0; i < 16; ++i) {
        auto* box = new QCheckBox(m_roles->shell.windowWidget());
        box->setChecked(i < 4);
        state.views[LiveViewShared::eCameraOverview].secondList << box;
    }
    QStringList handed;
    // The signal carries no ids, so the cameras are read from the state at the moment of emission,
    // as the receiver has to do.
    QObject::connect(m_list.get(), &LiveViewCameraList::restoreWanted,
                     [&handed, &state] { handed = state.removalNodes; });

    orvanetest::ModalAnswerer answerer;
    // Armed before the question is opened, so that the answer is ready when the dialog with this
    // title appears.
    answerer.pressButton(button, QStringLiteral("Remove Camera"));
    if (asked.isEmpty())
        m_list->removeNode();
    else
        m_list->askRemoveNodes(split(asked));
    QVERIFY(answerer.waitDone());
    // After Cancel the lambda has not run and handed is still empty, as the row expects.
    QCOMPARE(handed, split(restored));
    QCOMPARE(state.removalNodes, split(removal));
    QCOMPARE(state.storeRemovalNodes, split(storeRemoval));
    // Nothing is taken out of use before the restore has finished.
    QCOMPARE(state.views[LiveViewShared::eCameraOverview].nodes, split("A B C D E F"));
    // A camera not in use left the store at once.
    QCOMPARE(bool(tq::NodeDB::getDB()->node(QStringLiteral("G"))), !asked.contains(QLatin1Char('G')));
}

// The test class is defined in this source file, so its generated meta-object code is included
// below, after the class. Without it the Q_OBJECT class would not link.
ORVANE_TEST_MAIN(TestLiveViewCameraList)
#include "tst_liveviewcameralist.moc"
