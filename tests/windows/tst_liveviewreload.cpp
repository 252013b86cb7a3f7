/*
 * Checks which calls a reload or a restore makes on the sessions, with fakes in place of the
 * window. Each test starts from init(), which fills the shared state with cameras and builds a
 * fresh LiveViewMaintenance on the fakes. The fakes and the signal handlers write into one
 * journal, so a comparison covers the order of the calls as well as their arguments. The data
 * functions supply the view, the request and the expected journal lines.
 */
#include "support/TestEnvironment.h"

#include "support/CallJournal.h"
#include "support/FakeLiveViewRoles.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"
#include "windows/LiveViewMaintenance.h"

#include <memory>

namespace {

const tq::NodeIDList kMain{ "cam-a", "cam-b" };
// One camera more than kMain: cam-c shows whether a call took the overview's list or another
// view's.
const tq::NodeIDList kUsed{ "cam-a", "cam-b", "cam-c" };
// The names picked from the journal for comparison. A call under another name does not show up in
// the tests until it is added here.
const QStringList kSessionCalls{ "cancelNodes", "enableSessions", "retrieveNodes", "retrieveActions",
                                 "observeNodes", "connectNodeStore" };

using Roles = orvanetest::FakeLiveViewRoles;

} // namespace

// The maintenance family over fakes of the window's roles: which cameras a
// reload and a restore hand to the sessions, and that a restore's end lets
// the window follow the device store again.
class TestLiveViewReload : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void reloadView_data();
    void reloadView();
    void reloadCamera_data();
    void reloadCamera();
    void restoreStopsAndResumesFollowing();

private:
    std::unique_ptr<Roles> m_roles;
    // Declared after m_roles so that it is destroyed first: it is built on the fakes that m_roles
    // owns.
    std::unique_ptr<LiveViewMaintenance> m_maintenance;
};

void TestLiveViewReload::init()
{
    // The old object has to go before the fakes it was built on are replaced in the next line.
    m_maintenance.reset();
    m_roles.reset(new Roles);
    LiveViewShared::State& state = m_roles->shared.state();
    state.views[LiveViewShared::eDefaultView].nodes = kMain;
    state.views[LiveViewShared::eMiniViewer].nodes = kMain;
    state.views[LiveViewShared::eCameraOverview].nodes = kUsed;
    // The main camera is cam-a, which is why the "main camera" rows expect cam-a alone.
    state.mainNode = kMain.first();
    m_maintenance.reset(new LiveViewMaintenance(m_roles->shared, m_roles->shell, m_roles->shell, m_roles->views,
                                                m_roles->sessions, m_roles->sessions, m_roles->actions));
    // What the family asks of the cameras family and the menus (the window
    // connects them), in the journal's order with the sessions' calls.
    orvanetest::CallJournal& journal = m_roles->journal;
    // The old connections went with the old sender, so each signal is recorded once per test. The
    // journal is captured by reference and belongs to m_roles, which outlives the sender.
    connect(m_maintenance.get(), &LiveViewMaintenance::nodeActionsWanted, this,
            [&journal](const tq::NodeID& id, bool enable) {
                journal.record("retrieveActions", { id, orvanetest::CallJournal::flag(enable) });
            });
    connect(m_maintenance.get(), &LiveViewMaintenance::nodeStoreWanted, this,
            [&journal] { journal.record("connectNodeStore", {}); });
}

void TestLiveViewReload::reloadView_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("calls");
    const QStringList mainAll{ "cancelNodes(cam-a cam-b)", "enableSessions(true)", "retrieveNodes(cam-a cam-b,true)" };
    const QStringList mainOnly{ "cancelNodes(cam-a)", "retrieveActions(cam-a,true)" };
    QTest::newRow("Default View, all") << int(LiveViewShared::eDefaultView) << true << mainAll;
    QTest::newRow("Default View, main camera") << int(LiveViewShared::eDefaultView) << false << mainOnly;
    QTest::newRow("Mini Viewer, all") << int(LiveViewShared::eMiniViewer) << true << mainAll;
    QTest::newRow("Mini Viewer, main camera") << int(LiveViewShared::eMiniViewer) << false << mainOnly;
    // "all" is false here, yet the three cameras of the overview are expected, not just cam-a.
    QTest::newRow("Camera Overview: always all")
        << int(LiveViewShared::eCameraOverview) << false
        << QStringList{ "cancelNodes(cam-a cam-b cam-c)", "enableSessions(true)",
                        "retrieveNodes(cam-a cam-b cam-c,true)" };
}

void TestLiveViewReload::reloadView()
{
    QFETCH(int, view);
    QFETCH(bool, all);
    QFETCH(QStringList, calls);
    m_roles->shared.state().currentView = view;
    m_maintenance->reloadNode(all);
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), kSessionCalls), calls);
}

void TestLiveViewReload::reloadCamera_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("a camera of the view") << int(LiveViewShared::eDefaultView) << "cam-b"
                                          << QStringList{ "retrieveActions(cam-b,true)" };
    // cam-c is in use but not among the default view's cameras, so the expected list is empty.
    QTest::newRow("not in the view") << int(LiveViewShared::eDefaultView) << "cam-c" << QStringList();
    QTest::newRow("overview camera") << int(LiveViewShared::eCameraOverview) << "cam-c"
                                     << QStringList{ "retrieveActions(cam-c,true)" };
}

void TestLiveViewReload::reloadCamera()
{
    QFETCH(int, view);
    QFETCH(QString, camera);
    QFETCH(QStringList, calls);
    m_roles->shared.state().currentView = view;
    m_maintenance->reloadNode(camera, true);
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), kSessionCalls), calls);
}

void TestLiveViewReload::restoreStopsAndResumesFollowing()
{
    m_maintenance->restoreStarted();
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), kSessionCalls),
             QStringList{ "observeNodes(cam-a cam-b,false)" });
    // Without this, the observeNodes call of the start would appear in the second comparison too.
    m_roles->journal.clear();
    m_maintenance->restoreDone(false);
    // The parentheses keep the commas between the strings from splitting the macro's arguments.
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), kSessionCalls),
             QStringList({ "enableSessions(true)", "retrieveNodes(cam-a cam-b,true)", "connectNodeStore()" }));
}

ORVANE_TEST_MAIN(TestLiveViewReload)
#include "tst_liveviewreload.moc"
