#include "os/DisplayKeepAwake.h"

#include "basis/LogQt.h"

namespace tq {

namespace {

DisplayKeepAwake* s_installed = nullptr;

} // namespace

DisplayKeepAwake::DisplayKeepAwake() = default;

DisplayKeepAwake::~DisplayKeepAwake() = default;

DisplayKeepAwake* DisplayKeepAwake::instance()
{
    if (s_installed)
        return s_installed;
    static DisplayKeepAwake system;
    return &system;
}

DisplayKeepAwake* DisplayKeepAwake::setInstance(DisplayKeepAwake* seam)
{
    DisplayKeepAwake* previous = s_installed;
    s_installed = seam;
    return previous;
}

void DisplayKeepAwake::keepDisplayAwake()
{
    TQ_LOG(1) << L"tq::DisplayKeepAwake::keepDisplayAwake";
}

} // namespace tq
