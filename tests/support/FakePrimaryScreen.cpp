/*
 * Reports sizes held in two members, with the available one falling back to the full size.
 */
#include "support/FakePrimaryScreen.h"

namespace tq {

FakePrimaryScreen::FakePrimaryScreen(const QSize& size)
    : m_size(size)
{
}

FakePrimaryScreen::~FakePrimaryScreen() = default;

QSize FakePrimaryScreen::size() const
{
    return m_size;
}

void FakePrimaryScreen::setSize(const QSize& size)
{
    m_size = size;
}

QSize FakePrimaryScreen::availableSize() const
{
    // QSize counts as empty if either side is 0 or less, so 1920 x 0 also falls back.
    return m_available.isEmpty() ? m_size : m_available;
}

void FakePrimaryScreen::setAvailableSize(const QSize& size)
{
    m_available = size;
}

} // namespace tq
