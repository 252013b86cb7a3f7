/*
 * Checks a stored array by its size key and one key per entry.
 */
#include "commontools/StoredArray.h"

#include "interfaces/IPersistDestination.h"

namespace tq {

bool storedArrayIsWhole(IPersistDestination* destination, const QString& array, const QString& entryKey, int bound)
{
    if (!destination->contains(array + QStringLiteral("/size")))
        return false;
    const int declared = destination->beginReadArray(array);
    bool whole = declared >= 0;
    for (int i = 0; whole && i < qMin(declared, bound); ++i) {
        destination->setArrayIndex(i);
        // Ends the loop at the first entry without the key, yet the array is still closed below.
        whole = destination->contains(entryKey);
    }
    destination->endArray();
    return whole;
}

} // namespace tq
