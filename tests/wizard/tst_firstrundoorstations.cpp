#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "nodewidgets/NodeAlarms.h"
#include "doorstationdialogs/RemoteStations.h"
#include "sessionwindow/SessionConfigurator.h"
#include "byteio/FileUtils.h"
#include "app/TqApplication.h"
#include "deviceproperties/DoorStationProperties.h"
#include "devicestore/NodeDB.h"
#include "netzeroconf/BonjourResponder.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimEvents.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/FindChild.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/WizardSteps.h"
#include "windows/OrvaneWindow.h"
#include "wizard/TqWizardNodePage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWizard>
#include <QtTest>

namespace {

const char kPlain[] = "door-plain";       // a door station without concierge, with bell modules
const char kConcierge[] = "door-entrance"; // the demonstration's concierge door station
const QStringList kCameras{ kPlain, kConcierge };

QPointer<orvanetest::ModalAnswerer> s_answerer;

// "8:door-plain": the page shown and, on a loop page, its camera.
QString shown(QWizard* wizard)
{
    const auto* page = qobject_cast<const TqWizardNodePage*>(wizard->currentPage());
    const QString id = QString::number(wizard->currentId());
    return page ? id + QLatin1Char(':') + page->node() : id;
}

// Next once the page is complete; waits until another page or camera shows.
bool nextWhenReady(QWizard* wizard, QStringList* walked)
{
    const QString before = shown(wizard);
    if (!QTest::qWaitFor([wizard] { return wizard->button(QWizard::NextButton)->isEnabled(); }, 10000))
        return false;
    wizard->button(QWizard::NextButton)->click();
    if (!QTest::qWaitFor([wizard, before] { return shown(wizard) != before; }, 10000))
        return false;
    walked->append(shown(wizard));
    return true;
}

void typeInto(QWizard* wizard, const char* edit, const QString& text)
{
    QTest::keyClicks(orvanetest::child<QLineEdit>(wizard->currentPage(), edit), text);
}

// The first-run road with two door stations: Complete Integration, a new
// login, the configuration of the cameras (on by itself after the reboot),
// the automatic configuration with the Keypad trained, then equipment and
// bells of each door station ("2 doorbells" for the plain one), Finish.
orvanetest::ModalAnswerer::Action walkTheWizard(QStringList* walked)
{
    return [walked](QWidget* modal) {
        auto* wizard = qobject_cast<QWizard*>(modal);
        if (!wizard || orvanetest::selectCameras(wizard, kCameras) < kCameras.size())
            return false;
        // Once the walk has begun it is not begun again: a step that fails
        // ends it, and the page it stopped at is in walked.
        const auto failed = [walked](const QString& step) {
            walked->append(QStringLiteral("failed: ") + step);
            return true;
        };
        if (!orvanetest::passSelectionPage(*wizard))
            return failed(QStringLiteral("selection"));
        orvanetest::chooseIntegration(*wizard, "completeButton");
        if (!nextWhenReady(wizard, walked) || !nextWhenReady(wizard, walked))
            return failed(QStringLiteral("to the access page"));
        typeInto(wizard, "userNameEdit", QStringLiteral("admin1"));
        typeInto(wizard, "passwordEdit", QStringLiteral("secret1"));
        typeInto(wizard, "verifyEdit", QStringLiteral("secret1"));
        if (!nextWhenReady(wizard, walked))
            return failed(QStringLiteral("to the configuration"));
        if (!QTest::qWaitFor([wizard] { return wizard->currentId() != 5; }, 15000))
            return failed(QStringLiteral("configuration"));
        walked->append(shown(wizard));
        // The Keypad questions are answered by the steps queued after this one.
        if (wizard->currentId() == 6)
            orvanetest::child<QPushButton>(wizard, "startButton")->click();
        while (wizard->currentId() != 11) {
            if (shown(wizard) == QLatin1String("8:door-plain")) {
                auto* modules = orvanetest::child<QComboBox>(wizard->currentPage(), "bellModules");
                if (!QTest::qWaitFor([wizard] { return wizard->button(QWizard::NextButton)->isEnabled(); }, 10000))
                    return failed(QStringLiteral("equipment"));
                modules->setFocus();
                QTest::keyClick(modules, Qt::Key_Home);
                QTest::keyClick(modules, Qt::Key_Down);
                QTest::keyClick(modules, Qt::Key_Down);
            }
            if (!nextWhenReady(wizard, walked))
                return failed(QStringLiteral("loop"));
        }
        wizard->button(QWizard::FinishButton)->click();
        return true;
    };
}

tq::SBellRule firstStationRule()
{
    tq::SBellRule rule;
    rule.enabled = true;
    rule.chaining = tq::eChainingSimultaneous;
    rule.delay = 30;
    rule.station = tq::RemoteStations::defaultRemoteStations(false).first();
    return rule;
}

} // namespace

