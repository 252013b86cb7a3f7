/*
 * Drives the pages of the camera wizard against simulated cameras and compares their counters,
 * widgets and texts with expected values. The page-base tests put a bare probe page on a
 * TqWizardData and let the simulator's reports through one at a time, so that the state between
 * two reports can be read. The later tests show a single page or widget, or walk a whole wizard
 * from page to page. Simulation, settings and device store are set up anew before each test
 * function and each data row, so a test must create the state it needs itself.
 */
#include "support/FindChild.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/WizardSteps.h"

#include "appsettings/ApplSettings.h"
#include "nodewidgets/NodeWidget.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "basis/SecretStore.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "guiwidgets/DisclosureButton.h"
#include "sim/SimDispatcher.h"
#include "sim/SimDoorStation.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "wizard/TqAccessPage.h"
#include "wizard/TqConclusionPage.h"
#include "wizard/TqResetWidget.h"
#include "wizard/TqWizardData.h"
#include "wizard/TqWizardNodePage.h"
#include "wizard/TqWizardWidget.h"

#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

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
        // The layout from createPreview() is nested in the page's own one. Qt then makes the page
        // the parent of the widgets in it, so they are shown and deleted together with the page.
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(createPreview());
    }

    using TqWizardNodePage::commitNode;
    using TqWizardNodePage::retrieveNode;

    // Counts requests started, while hidden counts returns to idle. The two need not match: two
    // overlapping reads end with shown at 2 and hidden at 1.
    int shown = 0;
    int hidden = 0;
    // Camera ids in the order in which their reads completed. A camera read twice is listed twice,
    // so the size is the number of completed reads.
    QStringList retrieved;
    QStringList conciergeRead;

protected:
    void showBusyState() override { ++shown; }
    void hideBusyState() override { ++hidden; }
    void nodeActivated(const tq::NodeID& camera) override { retrieveNode(camera); }
    void nodeRetrieved(const tq::NodeID& camera) override { retrieved << camera; }
    void conciergeRetrieved(const tq::NodeID& camera) override { conciergeRead << camera; }
};

// Builds a report as for a ready camera: state ready, a default error object and the camera's id.
// The tests hand it straight to retrieveStatus() or commitStatus() to play a report that no
// request asked for.
tq::ArcStatusInfo arcStatus(const tq::NodeID& camera)
{
    return tq::ArcStatusInfo(tq::eArcReady, tq::ErrorData(), camera);
}

} // namespace

// The page bases: reads and commits counted by their last report (set 36),
// the busy indication, the concierge session, the node page's camera. Then
// the wizard's pages 2, 3, 4 and 11: the integration modes offered by who
// configured the cameras, the access checks and what a change of access data
// keeps restorable, the start values of page 3, and the summary.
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
    // Qt Test finds the rows of a test by its name with _data appended and runs the test once per
    // row. A renamed test must take its _data slot along, or its QFETCH calls find no data.
    void integrationModes_data();
    void integrationModes();
    void quickStartIsTheLastPage();
    void accessChecks_data();
    void accessChecks();
    void accessPrefill_data();
    void accessPrefill();
    void subtitlesShownWhole();
    void newAccessDataKeepsEarlierCamerasRestorable();
    void accessModeStartValues();
    void summary();

private:
    std::unique_ptr<TqWizardWidget> makeWizard();

    // The second and third constructor argument of each wizard: the view of the simulated cameras,
    // and a new view to which init() adds no camera.
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
};

// The view of the cameras is taken after they were added to the device store, and the settings are
// cleared first, so that no value written by an earlier test shows up as a start value of a page.
void TestWizardPages::init()
{
    orvanetest::resetSimulation();
    tq::ApplSettings().clear();
    orvanetest::addCamerasToDeviceStore();
    m_nodes = orvanetest::simulatedCamerasView();
    m_used.reset(new tq::NodeView(QStringLiteral("UsedNodes")));
}

