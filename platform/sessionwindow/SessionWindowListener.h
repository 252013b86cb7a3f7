#pragma once

#include "TqTypes.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>

class QTcpSocket;
class QTimer;

namespace tq {

class LogTally;
class NotificationServer;

// The notification listener of the session window: a TCP server on the
// loopback interface that takes camera notifications (the line format of
// tq::NotificationMessage) and reports those of known cameras.
//
// A message is accepted only when its camera id is one the window observes
// and its token is the one the window handed that camera when it started
// observing it (all simulated cameras send from the loopback address, so
// the address alone cannot tell them apart). Everything else is dropped
// with a level-2 log line and the connection closed: unknown camera or
// wrong token, a malformed line, a line longer than the limit, a
// connection that does not complete a message within the time-out, and
// connections beyond the limit of open ones. Each connection holds at most
// one unfinished line, reads at most kReadBufferBytes from the system at a
// time, and until it has a place at most one line (NotificationServer), so
// memory stays bounded whatever local programs send. Such closings and
// refusals come in floods: the log gets the first few of each kind and then
// one line per kLogIntervalMs with their number.
//
// Any local program can connect, and bind any loopback address, so the
// limit must not let idle connections shut the cameras out: a connection
// identifies itself with its first line, which must be taken within the
// identification time-out (or the connection time-out, when shorter), and
// identified connections are never closed for connections of other
// addresses. The listener knows the addresses of the cameras in use
// (setToken); every other address is unknown.
// - A connection from an unknown address makes room at the limit only
//   among unknown addresses, shared fairly: the address that holds the
//   most places (the new connection's own when it holds as many, counting
//   the new one) gives one up, its oldest connection that has not
//   identified itself yet (and has no line waiting to be read); else it is
//   refused. So other programs, from one address or from hundreds, never
//   push out a connection from a camera's address.
// - A connection from a camera's address takes a place from an unknown
//   address (the greediest one's oldest unidentified connection), else from an
//   identified connection of its own address that is idle. Connections
//   from cameras' addresses that have not identified themselves are never
//   pushed out within their identification time, whoever floods from those
//   addresses: when no place can be made, the new connection waits (at
//   most kMaxWaiting of them, in the order they came, up to the connection
//   time-out; the system's queue holds the rest) until one is free.
// - A connection its sender closed before it was taken is read at once,
//   whatever the limit: it holds no place.
// Those closings are logged at most once a second, with their number. At
// most kEvictionsPerTurn of them happen per turn of the event loop, so that
// a camera's line that arrived meanwhile is read before a flood of newer
// connections could push its connection out; and the system's queue of
// connections not yet taken is as long as it allows, so that a flood does
// not fill it and make the system drop a camera's connection attempt.
class SessionWindowListener : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxConnections = 64;
    static constexpr int kIdentifyTimeoutMs = 1000;
    static constexpr int kDefaultTimeoutMs = 5000;
    // Connections closed for newer ones per turn of the event loop.
    static constexpr int kEvictionsPerTurn = 8;
    // Connections from cameras' addresses waiting for a place.
    static constexpr int kMaxWaiting = kMaxConnections;
    // What a placed connection reads from the system at a time: many
    // lines of a camera that sends fast, bounded for one that floods.
    static constexpr int kReadBufferBytes = 64 * 1024;
    // Refusals and closings of one kind are counted and logged once in
    // this time, after the first few.
    static constexpr int kLogIntervalMs = 10000;
    static constexpr int kLinesAtOnce = 3;

    explicit SessionWindowListener(QObject* parent = nullptr);
    ~SessionWindowListener() override;

    // Listens on the port of the loopback interface (0 = a free port).
    // Listening already on that port (or asked for 0 while listening) is
    // harmless and true. A port that cannot be bound gives false and
    // leaves a listener on another port as it was.
    bool listen(quint16 port);
    // Why the last listen() failed, as the system reported it
    // (AddressInUseError: another program holds the port);
    // UnknownSocketError after a listen() that succeeded.
    QAbstractSocket::SocketError listenError() const;
    void close();
    bool isListening() const;
    quint16 port() const;

    // The camera's token, and the address it sends from (null when not
    // known): connections from the addresses of the cameras in use get
    // through whatever connections from other addresses do.
    void setToken(const NodeID& camera, const QByteArray& token, const QHostAddress& address = QHostAddress());
    void removeToken(const NodeID& camera);
    void clearTokens();

