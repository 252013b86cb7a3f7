#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "app/TqApplication.h"
#include "devicestore/NodeDB.h"
#include "sim/SimNetwork.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QPointer>

// A simulation file that the program refuses at start is shown to the user
// with file, line and problem (not only written to the log), and the
// network stays empty. Its own program: the network is read once per
// process, at its first use.
class TestSimFileRefused : public QObject
{
    Q_OBJECT

private slots:
    void refusedFileIsShownAtStart();
};

void TestSimFileRefused::refusedFileIsShownAtStart()
{
    const QString path = orvanetest::TestEnvironment::current()->writeFile(
        QStringLiteral("network.ini"),
        "[cam-a]\nname = A\nkind = single\nfirmware = 4.1\naddress = 10.0.0.1\npassword = x\n"
        "[cam-b]\nname = B\nkind = satellite\nfirmware = 4.1\naddress = 10.0.0.2\npassword = y\n");
    qputenv(tq::sim::SimNetwork::kEnvironmentVariable, QFile::encodeName(path));
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kFirstTime), false);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 1);

    QPointer<orvanetest::ModalAnswerer> answerer;
    QString text;
    orvanetest::OrvaneRun run;
    run.prepare = [&] {
        answerer = new orvanetest::ModalAnswerer(qApp);
        answerer->answer([&text](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            text = box->text();
            const QString shots = qEnvironmentVariable("ORVANE_SHOTS");
            if (!shots.isEmpty())
                box->grab().save(shots + QStringLiteral("/refused-simulation-file.png"));
            box->button(QMessageBox::Ok)->click();
            return true;
        });
    };
    int cameras = -1;
    QStringList unexpected{ QStringLiteral("no answerer") };
    run.whileRunning = [&](TqApplication& app) {
        // The refusal answered, then a moment for a box that should not
        // come.
        (void)QTest::qWaitFor([&text] { return !text.isEmpty(); }, 20000);
        QTest::qWait(300);
        cameras = tq::NodeDB::getDB()->nodeCount();
        unexpected = answerer->unexpected();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY2(text.contains(path + QStringLiteral(":9: kind \"satellite\"")), qPrintable(text));
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(", ")));
    QCOMPARE(cameras, 0);
}

// The program makes its own application object.
static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestSimFileRefused test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
#include "tst_simfilerefused.moc"
