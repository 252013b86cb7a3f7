/*
 * Starts the whole program repeatedly inside one test process and checks what each start leaves in
 * settings, device store and log. Each case puts settings in place, arms a modal answerer in the
 * run's prepare callback, then lets runOrvane() drive the program, reading its state in
 * whileRunning, the callback that runs in the event loop. That callback has to end the loop, by
 * app.exit() or the Exit action. Values needed later are copied into locals, because the answerer
 * belongs to qApp. init() erases the program's folders before every case, so only runs within one
 * case build on each other.
 */
#include "appsettings/ApplDefaults.h"
#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "basis/SecretStore.h"
#include "sim/SimCameraState.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "byteio/FileUtils.h"
#include "app/TqApplication.h"
#include "devicestore/NodeDB.h"
#include "devicestoreui/NodeListWidget.h"
#include "guitools/UserManager.h"
#include "netzeroconf/BonjourResponder.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/TestEnvironment.h"
#include "support/WizardSteps.h"
#include "layoutengine/VideoElement.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqLayoutsFile.h"
#include "wizard/TqWizardWidget.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QAction>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QWizard>

namespace {

// Created anew in each prepare callback with qApp as parent, so it goes with that run's
// application object and this pointer then turns null. Read it inside whileRunning, not after
// runOrvane() has returned.
QPointer<orvanetest::ModalAnswerer> s_answerer;

// Writes through a short-lived settings object, so none stays open in the test while the program
// runs on the same file.
void setValue(const QString& group, const QString& key, const QVariant& value)
{
    tq::ApplSettings settings;
    settings.setValue(group + QLatin1Char('/') + key, value);
}

// Tells a key that is absent from one that holds false or 0, which the migration and first-run
// checks depend on.
bool contains(const QString& group, const QString& key)
{
    tq::ApplSettings settings;
    return settings.contains(group + QLatin1Char('/') + key);
}

// A nested group: setValue() adds a slash and the key, so a full path has three parts.
const QString kGeneral = QStringLiteral("%1/%2").arg(tq::kGroupPreferences, tq::kGroupGeneral);

// A file that cannot be opened gives the same empty array as an empty file, so a check that
// something is not in the content needs a second check that the file was there.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A normal start: not the first run, automatic login as the settings say.
void notFirstRun()
{
    // A missing key means a first run, which would open the wizard; the key has to be present and
    // false.
    setValue(tq::kGroupApplication, tq::kFirstTime, false);
    // Level 0 opens the live view, an OrvaneWindow; level 1 opens a layout window instead.
    setValue(tq::kGroupApplication, tq::kUserLevel, 0);
}

// Selects the given cameras on the wizard's first page once they were found,
// goes on with Next as a user would (confirming the choice, then keeping the
// cameras' configuration: Limited Integration) and finishes on the last
// page. The ids of the pages shown are appended to *walked.
orvanetest::ModalAnswerer::Action chooseCameras(const QStringList& ids, QList<int>* walked = nullptr)
{
    // The ids are copied, but walked is kept as a bare pointer and written only when the wizard is
    // answered, long after prepare has returned. The caller's list must therefore outlive
    // runOrvane().
    return [ids, walked](QWidget* modal) {
        auto* wizard = qobject_cast<QWizard*>(modal);
        // False leaves the dialog unanswered: it is not a wizard, or fewer cameras could be
        // selected than were asked for because the search has not found them all yet.
        if (!wizard || orvanetest::selectCameras(wizard, ids) < ids.size())
            return false;
        // The start page is entered before the loop, so the limit of ten allows ten steps and the
        // list can end with eleven ids.
        QList<int> shown{ wizard->currentId() };
        // Ten pages at most; a Next that goes nowhere ends the walk.
        while (!wizard->button(QWizard::FinishButton)->isVisible() && shown.size() <= 10) {
            // The selection page asks for a confirmation, which a bare click on Next would leave
            // open; the helper deals with it.
            if (wizard->currentId() == TqWizardWidget::eSelectPage)
                orvanetest::passSelectionPage(*wizard);
            else
                wizard->button(QWizard::NextButton)->click();
            // An unchanged id means that the page refused to go on. Without this break the loop
            // would click the same button until the limit.
            if (wizard->currentId() == shown.last())
                break;
            // The page is recorded on arrival and its choice made at once, so that the next
            // round's click on Next finds page 2 already answered.
            shown.append(wizard->currentId());
            if (wizard->currentId() == 2)
                orvanetest::chooseIntegration(*wizard, "limitedButton");
        }
        // Written before Finish is clicked, and also after a walk that got stuck, so a failed
        // comparison shows the page where it stopped.
        if (walked)
            *walked = shown;
        wizard->button(QWizard::FinishButton)->click();
        return true;
    };
}

} // namespace

