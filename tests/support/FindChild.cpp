/*
 * Builds the message for a failed child lookup from the parent's class and object name, a null
 * parent included, and ends the program through qFatal.
 */
#include "support/FindChild.h"

#include <QByteArray>
#include <QtGlobal>

namespace orvanetest {

void failMissingChild(const QObject* parent, const char* type, const char* name)
{
    QByteArray owner = parent ? QByteArray(parent->metaObject()->className()) : QByteArray("no parent");
    if (parent && !parent->objectName().isEmpty())
        owner += " \"" + parent->objectName().toUtf8() + '"';
    qFatal("no child %s \"%s\" under %s", type, name, owner.constData());
}

} // namespace orvanetest
