#include "support/TestEnvironment.h"

#include "control/LiveViewContext.h"
#include "support/FakeLiveViewContext.h"
#include "windows/LiveViewMaintenance.h"

#include <memory>

namespace {

const tq::NodeIDList kMain{ "cam-a", "cam-b" };
const tq::NodeIDList kUsed{ "cam-a", "cam-b", "cam-c" };
const QStringList kSessionCalls{ "cancelNodes", "enableSessions", "retrieveNodes", "retrieveActions",
                                 "observeNodes", "connectNodeStore" };

} // namespace

// The maintenance family over a fake window: which cameras a reload and a
// restore hand to the sessions, and that a restore's end lets the window
// follow the device store again.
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
    std::unique_ptr<orvanetest::FakeLiveViewContext> m_context;
    std::unique_ptr<LiveViewMaintenance> m_maintenance;
};

void TestLiveViewReload::init()
{
    m_maintenance.reset();
    m_context.reset(new orvanetest::FakeLiveViewContext);
    LiveViewContext::State& state = m_context->state();
    state.views[LiveViewContext::eDefaultView].nodes = kMain;
    state.views[LiveViewContext::eMiniViewer].nodes = kMain;
    state.views[LiveViewContext::eCameraOverview].nodes = kUsed;
    state.mainNode = kMain.first();
    m_maintenance.reset(new LiveViewMaintenance(
        *m_context, *m_context, *m_context, *m_context, *m_context, *m_context));
}

void TestLiveViewReload::reloadView_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("calls");
    const QStringList mainAll{ "cancelNodes(cam-a cam-b)", "enableSessions(true)", "retrieveNodes(cam-a cam-b,true)" };
    const QStringList mainOnly{ "cancelNodes(cam-a)", "retrieveActions(cam-a,true)" };
    QTest::newRow("Default View, all") << int(LiveViewContext::eDefaultView) << true << mainAll;
    QTest::newRow("Default View, main camera") << int(LiveViewContext::eDefaultView) << false << mainOnly;
    QTest::newRow("Mini Viewer, all") << int(LiveViewContext::eMiniViewer) << true << mainAll;
    QTest::newRow("Mini Viewer, main camera") << int(LiveViewContext::eMiniViewer) << false << mainOnly;
    QTest::newRow("Camera Overview: always all")
        << int(LiveViewContext::eCameraOverview) << false
        << QStringList{ "cancelNodes(cam-a cam-b cam-c)", "enableSessions(true)",
                        "retrieveNodes(cam-a cam-b cam-c,true)" };
}

void TestLiveViewReload::reloadView()
{
    QFETCH(int, view);
    QFETCH(bool, all);
    QFETCH(QStringList, calls);
    m_context->state().currentView = view;
    m_maintenance->reloadNode(all);
    QCOMPARE(orvanetest::callsNamed(m_context->calls(), kSessionCalls), calls);
}

void TestLiveViewReload::reloadCamera_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("a camera of the view") << int(LiveViewContext::eDefaultView) << "cam-b"
                                          << QStringList{ "retrieveActions(cam-b,true)" };
    QTest::newRow("not in the view") << int(LiveViewContext::eDefaultView) << "cam-c" << QStringList();
    QTest::newRow("overview camera") << int(LiveViewContext::eCameraOverview) << "cam-c"
                                     << QStringList{ "retrieveActions(cam-c,true)" };
}

void TestLiveViewReload::reloadCamera()
{
    QFETCH(int, view);
    QFETCH(QString, camera);
    QFETCH(QStringList, calls);
    m_context->state().currentView = view;
    m_maintenance->reloadNode(camera, true);
    QCOMPARE(orvanetest::callsNamed(m_context->calls(), kSessionCalls), calls);
}

void TestLiveViewReload::restoreStopsAndResumesFollowing()
{
    m_maintenance->restoreStarted();
    QCOMPARE(orvanetest::callsNamed(m_context->calls(), kSessionCalls),
             QStringList{ "observeNodes(cam-a cam-b,false)" });
    m_context->clearCalls();
    m_maintenance->restoreDone(false);
    QCOMPARE(orvanetest::callsNamed(m_context->calls(), kSessionCalls),
             QStringList({ "enableSessions(true)", "retrieveNodes(cam-a cam-b,true)", "connectNodeStore()" }));
}

ORVANE_TEST_MAIN(TestLiveViewReload)
#include "tst_liveviewreload.moc"
