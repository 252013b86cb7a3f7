/*
 * Builds, checks, writes and reads the one-line camera notification. parse checks the fields one
 * by one and then applies the same combination rules, in fits, that isValid uses, so both accept
 * the same messages. The constructors and toLine check nothing, so call isValid before sending a
 * line. parse tests only the form of a token; whether it is the expected one is for the caller to
 * find out with tokensEqual.
 */
#include "deviceproperties/NotificationMessage.h"

#include <QList>
#include <QRandomGenerator>

namespace tq {

namespace {

const char kMagic[] = "NOTIFY";
const char kVersion[] = "1";

// Null for eInvalid or an unknown value; isValid relies on that null to refuse the event.
const char* eventName(NotificationMessage::EEvent event)
{
    switch (event) {
    case NotificationMessage::eAlarm: return "alarm";
    case NotificationMessage::eRing: return "ring";
    case NotificationMessage::eRingCancel: return "ringcancel";
    default: return nullptr;
    }
}

// The triggers parse tries by name. One that is missing here could still be written by toLine, but
// parse would refuse the line.
const NotificationMessage::ETrigger kTriggers[] = { NotificationMessage::eTriggerMotion, NotificationMessage::eTriggerPIR,
                                                    NotificationMessage::eTriggerInput, NotificationMessage::eTriggerManual,
                                                    NotificationMessage::eTriggerBell, NotificationMessage::eTriggerNoise,
                                                    NotificationMessage::eTriggerTemperature,
                                                    NotificationMessage::eTriggerIllumination };

// A ring names its bell (or nothing), an alarm the sensor or the manual
// alarm (or nothing); only a ring carries a mailbox, and a bell only after
// its mailbox.
bool fits(NotificationMessage::EEvent event, NotificationMessage::ETrigger trigger, int mailbox, int bell)
{
    if (mailbox < 0 || mailbox > NotificationMessage::kMaxMailbox || bell < 0 || bell > NotificationMessage::kMaxBell)
        return false;
    // The optional fields are told apart by position alone: without a mailbox, bell 3 would be
    // written where the mailbox belongs and be read back as mailbox 3.
    if (bell > 0 && mailbox == 0)
        return false;
    if (mailbox > 0 && (event != NotificationMessage::eRing || trigger != NotificationMessage::eTriggerBell))
        return false;
    if (trigger == NotificationMessage::eTriggerNone)
        return true;
    // True when both sides agree: a ring with the bell trigger (true, true) and an alarm with
    // motion (false, false) pass, while an alarm with bell or a ring with motion fails.
    return (trigger == NotificationMessage::eTriggerBell) == (event != NotificationMessage::eAlarm);
}

// Digits only, at most maxDigits of them; false otherwise.
bool readNumber(const QByteArray& text, int maxDigits, quint64* value)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return false;
    // Checked by hand so that a sign is refused before the conversion sees it.
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    // Twenty digits can still exceed 64 bits: 18446744073709551615 converts, 99999999999999999999
    // passes the digit check but fails here.
    bool ok = false;
    *value = text.toULongLong(&ok);
    return ok;
}

// Blanks and line ends are not among these characters, so a valid id cannot shift the fields of a
// line or end it early.
bool isIdCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
        || c == '-';
}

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
        // Upper-case digits are refused, in keeping with the lower-case output of toHex in
        // newToken.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

NotificationMessage::NotificationMessage()
    : m_event(eInvalid)
    , m_time(0)
    , m_trigger(eTriggerNone)
    , m_mailbox(0)
    , m_bell(0)
{
}

NotificationMessage::NotificationMessage(EEvent event, const NodeID& camera, const QByteArray& token, quint64 time,
                                         ETrigger trigger, int mailbox, int bell)
    : m_event(event)
    , m_camera(camera)
    , m_token(token)
    , m_time(time)
    , m_trigger(trigger)
    , m_mailbox(mailbox)
    , m_bell(bell)
{
}