// Two of the tests end with the dispatcher still holding reports, and so may a test whose check
// fails half way. The reset keeps that state out of the next test.
void TestWizardPages::cleanup()
{
    SimDispatcher::instance()->reset();
}

// ---- Page bases ----------------------------------------------------------

void TestWizardPages::onlyTheLastReportOfARetrieveCounts()
{
    TqWizardData data(true);
    ProbePage page(&data);
    SimDispatcher* dispatcher = SimDispatcher::instance();
    // While holding, the simulator keeps its reports back until releaseOne() lets one through.
    // Without this both reads could finish before the counters are looked at.
    dispatcher->setHolding(true);
    page.retrieveNode(kGarden);
    // The first read needs the camera's device to be activated. The retrieve itself is queued only
    // after this report went through, which is why the next line waits for one held retrieve.
    QVERIFY(dispatcher->releaseOne(kGarden, SimDispatcher::eActivation));
    QTRY_COMPARE(dispatcher->heldCount(kGarden, SimDispatcher::eRetrieve), 1);
    // The second read starts while the first is still held. That gives two open requests for the
    // same camera, and the busy hook runs for each of them.
    page.retrieveNode(kGarden);
    QCOMPARE(page.pendingRetrieves(), 2);
    QCOMPARE(page.shown, 2);

    // The first read reports every set and then set 36: one request done.
    QVERIFY(dispatcher->releaseOne(kGarden, SimDispatcher::eRetrieve));
    QTRY_COMPARE(page.retrieved, QStringList{ kGarden });
    QCOMPARE(page.pendingRetrieves(), 1);
    // One of the two requests is still open, so the page has to stay busy although a read has just
    // completed.
    QCOMPARE(page.hidden, 0);
    // A report of another set, also a good one, is no request done.
    page.retrieveStatus(true, tq::ePsTime, arcStatus(kGarden));
    QCOMPARE(page.pendingRetrieves(), 1);
    QCOMPARE(page.hidden, 0);
    QCOMPARE(page.retrieved.size(), 1);

    QVERIFY(dispatcher->releaseOne(kGarden, SimDispatcher::eRetrieve));
    QTRY_COMPARE(page.retrieved.size(), 2);
    QCOMPARE(page.pendingRetrieves(), 0);
    // The open requests went from 2 to 1 to 0. The busy state ends on the step to 0, so two calls
    // of showBusyState() are answered by a single hideBusyState().
    QCOMPARE(page.hidden, 1);

    // A report with no request left neither goes below 0 nor hides again:
    // the next read shows the page busy and idle again.
    page.retrieveStatus(true, tq::ePsRetrieveComplete, arcStatus(kGarden));
    QCOMPARE(page.pendingRetrieves(), 0);
    QCOMPARE(page.hidden, 1);
    const int reads = page.retrieved.size();
    page.retrieveNode(kGarden);
    QCOMPARE(page.shown, 3);
    // No activation has to be released this time, as the device was activated for the first read.
    // The held report is the retrieve itself.
    QVERIFY(dispatcher->releaseOne(kGarden, SimDispatcher::eRetrieve));
    QTRY_COMPARE(page.retrieved.size(), reads + 1);
    QCOMPARE(page.hidden, 2);
    QCOMPARE(page.pendingRetrieves(), 0);
}

// One retrieveNode() call on a camera with a concierge leads to two requests: the read of the
// camera and the read of its concierge. So shown is 2, while hidden is 1 because the page turns
// idle once, after both are done.
void TestWizardPages::conciergeIsActivatedAndCountedOnce()
{
    TqWizardData data(true);
    ProbePage page(&data);
    page.retrieveNode(kEntrance);
    QTRY_COMPARE(page.conciergeRead, QStringList{ kEntrance });
    QTRY_COMPARE(page.pendingRetrieves(), 0);
    QCOMPARE(page.retrieved, QStringList{ kEntrance });
    QCOMPARE(page.shown, 2);
    QCOMPARE(page.hidden, 1);
    QCOMPARE(page.getConciergeSession(kEntrance)->status(), tq::eSsReady);
    // A second concierge read would arrive only after the first was counted. Letting the remaining
    // events run before the size is compared again makes such a late double visible.
    orvanetest::settle();
    QCOMPARE(page.conciergeRead.size(), 1);
}

