/*
 * Runs LiveViewNodes over fakes of the window's roles and checks what it does to the camera lists,
 * actions, timers and the other roles. init() builds the fakes and the object afresh for each data
 * row and records most of the object's signals in the journal that the fakes also write to, so one
 * ordered list shows direct calls and requests together. A case sets the view, actions or
 * settings, calls a method and compares the lists with the journal. Signals are only recorded: a
 * journal entry setMainNode(B,...) means that the change was asked for, while the state still
 * names A as the main camera.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "nodewidgets/StAlarmRecycler.h"
#include "nodewidgets/StChannelRecycler.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "os/KeyboardState.h"
#include "support/FakeKeyboardState.h"
#include "support/CallJournal.h"
#include "support/FakeLiveViewRoles.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "windows/LiveViewNodes.h"

#include <QAction>
#include <QCheckBox>
#include <QTimer>
#include <QtTest>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <memory>

namespace {

// The list each view starts with. The expected texts of the data rows are derived from this order,
// and the rows use E and Z as ids that are not in it, so adding a camera here changes what those
// rows test.
const tq::NodeIDList kCameras = { "A", "B", "C", "D" };

tq::NodeIDList split(const QString& text)
{
    // Splitting an empty text would give a list with one empty id, not an empty list. The "empty
    // view" row of setNodeView relies on the difference.
    return text.isEmpty() ? tq::NodeIDList() : text.split(' ');
}

// Stores the sequencer's interval where LiveViewNodes reads it. Call it before sequenceNodes() or
// setSequencerTime(), since a value written later does not reach a timer that is already started.
void setSequenceAfter(int seconds)
{
    tq::ApplSettings().setValue(
        QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupBehaviour, tq::kSequenceAfter), seconds);
}

using Roles = orvanetest::FakeLiveViewRoles;

} // namespace

// The cameras of the views over fakes of the window's roles: swapping, rotating
// and stepping the lists, the main camera that follows, and the sequencer.
class TestLiveViewNodes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void setMainNode_data();
    void setMainNode();
    void lists_data();
    void lists();
    void switchMainNode_data();
    void switchMainNode();
    void switchNodes_data();
    void switchNodes();
    void overviewBoxesFollowStep();
    void steppingEndsDoorAndCalls_data();
    void steppingEndsDoorAndCalls();
    void sequencerCycle();
    void sequencerWithOneCamera();
    void sequencerInMiniViewer();
    void sequencerInterval_data();
    void sequencerInterval();
    void clickAllWidgets_data();
    void clickAllWidgets();
    void retrieveActions_data();
    void retrieveActions();
    void enableSessions_data();
    void enableSessions();
    void setNodeView_data();
    void setNodeView();
    void nodeViewChanges_data();
    void nodeViewChanges();
    void playerHandOver_data();
    void playerHandOver();
    void miniViewerWhileTalking();
    void panoConfigWarning_data();
    void panoConfigWarning();

private:
    QTimer* sequencer() const;
    void insertCamera(const tq::NodeID& id, const QString& name);
    const tq::NodeIDList& cameras(int view) const;

    // Installed as the global keyboard instance for the whole run, so it is a plain member that
    // lives as long as the test object. Only its modifiers are put back between rows.
    tq::FakeKeyboardState m_keyboard;
    // LiveViewNodes is constructed from the roles. Declaring them before m_nodes makes the
    // compiler destroy them after it, even if cleanup() has not run.
    std::unique_ptr<Roles> m_roles;
    std::unique_ptr<LiveViewNodes> m_nodes;
    // The Default View's main image. It is created with the fake shell's window widget as its
    // parent, and init() sets a new one for each row, so the pointer must not be used after
    // cleanup().
    tq::VideoElement* m_main = nullptr;
};

void TestLiveViewNodes::initTestCase()
{
    tq::KeyboardState::setInstance(&m_keyboard);
}

void TestLiveViewNodes::cleanupTestCase()
{
    // The instance points at a member of this object, so it is taken back before the object goes
    // away.
    tq::KeyboardState::setInstance(nullptr);
}

void TestLiveViewNodes::init()
{
    // Settings outlast a row. Without clearing them, an interval stored by one sequencer case
    // would be read by the next.
    tq::ApplSettings().clear();
    m_keyboard.setModifiers(Qt::NoModifier);
    m_roles.reset(new Roles);
    // The shell and the sessions fakes are each passed twice because each fills two of the
    // constructor's parameters.
    m_nodes.reset(new LiveViewNodes(m_roles->shared, m_roles->shell, m_roles->shell, m_roles->views,
                                    m_roles->sessions, m_roles->sessions, m_roles->actions));
    // What the family asks of the other families (the window connects
    // them), in the journal under the work's name.
    orvanetest::CallJournal& journal = m_roles->journal;
    // The lambdas copy this function pointer but hold the journal by reference. The journal
    // belongs to m_roles, so it must stay alive as long as m_nodes can emit. The function writes a
    // bool as true or false, as the expected calls show.
    const auto flag = &orvanetest::CallJournal::flag;
    LiveViewNodes* nodes = m_nodes.get();
    // Only records the request and does not call setMainNode() on the object. After a step the
    // journal therefore names the new main camera while state().mainNode is still A, and the
    // captions, sessions and audio entries of a real change do not appear.
    QObject::connect(nodes, &LiveViewNodes::mainNodeWanted,
                     [&journal, flag](const tq::NodeID& id, bool retrieve, bool reload) {
                         journal.record("setMainNode", { id, flag(retrieve), flag(reload) });
                     });
    QObject::connect(nodes, &LiveViewNodes::viewingWanted, [&journal, flag](bool extraImages, bool start) {
        journal.record("startViewing", { flag(extraImages), flag(start) });
    });
    QObject::connect(nodes, &LiveViewNodes::busyStateDone,
                     [&journal](const tq::NodeID& id) { journal.record("hideBusyState", { id }); });
    QObject::connect(nodes, &LiveViewNodes::busyBackgroundDone,
                     [&journal](const tq::NodeID& id) { journal.record("hideBusyBackgroundState", { id }); });
    QObject::connect(nodes, &LiveViewNodes::onScreenClearWanted, [&journal, flag](bool texts, bool progress) {
        journal.record("clearOnScreenDisplay", { flag(texts), flag(progress) });
    });
    QObject::connect(nodes, &LiveViewNodes::audioActionsWanted,
                     [&journal](const tq::NodeID& id) { journal.record("updateAudioActions", { id }); });
    QObject::connect(nodes, &LiveViewNodes::audioConnectWanted,
                     [&journal] { journal.record("connectAudioActions", {}); });
    QObject::connect(nodes, &LiveViewNodes::privacyStateWanted,
                     [&journal, flag](bool on) { journal.record("showPrivacyState", { flag(on) }); });
    QObject::connect(nodes, &LiveViewNodes::versionsChanged, [&journal] { journal.record("nodesForUpdate", {}); });
    QObject::connect(nodes, &LiveViewNodes::secondViewWanted,
                     [&journal](int kind) { journal.record("openSecondView", { QString::number(kind) }); });
    QObject::connect(nodes, &LiveViewNodes::secondViewArrangeWanted,
                     [&journal] { journal.record("arrangeSecondView", {}); });
    QObject::connect(nodes, &LiveViewNodes::secondViewCloseWanted,
                     [&journal] { journal.record("closeSecondView", {}); });
    QObject::connect(nodes, &LiveViewNodes::secondViewNameWanted,
                     [&journal](const tq::NodeID& id) { journal.record("showSecondViewName", { id }); });
    // The actions that several cases check and watch being unchecked. Others, such as the
    // microphone or the panorama installation, are added by the case that needs them.
    for (const EApplAction action : { tq::kActionSequencer, tq::kActionPlayer, tq::kActionDoorOpener,
                                      tq::kActionDoorOpenerMini, tq::kActionPickUp, tq::kActionPickUpMini })
        m_roles->actions.addAction(action, true);
    // setMainNode() checks or unchecks this one to match the new camera's state.
    m_roles->actions.addAction(tq::kActionPrivacy, true);

    m_main = new tq::VideoElement(m_roles->shell.windowWidget());
    // The image shows A, the same camera as state.mainNode below. The sequencer prepares the next
    // camera on this image, and the player hand-over moves its time.
    m_main->setService("A", 0);
    LiveViewShared::State& state = m_roles->shared.state();
    // The views start with the same list, so a view that was changed by mistake differs from
    // kCameras and one that was left alone equals it.
    for (LiveViewShared::ViewRecord& view : state.views)
        view.nodes = kCameras;
    // Only the Default View gets an image here. Cases about the images of another view fill that
    // view's elements themselves.
    state.views[LiveViewShared::eDefaultView].elements = { m_main };
    state.mainNode = "A";
}

void TestLiveViewNodes::cleanup()
{
    // The object goes before the roles it was built on, so that nothing it does while being
    // destroyed reaches a fake that is already gone.
    m_nodes.reset();
    m_roles.reset();
}

QTimer* TestLiveViewNodes::sequencer() const
{
    // Looks the timer up by its name in the fake shell at each call. The name is therefore part of
    // what LiveViewNodes has to keep, and a case that may run before the timer exists has to check
    // the pointer.
    return m_roles->shell.windowTimer("sequencerTimer");
}

const tq::NodeIDList& TestLiveViewNodes::cameras(int view) const
{
    // Returns a reference into the shared state, not a copy, so a call after a step sees the new
    // list. It must not be kept past cleanup().
    return m_roles->shared.state().views[view].nodes;
}

// ---- Main camera -------------------------------------------------------------------

void TestLiveViewNodes::setMainNode_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("nodeState");
    QTest::addColumn<bool>("retrieve");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("calls");

    // The old main camera's busy pictures end, the on-screen display is
    // cleared, the audio actions and the privacy look follow the camera.
    const QStringList before = { "hideBusyState(A)", "hideBusyBackgroundState(A)", "clearOnScreenDisplay(true,true)",
                                 "updateAudioActions(B)" };
    // The last argument follows the new camera's node state: in these rows 7 gives true and 3
    // gives false.
    const QStringList off = before + QStringList{ "showPrivacyState(false)" };
    const QStringList on = before + QStringList{ "showPrivacyState(true)" };
    // Added when setMainNode() is asked to retrieve and the view is not the Camera Overview. The
    // sessions are switched off before the new camera is retrieved, and the audio actions are
    // connected after that.
    const QStringList retrieved = { "enableSessions(false)", "retrieveNodes(B,false)" };
    const QStringList audio = { "connectAudioActions()" };
    // The full path without retrieving has six calls: both busy pictures of A are hidden, the
    // display is cleared, the audio actions are updated for B, the privacy look is set to false
    // and the audio actions are connected.
    QTest::newRow("known camera") << 0 << true << 3 << false << "Garden gate" << off + audio;
    // A camera that the node store does not know still becomes the main camera and causes the same
    // calls; only the captions differ.
    QTest::newRow("unknown camera") << 0 << false << 3 << false << "No source" << off + audio;
    QTest::newRow("privacy mode") << 0 << true << 7 << false << "Garden gate" << on + audio;
    QTest::newRow("retrieved") << 0 << true << 3 << true << "Garden gate" << off + retrieved + audio;
    QTest::newRow("mini viewer retrieved") << 1 << true << 3 << true << "Garden gate" << off + retrieved + audio;
    // The overview has no main image whose session would be retrieved.
    QTest::newRow("overview not retrieved") << 2 << true << 3 << true << "Garden gate" << off + audio;
}

void TestLiveViewNodes::setMainNode()
{
    QFETCH(int, view);
    QFETCH(bool, known);
    QFETCH(int, nodeState);
    QFETCH(bool, retrieve);
    QFETCH(QString, caption);
    QFETCH(QStringList, calls);

    // The node store is one global object. It is cleared at the start as well as at the end
    // because a failed check returns at once and skips the clearing at the end.
    tq::NodeDB::getDB()->clear();
    if (known) {
        const boost::shared_ptr<tq::IPDeviceNode> node = boost::make_shared<tq::IPDeviceNode>("B");
        node->setName("Garden gate");
        QVERIFY(tq::NodeDB::getDB()->insertNode(node));
    }
    LiveViewShared::State& state = m_roles->shared.state();
    state.currentView = view;
    // The loop variable is a reference to the pointer, so this fills the shared state's own
    // caption slots, which setMainNode() then writes to.
    for (tq::TextElement*& element : state.displays.captions)
        element = new tq::TextElement(m_roles->shell.windowWidget());
    // Has to come before setMainNode(), which derives the privacy action and the privacy look from
    // this state.
    m_roles->sessions.setNodeState("B", nodeState);
    // Privacy is shown checked from the camera before.
    m_roles->actions.setActionChecked(tq::kActionPrivacy, nodeState != 7, true);

    m_nodes->setMainNode("B", retrieve, false);
    QCOMPARE(state.mainNode, tq::NodeID("B"));
    for (tq::TextElement* element : state.displays.captions)
        QCOMPARE(element->text(), caption);
    // The action was set to the opposite value above, so this passes only if setMainNode() really
    // changed it.
    QCOMPARE(m_roles->actions.actionChecked(tq::kActionPrivacy), nodeState == 7);
    // Compares the whole list, so an extra call or a different order fails as well as one that did
    // not happen.
    QCOMPARE(m_roles->journal.calls(), calls);
    tq::NodeDB::getDB()->clear();
}

// ---- Lists ------------------------------------------------------------------------

void TestLiveViewNodes::lists_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");

    // Only C and the first camera change places: A goes to C's old position and B and D stay where
    // they are.
    QTest::newRow("swap C") << "swap" << "C" << "C B A D";
    QTest::newRow("swap first") << "swap" << "A" << "A B C D";
    // An id that is not in the list leaves it as it was, in all three ways of bringing a camera to
    // the front.
    QTest::newRow("swap missing") << "swap" << "E" << "A B C D";
    // The list is turned until C is first, so A and B, which stood before it, go to the end in
    // their order.
    QTest::newRow("rotate C") << "rotate" << "C" << "C D A B";
    QTest::newRow("rotate D") << "rotate" << "D" << "D A B C";
    QTest::newRow("rotate missing") << "rotate" << "E" << "A B C D";
    // C is taken out and put first, and the others keep their order. Compare the swap, which gives
    // C B A D, and the rotation, which gives C D A B.
    QTest::newRow("move C") << "move" << "C" << "C A B D";
    QTest::newRow("move missing") << "move" << "E" << "A B C D";
    // A step forwards sends the first camera to the end, and a step backwards brings the last one
    // to the front. The id column is not used by these two rows.
    QTest::newRow("step forwards") << "step" << "" << "B C D A";
    QTest::newRow("step backwards") << "back" << "" << "D A B C";
}

void TestLiveViewNodes::lists()
{
    QFETCH(QString, change);
    QFETCH(QString, id);
    QFETCH(QString, expected);

    tq::NodeIDList result;
    // The words choose the function under test. Anything other than swap, rotate and move ends in
    // stepped(), forwards unless the word is "back", so a mistyped word in a new row would
    // silently test a forward step.
    if (change == "swap")
        result = LiveViewNodes::swappedToFront(kCameras, id);
    else if (change == "rotate")
        result = LiveViewNodes::rotatedToFront(kCameras, id);
    else if (change == "move")
        result = LiveViewNodes::movedToFront(kCameras, id);
    else
        result = LiveViewNodes::stepped(kCameras, change == "back");
    QCOMPARE(result, split(expected));
    // A single camera or none has nothing to step.
    QCOMPARE(LiveViewNodes::stepped({ "A" }, true), tq::NodeIDList{ "A" });
    QCOMPARE(LiveViewNodes::stepped({}, false), tq::NodeIDList());
}

// ---- Switching the main camera ------------------------------------------------------

void TestLiveViewNodes::switchMainNode_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("rotate");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("calls");

    // In the Default View and the Mini Viewer the switch asks for the new main camera first and
    // then for viewing to start.
    const QStringList shown = { "setMainNode(C,true,false)", "startViewing(true,true)" };
    QTest::newRow("double click swaps") << 0 << false << "C B A D" << shown;
    QTest::newRow("alarm rotates") << 0 << true << "C D A B" << shown;
    QTest::newRow("mini viewer swaps") << 1 << false << "C B A D" << shown;
    // From the overview, C moves to the front of the other two views' lists. Instead of asking for
    // a main camera directly, the object asks for a layout switch with an empty name.
    QTest::newRow("overview to the front") << 2 << false << "C A B D" << QStringList{ "switchLayout(,false)" };
}

void TestLiveViewNodes::switchMainNode()
{
    QFETCH(int, view);
    QFETCH(bool, rotate);
    QFETCH(QString, expected);
    QFETCH(QStringList, calls);

    m_roles->shared.state().currentView = view;
    // init() does not connect this signal to the journal, so a spy collects it. Its entries are
    // appended after the journal's below, which means that the order between the two is not
    // checked; in these rows only one of them has entries.
    QSignalSpy switches(m_nodes.get(), &LiveViewNodes::layoutSwitchWanted);
    m_nodes->switchMainNode("C", rotate);
    QCOMPARE(cameras(LiveViewShared::eDefaultView), split(expected));
    QCOMPARE(cameras(LiveViewShared::eMiniViewer), split(expected));
    // The overview's own list is not touched.
    QCOMPARE(cameras(LiveViewShared::eCameraOverview), kCameras);
    QStringList asked = m_roles->journal.calls();
    for (const QList<QVariant>& wanted : switches) {
        asked.append(QStringLiteral("switchLayout(%1,%2)")
                         .arg(wanted.at(0).toString(), orvanetest::CallJournal::flag(wanted.at(1).toBool())));
    }
    QCOMPARE(asked, calls);
    // The recycling scopes are left again.
    QCOMPARE(tq::StChannelRecycler::depth(), 0);
    QCOMPARE(tq::StAlarmRecycler::depth(), 0);

    // The main camera itself changes nothing in the lists.
    m_roles->journal.clear();
    m_roles->shared.state().currentView = LiveViewShared::eDefaultView;
    // The state's main camera is still A, because the request for C was only recorded. A therefore
    // counts as the main camera here although the lists of the other rows now begin with C, and
    // the call must leave those lists alone.
    m_nodes->switchMainNode("A", rotate);
    QCOMPARE(cameras(LiveViewShared::eDefaultView), split(expected));
    QVERIFY(m_roles->journal.calls().isEmpty());
}

// ---- Stepping ------------------------------------------------------------------------

void TestLiveViewNodes::switchNodes_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<QString>("expected");

    QTest::newRow("forwards") << 0 << false << false << "B C D A";
    QTest::newRow("backwards") << 0 << true << false << "D A B C";
    // Alt reverses the direction: the argument asks for a step forwards, yet the result is that of
    // the backwards row.
    QTest::newRow("Alt steps backwards") << 0 << false << true << "D A B C";
    QTest::newRow("mini viewer forwards") << 1 << false << false << "B C D A";
    QTest::newRow("overview backwards") << 2 << true << false << "D A B C";
}

void TestLiveViewNodes::switchNodes()
{
    QFETCH(int, view);
    QFETCH(bool, back);
    QFETCH(bool, alt);
    QFETCH(QString, expected);

    m_roles->shared.state().currentView = view;
    // LiveViewNodes reads the modifiers through the global keyboard instance, so they must be set
    // before the step.
    m_keyboard.setModifiers(alt ? Qt::AltModifier : Qt::NoModifier);
    // One door action and one pick-up action are checked beforehand, so that the checks below show
    // the step unchecking them.
    m_roles->actions.setActionChecked(tq::kActionDoorOpener, true, true);
    m_roles->actions.setActionChecked(tq::kActionPickUpMini, true, true);
    m_nodes->switchNodes(back);

    QCOMPARE(cameras(view), split(expected));
    // The Default View and the Mini Viewer step together; the overview alone.
    const bool overview = view == LiveViewShared::eCameraOverview;
    // First the list that must not move, then the one that must. For view 0 or 1 the overview
    // keeps A B C D and the Mini Viewer's list is stepped; for view 2 the Default View keeps its
    // list and the overview's is stepped.
    QCOMPARE(cameras(overview ? LiveViewShared::eDefaultView : LiveViewShared::eCameraOverview), kCameras);
    QCOMPARE(cameras(overview ? LiveViewShared::eCameraOverview : LiveViewShared::eMiniViewer),
             split(expected));
    const QString first = split(expected).first();
    // The camera asked for is the first one of the stepped list: B for a step forwards, D for a
    // step backwards.
    QCOMPARE(m_roles->journal.calls(),
             (QStringList{ "setMainNode(" + first + ",true,false)", "startViewing(true,true)" }));
    QVERIFY(!m_roles->actions.actionChecked(tq::kActionDoorOpener));
    QVERIFY(!m_roles->actions.actionChecked(tq::kActionPickUpMini));

    // One camera: nothing to step.
    m_roles->journal.clear();
    m_roles->shared.state().views[view].nodes = tq::NodeIDList{ "A" };
    m_nodes->switchNodes(back);
    QCOMPARE(cameras(view), tq::NodeIDList{ "A" });
    QVERIFY(m_roles->journal.calls().isEmpty());
}

// The audio family's time-outs (timers of the window, by name) must not act
// on the next camera: a step ends the door, the call and the timed
// microphone; a step of the Mini Viewer outside it only the door.
void TestLiveViewNodes::steppingEndsDoorAndCalls_data()
{
    QTest::addColumn<bool>("mini");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("running");

    const QStringList all{ "doorOpenTimer", "microOnTimer", "intercomTimer" };
    QTest::newRow("step") << false << 4 << QStringList();
    // Only the door's timer is stopped; the microphone and the intercom timers run on, and the
    // pick-up action stays checked.
    QTest::newRow("mini step in the Default View") << true << 4 << QStringList{ "microOnTimer", "intercomTimer" };
    QTest::newRow("one camera, no step") << false << 1 << all;
    QTest::newRow("one camera, no mini step") << true << 1 << all;
}

void TestLiveViewNodes::steppingEndsDoorAndCalls()
{
    QFETCH(bool, mini);
    QFETCH(int, count);
    QFETCH(QStringList, running);

    // Only the Default View's list is shortened. In the row "one camera, no mini step" the Mini
    // Viewer's own list still has four cameras, yet nothing is ended.
    m_roles->shared.state().views[LiveViewShared::eDefaultView].nodes = kCameras.mid(0, count);
    QList<QTimer*> timers;
    for (const char* name : { "doorOpenTimer", "microOnTimer", "intercomTimer" }) {
        QTimer* timer = new QTimer(m_roles->shell.windowWidget());
        // The timers are found by these names, so the names must match those the window uses.
        timer->setObjectName(QLatin1String(name));
        // A minute is far longer than the case takes, so a timer that is inactive afterwards was
        // stopped and did not run out.
        timer->start(60000);
        timers.append(timer);
    }
    for (const EApplAction action : { tq::kActionDoorOpener, tq::kActionDoorOpenerMini, tq::kActionPickUp })
        m_roles->actions.setActionChecked(action, true, true);
    if (mini)
        m_nodes->switchMiniNodes(false);
    else
        m_nodes->switchNodes(false);

    QStringList active;
    for (QTimer* timer : timers) {
        if (timer->isActive())
            active.append(timer->objectName());
    }
    QCOMPARE(active, running);
    // With fewer than two cameras no step takes place and the actions stay checked. With four,
    // both door actions are unchecked by either kind of step, but the pick-up action only by a
    // full one.
    QCOMPARE(m_roles->actions.actionChecked(tq::kActionDoorOpener), count < 2);
    QCOMPARE(m_roles->actions.actionChecked(tq::kActionDoorOpenerMini), count < 2);
    QCOMPARE(m_roles->actions.actionChecked(tq::kActionPickUp), count < 2 || mini);
}

// A step in the overview checks exactly the boxes of the Default View's
// cameras, without a signal of the boxes.
void TestLiveViewNodes::overviewBoxesFollowStep()
{
    LiveViewShared::State& state = m_roles->shared.state();
    state.currentView = LiveViewShared::eCameraOverview;
    state.views[LiveViewShared::eDefaultView].nodes = tq::NodeIDList{ "B", "D" };
    QList<QCheckBox*> boxes;
    int toggles = 0;
    for (int i = 0; i < kCameras.size(); ++i) {
        QCheckBox* box = new QCheckBox(m_roles->shell.windowWidget());
        // Starts with only the first box checked. After the step the positions show B C D A, so
        // the first box has to stay checked and the third has to become checked.
        box->setChecked(i == 0);
        connect(box, &QCheckBox::toggled, this, [&toggles] { ++toggles; });
        boxes.append(box);
        state.views[LiveViewShared::eCameraOverview].secondList.append(box);
    }
    m_nodes->switchNodes(false);
    QCOMPARE(cameras(LiveViewShared::eCameraOverview), split("B C D A"));
    // B C D A: the boxes of B and D.
    QList<bool> checked;
    for (QCheckBox* box : boxes)
        checked.append(box->isChecked());
    QCOMPARE(checked, (QList<bool>{ true, false, true, false }));
    // The third box did change, so a count of zero means that it was set with its signals held
    // back. Otherwise the change would look like a choice made by the user.
    QCOMPARE(toggles, 0);
}

// ---- Sequencer --------------------------------------------------------------------

// N = 5: 3000 ms of viewing, the next camera prepared for 2000 ms, then the
// step, and the cycle again.
void TestLiveViewNodes::sequencerCycle()
{
    setSequenceAfter(5);
    m_roles->actions.setActionChecked(tq::kActionSequencer, true, true);
    m_roles->actions.setActionChecked(tq::kActionPlayer, true, true);
    // The stored 5 seconds are split into 3000 ms of viewing and 2000 ms of preparation. The case
    // calls sequencerStep() itself and does not wait for the timer.
    m_nodes->sequenceNodes(true);
    QTimer* timer = sequencer();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    // The two phases differ in length, so the timer fires once and each step starts it again with
    // the interval of the next phase.
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 3000);
    QVERIFY(!m_roles->actions.actionChecked(tq::kActionPlayer));

    // Preparation: the next camera starts on the main image.
    m_nodes->sequencerStep();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), LiveViewNodes::kPrepareMs);
    // The last two entries matter: the frame rate is set first, and the preparation of B follows
    // it.
    const QStringList journal = m_main->journal();
    QVERIFY2(journal.last().startsWith("startPrepareViewing(B,") && journal.last().endsWith(",2500)"),
             qPrintable(journal.join('|')));
    QVERIFY(journal.at(journal.size() - 2).startsWith("setFrameRate("));
    // Preparing touches only the image. The lists and the main camera stay as they are until the
    // second call.
    QVERIFY(m_roles->journal.calls().isEmpty());

    // The step.
    m_nodes->sequencerStep();
    // The calls alternate: the first one after the start prepares, the next one steps. The
    // interval is back at the viewing time, and B is now first.
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    QCOMPARE(cameras(LiveViewShared::eDefaultView), split("B C D A"));
    QCOMPARE(m_roles->journal.calls(), (QStringList{ "setMainNode(B,true,false)", "startViewing(true,true)" }));

    // Off stops it; so does the Camera Overview do nothing.
    m_nodes->sequenceNodes(false);
    QVERIFY(!timer->isActive());
    m_roles->shared.state().currentView = LiveViewShared::eCameraOverview;
    // In the Camera Overview, switching the sequencer on leaves the stopped timer stopped.
    m_nodes->sequenceNodes(true);
    QVERIFY(!timer->isActive());
}

void TestLiveViewNodes::sequencerWithOneCamera()
{
    m_roles->actions.setActionChecked(tq::kActionSequencer, true, true);
    m_nodes->sequenceNodes(true);
    QVERIFY(sequencer()->isActive());

    m_roles->shared.state().views[LiveViewShared::eDefaultView].nodes = tq::NodeIDList{ "A" };
    m_nodes->sequenceNodes(true);
    QVERIFY(!sequencer()->isActive());
    // The timer stops but the action stays checked, so a checked action alone does not mean that
    // the sequencer is running.
    QVERIFY(m_roles->actions.actionChecked(tq::kActionSequencer));
    // A tick with one camera left does not restart the timer.
    m_nodes->sequencerStep();
    QVERIFY(!sequencer()->isActive());
}

// The Mini Viewer prepares the next camera on its own image, which the step
// hands the camera to; its second view behind it is left alone.
void TestLiveViewNodes::sequencerInMiniViewer()
{
    setSequenceAfter(5);
    tq::VideoElement* image = new tq::VideoElement(m_roles->shell.windowWidget());
    tq::VideoElement* secondView = new tq::VideoElement(m_roles->shell.windowWidget());
    m_roles->shared.state().currentView = LiveViewShared::eMiniViewer;
    // The order counts: the first element is the Mini Viewer's own image, the second one belongs
    // to its second view.
    m_roles->shared.state().views[LiveViewShared::eMiniViewer].elements = { image, secondView };
    m_nodes->sequenceNodes(true);
    // The first call after the start is the preparation, so B is prepared here but no camera is
    // changed yet.
    m_nodes->sequencerStep();
    // Searches the whole journal of an element, because the preparation need not be its last
    // entry.
    const auto prepared = [](const tq::VideoElement* element) {
        const QStringList journal = element->journal();
        return std::any_of(journal.begin(), journal.end(),
                           [](const QString& call) { return call.startsWith("startPrepareViewing(B,"); });
    };
    QVERIFY2(prepared(image), qPrintable(image->journal().join('|')));
    QVERIFY(!prepared(secondView));
}

void TestLiveViewNodes::sequencerInterval_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("viewingMs");

    // The rows follow one rule: the seconds are held between 5 and 60, and 2000 ms of preparation
    // are taken off. So 0 becomes 5 and gives 3000, 12 gives 12000 - 2000 = 10000, and 99 becomes
    // 60 and gives 58000.
    QTest::newRow("0") << 0 << 3000;
    QTest::newRow("-3") << -3 << 3000;
    QTest::newRow("5") << 5 << 3000;
    QTest::newRow("12") << 12 << 10000;
    QTest::newRow("60") << 60 << 58000;
    QTest::newRow("99") << 99 << 58000;
}

// The interval read from the settings is clamped, both when the sequencer
// starts and when the preferences change it.
void TestLiveViewNodes::sequencerInterval()
{
    QFETCH(int, seconds);
    QFETCH(int, viewingMs);

    setSequenceAfter(seconds);
    // The sequencer action is not checked here: the argument alone starts the timer.
    m_nodes->sequenceNodes(true);
    QCOMPARE(sequencer()->interval(), viewingMs);

    m_nodes->sequenceNodes(false);
    // Changing the setting must not start a sequencer that is off. setSequencerTime() goes by the
    // checked action, so the same call starts the timer once the action is checked below.
    m_nodes->setSequencerTime();
    QVERIFY(!sequencer()->isActive());
    m_roles->actions.setActionChecked(tq::kActionSequencer, true, true);
    m_nodes->setSequencerTime();
    QVERIFY(sequencer()->isActive());
    QCOMPARE(sequencer()->interval(), viewingMs);
}

// ---- Shown cameras ------------------------------------------------------------------

void TestLiveViewNodes::clickAllWidgets_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QList<bool>>("clicked");

    QTest::newRow("default view") << 0 << QList<bool>{ true, true, true };
    // Only the first element is told of the click; the elements behind it are left out.
    QTest::newRow("mini viewer: its own image") << 1 << QList<bool>{ true, false, false };
    QTest::newRow("camera overview") << 2 << QList<bool>{ true, true, true };
}

void TestLiveViewNodes::clickAllWidgets()
{
    QFETCH(int, view);
    QFETCH(QList<bool>, clicked);

    QList<tq::VideoElement*> elements;
    for (int i = 0; i < 3; ++i)
        elements.append(new tq::VideoElement(m_roles->shell.windowWidget()));
    m_roles->shared.state().currentView = view;
    m_roles->shared.state().views[view].elements = elements;
    m_nodes->clickAllWidgets();
    QList<bool> told;
    // Each element keeps its own journal, so the result shows by position which images were told.
    for (const tq::VideoElement* element : elements)
        told.append(element->journalContains(QStringLiteral("userClick(true)")));
    QCOMPARE(told, clicked);
}

void TestLiveViewNodes::insertCamera(const tq::NodeID& id, const QString& name)
{
    const boost::shared_ptr<tq::IPDeviceNode> node = boost::make_shared<tq::IPDeviceNode>(id);
    node->setName(name);
    // A failed check here returns only from this helper, and the calling case carries on. The
    // caller clears the global node store before and after.
    QVERIFY(tq::NodeDB::getDB()->insertNode(node));
}

// ---- Sessions ------------------------------------------------------------------------

void TestLiveViewNodes::retrieveActions_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("several");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("calls");

    // Sessions are enabled before the cameras are retrieved, for one camera as well as for
    // several.
    const QStringList one = { "enableSessions(true)", "retrieveNodes(B,true)" };
    const QStringList two = { "enableSessions(true)", "retrieveNodes(B C,true)" };
    QTest::newRow("one camera") << 0 << false << "" << false << one;
    // The camera shown before is cancelled first, but only if the node store knows it. The case
    // inserts A, so A is cancelled, whereas Z in the next row is passed over without a call.
    QTest::newRow("previous camera cancelled") << 1 << false << "A" << false
                                               << QStringList{ "cancelNodes(A)" } + one;
    QTest::newRow("previous camera unknown") << 0 << false << "Z" << false << one;
    // The call for a single camera does nothing in the overview, not even cancelling A. The call
    // with a list works there, as the next row shows.
    QTest::newRow("one camera, not in the overview") << 2 << false << "A" << false << QStringList();
    QTest::newRow("several") << 2 << true << "" << false << two;
    // With the cancel flag the same cameras are cancelled before they are retrieved again.
    QTest::newRow("several cancelled first") << 0 << true << "" << true << QStringList{ "cancelNodes(B C)" } + two;
}

void TestLiveViewNodes::retrieveActions()
{
    QFETCH(int, view);
    QFETCH(bool, several);
    QFETCH(QString, previous);
    QFETCH(bool, cancel);
    QFETCH(QStringList, calls);

    tq::NodeDB::getDB()->clear();
    // Only A is put into the store. B and C are unknown to it and are still retrieved, so being
    // known matters for cancelling only.
    insertCamera("A", "Lobby");
    m_roles->shared.state().currentView = view;
    // The two overloads take different third arguments: the list takes the cancel flag, the single
    // camera the previous camera's id. Each row sets only the column its overload uses.
    if (several)
        m_nodes->retrieveActions(tq::NodeIDList{ "B", "C" }, true, cancel);
    else
        m_nodes->retrieveActions("B", true, previous);
    QCOMPARE(m_roles->journal.calls(), calls);
    tq::NodeDB::getDB()->clear();
}

void TestLiveViewNodes::enableSessions_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("calls");

    // The two pairs of entries for one image. A small image gets no PTZ, and its node I/O keeps
    // the first flag but loses the second.
    const QStringList on = { "enablePTZ(true,true)", "enableNodeIO(true,true)" };
    const QStringList smallImage = { "enablePTZ(false,false)", "enableNodeIO(true,false)" };
    // Of three images the first gets the full pair and the other two get the reduced one, six
    // calls in all.
    QTest::newRow("default view: the main image") << 0 << 3 << on + smallImage + smallImage;
    // The second element is the second view's and gets no calls at all, not even the reduced pair.
    QTest::newRow("mini viewer: its own image") << 1 << 2 << on;
    // Without the second view's element the Mini Viewer's image still gets them.
    QTest::newRow("mini viewer: its image alone") << 1 << 1 << on;
    QTest::newRow("camera overview: every image") << 2 << 3 << on + on + on;
}

void TestLiveViewNodes::enableSessions()
{
    QFETCH(int, view);
    QFETCH(int, count);
    QFETCH(QStringList, calls);

    QList<tq::VideoElement*> elements;
    for (int i = 0; i < count; ++i)
        elements.append(new tq::VideoElement(m_roles->shell.windowWidget()));
    m_roles->shared.state().currentView = view;
    m_roles->shared.state().views[view].elements = elements;
    m_nodes->enableSessions(true);
    QCOMPARE(m_roles->journal.calls(), calls);
}

// ---- Node view ------------------------------------------------------------------------

void TestLiveViewNodes::setNodeView_data()
{
    QTest::addColumn<QString>("viewCameras");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("calls");

    // A view with the same cameras is taken over without stopping and restarting their
    // observation.
    QTest::newRow("equal list taken as it is") << "A B C D" << "A B C D" << QStringList();
    // The old cameras are released before the new ones are observed, with the version update asked
    // for in between.
    QTest::newRow("other cameras") << "C E" << "C E"
                                   << QStringList{ "observeNodes(A B C D,false)", "nodesForUpdate()",
                                                   "observeNodes(C E,true)" };
    // An empty view empties both lists. Observation is still asked for, with an empty list.
    QTest::newRow("empty view") << "" << ""
                                << QStringList{ "observeNodes(A B C D,false)", "nodesForUpdate()",
                                                "observeNodes(,true)" };
}

void TestLiveViewNodes::setNodeView()
{
    QFETCH(QString, viewCameras);
    QFETCH(QString, expected);
    QFETCH(QStringList, calls);

    const tq::NodeViewPtr view(new tq::NodeView("Holiday home"));
    view->setNodeIdList(split(viewCameras));
    m_nodes->setNodeView(view);
    QCOMPARE(m_nodes->nodeView(), view);
    QCOMPARE(cameras(LiveViewShared::eDefaultView), split(expected));
    QCOMPARE(cameras(LiveViewShared::eMiniViewer), split(expected));
    QCOMPARE(cameras(LiveViewShared::eCameraOverview), kCameras);
    QCOMPARE(m_roles->journal.calls(), calls);

    // No view: the window keeps its cameras.
    m_roles->journal.clear();
    // An empty pointer clears the stored view but leaves the lists of the previous one, and
    // nothing is observed or released.
    m_nodes->setNodeView(tq::NodeViewPtr());
    QVERIFY(!m_nodes->nodeView());
    QCOMPARE(cameras(LiveViewShared::eDefaultView), split(expected));
    QVERIFY(m_roles->journal.calls().isEmpty());
}

void TestLiveViewNodes::nodeViewChanges_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("orga");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QList<bool>>("boxes");

    // The state the boxes start in: A and C checked, B and D not.
    const QList<bool> unchanged = { true, false, true, false };
    QTest::newRow("added to the front") << 0 << false << true << "E" << "E A B C D" << unchanged;
    // B is already in the list and is not entered again, but the case still expects it to be
    // observed and the settings to be saved.
    QTest::newRow("added twice") << 1 << false << true << "B" << "A B C D" << unchanged;
    QTest::newRow("removed") << 0 << false << false << "B" << "A C D" << unchanged;
    // Without the organisation mode A leaves the lists of the other two views, while its box in
    // the overview stays checked.
    QTest::newRow("overview without organisation") << 2 << false << false << "A" << "B C D" << unchanged;
    // Choosing cameras in the overview: only the box follows.
    QTest::newRow("organisation: box checked") << 2 << true << true << "D" << "A B C D"
                                               << QList<bool>{ true, false, true, true };
    QTest::newRow("organisation: box unchecked") << 2 << true << false << "A" << "A B C D"
                                                 << QList<bool>{ false, false, true, false };
}

void TestLiveViewNodes::nodeViewChanges()
{
    QFETCH(int, view);
    QFETCH(bool, orga);
    QFETCH(bool, added);
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QFETCH(QList<bool>, boxes);

    LiveViewShared::State& state = m_roles->shared.state();
    state.currentView = view;
    state.orgaMode = orga;
    LiveViewShared::ViewRecord& overview = state.views[LiveViewShared::eCameraOverview];
    int toggles = 0;
    for (int i = 0; i < kCameras.size(); ++i) {
        tq::VideoElement* element = new tq::VideoElement(m_roles->shell.windowWidget());
        // Gives each element the camera of its position. The boxes are appended in the same order,
        // so the box of an id is the one at the index of the element that shows it.
        element->setService(kCameras.at(i), 0);
        QCheckBox* box = new QCheckBox(m_roles->shell.windowWidget());
        box->setChecked(i % 2 == 0);
        connect(box, &QCheckBox::toggled, this, [&toggles] { ++toggles; });
        overview.elements.append(element);
        overview.secondList.append(box);
    }

    if (added)
        m_nodes->nodeActivated(id);
    else
        m_nodes->nodeDeactivated(id);
    QCOMPARE(cameras(LiveViewShared::eDefaultView), split(expected));
    QCOMPARE(cameras(LiveViewShared::eMiniViewer), split(expected));
    QCOMPARE(cameras(LiveViewShared::eCameraOverview), kCameras);
    QList<bool> checked;
    for (QObject* box : overview.secondList)
        checked.append(box->property("checked").toBool());
    QCOMPARE(checked, boxes);
    // A box follows the change without emitting toggled, which would otherwise count as another
    // choice.
    QCOMPARE(toggles, 0);
    const QString observe = QStringLiteral("observeNodes(%1,%2)").arg(id, added ? "true" : "false");
    // These three calls are expected in each row, including the duplicate and the organisation
    // mode, in which the lists do not change.
    QCOMPARE(m_roles->journal.calls(), (QStringList{ observe, "writeSettings()", "saveNodes()" }));
}

// ---- The player takes over a small image's time --------------------------------------------

void TestLiveViewNodes::playerHandOver_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("playerBefore");
    QTest::addColumn<bool>("playerAfter");
    QTest::addColumn<bool>("moved");

    // The player was off, so it is switched on; the main image's time is not set in this row.
    QTest::newRow("recorded image starts the player") << 0 << true << true << false << true << false;
    // The player is already on, so it stays on and the main image is moved to the small image's
    // time.
    QTest::newRow("recorded image moves the player") << 0 << true << true << true << true << true;
    QTest::newRow("live image ends the player") << 0 << true << false << true << false << false;
    // Without permission for the player, a recorded image changes nothing: the player stays off
    // and nothing is moved.
    QTest::newRow("player not allowed") << 0 << false << true << false << false << false;
    QTest::newRow("mini viewer") << 1 << true << true << false << false << false;
}

// The main camera double-clicked on a small image.
void TestLiveViewNodes::playerHandOver()
{
    QFETCH(int, view);
    QFETCH(bool, allowed);
    QFETCH(bool, playing);
    QFETCH(bool, playerBefore);
    QFETCH(bool, playerAfter);
    QFETCH(bool, moved);

    m_roles->shared.state().currentView = view;
    m_roles->actions.setActionAllowed(tq::kActionPlayer, allowed);
    m_roles->actions.setActionChecked(tq::kActionPlayer, playerBefore, true);
    tq::VideoElement* small = new tq::VideoElement(m_roles->shell.windowWidget());
    const int mode = playing ? tq::NodeWidget::eViewPlayer : tq::NodeWidget::eViewLive;
    small->setService("A", mode);
    small->startViewing(mode, true, false);
    // Must exist before the call below, since it can only hold lines that are written while it is
    // alive.
    orvanetest::LogCapture log(1);

    // A is already the main camera, so no list and no main camera changes. What remains is the
    // hand-over that the third argument asks for.
    m_nodes->switchMainNode("A", false, small);
    QCOMPARE(m_roles->actions.actionChecked(tq::kActionPlayer), playerAfter);
    QCOMPARE(m_main->journalContains(QStringLiteral("setTimePos(0)")), moved);
    const bool logged = log.contains(QStringLiteral("OrvaneWindow::switchMainNode - set player to: "));
    QCOMPARE(logged, playerAfter);
    // The lists and the main camera stay.
    QCOMPARE(cameras(LiveViewShared::eDefaultView), kCameras);
    QCOMPARE(m_roles->journal.calls(), QStringList());
}

// While the main camera talks and listens, stepping in the Mini Viewer
// opens its second view instead of changing the main camera.
void TestLiveViewNodes::miniViewerWhileTalking()
{
    m_roles->actions.addAction(tq::kActionMicrophone, true);
    m_roles->actions.addAction(tq::kActionListen, true);
    m_roles->shared.state().currentView = LiveViewShared::eMiniViewer;
    m_roles->actions.setActionChecked(tq::kActionMicrophone, true, true);
    m_roles->actions.setActionChecked(tq::kActionListen, true, true);
    m_nodes->switchMiniNodes(false);
    // No main camera is asked for: the second view is opened and arranged, then viewing starts,
    // and the list stays as it was.
    QCOMPARE(m_roles->journal.calls(),
             (QStringList{ "openSecondView(8)", "arrangeSecondView()", "startViewing(true,true)" }));
    QCOMPARE(cameras(LiveViewShared::eMiniViewer), kCameras);

    // Without audio the cameras step.
    m_roles->journal.clear();
    // Only listening ends and the microphone stays checked. That is enough for normal stepping, so
    // both actions are needed to keep the main camera.
    m_roles->actions.setActionChecked(tq::kActionListen, false, true);
    m_nodes->switchMiniNodes(false);
    QCOMPARE(cameras(LiveViewShared::eMiniViewer), split("B C D A"));
    QCOMPARE(m_roles->journal.calls(), (QStringList{ "setMainNode(B,true,false)", "startViewing(true,true)" }));
}

// ---- Panorama configuration warning ---------------------------------------------------

void TestLiveViewNodes::panoConfigWarning_data()
{
    QTest::addColumn<bool>("mainCamera");
    QTest::addColumn<bool>("enabled194");
    QTest::addColumn<bool>("checked194");
    QTest::addColumn<bool>("warned");

    QTest::newRow("new main camera") << true << false << false << true;
    QTest::newRow("panorama installation running") << true << true << true << false;
    // A checked action that is disabled does not hold the warning back. Only the row with both
    // enabled and checked goes without it.
    QTest::newRow("panorama installation checked, disabled") << true << false << true << true;
    QTest::newRow("never the main camera") << false << false << false << false;
}

void TestLiveViewNodes::panoConfigWarning()
{
    QFETCH(bool, mainCamera);
    QFETCH(bool, enabled194);
    QFETCH(bool, checked194);
    QFETCH(bool, warned);

    tq::NodeDB::getDB()->clear();
    insertCamera("B", "Garden gate");
    m_roles->actions.addAction(tq::kActionPanoramaInstallation, true);
    m_roles->actions.setActionEnabled(tq::kActionPanoramaInstallation, enabled194);
    m_roles->actions.setActionChecked(tq::kActionPanoramaInstallation, checked194, true);
    // Going through setMainNode() is what makes the warning due. The other branch writes the main
    // camera straight into the state, and so no warning appears although B is the main camera.
    if (mainCamera)
        m_nodes->setMainNode("B", false, false);
    else
        m_roles->shared.state().mainNode = "B";

    const QString text = "The Panorama View Configuration mode of camera Garden gate is active.\n"
                         "Orvane will operate with limited features.\nYou can configure this Panorama mode as "
                         "follows: Activate 'Image Formats and Views' and click on 'Panorama Installation'.";
    {
        orvanetest::ModalAnswerer answerer;
        // The answer is registered before the call, because the message box is modal and the call
        // does not return until it is closed.
        if (warned)
            answerer.pressButton(QMessageBox::Ok);
        m_nodes->panoConfigModeActive("B");
        QVERIFY(answerer.unexpected().isEmpty());
        QCOMPARE(answerer.answered().size(), warned ? 1 : 0);
        // Only the end of the recorded entry is compared, from the separator on, so what stands
        // before it is left open.
        if (warned)
            QVERIFY2(answerer.answered().first().endsWith(" | " + text), qPrintable(answerer.answered().first()));
    }
    // Once each time the camera becomes the main camera.
    {
        // No answer is registered this time, so a second warning would show up in one of the two
        // lists checked below.
        orvanetest::ModalAnswerer answerer;
        m_nodes->panoConfigModeActive("B");
        QVERIFY(answerer.unexpected().isEmpty());
        QVERIFY(answerer.answered().isEmpty());
    }
    if (warned) {
        orvanetest::ModalAnswerer answerer;
        answerer.pressButton(QMessageBox::Ok);
        // B is already the main camera in these rows. Setting it again still makes the warning due
        // once more.
        m_nodes->setMainNode("B", false, false);
        m_nodes->panoConfigModeActive("B");
        QCOMPARE(answerer.answered().size(), 1);
    }
    tq::NodeDB::getDB()->clear();
}

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included after the
// class, as the next line does.
ORVANE_TEST_MAIN(TestLiveViewNodes)
#include "tst_liveviewnodes.moc"
