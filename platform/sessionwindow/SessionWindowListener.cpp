#include "sessionwindow/SessionWindowListener.h"

#include "LogQt.h"
#include "LogStream.h"
#include "sessionwindow/NotificationServer.h"
#include "basis/LogTally.h"
#include "deviceproperties/NotificationMessage.h"

#include <QHostAddress>
#include <QSet>
#include <QTcpSocket>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <sys/socket.h>
#endif

namespace tq {

namespace {

// Closings to make room come in bursts when a program floods the listener:
// logged at most once in this time.
constexpr int kEvictionLogIntervalMs = 1000;

// What a closed connection's log line says, in the order of Refusal after
// the refusal at the limit.
const char* const kDropReasons[] = {
    "no place within the time-out", "malformed notification", "notification of an unknown sender",
    "message too long",             "no valid first line in time", "message not finished in time",
    "incomplete message",
};

// Qt listens with a queue of 50 connections not yet accepted. A program
// that keeps opening connections keeps so short a queue full, and the
// system then drops a camera's connection attempt before the listener
// ever sees it (it is tried again only after a second, then three ...).
// The system's largest queue holds far more than one program's flood.
// Calling listen again on a listening socket sets the new queue length.
void widenListenQueue(NotificationServer* server)
{
#ifdef Q_OS_UNIX
    if (::listen(int(server->socketDescriptor()), SOMAXCONN) != 0)
        TQ_LOG(1) << L"SessionWindowListener::listen - the listen queue keeps its length";
#else
    Q_UNUSED(server);
#endif
}

// True when the connection holds data not yet read: in its buffer, or
// still in the system's.
bool waitingToBeRead(QTcpSocket* socket)
{
    if (socket->bytesAvailable() > 0)
        return true;
#ifdef Q_OS_UNIX
    int waiting = 0;
    return ::ioctl(int(socket->socketDescriptor()), FIONREAD, &waiting) == 0 && waiting > 0;
#else
    return false;
#endif
}

// The sender's address; null for a connection its sender closed before it
// was taken, which has none any more.
QHostAddress peerOf(QTcpSocket* socket)
{
    return socket->state() == QAbstractSocket::ConnectedState ? socket->peerAddress() : QHostAddress();
}

} // namespace

SessionWindowListener::SessionWindowListener(QObject* parent)
    : QObject(parent)
    , m_listenError(QAbstractSocket::UnknownSocketError)
    , m_timeoutMs(kDefaultTimeoutMs)
    , m_identifyMs(kIdentifyTimeoutMs)
    , m_accepted(0)
    , m_dropped(0)
    , m_evicted(0)
    , m_nextSerial(0)
    , m_evictionsNotLogged(0)
    , m_evictionLog(new QTimer(this))
    , m_refusals(new LogTally(kLogIntervalMs, kLinesAtOnce, this))
    , m_acceptScheduled(false)
{
    m_evictionLog->setSingleShot(true);
    m_evictionLog->setInterval(kEvictionLogIntervalMs);
    connect(m_evictionLog, &QTimer::timeout, this, &SessionWindowListener::logEvictions);
    // Added in the order of Refusal.
    m_refusals->addKind(2, QStringLiteral("SessionWindowListener::acceptConnections - connection refused (too many or not local)"),
                        QStringLiteral("SessionWindowListener::acceptConnections -> %1 connections refused in the last %2 s "
                                       "(too many or not local)"));
    for (const char* reason : kDropReasons) {
        m_refusals->addKind(2, QStringLiteral("SessionWindowListener - connection dropped: ") + QLatin1String(reason),
                            QStringLiteral("SessionWindowListener::drop -> %1 connections dropped in the last %2 s: ")
                                + QLatin1String(reason));
    }
}

SessionWindowListener::~SessionWindowListener()
{
    close();
}

bool SessionWindowListener::listen(quint16 port)
{
    m_listenError = QAbstractSocket::UnknownSocketError;
    if (m_server && m_server->isListening() && (port == 0 || m_server->serverPort() == port))
        return true;
    NotificationServer* server = new NotificationServer(this);
    server->setMaxPendingConnections(kMaxConnections);
    if (!server->listen(QHostAddress(QHostAddress::LocalHost), port)) {
        TQ_LOG(2) << L"SessionWindowListener::listen - port " << int(port)
                  << L" cannot be opened: " << server->errorString();
        m_listenError = server->serverError();
        delete server;
        return false;
    }
    widenListenQueue(server);
    if (m_server)
        close();
    m_server = server;
    connect(server, &QTcpServer::newConnection, this, &SessionWindowListener::connectionsPending);
    connect(server, &NotificationServer::connectionDropped, this, &SessionWindowListener::droppedUnplaced);
    TQ_LOG(1) << L"SessionWindowListener::listen - listening on port " << int(server->serverPort());
    return true;
}

void SessionWindowListener::close()
{
    const QList<Waiting> waiting = m_waiting;
    m_waiting.clear();
    for (const Waiting& entry : waiting) {
        disconnect(entry.socket, nullptr, this, nullptr);
        entry.socket->abort();
        entry.socket->deleteLater();
    }
    const QList<QTcpSocket*> sockets = m_connections.keys();
    for (QTcpSocket* socket : sockets)
        closeConnection(socket);
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    logEvictions();
    m_evictionLog->stop();
    m_refusals->flush();
}

QAbstractSocket::SocketError SessionWindowListener::listenError() const
{
    return m_listenError;
}

bool SessionWindowListener::isListening() const
{
    return m_server && m_server->isListening();
}

quint16 SessionWindowListener::port() const
{
    return isListening() ? m_server->serverPort() : 0;
}

void SessionWindowListener::setToken(const NodeID& camera, const QByteArray& token, const QHostAddress& address)
{
    m_tokens.insert(camera, token);
    if (address.isNull())
        m_cameraAddresses.remove(camera);
    else
        m_cameraAddresses.insert(camera, address);
    m_cameraPeers = QSet<QHostAddress>(m_cameraAddresses.cbegin(), m_cameraAddresses.cend());
}

void SessionWindowListener::removeToken(const NodeID& camera)
{
    m_tokens.remove(camera);
    m_cameraAddresses.remove(camera);
    m_cameraPeers = QSet<QHostAddress>(m_cameraAddresses.cbegin(), m_cameraAddresses.cend());
}

void SessionWindowListener::clearTokens()
{
    m_tokens.clear();
    m_cameraAddresses.clear();
    m_cameraPeers.clear();
}

bool SessionWindowListener::isCameraAddress(const QHostAddress& peer) const
{
    return m_cameraPeers.contains(peer);
}

void SessionWindowListener::setConnectionTimeout(int milliseconds)
{
    m_timeoutMs = qMax(1, milliseconds);
}

void SessionWindowListener::setIdentificationTimeout(int milliseconds)
{
    m_identifyMs = qMax(1, milliseconds);
}

int SessionWindowListener::acceptedCount() const
{
    return m_accepted;
}

int SessionWindowListener::droppedCount() const
{
    return m_dropped;
}

int SessionWindowListener::evictedCount() const
{
    return m_evicted;
}

int SessionWindowListener::openConnections() const
{
    return m_connections.size();
}

int SessionWindowListener::waitingConnections() const
{
    return m_waiting.size();
}

qint64 SessionWindowListener::bufferedBytes() const
{
    qint64 bytes = m_server ? m_server->bufferedBytes() : 0;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it)
        bytes += it.value().buffer.size() + it.key()->bytesAvailable();
    return bytes;
}

