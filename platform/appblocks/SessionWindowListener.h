#pragma once

#include "basis/TqTypes.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace tq {

// The notification listener of the session window: a TCP server on the
// loopback interface that takes camera notifications (the line format of
// tq::NotificationMessage) and reports those of known cameras.
//
// A message is accepted only when its camera id is one the window observes
// and its token is the one the window handed that camera when it started
// observing it (all simulated cameras send from the loopback address, so
// the address alone cannot tell them apart). Everything else is dropped
// with a level-2 log line and the connection closed: unknown camera or
// wrong token, a malformed line,
// a line longer than the limit (the connection is closed), a connection
// that does not complete a message within the time-out, and connections
// beyond the limit of open ones. Each connection holds at most one
// unfinished line, so memory stays bounded.
class SessionWindowListener : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxConnections = 64;
    static constexpr int kDefaultTimeoutMs = 5000;

    explicit SessionWindowListener(QObject* parent = nullptr);
    ~SessionWindowListener() override;

    // Listens on the port of the loopback interface (0 = a free port).
    // Listening already on that port (or asked for 0 while listening) is
    // harmless and true. A port that cannot be bound gives false and
    // leaves a listener on another port as it was.
    bool listen(quint16 port);
    void close();
    bool isListening() const;
    quint16 port() const;

    void setToken(const NodeID& camera, const QByteArray& token);
    void removeToken(const NodeID& camera);
    void clearTokens();

    void setConnectionTimeout(int milliseconds);

    // Counters since construction (tests, benchmark).
    int acceptedCount() const;
    int droppedCount() const;
    int openConnections() const;

signals:
    // event: tq::NotificationMessage::EEvent.
    void notificationReceived(const tq::NodeID& camera, int event, quint64 time);

private slots:
    void acceptConnections();
    void readConnection();
    void connectionTimedOut();
    void connectionClosed();

private:
    struct Connection
    {
        QByteArray buffer;
        QTimer* timer;
        int messages;
    };

    // Reads what the socket has; false when the connection was dropped.
    bool readFrom(QTcpSocket* socket);
    // Null when the line was taken; otherwise why it was refused.
    const wchar_t* handleLine(const QByteArray& line);
    void drop(QTcpSocket* socket, const wchar_t* reason);
    void forget(QTcpSocket* socket);

    QPointer<QTcpServer> m_server;
    QHash<NodeID, QByteArray> m_tokens;
    QHash<QTcpSocket*, Connection> m_connections;
    int m_timeoutMs;
    int m_accepted;
    int m_dropped;
};

} // namespace tq
