#include "sessionwindow/NotificationServer.h"

#include "deviceproperties/NotificationMessage.h"

#include <QTcpSocket>

namespace tq {

namespace {

// One line and one byte to see that it is too long.
constexpr qint64 kUnplacedBytes = NotificationMessage::kMaxLineBytes + 1;

} // namespace

NotificationServer::NotificationServer(QObject* parent)
    : QTcpServer(parent)
{
}

NotificationServer::~NotificationServer()
{
    // Qt's server deletes the connections not yet taken when it closes:
    // here, while what follows them still exists.
    close();
}

void NotificationServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    // Bounded before the socket reads anything.
    socket->setReadBufferSize(kUnplacedBytes);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    m_unplaced.insert(socket);
    connect(socket, &QTcpSocket::readyRead, this, &NotificationServer::checkUnplaced);
    connect(socket, &QObject::destroyed, this, &NotificationServer::forgetSocket);
    addPendingConnection(socket);
}

void NotificationServer::release(QTcpSocket* socket)
{
    if (m_unplaced.remove(socket))
        disconnect(socket, nullptr, this, nullptr);
}

qint64 NotificationServer::bufferedBytes() const
{
    qint64 bytes = 0;
    for (QObject* socket : m_unplaced)
        bytes += static_cast<QTcpSocket*>(socket)->bytesAvailable();
    return bytes;
}

void NotificationServer::checkUnplaced()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket || socket->bytesAvailable() < kUnplacedBytes
        || socket->peek(kUnplacedBytes).contains('\n'))
        return;
    // Closed, it stays where it waits: the listener finds it closed and
    // empty when it takes it.
    socket->abort();
    emit connectionDropped();
}

void NotificationServer::forgetSocket(QObject* socket)
{
    m_unplaced.remove(socket);
}

} // namespace tq
