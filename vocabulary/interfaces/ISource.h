#pragma once

#include <QtGlobal>

namespace tq {
namespace stream {

// A source of bytes.
class ISource
{
public:
    ISource() {}
    ISource(const ISource&) {}
    ISource& operator=(const ISource&) { return *this; }
    virtual ~ISource() {}

    virtual bool open() = 0;
    virtual qint64 read(char* data, qint64 maxSize) = 0;
    virtual bool atEnd() const = 0;
    virtual void close() = 0;
};

} // namespace stream
} // namespace tq
