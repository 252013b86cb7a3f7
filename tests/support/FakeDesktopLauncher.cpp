/*
 * Notes each address it is asked to open and opens nothing.
 */
#include "support/FakeDesktopLauncher.h"

namespace tq {

FakeDesktopLauncher::FakeDesktopLauncher()
    : m_result(true)
{
}

FakeDesktopLauncher::~FakeDesktopLauncher() = default;

bool FakeDesktopLauncher::openUrl(const QUrl& url)
{
    // Noted before the check, so urls() holds refused addresses too.
    m_urls.append(url);
    return m_result && isAllowed(url);
}

QList<QUrl> FakeDesktopLauncher::urls() const
{
    return m_urls;
}

void FakeDesktopLauncher::setResult(bool result)
{
    m_result = result;
}

} // namespace tq
