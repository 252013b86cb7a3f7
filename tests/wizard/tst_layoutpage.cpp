/*
 * Drives the wizard's camera configuration page against simulated cameras and checks what reaches
 * them and what the program stores. Before a test, init builds a fresh simulation, device store
 * and settings and installs a fake keyboard, so the state of Alt is the test's choice. Most tests
 * walk a real wizard to the access page and press Next, which enters the page and starts its work;
 * the preview tests build the page alone. Answers to modal questions must be queued before the
 * click that raises them. Results are then read from the received patches, the journal, the device
 * store and the wizard's data.
 */
#include "support/FakeKeyboardState.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/WizardSteps.h"

#include "TOptions.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "basis/SecretStore.h"
#include "cameramanagers/CoreManager.h"
#include "layoutengine/LayoutEditor.h"
#include "layoutengine/VideoElement.h"
#include "deviceproperties/Properties.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "wizard/TqLayoutPage.h"
#include "wizard/TqWizardData.h"
#include "wizard/TqWizardWidget.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>

using namespace orvanetest::demo;

namespace {

const char kYard[] = "cam-yard"; // a second single-lens camera

// Tests use this both to script a camera before a run (patchNeedsReboot, rebootFails) and to read
// afterwards what it received.
tq::sim::SimCameraConfigPtr sim(const QString& camera)
{
    return tq::sim::SimCameraConfig::of(camera);
}

// Joins the patches with a separator line, so a contains() check looks through whatever the camera
// has received and an untouched camera gives an empty text. Tests that care about how many patches
// arrived check receivedPatches().size() as well.
QString patchOf(const QString& camera)
{
    return sim(camera)->receivedPatches().join(QStringLiteral("\n--\n"));
}

// Sets the display mode of every lens of a panorama camera.
void showDisplayMode(const QString& camera, const QString& value)
{
    // Writes straight into the simulated camera's properties, past the wizard and its patches. A
    // failing check here returns from this helper alone: the test is marked as failed, but its
    // caller runs on.
    tq::PropertyContainer* modes = sim(camera)->properties().container(0x7000004);
    QVERIFY(modes);
    for (int context : modes->contexts()) {
        auto* mode = dynamic_cast<tq::StringOptionsProperty*>(modes->property(context));
        QVERIFY(mode);
        mode->value().setSelectedValue(value);
    }
}

// Compares by cross products instead of a division, in 64 bits so that they cannot overflow. With
// 8:3, 640x240 gives 1920 - 1920 = 0; 640x239 gives 1920 - 1912 = 8, which is still within the
// tolerance of 8; 640x238 gives 16 and fails.
bool sameAspect(const QRect& rect, const QSize& aspect)
{
    // Whole pixels: the other side may be one aspect step short.
    return qAbs(qint64(rect.width()) * aspect.height() - qint64(rect.height()) * aspect.width())
        <= qMax(aspect.width(), aspect.height());
}

} // namespace

// The camera configuration page: what it hands the patch recipe and how it
// commits, the door-station questions, the results of the commit and of the
// reboots, the access data of one run, and the preview.
class TestLayoutPage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each data row too, so the rows of a table do not see
    // each other's cameras, patches or settings.
    void init();
    void cleanup();
    void configurationRun_data();
    void configurationRun();
    void nothingConfiguredWithoutItsConditions_data();
    void nothingConfiguredWithoutItsConditions();
    void altOnEntry_data();
    void altOnEntry();
    void newOnlyLeavesOwnedCameras();
    void comingBackAsksAgainWithoutCommittingAgain();
    void rebootResults_data();
    void rebootResults();
    void accessExceptionBelongsToOneRun();
    void notedLoginFinishedAtTheWizardsStart();
    void refusedCameraIsNotSent_data();
    void refusedCameraIsNotSent();
    void simulatedRoleFollowsTheConfiguration();
    void previewGrid_data();
    void previewGrid();
    void previewFollowsSizeAndDisplayMode();
    void screenshots();

private:
    // The caller owns the wizard. Tests hold it in a local pointer, so it is destroyed before
    // cleanup takes the fake keyboard away.
    std::unique_ptr<TqWizardWidget> makeWizard();
    // Pages 1 to 4: the cameras selected, the integration button (empty:
    // what page 2 offers), the access data; ends with Next on page 4. With
    // beforeLast runs just before that Next (answers held, a test's own
    // answerer made: the selection page's question has its own).
    void walkToConfiguration(TqWizardWidget& wizard, const QStringList& cameras, const char* integration,
                             const QString& user = QString(), const QString& password = QString(),
                             const std::function<void()>& beforeLast = {});
    // Finds the page by its id and not as the current one, so it can be asked while the wizard
    // shows another page. The callers use the result without a null check.
    TqLayoutPage* layoutPage(TqWizardWidget& wizard);

    // Both views are made anew in init. The first holds the simulated cameras the wizard offers;
    // the second also serves the layout editors that the preview tests make themselves.
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
    // Installed as the global keyboard state without passing ownership, so it has to live as long
    // as it is installed.
    std::unique_ptr<tq::FakeKeyboardState> m_keyboard;
    // The default locale as it was before the test, because configurationRun replaces it for the
    // whole process.
    QLocale m_locale;
};

