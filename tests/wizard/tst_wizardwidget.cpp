/*
 * Drives the camera wizard against a simulated network and checks the road it takes, its buttons,
 * its help texts and its lifetime count. The routing test calls the static nextIdFor on
 * hand-filled data; the other tests show a real wizard and work it through its buttons. Before
 * each test init rebuilds the simulated cameras and the two node views that makeWizard hands to
 * the wizard. The loop test then relies on a fixed order: choose cameras, walk to the layout page,
 * set the data that page would leave behind, and press Next until the conclusion page.
 */
#include "support/FakeKeyboardState.h"
#include "support/FindChild.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/WizardSteps.h"

#include "appsettings/ApplSettings.h"
#include "nodewidgets/NodeWidget.h"
#include "devicestore/NodeView.h"
#include "sim/SimNetwork.h"
#include "wizard/TqWizardNodePage.h"
#include "wizard/TqWizardWidget.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <memory>

using namespace orvanetest::demo;

namespace {

// These three names appear again as plain text in the expected walks, for example "8:door-side-2",
// so a changed value has to be changed there too.
constexpr char kLobby2[] = "cam-lobby-2";
constexpr char kSideDoor2[] = "door-side-2";
constexpr char kSideDoor3[] = "door-side-3";
constexpr char kOldFirmware[] = "cam-old";

// "7:cam-lobby": the page shown and, on a page of the per-camera loop, its
// camera.
QString shown(const TqWizardWidget& wizard)
{
    // The cast gives null on a page that is not a TqWizardNodePage, and then the id stands alone,
    // as "6" and "11" do in the expected walks.
    const auto* page = qobject_cast<const TqWizardNodePage*>(wizard.currentPage());
    const QString id = QString::number(wizard.currentId());
    return page ? id + QLatin1Char(':') + page->node() : id;
}

void tick(TqWizardWidget& wizard, const QStringList& cameras)
{
    orvanetest::selectCameras(&wizard, cameras);
}

// Next on the selection page confirms the choice and waits for the
// cameras' capture, as a user does.
void press(TqWizardWidget& wizard, QWizard::WizardButton which)
{
    // A failing QVERIFY returns from this helper and not from the test that called it. Callers
    // notice a page that did not change by checking the page id or the shown() text afterwards.
    if (which == QWizard::NextButton && wizard.currentId() == TqWizardWidget::eSelectPage)
        QVERIFY(orvanetest::passSelectionPage(wizard));
    else
        orvanetest::pressWizardButton(wizard, which);
}

// Translates the wizard's own "Cancel" so that it can be told from the
// framework's.
class MarkedCancel : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Both the context and the source text must match: the framework also has a "Cancel",
        // under a context of its own, and that one has to stay untouched.
        if (qstrcmp(context, "TqWizardWidget") == 0 && qstrcmp(source, "Cancel") == 0)
            return QStringLiteral("Cancel (wizard)");
        // A null string tells Qt that this translator has nothing to offer, so the lookup goes on
        // and ends at the source text.
        return QString();
    }
    // The base class calls itself empty as long as no translation file is loaded. This one has its
    // text in code, and installTranslator looks at isEmpty before it announces a language change.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test runs the private slots as tests, feeds a slot from the one of the same name with _data,
// and calls init and cleanup around every data row. A row therefore cannot lean on cameras or
// settings left by the row before.
class TestWizardWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void routing_data();
    void routing();
    void loopShowsEveryCamera_data();
    void loopShowsEveryCamera();
    void quickStartFinishesOnTheResetPage();
    void nextStaysDisabledOverTheLimit();
    void buttonNamesFollowThePage();
    void helpPerPage_data();
    void helpPerPage();
    void cancelTextOnlyWhenAdding();
    void instanceCountFollowsTheWizards();
    void screenshots();

private:
    // The default limit of 16 lies well above the four cameras that the longest row ticks, so the
    // limit matters just where a test passes a smaller one.
    std::unique_ptr<TqWizardWidget> makeWizard(bool initialSetup, int maxNodes = 16);
    void walkToLayoutPage(TqWizardWidget& wizard, const QStringList& cameras);

    // Shared with the wizards of the running test. Those are locals of the test function, so they
    // are gone before cleanup drops these pointers.
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
};

