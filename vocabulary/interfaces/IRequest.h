#pragma once

namespace tq {

// A request that its owner executes.
class IRequest
{
public:
    IRequest() {}
    IRequest(const IRequest&) {}
    IRequest& operator=(const IRequest&) { return *this; }
    virtual ~IRequest() {}

    virtual bool execute() = 0;
};

} // namespace tq