void TestLayoutPage::init()
{
    m_locale = QLocale();
    orvanetest::resetSimulation();
    // Added after the reset and before the device store is filled, so that the store knows this
    // camera as well: notedLoginFinishedAtTheWizardsStart requires that it can be removed from
    // there.
    orvanetest::addCameraLike(kYard, kGarden);
    tq::ApplSettings().clear();
    m_keyboard.reset(new tq::FakeKeyboardState);
    tq::KeyboardState::setInstance(m_keyboard.get());
    orvanetest::addCamerasToDeviceStore();
    m_nodes = orvanetest::simulatedCamerasView();
    m_used.reset(new tq::NodeView(QStringLiteral("UsedNodes")));
}

void TestLayoutPage::cleanup()
{
    // The global pointer is cleared before the object it points to is deleted. This belongs here
    // and not at the end of the tests because a failing check leaves a test early, while cleanup
    // still runs.
    tq::KeyboardState::setInstance(nullptr);
    m_keyboard.reset();
    QLocale::setDefault(m_locale);
}

std::unique_ptr<TqWizardWidget> TestLayoutPage::makeWizard()
{
    std::unique_ptr<TqWizardWidget> wizard(
        new TqWizardWidget(true, m_nodes, m_used, 16, QStringList(), QStringList(), QStringLiteral("Orvane")));
    // Shown at once because the tests work the wizard through its real buttons and edits, with
    // clicks and typed keys.
    wizard->show();
    return wizard;
}

TqLayoutPage* TestLayoutPage::layoutPage(TqWizardWidget& wizard)
{
    return qobject_cast<TqLayoutPage*>(wizard.page(TqWizardWidget::eLayoutPage));
}

// The checks in here return to the caller when they fail, they do not end the test. A test that
// depends on beforeLast having run therefore checks for its result afterwards.
void TestLayoutPage::walkToConfiguration(TqWizardWidget& wizard, const QStringList& cameras, const char* integration,
                                         const QString& user, const QString& password,
                                         const std::function<void()>& beforeLast)
{
    QCOMPARE(orvanetest::selectCameras(&wizard, cameras), cameras.size());
    QVERIFY(orvanetest::passSelectionPage(wizard));
    QCOMPARE(wizard.currentId(), int(TqWizardWidget::eResetPage));
    // An empty string leaves the choice that page 2 made by itself. The pointer is read without a
    // check, so it must not be null.
    if (*integration)
        orvanetest::chooseIntegration(wizard, integration);
    // Two steps: from the integration page over page 3 to the access page, which the next check
    // confirms.
    orvanetest::pressWizardButton(wizard, QWizard::NextButton);
    orvanetest::pressWizardButton(wizard, QWizard::NextButton);
    QCOMPARE(wizard.currentId(), int(TqWizardWidget::eAccessPage));
    auto* userEdit = wizard.currentPage()->findChild<QLineEdit*>(QStringLiteral("userNameEdit"));
    // Cleared first so that the field holds exactly the given text. With the default arguments the
    // fields stay empty, which means that the cameras keep their login.
    userEdit->clear();
    QTest::keyClicks(userEdit, user);
    for (const char* name : { "passwordEdit", "verifyEdit" }) {
        auto* edit = wizard.currentPage()->findChild<QLineEdit*>(QLatin1String(name));
        edit->clear();
        QTest::keyClicks(edit, password);
    }
    // An empty std::function counts as false, so callers that leave the argument out get no extra
    // step. The hook runs here because the Next below enters the configuration page, and its
    // question can open before that click returns.
    if (beforeLast)
        beforeLast();
    orvanetest::pressWizardButton(wizard, QWizard::NextButton);
}

// The rows vary who is asked and what is sent: a camera that can be a door station with either
// answer, the same camera without a question, and one that cannot be a door station.
void TestLayoutPage::configurationRun_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("answer"); // NoButton: no question
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("doorStationLine"); // empty: none
    // The value expected in the LANGUAGE line. The territory is dropped, so fr_CH becomes "fr";
    // for it_IT the line is still expected, but with nothing after the equals sign.
    QTest::addColumn<QString>("language");
    // Expected in the journal with the patch: the CompleteIntegration rows share one value, the
    // row that keeps the automatic configuration has another.
    QTest::addColumn<int>("flags");
    QTest::newRow("door station chosen, new login, French")
        << kLobby << int(CompleteIntegration) << int(QMessageBox::Yes) << "admin1" << "secret1" << "fr_CH"
        << "userdata/use_as_ds=1" << "fr" << 267;
    QTest::newRow("not as door station, login kept, Italian")
        << kLobby << int(CompleteIntegration) << int(QMessageBox::No) << "" << "" << "it_IT"
        << "userdata/use_as_ds=0" << "" << 267;
    QTest::newRow("automatic configuration kept: no question")
        << kLobby << int(KeepAutoConfiguration) << int(QMessageBox::NoButton) << "" << "" << "de_DE"
        << "userdata/use_as_ds=1" << "de" << 1;
    QTest::newRow("cannot be a door station")
        << kGarden << int(CompleteIntegration) << int(QMessageBox::NoButton) << "admin1" << "secret1" << "en_GB" << ""
        << "en" << 267;
}