void TestWizardWidget::init()
{
    // The extra cameras come after the reset and before the view is requested, so the view is
    // asked for when the network is complete.
    orvanetest::resetSimulation();
    orvanetest::addCameraLike(kLobby2, kLobby);
    orvanetest::addCameraLike(kSideDoor2, kSideDoor);
    orvanetest::addCameraLike(kSideDoor3, kSideDoor);
    orvanetest::addCameraLike(kOldFirmware, kGarden);
    // The camera is otherwise made like kGarden, so the version alone accounts for the different
    // routes: from page 1 a selection with this camera leads to page 5 instead of page 2.
    tq::sim::SimNetwork::instance()->camera(kOldFirmware)->firmware = tq::VersionNumber(3, 8, 9, 0);
    m_nodes = orvanetest::simulatedCamerasView();
    m_used.reset(new tq::NodeView(QStringLiteral("UsedNodes")));
    // A wizard must not start from settings that an earlier test left behind.
    tq::ApplSettings().clear();
}

void TestWizardWidget::cleanup()
{
    m_nodes.reset();
    m_used.reset();
}

std::unique_ptr<TqWizardWidget> TestWizardWidget::makeWizard(bool initialSetup, int maxNodes)
{
    std::unique_ptr<TqWizardWidget> wizard(new TqWizardWidget(initialSetup, m_nodes, m_used, maxNodes, QStringList(),
                                                              QStringList(), QStringLiteral("Orvane")));
    // Qt reports a child widget as not visible while its window is hidden, so the tests that ask
    // for a button's isVisible need the window shown.
    wizard->show();
    return wizard;
}

// Chooses the cameras and goes with Next to the page that configures them,
// in the complete integration (which the reset page will offer).
void TestWizardWidget::walkToLayoutPage(TqWizardWidget& wizard, const QStringList& cameras)
{
    tick(wizard, cameras);
    // Alt held on the way into the layout page: the cameras keep their
    // configuration (the loop after it is what these tests walk).
    tq::FakeKeyboardState keyboard;
    // The fake takes effect when Installed registers it, not here. It is declared before the guard
    // in the loop and so outlives it.
    keyboard.setModifiers(Qt::AltModifier);
    struct Installed
    {
        explicit Installed(tq::KeyboardState* seam) { tq::KeyboardState::setInstance(seam); }
        // Runs as well when a QCOMPARE below returns early. Without it the global pointer would go
        // on naming the local keyboard after this function has ended.
        ~Installed() { tq::KeyboardState::setInstance(nullptr); }
    };
    // The number is the page that the press should reach, starting from page 1. Choosing complete
    // on page 2 is what makes page 3 lead to 4; limited would lead to 11. The cameras must have
    // current firmware, since an old one sends page 1 straight to 5.
    for (int page : { 2, 3, 4, 5 }) {
        // The guard lives for one round of the loop, so Alt is held just for the step from page 4
        // to page 5 and is released at the end of that round.
        std::unique_ptr<Installed> alt(page == 5 ? new Installed(&keyboard) : nullptr);
        press(wizard, QWizard::NextButton);
        QCOMPARE(wizard.currentId(), page);
        if (page == 2)
            orvanetest::chooseIntegration(wizard, "completeButton");
    }
}

