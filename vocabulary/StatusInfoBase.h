#pragma once

namespace tq {

// Base of the status records that the camera libraries report.
class StatusInfoBase
{
public:
    virtual ~StatusInfoBase() {}
};

} // namespace tq
