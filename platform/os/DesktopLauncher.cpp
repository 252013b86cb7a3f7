/*
 * Checks an address against a short list of accepted kinds and hands only those that pass to the
 * desktop's own handler. openUrl asks isAllowed first and logs either way, leaving user name and
 * password out of the logged address.
 */
#include "os/DesktopLauncher.h"

#include "LogQt.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace tq {

DesktopLauncher::DesktopLauncher() = default;

DesktopLauncher::~DesktopLauncher() = default;

bool DesktopLauncher::isAllowed(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    if (url.isLocalFile()) {
        // A path that does not exist is neither folder nor file here, so it is refused; notes.pdf
        // without the execute bit passes, tool.desktop does not.
        const QFileInfo file(url.toLocalFile());
        // A folder opens in the file manager (the sound folders).
        if (file.isDir())
            return true;
        // Programs and desktop entries would be run, not shown.
        return file.isFile() && !file.isExecutable() && file.suffix().toLower() != QLatin1String("desktop");
    }
    return false;
}

bool DesktopLauncher::openUrl(const QUrl& url)
{
    if (!isAllowed(url)) {
        TQ_LOG(2) << L"tq::DesktopLauncher::openUrl - refused: " << url.toString(QUrl::RemoveUserInfo);
        return false;
    }
    TQ_LOG(1) << L"tq::DesktopLauncher::openUrl - " << url.toString(QUrl::RemoveUserInfo);
    return QDesktopServices::openUrl(url);
}

} // namespace tq
