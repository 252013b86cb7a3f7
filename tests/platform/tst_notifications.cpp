#include "support/TestEnvironment.h"

#include "sessionwindow/SessionWindow.h"
#include "sessionwindow/SessionWindowListener.h"
#include "deviceproperties/NotificationMessage.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using tq::NotificationMessage;
using tq::sim::SimCameraConfig;
using tq::sim::SimNetwork;
using namespace orvanetest::demo;
using orvanetest::resetSimulation;
using orvanetest::settle;

namespace {

class AlarmWindow : public tq::SessionWindow
{
public:
    QStringList calls;

    void nodeAlarm(const tq::NodeID& node, const quint64& time) override
    {
        calls.append(QStringLiteral("alarm:%1:%2").arg(node).arg(time));
    }
    void nodeAckRequest(const tq::NodeID& node, const quint64& time) override
    {
        calls.append(QStringLiteral("ring:%1:%2").arg(node).arg(time));
    }
    void nodeAckRequestCancelled(const tq::NodeID& node, const quint64& time) override
    {
        calls.append(QStringLiteral("cancel:%1:%2").arg(node).arg(time));
    }
};

// Sends raw bytes to the listener as a foreign program would; the socket
// stays open when keepOpen.
QTcpSocket* sendRaw(quint16 port, const QByteArray& bytes, bool keepOpen = false)
{
    auto* socket = new QTcpSocket;
    socket->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    if (!socket->waitForConnected(5000))
        qFatal("the listener does not take connections");
    socket->write(bytes);
    socket->flush();
    if (!keepOpen)
        socket->disconnectFromHost();
    return socket;
}

// A local program that holds `count` connections to the listener, from the
// addresses given in turn (127.0.0.1 when none; any local program can bind
// any loopback address), half idle, half with an unfinished line, and on
// every turn of the event loop opens new ones for those that were closed (a
// few dozen a turn, which the listen queue holds). It stops by itself after
// 20 seconds.
class Flood : public QObject
{
public:
    Flood(quint16 port, int count, const QList<QHostAddress>& from = {})
    {
        const QList<QHostAddress> addresses = from.isEmpty() ? QList<QHostAddress>{ QHostAddress::LocalHost } : from;
        m_lifetime.start();
        connect(&m_timer, &QTimer::timeout, this, [this, port, count, addresses] {
            if (m_lifetime.hasExpired(20000)) {
                m_timer.stop();
                return;
            }
            for (int i = m_held.size() - 1; i >= 0; --i) {
                if (m_held.at(i)->state() == QAbstractSocket::UnconnectedState)
                    m_held.takeAt(i)->deleteLater();
            }
            for (int i = 0; i < 32 && m_held.size() < count; ++i) {
                auto* socket = new QTcpSocket(this);
                if (!socket->bind(addresses.at(m_opened % addresses.size())))
                    qFatal("the flood cannot bind a loopback address");
                socket->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
                if (m_opened++ % 2)
                    socket->write("NOTIFY 1 alarm cam-garden ");
                m_held.append(socket);
            }
        });
        m_timer.start(0);
    }

private:
    QTimer m_timer;
    QElapsedTimer m_lifetime;
    QList<QTcpSocket*> m_held;
    int m_opened = 0;
};

// A local program that keeps `count` connections streaming bytes without a
// line end, from the addresses given in turn, as fast as the listener takes
// them; each closed connection is opened anew. It stops when destroyed.
class Stream : public QObject
{
public:
    Stream(quint16 port, int count, const QList<QHostAddress>& from)
        : m_port(port)
        , m_chunk(16 * 1024, 'x')
    {
        for (int i = 0; i < count; ++i)
            open(from.at(i % from.size()));
    }

