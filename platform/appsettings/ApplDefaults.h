#pragma once

#include <QString>
#include <QVariant>

namespace tq {

// Settings whose default values are shipped with the program in a defaults
// file (":/defaults/defaults.ini") instead of being written into the code,
// such as the cameras' factory login. A value in the user's settings under
// the same group and key wins.
class ApplDefaults
{
public:
    static QVariant value(const QString& group, const QString& key, const QVariant& fallback = QVariant());

    // The login that cameras carry from the factory (kGroupCameraDefaults).
    static QString factoryUserName();
    static QString factoryPassword();

    // The camera maker's services (kGroupMakerServices): the domain the
    // cameras send their mails from, and the maker's own DNS server.
    static QString mailSenderDomain();
    // The mail server name the cameras carry from the factory: a camera
    // whose server still begins with it has no server of the user's.
    static QString mailServerPlaceholder();
    static QString makerDnsServerName();
    static QString makerDnsServerAddress();

private:
    ApplDefaults() = delete;
};

} // namespace tq