// Each run needs its own application object, so the cases share a process but no qApp. What does
// live on between them is static: the simulated network, its journal, the responder's outcome and
// the log marker. A case that changes one of these has to restore it or rely on init().
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name before every test function and again before every data
    // row.
    void init();
    void firstRunWizardRejected();
    void firstRunWizardAcceptedThenSecondStart();
    void firstRunBringsACameraIntoTheNetwork();
    void beginnerBuildsALayoutOfTheCamerasInUse();
    void logonRejectedEndsBeforeAnythingOpens();
    void automaticLogin_data();
    void automaticLogin();
    void liveViewStartWithoutCameras_data();
    void liveViewStartWithoutCameras();
    void bandwidthMigratedOnce();
    void responderOutcomes_data();
    void responderOutcomes();
    void withoutMarkerNothingOfLevelOne();
    void startAfterACrashIsNotHeldUp();
};

void TestStartup::init()
{
    // Every case starts from a machine where the program never ran.
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    // Data and configuration are separate folders; settings left in either would turn a first run
    // into a later one.
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    // The outcome is static and responderOutcomes() changes it, so it is set back here to the
    // "thread" row's values: no service, but a thread.
    tq::BonjourResponder::setOutcome(false, true);
    // Puts back the marker that withoutMarkerNothingOfLevelOne() removes; the cases that look for
    // [D] and [W] lines need it.
    orvanetest::enableDebugLog();
    tq::NodeDB::setScanSpread(50);
}

// With the folders erased and notFirstRun() not called, the start is a first run. Rejecting its
// wizard must end the program with exit code 0 and no event loop.
void TestStartup::firstRunWizardRejected()
{
    orvanetest::LogCapture log(1);
    orvanetest::OrvaneRun run;
    // prepare runs when qApp exists but before the program shows its first dialog, the only moment
    // at which an answer can be armed in time.
    run.prepare = [] {
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->reject(QStringLiteral("Orvane Wizard"));
    };
    run.whileRunning = [](TqApplication&) { QFAIL("no event loop may run after a rejected wizard"); };
    QCOMPARE(orvanetest::runOrvane(run), 0);

    QVERIFY(log.contains(QStringLiteral("[D] Welcome to Orvane by Velmora! - Version: ")));
    QVERIFY(log.contains(QStringLiteral("[D] Orvane Version: ")));
    QVERIFY(log.contains(QStringLiteral("[D] Velmora says Good Bye!")));
    // The goodbye is logged but the cleanup is not: this exit comes before there is anything to
    // clean up. An accepted wizard logs both.
    QVERIFY(!log.contains(QStringLiteral("TqApplication::cleanup done!")));
    QVERIFY(!tq::BonjourResponder::isRunning());
    // The key stays absent, so the next start is a first run again and offers the wizard once
    // more.
    QVERIFY(!contains(tq::kGroupApplication, tq::kFirstTime));
}