// Walks the pages by itself instead of through walkToConfiguration, because the integration mode
// of the row has to be put in between two presses of Next.
void TestLayoutPage::configurationRun()
{
    QFETCH(QString, camera);
    QFETCH(int, mode);
    QFETCH(int, answer);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, locale);
    QFETCH(QString, doorStationLine);
    QFETCH(QString, language);
    QFETCH(int, flags);
    QLocale::setDefault(QLocale(locale));
    // Markup in the name shows whether the question escapes it: "<i>Hall" must appear there as
    // "&lt;i&gt;Hall".
    tq::NodeDB::getDB()->node(camera)->setName("<i>Hall");
    // Started before the wizard exists, so that the search for the password at the end covers the
    // whole run.
    orvanetest::LogCapture log(1);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    orvanetest::ModalAnswerer answerer;
    // Without a queued answer a question would turn up in unexpected(), so the NoButton rows also
    // prove that nothing was asked.
    if (answer != QMessageBox::NoButton)
        answerer.pressButton(QMessageBox::StandardButton(answer));
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { camera }), 1);
    QVERIFY(orvanetest::passSelectionPage(*wizard));
    orvanetest::chooseIntegration(*wizard, "completeButton");
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    // Set directly after Next has left page 2, in place of the choice made there. This is how a
    // row gets KeepAutoConfiguration although the button pressed was the one for complete
    // integration.
    wizard->data()->integrationMode = TqIntegrationMode(mode);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    for (const char* name : { "userNameEdit", "passwordEdit", "verifyEdit" })
        QTest::keyClicks(wizard->currentPage()->findChild<QLineEdit*>(QLatin1String(name)),
                         QLatin1String(name) == QLatin1String("userNameEdit") ? user : password);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);

    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    if (answer != QMessageBox::NoButton) {
        const QString question = answerer.answered().value(0);
        QVERIFY2(question.contains("\"&lt;i&gt;Hall\" can be used as a door station"), qPrintable(question));
    }
    // The cameras answer later than the click, so this waits. The checks that follow do not wait
    // and rely on the run being finished for this camera.
    QTRY_VERIFY(wizard->data()->configuredNodes.contains(camera));
    const QString patch = patchOf(camera);
    QCOMPARE(sim(camera)->receivedPatches().size(), 1);
    // Checks both directions: the line must be there when the row names one, and no such line may
    // be there, with whatever value, when the row names none.
    QCOMPARE(patch.contains("userdata/use_as_ds"), !doorStationLine.isEmpty());
    if (!doorStationLine.isEmpty())
        QVERIFY2(patch.contains(doorStationLine + "\n"), qPrintable(patch));
    QVERIFY2(patch.contains("userdata/LANGUAGE=" + language + "\n"), qPrintable(patch));
    // Comparing the whole list also proves that the journal holds a single patch for this camera.
    QCOMPARE(tq::sim::SimJournal::instance().details("patch", camera), QStringList{ QString("flags=%1").arg(flags) });
    QCOMPARE(wizard->data()->nodeOptions.value(camera).doorStationCapable, !doorStationLine.isEmpty());
    // The access data: sent, taken by the camera and stored for the program
    // only when given.
    QCOMPARE(patch.contains("access/"), !user.isEmpty());
    const auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(camera));
    QVERIFY(entry);
    const tq::sim::SimCameraPtr record = tq::sim::SimNetwork::instance()->camera(camera);
    if (!user.isEmpty()) {
        QVERIFY(record->checkLogin(user, password));
        QCOMPARE(entry->userName(), user);
        QCOMPARE(entry->password(), password);
        QVERIFY(entry->loginValid());
    } else {
        // With the fields left empty, the camera must still take the factory login and the device
        // store must not claim a valid one.
        QVERIFY(record->checkLogin(tq::sim::SimNetwork::factoryUser(), tq::sim::SimNetwork::factoryPassword()));
        QVERIFY(!entry->loginValid());
    }
    // The role the patch chose is the camera's.
    QCOMPARE(tq::CoreManager::doorstationNode(camera), doorStationLine.endsWith("=1"));
    // The first camera keeps the time for the others.
    tq::ApplSettings settings;
    QCOMPARE(settings.value("Options/Time/TimeMaster").toString(), camera);
    QCOMPARE(settings.value("Options/Time/CamServer").toBool(), true);
    // Read with true as the default, so that a setting that was never written fails the check just
    // as a wrong one does.
    QCOMPARE(settings.value("Options/Time/NTPServer", true).toBool(), false);
    // Proves that the capture works at all; with an empty log the search for the password below
    // would pass without saying anything.
    QVERIFY(log.contains("TqLayoutPage::configureNodes"));
    for (const QString& line : log.lines())
        QVERIFY2(password.isEmpty() || !line.contains(password), qPrintable(line));
}

// Three reasons for an untouched camera. In the first two nothing is attempted and the page still
// reports that it is ready; in the third the attempt is made and fails.
void TestLayoutPage::nothingConfiguredWithoutItsConditions_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<QString>("integration");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QString>("subtitle");
    // Lobby can be a door station: no question either.
    QTest::newRow("Alt held") << kLobby << true << "completeButton" << false << "is ready to capture the selected cameras!";
    QTest::newRow("limited integration") << kLobby << false << "limitedButton" << false
                                         << "is ready to capture the selected cameras!";
    QTest::newRow("camera does not answer")
        << kGarden << false << "completeButton" << true << "Reconfiguration of the selected cameras failed!";
}

