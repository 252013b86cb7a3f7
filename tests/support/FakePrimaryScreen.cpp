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

} // namespace tq