void TestStartup::firstRunWizardAcceptedThenSecondStart()
{
    {
        // The block ends this capture before the second start, whose lines must not mix with those
        // checked here.
        orvanetest::LogCapture log(1);
        orvanetest::OrvaneRun run;
        QList<int> walked;
        run.prepare = [&walked] {
            s_answerer = new orvanetest::ModalAnswerer(qApp);
            s_answerer->answer(chooseCameras({ "cam-garden", "door-entrance" }, &walked),
                               QStringLiteral("Orvane Wizard"));
        };
        // Checks inside the callback prove nothing if it is never called; ran makes that case
        // fail.
        bool ran = false;
        bool reachable = false;
        run.whileRunning = [&ran, &reachable](TqApplication& app) {
            ran = true;
            // The chosen cameras got the factory login and answer to it.
            reachable = QTest::qWaitFor(
                [] {
                    // The node is null until the search has found the camera, so the poll tests
                    // the pointer before the state.
                    const tq::NodePtr node = tq::NodeDB::getDB()->node(QStringLiteral("door-entrance"));
                    return node && node->state() == tq::eNodeStateReachable;
                },
                3000);
            QCOMPARE(tq::MenuHandler::sUserLevel, 0);
            QCOMPARE(TqMainWindow::sMainWindows.size(), 1);
            QVERIFY(qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.first()));
            QVERIFY(TqMainWindow::sMainWindows.first()->isVisible());
            QCOMPARE(app.users()->authenticatedUserID(), tq::eAdministrator);
            app.exit();
        };
        QCOMPARE(orvanetest::runOrvane(run), 0);
        QVERIFY(ran);
        QVERIFY(reachable);
        // Selection, integration, access mode, summary.
        QCOMPARE(walked, (QList<int>{ 1, 2, 3, 11 }));
        QVERIFY(log.contains(QStringLiteral("[D] TqApplication::wizardWidgetDone!")));
        const QStringList lines = log.lines();
        // indexOf() gives -1 for a missing line, which would pass the order check below; this
        // check rules that out.
        QVERIFY(lines.indexOf(QStringLiteral("[D] TqApplication::cleanup done!")) >= 0);
        QVERIFY(lines.indexOf(QStringLiteral("[D] TqApplication::cleanup done!"))
                < lines.indexOf(QStringLiteral("[D] Velmora says Good Bye!")));
    }
    tq::ApplSettings settings;
    QCOMPARE(settings.value(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kFirstTime)).toBool(), false);
    QVERIFY(QFile::exists(TqApplication::deviceStoreFilePath()));

    // The second start logs on by itself and finds the cameras in use again.
    orvanetest::OrvaneRun second;
    // No answer is armed: a wizard or logon dialog in this start would be listed by unexpected().
    second.prepare = [] { s_answerer = new orvanetest::ModalAnswerer(qApp); };
    QStringList used;
    int found = 0;
    second.whileRunning = [&used, &found](TqApplication& app) {
        used = app.usedNodesView()->nodeIdList();
        found = tq::NodeDB::getDB()->nodeCount();
        QVERIFY(s_answerer->unexpected().isEmpty());
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(second), 0);
    QCOMPARE(used, (QStringList{ "cam-garden", "door-entrance" }));
    // At least two: the search may also find cameras that are not in use.
    QVERIFY(found >= 2);
}

