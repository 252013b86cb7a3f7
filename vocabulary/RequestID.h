#pragma once

#include <QtGlobal>

namespace tq {

// The id of an asynchronous request to a camera; ids start at 1 and are
// unique in the process, 0 means "no request".
typedef quint32 RequestID;

// The next id of the process (GUI thread only); it skips 0 when it wraps.
RequestID nextRequestId();

} // namespace tq