void SessionWindowListener::connectionsPending()
{
    if (m_acceptScheduled)
        return;
    m_acceptScheduled = true;
    // A timer, not a posted call: posted calls may all run before the
    // sockets are read, timers wait for the next turn of the event loop.
    QTimer::singleShot(0, this, &SessionWindowListener::acceptConnections);
}

void SessionWindowListener::acceptConnections()
{
    m_acceptScheduled = false;
    const int evictedBefore = m_evicted;
    if (!placeWaiting(evictedBefore)) {
        connectionsPending(); // the rest on the next turn
        return;
    }
    while (m_server && m_server->hasPendingConnections() && m_waiting.size() < kMaxWaiting) {
        if (m_evicted - evictedBefore >= kEvictionsPerTurn) {
            connectionsPending(); // the rest on the next turn
            return;
        }
        if (QTcpSocket* socket = m_server->nextPendingConnection())
            take(socket);
    }
}

bool SessionWindowListener::placeWaiting(int evictedBefore)
{
    for (int i = 0; i < m_waiting.size();) {
        if (m_evicted - evictedBefore >= kEvictionsPerTurn)
            return false;
        const Waiting entry = m_waiting.at(i);
        // One its sender has closed meanwhile is read at once.
        const bool closed = entry.socket->state() != QAbstractSocket::ConnectedState;
        if (!closed && !makeRoom(entry.peer)) {
            ++i;
            continue;
        }
        m_waiting.removeAt(i);
        disconnect(entry.socket, nullptr, this, nullptr);
        delete entry.timer;
        watch(entry.socket, entry.peer);
    }
    return true;
}