    // What the system took from the program to send.
    qint64 written() const { return m_written; }

private:
    void open(const QHostAddress& address)
    {
        auto* socket = new QTcpSocket(this);
        if (!socket->bind(address))
            qFatal("the stream cannot bind a loopback address");
        const auto feed = [this, socket] {
            if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < m_chunk.size())
                socket->write(m_chunk);
        };
        connect(socket, &QTcpSocket::connected, this, feed);
        connect(socket, &QTcpSocket::bytesWritten, this, [this, feed](qint64 bytes) {
            m_written += bytes;
            feed();
        });
        connect(socket, &QTcpSocket::stateChanged, this, [this, socket, address](QAbstractSocket::SocketState state) {
            if (state != QAbstractSocket::UnconnectedState)
                return;
            socket->deleteLater();
            QTimer::singleShot(0, this, [this, address] { open(address); });
        });
        socket->connectToHost(QHostAddress(QHostAddress::LocalHost), m_port);
    }

    quint16 m_port;
    QByteArray m_chunk;
    qint64 m_written = 0;
};

// A camera that writes its alarm line only `delayMs` after its connection
// is made (as a slow camera on the network may), from its address on the
// loopback network.
void sendAlarmSlowly(QObject* owner, quint16 port, const QString& camera, quint64 time, int delayMs)
{
    auto* socket = new QTcpSocket(owner);
    QVERIFY(socket->bind(SimNetwork::instance()->loopbackAddress(camera)));
    const QByteArray line =
        NotificationMessage(NotificationMessage::eAlarm, camera, SimCameraConfig::of(camera)->notificationToken(), time)
            .toLine();
    QObject::connect(socket, &QTcpSocket::connected, socket, [socket, line, delayMs] {
        QTimer::singleShot(delayMs, socket, [socket, line] {
            socket->write(line);
            socket->disconnectFromHost();
        });
    });
    socket->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
}

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void messageFormat_data();
    void messageFormat();

    void listenerOpensOnLoopbackOnly();
    void notificationsReachTheCallbacks_data();
    void notificationsReachTheCallbacks();
    void harmfulMessagesAreDropped_data();
    void harmfulMessagesAreDropped();
    void connectionThatNeverFinishesIsDropped();
    void connectionMustIdentifyItselfQuickly();
    void atTheLimitTheOldestStrangerMakesRoom();
    void cameraHeardWhileConnectionsAreHeldOpen();
    void camerasSendFromAddressesOfTheirOwn();
    void camerasHeardWhileLocalProgramsFlood_data();
    void camerasHeardWhileLocalProgramsFlood();
    void streamingConnectionsCostNoMemory();
    void refusalFloodIsCountedPerInterval();
    void camerasNoLongerObservedAreNotHeard();
    void acknowledgementReachesTheCamera();
};

void TestNotifications::init()
{
    resetSimulation();
}

