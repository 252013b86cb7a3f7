#pragma once

#include <QList>
#include <QMap>
#include <QString>

class QObject;

namespace orvanetest {

// The connections made to the signals of objects, counted as Qt keeps them
// (QObject::receivers of every signal): what a test compares before and
// after repeating something that must not leave connections behind.
class ConnectionCount
{
public:
    // The roots and every child of theirs at any depth.
    explicit ConnectionCount(const QList<const QObject*>& roots);

    int total() const;
    // "Class(objectName)::signal(args)" -> connections, of every signal
    // with one at least; objects of one class and name are summed.
    const QMap<QString, int>& bySignal() const { return m_bySignal; }
    // The signals that hold more connections than in before, each with
    // both counts; empty when none grew.
    QString grownSince(const ConnectionCount& before) const;

private:
    QMap<QString, int> m_bySignal;
};

} // namespace orvanetest
