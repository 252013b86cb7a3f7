#pragma once

#include <QString>

#include <string>

namespace tq {

// Checks of IP address texts.
class IPAddress
{
public:
    // True only for a dotted quad: four decimal numbers of 0 to 255, without
    // blanks, signs or leading zeros ("10.0.0.1"; not "10.0.0", "256.1.1.1",
    // "010.0.0.1" or a host name).
    static bool isIPv4Address(const std::string& address);
    static bool isIPv4Address(const QString& address);

private:
    IPAddress() = delete;
};

} // namespace tq