void TestWizardWidget::routing_data()
{
    // A row is a page and the wizard's state on it, followed by the page that must come next. The
    // index is the place of the current camera in the loop list, and -1 means that no page
    // follows, as in QWizard.
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("loop");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("done");
    QTest::addColumn<bool>("trainingSkipped");
    QTest::addColumn<int>("next");

    const QStringList garden{ kGarden };
    const QStringList none;
    QTest::newRow("1 up to date") << 1 << garden << int(LimitedIntegration) << none << 0 << false << false << 2;
    // One old camera among the chosen ones is enough to change the route, although kGarden itself
    // is up to date.
    QTest::newRow("1 old firmware") << 1 << QStringList{ kGarden, kOldFirmware } << int(LimitedIntegration) << none
                                    << 0 << false << false << 5;
    QTest::newRow("2 quick start finishes") << 2 << garden << int(QuickStart) << none << 0 << false << false << -1;
    QTest::newRow("2 limited") << 2 << garden << int(LimitedIntegration) << none << 0 << false << false << 3;
    QTest::newRow("3 limited") << 3 << garden << int(LimitedIntegration) << none << 0 << false << false << 11;
    QTest::newRow("3 complete") << 3 << garden << int(CompleteIntegration) << none << 0 << false << false << 4;
    QTest::newRow("3 complete, old firmware") << 3 << QStringList{ kOldFirmware } << int(CompleteIntegration) << none
                                              << 0 << false << false << 5;
    QTest::newRow("4") << 4 << garden << int(CompleteIntegration) << none << 0 << false << false << 5;
    // The concierge door station is second in the list while the index is 0, so the whole loop
    // list counts for page 6 and not just the current camera. In limited mode, the next row, the
    // same station leads to page 8.
    QTest::newRow("5 concierge, complete") << 5 << garden << int(CompleteIntegrationNewOnly)
                                           << QStringList{ kLobby, kEntrance } << 0 << false << false << 6;
    QTest::newRow("5 concierge, limited") << 5 << garden << int(LimitedIntegration) << QStringList{ kEntrance } << 0
                                          << false << false << 8;
    QTest::newRow("5 empty loop") << 5 << garden << int(CompleteIntegration) << none << 0 << false << false << 11;
    QTest::newRow("5 hemispheric") << 5 << garden << int(CompleteIntegration) << QStringList{ kLobby } << 0 << false
                                   << false << 7;
    QTest::newRow("6 modules") << 6 << garden << int(CompleteIntegration) << QStringList{ kEntrance } << 0 << false
                               << false << 8;
    QTest::newRow("6 no modules") << 6 << garden << int(CompleteIntegration) << QStringList{ kSideDoor } << 0 << false
                                  << false << 11;
    QTest::newRow("7 then door station") << 7 << garden << int(LimitedIntegration)
                                         << QStringList{ kLobby, kSideDoor } << 0 << false << false << 8;
    // The answer equals the page asked about: two hemispheric cameras in a row use page 7 twice,
    // and the camera shown is what changes.
    QTest::newRow("7 then hemispheric") << 7 << garden << int(LimitedIntegration) << QStringList{ kLobby, kLobby2 }
                                        << 0 << false << false << 7;
    // Here the index already stands on the door station, so its own page 8 is due. Two rows
    // earlier the index is 0 and page 8 belongs to the camera after it.
    QTest::newRow("7 at a door station") << 7 << garden << int(LimitedIntegration)
                                         << QStringList{ kLobby, kSideDoor } << 1 << false << false << 8;
    // With the done flag set the loop is over, whatever camera the index still points to.
    QTest::newRow("7 loop done") << 7 << garden << int(LimitedIntegration) << QStringList{ kLobby } << 0 << true
                                 << false << 11;
    QTest::newRow("8 bells follow") << 8 << garden << int(LimitedIntegration) << QStringList{ kSideDoor } << 0 << false
                                    << false << 9;
    // Skipping the training drops page 9, so page 8 follows itself for the second station. In the
    // next row the index is 1, no station is left, and the answer is 11.
    QTest::newRow("8 training skipped, door station next")
        << 8 << garden << int(LimitedIntegration) << QStringList{ kSideDoor, kSideDoor2 } << 0 << false << true << 8;
    QTest::newRow("8 training skipped, last") << 8 << garden << int(LimitedIntegration)
                                              << QStringList{ kSideDoor, kSideDoor2 } << 1 << false << true << 11;
    QTest::newRow("9 hemispheric next") << 9 << garden << int(LimitedIntegration)
                                        << QStringList{ kSideDoor, kLobby } << 0 << false << false << 7;
    // kGarden has no page in the loop, so being next in the list does not bring one up and the
    // road ends at 11.
    QTest::newRow("9 plain camera next") << 9 << garden << int(LimitedIntegration)
                                         << QStringList{ kSideDoor, kGarden } << 0 << false << false << 11;
    QTest::newRow("9 last") << 9 << garden << int(LimitedIntegration) << QStringList{ kLobby, kSideDoor } << 1
                            << false << false << 11;
    // Same list and index as in "9 hemispheric next"; the done flag alone turns the answer from 7
    // into 11.
    QTest::newRow("9 loop done") << 9 << garden << int(LimitedIntegration) << QStringList{ kSideDoor, kLobby } << 0
                                 << true << false << 11;
    QTest::newRow("11 finishes") << 11 << garden << int(LimitedIntegration) << none << 0 << false << false << -1;
}