// With Limited Integration page 3 leads to the summary, so the page is
// entered here as the wizard would enter it.
void TestLayoutPage::nothingConfiguredWithoutItsConditions()
{
    QFETCH(QString, camera);
    QFETCH(bool, alt);
    QFETCH(QString, integration);
    QFETCH(bool, offline);
    QFETCH(QString, subtitle);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    // Gets no answers: a question that opens lands in unexpected() and fails the test.
    orvanetest::ModalAnswerer answerer;
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { camera }), 1);
    QVERIFY(orvanetest::passSelectionPage(*wizard));
    orvanetest::chooseIntegration(*wizard, integration.toLatin1().constData());
    // Next is not pressed on page 2 here, so the mode that belongs to the chosen button is put
    // into the wizard's data by hand.
    wizard->data()->integrationMode = integration == "limitedButton" ? LimitedIntegration : CompleteIntegration;
    m_keyboard->setModifiers(alt ? Qt::AltModifier : Qt::NoModifier);
    // The camera goes offline only after the selection page has been passed with it online, so
    // that the failure falls to the configuration page.
    tq::sim::SimNetwork::instance()->camera(camera)->online = !offline;
    TqLayoutPage* page = layoutPage(*wizard);
    page->initializePage();
    orvanetest::settle();
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(answerer.answered(), QStringList());
    QVERIFY(sim(camera)->receivedPatches().isEmpty());
    QVERIFY(wizard->data()->configuredNodes.isEmpty());
    // The page has a configuration manager only where it tried to configure something, which among
    // these rows is the one with the silent camera. This tells "not attempted" from "attempted and
    // failed", as both leave no patch.
    QCOMPARE(page->configurationManager() != nullptr, offline);
    QVERIFY2(page->subTitle().contains(subtitle), qPrintable(page->subTitle()));
    // The preview is shown all the same.
    QCOMPARE(page->previewElements().size(), 1);
    QCOMPARE(page->previewElements().first()->getNodeID(), camera);
}

void TestLayoutPage::altOnEntry_data()
{
    QTest::addColumn<orvanetest::AltNext>("how");
    QTest::addColumn<bool>("skips");
    QTest::newRow("click with Alt: nothing configured") << orvanetest::AltNext::Click << true;
    QTest::newRow("Return with Alt on Next: nothing configured") << orvanetest::AltNext::Return << true;
    QTest::newRow("Alt+N: asked and configured") << orvanetest::AltNext::Accelerator << false;
}

// Next on page 4 with Alt held by the user enters page 5 without its camera
// work; the Alt of Next's accelerator is no such choice.
void TestLayoutPage::altOnEntry()
{
    QFETCH(orvanetest::AltNext, how);
    QFETCH(bool, skips);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    QCOMPARE(orvanetest::selectCameras(wizard.get(), { kLobby }), 1);
    QVERIFY(orvanetest::passSelectionPage(*wizard));
    orvanetest::chooseIntegration(*wizard, "completeButton");
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eAccessPage));
    orvanetest::ModalAnswerer answerer;
    // The accelerator also needs Alt, but there it is part of the shortcut. The normal run is
    // expected, with the door-station question, and that needs an answer in the queue before the
    // key is pressed.
    if (!skips)
        answerer.pressButton(QMessageBox::No);
    // Alt counts as held just for the press itself; it is let go again before the page's work is
    // waited for.
    m_keyboard->setModifiers(Qt::AltModifier);
    orvanetest::pressNextWithAlt(*wizard, how);
    m_keyboard->setModifiers(Qt::NoModifier);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    if (skips) {
        // Nothing is expected to happen, so there is no condition to wait for. The pause gives a
        // patch sent by mistake the time to arrive before the checks look for it.
        orvanetest::settle();
        QCOMPARE(wizard->currentId(), int(TqWizardWidget::eLayoutPage));
        QVERIFY(answerer.answered().isEmpty());
        QVERIFY(sim(kLobby)->receivedPatches().isEmpty());
        return;
    }
    QVERIFY2(answerer.answered().value(0).contains("can be used as a door station"),
             qPrintable(answerer.answered().value(0)));
    QTRY_VERIFY(wizard->data()->configuredNodes.contains(kLobby));
    QCOMPARE(sim(kLobby)->receivedPatches().size(), 1);
}

void TestLayoutPage::newOnlyLeavesOwnedCameras()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    orvanetest::ModalAnswerer answerer;
    // One answer is queued and one question is expected, although Lobby ends up without a patch.
    answerer.pressButton(QMessageBox::Yes);
    // Page 2 offers "new only": Lobby was configured by the program before.
    walkToConfiguration(*wizard, { kGarden, kLobby }, "");
    QCOMPARE(wizard->data()->integrationMode, CompleteIntegrationNewOnly);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered().size(), 1);
    // The whole list is compared, so Lobby must be missing from the configured cameras as well as
    // from the patches.
    QTRY_COMPARE(wizard->data()->configuredNodes, QStringList{ kGarden });
    QVERIFY(sim(kLobby)->receivedPatches().isEmpty());
    QCOMPARE(sim(kGarden)->receivedPatches().size(), 1);
}

void TestLayoutPage::comingBackAsksAgainWithoutCommittingAgain()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Yes);
    walkToConfiguration(*wizard, { kLobby, kGarden }, "completeButton");
    QVERIFY(answerer.waitDone());
    // Lobby became a door station: committed, rebooted, and the wizard went
    // on by itself to the door station's equipment page.
    QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eHardwarePage));
    QCOMPARE(wizard->data()->configuredNodes.size(), 2);
    QCOMPARE(wizard->data()->doorStationNodes, QStringList{ kLobby });
    TqLayoutPage* page = layoutPage(*wizard);
    // Leaving the page has taken the preview down; coming back must build it again, which the
    // check for two elements below confirms.
    QVERIFY(page->previewElements().isEmpty());

    // Queued before Back is pressed, because coming back enters the page anew and asks again. The
    // same answerer is used, hence the total of two answers below.
    answerer.pressButton(QMessageBox::No);
    orvanetest::pressWizardButton(*wizard, QWizard::BackButton);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eLayoutPage));
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(answerer.answered().size(), 2);
    // The second answer replaces the first in the wizard's data. The cameras are not told: they
    // are already among the configured ones, and their patch count stays at 1.
    QVERIFY(!wizard->data()->nodeOptions.value(kLobby).useAsDoorStation);
    orvanetest::settle();
    QCOMPARE(sim(kLobby)->receivedPatches().size(), 1);
    QCOMPARE(sim(kGarden)->receivedPatches().size(), 1);
    QCOMPARE(page->previewElements().size(), 2);
    QVERIFY(page->subTitle().contains("is ready to capture"));
}

