#pragma once

#include <QEvent>

// A joystick button went down or up. The two kinds are events of their own
// types (QJoyStickButtonPressEvent, QJoyStickButtonReleaseEvent); a window
// that is a tq::JoyStickAdapter gets them through its handlers.
//
// Like every QEvent it arrives accepted; a handler that declines it clears
// the flag (ignore()).
class QJoyStickButtonEvent : public QEvent
{
public:
    // Bits of flags().
    enum Flag {
        // The device reported a button held when it was opened, not a
        // press the user made now.
        InitialState = 0x1
    };

    QJoyStickButtonEvent(Type type, int joyStick, int button, int flags);
    ~QJoyStickButtonEvent() override;

    // The device (0 for the first joystick), the button (0 for the first)
    // and the Flag bits.
    int joyStick() const;
    int button() const;
    int flags() const;

private:
    int m_joyStick;
    int m_button;
    int m_flags;
};