void TestWizardWidget::routing()
{
    QFETCH(int, page);
    QFETCH(QStringList, selected);
    QFETCH(int, mode);
    QFETCH(QStringList, loop);
    QFETCH(int, index);
    QFETCH(bool, done);
    QFETCH(bool, trainingSkipped);
    QFETCH(int, next);

    TqWizardData data(true);
    data.selectedNodes = selected;
    data.integrationMode = TqIntegrationMode(mode);
    data.setupNodes = loop;
    data.setupIndex = index;
    data.setupDone = done;
    data.moduleTrainingSkipped = trainingSkipped;
    const TqWizardData before = data;
    // QWizard can ask for the next page several times while one page is shown, for instance to
    // choose between Next and Finish. An answer that moved the loop forward would make it pass
    // over cameras.
    QCOMPARE(TqWizardWidget::nextIdFor(page, data), next);
    // Asked again, the same answer: nothing moved.
    QCOMPARE(TqWizardWidget::nextIdFor(page, data), next);
    QCOMPARE(data.setupIndex, before.setupIndex);
    QCOMPARE(data.setupDone, before.setupDone);
}

void TestWizardWidget::loopShowsEveryCamera_data()
{
    // The expected list starts with the first page after the layout page and ends with the
    // conclusion page, "11". A hemispheric camera adds one entry; a door station adds two, pages 8
    // and 9, or one when the training is skipped.
    QTest::addColumn<QStringList>("cameras");
    QTest::addColumn<bool>("trainingSkipped");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("hemispheric, hemispheric")
        << QStringList{ kLobby, kLobby2 } << false << QStringList{ "7:cam-lobby", "7:cam-lobby-2", "11" };
    QTest::newRow("hemispheric, door station, hemispheric")
        << QStringList{ kLobby, kSideDoor, kLobby2 } << false
        << QStringList{ "7:cam-lobby", "8:door-side", "9:door-side", "7:cam-lobby-2", "11" };
    QTest::newRow("door station, hemispheric")
        << QStringList{ kSideDoor, kLobby } << false
        << QStringList{ "8:door-side", "9:door-side", "7:cam-lobby", "11" };
    QTest::newRow("door station, hemispheric, door station")
        << QStringList{ kSideDoor, kLobby, kSideDoor2 } << false
        << QStringList{ "8:door-side", "9:door-side", "7:cam-lobby", "8:door-side-2", "9:door-side-2", "11" };
    QTest::newRow("door station, door station")
        << QStringList{ kSideDoor, kSideDoor2 } << false
        << QStringList{ "8:door-side", "9:door-side", "8:door-side-2", "9:door-side-2", "11" };
    QTest::newRow("door station, door station, training skipped")
        << QStringList{ kSideDoor, kSideDoor2 } << true << QStringList{ "8:door-side", "8:door-side-2", "11" };
    QTest::newRow("three door stations")
        << QStringList{ kSideDoor, kSideDoor2, kSideDoor3 } << false
        << QStringList{ "8:door-side",   "9:door-side",   "8:door-side-2", "9:door-side-2",
                        "8:door-side-3", "9:door-side-3", "11" };
    // Back from the installation page to the equipment page, which has the
    // higher number: the equipment page shows the next door station.
    QTest::newRow("door station, hemispheric, door station, training skipped")
        << QStringList{ kSideDoor, kLobby, kSideDoor2 } << true
        << QStringList{ "8:door-side", "7:cam-lobby", "8:door-side-2", "11" };
    QTest::newRow("three door stations, training skipped")
        << QStringList{ kSideDoor, kSideDoor2, kSideDoor3 } << true
        << QStringList{ "8:door-side", "8:door-side-2", "8:door-side-3", "11" };
    // The camera needs no page in the loop, so the layout page leads directly to the conclusion.
    QTest::newRow("no camera to set up") << QStringList{ kGarden } << false << QStringList{ "11" };
    // The demonstration network's cameras to set up, the concierge door
    // station first: its automatic configuration, then every camera once.
    QTest::newRow("concierge door station, hemispheric, panorama, door station")
        << QStringList{ kEntrance, kLobby, kParking, kSideDoor } << false
        << QStringList{ "6",          "8:door-entrance", "9:door-entrance", "7:cam-lobby",
                        "7:cam-parking", "8:door-side",  "9:door-side",     "11" };
}