void SessionWindowListener::take(QTcpSocket* socket)
{
    const QHostAddress peer = peerOf(socket);
    // A connection its sender closed before it was taken has no peer
    // address any more and holds no place: what it sent is read at once.
    if (peer.isNull()) {
        watch(socket, peer);
        return;
    }
    // The server listens on the loopback interface only.
    if (!peer.isLoopback()) {
        refuse(socket);
        return;
    }
    if (makeRoom(peer)) {
        watch(socket, peer);
        return;
    }
    if (!isCameraAddress(peer) || m_waiting.size() >= kMaxWaiting) {
        refuse(socket);
        return;
    }
    // A camera's connection waits for a place, reading at most one line
    // meanwhile (the server's watch goes on); closed by its sender, it is
    // read at once.
    QTimer* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &SessionWindowListener::waitedTooLong);
    timer->start(m_timeoutMs);
    connect(socket, &QTcpSocket::disconnected, this, &SessionWindowListener::connectionsPending);
    m_waiting.append(Waiting{ socket, timer, peer });
}

void SessionWindowListener::waitedTooLong()
{
    QTcpSocket* socket = qobject_cast<QTcpSocket*>(sender() ? sender()->parent() : nullptr);
    for (int i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting.at(i).socket == socket) {
            m_waiting.removeAt(i);
            ++m_dropped;
            m_refusals->count(eNoPlace);
            socket->abort();
            socket->deleteLater();
            return;
        }
    }
}

void SessionWindowListener::refuse(QTcpSocket* socket)
{
    ++m_dropped;
    m_refusals->count(eRefused);
    socket->abort();
    socket->deleteLater();
}

bool SessionWindowListener::makeRoom(const QHostAddress& peer)
{
    if (m_connections.size() < kMaxConnections)
        return true;
    QTcpSocket* yielding = isCameraAddress(peer) ? roomForCamera(peer) : roomForUnknown(peer);
    if (yielding)
        evict(yielding);
    return m_connections.size() < kMaxConnections;
}

QTcpSocket* SessionWindowListener::roomForUnknown(const QHostAddress& peer) const
{
    // Only an unknown address with a connection that has not identified
    // itself can give a place up (not one its sender closed, which is
    // being read).
    QSet<QHostAddress> yielding;
    for (QTcpSocket* stranger : m_strangers) {
        const QHostAddress address = m_connections.value(stranger).peer;
        if (!address.isNull() && !isCameraAddress(address))
            yielding.insert(address);
    }
    QHostAddress greediest = peer;
    int most = m_places.value(peer) + 1;
    for (auto it = m_places.cbegin(); it != m_places.cend(); ++it) {
        if (it.value() > most && yielding.contains(it.key())) {
            greediest = it.key();
            most = it.value();
        }
    }
    return yielding.contains(greediest) ? oldestStrangerOf(greediest) : nullptr;
}

