#pragma once

#include <QUrl>

namespace tq {

// Opens a web page, a mail address or a document with the user's desktop
// (the manual, the maker's web site). Only http, https and mailto addresses
// and existing local files that are not programs are opened.
//
// Tests install a FakeDesktopLauncher with setInstance().
class DesktopLauncher
{
public:
    virtual ~DesktopLauncher();

    static DesktopLauncher* instance();
    // Installs a seam (not owned; null goes back to the system's) and
    // answers the one installed before.
    static DesktopLauncher* setInstance(DesktopLauncher* seam);

    // False when the address is refused or the desktop cannot open it.
    virtual bool openUrl(const QUrl& url);

    // The rule above.
    static bool isAllowed(const QUrl& url);

protected:
    DesktopLauncher();

private:
    DesktopLauncher(const DesktopLauncher&) = delete;
    DesktopLauncher& operator=(const DesktopLauncher&) = delete;
};

} // namespace tq
