/*
 * Writes and reads a one-line text message of six fields parted by single spaces: a fixed word, a
 * version, the event, the camera id, a token and a time. toLine builds the line without checking
 * its fields; isValid tells beforehand whether they are well formed. parse applies the same id and
 * token checks to what it receives and fills a message once the whole line has passed. newToken
 * and tokensEqual make and compare the tokens.
 */
#include "devicedriverkit/NotificationMessage.h"

#include <QList>
#include <QRandomGenerator>

namespace tq {

namespace {

const char kMagic[] = "NOTIFY";
const char kVersion[] = "1";

const char* eventName(NotificationMessage::EEvent event)
{
    switch (event) {
    case NotificationMessage::eAlarm: return "alarm";
    case NotificationMessage::eRing: return "ring";
    case NotificationMessage::eRingCancel: return "ringcancel";
    default: return nullptr;
    }
}

bool isIdCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
        || c == '-';
}

// The allowed characters leave out the space and line ends, so an id cannot shift the fields of a
// line.
bool isValidId(const QByteArray& id)
{
    if (id.isEmpty() || id.size() > 64)
        return false;
    for (char c : id) {
        if (!isIdCharacter(c))
            return false;
    }
    return true;
}

bool isValidToken(const QByteArray& token)
{
    if (token.size() != NotificationMessage::kTokenLength)
        return false;
    for (char c : token) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

NotificationMessage::NotificationMessage()
    : m_event(eInvalid)
    , m_time(0)
{
}

NotificationMessage::NotificationMessage(EEvent event, const NodeID& camera, const QByteArray& token, quint64 time)
    : m_event(event)
    , m_camera(camera)
    , m_token(token)
    , m_time(time)
{
}

NotificationMessage::EEvent NotificationMessage::event() const
{
    return m_event;
}

NodeID NotificationMessage::camera() const
{
    return m_camera;
}

QByteArray NotificationMessage::token() const
{
    return m_token;
}

quint64 NotificationMessage::time() const
{
    return m_time;
}

bool NotificationMessage::isValid() const
{
    return eventName(m_event) && isValidId(m_camera.toLatin1()) && isValidToken(m_token);
}

QByteArray NotificationMessage::toLine() const
{
    QByteArray line(kMagic);
    line += ' ';
    line += kVersion;
    line += ' ';
    line += eventName(m_event) ? eventName(m_event) : "invalid";
    line += ' ';
    line += m_camera.toLatin1();
    line += ' ';
    line += m_token;
    line += ' ';
    line += QByteArray::number(m_time);
    line += '\n';
    return line;
}

bool NotificationMessage::parse(const QByteArray& rawLine, NotificationMessage* message)
{
    if (rawLine.size() > kMaxLineBytes)
        return false;
    QByteArray line = rawLine;
    // The line feed goes first, which uncovers the carriage return of a CR LF ending.
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    // split keeps empty fields, so a doubled space gives seven and is refused.
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 6 || fields.at(0) != kMagic || fields.at(1) != kVersion)
        return false;

    EEvent event = eInvalid;
    for (EEvent candidate : { eAlarm, eRing, eRingCancel }) {
        if (fields.at(2) == eventName(candidate))
            event = candidate;
    }
    if (event == eInvalid || !isValidId(fields.at(3)) || !isValidToken(fields.at(4)))
        return false;

    const QByteArray& timeText = fields.at(5);
    // The largest quint64, 18446744073709551615, has 20 digits. A 20-digit number above it passes
    // here and fails in toULongLong.
    if (timeText.isEmpty() || timeText.size() > 20)
        return false;
    // Digits are checked by hand because toULongLong would also take a sign, as in +5.
    for (char c : timeText) {
        if (c < '0' || c > '9')
            return false;
    }
    bool ok = false;
    const quint64 time = timeText.toULongLong(&ok);
    if (!ok)
        return false;

    if (message)
        *message = NotificationMessage(event, QString::fromLatin1(fields.at(3)), fields.at(4), time);
    return true;
}

QByteArray NotificationMessage::newToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    // Four words of 4 bytes make 16 random bytes, written as 32 lowercase hex digits, the alphabet
    // isValidToken asks for.
    return QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex();
}

bool NotificationMessage::tokensEqual(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differing bits are gathered over the full length instead of stopping at the first mismatch,
    // so the time taken does not tell how many leading bytes agree.
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

} // namespace tq
