#pragma once

#include "os/SystemBeep.h"

namespace tq {

// Counts the beeps; makes no sound.
class FakeSystemBeep : public SystemBeep
{
public:
    FakeSystemBeep();
    ~FakeSystemBeep() override;

    void beep() override;
    int beeps() const;

private:
    int m_beeps;
};

} // namespace tq