void TestWizardPages::commitOnlyForACameraThePageHolds()
{
    TqWizardData data(true);
    ProbePage page(&data);
    // Emptied first, so that a commit entry found further down can only come from the commitNode()
    // call below.
    tq::sim::SimJournal::instance().clear();
    // The page has not read kLobby and so does not hold it. The commit has to be dropped before it
    // is counted, before the busy hook runs and before it reaches the simulator, and each of the
    // checks below covers one of these.
    page.commitNode(kLobby, { tq::ePsTime }, false);
    orvanetest::settle();
    QCOMPARE(page.pendingCommits(), 0);
    QCOMPARE(page.shown, 0);
    QVERIFY(!page.holdsNode(kLobby));
    QVERIFY(tq::sim::SimJournal::instance().entries(QStringLiteral("commit")).isEmpty());

    // Reading the camera is what makes the page hold it. The dispatcher is not holding yet, so the
    // read runs through by itself.
    page.retrieveNode(kGarden);
    QTRY_COMPARE(page.retrieved, QStringList{ kGarden });
    // The read has already raised both counters, so the commits are measured against these values
    // and not against 0.
    const int shown = page.shown;
    const int hidden = page.hidden;
    // Two commits of two sets each: each counts once, by its set 36.
    SimDispatcher* dispatcher = SimDispatcher::instance();
    dispatcher->setHolding(true);
    page.commitNode(kGarden, { tq::ePsTime, tq::ePsAudio }, false);
    page.commitNode(kGarden, { tq::ePsTime, tq::ePsAudio }, false);
    // Requests are counted, not sets: two commits of two sets each give 2 here, not 4.
    QCOMPARE(page.pendingCommits(), 2);
    QCOMPARE(page.shown, shown + 2);
    QVERIFY(dispatcher->releaseOne(kGarden, SimDispatcher::eCommit));
    QTRY_COMPARE(page.pendingCommits(), 1);
    // Gives any further reports of the released commit time to arrive. If each set were counted,
    // the value would by now have dropped below 1.
    orvanetest::settle();
    QCOMPARE(page.pendingCommits(), 1);
    QCOMPARE(page.hidden, hidden);
    // A commit report of a camera the page does not hold changes nothing.
    page.commitStatus(true, tq::ePsRetrieveComplete, arcStatus(kLobby));
    QCOMPARE(page.pendingCommits(), 1);
    QVERIFY(dispatcher->releaseOne(kGarden, SimDispatcher::eCommit));
    QTRY_COMPARE(page.pendingCommits(), 0);
    QCOMPARE(page.hidden, hidden + 1);
    // A stray report neither goes below 0 nor hides again.
    page.commitStatus(true, tq::ePsRetrieveComplete, arcStatus(kGarden));
    QCOMPARE(page.pendingCommits(), 0);
    QCOMPARE(page.hidden, hidden + 1);
}

