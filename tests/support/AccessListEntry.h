#pragma once

#include <QString>

namespace orvanetest {

// Adds an entry to the access control list of a file or folder as a user
// does, with setfacl (of the Debian package acl), e.g. "u:65534:rwx" or
// "g:65534:r": the list's mask takes the entry's rights, so the mode's
// group bits show them. Empty when it is added; else why not (no setfacl,
// or a file system that keeps no such lists), for the test to skip with.
QString addAccessListEntry(const QString& path, const QString& entry);

} // namespace orvanetest
