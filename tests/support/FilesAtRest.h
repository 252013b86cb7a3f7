#pragma once

#include <QString>
#include <QStringList>

namespace orvanetest {

// What the program and the simulated cameras leave on disk, as a thief of
// the user's files would look at it.
namespace filesatrest {

// The files below the folder (its whole tree) that hold the secret in any
// form a reader could undo without a key: as typed, UTF-16 (both byte
// orders), Base64 (at each of its three alignments inside a longer text),
// hex (either case) and URL-encoded. Each as "<path>: <form>".
QStringList holding(const QString& folder, const QString& secret);

// The files below the folder that someone other than their owner may
// read or write, each as "<path> <permissions in octal>".
QStringList notPrivate(const QString& folder);

} // namespace filesatrest
} // namespace orvanetest
