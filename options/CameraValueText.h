#pragma once

#include <QString>
#include <QStringList>

// The texts a camera answers that the options dialog takes apart: a server
// with its port, the user of a SIP address, a report profile's day or line
// list, its export period. Each reads what the patch builder writes for it
// back to the same value, and anything else a camera may send without
// failing (tests/fuzz/fuzz_cameravalues.cpp holds them to that).
class CameraValueText
{
public:
    // "host:port": a host without ':' (empty for none) and a port of 1 to
    // 65535 give both; any other text is the host as it is (the dialog
    // refuses a ':' in it before it is written back), or none when it
    // starts with ':', and *port stays as it was.
    static void splitServer(const QString& value, QString* host, int* port);
    // The user of "sip:user@domain" (or "user@domain"); empty for a text
    // that is not one user and one domain.
    static QString sipUser(const QString& address);
    // A list text: up to the first "#", only the characters in allowed
    // (a character class: "0-9,\\-"), split at ','.
    static QStringList list(const QString& value, const QString& allowed);
    // The export selection of a counting-line report: 0 current week, 1 last
    // week, 2 current month, 3 last month; -1 for anything else.
    static int exportPeriod(const QString& type, const QString& range);

private:
    CameraValueText() = delete;
};
