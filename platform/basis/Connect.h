#pragma once

#include "QtSignal.h"

#include <QObject>

namespace tq {

// Signature-string connects in the libraries' style. A failed connect is
// logged at level 2 with both signatures and returns false. A unique
// connection (Qt::UniqueConnection) that is already there is what was asked
// for: true, nothing logged.
bool connect(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
             Qt::ConnectionType type = Qt::AutoConnection);
bool connect(const QtSignal& signal, const QObject* receiver, const char* method,
             Qt::ConnectionType type = Qt::AutoConnection);

bool disconnect(const QObject* sender, const char* signal, const QObject* receiver, const char* method);
bool disconnect(const QtSignal& signal, const QObject* receiver, const char* method = nullptr);

} // namespace tq