// The program's first run with a plain and a concierge door station: the
// automatic configuration, the equipment and bells of each, and then a bell
// pressed at the door rings in the live view.
class TestFirstRunDoorStations : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void doorStationsAreSetUpAndRing();
};

void TestFirstRunDoorStations::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    tq::BonjourResponder::setOutcome(false, true);
    tq::NodeDB::setScanSpread(50);
}

void TestFirstRunDoorStations::doorStationsAreSetUpAndRing()
{
    QStringList walked;
    orvanetest::OrvaneRun run;
    run.timeoutMs = 60000;
    run.prepare = [&walked] {
        orvanetest::addCameraLike(kPlain, "door-side");
        tq::sim::SimNetwork::instance()->camera(kPlain)->setCapability(tq::sim::SimCamera::eCapVantry, true);
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->answer(walkTheWizard(&walked), QStringLiteral("Orvane Wizard"));
        s_answerer->pressButton(QStringLiteral("Keypad Trained"), QStringLiteral("Initialize Keypad"));
        s_answerer->pressButton(QStringLiteral("Keypad Trained"), QStringLiteral("Keypad"));
    };
    QStringList rung;
    QStringList unexpected;
    run.whileRunning = [&rung, &unexpected](TqApplication& app) {
        // Bell 1 of the plain door station: the station calls its stations
        // and the live view rings.
        // What rings shows in the window's alarm list; a door station other
        // than the main camera also asks "Accept Call", which is declined.
        const auto pending = [] {
            QStringList entries;
            for (const tq::NodeAlarms::Pending& entry : tq::NodeAlarms::pendingAlarms())
                entries.append(QStringLiteral("%1:%2").arg(entry.node).arg(int(entry.type)));
            return entries;
        };
        s_answerer->answer(
            [&rung, pending](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box)
                    return false;
                rung = pending();
                box->button(QMessageBox::No)->click();
                return true;
            },
            QStringLiteral("Accept Call"));
        // The live view tells the cameras where to notify it once it runs.
        const tq::sim::SimCameraConfigPtr plain = tq::sim::SimCameraConfig::of(kPlain);
        if (!QTest::qWaitFor([plain] { return plain->hasNotificationTarget(); }, 10000))
            rung.append(QStringLiteral("no notification target"));
        QString why;
        if (!tq::sim::SimEvents::instance()->raise(kPlain, tq::sim::SimEvent(tq::sim::SimEvent::eRing, 0, 1), &why))
            rung.append(why);
        if (!QTest::qWaitFor([&rung, pending] { return !rung.isEmpty() || !pending().isEmpty(); }, 10000))
            rung.append(QStringLiteral("nothing rang"));
        if (rung.isEmpty())
            rung = pending();
        unexpected = s_answerer->unexpected();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(walked, (QStringList{ "3", "4", "5", "6", "8:door-entrance", "9:door-entrance", "8:door-plain",
                                   "9:door-plain", "11" }));
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(" || ")));

    // The program's stations: the default list.
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOptions));
    const tq::SRemoteStations saved =
        tq::RemoteStations::getRemoteStations(settings, QLatin1String(tq::kBellNotifies), false);
    QVERIFY(!saved.isEmpty());
    QCOMPARE(saved.first().address, tq::RemoteStations::defaultRemoteStations(false).first().address);

    // The plain door station: three bells, each calling the first station.
    const tq::PropertyMap& plain = tq::sim::SimCameraConfig::of(kPlain)->properties();
    const tq::SBellRule rule = firstStationRule();
    QCOMPARE(tq::DoorStationProperties::rules(plain, QLatin1String(tq::kOrvaneProfile), nullptr),
             (QMap<long, QList<tq::SBellRule>>{ { 0, { rule } }, { 1, { rule } }, { 2, { rule } } }));
    QCOMPARE(tq::DoorStationProperties::bellConfig(plain).numberOfBells, 2L);
    // Both took the bell patch with flags 1 after the wizard's own patch.
    for (const char* camera : { kPlain, kConcierge }) {
        const QStringList patches = tq::sim::SimJournal::instance().details(QStringLiteral("patch"), camera);
        QVERIFY2(patches.size() == 2 && patches.last() == QLatin1String("flags=1"), qPrintable(patches.join(' ')));
    }
    // The ring called the station and rang in the live view.
    QVERIFY(tq::sim::SimJournal::instance()
                .details(QStringLiteral("call"), kPlain)
                .contains(QStringLiteral("1:ipnotify:%1").arg(rule.station.address)));
    QCOMPARE(rung, QStringList{ QStringLiteral("door-plain:1") });
}

// The program makes its own application object.
static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestFirstRunDoorStations test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
#include "tst_firstrundoorstations.moc"