// Crosses the outcome of the reboot with the user's whereabouts. A wizard that has gone back to
// page 4 stays there whatever the outcome, and even OK to the failure question does not move it.
void TestLayoutPage::rebootResults_data()
{
    QTest::addColumn<bool>("rebootFails");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("wentBack");
    QTest::addColumn<int>("page");
    QTest::newRow("rebooted") << false << int(QMessageBox::NoButton) << false << int(TqWizardWidget::eConclusionPage);
    QTest::newRow("rebooted after the user went back")
        << false << int(QMessageBox::NoButton) << true << int(TqWizardWidget::eAccessPage);
    QTest::newRow("not back, go on") << true << int(QMessageBox::Ok) << false << int(TqWizardWidget::eConclusionPage);
    QTest::newRow("not back, stay") << true << int(QMessageBox::Cancel) << false << int(TqWizardWidget::eLayoutPage);
    // Return must act like Cancel here, so that a key pressed in passing does not skip over the
    // failure.
    QTest::newRow("not back, Return: stay")
        << true << orvanetest::ModalAnswerer::kReturnKey << false << int(TqWizardWidget::eLayoutPage);
    QTest::newRow("not back after the user went back, go on")
        << true << int(QMessageBox::Ok) << true << int(TqWizardWidget::eAccessPage);
}

void TestLayoutPage::rebootResults()
{
    QFETCH(bool, rebootFails);
    QFETCH(int, answer);
    QFETCH(bool, wentBack);
    QFETCH(int, page);
    sim(kGarden)->patchNeedsReboot = true;
    sim(kGarden)->rebootFails = rebootFails;
    orvanetest::LogCapture log(1);
    // Holding the answers turns the run into steps. While no reboot has begun, the waiting
    // condition further down releases what is held and yields false through its comma expression,
    // so it goes on trying; once the reboot is counted it releases nothing more.
    tq::sim::SimDispatcher* dispatcher = tq::sim::SimDispatcher::instance();
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    // The answers are held from the configuration page on (the selection
    // page's capture needs its answer).
    walkToConfiguration(*wizard, { kGarden }, "completeButton", QString(), QString(),
                        [dispatcher] { dispatcher->setHolding(true); });
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eLayoutPage));
    QVERIFY(layoutPage(*wizard)->subTitle().contains("will now reconfigure the selected cameras..."));
    // The camera goes down for its reboot; its coming back stays held.
    QTRY_VERIFY(sim(kGarden)->rebootCount() == 1 || (dispatcher->releaseAll(), false));
    QVERIFY(layoutPage(*wizard)->subTitle().contains("will now reboot the selected cameras..."));
    // Back is pressed while the camera is still down, so the result of the reboot arrives when the
    // page is no longer shown.
    if (wentBack)
        orvanetest::pressWizardButton(*wizard, QWizard::BackButton);
    orvanetest::ModalAnswerer answerer;
    if (answer != QMessageBox::NoButton)
        answerer.answerWith(answer);
    // Holding ends before the release. The other way round, an answer that comes up in between
    // would be held again with nobody left to release it.
    dispatcher->setHolding(false);
    dispatcher->releaseAll();
    // The log line is the signal to wait for, since after going back the result changes nothing
    // visible in the wizard.
    QTRY_VERIFY(log.contains("TqLayoutPage::nodesRebooted"));
    QVERIFY(answerer.waitDone());
    orvanetest::settle();
    QCOMPARE(answerer.unexpected(), QStringList());
    if (answer != QMessageBox::NoButton)
        QVERIFY2(answerer.answered().value(0).contains(tq::CoreManager::nodeName(kGarden)),
                 qPrintable(answerer.answered().value(0)));
    QCOMPARE(wizard->currentId(), page);
    if (!wentBack)
        QVERIFY(layoutPage(*wizard)->subTitle().contains(rebootFails ? "Rebooting of the selected cameras failed!"
                                                                      : "has now reconfigured and rebooted"));
}

