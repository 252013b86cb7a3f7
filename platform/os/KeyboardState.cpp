/*
 * Asks the window system for the modifier keys at each call. altHeld and shiftHeld go through the
 * virtual modifiers, so an override there answers for them too.
 */
#include "os/KeyboardState.h"

#include <QGuiApplication>

namespace tq {

KeyboardState::KeyboardState() = default;

KeyboardState::~KeyboardState() = default;

Qt::KeyboardModifiers KeyboardState::modifiers() const
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return Qt::NoModifier;
    return QGuiApplication::queryKeyboardModifiers();
}

bool KeyboardState::altHeld() const
{
    return modifiers().testFlag(Qt::AltModifier);
}

bool KeyboardState::shiftHeld() const
{
    return modifiers().testFlag(Qt::ShiftModifier);
}

} // namespace tq