    // The time a message may take, and an identified connection may stay
    // idle (default kDefaultTimeoutMs).
    void setConnectionTimeout(int milliseconds);
    // The time within which the first line must be taken (default
    // kIdentifyTimeoutMs); the connection time-out when that is shorter.
    void setIdentificationTimeout(int milliseconds);

    // Counters since construction (tests, benchmark). Dropped counts every
    // connection closed for a fault, refused or closed to make room;
    // evicted only the latter.
    int acceptedCount() const;
    int droppedCount() const;
    int evictedCount() const;
    int openConnections() const;
    int waitingConnections() const;
    // The bytes of its connections the listener holds: read and not yet
    // handled, of placed, waiting and not yet taken connections.
    qint64 bufferedBytes() const;

signals:
    // event: tq::NotificationMessage::EEvent; trigger: its ETrigger;
    // mailbox: the mailbox of a ring's message, 0 for none; bell: the bell
    // of a ring (0 the station's own).
    void notificationReceived(const tq::NodeID& camera, int event, quint64 time, int trigger, int mailbox, int bell);

private slots:
    void connectionsPending();
    void acceptConnections();
    void readConnection();
    void connectionTimedOut();
    void connectionClosed();
    void waitedTooLong();
    void logEvictions();
    void droppedUnplaced();

private:
    // Why a connection is refused or closed: one kind of log line each.
    enum Refusal
    {
        eRefused,
        eNoPlace,
        eMalformed,
        eUnknownSender,
        eTooLong,
        eNoFirstLine,
        eNotFinished,
        eIncomplete,
    };

    struct Connection
    {
        QByteArray buffer;
        QTimer* timer;
        int messages;   // taken lines; the first one identifies the connection
        quint64 serial; // order of acceptance
        QHostAddress peer; // null for a connection closed before it was taken
    };

    struct Waiting
    {
        QTcpSocket* socket;
        QTimer* timer; // its time to wait, a child of the socket
        QHostAddress peer;
    };

    // Places the waiting connections that can have one, in order; false
    // when the turn's closings for newer ones are used up first.
    bool placeWaiting(int evictedBefore);
    // Takes one connection from the server: placed, waiting or refused.
    void take(QTcpSocket* socket);
    // True when there is a place for a connection from peer, after closing
    // one for it at the limit.
    bool makeRoom(const QHostAddress& peer);
    // Reads the connection as its data comes, within its time-out.
    void watch(QTcpSocket* socket, const QHostAddress& peer);
    bool isCameraAddress(const QHostAddress& peer) const;
    // The connection to close at the limit for a new one from an unknown
    // address: of the unknown address that holds the most places (peer's
    // own when it holds as many, counting the new one); null when the new
    // one is to be refused.
    QTcpSocket* roomForUnknown(const QHostAddress& peer) const;
    // The same for a new one from a camera's address: of the unknown
    // address that holds the most places, else an idle identified one of
    // its own address; null when it is to wait.
    QTcpSocket* roomForCamera(const QHostAddress& peer) const;
    // The oldest connection from the address that has not identified
    // itself and has no line waiting to be read, else its oldest that has
    // not identified itself.
    QTcpSocket* oldestStrangerOf(const QHostAddress& peer) const;
    void evict(QTcpSocket* socket);
    void refuse(QTcpSocket* socket);
    // Reads what a connection its sender closed still holds, and forgets it.
    void finish(QTcpSocket* socket);
    // Reads what the socket has; false when the connection was dropped.
    bool readFrom(QTcpSocket* socket);
    // True when the line was taken; otherwise *refusal says why not.
    bool handleLine(const QByteArray& line, Refusal* refusal);
    void drop(QTcpSocket* socket, Refusal reason);
    void closeConnection(QTcpSocket* socket);
    void forget(QTcpSocket* socket);

    QPointer<NotificationServer> m_server;
    QAbstractSocket::SocketError m_listenError;
    QHash<NodeID, QByteArray> m_tokens;
    QHash<NodeID, QHostAddress> m_cameraAddresses;
    QSet<QHostAddress> m_cameraPeers; // the addresses of m_cameraAddresses
    QHash<QTcpSocket*, Connection> m_connections;
    QList<Waiting> m_waiting;
    QMap<quint64, QTcpSocket*> m_strangers; // not yet identified, by serial
    QHash<QHostAddress, int> m_places;      // open connections per peer address
    int m_timeoutMs;
    int m_identifyMs;
    int m_accepted;
    int m_dropped;
    int m_evicted;
    quint64 m_nextSerial;
    int m_evictionsNotLogged;
    QTimer* m_evictionLog;
    LogTally* m_refusals;
    bool m_acceptScheduled;
};

} // namespace tq