void TestWizardWidget::loopShowsEveryCamera()
{
    QFETCH(QStringList, cameras);
    QFETCH(bool, trainingSkipped);
    QFETCH(QStringList, expected);

    std::unique_ptr<TqWizardWidget> wizard = makeWizard(true);
    walkToLayoutPage(*wizard, cameras);
    // What the layout page will have configured.
    wizard->data()->configuredNodes = cameras;
    wizard->data()->moduleTrainingSkipped = trainingSkipped;
    QStringList walked;
    // The size check ends a walk that goes round in circles. With three expected entries it stops
    // after the fourth, and the comparison below fails with both lists instead of hanging.
    while (wizard->currentId() != TqWizardWidget::eConclusionPage && walked.size() <= expected.size()) {
        // A door station's pages read it first; the last one commits the
        // bells before the wizard goes on by itself. A hemispheric camera
        // needs its mountings; a concierge door station its automatic
        // configuration, with its Keypad trained.
        if (wizard->currentId() == TqWizardWidget::eInstallationPage)
            QVERIFY(orvanetest::chooseMountings(*wizard, QStringLiteral("Ceiling (Horizontal mounting)")) > 0);
        if (wizard->currentId() == TqWizardWidget::eAutoConfPage) {
            // The answers are queued before the click because a modal dialog can keep the click
            // from returning until it is closed. The button is listed twice for two questions, and
            // waitDone checks that the queue was worked off.
            orvanetest::ModalAnswerer answerer;
            answerer.pressButton(QStringLiteral("Keypad Trained"));
            answerer.pressButton(QStringLiteral("Keypad Trained"));
            QTest::mouseClick(orvanetest::child<QPushButton>(wizard.get(), "startButton"), Qt::LeftButton);
            QVERIFY(answerer.waitDone());
        }
        // A loop page shows its camera live.
        if (const auto* page = qobject_cast<const TqWizardNodePage*>(wizard->currentPage())) {
            if (const auto* preview = page->findChild<tq::NodeWidget*>(QStringLiteral("previewWidget"))) {
                // The live view needs time to start, hence the retrying check; its message names
                // the page and camera that stayed dark.
                QTRY_VERIFY2(preview->isViewing(), qPrintable(shown(*wizard)));
                // The same page can serve two cameras in a row, so this catches a preview that
                // still shows the earlier one.
                QCOMPARE(preview->getNodeID(), page->node());
            }
        }
        // Next may stay disabled while a page reads its camera, and a click on a disabled button
        // would do nothing.
        QTRY_VERIFY(wizard->button(QWizard::NextButton)->isEnabled());
        // The text with the camera is compared, not the bare id: going from "7:cam-lobby" to
        // "7:cam-lobby-2" leaves the id at 7.
        const QString before = shown(*wizard);
        press(*wizard, QWizard::NextButton);
        QTRY_VERIFY(shown(*wizard) != before);
        walked.append(shown(*wizard));
    }
    QCOMPARE(walked, expected);
    // With kGarden alone the loop never begins, so the done flag is not required for that row.
    QVERIFY(wizard->data()->setupDone || cameras == QStringList{ kGarden });
    QVERIFY(wizard->button(QWizard::FinishButton)->isVisible());
}

