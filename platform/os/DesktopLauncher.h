#pragma once

#include "os/SeamInstance.h"

#include <QUrl>

namespace tq {

// Opens a web page, a mail address, a document or a folder with the user's
// desktop (the manual, the maker's web site, the sound folders). Only http,
// https and mailto addresses, existing local folders and existing local
// files that are not programs are opened.
//
// Tests install a FakeDesktopLauncher (tests/support) with setInstance().
class DesktopLauncher : public SeamInstance<DesktopLauncher>
{
    friend class SeamInstance<DesktopLauncher>;

public:
    virtual ~DesktopLauncher();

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
