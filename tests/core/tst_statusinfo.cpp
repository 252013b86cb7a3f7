/*
 * Checks how three kinds of status values turn into text and how the status records built on them
 * print, copy and travel through a queued signal. For the text cases the data function already
 * does the conversion, so the test body merely compares two strings. The signal test connects a
 * small sender and receiver and needs the event loop, because a queued call is delivered when
 * events are processed.
 */
#include "basis/Connect.h"
#include "TStatusInfo.h"
#include "support/TestEnvironment.h"

class StatusSender : public QObject
{
    Q_OBJECT
signals:
    // Qt drops const and the reference when it normalises a signature, so this matches the SIGNAL
    // text further down, which names the plain type.
    void committed(bool ok, const tq::SessionStatusInfo& info);
};

class StatusReceiver : public QObject
{
    Q_OBJECT
public:
    QList<tq::SessionStatusInfo> received;
public slots:
    void onCommitted(bool, tq::SessionStatusInfo info) { received.append(info); }
};

class TestStatusInfo : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void textForm();
    void emptyNodeKeepsTrailingBlank();
    void copiesAreIndependent();
    void travelsThroughQueuedStringConnect();
};

void TestStatusInfo::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The casts let numbers outside the enums reach statusText, as with session 7 and -2, which
    // must give "unknown". The value -1 has a name for sessions and devices but not for arcs.
    const auto session = [](int v) { return QString::fromLatin1(tq::statusText(tq::ESessionStatus(v))); };
    const auto arc = [](int v) { return QString::fromLatin1(tq::statusText(tq::EArcStatus(v))); };
    const auto device = [](int v) { return QString::fromLatin1(tq::statusText(tq::EDeviceStatus(v))); };

    QTest::newRow("session -1") << session(-1) << "eSsInvalidStatus";
    QTest::newRow("session 2") << session(2) << "eSsReady";
    QTest::newRow("session 6") << session(6) << "eSsError";
    QTest::newRow("session 7") << session(7) << "unknown";
    QTest::newRow("session -2") << session(-2) << "unknown";
    QTest::newRow("arc -1") << arc(-1) << "unknown";
    QTest::newRow("arc 3 single t") << arc(3) << "eArcCommiting";
    QTest::newRow("arc 5") << arc(5) << "unknown";
    QTest::newRow("device -1") << device(-1) << "eDsInvalidStatus";
    QTest::newRow("device 4") << device(4) << "eDsError";
    QTest::newRow("device 5") << device(5) << "unknown";
}

void TestStatusInfo::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestStatusInfo::textForm()
{
    // The error part prints as kind/code and then the text: eHttp appears as 1, so 401 with
    // "refused" becomes "1/401 refused".
    const tq::ArcStatusInfo info(tq::eArcError, tq::ErrorData(tq::ErrorData::eHttp, 401, "refused"), "cam-1");
    QCOMPARE(info.toString(), QStringLiteral("Status: eArcError; ErrorData: 1/401 refused; NodeID: cam-1"));

    const tq::DeviceStatusInfo odd(tq::EDeviceStatus(9), tq::ErrorData(), "cam-2");
    QCOMPARE(odd.toString(), QStringLiteral("Status: unknown; ErrorData: none; NodeID: cam-2"));
}

void TestStatusInfo::emptyNodeKeepsTrailingBlank()
{
    const tq::SessionStatusInfo info(tq::eSsReady, tq::ErrorData(), QString());
    QVERIFY(info.toString().endsWith(QStringLiteral("; NodeID: ")));
}

void TestStatusInfo::copiesAreIndependent()
{
    auto* original = new tq::SessionStatusInfo(tq::eSsDeviceError, tq::ErrorData(tq::ErrorData::eDevice, 8), "door");
    const tq::SessionStatusInfo copy(*original);
    const QString text = original->toString();
    QCOMPARE(copy.toString(), text);
    // A copy that still pointed into the first object would show here, since the comparisons below
    // run after that object is gone.
    delete original;
    QCOMPARE(copy.toString(), text);
    QCOMPARE(copy.errorData.code(), 8);
}

void TestStatusInfo::travelsThroughQueuedStringConnect()
{
    StatusSender sender;
    StatusReceiver receiver;
    QVERIFY(tq::connect(&sender, SIGNAL(committed(bool, tq::SessionStatusInfo)), &receiver,
                        SLOT(onCommitted(bool, tq::SessionStatusInfo)), Qt::QueuedConnection));
    emit sender.committed(true, tq::SessionStatusInfo(tq::eSsReady, tq::ErrorData(), "cam-3"));
    QVERIFY(receiver.received.isEmpty());
    QTRY_COMPARE(receiver.received.size(), 1);
    QCOMPARE(receiver.received.first().nodeID, QStringLiteral("cam-3"));
    QCOMPARE(receiver.received.first().status, tq::eSsReady);
}

ORVANE_TEST_MAIN(TestStatusInfo)
#include "tst_statusinfo.moc"