void TestWizardWidget::quickStartFinishesOnTheResetPage()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(true);
    tick(*wizard, { kGarden });
    press(*wizard, QWizard::NextButton);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eResetPage));
    QVERIFY(wizard->button(QWizard::NextButton)->isVisible());
    orvanetest::chooseIntegration(*wizard, "quickStartButton");
    // Quick Start has no page after this one, the -1 of the routing table, so Finish takes the
    // place of Next.
    QVERIFY(!wizard->button(QWizard::NextButton)->isVisible());
    // Another mode brings Next back; Quick Start again takes it away.
    orvanetest::chooseIntegration(*wizard, "limitedButton");
    QVERIFY(wizard->button(QWizard::NextButton)->isVisible());
    orvanetest::chooseIntegration(*wizard, "quickStartButton");
    QVERIFY(!wizard->button(QWizard::NextButton)->isVisible());
    press(*wizard, QWizard::FinishButton);
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QCOMPARE(wizard->selectedNodes(), QStringList{ kGarden });
}

void TestWizardWidget::nextStaysDisabledOverTheLimit()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(false, 2);
    orvanetest::ModalAnswerer answerer;
    // Ticking three cameras against a limit of 2 raises a message box, so the answer has to be
    // ready before the ticks.
    answerer.pressButton(QMessageBox::Ok);
    tick(*wizard, { kGarden, kLobby, kParking });
    QVERIFY(answerer.waitDone());
    QVERIFY(!wizard->button(QWizard::NextButton)->isEnabled());
    QVERIFY(wizard->currentPage()->subTitle().contains(QLatin1String("up to 2 additional cameras")));
    // The shorter list replaces the earlier choice; kParking must be gone from selectedNodes at
    // the end.
    tick(*wizard, { kGarden, kLobby });
    press(*wizard, QWizard::NextButton);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(wizard->selectedNodes(), (QStringList{ kGarden, kLobby }));
}

void TestWizardWidget::buttonNamesFollowThePage()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(true);
    tick(*wizard, { kGarden });
    // Page 1 got its names when the wizard started.
    for (int page : { 1, 2, 3, 11 }) {
        QCOMPARE(wizard->currentId(), page);
        for (QWizard::WizardButton which :
             { QWizard::CancelButton, QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton }) {
            const QString prefix = which == QWizard::CancelButton ? "Wizard_Cancel_"
                                   : which == QWizard::BackButton ? "Wizard_Back_"
                                   : which == QWizard::NextButton ? "Wizard_Next_"
                                                                  : "Wizard_Finish_";
            // The name carries the id of the page on show, for example "Wizard_Next_2", so all
            // four names have to change with every step.
            QCOMPARE(wizard->button(which)->objectName(), prefix + QString::number(page));
        }
        // Limited mode sends page 3 to page 11, which is the order the outer loop expects.
        if (page == 2)
            orvanetest::chooseIntegration(*wizard, "limitedButton");
        if (page != 11)
            press(*wizard, QWizard::NextButton);
    }
}

void TestWizardWidget::helpPerPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("part");
    // The product name as it must appear inside the help text: the plain name given by makeWizard,
    // wrapped in bold and colour.
    const QString name = QStringLiteral("<b><font color=\"#1F3F93\">Orvane</font></b>");
    QTest::newRow("selection") << 1 << "Please select cameras by Shift-clicking";
    QTest::newRow("reset names the product") << 2 << "If you just want to try out " + name + ", you can keep";
    QTest::newRow("none for access mode") << 3 << "Sorry!<br>No help available!";
    QTest::newRow("summary names Finish without its accelerator")
        << 11 << "Click <i>Finish</i> to proceed!<br><br>Now would be a good time to take a look at the " + name;
}