void TestWizardPages::nodePageOutsideTheLoopKeepsItsCamera()
{
    TqWizardData data(true);
    ProbePage page(&data);
    // Minimum and maximum are equal, so the preview has a fixed size and no layout can stretch or
    // squeeze it.
    QCOMPARE(page.preview()->minimumSize(), QSize(240, 90));
    QCOMPARE(page.preview()->maximumSize(), QSize(240, 90));
    // Index 1 of the two setup cameras is kLobby, which initializePage() must take over for the
    // page as well as for its preview.
    data.setupNodes = QStringList{ kGarden, kLobby };
    data.setupIndex = 1;
    page.initializePage();
    QCOMPARE(page.node(), QString(kLobby));
    QCOMPARE(page.preview()->getNodeID(), QString(kLobby));
    QVERIFY(page.preview()->isViewing());

    // Going back stops the preview.
    page.cleanupPage();
    QVERIFY(!page.preview()->isViewing());

    // With two setup cameras the valid indexes are 0 and 1, so 2 lies just past the end and -1
    // before the start. For both the page keeps kLobby from the earlier index 1, but must not
    // start the preview again.
    for (int outside : { 2, -1 }) {
        data.setupIndex = outside;
        page.initializePage();
        QCOMPARE(page.node(), QString(kLobby));
        QVERIFY(!page.preview()->isViewing());
    }
}

// ---- Pages 2, 3, 4 and 11 --------------------------------------------------

std::unique_ptr<TqWizardWidget> TestWizardPages::makeWizard()
{
    std::unique_ptr<TqWizardWidget> wizard(
        new TqWizardWidget(true, m_nodes, m_used, 16, QStringList(), QStringList(), QStringLiteral("Orvane")));
    // The tests press buttons and ask for isVisible(), which is false for any child of a window
    // that is not shown. The wizard is therefore shown before it is handed out, and the caller
    // owns it.
    wizard->show();
    return wizard;
}

// A row names the cameras, the button that must be preselected, the buttons that must be hidden
// and a piece of the note. A radio button missing from the hidden column has to be visible.
void TestWizardPages::integrationModes_data()
{
    QTest::addColumn<QStringList>("cameras");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("note");
    QTest::newRow("automatic configuration") << QStringList{ kSideDoor } << "keepAutoButton"
                                             << QStringList{ "newOnlyButton", "limitedButton" }
                                             << "<b>automatic configuration</b>";
    QTest::newRow("never configured") << QStringList{ kGarden } << "completeButton"
                                      << QStringList{ "newOnlyButton", "keepAutoButton" } << "try out Orvane";
    QTest::newRow("all configured here") << QStringList{ kLobby } << "limitedButton"
                                         << QStringList{ "newOnlyButton", "keepAutoButton" }
                                         << "already reset and configured all selected cameras.  You";
    // The only row that offers newOnlyButton, as kGarden was never configured and kLobby was. In
    // the other rows the cameras are all of one kind and the choice is hidden.
    QTest::newRow("some configured here") << QStringList{ kGarden, kLobby } << "newOnlyButton"
                                          << QStringList{ "keepAutoButton" }
                                          << "configured the following cameras:<br>";
}

void TestWizardPages::integrationModes()
{
    QFETCH(QStringList, cameras);
    QFETCH(QString, checked);
    QFETCH(QStringList, hidden);
    QFETCH(QString, note);
    TqResetWidget widget;
    widget.show();
    // The spy has to exist before setNodes(), because the signal is sent during that call. At
    // least one signal is asked for and not an exact number, since moving the check mark may
    // report more than once.
    QSignalSpy changed(&widget, SIGNAL(resetModeChanged()));
    widget.setNodes(cameras);
    QVERIFY(changed.count() >= 1);
    // findChildren() also returns hidden buttons. The loop thus checks both directions: the
    // expected button is checked and no other is, the listed buttons are hidden and no other is.
    for (QRadioButton* button : widget.findChildren<QRadioButton*>()) {
        QCOMPARE(button->isVisible(), !hidden.contains(button->objectName()));
        QCOMPARE(button->isChecked(), button->objectName() == checked);
    }
    QVERIFY2(widget.noteText().contains(note), qPrintable(widget.noteText()));
    // The note is available as text while its label stays hidden. In the wizard it reaches the
    // user through the Help button, as quickStartIsTheLastPage() checks.
    QVERIFY(!orvanetest::child<QLabel>(&widget, "noteLabel")->isVisible());
    // The configured cameras by name, the sentence after them on a line of
    // its own.
    if (checked == "newOnlyButton")
        QVERIFY2(widget.noteText().contains(tq::CoreManager::nodeNames({ kLobby }) + "<br>You can therefore"),
                 qPrintable(widget.noteText()));
    // quickStartButton has no entry because no row expects it to be preselected. For an unknown
    // name value() would return the enum's zero value, so a row with another button needs its
    // entry here.
    const QMap<QString, TqIntegrationMode> modes{ { "completeButton", CompleteIntegration },
                                                 { "newOnlyButton", CompleteIntegrationNewOnly },
                                                 { "limitedButton", LimitedIntegration },
                                                 { "keepAutoButton", KeepAutoConfiguration } };
    QCOMPARE(widget.resetMode(), modes.value(checked));
}

