#pragma once

#include <QtGlobal>

namespace tq {
namespace stream {

// A sink of bytes.
class ISink
{
public:
    ISink() {}
    ISink(const ISink&) {}
    ISink& operator=(const ISink&) { return *this; }
    virtual ~ISink() {}

    virtual bool open() = 0;
    virtual qint64 write(const char* data, qint64 size) = 0;
    virtual bool flush() = 0;
    virtual void close() = 0;
};

} // namespace stream
} // namespace tq
