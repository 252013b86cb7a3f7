/*
 * Passes each reported path straight to one process-wide observer, on the caller's thread.
 */
#include "byteio/DiskWrites.h"

namespace tq {

namespace {

DiskWrites::Observer& observer()
{
    static DiskWrites::Observer s_observer;
    return s_observer;
}

} // namespace

void DiskWrites::setObserver(Observer newObserver)
{
    observer() = std::move(newObserver);
}

bool DiskWrites::observed()
{
    return bool(observer());
}

void DiskWrites::written(const QString& path)
{
    // A reference, not a copy: the observer must stay set until the call returns.
    const Observer& told = observer();
    if (told)
        told(path);
}

} // namespace tq