void TestNotifications::messageFormat_data()
{
    const QByteArray token(32, 'a');
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("event");

    QTest::newRow("alarm") << "NOTIFY 1 alarm cam-1 " + token + " 1700000000000\n" << true << 0;
    QTest::newRow("ring, CR LF") << "NOTIFY 1 ring door.2_b " + token + " 5\r\n" << true << 1;
    QTest::newRow("ring cancelled, no line feed") << "NOTIFY 1 ringcancel d " + token + " 0" << true << 2;
    QTest::newRow("other version") << "NOTIFY 2 alarm cam-1 " + token + " 1\n" << false << -1;
    QTest::newRow("unknown event") << "NOTIFY 1 fire cam-1 " + token + " 1\n" << false << -1;
    QTest::newRow("id with a slash") << "NOTIFY 1 alarm ../x " + token + " 1\n" << false << -1;
    QTest::newRow("short token") << QByteArray("NOTIFY 1 alarm cam-1 abc 1\n") << false << -1;
    QTest::newRow("upper-case token") << "NOTIFY 1 alarm cam-1 " + QByteArray(32, 'A') + " 1\n" << false << -1;
    QTest::newRow("negative time") << "NOTIFY 1 alarm cam-1 " + token + " -1\n" << false << -1;
    QTest::newRow("time too large") << "NOTIFY 1 alarm cam-1 " + token + " 99999999999999999999\n" << false << -1;
    QTest::newRow("double blank") << "NOTIFY 1  alarm cam-1 " + token + " 1\n" << false << -1;
    QTest::newRow("extra field") << "NOTIFY 1 alarm cam-1 " + token + " 1 x\n" << false << -1;
    QTest::newRow("motion alarm") << "NOTIFY 1 alarm cam-1 " + token + " 1 motion\n" << true << 0;
    QTest::newRow("ring with its mailbox") << "NOTIFY 1 ring d " + token + " 1 bell 999999999\n" << true << 1;
    QTest::newRow("withdrawn ring of a bell") << "NOTIFY 1 ringcancel d " + token + " 1 bell\n" << true << 2;
    QTest::newRow("alarm of a bell") << "NOTIFY 1 alarm cam-1 " + token + " 1 bell\n" << false << -1;
    QTest::newRow("ring of a sensor") << "NOTIFY 1 ring d " + token + " 1 pir\n" << false << -1;
    QTest::newRow("mailbox of an alarm") << "NOTIFY 1 alarm cam-1 " + token + " 1 manual 3\n" << false << -1;
    QTest::newRow("mailbox 0") << "NOTIFY 1 ring d " + token + " 1 bell 0\n" << false << -1;
    QTest::newRow("mailbox too large") << "NOTIFY 1 ring d " + token + " 1 bell 1000000000\n" << false << -1;
    QTest::newRow("field after the mailbox") << "NOTIFY 1 ring d " + token + " 1 bell 3 x\n" << false << -1;
    QTest::newRow("ring of an additional bell") << "NOTIFY 1 ring d " + token + " 1 bell 3 4\n" << true << 1;
    QTest::newRow("bell 0 written") << "NOTIFY 1 ring d " + token + " 1 bell 3 0\n" << false << -1;
    QTest::newRow("bell beyond the modules") << "NOTIFY 1 ring d " + token + " 1 bell 3 5\n" << false << -1;
    QTest::newRow("field after the bell") << "NOTIFY 1 ring d " + token + " 1 bell 3 2 1\n" << false << -1;
    QTest::newRow("empty") << QByteArray("\n") << false << -1;
}

void TestNotifications::messageFormat()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);
    QFETCH(int, event);
    NotificationMessage message;
    QCOMPARE(NotificationMessage::parse(line, &message), valid);
    if (!valid)
        return;
    QCOMPARE(int(message.event()), event);
    // What is read is written back the same way.
    QByteArray written = line;
    if (written.endsWith("\r\n"))
        written.replace("\r\n", "\n");
    if (!written.endsWith('\n'))
        written.append('\n');
    QCOMPARE(message.toLine(), written);

    const QByteArray token = NotificationMessage::newToken();
    QCOMPARE(token.size(), NotificationMessage::kTokenLength);
    QVERIFY(NotificationMessage(NotificationMessage::eAlarm, "cam", token, 1).isValid());
    QVERIFY(NotificationMessage::newToken() != token);
}

void TestNotifications::listenerOpensOnLoopbackOnly()
{
    AlarmWindow window;
    QVERIFY(window.openHTTPServer(0));
    const quint16 port = window.httpServerPort();
    QVERIFY(port != 0);
    // Asking again, for any port or that port, is harmless.
    QVERIFY(window.openHTTPServer(port));
    QVERIFY(window.openHTTPServer(0));
    QCOMPARE(window.httpServerPort(), port);

    // Only the loopback interface takes connections.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::AnyIPv4, 0));
    const quint16 busy = probe.serverPort();
    orvanetest::LogCapture log(2);
    QVERIFY(!window.openHTTPServer(busy));
    QCOMPARE(window.httpServerPort(), port); // the open listener stays
    QVERIFY(!window.openHTTPServer(70000));
    QVERIFY(!window.openHTTPServer(-1));
    QVERIFY(!log.messages(2).isEmpty());

    window.closeHTTPServer();
    QVERIFY(!window.isHTTPServerOpen());
}