// Runs the page twice in one wizard, first without and then with a login. What the first run noted
// about access data must not keep the second from sending it.
void TestLayoutPage::accessExceptionBelongsToOneRun()
{
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    // First run with the fields empty: the cameras keep their login.
    walkToConfiguration(*wizard, { kGarden, kYard }, "completeButton");
    QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eConclusionPage));
    QCOMPARE(wizard->data()->configuredNodes.size(), 2);
    QVERIFY(!patchOf(kGarden).contains("access/"));
    // The first Back leads from the summary to the configuration page, the second to the access
    // page.
    orvanetest::pressWizardButton(*wizard, QWizard::BackButton);
    orvanetest::settle();
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eLayoutPage));
    orvanetest::pressWizardButton(*wizard, QWizard::BackButton);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eAccessPage));

    // Back on page 4, a new login: the second run sends and stores it.
    for (const char* name : { "userNameEdit", "passwordEdit", "verifyEdit" })
        QTest::keyClicks(wizard->currentPage()->findChild<QLineEdit*>(QLatin1String(name)),
                         QLatin1String(name) == QLatin1String("userNameEdit") ? "admin1" : "secret1");
    // With the new login typed, no camera counts as configured any more. Without that the second
    // run would send nothing, as comingBackAsksAgainWithoutCommittingAgain shows.
    QVERIFY(wizard->data()->configuredNodes.isEmpty());
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QTRY_COMPARE(wizard->data()->configuredNodes.size(), 2);
    for (const char* camera : { kGarden, kYard }) {
        // One patch from each run. The login is looked for in the last one, as the first was sent
        // with the fields empty.
        QCOMPARE(sim(camera)->receivedPatches().size(), 2);
        QVERIFY(sim(camera)->receivedPatches().last().contains("access/USER=admin1"));
        QVERIFY(tq::sim::SimNetwork::instance()->camera(camera)->checkLogin("admin1", "secret1"));
        const auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(camera));
        QCOMPARE(entry->userName(), QString("admin1"));
        QVERIFY(entry->loginValid());
    }
    QVERIFY(layoutPage(*wizard)->configurationManager()->exceptions().isEmpty());
}

// A login noted before a kill is finished when the wizard starts: the
// camera that took it has it in the device store; one the store had not
// saved yet that refuses it is entered with the login it takes, the factory
// login, as the search gives it.
void TestLayoutPage::notedLoginFinishedAtTheWizardsStart()
{
    const QString user = QStringLiteral("admin1");
    const QString password = QStringLiteral("secret1");
    // The settings hold the password in this protected form, not as typed.
    QString sealed;
    QVERIFY(tq::SecretStore::protect(password, &sealed));
    {
        // The inner scope ends this settings object and its group before the wizard reads the
        // entry.
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        // The order matters: the user, the protected password, then the cameras the login was
        // meant for.
        settings.setValue(tq::kWizardLoginDue, QStringList{ user, sealed, kGarden, kYard });
    }
    // Garden now takes the new login while Yard keeps the factory one and leaves the device store.
    // These are the two states that the program can find after it was cut off halfway.
    tq::sim::SimNetwork::instance()->camera(kGarden)->user = user;
    tq::sim::SimNetwork::instance()->camera(kGarden)->password = password;
    QVERIFY(tq::NodeDB::getDB()->removeNode(kYard));

    // Making the wizard is the whole action under test. The checks below do not wait, so the
    // logins have to be settled when this call returns.
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    // Runs parallel to the list of cameras: Garden at index 0 is expected with the new login, Yard
    // at index 1 with the factory login.
    const QList<QPair<QString, QString>> logins{ { user, password },
                                                 { tq::sim::SimNetwork::factoryUser(),
                                                   tq::sim::SimNetwork::factoryPassword() } };
    const QStringList cameras{ kGarden, kYard };
    for (int i = 0; i < cameras.size(); ++i) {
        const auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(cameras.at(i)));
        QVERIFY2(entry, qPrintable(cameras.at(i)));
        QCOMPARE(entry->userName(), logins.at(i).first);
        QCOMPARE(entry->password(), logins.at(i).second);
        QVERIFY(entry->loginValid());
        QVERIFY(tq::sim::SimNetwork::instance()->camera(cameras.at(i))->checkLogin(entry->userName(), entry->password()));
    }
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    // The note must be gone after it was handled, or the next start would take it up again.
    QVERIFY(!settings.contains(tq::kWizardLoginDue));
}

void TestLayoutPage::refusedCameraIsNotSent_data()
{
    QTest::addColumn<QStringList>("cameras");
    QTest::addColumn<int>("answer");
    // Garden is never rebooted in these rows; only Lobby's count depends on the answer to the
    // failure question.
    QTest::addColumn<int>("lobbyReboots");
    QTest::addColumn<int>("page");
    // Lobby, rebooted, goes on to its installation page.
    QTest::newRow("the other camera rebooted")
        << QStringList{ kGarden, kLobby } << int(QMessageBox::Ok) << 1 << int(TqWizardWidget::eInstallationPage);
    QTest::newRow("stopped: no reboot at all")
        << QStringList{ kGarden, kLobby } << int(QMessageBox::Cancel) << 0 << int(TqWizardWidget::eLayoutPage);
    // Return in both questions: the defaults, No and Cancel.
    QTest::newRow("Return: no door station, stopped")
        << QStringList{ kGarden, kLobby } << orvanetest::ModalAnswerer::kReturnKey << 0
        << int(TqWizardWidget::eLayoutPage);
    QTest::newRow("nothing left to send")
        << QStringList{ kGarden } << int(QMessageBox::Ok) << 0 << int(TqWizardWidget::eLayoutPage);
}

