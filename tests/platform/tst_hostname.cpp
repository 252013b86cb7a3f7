/*
 * Turns camera names into host names from a table and compares the results. A run of characters
 * other than the kept letters and digits becomes one hyphen, hyphens at both ends go, and at most
 * 22 characters stay. A name with nothing to keep gives an empty string.
 */
#include "support/TestEnvironment.h"

#include "cameramanagers/HostName.h"

class TestHostName : public QObject
{
    Q_OBJECT

private slots:
    void makeValidHostName_data();
    void makeValidHostName();
};

void TestHostName::makeValidHostName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("host");
    QTest::newRow("valid as it is") << "Garden" << "Garden";
    QTest::newRow("blank") << "Front Door" << "Front-Door";
    QTest::newRow("a run of others is one hyphen") << "Front  /  Door" << "Front-Door";
    QTest::newRow("only others and hyphens") << QString::fromUtf8("ä-ö") << "";
    QTest::newRow("only others") << "!!!" << "";
    QTest::newRow("trimmed at both ends") << "-(Gate 2)-" << "Gate-2";
    QTest::newRow("30 letters cut to 22") << QString(30, QLatin1Char('a')) << QString(22, QLatin1Char('a'));
    // 21 letters, a hyphen for the blank and the c make 23 characters. The cut to 22 leaves the
    // hyphen last, so it goes too and 21 letters remain.
    QTest::newRow("no hyphen left by the cut") << QString(21, QLatin1Char('b')) + " c" << QString(21, QLatin1Char('b'));
}

void TestHostName::makeValidHostName()
{
    QFETCH(QString, name);
    QFETCH(QString, host);
    QCOMPARE(tq::makeValidHostName(name), host);
}

ORVANE_TEST_MAIN(TestHostName)
#include "tst_hostname.moc"
