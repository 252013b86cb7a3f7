/*
 * Checks the lines the connections dialog keeps about traffic to simulated cameras. Masking is
 * tested directly on CameraRequestLog, then end to end with an HTTP request and a configuration
 * patch whose lines are read back from the dialog. The default dialog is a shared instance, so
 * each test starts by emptying it and ends by releasing it.
 */
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"

#include "cameramanagers/ConfigurationManager.h"
#include "appscreens/ConnectionsDialog.h"
#include "devicedriverkit/CameraRequestLog.h"
#include "devicedriverkit/HttpNodeDevice.h"
#include "sim/SimCameraConfig.h"

#include <QSignalSpy>

using tq::CameraRequestLog;
using tq::ConnectionsDialog;

namespace {

const char* const kGarden = orvanetest::demo::kGarden;

QString allEntries()
{
    return ConnectionsDialog::getDefault()->entries().join(QLatin1Char('\n'));
}

} // namespace

// The connections dialog's line per camera request: time, camera, path and
// status, and never a secret (a patch is told by its flags and size only).
class TestConnectionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secretQueryValuesAreMasked_data();
    void secretQueryValuesAreMasked();
    void requestGivesALine_data();
    void requestGivesALine();
    void patchIsToldByFlagsAndSize();
};

void TestConnectionsDialog::init()
{
    orvanetest::resetSimulation();
    // requestGivesALine expects exactly one entry, so lines from earlier traffic have to go.
    ConnectionsDialog::getDefault()->clearEntries();
}

void TestConnectionsDialog::cleanup()
{
    ConnectionsDialog::releaseDefault();
}

void TestConnectionsDialog::secretQueryValuesAreMasked_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no query") << "/admin/" << "/admin/";
    QTest::newRow("plain query") << "/control/rcontrol?action=sound&name=bell" << "/control/rcontrol?action=sound&name=bell";
    QTest::newRow("password") << "/admin/x?user=bob&password=s3cr3t" << "/admin/x?user=bob&password=***";
    // Names are matched without regard to case and after decoding: "x%2Dkey" is taken as "x-key".
    // The name itself is shown as it was written, and only the value is replaced.
    QTest::newRow("upper case, encoded name") << "/x?AuthPwd=a&x%2Dkey=b&c=d" << "/x?AuthPwd=***&x%2Dkey=***&c=d";
    // A name without "=" has no value to hide and stays as it is.
    QTest::newRow("token, no value") << "/x?token&authorization=Basic%20YQ==" << "/x?token&authorization=***";
}

void TestConnectionsDialog::secretQueryValuesAreMasked()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(CameraRequestLog::maskedPath(path), shown);
}

void TestConnectionsDialog::requestGivesALine_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("told");
    QTest::newRow("answered") << 200 << "200";
    QTest::newRow("refused") << 403 << "403";
}

void TestConnectionsDialog::requestGivesALine()
{
    QFETCH(int, status);
    QFETCH(QString, told);
    // Set before the request goes out; a refused request must give a line just like an answered
    // one.
    tq::sim::SimCameraConfig::of(kGarden)->requestStatus = status;
    auto device = boost::dynamic_pointer_cast<tq::HttpNodeDevice>(tq::NodeDevice::nodeDevice(kGarden));
    QVERIFY(device);
    QSignalSpy answered(device.get(), SIGNAL(requestFinished(tq::NodeID, tq::RequestID, tq::HttpResponse)));
    device->sendCustomRequest(tq::NodeUrl(QStringLiteral("/admin/rcontrol?action=x&authpwd=s3cr3t")));
    QTRY_COMPARE(answered.count(), 1);
    const QStringList entries = ConnectionsDialog::getDefault()->entries();
    // The line has to be there by the time requestFinished arrives, as nothing waits for it here.
    QCOMPARE(entries.size(), 1);
    // "hh:mm:ss camera  path  status"
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d %1  /admin/rcontrol\\?action=x&authpwd=\\*\\*\\*  %2$")
                                    .arg(QLatin1String(kGarden), told))
                 .match(entries.first())
                 .hasMatch(),
             qPrintable(entries.first()));
}

void TestConnectionsDialog::patchIsToldByFlagsAndSize()
{
    tq::ConfigurationManager manager;
    QSignalSpy done(&manager, SIGNAL(configurationsCommitted(bool, bool)));
    const QString patch = QStringLiteral("audio/MICRO=2\naccess/USER=admin\naccess/PASSWORD=s3cr3t-pw\n");
    // Three settings give "3 lines", and the flags appear in hexadecimal as they were passed,
    // 0x11.
    QVERIFY(manager.commitConfigurationStrings({ kGarden }, { patch }, 0x11));
    QTRY_COMPARE(done.count(), 1);
    const QString entries = allEntries();
    QVERIFY2(entries.contains(QStringLiteral("%1  configuration patch, flags 0x11, 3 lines  ").arg(QLatin1String(kGarden))),
             qPrintable(entries));
    QVERIFY2(!entries.contains(QStringLiteral("s3cr3t")), qPrintable(entries));
    // The setting's name must be missing as well as its value, so the patch text is not shown even
    // in a masked form.
    QVERIFY2(!entries.contains(QStringLiteral("PASSWORD")), qPrintable(entries));
}

ORVANE_TEST_MAIN(TestConnectionsDialog)
#include "tst_connectionsdialog.moc"