void TestLayoutPage::refusedCameraIsNotSent()
{
    QFETCH(QStringList, cameras);
    QFETCH(int, answer);
    QFETCH(int, lobbyReboots);
    QFETCH(int, page);
    // A local SIP account is called by the camera's name, and a ":" cannot
    // go into that line: Garden's patch cannot be built.
    tq::ApplSettings settings;
    settings.setValue("Options/VOIP/SIPActive", true);
    // One account in the list; its keys carry the number 1, as the numbering starts there.
    settings.setValue("Options/VOIP/VOIP/size", 1);
    settings.setValue("Options/VOIP/VOIP/1/SIPLocal", true);
    tq::NodeDB::getDB()->node(kGarden)->setName("Gar:den");
    sim(kLobby)->patchNeedsReboot = true;
    orvanetest::LogCapture log(1);
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    std::unique_ptr<orvanetest::ModalAnswerer> answers;
    walkToConfiguration(*wizard, cameras, "completeButton", QString(), QString(), [&answers, &cameras, answer] {
        answers.reset(new orvanetest::ModalAnswerer);
        // Answers are used in the order they are queued. The door-station question comes first and
        // only for Lobby, then the report of the failure; with Garden alone the first must not be
        // queued, or it would be left waiting.
        if (cameras.contains(kLobby))
            answers->answerWith(answer == orvanetest::ModalAnswerer::kReturnKey ? answer : int(QMessageBox::No));
        answers->answerWith(answer);
    });
    // Fails here if the walk broke off before its last Next, instead of dereferencing a null
    // pointer below.
    QVERIFY(answers);
    orvanetest::ModalAnswerer& answerer = *answers;
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(sim(kLobby)->rebootCount(), lobbyReboots);
    orvanetest::settle();
    QCOMPARE(answerer.unexpected(), QStringList());
    const QString failure = answerer.answered().last();
    // The report names the camera whose patch could not be built and, by the next check, not the
    // one that was configured.
    QVERIFY2(failure.contains("could not be configured!<br>Gar:den"), qPrintable(failure));
    QVERIFY2(!failure.contains(tq::CoreManager::nodeName(kLobby)), qPrintable(failure));
    QVERIFY(sim(kGarden)->receivedPatches().isEmpty());
    QCOMPARE(sim(kGarden)->rebootCount(), 0);
    QVERIFY(!wizard->data()->configuredNodes.contains(kGarden));
    // Lobby counts as configured in the stopped rows as well: its patch was taken, and Cancel only
    // kept it from being rebooted.
    QCOMPARE(wizard->data()->configuredNodes.contains(kLobby), cameras.contains(kLobby));
    if (cameras.contains(kLobby)) {
        QVERIFY2(patchOf(kLobby).contains("userdata/use_as_ds=0\n"), qPrintable(patchOf(kLobby)));
        QVERIFY(!tq::CoreManager::doorstationNode(kLobby));
    }
    QTRY_COMPARE(wizard->currentId(), page);
    if (page == TqWizardWidget::eLayoutPage)
        QVERIFY(layoutPage(*wizard)->subTitle().contains("Reconfiguration of the selected cameras failed!"));
    // The log may name the setting that was refused but not its value, since that contains the
    // camera's name.
    QVERIFY(log.contains("VOIP/VOIP/1/UserName"));
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains("Gar:den"), qPrintable(line));
}

// Tests the simulation itself, since other tests here read a camera's role from it. The backup is
// taken without the role and the permanent state stored with it, so each way of restoring has to
// flip the role back.
void TestLayoutPage::simulatedRoleFollowsTheConfiguration()
{
    const tq::sim::SimCameraConfigPtr lobby = sim(kLobby);
    lobby->captureBackup(1, QStringLiteral("before"));
    bool reboot = false;
    QVERIFY(lobby->applyPatch("userdata/use_as_ds=1\n", &reboot, nullptr));
    QVERIFY(tq::CoreManager::doorstationNode(kLobby));
    QVERIFY(tq::CoreManager::hemisphericNode(kLobby));
    QVERIFY(lobby->hasPropertySet(tq::EPropertySet(34)));
    lobby->storePermanently();
    QVERIFY(lobby->applyPatch("userdata/use_as_ds=0\n", &reboot, nullptr));
    QVERIFY(!tq::CoreManager::doorstationNode(kLobby));
    // Giving up the role returns the camera to its former kind and not to some general one.
    QCOMPARE(tq::sim::SimNetwork::instance()->camera(kLobby)->kind, tq::sim::SimCamera::eDualLensHemispheric);
    QVERIFY(!lobby->hasPropertySet(tq::EPropertySet(34)));
    // What was stored gives back the role it had.
    QVERIFY(lobby->restorePermanent());
    QVERIFY(tq::CoreManager::doorstationNode(kLobby));
    QVERIFY(lobby->restoreOldestBackup());
    QVERIFY(!tq::CoreManager::doorstationNode(kLobby));
    // A camera that cannot be a door station ignores the line.
    QVERIFY(sim(kGarden)->applyPatch("userdata/use_as_ds=1\n", &reboot, nullptr));
    QVERIFY(!tq::CoreManager::doorstationNode(kGarden));
}

// The grid turns to 8:3 when panoramas outnumber the other cameras. With 2 against 2 it stays at
// 4:3, so a tie does not count as a majority.
void TestLayoutPage::previewGrid_data()
{
    QTest::addColumn<int>("panoramas");
    QTest::addColumn<int>("others");
    QTest::addColumn<QSize>("aspect");
    QTest::newRow("ten panoramas and one other") << 10 << 1 << QSize(8, 3);
    QTest::newRow("as many panoramas as others") << 2 << 2 << QSize(4, 3);
    QTest::newRow("no panorama") << 0 << 3 << QSize(4, 3);
}