// These words are the format itself: toLine writes them and parse compares against them, so
// changing one breaks the exchange with the other side.
QByteArray NotificationMessage::triggerName(ETrigger trigger)
{
    switch (trigger) {
    case eTriggerMotion: return QByteArrayLiteral("motion");
    case eTriggerPIR: return QByteArrayLiteral("pir");
    case eTriggerInput: return QByteArrayLiteral("input");
    case eTriggerManual: return QByteArrayLiteral("manual");
    case eTriggerBell: return QByteArrayLiteral("bell");
    case eTriggerNoise: return QByteArrayLiteral("noise");
    case eTriggerTemperature: return QByteArrayLiteral("temperature");
    case eTriggerIllumination: return QByteArrayLiteral("illumination");
    default: return QByteArray();
    }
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

NotificationMessage::ETrigger NotificationMessage::trigger() const
{
    return m_trigger;
}

int NotificationMessage::mailbox() const
{
    return m_mailbox;
}

int NotificationMessage::bell() const
{
    return m_bell;
}

// The time is not tested, since every 64-bit value can be written and read back.
bool NotificationMessage::isValid() const
{
    return eventName(m_event) && isValidId(m_camera.toLatin1()) && isValidToken(m_token)
        && fits(m_event, m_trigger, m_mailbox, m_bell);
}

// The order of the fields is fixed and optional ones are left out, not written as 0. A ring with
// mailbox 12 and bell 2 ends in "bell 12 2".
QByteArray NotificationMessage::toLine() const
{
    QByteArray line(kMagic);
    line += ' ';
    line += kVersion;
    line += ' ';
    // The word "invalid" matches no event name, so parse refuses such a line.
    line += eventName(m_event) ? eventName(m_event) : "invalid";
    line += ' ';
    line += m_camera.toLatin1();
    line += ' ';
    line += m_token;
    line += ' ';
    line += QByteArray::number(m_time);
    if (m_trigger != eTriggerNone) {
        line += ' ';
        line += triggerName(m_trigger);
    }
    if (m_mailbox > 0) {
        line += ' ';
        line += QByteArray::number(m_mailbox);
    }
    if (m_bell > 0) {
        line += ' ';
        line += QByteArray::number(m_bell);
    }
    line += '\n';
    return line;
}

bool NotificationMessage::parse(const QByteArray& rawLine, NotificationMessage* message)
{
    // The limit counts the line end too and is tested before the line is copied and split.
    if (rawLine.size() > kMaxLineBytes)
        return false;
    QByteArray line = rawLine;
    // The line feed has to go first, or the carriage return of "\r\n" would not be at the end for
    // the next test.
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    // split keeps empty fields, so a doubled or trailing blank produces an empty field, which one
    // of the checks below refuses. Six fields end with the time, nine with the bell.
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() < 6 || fields.size() > 9 || fields.at(0) != kMagic || fields.at(1) != kVersion)
        return false;

    EEvent event = eInvalid;
    for (EEvent candidate : { eAlarm, eRing, eRingCancel }) {
        if (fields.at(2) == eventName(candidate))
            event = candidate;
    }
    if (event == eInvalid || !isValidId(fields.at(3)) || !isValidToken(fields.at(4)))
        return false;

    quint64 time = 0;
    if (!readNumber(fields.at(5), 20, &time))
        return false;
    ETrigger trigger = eTriggerNone;
    if (fields.size() > 6) {
        for (ETrigger candidate : kTriggers) {
            if (fields.at(6) == triggerName(candidate))
                trigger = candidate;
        }
        // A trigger that is present but unknown fails the whole line; it is not treated as if it
        // were absent.
        if (trigger == eTriggerNone)
            return false;
    }
    quint64 mailbox = 0;
    // Nine digits reach exactly kMaxMailbox, so the later conversion to int cannot overflow. A
    // written 0 is refused because "none" is expressed by leaving the field out.
    if (fields.size() > 7 && (!readNumber(fields.at(7), 9, &mailbox) || mailbox == 0))
        return false;
    quint64 bell = 0;
    if (fields.size() > 8 && (!readNumber(fields.at(8), 1, &bell) || bell == 0 || bell > quint64(kMaxBell)))
        return false;
    // The fields are sound one by one here; this refuses bad combinations, such as a mailbox on a
    // "ringcancel".
    if (!fits(event, trigger, int(mailbox), int(bell)))
        return false;

    // A null message just checks the line. On failure the caller's message stays untouched.
    if (message)
        *message = NotificationMessage(event, QString::fromLatin1(fields.at(3)), fields.at(4), time, trigger,
                                       int(mailbox), int(bell));
    return true;
}

QByteArray NotificationMessage::newToken()
{
    // Four 32-bit words are 16 bytes, which toHex turns into the 32 digits of kTokenLength.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex();
}

bool NotificationMessage::tokensEqual(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    // Differences are collected over the full length with no early exit. The size check above
    // keeps b.at(i) within bounds.
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

} // namespace tq