// One of the two chosen cameras reports network settings that do not fit. The wizard has to
// correct them before it goes on, and both cameras must then be in use, backed up and stored with
// sealed passwords.
void TestStartup::firstRunBringsACameraIntoTheNetwork()
{
    const QStringList chosen{ "cam-garden", "door-side" };
    // The garden camera's network settings do not fit the local network.
    const tq::sim::SimCameraPtr garden = tq::sim::SimNetwork::instance()->camera(chosen.first());
    // The simulated camera outlives the run and is shared by later cases, so its state is kept
    // here to be put back.
    const int reportedState = garden->nodeState;
    garden->nodeState = tq::eNodeStateInvalidNetwork;
    // Earlier cases may have journalled backups of the same cameras; left in, they would be
    // counted below.
    tq::sim::SimJournal::instance().clear();
    orvanetest::OrvaneRun run;
    QList<int> walked;
    run.prepare = [chosen, &walked] {
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->answer(chooseCameras(chosen, &walked), QStringLiteral("Orvane Wizard"));
    };
    QStringList used;
    run.whileRunning = [&used](TqApplication& app) {
        used = app.usedNodesView()->nodeIdList();
        QVERIFY(s_answerer->unexpected().isEmpty());
        app.exit();
    };
    orvanetest::LogCapture log(1);
    QCOMPARE(orvanetest::runOrvane(run), 0);
    // Next brought its network into the local one first.
    const int stateAfter = garden->nodeState;
    // Put back before the comparisons below, since a failing one leaves the function at once.
    garden->nodeState = reportedState;
    QCOMPARE(stateAfter, int(tq::eNodeStateReachable));
    QVERIFY(log.contains(QStringLiteral("[D] TqSelectPage::networksConfigured (1)")));
    QCOMPARE(walked.first(), 1);
    QCOMPARE(used, chosen);
    // Both were captured by the wizard (point 2) before anything else
    // happened to them; the live view's backup at start comes later.
    QStringList captured;
    for (const auto& entry : tq::sim::SimJournal::instance().entries(QStringLiteral("backup")))
        if (entry.detail.startsWith(QStringLiteral("point=2;")))
            captured << entry.camera;
    // The journal's order does not matter here. chosen is already in alphabetical order, so
    // equality means one wizard backup for each camera, without duplicates.
    captured.sort();
    QCOMPARE(captured, chosen);
    // The settings name both; the device store keeps their logins sealed.
    tq::ApplSettings settings;
    const QString all = QString::fromUtf8(fileContent(settings.fileName()));
    for (const QString& camera : chosen)
        QVERIFY2(all.contains(camera), qPrintable(camera));
    const QString storePath = TqApplication::deviceStoreFilePath();
    const QByteArray store = fileContent(storePath);
    const QByteArray password = tq::ApplDefaults::factoryPassword().toUtf8();
    // Neither the plain password nor its Base64 form may appear. An unreadable store would pass
    // both checks, but then the list of sealed logins below stays empty and its comparison fails.
    QVERIFY(!store.contains(password));
    QVERIFY(!store.contains(password.toBase64()));
    // Read with plain QSettings instead of NodeDB, to see each password in the form in which it is
    // stored.
    QSettings raw(storePath, QSettings::IniFormat);
    const int count = raw.beginReadArray(QStringLiteral("NodeDB/Nodes"));
    QStringList sealed;
    for (int i = 0; i < count; ++i) {
        raw.setArrayIndex(i);
        const QString id = raw.value(QStringLiteral("ID")).toString();
        // Other nodes in the store are skipped; a chosen camera whose password is not sealed is
        // missing from the list and fails the comparison.
        if (chosen.contains(id) && tq::SecretStore::isProtected(raw.value(QStringLiteral("Password")).toString()))
            sealed << id;
    }
    raw.endArray();
    sealed.sort();
    QCOMPARE(sealed, chosen);
}

