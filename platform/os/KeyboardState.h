#pragma once

#include <Qt>

namespace tq {

// Which modifier keys the user holds right now (Alt while switching the
// privacy mode off, Shift ...), asked of the window system.
//
// Tests install a FakeKeyboardState with setInstance().
class KeyboardState
{
public:
    virtual ~KeyboardState();

    static KeyboardState* instance();
    // Installs a seam (not owned; null goes back to the system's) and
    // answers the one installed before.
    static KeyboardState* setInstance(KeyboardState* seam);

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
