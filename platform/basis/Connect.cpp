#include "basis/Connect.h"

#include "LogQt.h"

namespace tq {

namespace {

const char* plain(const char* signature)
{
    // Drop the code that SIGNAL()/SLOT() put in front, for the log line.
    return signature && (*signature == '1' || *signature == '2') ? signature + 1 : signature;
}

// The method of the receiver that the signature names, by the code that
// SIGNAL()/SLOT() put in front.
int methodIndex(const QMetaObject* meta, const char* method, const QByteArray& normalized)
{
    if (*method == '2')
        return meta->indexOfSignal(normalized.constData());
    if (*method == '1')
        return meta->indexOfSlot(normalized.constData());
    return meta->indexOfMethod(normalized.constData());
}

// Qt refuses a unique connection that is already there; that refusal is the
// wanted state, not a failure. True when both ends exist and fit together,
// so that nothing but the existing connection can have refused it.
bool alreadyConnected(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
                      Qt::ConnectionType type)
{
    if (!(type & Qt::UniqueConnection) || *signal != '2')
        return false;
    const QByteArray signalName = QMetaObject::normalizedSignature(plain(signal));
    const QByteArray methodName = QMetaObject::normalizedSignature(plain(method));
    return sender->metaObject()->indexOfSignal(signalName.constData()) >= 0
        && methodIndex(receiver->metaObject(), method, methodName) >= 0
        && QMetaObject::checkConnectArgs(signalName.constData(), methodName.constData());
}

} // namespace

bool connect(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
             Qt::ConnectionType type)
{
    if (!sender || !receiver || !signal || !method) {
        TQ_LOG(2) << L"tq::connect - missing sender, receiver or signature";
        return false;
    }
    if (QObject::connect(sender, signal, receiver, method, type))
        return true;
    if (alreadyConnected(sender, signal, receiver, method, type))
        return true;
    TQ_LOG(2) << L"tq::connect - failed: " << plain(signal) << L" -> " << plain(method);
    return false;
}

bool connect(const QtSignal& signal, const QObject* receiver, const char* method, Qt::ConnectionType type)
{
    return connect(signal.sender(), signal.signal(), receiver, method, type);
}

bool disconnect(const QObject* sender, const char* signal, const QObject* receiver, const char* method)
{
    if (!sender)
        return false;
    return QObject::disconnect(sender, signal, receiver, method);
}

bool disconnect(const QtSignal& signal, const QObject* receiver, const char* method)
{
    return disconnect(signal.sender(), signal.signal(), receiver, method);
}

} // namespace tq
