#pragma once

#include "os/PrimaryScreen.h"

namespace tq {

// A primary screen of the size a test gives (default 1920 x 1200, on which
// every fixed layout size fits).
class FakePrimaryScreen : public PrimaryScreen
{
public:
    explicit FakePrimaryScreen(const QSize& size = QSize(1920, 1200));
    ~FakePrimaryScreen() override;

    QSize size() const override;
    void setSize(const QSize& size);

private:
    QSize m_size;
};

} // namespace tq
