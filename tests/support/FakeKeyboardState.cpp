/*
 * Holds one modifier value, none until set, and hands it back on each query; the query alone
 * raises the count, not setModifiers().
 */
#include "support/FakeKeyboardState.h"

namespace tq {

FakeKeyboardState::FakeKeyboardState()
    : m_modifiers(Qt::NoModifier)
    , m_queries(0)
{
}

FakeKeyboardState::~FakeKeyboardState() = default;

Qt::KeyboardModifiers FakeKeyboardState::modifiers() const
{
    ++m_queries;
    return m_modifiers;
}

void FakeKeyboardState::setModifiers(Qt::KeyboardModifiers modifiers)
{
    m_modifiers = modifiers;
}

int FakeKeyboardState::queries() const
{
    return m_queries;
}

} // namespace tq
