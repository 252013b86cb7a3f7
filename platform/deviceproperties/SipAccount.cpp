#include "deviceproperties/SipAccount.h"

#include <QRegularExpression>

#include <algorithm>

namespace tq {

namespace {

// A password's place in a text: masked() keeps [cut, mask) and writes
// "***" for [mask, end); withoutPassword() drops [cut, end), which takes the
// separator before the password with it.
struct Place
{
    int cut;
    int mask;
    int end;
};

// Where the user part of an address may begin: the text's start, after a
// '<' (a display-name form, "Door" <sip:...>), a blank, ',' or ';' (texts
// naming several addresses) or at a "sip:"/"sips:".
const QRegularExpression& userStart()
{
    static const QRegularExpression pattern(QStringLiteral("(?:^|[<\\s,;])\\s*|(?=sips?:)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// "[sip:]user:" at a user start; a user name holds no ':', '@', blank,
// '<', '>' or '"'.
const QRegularExpression& userAndColon()
{
    static const QRegularExpression pattern(QStringLiteral("\\G(?:sips?:)?+[^:@\\s<>\"]*:"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// "user:password@host": the password runs to the last '@' of the text, as a
// password may hold an '@' and a host cannot. What a password holds decides
// where it ends, so the place chosen is the one that can only show less.
void userPasswords(const QString& text, QList<Place>* places)
{
    const int lastAt = text.lastIndexOf(QLatin1Char('@'));
    if (lastAt < 0)
        return;
    auto starts = userStart().globalMatch(text);
    while (starts.hasNext()) {
        const QRegularExpressionMatch start = starts.next();
        const QRegularExpressionMatch user =
            userAndColon().match(text, start.capturedEnd(), QRegularExpression::NormalMatch,
                                 QRegularExpression::AnchoredMatchOption);
        const int colon = user.capturedEnd() - 1;
        if (user.hasMatch() && colon < lastAt)
            places->append({ colon, colon + 1, lastAt });
    }
}

// "user@host:password": after a host, anything but a port (one to five
// digits, then the end, a parameter, a header, '>' or a blank) is a password,
// taken to the end of the text.
void hostPasswords(const QString& text, QList<Place>* places)
{
    static const QRegularExpression hostColon(QStringLiteral("@(?:\\[[^\\]]*\\]|[^:;?>\\s@\\[]*):"));
    static const QRegularExpression port(QStringLiteral("\\G\\d{1,5}(?=$|[;?>\\s])"));
    auto hosts = hostColon.globalMatch(text);
    while (hosts.hasNext()) {
        const int colon = hosts.next().capturedEnd() - 1;
        if (!port.match(text, colon + 1, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption)
                 .hasMatch())
            places->append({ colon, colon + 1, int(text.size()) });
    }
}

// "authpwd=secret", "password = secret", "?pwd=", "VOIPREGPWD=": the value
// runs to the end of the text, as it may hold any separator (';', '&', ':')
// that would otherwise end it; the separator before the name goes with it.
void fieldPasswords(const QString& text, QList<Place>* places)
{
    static const QRegularExpression field(
        QStringLiteral("([:;&?,\\s]?)(?<![A-Za-z0-9_])(?:[A-Za-z0-9_]*(?:pwd|passwd|password|secret)|pass|pw)\\s*="),
        QRegularExpression::CaseInsensitiveOption);
    auto fields = field.globalMatch(text);
    while (fields.hasNext()) {
        const QRegularExpressionMatch match = fields.next();
        places->append({ match.capturedStart(), match.capturedEnd(), int(text.size()) });
    }
}

// Every password's place, overlapping places joined, in text order.
QList<Place> passwordPlaces(const QString& text)
{
    QList<Place> places;
    userPasswords(text, &places);
    hostPasswords(text, &places);
    fieldPasswords(text, &places);
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.cut < b.cut; });
    QList<Place> joined;
    for (const Place& place : places) {
        if (!joined.isEmpty() && place.cut <= joined.last().end) {
            Place& last = joined.last();
            last.mask = std::min(last.mask, place.mask);
            last.end = std::max(last.end, place.end);
        } else {
            joined.append(place);
        }
    }
    return joined;
}

} // namespace

QString SipAccount::masked(const QString& account)
{
    // As with cutting (below), masking one password can join what is left
    // into the form of another: mask until nothing changes. A round that
    // changes the text masks at least one character that was not a mask, so
    // the rounds are bounded by the text's length.
    QString text = account;
    for (int round = 0; round <= account.size(); ++round) {
        QString masking;
        int from = 0;
        for (const Place& place : passwordPlaces(text)) {
            masking += text.mid(from, place.mask - from) + QStringLiteral("***");
            from = place.end;
        }
        masking += text.mid(from);
        if (masking == text)
            break;
        text = masking;
    }
    return text;
}

QString SipAccount::withoutPassword(const QString& account)
{
    // Cutting a password out can join what is left into the form of another
    // one (the tail of a bracketed host cut off leaves "user:secret@host"):
    // cut until no password is left, every round shortening the text. The
    // cutting starts from the masked text, so that what is left never shows
    // more than the masked text does.
    QString text = masked(account);
    for (;;) {
        const auto places = passwordPlaces(text);
        if (places.isEmpty())
            return text;
        QString cut;
        int from = 0;
        for (const Place& place : places) {
            cut += text.mid(from, place.cut - from);
            from = place.end;
        }
        cut += text.mid(from);
        if (cut.size() >= text.size())
            return cut;
        text = cut;
    }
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
    if (!pattern.match(text).hasMatch())
        return QString();
    return QStringLiteral("sip:") + text;
}

} // namespace tq
