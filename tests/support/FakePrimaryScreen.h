#pragma once

#include "os/PrimaryScreen.h"

namespace tq {

// A primary screen of the size a test gives (default 1920 x 1200, on which
// every fixed layout size fits). Its available part is the whole screen
// unless a test sets one.
class FakePrimaryScreen : public PrimaryScreen
{
public:
    explicit FakePrimaryScreen(const QSize& size = QSize(1920, 1200));
    ~FakePrimaryScreen() override;

    QSize size() const override;
    void setSize(const QSize& size);
    QSize availableSize() const override;
    // An empty size makes the whole screen available again.
    void setAvailableSize(const QSize& size);

private:
    QSize m_size;
    QSize m_available;
};

} // namespace tq