void TestWizardWidget::helpPerPage()
{
    QFETCH(int, page);
    QFETCH(QString, part);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(true);
    // Sets a text with an accelerator on purpose, so that the row for page 11 can show that the
    // ampersand is left out of the help.
    wizard->setButtonText(QWizard::FinishButton, QStringLiteral("&Finish"));
    tick(*wizard, { kGarden });
    // Ends when the page is reached, so a row may name just pages that Next passes with kGarden
    // and the preset mode.
    while (wizard->currentId() != page)
        press(*wizard, QWizard::NextButton);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Orvane Wizard Help"));
    press(*wizard, QWizard::HelpButton);
    QVERIFY(answerer.waitDone());
    // value(0) gives an empty string if nothing was recorded, so the check below fails with a
    // message instead of reading past the list.
    const QString text = answerer.answered().value(0);
    QVERIFY2(text.contains(part), qPrintable(text));
    // A placeholder left in the text would mean that the product name or the button name was not
    // filled in.
    QVERIFY(!text.contains(QLatin1String("%1")));
    QVERIFY(!text.contains(QLatin1String("%2")));
}

void TestWizardWidget::cancelTextOnlyWhenAdding()
{
    MarkedCancel translator;
    // Installed before the wizards are made, so that the marked text is there when they set up
    // their buttons.
    QCoreApplication::installTranslator(&translator);
    std::unique_ptr<TqWizardWidget> adding = makeWizard(false);
    std::unique_ptr<TqWizardWidget> firstRun = makeWizard(true);
    // The translator is a local object and is taken out once both wizards exist. The wizard that
    // adds cameras must keep the marked text even so.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(adding->buttonText(QWizard::CancelButton), QStringLiteral("Cancel (wizard)"));
    QVERIFY(firstRun->buttonText(QWizard::CancelButton) != QStringLiteral("Cancel (wizard)"));
    // Without this an empty text would pass the comparison above.
    QVERIFY(!firstRun->buttonText(QWizard::CancelButton).isEmpty());
}

void TestWizardWidget::instanceCountFollowsTheWizards()
{
    // Counts are compared with this starting value, so the test does not depend on the counter
    // being zero.
    const int before = TqWizardWidget::instanceCount;
    std::unique_ptr<TqWizardWidget> first = makeWizard(true);
    QCOMPARE(TqWizardWidget::instanceCount, before + 1);
    {
        // The inner block destroys this wizard while the first one lives on, which shows that the
        // count falls by one and is not reset.
        std::unique_ptr<TqWizardWidget> second = makeWizard(false);
        QCOMPARE(TqWizardWidget::instanceCount, before + 2);
    }
    QCOMPARE(TqWizardWidget::instanceCount, before + 1);
    first.reset();
    QCOMPARE(TqWizardWidget::instanceCount, before);
}

// Renders the pages of the first-run road into ORVANE_WIZARD_SHOTS (a
// folder) for a look at logo, titles and buttons; skipped unless that
// variable is set.
void TestWizardWidget::screenshots()
{
    const QString folder = qEnvironmentVariable("ORVANE_WIZARD_SHOTS");
    if (folder.isEmpty())
        QSKIP("ORVANE_WIZARD_SHOTS not set");
    QVERIFY(QDir().mkpath(folder));
    // The summary lists the cameras the device store knows.
    orvanetest::addCamerasToDeviceStore();
    std::unique_ptr<TqWizardWidget> wizard = makeWizard(true);
    // Waits for the window system to show the window before the first picture is taken.
    QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    tick(*wizard, { kGarden, kEntrance });
    for (int page : { 1, 2, 3, 11 }) {
        while (wizard->currentId() != page)
            press(*wizard, QWizard::NextButton);
        // Lets pending layout and paint events run, so that the picture shows the new page in its
        // final state.
        QCoreApplication::processEvents();
        const QString file = QStringLiteral("%1/page-%2.png").arg(folder).arg(page);
        QVERIFY(wizard->grab().save(file));
        qInfo("%s", qPrintable(file));
        // Chosen after the picture is saved, so page 2 is pictured with its preset mode; the
        // choice then leads the walk from 3 to 11.
        if (page == 2)
            orvanetest::chooseIntegration(*wizard, "limitedButton");
    }
}

// The test class is declared in this source file, so its generated meta-object code is included
// below, after the declaration it needs.
ORVANE_TEST_MAIN(TestWizardWidget)
#include "tst_wizardwidget.moc"
