#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "app/TqApplication.h"
#include "commontools/Settings.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventDB.h"
#include "sim/SimEvent.h"
#include "sim/SimEvents.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/LiveWindowFixture.h"
#include "support/OrvaneRun.h"
#include "support/SimFixture.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqMainWindow.h"

#include <QFile>
#include <QtTest>

#include <boost/make_shared.hpp>

// The program started as a user starts it on a simulation file
// (ORVANE_SIM_NETWORK names it before the start) whose door station scripts
// events of every kind: the sensors' events wait for their sensors, the
// window shows, the events come. Its own program: the network is read once
// per process, at its first use, which here is the program's own start.

namespace {

const QString kPorch = QStringLiteral("porch");

// Every kind a file scripts, each repeating so that one comes while the
// program runs; the ring is due long after the test.
const char kEvents[] = "1 motion every 2, 1 pir every 2, 1 input every 2, 1 noise 90 every 2, "
                       "1 temperature 45 every 2, 1 illumination 90 every 2, 1 alarm every 2, 3600 ring 1";

// The door station in use in the live view and in the device store, the
// program past its first run; nothing of the simulation is touched before
// the program starts.
void usePorch()
{
    tq::NodeDB* const db = tq::NodeDB::getDB();
    db->clear();
    db->insertNode(boost::make_shared<tq::IPDeviceNode>(kPorch));
    {
        tq::Settings file(TqApplication::deviceStoreFilePath(), QSettings::IniFormat);
        db->save(&file, false);
        file.sync();
    }
    db->clear();
    orvanetest::LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, { kPorch });
    orvanetest::LiveWindowFixture::writeCameras(tq::kArrayMainNodes, { kPorch });
    tq::ApplSettings settings;
    orvanetest::writePastFirstRun(settings);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
}

// The porch's stored events of that trigger.
int storedEvents(const QString& trigger)
{
    const tq::EventDB* store = tq::EventDB::instance(tq::EventDB::eQuery, QString());
    if (!store)
        return 0;
    return store->countAlarms(
        [&trigger](const tq::EventDB::Alarm& alarm) { return alarm.nodeID == kPorch && alarm.trigger == trigger; });
}

OrvaneWindow* liveWindow()
{
    for (TqMainWindow* window : TqMainWindow::sMainWindows) {
        if (auto* live = qobject_cast<OrvaneWindow*>(window))
            return live;
    }
    return nullptr;
}

} // namespace

class TestSimFileEvents : public QObject
{
    Q_OBJECT

private slots:
    void startsWithEventsOfEveryKind();
};

void TestSimFileEvents::startsWithEventsOfEveryKind()
{
    const QString path = orvanetest::TestEnvironment::current()->writeFile(
        QStringLiteral("porch.ini"),
        QStringLiteral("[porch]\nname = Porch\nkind = doorstation\nfirmware = 4.1.4.20\naddress = 192.168.0.31\n"
                       "password = \"%1\"\ndelay = 0\nevents = %2\n")
            .arg(tq::sim::SimNetwork::factoryPassword(), QLatin1String(kEvents))
            .toUtf8());
    qputenv(tq::sim::SimNetwork::kEnvironmentVariable, QFile::encodeName(path));
    usePorch();

    orvanetest::OrvaneRun run;
    bool windowShown = false;
    int waiting = -1;
    bool alarmCame = false;
    bool pirCame = false;
    run.whileRunning = [&](TqApplication& app) {
        OrvaneWindow* window = liveWindow();
        windowShown = window && window->isVisible();
        // The six sensors are not armed on a camera as it leaves the
        // factory: their events wait; the manual alarm comes.
        waiting = tq::sim::SimEvents::instance()->waitingForArming();
        alarmCame = QTest::qWaitFor([] { return storedEvents(QStringLiteral("manual")) > 0; }, 30000);
        // Armed now, the door station's passive infrared sensor raises its
        // scripted events.
        const tq::sim::SimEvents::Sensor pir = tq::sim::SimEvents::sensorOf(tq::sim::SimEvent::ePIR);
        if (orvanetest::selectOption(kPorch, pir.mode, QStringLiteral("low")))
            pirCame = QTest::qWaitFor([] { return storedEvents(QStringLiteral("pir")) > 0; }, 30000);
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(tq::sim::SimNetwork::instance()->source(), path);
    QVERIFY(windowShown);
    QCOMPARE(waiting, 6);
    QVERIFY(alarmCame);
    QVERIFY(pirCame);
    QVERIFY(tq::sim::SimJournal::instance().details(QStringLiteral("event"), kPorch).contains(QStringLiteral("pir")));
}

// The program makes its own application object.
static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestSimFileEvents test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
#include "tst_simfileevents.moc"
