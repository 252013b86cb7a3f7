#include "support/TestEnvironment.h"

#include "sim/SimNetwork.h"
#include "support/LogCapture.h"

#include <QFile>

// The network the program starts with when ORVANE_SIM_NETWORK names a file
// that cannot be used: an empty network and an error in the log that names
// file, line and problem; never the demonstration network in its place.
class TestSimStart : public QObject
{
    Q_OBJECT

private slots:
    void malformedStartFileGivesNoCameras();
};

void TestSimStart::malformedStartFileGivesNoCameras()
{
    const QString path = orvanetest::TestEnvironment::current()->root() + "/network.ini";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[cam-a]\nname = A\nkind = single\nfirmware = 4.1\naddress = 10.0.0.1\npassword = x\n"
               "[cam-b]\nname = B\nkind = satellite\nfirmware = 4.1\naddress = 10.0.0.2\npassword = y\n");
    file.close();
    qputenv(tq::sim::SimNetwork::kEnvironmentVariable, QFile::encodeName(path));

    orvanetest::LogCapture log(3);
    tq::sim::SimNetwork* network = tq::sim::SimNetwork::instance();
    QCOMPARE(network->count(), 0);
    QCOMPARE(network->source(), QString());
    const QStringList errors = log.messages(3);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(path + ":9: kind \"satellite\""), qPrintable(errors.first()));
}

ORVANE_TEST_MAIN(TestSimStart)
#include "tst_simstart.moc"
