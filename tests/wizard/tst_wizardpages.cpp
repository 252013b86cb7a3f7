#include "support/SimFixture.h"
#include "support/TestEnvironment.h"

#include "appblocks/NodeWidget.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "wizard/TqWizardData.h"
#include "wizard/TqWizardNodePage.h"

#include <QVBoxLayout>

using namespace orvanetest::demo;
using tq::sim::SimDispatcher;

namespace {

// A node page that reads a camera once its device is ready (as the
// installation page does) and counts its busy hooks and completions.
class ProbePage : public TqWizardNodePage
{
public:
    explicit ProbePage(TqWizardData* data) : TqWizardNodePage(data)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(createPreview());
    }

    using TqWizardNodePage::commitNode;
    using TqWizardNodePage::retrieveNode;

    int shown = 0;
    int hidden = 0;
    QStringList retrieved;
    QStringList conciergeRead;

protected:
    void showBusyState() override { ++shown; }
    void hideBusyState() override { ++hidden; }
    void nodeActivated(const tq::NodeID& camera) override { retrieveNode(camera); }
    void nodeRetrieved(const tq::NodeID& camera) override { retrieved << camera; }
    void conciergeRetrieved(const tq::NodeID& camera) override { conciergeRead << camera; }
};

tq::ArcStatusInfo arcStatus(const tq::NodeID& camera)
{
    return tq::ArcStatusInfo(tq::eArcReady, tq::ErrorData(), camera);
}

} // namespace

class TestWizardPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void onlyTheLastReportOfARetrieveCounts();
    void conciergeIsActivatedAndCountedOnce();
    void commitOnlyForACameraThePageHolds();
    void nodePageOutsideTheLoopKeepsItsCamera();

private:
    TqWizardData m_data{ true };
};

void TestWizardPages::init()
{
    orvanetest::resetSimulation();
    m_data = TqWizardData(true);
}

void TestWizardPages::cleanup()
{
    SimDispatcher::instance()->reset();
}

void TestWizardPages::onlyTheLastReportOfARetrieveCounts()
{
    ProbePage page(&m_data);
    SimDispatcher* dispatcher = SimDispatcher::instance();
    dispatcher->setHolding(true);
    page.retrieveNode(kGarden);
    QVERIFY(dispatcher->releaseOne(kGarden, SimDispatcher::eActivation));
    QTRY_COMPARE(dispatcher->heldCount(kGarden, SimDispatcher::eRetrieve), 1);
    page.retrieveNode(kGarden);
    QCOMPARE(page.pendingRetrieves(), 2);
    QCOMPARE(page.shown, 2);

    // The first read reports every set and then set 36: one request done.
    QVERIFY(dispatcher->releaseOne(kGarden, SimDispatcher::eRetrieve));
    QTRY_COMPARE(page.retrieved, QStringList{ kGarden });
    QCOMPARE(page.pendingRetrieves(), 1);
    QCOMPARE(page.hidden, 0);

    QVERIFY(dispatcher->releaseOne(kGarden, SimDispatcher::eRetrieve));
    QTRY_COMPARE(page.retrieved.size(), 2);
    QCOMPARE(page.pendingRetrieves(), 0);
    QCOMPARE(page.hidden, 1);

    // A report with no request left neither goes below 0 nor hides again.
    page.retrieveStatus(true, tq::ePsRetrieveComplete, arcStatus(kGarden));
    QCOMPARE(page.pendingRetrieves(), 0);
    QCOMPARE(page.hidden, 1);
}

void TestWizardPages::conciergeIsActivatedAndCountedOnce()
{
    ProbePage page(&m_data);
    page.retrieveNode(kEntrance);
    QTRY_COMPARE(page.conciergeRead, QStringList{ kEntrance });
    QTRY_COMPARE(page.pendingRetrieves(), 0);
    QCOMPARE(page.retrieved, QStringList{ kEntrance });
    QCOMPARE(page.shown, 2);
    QCOMPARE(page.hidden, 1);
    QCOMPARE(page.getConciergeSession(kEntrance)->status(), tq::eSsReady);
    orvanetest::settle();
    QCOMPARE(page.conciergeRead.size(), 1);
}

void TestWizardPages::commitOnlyForACameraThePageHolds()
{
    ProbePage page(&m_data);
    tq::sim::SimJournal::instance().clear();
    page.commitNode(kLobby, { tq::EPropertySet(0) }, false);
    orvanetest::settle();
    QCOMPARE(page.pendingCommits(), 0);
    QCOMPARE(page.shown, 0);
    QVERIFY(!page.holdsNode(kLobby));
    QVERIFY(tq::sim::SimJournal::instance().entries(QStringLiteral("commit")).isEmpty());

    page.retrieveNode(kGarden);
    QTRY_COMPARE(page.retrieved, QStringList{ kGarden });
    const int hidden = page.hidden;
    page.commitNode(kGarden, { tq::EPropertySet(0) }, false);
    QCOMPARE(page.pendingCommits(), 1);
    QTRY_COMPARE(page.pendingCommits(), 0);
    QCOMPARE(page.hidden, hidden + 1);
    // A commit report of a camera the page does not hold changes nothing.
    page.commitNode(kGarden, { tq::EPropertySet(0) }, false);
    page.commitStatus(true, tq::ePsRetrieveComplete, arcStatus(kLobby));
    QCOMPARE(page.pendingCommits(), 1);
    QTRY_COMPARE(page.pendingCommits(), 0);
}

void TestWizardPages::nodePageOutsideTheLoopKeepsItsCamera()
{
    ProbePage page(&m_data);
    QCOMPARE(page.preview()->minimumSize(), QSize(240, 90));
    QCOMPARE(page.preview()->maximumSize(), QSize(240, 90));
    m_data.setupNodes = QStringList{ kGarden, kLobby };
    m_data.setupIndex = 1;
    page.initializePage();
    QCOMPARE(page.node(), QString(kLobby));
    QCOMPARE(page.preview()->getNodeID(), QString(kLobby));
    QVERIFY(page.preview()->isViewing());

    // Going back stops the preview.
    page.cleanupPage();
    QVERIFY(!page.preview()->isViewing());

    for (int outside : { 2, -1 }) {
        m_data.setupIndex = outside;
        page.initializePage();
        QCOMPARE(page.node(), QString(kLobby));
        QVERIFY(!page.preview()->isViewing());
    }
}

ORVANE_TEST_MAIN(TestWizardPages)
#include "tst_wizardpages.moc"