void TestWizardPages::quickStartIsTheLastPage()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    // One camera that was never configured and one that was, as in the last row of
    // integrationModes_data(). The page therefore starts with CompleteIntegrationNewOnly, which
    // differs from the mode chosen next.
    orvanetest::selectCameras(wizard.get(), { kGarden, kLobby });
    QVERIFY(orvanetest::passSelectionPage(*wizard));
    QCOMPARE(wizard->data()->integrationMode, CompleteIntegrationNewOnly);
    orvanetest::chooseIntegration(*wizard, "quickStartButton");
    QCOMPARE(wizard->data()->integrationMode, QuickStart);
    QVERIFY(wizard->button(QWizard::FinishButton)->isVisible());
    // Back and forward again: the choice is made anew from the cameras.
    orvanetest::pressWizardButton(*wizard, QWizard::BackButton);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QCOMPARE(wizard->data()->integrationMode, CompleteIntegrationNewOnly);
    // The help for the page carries the note.
    orvanetest::ModalAnswerer answerer;
    // The answer has to be queued before the click: the message box is modal, so mouseClick()
    // returns only after the box was closed.
    answerer.pressButton(QMessageBox::Ok);
    QTest::mouseClick(wizard->button(QWizard::HelpButton), Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QVERIFY2(answerer.answered().value(0).contains(tq::CoreManager::nodeName(kLobby)),
             qPrintable(answerer.answered().value(0)));
}

// An empty message column means that the page accepts the input. Passwords of five and eight
// characters pass while four and nine fail, which pins both ends of the allowed length. In the row
// with a missing user and two different passwords the message about the user must win, which fixes
// the order of the checks.
void TestWizardPages::accessChecks_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("verify");
    QTest::addColumn<QString>("message");
    QTest::newRow("all empty") << "" << "" << "" << "";
    QTest::newRow("valid") << "viewer" << "abc12" << "abc12" << "";
    QTest::newRow("eight characters") << "viewer" << "abcd1234" << "abcd1234" << "";
    QTest::newRow("password without user comes first") << "" << "abc12" << "xyz" << "user name must not be empty";
    QTest::newRow("retype only") << "" << "" << "abc12" << "user name must not be empty";
    QTest::newRow("no password") << "viewer" << "" << "" << "password must not be empty";
    QTest::newRow("mismatch") << "viewer" << "abc12" << "abc13" << "do not match";
    QTest::newRow("short user") << "ab" << "abc12" << "abc12" << "valid user name";
    QTest::newRow("user with blank") << "my user" << "abc12" << "abc12" << "valid user name";
    QTest::newRow("four characters") << "viewer" << "abc1" << "abc1" << "valid password";
    QTest::newRow("nine characters") << "viewer" << "abcd12345" << "abcd12345" << "valid password";
}