void TestNotifications::notificationsReachTheCallbacks_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("expected");
    QTest::newRow("alarm") << QString(kGarden) << int(SimCameraConfig::eAlarmNotification) << "alarm:cam-garden:1234";
    QTest::newRow("door-bell ring") << QString(kEntrance) << int(SimCameraConfig::eRingNotification)
                                    << "ring:door-entrance:1234";
    QTest::newRow("ring withdrawn") << QString(kEntrance) << int(SimCameraConfig::eRingCancelNotification)
                                    << "cancel:door-entrance:1234";
}

void TestNotifications::notificationsReachTheCallbacks()
{
    QFETCH(QString, camera);
    QFETCH(int, event);
    QFETCH(QString, expected);
    AlarmWindow window;
    // Observing first, listening later: the camera learns the port then.
    window.observeNodes({ camera, kLobby }, true);
    QVERIFY(!SimCameraConfig::of(camera)->hasNotificationTarget());
    QVERIFY(window.openHTTPServer(0));
    QCOMPARE(SimCameraConfig::of(camera)->notificationPort(), window.httpServerPort());

    QVERIFY(SimCameraConfig::of(camera)->sendNotification(SimCameraConfig::ENotification(event), 1234));
    QTRY_COMPARE(window.calls, QStringList{ expected });
    QCOMPARE(window.notificationListener()->acceptedCount(), 1);
    QCOMPARE(window.notificationListener()->droppedCount(), 0);
    QTRY_COMPARE(window.notificationListener()->openConnections(), 0);
}

void TestNotifications::harmfulMessagesAreDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");
    const QByteArray randomToken = NotificationMessage::newToken();
    QTest::newRow("unknown sender") << NotificationMessage(NotificationMessage::eAlarm, "cam-warehouse", randomToken, 1)
                                           .toLine()
                                    << "unknown";
    QTest::newRow("observed camera, wrong token")
        << NotificationMessage(NotificationMessage::eAlarm, kGarden, randomToken, 1).toLine() << "unknown";
    QTest::newRow("malformed") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n") << "malformed";
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x01\n", 4) << "malformed";
    QTest::newRow("oversized") << QByteArray(5000, 'x') << "oversized";
    QTest::newRow("oversized line") << "NOTIFY 1 alarm " + QByteArray(6000, 'a') + "\n" << "oversized";
    QTest::newRow("unfinished line, closed") << QByteArray("NOTIFY 1 alarm cam-garden") << "incomplete";
}

void TestNotifications::harmfulMessagesAreDropped()
{
    QFETCH(QByteArray, bytes);
    AlarmWindow window;
    window.observeNode(kGarden, true);
    QVERIFY(window.openHTTPServer(0));
    tq::SessionWindowListener* listener = window.notificationListener();
    orvanetest::LogCapture log(2);

    QTcpSocket* socket = sendRaw(window.httpServerPort(), bytes);
    QTRY_COMPARE(listener->droppedCount(), 1);
    QTRY_COMPARE(listener->openConnections(), 0);
    QVERIFY(window.calls.isEmpty());
    QCOMPARE(log.messages(2).size(), 1);
    delete socket;

    // The listener still works for the real camera afterwards.
    QVERIFY(SimCameraConfig::of(kGarden)->sendNotification(SimCameraConfig::eAlarmNotification, 7));
    QTRY_COMPARE(window.calls, QStringList{ "alarm:cam-garden:7" });
    QCOMPARE(listener->droppedCount(), 1);
}

