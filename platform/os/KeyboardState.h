#pragma once

#include "os/SeamInstance.h"

#include <Qt>

namespace tq {

// Which modifier keys the user holds right now (Alt while switching the
// privacy mode off, Shift ...), asked of the window system.
//
// Tests install a FakeKeyboardState (tests/support) with setInstance().
class KeyboardState : public SeamInstance<KeyboardState>
{
    friend class SeamInstance<KeyboardState>;

public:
    virtual ~KeyboardState();

    virtual Qt::KeyboardModifiers modifiers() const;
    bool altHeld() const;
    bool shiftHeld() const;

protected:
    KeyboardState();

private:
    KeyboardState(const KeyboardState&) = delete;
    KeyboardState& operator=(const KeyboardState&) = delete;
};

} // namespace tq
