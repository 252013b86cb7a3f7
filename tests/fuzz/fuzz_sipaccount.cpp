// Fuzz target: the masking of passwords in texts that name a SIP account
// (tq::SipAccount::masked and withoutPassword), which log lines, the
// settings and what is sent to a camera rely on.
// The first byte picks one of the forms below (a byte past them takes the
// rest of the input as the whole text); the rest is the password, then,
// after each 0 byte, the user, the host and the display name.
// What must hold: the masked text never contains the password, and the text
// without the password holds nothing that the masked text does not show
// (it is the masked text with parts left out). The password may hold
// anything; a user, host or display name holds what an address holds there
// (other characters are dropped). A password that is not one in its form
// is skipped: one that also occurs elsewhere in the text, one holding the
// mask's '*', and, after a host, one that reads as a port (digits, then the
// end, a parameter, a header, '>' or a blank); so is a user named "sip" or
// "sips", which reads as the scheme. For any text: masking twice
// gives the masked text, and the text without the password has none left.

#include "FuzzSupport.h"

#include "deviceproperties/SipAccount.h"

#include <QRegularExpression>

using tq::SipAccount;

namespace {

struct Form
{
    const char* text; // %P password, %U user, %H host, %D display name
    bool afterHost;   // the password stands where a port could
};

const Form kForms[] = {
    { "sip:%U:%P@%H", false },
    { "sips:%U:%P@%H:5061", false },
    { "%U:%P@%H", false },
    { "\"%D\" <sip:%U:%P@%H>", false },
    { "%D <sip:%U:%P@%H;transport=tcp>", false },
    { "sip:%U@%H:%P", true },
    { "%D <sip:%U@%H:%P>", true },
    { "0:userid=%U:domain=%H:authid=%U:authpwd=%P", false },
    { "0:userid=%U:domain=%H:authpwd=%P:register=1", false },
    { "sip:%U@%H;authpwd=%P", false },
    { "sip:%U@%H?password=%P", false },
    { "sip:%U@%H?x=1&password=%P&y=2", false },
    { "user=%U;password=%P;host=%H", false },
    { "authpwd =%P", false },
    { "AuthPwd = %P", false },
    { "audionotify/VOIPREGPWD=%P", false },
    { "<%U:%P@%H>", false },
    { "  SIP:%U:%P@%H  ", false },
    { "sip:%U@%H;passwd=%P;lr", false },
    { "%D <sip:%U@%H>;pwd=%P", false },
};
const int kFormCount = int(sizeof(kForms) / sizeof(kForms[0]));

// Characters a user, host or display name holds in an address.
QString addressPart(const QByteArray& bytes, bool blanks)
{
    QString part;
    for (const QChar c : QString::fromUtf8(bytes)) {
        if (c.isLetterOrNumber() || QStringLiteral(".-_+!~").contains(c) || (blanks && c == QLatin1Char(' ')))
            part += c;
    }
    return part;
}

// True when every character of part occurs in whole in order.
bool isPartOf(const QString& part, const QString& whole)
{
    int at = 0;
    for (const QChar c : part) {
        at = whole.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

void checkAnyText(const QString& text)
{
    const QString masked = SipAccount::masked(text);
    const QString without = SipAccount::withoutPassword(text);
    if (SipAccount::masked(masked) != masked)
        orvanefuzz::fail("sipaccount", QStringLiteral("masking twice changes \"%1\"").arg(masked));
    if (!isPartOf(without, masked))
        orvanefuzz::fail("sipaccount",
                         QStringLiteral("\"%1\" without its password shows more than masked").arg(text));
    if (SipAccount::withoutPassword(without) != without)
        orvanefuzz::fail("sipaccount", QStringLiteral("\"%1\" still holds a password").arg(without));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input = orvanefuzz::bytes(data + 1, size - 1);
    if (data[0] >= kFormCount) {
        checkAnyText(QString::fromUtf8(input));
        return 0;
    }
    const Form& form = kForms[data[0]];
    const QList<QByteArray> pieces = input.split('\0');
    const QString password = QString::fromUtf8(pieces.value(0));
    static const QRegularExpression port(QStringLiteral("^\\d{1,5}(?:$|[;?>\\s])"));
    if (password.isEmpty() || password.contains(QLatin1Char('*'))
        || (form.afterHost && port.match(password).hasMatch()))
        return 0;
    // A user named like the scheme makes "sip:secret@host" an address of
    // the user "secret" without any password: no masking can tell them apart.
    const QString user = addressPart(pieces.value(1), false);
    if (user.compare(QLatin1String("sip"), Qt::CaseInsensitive) == 0
        || user.compare(QLatin1String("sips"), Qt::CaseInsensitive) == 0)
        return 0;
    QString text = QString::fromLatin1(form.text);
    text.replace(QLatin1String("%U"), user)
        .replace(QLatin1String("%H"), addressPart(pieces.value(2), false))
        .replace(QLatin1String("%D"), addressPart(pieces.value(3), true));
    const int at = text.indexOf(QLatin1String("%P"));
    text.replace(at, 2, password);
    checkAnyText(text);
    if (text.count(password) != 1)
        return 0;
    if (SipAccount::masked(text).contains(password))
        orvanefuzz::fail("sipaccount", QStringLiteral("the password shows in \"%1\"").arg(SipAccount::masked(text)));
    return 0;
}