void TestNotifications::connectionThatNeverFinishesIsDropped()
{
    AlarmWindow window;
    window.observeNode(kGarden, true);
    QVERIFY(window.openHTTPServer(0));
    tq::SessionWindowListener* listener = window.notificationListener();
    listener->setConnectionTimeout(50);
    orvanetest::LogCapture log(2);

    QTcpSocket* silent = sendRaw(window.httpServerPort(), QByteArray(), true);
    QTcpSocket* half = sendRaw(window.httpServerPort(), "NOTIFY 1 alarm", true);
    QTRY_COMPARE(listener->openConnections(), 2);
    QTRY_COMPARE(listener->droppedCount(), 2);
    QTRY_COMPARE(listener->openConnections(), 0);
    QTRY_COMPARE(silent->state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(half->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(log.messages(2).size(), 2);
    QVERIFY(window.calls.isEmpty());
    delete silent;
    delete half;

    // Several complete messages on one connection are all taken, and an
    // idle connection after them is closed without complaint.
    const QByteArray token = SimCameraConfig::of(kGarden)->notificationToken();
    QTcpSocket* busy = sendRaw(window.httpServerPort(),
                               NotificationMessage(NotificationMessage::eAlarm, kGarden, token, 1).toLine()
                                   + NotificationMessage(NotificationMessage::eAlarm, kGarden, token, 2).toLine(),
                               true);
    QTRY_COMPARE(window.calls, (QStringList{ "alarm:cam-garden:1", "alarm:cam-garden:2" }));
    QTRY_COMPARE(busy->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(listener->droppedCount(), 2);
    QCOMPARE(log.messages(2).size(), 2);
    delete busy;
}

void TestNotifications::connectionMustIdentifyItselfQuickly()
{
    AlarmWindow window;
    window.observeNode(kGarden, true);
    QVERIFY(window.openHTTPServer(0));
    tq::SessionWindowListener* listener = window.notificationListener();
    const QByteArray token = SimCameraConfig::of(kGarden)->notificationToken();
    QTcpSocket* camera = sendRaw(window.httpServerPort(),
                                 NotificationMessage(NotificationMessage::eAlarm, kGarden, token, 1).toLine(), true);
    QTRY_COMPARE(window.calls.size(), 1);
    orvanetest::LogCapture log(2);

    // With the connection time-out at its default, a connection that says
    // nothing goes long before an idle camera's connection.
    QTcpSocket* silent = sendRaw(window.httpServerPort(), QByteArray(), true);
    QTRY_COMPARE_WITH_TIMEOUT(silent->state(), QAbstractSocket::UnconnectedState,
                              tq::SessionWindowListener::kIdentifyTimeoutMs * 3);
    QCOMPARE(camera->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(listener->droppedCount(), 1);
    QCOMPARE(log.messages(2).size(), 1);
    delete silent;
    delete camera;
}

void TestNotifications::atTheLimitTheOldestStrangerMakesRoom()
{
    AlarmWindow window;
    window.observeNode(kGarden, true);
    QVERIFY(window.openHTTPServer(0));
    const quint16 port = window.httpServerPort();
    tq::SessionWindowListener* listener = window.notificationListener();
    // Time-outs out of the way: only the limit closes connections here.
    listener->setConnectionTimeout(60000);
    listener->setIdentificationTimeout(60000);
    const QByteArray token = SimCameraConfig::of(kGarden)->notificationToken();

    // A camera that identified itself keeps its connection open.
    QTcpSocket* camera =
        sendRaw(port, NotificationMessage(NotificationMessage::eAlarm, kGarden, token, 1).toLine(), true);
    QTRY_COMPARE(window.calls.size(), 1);
    // Strangers, idle or with an unfinished line, fill the rest in turn.
    QList<QTcpSocket*> strangers;
    for (int i = 1; i < tq::SessionWindowListener::kMaxConnections; ++i) {
        strangers << sendRaw(port, i % 2 ? QByteArray() : QByteArray("NOTIFY 1 alarm"), true);
        QTRY_COMPARE(listener->openConnections(), i + 1);
    }

    // Each newcomer closes the oldest stranger; the camera stays.
    orvanetest::LogCapture log(2);
    for (int i = 0; i < 3; ++i) {
        strangers << sendRaw(port, QByteArray(), true);
        QTRY_COMPARE(strangers.at(i)->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(listener->openConnections(), tq::SessionWindowListener::kMaxConnections);
    }
    QCOMPARE(listener->evictedCount(), 3);
    for (int i = 3; i < strangers.size(); ++i)
        QCOMPARE(strangers.at(i)->state(), QAbstractSocket::ConnectedState);
    camera->write(NotificationMessage(NotificationMessage::eAlarm, kGarden, token, 2).toLine());
    QTRY_COMPARE(window.calls.size(), 2);
    QCOMPARE(camera->state(), QAbstractSocket::ConnectedState);
    // Closings for room are logged in one line a second at most.
    QVERIFY(!log.messages(2).isEmpty() && log.messages(2).size() <= 2);
    QVERIFY(log.messages(2).first().contains(QStringLiteral("closed for newer ones")));
    qDeleteAll(strangers);
    delete camera;
}

void TestNotifications::cameraHeardWhileConnectionsAreHeldOpen()
{
    AlarmWindow window;
    window.observeNode(kGarden, true);
    QVERIFY(window.openHTTPServer(0));
    const quint16 port = window.httpServerPort();
    tq::SessionWindowListener* listener = window.notificationListener();
    orvanetest::LogCapture quiet(3); // the listener's many level-2 lines are not this test's matter

    // A local program holds 300 connections while the camera sends its
    // alarms.
    Flood flood(port, 300);
    const int alarms = 100;
    for (int i = 1; i <= alarms; ++i) {
        QVERIFY(SimCameraConfig::of(kGarden)->sendNotification(SimCameraConfig::eAlarmNotification, quint64(i)));
        QTest::qWait(10);
    }
    // Still under pressure until the last alarm is in.
    QTRY_COMPARE_WITH_TIMEOUT(window.calls.size(), alarms, 30000);
    QCOMPARE(listener->acceptedCount(), alarms);
    // The pressure was real: the program's connections filled the listener
    // many times over.
    QVERIFY(listener->evictedCount() > 10 * tq::SessionWindowListener::kMaxConnections);
}

void TestNotifications::camerasSendFromAddressesOfTheirOwn()
{
    // Each camera reaches the computer from an address of its own, never
    // from the one the computer's own programs use.
    QTcpServer target;
    QVERIFY(target.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const tq::NodeIDList cameras = SimNetwork::instance()->cameraIds();
    QCOMPARE(cameras.size(), 6);
    // Read as each connection comes: a socket forgets its peer once the
    // sender has closed it.
    QSet<QString> senders;
    connect(&target, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = target.nextPendingConnection())
            senders << socket->peerAddress().toString();
    });
    for (const tq::NodeID& camera : cameras) {
        SimCameraConfig::of(camera)->setNotificationTarget(target.serverPort(), NotificationMessage::newToken());
        QVERIFY(SimCameraConfig::of(camera)->sendNotification(SimCameraConfig::eAlarmNotification, 1));
    }
    QTRY_COMPARE(senders.size(), cameras.size());
    for (const QString& sender : senders)
        QVERIFY2(QHostAddress(sender).isLoopback() && sender != QStringLiteral("127.0.0.1"), qPrintable(sender));
    QCOMPARE(SimNetwork::instance()->loopbackAddress(kGarden), QHostAddress(QStringLiteral("127.0.0.2")));
    QVERIFY(SimNetwork::instance()->loopbackAddress(QStringLiteral("cam-unknown")).isNull());
}

void TestNotifications::camerasHeardWhileLocalProgramsFlood_data()
{
    // The flood's addresses: the first and the number of them in a row, or
    // none for the cameras' own.
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("from the computer's own address") << "127.0.0.1" << 1;
    // 127.0.0.2 to 127.0.0.7 are the demonstration cameras'.
    QTest::newRow("from 200 other addresses") << "127.0.0.8" << 200;
    QTest::newRow("from the cameras' own addresses") << QString() << 0;
}

void TestNotifications::camerasHeardWhileLocalProgramsFlood()
{
    QFETCH(QString, first);
    QFETCH(int, count);
    AlarmWindow window;
    const tq::NodeIDList cameras = SimNetwork::instance()->cameraIds();
    window.observeNodes(cameras, true);
    QVERIFY(window.openHTTPServer(0));
    const quint16 port = window.httpServerPort();
    tq::SessionWindowListener* listener = window.notificationListener();
    orvanetest::LogCapture quiet(3);
    QList<QHostAddress> flooders;
    for (int i = 0; i < count; ++i)
        flooders << QHostAddress(QHostAddress(first).toIPv4Address() + quint32(i));
    if (first.isEmpty()) {
        for (const tq::NodeID& camera : cameras)
            flooders << SimNetwork::instance()->loopbackAddress(camera);
    }

    // A local program floods the listener while the cameras, each from its
    // own address, write their alarm at once, 20 ms or 200 ms after
    // connecting (all well within the time a connection has to identify
    // itself): every alarm is heard, whatever the flood's addresses.
    Flood flood(port, 300, flooders);
    QObject cameraSockets;
    const int alarms = 100;
    const int delays[] = { 0, 20, 200 };
    for (int i = 1; i <= alarms; ++i) {
        sendAlarmSlowly(&cameraSockets, port, cameras.at(i % cameras.size()), quint64(i), delays[i % 3]);
        QTest::qWait(10);
    }
    QTRY_COMPARE_WITH_TIMEOUT(window.calls.size(), alarms, 30000);
    QCOMPARE(listener->acceptedCount(), alarms);
    // The pressure was real: the flood's connections filled the listener
    // many times over.
    QVERIFY2(listener->droppedCount() > 2 * tq::SessionWindowListener::kMaxConnections,
             qPrintable(QString::number(listener->droppedCount())));
}

void TestNotifications::streamingConnectionsCostNoMemory()
{
    AlarmWindow window;
    const tq::NodeIDList cameras = SimNetwork::instance()->cameraIds();
    window.observeNodes(cameras, true);
    QVERIFY(window.openHTTPServer(0));
    const quint16 port = window.httpServerPort();
    tq::SessionWindowListener* listener = window.notificationListener();
    orvanetest::LogCapture quiet(3);
    QList<QHostAddress> cameraAddresses;
    for (const tq::NodeID& camera : cameras)
        cameraAddresses << SimNetwork::instance()->loopbackAddress(camera);

    // 128 connections from the cameras' addresses fill the places and the
    // waiting list, so that 64 more, which stream without a line end, wait
    // to be taken; meanwhile the cameras send their alarms.
    Flood flood(port, 128, cameraAddresses);
    Stream stream(port, 64, cameraAddresses);
    QObject cameraSockets;
    const int alarms = 30;
    qint64 most = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; clock.elapsed() < 3000 || i <= alarms; ++i) {
        if (i <= alarms)
            sendAlarmSlowly(&cameraSockets, port, cameras.at(i % cameras.size()), quint64(i), 0);
        QTest::qWait(20);
        most = qMax(most, listener->bufferedBytes());
    }
    QTRY_COMPARE_WITH_TIMEOUT(window.calls.size(), alarms, 30000);

    // Each place holds at most what one read takes and one line, each
    // connection without a place at most one line (64 waiting, 64 not yet
    // taken).
    using Listener = tq::SessionWindowListener;
    const qint64 line = NotificationMessage::kMaxLineBytes + 1;
    const qint64 bound = Listener::kMaxConnections * (Listener::kReadBufferBytes + line)
        + (Listener::kMaxWaiting + Listener::kMaxConnections) * line;
    QVERIFY2(most <= bound, qPrintable(QStringLiteral("%1 bytes held, at most %2").arg(most).arg(bound)));
    // The pressure was real: the streams sent more than that.
    QVERIFY2(stream.written() > bound, qPrintable(QString::number(stream.written())));
}

void TestNotifications::refusalFloodIsCountedPerInterval()
{
    AlarmWindow window;
    const tq::NodeIDList cameras = SimNetwork::instance()->cameraIds();
    window.observeNodes(cameras, true);
    QVERIFY(window.openHTTPServer(0));
    tq::SessionWindowListener* listener = window.notificationListener();
    orvanetest::LogCapture log(1); // the debug log is on
    QList<QHostAddress> flooders;
    for (int i = 0; i < 200; ++i)
        flooders << QHostAddress(QHostAddress(QStringLiteral("127.0.0.8")).toIPv4Address() + quint32(i));
    {
        Flood flood(window.httpServerPort(), 300, flooders);
        QTest::qWait(2500);
    }
    // Closing the listener writes what it counted.
    window.closeHTTPServer();
    const int closed = listener->droppedCount() - listener->evictedCount();
    QVERIFY2(closed > 200, qPrintable(QString::number(closed))); // the flood was real

    // Within one interval each kind has its first few lines and one line
    // with the number of the rest: together, every connection refused or
    // closed.
    const QRegularExpression counted(QStringLiteral(
        "^SessionWindowListener::\\w+ -> ([0-9,]+) connections (?:refused|dropped) in the last 10 s"));
    const auto kindOf = [](const QString& message) {
        const int dropped = message.indexOf(QStringLiteral("dropped"));
        return dropped < 0 ? QStringLiteral("refused") : message.mid(message.indexOf(QLatin1Char(':'), dropped) + 1);
    };
    QHash<QString, int> linesOfKind;
    int total = 0;
    bool countedOnce = false;
    for (const QString& message : log.messages(2)) {
        const QRegularExpressionMatch match = counted.match(message);
        if (match.hasMatch()) {
            countedOnce = true;
            total += match.captured(1).remove(QLatin1Char(',')).toInt();
        } else if (message.contains(QStringLiteral("connection refused"))
                   || message.contains(QStringLiteral("connection dropped"))) {
            ++total;
        } else {
            continue;
        }
        ++linesOfKind[kindOf(message)];
    }
    QCOMPARE(total, closed);
    QVERIFY(countedOnce);
    for (auto it = linesOfKind.cbegin(); it != linesOfKind.cend(); ++it)
        QVERIFY2(it.value() <= tq::SessionWindowListener::kLinesAtOnce + 1, qPrintable(it.key()));
}

void TestNotifications::camerasNoLongerObservedAreNotHeard()
{
    AlarmWindow window;
    window.observeNode(kGarden, true);
    QVERIFY(window.openHTTPServer(0));
    const quint16 port = window.httpServerPort();
    const QByteArray oldToken = SimCameraConfig::of(kGarden)->notificationToken();
    QVERIFY(SimCameraConfig::of(kGarden)->hasNotificationTarget());
    window.observeNode(kGarden, false);
    QVERIFY(!SimCameraConfig::of(kGarden)->hasNotificationTarget());
    QVERIFY(!SimCameraConfig::of(kGarden)->sendNotification(SimCameraConfig::eAlarmNotification, 1));

    // Observed again it has a new token; the old one is worth nothing.
    window.observeNode(kGarden, true);
    QVERIFY(SimCameraConfig::of(kGarden)->notificationToken() != oldToken);
    SimCameraConfig::of(kGarden)->setNotificationTarget(port, oldToken);
    orvanetest::LogCapture log(2);
    QVERIFY(SimCameraConfig::of(kGarden)->sendNotification(SimCameraConfig::eAlarmNotification, 1));
    QTRY_COMPARE(window.notificationListener()->droppedCount(), 1);
    settle();
    QVERIFY(window.calls.isEmpty());
}

void TestNotifications::acknowledgementReachesTheCamera()
{
    AlarmWindow window;
    window.observeNode(kEntrance, true);
    window.acknowledgeNode(kEntrance, tq::AlarmEvent::eAckCallAccepted);
    QVERIFY(SimCameraConfig::of(kEntrance)->acknowledgements().isEmpty()); // sent later
    window.acknowledgeNode(kEntrance, tq::AlarmEvent::eAckCallDeclined);
    orvanetest::LogCapture log(2);
    window.acknowledgeNode(kEntrance, tq::AlarmEvent::AckStatus(30));
    QCOMPARE(log.messages(2).size(), 1);
    QTRY_COMPARE(SimCameraConfig::of(kEntrance)->acknowledgements(), (QList<int>{ 10, 20 }));
    settle();
    QCOMPARE(SimCameraConfig::of(kEntrance)->acknowledgements().size(), 2);
}

ORVANE_TEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
