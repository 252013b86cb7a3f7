#pragma once

#include <QString>

namespace tq {

class IPersistDestination;

// Whether the destination's current group holds the array as its writer
// wrote it: the size key, and for every entry up to that size the key that
// each entry has. A file cut short or overwritten at its end loses the size
// (written after the entries) or entries; read as it is, such an array
// looks shorter or empty. Entries past bound are not looked at (the readers
// read no further either).
bool storedArrayIsWhole(IPersistDestination* destination, const QString& array, const QString& entryKey, int bound);

} // namespace tq
