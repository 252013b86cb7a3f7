#pragma once

#include <QSet>
#include <QTcpServer>

namespace tq {

// The server of the notification listener (tq::SessionWindowListener).
// A connection it has accepted may wait a while before the listener takes
// it (the listener takes connections in turns, and at its limit a
// camera's connection waits for a place); until the listener places it,
// the connection reads at most one line's bytes, and the rest stays with
// the system, which slows the sender down. One that has sent a line's
// length without a line end by then is closed at once: its first line
// could never be taken. So connections that stream without end cost the
// program no memory before they are taken.
class NotificationServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit NotificationServer(QObject* parent = nullptr);
    ~NotificationServer() override;

    // The listener reads the connection from now on, as it chooses.
    void release(QTcpSocket* socket);
    // What the connections not yet placed hold, in bytes.
    qint64 bufferedBytes() const;

signals:
    // A connection not yet placed was closed for sending too much.
    void connectionDropped();

protected:
    void incomingConnection(qintptr descriptor) override;

private slots:
    void checkUnplaced();
    void forgetSocket(QObject* socket);

private:
    QSet<QObject*> m_unplaced;
};

} // namespace tq