void TestLayoutPage::previewGrid()
{
    QFETCH(int, panoramas);
    QFETCH(int, others);
    QFETCH(QSize, aspect);
    QStringList cameras;
    for (int i = 0; i < panoramas; ++i) {
        const QByteArray id = "pano-" + QByteArray::number(i);
        orvanetest::addCameraLike(id.constData(), kParking);
        // Set before the page is entered, because the grid is chosen from what the cameras show at
        // that moment.
        showDisplayMode(id, "panorama");
        cameras.append(id);
    }
    for (int i = 0; i < others; ++i) {
        const QByteArray id = "single-" + QByteArray::number(i);
        orvanetest::addCameraLike(id.constData(), kGarden);
        cameras.append(id);
    }
    TqWizardData data(false);
    data.selectedNodes = cameras;
    auto* editor = new tq::LayoutEditor(m_used); // the page's frame takes it
    TqLayoutPage page(&data, editor);
    page.resize(640, 480);
    page.show();
    // There is no wizard around the page here, so the test makes the calls the wizard would make,
    // this one and cleanupPage at the end.
    page.initializePage();
    QCOMPARE(page.previewGridSize(), aspect);
    const QList<tq::VideoElement*> elements = page.previewElements();
    QCOMPARE(elements.size(), cameras.size());
    QList<QRect> rects;
    // Each rectangle is compared with those before it, which covers each pair once: 55 comparisons
    // for the 11 cameras of the first row.
    for (tq::VideoElement* element : elements) {
        const QRect rect = element->sizeRect();
        QVERIFY2(sameAspect(rect, aspect), qPrintable(QString("%1x%2").arg(rect.width()).arg(rect.height())));
        QVERIFY(editor->rect().contains(rect));
        for (const QRect& other : rects)
            QVERIFY(!other.intersects(rect));
        rects.append(rect);
    }
    page.cleanupPage();
    QVERIFY(page.previewElements().isEmpty());
    // The elements must leave the editor too, not just the page's own list.
    QVERIFY(editor->elements().isEmpty());
}

void TestLayoutPage::previewFollowsSizeAndDisplayMode()
{
    orvanetest::addCameraLike("pano-a", kParking);
    orvanetest::addCameraLike("pano-b", kParking);
    // Both cameras can show a panorama but start without it, so the preview begins in 4:3.
    showDisplayMode("pano-a", "simple");
    showDisplayMode("pano-b", "simple");
    TqWizardData data(false);
    data.selectedNodes = QStringList{ "pano-a", "pano-b" };
    auto* editor = new tq::LayoutEditor(m_used); // the page's frame takes it
    TqLayoutPage page(&data, editor);
    page.resize(640, 480);
    page.show();
    page.initializePage();
    tq::VideoElement* first = page.previewElements().value(0);
    QVERIFY(first);
    QVERIFY(first->dragRearrange);
    QVERIFY(sameAspect(first->sizeRect(), QSize(4, 3)));

    const QRect before = first->sizeRect();
    page.resize(1000, 700);
    // Waits, because the new size may reach the elements only when later events are processed.
    QTRY_VERIFY(first->sizeRect().width() > before.width());

    // The cameras switch to their panorama: the preview makes room.
    showDisplayMode("pano-a", "panorama");
    showDisplayMode("pano-b", "panorama");
    // The modes were written directly into the simulation, so the change is announced by hand.
    // Both cameras are switched before that: with one of two the grid would still be at a tie and
    // stay at 4:3. One signal is enough for both.
    emit first->propertyChanged(QStringLiteral("pano-a"), tq::PropertyID(0x300F00C));
    QVERIFY(sameAspect(first->sizeRect(), QSize(8, 3)));
}

// Renders the page with two cameras and the door-station question into
// ORVANE_WIZARD_SHOTS (a folder); skipped unless that variable is set.
void TestLayoutPage::screenshots()
{
    const QString folder = qEnvironmentVariable("ORVANE_WIZARD_SHOTS");
    if (folder.isEmpty())
        QSKIP("ORVANE_WIZARD_SHOTS not set");
    QVERIFY(QDir().mkpath(folder));
    std::unique_ptr<TqWizardWidget> wizard = makeWizard();
    // The window has to be on screen before pictures of it are taken.
    QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    // The answerer is made on page 4: the selection page's question has its
    // own.
    std::unique_ptr<orvanetest::ModalAnswerer> answerer;
    walkToConfiguration(*wizard, { kLobby, kGarden }, "completeButton", QString(), QString(), [&answerer, folder] {
        answerer.reset(new orvanetest::ModalAnswerer);
        answerer->answer([folder](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Returning false declines the dialog, so a box without a Yes button is not taken for
            // the question.
            if (!box || !box->button(QMessageBox::Yes))
                return false;
            QTest::qWait(100);
            modal->grab().save(folder + QStringLiteral("/door-station-question.png"));
            // The page as it waits for the cameras' answers.
            tq::sim::SimDispatcher::instance()->setHolding(true);
            // Yes lets the configuration begin. The picture is taken and holding switched on
            // before it, so the page stays in its waiting state for the second picture.
            box->button(QMessageBox::Yes)->click();
            return true;
        });
    });
    // Null if the walk ended before page 4; the test stops here then.
    QVERIFY(answerer);
    QVERIFY(answerer->waitDone());
    QCOMPARE(answerer->unexpected(), QStringList());
    QTest::qWait(500); // the first pictures
    QVERIFY(wizard->grab().save(folder + QStringLiteral("/page-5.png")));
    // Lets the held run finish, so that the wizard reaches the door station's equipment page and
    // is not torn down in the middle of its work.
    tq::sim::SimDispatcher::instance()->setHolding(false);
    tq::sim::SimDispatcher::instance()->releaseAll();
    QTRY_COMPARE(wizard->currentId(), int(TqWizardWidget::eHardwarePage));
}

ORVANE_TEST_MAIN(TestLayoutPage)
#include "tst_layoutpage.moc"
