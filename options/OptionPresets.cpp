/*
 * Builds three tables of provider presets, each in a function-local static filled on the first
 * call; later calls return a reference to the same rows, valid until the program ends. The small
 * helpers make one row each and compose its display text from the same string that goes into the
 * data field, so the two cannot differ.
 */
#include "options/OptionPresets.h"

#include "appsettings/ApplDefaults.h"

namespace {

QString shown(const QString& provider, const QString& value)
{
    return provider + QStringLiteral(" (") + value + QLatin1Char(')');
}

OptionPresets::Dns dns(const QString& provider, const QString& address)
{
    return { shown(provider, address), address };
}

OptionPresets::SipProvider sip(const QString& provider, const QString& domain)
{
    return { shown(provider, domain), domain };
}

// Cameras send their mails on port 25.
OptionPresets::Smtp smtp(const QString& provider, const QString& host, int identification)
{
    // The braces fill Smtp in the order of its fields; port and identification are both int, so
    // swapping them would still compile.
    return { shown(provider, host), host, 25, identification };
}

} // namespace

const QVector<OptionPresets::Dns>& OptionPresets::dnsPresets()
{
    // The maker's name and address are read from ApplDefaults just once, when this table is first
    // built; a later call does not ask again.
    static const QVector<Dns> rows = {
        dns(tq::ApplDefaults::makerDnsServerName(), tq::ApplDefaults::makerDnsServerAddress()),
        dns(QStringLiteral("Google"), QStringLiteral("8.8.8.8")),
        dns(QStringLiteral("Cloudflare"), QStringLiteral("1.1.1.1")),
        dns(QStringLiteral("Quad9"), QStringLiteral("9.9.9.9")),
        dns(QStringLiteral("OpenDNS"), QStringLiteral("208.67.222.222")),
        dns(QStringLiteral("DNS.WATCH"), QStringLiteral("84.200.69.80")),
        dns(QStringLiteral("AdGuard DNS"), QStringLiteral("94.140.14.14")),
        dns(QStringLiteral("Digitalcourage"), QStringLiteral("5.9.164.112")),
    };
    // Checked in debug builds only: adding or removing a row means changing kDnsPresetCount with
    // it.
    Q_ASSERT(rows.size() == kDnsPresetCount);
    return rows;
}

const QVector<OptionPresets::SipProvider>& OptionPresets::sipProviderPresets()
{
    static const QVector<SipProvider> rows = {
        sip(QStringLiteral("sipgate"), QStringLiteral("sipgate.de")),
        sip(QStringLiteral("easybell"), QStringLiteral("easybell.de")),
        sip(QStringLiteral("1&1"), QStringLiteral("sip.1und1.de")),
        sip(QStringLiteral("Telekom"), QStringLiteral("tel.t-online.de")),
        sip(QStringLiteral("Linphone"), QStringLiteral("sip.linphone.org")),
        sip(QStringLiteral("iptel.org"), QStringLiteral("iptel.org")),
    };
    Q_ASSERT(rows.size() == kSipProviderPresetCount);
    return rows;
}

const QVector<OptionPresets::Smtp>& OptionPresets::smtpPresets()
{
    // The last number is an index in the order of MailIdentification::kCodes: 1 stands for "SMTP",
    // 0 for "NoID". The two relay rows are the ones without a login.
    static const QVector<Smtp> rows = {
        smtp(QStringLiteral("Gmail"), QStringLiteral("smtp.gmail.com"), 1),
        smtp(QStringLiteral("Outlook.com"), QStringLiteral("smtp-mail.outlook.com"), 1),
        smtp(QStringLiteral("Yahoo"), QStringLiteral("smtp.mail.yahoo.com"), 1),
        smtp(QStringLiteral("GMX"), QStringLiteral("mail.gmx.net"), 1),
        smtp(QStringLiteral("WEB.DE"), QStringLiteral("smtp.web.de"), 1),
        smtp(QStringLiteral("T-Online"), QStringLiteral("securesmtp.t-online.de"), 1),
        smtp(QStringLiteral("1&1"), QStringLiteral("smtp.1und1.de"), 1),
        smtp(QStringLiteral("freenet"), QStringLiteral("mx.freenet.de"), 1),
        smtp(QStringLiteral("T-Online relay"), QStringLiteral("mailto.t-online.de"), 0),
        smtp(QStringLiteral("Vodafone relay"), QStringLiteral("smtp.vodafone.de"), 0),
    };
    Q_ASSERT(rows.size() == kSmtpPresetCount);
    return rows;
}
