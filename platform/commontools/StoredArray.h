#pragma once

#include <QString>

namespace tq {

class IPersistDestination;

// How much of an array a file holds of what its writer wrote: the size key,
// and for every entry up to that size the key that each entry has. A file
// cut short or overwritten at its end loses the size (written after the
// entries) or entries; read as it is, such an array looks shorter or empty.
enum class StoredArray {
    Absent, // neither its size nor a first entry: never written
    Whole,
    Broken, // its size missing, negative or naming entries that are not there
};

// The state of the array in the destination's current group. Entries past
// bound are not looked at (the readers read no further either).
StoredArray storedArray(IPersistDestination* destination, const QString& array, const QString& entryKey, int bound);

} // namespace tq
