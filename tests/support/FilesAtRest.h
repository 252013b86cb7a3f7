#pragma once

#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace orvanetest {

// What the program and the simulated cameras leave on disk, as a thief of
// the user's files would look at it.
namespace filesatrest {

// The permissions that let the group or others at a file.
inline constexpr QFileDevice::Permissions kNotOwner = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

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
