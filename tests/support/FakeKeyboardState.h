#pragma once

#include "os/KeyboardState.h"

namespace tq {

// Answers the modifiers a test sets and counts the questions.
class FakeKeyboardState : public KeyboardState
{
public:
    FakeKeyboardState();
    ~FakeKeyboardState() override;

    Qt::KeyboardModifiers modifiers() const override;
    void setModifiers(Qt::KeyboardModifiers modifiers);
    int queries() const;

private:
    Qt::KeyboardModifiers m_modifiers;
    mutable int m_queries;
};

} // namespace tq