void TestWizardPages::accessChecks()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, verify);
    QFETCH(QString, message);
    TqWizardData data(true);
    TqAccessPage page(&data);
    page.show();
    // Typed key by key and not set with setText(), so the edits also send textEdited() and apply
    // their input rules as they do for a user.
    QTest::keyClicks(orvanetest::child<QLineEdit>(&page, "userNameEdit"), user);
    QTest::keyClicks(orvanetest::child<QLineEdit>(&page, "passwordEdit"), password);
    QTest::keyClicks(orvanetest::child<QLineEdit>(&page, "verifyEdit"), verify);
    orvanetest::ModalAnswerer answerer;
    // An answer is queued only for rows that must be refused. A box that appears in an accepted
    // row then has no answer waiting and is caught through unexpected().
    if (!message.isEmpty())
        answerer.pressButton(QMessageBox::Ok);
    QCOMPARE(page.validatePage(), message.isEmpty());
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    if (!message.isEmpty())
        QVERIFY2(answerer.answered().value(0).contains(message), qPrintable(answerer.answered().value(0)));
}

void TestWizardPages::accessPrefill_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("password");
    QString sealed;
    // The sealed text depends on the key in use during the run, so it cannot be written as a
    // literal. If sealing fails, QVERIFY leaves the function before any row is added.
    QVERIFY(tq::SecretStore::protect(QStringLiteral("abc12"), &sealed));
    QTest::newRow("sealed") << sealed << "abc12";
    QTest::newRow("older Base64 form") << QString::fromLatin1(QByteArray("abc12").toBase64()) << "abc12";
    QTest::newRow("cannot be opened") << "v2:AAAA" << "";
}

void TestWizardPages::accessPrefill()
{
    QFETCH(QString, stored);
    QFETCH(QString, password);
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccessUserName), "viewer");
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccesPassword), stored);
    // Started before the page is built, so that whatever is logged while the stored password is
    // read and opened gets captured.
    orvanetest::LogCapture log(2);
    TqWizardData data(true);
    // Seeded with a camera so that the check further down can tell whether the list was emptied or
    // left alone.
    data.configuredNodes = QStringList{ kGarden };
    TqAccessPage page(&data);
    page.initializePage();
    page.resize(720, 420);
    orvanetest::saveShot(&page, QStringLiteral("access-page-%1.png").arg(QTest::currentDataTag()));

    QCOMPARE(orvanetest::child<QLineEdit>(&page, "passwordEdit")->text(), password);
    // If the password cannot be opened, the stored user name is not filled in either. A name alone
    // would be refused by the page, see the row "no password" of accessChecks_data().
    QCOMPARE(orvanetest::child<QLineEdit>(&page, "userNameEdit")->text(), password.isEmpty() ? "" : "viewer");
    QCOMPARE(orvanetest::child<QLineEdit>(&page, "verifyEdit")->text(), QString());
    QCOMPARE(orvanetest::child<QLabel>(&page, "informationLabel")->text().contains("previous session"),
             !password.isEmpty());
    // Filling the edits is a change of the access data.
    QCOMPARE(data.configuredNodes.isEmpty(), !password.isEmpty());
    // The stored form must stay out of the log just like the plain one: in the Base64 row it can
    // be turned back into the password without any key.
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(stored) && !line.contains("abc12"), qPrintable(line));
    QCOMPARE(log.contains("stored camera access password cannot be opened"), password.isEmpty());
}

