#pragma once

#include <QtGlobal>

namespace tq {

// Told about the index of a TqPEG source as it grows.
class ITqPEGIndexListener
{
public:
    ITqPEGIndexListener() {}
    ITqPEGIndexListener(const ITqPEGIndexListener&) {}
    ITqPEGIndexListener& operator=(const ITqPEGIndexListener&) { return *this; }
    virtual ~ITqPEGIndexListener() {}

    virtual void indexEntryFound(qint64 streamPosition, qint64 timestamp) = 0;
    virtual void indexComplete() = 0;
};

} // namespace tq
