#pragma once

#include <QString>
#include <QStringList>

namespace tq {

// What this computer uses itself, offered to the cameras as their defaults.

// The first IPv4 name server of the resolver configuration
// (/etc/resolv.conf). The local stub of systemd-resolved (127.0.0.53) is
// no server a camera can reach: in its place stand the servers that
// systemd-resolved forwards to (/run/systemd/resolve/resolv.conf). Empty
// when none is known.
QString localDNSServer();

// The time servers this computer is configured with, in this order and
// each once: systemd-timesyncd (NTP= of timesyncd.conf and its drop-in
// files), chrony and ntpd (server and pool lines). Local reference clocks
// (127.127.x.x) are left out. Empty when none is configured.
QStringList localNTPServer();

// Reads the files above below this folder instead of "/" (tests); an empty
// root puts "/" back.
void setLocalServersRoot(const QString& root);

} // namespace tq
