/*
 * Runs the whole program once against two simulated cameras with no stored settings, lets an
 * answerer work through the setup wizard, and then checks what the cameras and the settings hold.
 * init() clears the stored data; the run's prepare hook installs the answerer, and its
 * whileRunning hook looks at the main window and ends the event loop. The wizard walk writes the
 * page ids into a list owned by the test function, so the route can be compared once runOrvane()
 * has returned.
 */
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "byteio/FileUtils.h"
#include "app/TqApplication.h"
#include "core/TqPrefsTable.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "netzeroconf/BonjourResponder.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/WizardSteps.h"
#include "windows/OrvaneWindow.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QWizard>
#include <QtTest>

namespace {

// Both ids must exist on the simulated network: the wizard walk does nothing until selectCameras()
// has found as many cameras as this list holds.
const QStringList kCameras{ QStringLiteral("cam-garden"), QStringLiteral("cam-yard") };

// Both hooks of the run use the answerer. The QPointer turns null by itself when the answerer is
// destroyed.
QPointer<orvanetest::ModalAnswerer> s_answerer;

QVariant setting(const char* group, const char* key)
{
    return tq::ApplSettings().value(QStringLiteral("%1/%2").arg(QLatin1String(group), QLatin1String(key)));
}

// Reads the ids in stored order; a count of 0 gives an empty list.
QStringList nodeArray(const char* array)
{
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOrvane));
    QStringList ids;
    const int count = settings.beginReadArray(QLatin1String(array));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        ids << settings.value(QLatin1String(tq::kNodeID)).toString();
    }
    settings.endArray();
    return ids;
}

void typeInto(QWizard* wizard, const char* edit, const QString& text)
{
    // Looks on the current page only, so the wizard must already show the page with this edit. A
    // failed QVERIFY leaves just this helper; the walk goes on and the failure stays recorded.
    auto* line = wizard->currentPage()->findChild<QLineEdit*>(QLatin1String(edit));
    QVERIFY(line);
    QTest::keyClicks(line, text);
}

// The first-run road of the wizard as a new user takes it: both cameras
// selected, Complete Integration, Fast Local (the start value), a new login,
// the configuration page (commit, reboot, on by itself), the summary.
orvanetest::ModalAnswerer::Action walkTheWizard(QList<int>* walked)
{
    // The action keeps only the pointer, so the list must outlive the run.
    return [walked](QWidget* modal) {
        auto* wizard = qobject_cast<QWizard*>(modal);
        if (!wizard || orvanetest::selectCameras(wizard, kCameras) < kCameras.size())
            return false;
        walked->append(wizard->currentId());
        const auto next = [wizard, walked] {
            orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
            walked->append(wizard->currentId());
        };
        if (!orvanetest::passSelectionPage(*wizard))
            return false;
        walked->append(wizard->currentId());
        orvanetest::chooseIntegration(*wizard, "completeButton");
        // The first step leaves the integration page 2 for page 3, the second accepts the start
        // value there and reaches page 4, where the login is typed.
        next();
        next();
        typeInto(wizard, "userNameEdit", QStringLiteral("admin1"));
        typeInto(wizard, "passwordEdit", QStringLiteral("secret1"));
        typeInto(wizard, "verifyEdit", QStringLiteral("secret1"));
        next();
        // The cameras are configured and rebooted; the page goes on by itself.
        if (QTest::qWaitFor([wizard] { return wizard->currentId() == 11; }, 10000))
            walked->append(wizard->currentId());
        // Clicked even when the wait has timed out; the missing 11 in the route then fails the
        // test.
        wizard->button(QWizard::FinishButton)->click();
        return true;
    };
}

} // namespace

// The program's first run with two new single-lens cameras, through the
// wizard's configuration of the cameras to the live view.
class TestFirstRun : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void newCamerasAreConfiguredOnTheFirstRun();
};

void TestFirstRun::init()
{
    // Settings left by an earlier run would make this no first run. The folder name is the
    // organization name set in runTestProgram().
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    tq::BonjourResponder::setOutcome(false, true);
    orvanetest::enableDebugLog();
    tq::NodeDB::setScanSpread(50);
}

void TestFirstRun::newCamerasAreConfiguredOnTheFirstRun()
{
    orvanetest::LogCapture log(1);
    QList<int> walked;
    orvanetest::OrvaneRun run;
    // The answerer is created with qApp, so it has to wait for this hook, when the program's
    // application object exists.
    run.prepare = [&walked] {
        orvanetest::addCameraLike("cam-yard", "cam-garden");
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->answer(walkTheWizard(&walked), QStringLiteral("Orvane Wizard"));
    };
    bool liveView = false;
    run.whileRunning = [&liveView](TqApplication& app) {
        // The size check comes first because first() must not be called on an empty list.
        liveView = TqMainWindow::sMainWindows.size() == 1
            && qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.first())
            && TqMainWindow::sMainWindows.first()->isVisible();
        QVERIFY(s_answerer->unexpected().isEmpty());
        app.exit();
    };
    // Returns after the hook has called app.exit(), whose default code is 0.
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(liveView);
    // Selection, integration, start value, login, configuration, summary: page 5 is followed
    // directly by 11.
    QCOMPARE(walked, (QList<int>{ 1, 2, 3, 4, 5, 11 }));

    // Each camera took the wizard's patch and the new login.
    for (const QString& camera : kCameras) {
        const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(camera);
        QCOMPARE(config->receivedPatches().size(), 1);
        QCOMPARE(config->rebootCount(), 1);
        QVERIFY(config->camera()->checkLogin(QStringLiteral("admin1"), QStringLiteral("secret1")));
        // The key handed over is itself a path, the escaped camera id, a slash and the sound key,
        // so the value lies one group deeper than the others.
        QCOMPARE(setting(tq::kGroupVideoSources,
                         (TqPrefsTable::escapedGroup(camera) + QLatin1Char('/') + tq::kAlarmSound).toLatin1())
                     .toString(),
                 QStringLiteral("Alarm"));
    }
    // The settings of the first run.
    QCOMPARE(setting(tq::kGroupApplication, tq::kUserLevel).toInt(), 0);
    // The order in which the cameras were stored is free here, hence the sets. The next check does
    // compare order, and the time master must be the first entry.
    const QStringList used = nodeArray(tq::kArrayUsedNodes);
    QCOMPARE(QSet<QString>(used.begin(), used.end()), QSet<QString>(kCameras.begin(), kCameras.end()));
    QCOMPARE(nodeArray(tq::kArrayMainNodes), used);
    QCOMPARE(tq::ApplSettings().value(QStringLiteral("Options/Time/TimeMaster")).toString(), used.first());
    QCOMPARE(setting(tq::kGroupOrvane, tq::kCameraAccessUserName).toString(), QStringLiteral("admin1"));
    const QString stored = setting(tq::kGroupOrvane, tq::kCameraAccesPassword).toString();
    // Something must be stored, but neither the plain password nor its mere Base64 form.
    QVERIFY(!stored.isEmpty());
    QVERIFY(stored != QLatin1String("secret1"));
    QVERIFY(stored != QString::fromLatin1(QByteArray("secret1").toBase64()));
    // The log tells the end of the wizard, never the password.
    QVERIFY(log.contains(QStringLiteral("TqWizardWidget::accept!")));
    for (const QString& line : log.lines() + orvanetest::debugLogLines())
        QVERIFY2(!line.contains(QLatin1String("secret1")), qPrintable(line));
}

// The program makes its own application object.
static int runTestProgram(int argc, char** argv)
{
    // Lives until the tests have ended.
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestFirstRun test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
#include "tst_firstrun.moc"
