#include "basis/Connect.h"

#include "basis/LogQt.h"

namespace tq {

namespace {

const char* plain(const char* signature)
{
    // Drop the code that SIGNAL()/SLOT() put in front, for the log line.
    return signature && (*signature == '1' || *signature == '2') ? signature + 1 : signature;
}

} // namespace

bool connect(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
             Qt::ConnectionType type)
{
    if (!sender || !receiver || !signal || !method) {
        TQ_LOG(2) << L"tq::connect - missing sender, receiver or signature";
        return false;
    }
    const bool ok = bool(QObject::connect(sender, signal, receiver, method, type));
    if (!ok)
        TQ_LOG(2) << L"tq::connect - failed: " << plain(signal) << L" -> " << plain(method);
    return ok;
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