QTcpSocket* SessionWindowListener::roomForCamera(const QHostAddress& peer) const
{
    // The unknown address that holds the most places gives one up; of
    // those that hold as many, the one with the oldest connection.
    QHostAddress greediest;
    int most = 0;
    for (QTcpSocket* stranger : m_strangers) {
        const QHostAddress address = m_connections.value(stranger).peer;
        if (!address.isNull() && !isCameraAddress(address) && m_places.value(address) > most) {
            greediest = address;
            most = m_places.value(address);
        }
    }
    if (most > 0)
        return oldestStrangerOf(greediest);
    // Else its own address's oldest identified connection that is idle:
    // the camera has moved on to a new one.
    QTcpSocket* idle = nullptr;
    quint64 oldest = 0;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
        const Connection& connection = it.value();
        if (connection.messages > 0 && connection.buffer.isEmpty() && connection.peer == peer
            && (!idle || connection.serial < oldest) && !waitingToBeRead(it.key())) {
            idle = it.key();
            oldest = connection.serial;
        }
    }
    return idle;
}

QTcpSocket* SessionWindowListener::oldestStrangerOf(const QHostAddress& peer) const
{
    // Its oldest stranger, unless a line of that one has arrived and waits
    // to be read: a camera whose connection was taken just before a flood
    // must not lose it before its line is read.
    QTcpSocket* oldest = nullptr;
    for (QTcpSocket* stranger : m_strangers) {
        if (m_connections.value(stranger).peer != peer)
            continue;
        if (!waitingToBeRead(stranger))
            return stranger;
        if (!oldest)
            oldest = stranger;
    }
    return oldest;
}

void SessionWindowListener::watch(QTcpSocket* socket, const QHostAddress& peer)
{
    if (m_server)
        m_server->release(socket);
    socket->setReadBufferSize(kReadBufferBytes);
    QTimer* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &SessionWindowListener::connectionTimedOut);
    m_strangers.insert(m_nextSerial, socket);
    m_connections.insert(socket, Connection{ QByteArray(), timer, 0, m_nextSerial++, peer });
    ++m_places[peer];
    connect(socket, &QTcpSocket::readyRead, this, &SessionWindowListener::readConnection);
    connect(socket, &QTcpSocket::disconnected, this, &SessionWindowListener::connectionClosed);
    timer->start(qMin(m_identifyMs, m_timeoutMs));
    // Data may have arrived with the connection, and the sender may even
    // have closed it already: what it sent waits in its buffer.
    const QPointer<QTcpSocket> guard(socket);
    if (socket->state() != QAbstractSocket::ConnectedState)
        QMetaObject::invokeMethod(this, [this, guard] { finish(guard); }, Qt::QueuedConnection);
    else if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(socket, "readyRead", Qt::QueuedConnection);
}

void SessionWindowListener::evict(QTcpSocket* socket)
{
    ++m_dropped;
    ++m_evicted;
    ++m_evictionsNotLogged;
    closeConnection(socket);
    if (!m_evictionLog->isActive())
        logEvictions();
}

void SessionWindowListener::logEvictions()
{
    if (m_evictionsNotLogged == 0)
        return;
    TQ_LOG(2) << L"SessionWindowListener - at the limit of " << kMaxConnections << L" connections, "
              << m_evictionsNotLogged << L" unidentified or idle closed for newer ones";
    m_evictionsNotLogged = 0;
    m_evictionLog->start();
}

void SessionWindowListener::droppedUnplaced()
{
    ++m_dropped;
    m_refusals->count(eTooLong);
}

void SessionWindowListener::readConnection()
{
    QTcpSocket* socket = qobject_cast<QTcpSocket*>(sender());
    if (socket && m_connections.contains(socket))
        readFrom(socket);
}

