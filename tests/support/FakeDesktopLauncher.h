#pragma once

#include "os/DesktopLauncher.h"

#include <QList>

namespace tq {

// Records the addresses asked for; answers the configured result (true)
// for allowed addresses and false for refused ones, like the real one.
class FakeDesktopLauncher : public DesktopLauncher
{
public:
    FakeDesktopLauncher();
    ~FakeDesktopLauncher() override;

    bool openUrl(const QUrl& url) override;

    QList<QUrl> urls() const;
    void setResult(bool result);

private:
    QList<QUrl> m_urls;
    bool m_result;
};

} // namespace tq
