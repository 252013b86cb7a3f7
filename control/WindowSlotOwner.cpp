#include "control/WindowSlotOwner.h"

#include "menuhandler/MenuHandler.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>

namespace {

QObject* slotOwner(QObject* window, const tq::MenuHandler* handler, const char* method)
{
    if (!window || !method || !*method)
        return nullptr;
    // SLOT() puts a code digit before the signature.
    const char* plain = (*method >= '0' && *method <= '9') ? method + 1 : method;
    const QByteArray signature = QMetaObject::normalizedSignature(plain);
    if (window->metaObject()->indexOfSlot(signature.constData()) >= 0)
        return window;
    QObject* owner = handler ? const_cast<QObject*>(handler->slotReceiver(signature)) : nullptr;
    // Only the window's own families: not the handler's agent or the application.
    return owner && owner->parent() == window ? owner : nullptr;
}

} // namespace

QObject* windowSlotOwner(QObject* window, const char* method)
{
    return slotOwner(window, dynamic_cast<const tq::MenuHandler*>(window), method);
}

QObject* windowSlotOwner(QObject* window, const tq::MenuHandler& handler, const char* method)
{
    return slotOwner(window, &handler, method);
}