// Three starts that build on each other: the first chooses cameras and the user level, the second
// builds and saves a layout, the third reopens it. They only work in this order.
void TestStartup::beginnerBuildsALayoutOfTheCamerasInUse()
{
    const QStringList chosen{ "cam-garden", "door-entrance" };
    // First run: two cameras chosen; the live view switched to Beginner.
    orvanetest::OrvaneRun first;
    first.prepare = [chosen] {
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->answer(chooseCameras(chosen), QStringLiteral("Orvane Wizard"));
    };
    first.whileRunning = [](TqApplication&) {
        QCOMPARE(TqMainWindow::sMainWindows.size(), 1);
        TqMainWindow* window = TqMainWindow::sMainWindows.first();
        window->getAction(tq::userLevelAction(1))->trigger();
        // Leaves by the program's own Exit action instead of app.exit(), so that the new level is
        // stored the way a user's session stores it.
        window->getAction(tq::kActionExit)->trigger();
    };
    QCOMPARE(orvanetest::runOrvane(first), 0);
    tq::ApplSettings settings;
    QCOMPARE(settings.value(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel)).toInt(), 1);

    // Beginner: one new layout window to edit; the cameras in use are put
    // into it from its Layout menu, saved, and the program left.
    orvanetest::OrvaneRun second;
    second.prepare = [] { s_answerer = new orvanetest::ModalAnswerer(qApp); };
    QString windowName;
    second.whileRunning = [chosen, &windowName](TqApplication&) {
        QCOMPARE(TqMainWindow::sMainWindows.size(), 1);
        TqMainWindow* window = TqMainWindow::sMainWindows.first();
        QVERIFY(!qobject_cast<OrvaneWindow*>(window));
        QVERIFY(window->isVisible());
        QVERIFY(window->getAction(tq::kActionEditMode)->isChecked());
        windowName = window->windowName();
        for (const QString& id : chosen) {
            // The menu's actions are found by object name, "camera:" followed by the id, for
            // example "camera:cam-garden".
            QAction* add = window->findChild<QAction*>(QStringLiteral("camera:") + id);
            QVERIFY2(add, qPrintable(id));
            add->trigger();
        }
        // Adding the cameras must mark the window as changed, and saving must clear the mark
        // again; only then is Exit triggered.
        QVERIFY(window->isDirty());
        QVERIFY(window->getAction(tq::kActionSave)->isEnabled());
        window->getAction(tq::kActionSave)->trigger();
        QVERIFY(!window->isDirty());
        window->getAction(tq::kActionExit)->trigger();
    };
    QCOMPARE(orvanetest::runOrvane(second), 0);

    // The next start opens that window with the live images of both.
    orvanetest::OrvaneRun third;
    third.prepare = [] { s_answerer = new orvanetest::ModalAnswerer(qApp); };
    QStringList shown;
    QString reopened;
    third.whileRunning = [&shown, &reopened](TqApplication& app) {
        QCOMPARE(TqMainWindow::sMainWindows.size(), 1);
        reopened = TqMainWindow::sMainWindows.first()->windowName();
        for (const tq::VideoElement* element : TqMainWindow::sMainWindows.first()->findChildren<tq::VideoElement*>())
            shown << element->getNodeID();
        QVERIFY(s_answerer->unexpected().isEmpty());
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(third), 0);
    QCOMPARE(reopened, windowName);
    // findChildren() follows the object tree, not the order of choice. Sorted, the list must equal
    // chosen exactly, so a camera shown twice fails too.
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, chosen);
}