namespace {

// The wizard's subtitle line as it shows the current page's subtitle: every
// line of it inside the header.
void checkSubtitleShownWhole(TqWizardWidget& wizard)
{
    // Lets pending layout events run first, as the label's geometry is final only after them.
    orvanetest::settle();
    QLabel* subtitle = nullptr;
    // QWizard gives no access to the label of its header, so it is found by its text. Hidden
    // labels are skipped, since one of them could still carry the same text.
    for (QLabel* label : wizard.findChildren<QLabel*>())
        if (label->isVisible() && label->text() == wizard.currentPage()->subTitle())
            subtitle = label;
    QVERIFY2(subtitle, qPrintable(wizard.currentPage()->subTitle()));
    const QString page = QString::number(wizard.currentId());
    // The height the wrapped text needs at the label's present width. A label lower than this cuts
    // off its last line although text() is complete.
    const int needed = subtitle->heightForWidth(subtitle->width());
    QVERIFY2(subtitle->height() >= needed,
             qPrintable(QString("page %1: %2 of %3 px").arg(page).arg(subtitle->height()).arg(needed)));
    QWidget* header = subtitle->parentWidget();
    // Label position in the header's own coordinates, where the header's rect starts at 0,0. A
    // label of sufficient height can still reach below the header and be clipped there, so this is
    // checked separately.
    const QRect inHeader(subtitle->mapTo(header, QPoint(0, 0)), subtitle->size());
    QVERIFY2(header->rect().contains(inHeader),
             qPrintable(QString("page %1: %2 px below the header").arg(page).arg(inHeader.bottom() - header->height())));
    QVERIFY(wizard.rect().contains(QRect(subtitle->mapTo(&wizard, QPoint(0, 0)), subtitle->size())));
}

} // namespace

// Pages 1 to 4 as the wizard shows them: each subtitle whole, page 4's
// last sentence too.
void TestWizardPages::subtitlesShownWhole()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    // Before the window is exposed its layout may still change, and the measured heights would
    // mean nothing.
    QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    checkSubtitleShownWhole(*wizard);
    orvanetest::selectCameras(wizard.get(), { kGarden });
    QVERIFY(orvanetest::passSelectionPage(*wizard));
    // This mode leads through the access page, whose subtitle is checked as page 4 below.
    orvanetest::chooseIntegration(*wizard, "completeButton");
    checkSubtitleShownWhole(*wizard);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    checkSubtitleShownWhole(*wizard);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eAccessPage));
    QVERIFY(wizard->currentPage()->subTitle().endsWith("keep the user name and password unchanged."));
    checkSubtitleShownWhole(*wizard);
    orvanetest::saveShot(wizard.get(), QStringLiteral("wizard-page-4.png"));
    // And again on the way back, where the header is laid out anew.
    orvanetest::pressWizardButton(*wizard, QWizard::BackButton);
    checkSubtitleShownWhole(*wizard);
}

void TestWizardPages::newAccessDataKeepsEarlierCamerasRestorable()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    orvanetest::selectCameras(wizard.get(), { kGarden });
    QVERIFY(orvanetest::passSelectionPage(*wizard));
    orvanetest::chooseIntegration(*wizard, "completeButton");
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eAccessPage));
    // The configuration page reconfigured the camera before; the user came
    // back and types new access data.
    wizard->data()->configuredNodes = QStringList{ kGarden };
    // One character is enough. The list is emptied as soon as the text changes, not when the page
    // is validated, so it does not matter that "x" would be refused as a user name.
    QTest::keyClicks(orvanetest::child<QLineEdit>(wizard.get(), "userNameEdit"), "x");
    QVERIFY(wizard->data()->configuredNodes.isEmpty());

    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::No);
    orvanetest::pressWizardButton(*wizard, QWizard::CancelButton);
    QVERIFY(answerer.waitDone());
    // configuredNodes is empty at this point, yet the question names kGarden. The wizard must
    // therefore remember reconfigured cameras apart from that list, or they could no longer be
    // restored.
    QVERIFY2(answerer.answered().value(0).contains(tq::CoreManager::nodeName(kGarden)),
             qPrintable(answerer.answered().join('\n')));
}

