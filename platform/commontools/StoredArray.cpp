#include "commontools/StoredArray.h"

#include "interfaces/IPersistDestination.h"

namespace tq {

StoredArray storedArray(IPersistDestination* destination, const QString& array, const QString& entryKey, int bound)
{
    const bool sized = destination->contains(array + QStringLiteral("/size"));
    const int declared = destination->beginReadArray(array);
    StoredArray state = StoredArray::Whole;
    if (!sized) {
        destination->setArrayIndex(0);
        state = destination->contains(entryKey) ? StoredArray::Broken : StoredArray::Absent;
    } else if (declared < 0) {
        state = StoredArray::Broken;
    }
    const int count = state == StoredArray::Whole ? qMin(declared, bound) : 0;
    for (int i = 0; i < count && state == StoredArray::Whole; ++i) {
        destination->setArrayIndex(i);
        if (!destination->contains(entryKey))
            state = StoredArray::Broken;
    }
    destination->endArray();
    return state;
}

} // namespace tq