// Automatic login is off, so the logon dialog comes first. Rejecting it must end the program
// before the device store or event cache is touched; init() erased both, so finding either would
// mean that this run made it.
void TestStartup::logonRejectedEndsBeforeAnythingOpens()
{
    notFirstRun();
    setValue(kGeneral, tq::kAutomaticLogin, false);
    orvanetest::LogCapture log(1);
    QStringList answered;
    orvanetest::OrvaneRun run;
    run.prepare = [] {
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->reject(QStringLiteral("Log On"));
    };
    run.whileRunning = [](TqApplication&) { QFAIL("no event loop may run after a rejected logon"); };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(!log.contains(QStringLiteral("TqApplication::init NodeDB path")));
    QVERIFY(!QFile::exists(TqApplication::deviceStoreFilePath()));
    QVERIFY(!QDir(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora/Orvane/EventCache")).exists());
}

void TestStartup::automaticLogin_data()
{
    // An invalid QVariant stands for a setting that is not written at all.
    QTest::addColumn<QVariant>("automaticUser");
    QTest::addColumn<bool>("logonShown");
    QTest::addColumn<int>("expectedUser");
    QTest::newRow("no automatic user: Administrator") << QVariant() << false << int(tq::eAdministrator);
    QTest::newRow("the User") << QVariant(QStringLiteral("qvjyjt")) << false << int(tq::eUser);
    QTest::newRow("the Owner") << QVariant(QStringLiteral("watmn")) << false << int(tq::eOwner);
    // Differs from the User's key only in its capital letter, so it also shows that keys are
    // compared with regard to case.
    QTest::newRow("unknown key: logon dialog") << QVariant(QStringLiteral("Qvjyjt")) << true << -1;
}

void TestStartup::automaticLogin()
{
    QFETCH(QVariant, automaticUser);
    QFETCH(bool, logonShown);
    QFETCH(int, expectedUser);
    notFirstRun();
    if (automaticUser.isValid())
        setValue(kGeneral, tq::kAutomaticUser, automaticUser);

    orvanetest::OrvaneRun run;
    run.prepare = [] {
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->reject(QStringLiteral("Log On"));
    };
    int user = -1;
    // In the event loop the one armed rejection is either still pending (1, no dialog came) or
    // used up. -1 stays when the loop never ran.
    int unanswered = -1;
    run.whileRunning = [&user, &unanswered](TqApplication& app) {
        user = app.users()->authenticatedUserID();
        unanswered = s_answerer->pending();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(user, expectedUser);
    // With the logon dialog rejected the program ends before its event loop.
    QCOMPARE(unanswered, logonShown ? -1 : 1);
}

// The live view started with no camera in use offers the camera wizard;
// runs cancel it for the test unless the test answers it itself.
void TestStartup::liveViewStartWithoutCameras_data()
{
    QTest::addColumn<bool>("cancelledByRun");
    QTest::newRow("cancelled by the run") << true;
    QTest::newRow("cancelled by the user") << false;
}

void TestStartup::liveViewStartWithoutCameras()
{
    QFETCH(bool, cancelledByRun);
    notFirstRun();
    orvanetest::OrvaneRun run;
    run.cancelStartWizard = cancelledByRun;
    run.prepare = [cancelledByRun] {
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        if (!cancelledByRun)
            s_answerer->reject(QStringLiteral("Orvane Wizard"));
    };
    QStringList answered;
    QStringList unexpected;
    bool shown = false;
    // A placeholder that differs from the expected empty list, so a callback that never ran cannot
    // pass.
    QStringList used{ QStringLiteral("none read") };
    run.whileRunning = [&](TqApplication& app) {
        answered = s_answerer->answered();
        unexpected = s_answerer->unexpected();
        // value(0) gives a null pointer when no window is open, where first() would not be
        // allowed.
        OrvaneWindow* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
        shown = window && window->isVisible();
        used = app.usedNodesView()->nodeIdList();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(shown);
    QCOMPARE(used, QStringList());
    QCOMPARE(unexpected, QStringList());
    QCOMPARE(answered, cancelledByRun ? QStringList() : QStringList{ QStringLiteral("Orvane Wizard") });
}

// A bandwidth found in the settings is moved to the device store and its key removed. The value 0
// is a hard case, as it must not be taken for "not set".
void TestStartup::bandwidthMigratedOnce()
{
    notFirstRun();
    setValue(QStringLiteral("%1/%2").arg(tq::kGroupPreferences, tq::kGroupConnections), tq::kBandwidth, 0);
    int bandwidth = -1;
    orvanetest::OrvaneRun run;
    run.whileRunning = [&bandwidth](TqApplication& app) {
        bandwidth = tq::NodeDB::getDB()->bandwidth();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(bandwidth, 0);
    QVERIFY(!contains(QStringLiteral("%1/%2").arg(tq::kGroupPreferences, tq::kGroupConnections), tq::kBandwidth));

    // The value now lives in the device store and survives the next start.
    run.whileRunning = [&bandwidth](TqApplication& app) {
        bandwidth = tq::NodeDB::getDB()->bandwidth();
        app.exit();
    };
    // Reset so that the second comparison needs a value read in the second run, not the 0 left by
    // the first.
    bandwidth = -1;
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(bandwidth, 0);
}

void TestStartup::responderOutcomes_data()
{
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("thread");
    QTest::addColumn<QString>("line");
    // Both flags are true here and only the service's line is expected: the service goes before
    // the thread.
    QTest::newRow("service") << true << true << "[D] Bonjour responder service running.";
    QTest::newRow("thread") << false << true << "[D] Bonjour responder thread started.";
    QTest::newRow("neither") << false << false << "[W] Bonjour is not available!";
}

void TestStartup::responderOutcomes()
{
    QFETCH(bool, service);
    QFETCH(bool, thread);
    QFETCH(QString, line);
    notFirstRun();
    // Has to come after init(), which sets the default outcome before each row, and before the run
    // that reads it.
    tq::BonjourResponder::setOutcome(service, thread);
    orvanetest::LogCapture log(1);
    orvanetest::OrvaneRun run;
    run.whileRunning = [](TqApplication& app) { app.exit(); };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    // Compares whole lines, level mark included, so a warning in place of a debug line would fail.
    QVERIFY2(log.lines().contains(line), qPrintable(log.lines().join('\n')));
    QVERIFY(log.contains(QStringLiteral("TqApplication::cleanup done!")));
}

void TestStartup::withoutMarkerNothingOfLevelOne()
{
    notFirstRun();
    // init() has just written the marker; it must be gone before the program starts and reads it.
    QFile::remove(orvanetest::debugLogPath());
    orvanetest::LogCapture log(1);
    orvanetest::OrvaneRun run;
    run.whileRunning = [](TqApplication& app) { app.exit(); };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    for (const QString& line : log.lines())
        QVERIFY2(!line.startsWith(QStringLiteral("[D]")) && !line.startsWith(QStringLiteral("[W]")), qPrintable(line));
    // The program must not create the marker itself, or every later start would log in detail.
    QVERIFY(!QFile::exists(orvanetest::debugLogPath()));
}

void TestStartup::startAfterACrashIsNotHeldUp()
{
    notFirstRun();
    // A kill during saves just before this start left empty lock files and
    // temporary files beside the settings, the device store, the layouts
    // file and the simulated cameras' state file (whose first save it was).
    const QStringList files{ tq::ApplSettings().fileName(), TqApplication::deviceStoreFilePath(),
                             TqLayoutsFile::path(), tq::sim::SimCameraState::filePath(QStringLiteral("demo")) };
    // Two leftovers for each of the four files, eight in all.
    QStringList leftovers;
    for (const QString& file : files) {
        // init() erased the folders, so they have to be made before anything can be put into them.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        for (const QString& name : { file + QStringLiteral(".lock"), file + QStringLiteral(".kIlLeD") }) {
            // Opening for writing is enough to create the file, and it stays empty. An empty lock
            // names no process, so its owner cannot be looked up and found dead.
            QFile leftover(name);
            QVERIFY(leftover.open(QIODevice::WriteOnly));
            leftovers << name;
        }
    }
    orvanetest::LogCapture log(2);
    QStringList left;
    QElapsedTimer clock;
    clock.start();
    // Stays -1 if the event loop never ran, which the check for >= 0 below turns into a failure.
    qint64 startedAfter = -1;
    orvanetest::OrvaneRun run;
    run.whileRunning = [&](TqApplication& app) {
        startedAfter = clock.elapsed();
        for (const QString& leftover : leftovers) {
            if (QFileInfo::exists(leftover))
                left << leftover;
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(left, QStringList());
    QVERIFY2(startedAfter >= 0 && startedAfter < 10000, qPrintable(QString::number(startedAfter)));
    // Nor is the save at the end held up.
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    int locks = 0;
    int temporaries = 0;
    for (const QString& line : log.lines()) {
        locks += line.contains(QStringLiteral("removed an empty lock file")) ? 1 : 0;
        temporaries += line.contains(QStringLiteral("temporary files of saves")) ? 1 : 0;
    }
    // One message of each kind for each file, so four and four: a file passed over or reported
    // twice changes the count.
    QCOMPARE(locks, files.size());
    QCOMPARE(temporaries, files.size());
}

// The organization and application names are set before the first run because the folders that
// init() erases and the cases look into are named after them. No application object is made here;
// each run brings its own.
static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestStartup test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_startup.moc"
