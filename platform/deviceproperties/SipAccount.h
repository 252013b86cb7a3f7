#pragma once

#include <QString>

namespace tq {

// Texts that name a SIP account. The program names an account by its
// address of record, "sip:user@domain"; its password stays in the camera's
// account entry and never travels in such a text. Texts from elsewhere (a
// camera's account line "0:userid=...:authpwd=...", a URI with a password
// "sip:user:password@host") can carry one: log lines and text forms pass
// every account text through masked(), and nothing stores it before
// withoutPassword().
class SipAccount
{
public:
    // The text with every password part replaced by "***".
    static QString masked(const QString& account);
    // The text with every password part taken out.
    static QString withoutPassword(const QString& account);
    // "sip:alice@sip.example.com" (or "alice:pw@...") -> "alice@sip.example.com":
    // the user credentials shown to the user; empty for an empty text.
    static QString userCredentials(const QString& account);
    // "alice@sip.example.com" -> "sip:alice@sip.example.com"; empty for a
    // text that is not user@domain.
    static QString fromUserCredentials(const QString& credentials);

private:
    SipAccount() = delete;
};

} // namespace tq