bool SessionWindowListener::readFrom(QTcpSocket* socket)
{
    QPointer<QTcpSocket> guard(socket);
    while (socket->bytesAvailable() > 0) {
        // Never hold more than one line (and one byte to see it is too long).
        {
            Connection& connection = m_connections[socket];
            const qint64 room = NotificationMessage::kMaxLineBytes + 1 - connection.buffer.size();
            connection.buffer += socket->read(qMax<qint64>(1, room));
        }
        for (;;) {
            // Looked up anew each time: a receiver may run a nested event
            // loop that opens or closes connections.
            Connection& connection = m_connections[socket];
            const int end = connection.buffer.indexOf('\n');
            if (end < 0)
                break;
            const QByteArray line = connection.buffer.left(end + 1);
            connection.buffer.remove(0, end + 1);
            if (line.size() > NotificationMessage::kMaxLineBytes) {
                drop(socket, eTooLong);
                return false;
            }
            Refusal refusal = eMalformed;
            const bool handled = handleLine(line, &refusal);
            if (!guard || !m_connections.contains(socket))
                return false;
            if (!handled) {
                drop(socket, refusal);
                return false;
            }
            Connection& taken = m_connections[socket];
            if (taken.messages++ == 0)
                m_strangers.remove(taken.serial);
            taken.timer->start(m_timeoutMs);
        }
        if (m_connections.value(socket).buffer.size() > NotificationMessage::kMaxLineBytes) {
            drop(socket, eTooLong);
            return false;
        }
    }
    return true;
}

bool SessionWindowListener::handleLine(const QByteArray& line, Refusal* refusal)
{
    NotificationMessage message;
    if (!NotificationMessage::parse(line, &message)) {
        *refusal = eMalformed;
        return false;
    }
    const auto token = m_tokens.constFind(message.camera());
    if (token == m_tokens.constEnd() || !NotificationMessage::tokensEqual(token.value(), message.token())) {
        *refusal = eUnknownSender;
        return false;
    }
    ++m_accepted;
    emit notificationReceived(message.camera(), int(message.event()), message.time(), int(message.trigger()),
                              message.mailbox(), message.bell());
    return true;
}

void SessionWindowListener::connectionTimedOut()
{
    QTcpSocket* socket = qobject_cast<QTcpSocket*>(sender() ? sender()->parent() : nullptr);
    if (!socket || !m_connections.contains(socket))
        return;
    const Connection& connection = m_connections[socket];
    if (connection.messages == 0) {
        drop(socket, eNoFirstLine);
    } else if (connection.buffer.isEmpty()) {
        // Idle after complete messages: close quietly.
        closeConnection(socket);
    } else {
        drop(socket, eNotFinished);
    }
}

void SessionWindowListener::connectionClosed()
{
    finish(qobject_cast<QTcpSocket*>(sender()));
}

void SessionWindowListener::finish(QTcpSocket* socket)
{
    if (!socket || !m_connections.contains(socket))
        return;
    if (!readFrom(socket))
        return;
    // Lines arrive with their line feed; a rest without one is incomplete.
    if (!m_connections.value(socket).buffer.isEmpty()) {
        drop(socket, eIncomplete);
        return;
    }
    forget(socket);
    socket->deleteLater();
}

void SessionWindowListener::drop(QTcpSocket* socket, Refusal reason)
{
    ++m_dropped;
    m_refusals->count(reason);
    closeConnection(socket);
}

void SessionWindowListener::closeConnection(QTcpSocket* socket)
{
    forget(socket);
    socket->abort();
    socket->deleteLater();
}

void SessionWindowListener::forget(QTcpSocket* socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    if (found->timer)
        found->timer->stop();
    if (found->messages == 0)
        m_strangers.remove(found->serial);
    const auto places = m_places.find(found->peer);
    if (places != m_places.end() && --places.value() <= 0)
        m_places.erase(places);
    disconnect(socket, nullptr, this, nullptr);
    m_connections.erase(found);
    // A place is free for a connection waiting for one.
    if (!m_waiting.isEmpty())
        connectionsPending();
}

} // namespace tq
