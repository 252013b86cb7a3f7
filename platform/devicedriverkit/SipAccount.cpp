/*
 * Hides or strips the password in a SIP account string and converts between the account form and a
 * bare user@host form. Two shared patterns find a password before the @ or in a field such as
 * authpwd=; masked overwrites both and withoutPassword cuts both. userCredentials builds on
 * withoutPassword, while fromUserCredentials goes the other way.
 */
#include "devicedriverkit/SipAccount.h"

#include <QRegularExpression>

namespace tq {

namespace {

// "sip:user:password@host" and "user:password@host".
const QRegularExpression& uriPassword()
{
    // The possessive ?+ never gives sip: back, so in sip:user@host the scheme is not taken for the
    // user and user for its password.
    static const QRegularExpression pattern(QStringLiteral("^(\\s*(?:sips?:)?+[^:@/;\\s]+:)([^@]*)(@)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// "authpwd=secret" up to the next "name=" field, ";", "&" or the end.
const QRegularExpression& fieldPassword()
{
    // The lazy value may hold colons: in authpwd=a:b:port=5 it runs to a:b, since no = follows the
    // b.
    static const QRegularExpression pattern(
        QStringLiteral("((?:^|[:;&\\s])(?:authpwd|password|passwd|pwd)=)(.*?)(?=:[A-Za-z_]+=|[;&]|$)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString replaced(QString text, const QString& replacement)
{
    text.replace(uriPassword(), QStringLiteral("\\1") + replacement + QStringLiteral("\\3"));
    text.replace(fieldPassword(), QStringLiteral("\\1") + replacement);
    return text;
}

} // namespace

QString SipAccount::masked(const QString& account)
{
    return replaced(account, QStringLiteral("***"));
}

QString SipAccount::withoutPassword(const QString& account)
{
    QString text = account;
    text.replace(uriPassword(), QStringLiteral("\\1\\3"));
    // The first replace turns sip:user:pw@host into sip:user:@host; this one drops the colon left
    // over.
    text.replace(QRegularExpression(QStringLiteral("^(\\s*(?:sips?:)?+[^:@/;\\s]+):@"),
                                    QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral("\\1@"));
    // A whole "authpwd=..." field goes, with the separator before it.
    text.replace(QRegularExpression(QStringLiteral("[:;&]?(?:authpwd|password|passwd|pwd)=.*?(?=:[A-Za-z_]+=|[;&]|$)"),
                                    QRegularExpression::CaseInsensitiveOption),
                 QString());
    return text;
}

QString SipAccount::userCredentials(const QString& account)
{
    QString text = withoutPassword(account).trimmed();
    text.remove(QRegularExpression(QStringLiteral("^sips?:"), QRegularExpression::CaseInsensitiveOption));
    return text;
}

QString SipAccount::fromUserCredentials(const QString& credentials)
{
    static const QRegularExpression pattern(QStringLiteral("^[^:@/;\\s]+@[^:@/;\\s]+$"));
    const QString text = credentials.trimmed();
    // Exactly one @ with text on both sides passes; a colon, as in user:pw@host, gives a null
    // string.
    if (!pattern.match(text).hasMatch())
        return QString();
    return QStringLiteral("sip:") + text;
}

} // namespace tq
