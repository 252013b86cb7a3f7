/*
 * Accepts loopback connections, cuts their bytes into lines and emits a signal for each line whose
 * token matches the one stored for its camera. acceptConnections() gives a new socket an entry in
 * m_connections with a buffer and a timer; readyRead then leads through readFrom() to
 * handleLine(), which checks and reports. That entry marks a connection as live: the slots ignore
 * sockets without one, and forget() removes it before a tracked socket is aborted. A camera's
 * token must be set before its first line arrives, or that line costs the connection.
 */
#include "appblocks/SessionWindowListener.h"

#include "basis/LogQt.h"
#include "LogStream.h"
#include "devicedriverkit/NotificationMessage.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace tq {

SessionWindowListener::SessionWindowListener(QObject* parent)
    : QObject(parent)
    , m_timeoutMs(kDefaultTimeoutMs)
    , m_accepted(0)
    , m_dropped(0)
{
}

SessionWindowListener::~SessionWindowListener()
{
    close();
}

bool SessionWindowListener::listen(quint16 port)
{
    if (m_server && m_server->isListening() && (port == 0 || m_server->serverPort() == port))
        return true;
    QTcpServer* server = new QTcpServer(this);
    server->setMaxPendingConnections(kMaxConnections);
    if (!server->listen(QHostAddress(QHostAddress::LocalHost), port)) {
        TQ_LOG(2) << L"SessionWindowListener::listen - port " << int(port)
                  << L" cannot be opened: " << server->errorString();
        delete server;
        return false;
    }
    // The new server is bound by now, so a failed attempt has left the old one running. Changing
    // the port also ends the old server's connections; tokens and counters stay.
    if (m_server)
        close();
    m_server = server;
    connect(server, &QTcpServer::newConnection, this, &SessionWindowListener::acceptConnections);
    TQ_LOG(1) << L"SessionWindowListener::listen - listening on port " << int(server->serverPort());
    return true;
}

void SessionWindowListener::close()
{
    // A copy of the keys, because forget() erases from the hash during the loop. Connections ended
    // here do not count as dropped.
    const QList<QTcpSocket*> sockets = m_connections.keys();
    for (QTcpSocket* socket : sockets) {
        forget(socket);
        socket->abort();
        socket->deleteLater();
    }
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
}

bool SessionWindowListener::isListening() const
{
    return m_server && m_server->isListening();
}

quint16 SessionWindowListener::port() const
{
    return isListening() ? m_server->serverPort() : 0;
}

void SessionWindowListener::setToken(const NodeID& camera, const QByteArray& token)
{
    m_tokens.insert(camera, token);
}

void SessionWindowListener::removeToken(const NodeID& camera)
{
    m_tokens.remove(camera);
}

void SessionWindowListener::clearTokens()
{
    m_tokens.clear();
}

void SessionWindowListener::setConnectionTimeout(int milliseconds)
{
    // 0 or a negative value becomes 1 ms. A running timer keeps its old time until the next
    // complete line restarts it.
    m_timeoutMs = qMax(1, milliseconds);
}

int SessionWindowListener::acceptedCount() const
{
    return m_accepted;
}

// Counts connections, while acceptedCount() counts messages: three good lines and then a bad one
// on one connection give 3 accepted and 1 dropped.
int SessionWindowListener::droppedCount() const
{
    return m_dropped;
}

int SessionWindowListener::openConnections() const
{
    return m_connections.size();
}

void SessionWindowListener::acceptConnections()
{
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        // With 63 connections open one more is taken, with 64 it is refused. A refused socket has
        // no entry yet, so it needs no forget().
        if (m_connections.size() >= kMaxConnections || !socket->peerAddress().isLoopback()) {
            ++m_dropped;
            TQ_LOG(2) << L"SessionWindowListener::acceptConnections - connection refused (too many or not local)";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // With the socket as its parent, the timer leads connectionTimedOut() to the connection
        // and is deleted along with it.
        QTimer* timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &SessionWindowListener::connectionTimedOut);
        m_connections.insert(socket, Connection{ QByteArray(), timer, 0 });
        connect(socket, &QTcpSocket::readyRead, this, &SessionWindowListener::readConnection);
        connect(socket, &QTcpSocket::disconnected, this, &SessionWindowListener::connectionClosed);
        timer->start(m_timeoutMs);
        // Data may have arrived with the connection.
        if (socket->bytesAvailable() > 0)
            QMetaObject::invokeMethod(socket, "readyRead", Qt::QueuedConnection);
    }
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
            // The limit includes the line feed. With 10 bytes buffered, up to kMaxLineBytes - 9
            // more are read, just enough to tell a line of full length from one that is too long.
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
                drop(socket, L"message too long");
                return false;
            }
            ++connection.messages;
            // Only a complete line restarts the timer, so a peer sending single bytes gains no
            // time. At 5000 ms, a line finished after 4000 ms moves the deadline to 9000 ms.
            connection.timer->start(m_timeoutMs);
            const wchar_t* refusal = handleLine(line);
            // A receiver of the signal may have closed this connection or deleted its socket, so
            // neither may be touched before this check.
            if (!guard || !m_connections.contains(socket))
                return false;
            if (refusal) {
                drop(socket, refusal);
                return false;
            }
        }
        if (m_connections.value(socket).buffer.size() > NotificationMessage::kMaxLineBytes) {
            drop(socket, L"message too long");
            return false;
        }
    }
    return true;
}

const wchar_t* SessionWindowListener::handleLine(const QByteArray& line)
{
    NotificationMessage message;
    if (!NotificationMessage::parse(line, &message))
        return L"malformed notification";
    const auto token = m_tokens.constFind(message.camera());
    if (token == m_tokens.constEnd() || !NotificationMessage::tokensEqual(token.value(), message.token()))
        return L"notification of an unknown sender";
    ++m_accepted;
    emit notificationReceived(message.camera(), int(message.event()), message.time());
    return nullptr;
}

void SessionWindowListener::connectionTimedOut()
{
    QTcpSocket* socket = qobject_cast<QTcpSocket*>(sender() ? sender()->parent() : nullptr);
    if (!socket || !m_connections.contains(socket))
        return;
    const Connection& connection = m_connections[socket];
    // A connection that never completed a line, even one that sent nothing, fails this test and
    // counts as dropped.
    if (connection.buffer.isEmpty() && connection.messages > 0) {
        // Idle after complete messages: close quietly.
        forget(socket);
        socket->abort();
        socket->deleteLater();
        return;
    }
    drop(socket, L"message not finished in time");
}

void SessionWindowListener::connectionClosed()
{
    QTcpSocket* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket || !m_connections.contains(socket))
        return;
    // Bytes that came just before the disconnect are still unread and may hold complete lines. On
    // false the connection has already been dealt with.
    if (!readFrom(socket))
        return;
    // Lines arrive with their line feed; a rest without one is incomplete.
    if (!m_connections.value(socket).buffer.isEmpty()) {
        drop(socket, L"incomplete message");
        return;
    }
    forget(socket);
    socket->deleteLater();
}

void SessionWindowListener::drop(QTcpSocket* socket, const wchar_t* reason)
{
    ++m_dropped;
    TQ_LOG(2) << L"SessionWindowListener - connection dropped: " << reason;
    // Must come before abort(), whose disconnected signal would otherwise run connectionClosed()
    // and could drop the same connection twice.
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
    disconnect(socket, nullptr, this, nullptr);
    m_connections.erase(found);
}

} // namespace tq
