/*
 * Takes a snapshot of how many receivers the signals below some roots have, by walking the object
 * trees and each object's meta-object. The counts go into one map keyed by class, object name and
 * signal, not by address. Two snapshots therefore compare even when objects were destroyed and
 * made anew in between.
 */
#include "support/ConnectionCount.h"

#include <QMetaMethod>
#include <QObject>
#include <QSet>
#include <QStringList>

namespace orvanetest {

namespace {

// QObject::receivers is protected: taken through a class of ours as a
// pointer to QObject's own member, and called on any object.
class Receivers : public QObject
{
public:
    static int of(const QObject* object, const QByteArray& signal)
    {
        const auto receivers = &Receivers::receivers;
        return (object->*receivers)(signal.constData());
    }
};

void count(const QObject* object, QMap<QString, int>* bySignal)
{
    const QMetaObject* meta = object->metaObject();
    const QString owner = QStringLiteral("%1(%2)::").arg(QLatin1String(meta->className()), object->objectName());
    // Starting at 0 and not at methodOffset() takes in inherited signals as well, such as
    // destroyed().
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // A signal with default arguments has clones that count the
        // connections of the signal they stand for.
        if (method.methodType() != QMetaMethod::Signal || (method.attributes() & QMetaMethod::Cloned))
            continue;
        // receivers() expects the form the SIGNAL macro makes, which is the signature with the
        // code "2" in front.
        const int receivers = Receivers::of(object, QByteArray("2") + method.methodSignature());
        // Adds rather than assigns: two unnamed objects of one class with 1 and 2 connections to a
        // signal share one entry of 3.
        if (receivers > 0)
            (*bySignal)[owner + QString::fromLatin1(method.methodSignature())] += receivers;
    }
}

} // namespace

ConnectionCount::ConnectionCount(const QList<const QObject*>& roots)
{
    // A root may lie below another root or be given twice; its connections must still count once.
    QSet<const QObject*> seen;
    for (const QObject* root : roots) {
        if (!root)
            continue;
        QList<const QObject*> objects{ root };
        for (QObject* child : root->findChildren<QObject*>())
            objects.append(child);
        for (const QObject* object : objects) {
            if (!seen.contains(object)) {
                seen.insert(object);
                count(object, &m_bySignal);
            }
        }
    }
}

int ConnectionCount::total() const
{
    int sum = 0;
    for (const int connections : m_bySignal)
        sum += connections;
    return sum;
}

QString ConnectionCount::grownSince(const ConnectionCount& before) const
{
    QStringList grown;
    for (auto it = m_bySignal.constBegin(); it != m_bySignal.constEnd(); ++it) {
        // A signal missing from before reads as 0, so a first connection is reported as "0 -> 1".
        // Signals that lost connections are left out.
        const int was = before.m_bySignal.value(it.key());
        if (it.value() > was)
            grown.append(QStringLiteral("%1: %2 -> %3").arg(it.key()).arg(was).arg(it.value()));
    }
    return grown.join(QLatin1Char('\n'));
}

} // namespace orvanetest
