#include "os/KeyboardState.h"

#include <QGuiApplication>

namespace tq {

namespace {

KeyboardState* s_installed = nullptr;

} // namespace

KeyboardState::KeyboardState() = default;

KeyboardState::~KeyboardState() = default;

KeyboardState* KeyboardState::instance()
{
    if (s_installed)
        return s_installed;
    static KeyboardState system;
    return &system;
}

KeyboardState* KeyboardState::setInstance(KeyboardState* seam)
{
    KeyboardState* previous = s_installed;
    s_installed = seam;
    return previous;
}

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
