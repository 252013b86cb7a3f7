#pragma once

#include <QObject>
#include <QString>

namespace orvanetest {

// Ends the test program with a message that names the missing child, its
// type and its parent.
[[noreturn]] void failMissingChild(const QObject* parent, const char* type, const char* name);

// The child of parent (at any depth) of type T with that object name. A
// test cannot go on without the widget it drives: a missing child ends the
// test program with a message naming it instead of a crash further on.
template <class T>
T* child(const QObject* parent, const char* name)
{
    T* const found = parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        failMissingChild(parent, T::staticMetaObject.className(), name);
    return found;
}

} // namespace orvanetest