void TestWizardPages::accessModeStartValues()
{
    // Differs from the class 3 with which the page starts, so the check below shows that the start
    // value is not taken from the device store.
    tq::NodeDB::getDB()->setBandwidth(1);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    orvanetest::selectCameras(wizard.get(), { kGarden });
    QVERIFY(orvanetest::passSelectionPage(*wizard));
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eBandwidthPage));
    auto* control = orvanetest::child<QComboBox>(wizard.get(), "controlComboBox");
    auto* bandwidth = orvanetest::child<QComboBox>(wizard.get(), "bandwidthComboBox");
    QCOMPARE(control->currentText(), QString("Full Control"));
    QCOMPARE(bandwidth->currentText(), QString("Fast Local (Fast Ethernet, Gigabit Ethernet)"));
    QCOMPARE(control->count(), 3);
    QCOMPARE(bandwidth->count(), 4);
    // Key_Up moves a combo box to the entry before the current one, here from class 3 to class 2.
    // The wizard field and the item data must both follow.
    QTest::keyClick(bandwidth, Qt::Key_Up);
    QCOMPARE(wizard->field("bandwidth.bandwidth").toInt(), 2);
    QCOMPARE(bandwidth->currentData().toInt(), 2);
}

void TestWizardPages::summary()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    // Name and model contain markup characters. If they were put into the rich text labels
    // unescaped, they would be read as tags and vanish from the display.
    db->node(kGarden)->setName("<i>x");
    tq::sim::SimNetwork::instance()->camera(kGarden)->model = QStringLiteral("<u>M");
    // The model was changed in the simulated camera only. The refresh makes the device store read
    // it.
    QVERIFY(db->refreshNode(kGarden));
    tq::sim::SimDoorStation::of(kEntrance)->setConciergePart("data", QJsonObject{ { "keypad", "trained" } });
    TqWizardData data(true);
    // The unknown id stands between two known ones. It must be passed over without ending the
    // loop, so two disclosure buttons are expected for three ids.
    data.selectedNodes = QStringList{ kGarden, "no-such-camera", kEntrance };
    TqConclusionPage page(&data);
    page.show();
    page.initializePage();

    const QList<tq::DisclosureButton*> buttons = page.findChildren<tq::DisclosureButton*>();
    QCOMPARE(buttons.size(), 2);
    QStringList titles;
    // Title and details labels both begin in bold. They are told apart by the object name, which
    // starts with "summary_" for the details.
    for (QLabel* label : page.findChildren<QLabel*>())
        if (label->text().startsWith("<b>") && !label->objectName().startsWith("summary_"))
            titles.append(label->text());
    QVERIFY2(titles.contains("<b>&lt;i&gt;x</b>"), qPrintable(titles.join('|')));

    const QString garden = orvanetest::child<QLabel>(&page, "summary_cam-garden")->text();
    QVERIFY2(garden.startsWith("<b>Model: </b>&lt;u&gt;M<br>"), qPrintable(garden));
    QVERIFY(!garden.contains("TqBus"));
    const QString entrance = page.nodeSummary(kEntrance);
    QVERIFY2(entrance.contains("<b>TqBus Modules: </b>Keypad, Chimlet"), qPrintable(entrance));
    QVERIFY2(entrance.endsWith("<b>Keypad: </b>Successfully trained!"), qPrintable(entrance));
    tq::sim::SimDoorStation::of(kEntrance)->setConciergePart("data", QJsonObject{ { "keypad", "" } });
    // The concierge data was changed after the first page had built its summary, so the new text
    // is asked from a page that has not read it before.
    TqConclusionPage fresh(&data);
    QVERIFY(fresh.nodeSummary(kEntrance).endsWith("Not yet trained!"));

    // Folding hides only the details; back and forward again rebuilds them
    // expanded.
    QLabel* details = orvanetest::child<QLabel>(&page, "summary_cam-garden");
    QTest::mouseClick(buttons.first(), Qt::LeftButton);
    QVERIFY(!details->isVisible());
    page.cleanupPage();
    page.initializePage();
    // The label is looked up again by its name, because the rebuild may have deleted the one that
    // details points to.
    QVERIFY(orvanetest::child<QLabel>(&page, "summary_cam-garden")->isVisible());
}

// The test class is defined in a .cpp file, so the output of moc has to be included below. Without
// it the meta-object declared by Q_OBJECT would be missing when linking.
ORVANE_TEST_MAIN(TestWizardPages)
#include "tst_wizardpages.moc"
