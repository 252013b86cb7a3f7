#pragma once

#include <QString>
#include <QVector>

// Ready-made choices the options dialog offers for three network settings.
// The tables are made once and never change; the first DNS row is the
// camera maker's own server, whose name and address are program defaults
// (tq::ApplDefaults).
class OptionPresets
{
public:
    struct Dns
    {
        QString text;    // "Provider (address)"
        QString address; // IPv4
    };
    struct SipProvider
    {
        QString text;   // "Provider (domain)"
        QString domain;
    };
    struct Smtp
    {
        QString text; // "Provider (host)"
        QString host;
        int port;
        int identification; // index of the identification choice: 0 none, 1 SMTP login, 2 POP3 before SMTP
    };

    static constexpr int kDnsPresetCount = 8;
    static constexpr int kSipProviderPresetCount = 6;
    static constexpr int kSmtpPresetCount = 10;

    static const QVector<Dns>& dnsPresets();
    static const QVector<SipProvider>& sipProviderPresets();
    static const QVector<Smtp>& smtpPresets();

private:
    OptionPresets() = delete;
};
