#pragma once

#include "os/SeamInstance.h"

namespace tq {

// The computer's beep (QApplication::beep), which confirms a stored view.
// A seam of its own, so that a test can count the beeps instead of hearing
// them (or hearing nothing, headless).
//
// Tests install a FakeSystemBeep (tests/support) with setInstance().
class SystemBeep : public SeamInstance<SystemBeep>
{
    friend class SeamInstance<SystemBeep>;

public:
    virtual ~SystemBeep();

    virtual void beep();

protected:
    SystemBeep();

private:
    SystemBeep(const SystemBeep&) = delete;
    SystemBeep& operator=(const SystemBeep&) = delete;
};

} // namespace tq
