/*
 * Turns events and mailbox-seen changes into the bytes of the cache file and replays such bytes
 * into a time-ordered list. When writing, eventRecord() and seenRecord() build a payload that
 * record() frames with its length and checksum; wholeFile() puts the header before one record per
 * event. When reading, read() checks the header, then each record's length and checksum, before
 * replay() decodes the payload and applies it through insert() or markSeen(). The functions share
 * no state, but the order of the records matters, since a seen record changes only events replayed
 * before it.
 */
#include "eventstore/EventCacheFile.h"

#include <QBuffer>
#include <QIODevice>

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace tq {

namespace {

// The array also holds a closing NUL that is not part of the format, which is why header() takes
// exactly 4 bytes of it.
const char kMagic[] = "OEVC";
constexpr quint8 kEventRecord = 1;
constexpr quint8 kSeenRecord = 2;
// The time of an event that has none.
constexpr qint64 kNoTime = std::numeric_limits<qint64>::min();

quint32 checksum(const QByteArray& bytes)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    crc = ::crc32(crc, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
    return quint32(crc);
}

quint32 littleEndian32(const char* bytes)
{
    // Read as unsigned: a plain char of 0x80 or more may be negative, and its sign would spill
    // into the higher bytes. The bytes 01 02 00 00 give 1 + 2 * 256 = 513.
    const auto* b = reinterpret_cast<const uchar*>(bytes);
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
}

void appendLittleEndian32(QByteArray& bytes, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xff));
}

void appendLittleEndian64(QByteArray& bytes, quint64 value)
{
    for (int shift = 0; shift < 64; shift += 8)
        bytes.append(char((value >> shift) & 0xff));
}

void appendText(QByteArray& bytes, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The length counts UTF-8 bytes, not characters: a single "é" is written with length 2.
    appendLittleEndian32(bytes, quint32(utf8.size()));
    bytes.append(utf8);
}

// Reads the fields of one payload in order; once a field goes past the
// payload's end every later read fails too.
class PayloadReader
{
public:
    explicit PayloadReader(const QByteArray& payload)
        : m_at(payload.constData())
        , m_end(payload.constData() + payload.size())
    {
    }

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_ok && m_at == m_end; }

    // Gives 0 once the payload has run out, which looks like a real 0; callers must check ok() or
    // atEnd() before they use what they read.
    quint64 number(int bytes)
    {
        if (!take(bytes))
            return 0;
        quint64 value = 0;
        // take() has already moved m_at past the field, so the index is negative: for 4 bytes it
        // runs from m_at[-1], the highest byte, down to m_at[-4], the lowest.
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | quint8(m_at[i - bytes]);
        return value;
    }
    QString text()
    {
        const quint32 length = quint32(number(4));
        // Compared with the bytes left before m_at moves, so a damaged length such as 0xffffffff
        // can neither carry the pointer past the end nor turn negative as an int.
        if (!m_ok || length > quint32(m_end - m_at)) {
            m_ok = false;
            return QString();
        }
        const char* start = m_at;
        m_at += length;
        const int size = int(length);
        return size > 0 ? QString::fromUtf8(start, size) : QString();
    }

private:
    bool take(int bytes)
    {
        if (!m_ok || m_end - m_at < bytes) {
            m_ok = false;
            return false;
        }
        m_at += bytes;
        return true;
    }

    const char* m_at;
    const char* m_end;
    bool m_ok = true;
};

// Puts length and checksum before the payload, 8 bytes in all. A payload over the limit gives an
// empty array, since read() would refuse the whole file for such a length.
QByteArray record(const QByteArray& payload)
{
    if (payload.size() > int(EventCacheFile::kMaxPayloadBytes))
        return QByteArray();
    QByteArray bytes;
    bytes.reserve(8 + payload.size());
    appendLittleEndian32(bytes, quint32(payload.size()));
    appendLittleEndian32(bytes, checksum(payload));
    bytes.append(payload);
    return bytes;
}

// Replays one record's payload onto the events; false when it does not
// read as a record of this version to its last byte.
bool replay(const QByteArray& payload, QList<EventCacheFile::Alarm>& alarms)
{
    // The fields are read in the order eventRecord() and seenRecord() append them; a change to one
    // side needs the same change here.
    PayloadReader in(payload);
    const quint64 kind = in.number(1);
    if (kind == kEventRecord) {
        EventCacheFile::Alarm alarm;
        const qint64 time = qint64(in.number(8));
        // The way back through quint32 keeps negative numbers: -1 is stored as ff ff ff ff, read
        // as 4294967295 and becomes -1 again.
        alarm.type = qint32(quint32(in.number(4)));
        alarm.mailboxID = qint32(quint32(in.number(4)));
        const quint64 seen = in.number(1);
        alarm.ackStatus = qint32(quint32(in.number(4)));
        alarm.bell = qint32(quint32(in.number(4)));
        alarm.nodeID = in.text();
        alarm.trigger = in.text();
        // One check covers all the reads above, because a failed read makes the later ones fail
        // too. It also refuses bytes left over after the last field.
        if (!in.atEnd() || seen > 1)
            return false;
        alarm.messageSeen = seen != 0;
        if (time != kNoTime) {
            alarm.time = QDateTime::fromMSecsSinceEpoch(time, Qt::UTC);
            if (!alarm.time.isValid())
                return false;
        }
        EventCacheFile::insert(alarms, alarm);
        return true;
    }
    if (kind == kSeenRecord) {
        const int mailbox = qint32(quint32(in.number(4)));
        const NodeID nodeID = in.text();
        if (!in.atEnd())
            return false;
        EventCacheFile::markSeen(alarms, nodeID, mailbox);
        return true;
    }
    return false;
}

// Whether the bytes of a record that does not read end in a NUL byte and
// nothing but NUL bytes follow to the end of the device: the file's end
// turned to NUL (a crash of the system after the file had grown but
// before its blocks were written), not a record another program wrote.
bool endsInNul(const QByteArray& record, QIODevice& device)
{
    // A true answer needs the record's own last byte to be NUL; the device is then read onwards
    // from its present place, so the caller cannot go on with further records.
    if (record.isEmpty() || record.at(record.size() - 1) != '\0')
        return false;
    for (;;) {
        const QByteArray rest = device.read(64 * 1024);
        if (rest.isEmpty())
            return true;
        if (std::any_of(rest.cbegin(), rest.cend(), [](char c) { return c != '\0'; }))
            return false;
    }
}

} // namespace

QString EventCacheFile::fileName()
{
    return QStringLiteral("events.cache");
}

EventCacheFile::Contents EventCacheFile::read(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

EventCacheFile::Contents EventCacheFile::read(QIODevice& device)
{
    Contents contents;
    // Starts again from an empty Contents, so that events replayed before the problem do not reach
    // the caller.
    const auto refuse = [&contents](const QString& problem) {
        contents = Contents();
        contents.problem = problem;
        return contents;
    };
    if (!device.isSequential() && device.size() > kMaxFileBytes)
        return refuse(QStringLiteral("larger than %1 bytes").arg(kMaxFileBytes));
    const QByteArray head = device.read(kHeaderBytes);
    if (head.size() < kHeaderBytes)
        return refuse(QStringLiteral("cut short in its header"));
    if (!head.startsWith(kMagic))
        return refuse(QStringLiteral("not an event cache"));
    const quint32 version = littleEndian32(head.constData() + 4);
    if (version != kVersion)
        return refuse(QStringLiteral("format version %1, this program reads version %2").arg(version).arg(kVersion));
    contents.validBytes = kHeaderBytes;
    for (;;) {
        const QByteArray lead = device.read(8);
        // Nothing left exactly between two records is the regular end of the file.
        if (lead.isEmpty())
            break;
        if (lead.size() < 8) {
            contents.cutShort = true;
            break;
        }
        const int number = contents.records + 1;
        const quint32 length = littleEndian32(lead.constData());
        // A payload has at least its kind byte, so 0 is never a written length; eight NUL bytes
        // land here. The upper limit also bounds the read below.
        if (length == 0 || length > kMaxPayloadBytes) {
            if (endsInNul(lead, device)) {
                contents.cutShort = contents.nulTail = true;
                break;
            }
            return refuse(QStringLiteral("record %1 has an impossible length of %2 bytes").arg(number).arg(length));
        }
        const QByteArray payload = device.read(length);
        if (payload.size() < int(length)) {
            contents.cutShort = true;
            break;
        }
        if (checksum(payload) != littleEndian32(lead.constData() + 4)) {
            // Only the last record may be one whose writing was cut off.
            if (device.atEnd()) {
                contents.cutShort = true;
                break;
            }
            if (endsInNul(payload, device)) {
                contents.cutShort = contents.nulTail = true;
                break;
            }
            return refuse(QStringLiteral("record %1 has a wrong checksum").arg(number));
        }
        // The checksum matched, so this is no half-written record: the file is refused even when
        // it is the last one.
        if (!replay(payload, contents.alarms))
            return refuse(QStringLiteral("record %1 is unreadable").arg(number));
        contents.records = number;
        // Grows only after a record was replayed, so it marks where the next one may be written.
        // An event with two empty texts has a 34-byte payload: 8 for the header + 8 + 34 = 50.
        contents.validBytes += 8 + length;
    }
    contents.readable = true;
    return contents;
}

QByteArray EventCacheFile::header()
{
    QByteArray bytes(kMagic, 4);
    appendLittleEndian32(bytes, kVersion);
    return bytes;
}

QByteArray EventCacheFile::eventRecord(const Alarm& alarm)
{
    QByteArray payload;
    payload.append(char(kEventRecord));
    // An invalid time is stored as kNoTime, which replay() recognises and leaves unset.
    appendLittleEndian64(payload, quint64(alarm.time.isValid() ? alarm.time.toMSecsSinceEpoch() : kNoTime));
    appendLittleEndian32(payload, quint32(alarm.type));
    appendLittleEndian32(payload, quint32(alarm.mailboxID));
    payload.append(char(alarm.messageSeen ? 1 : 0));
    appendLittleEndian32(payload, quint32(alarm.ackStatus));
    appendLittleEndian32(payload, quint32(alarm.bell));
    appendText(payload, alarm.nodeID);
    appendText(payload, alarm.trigger);
    return record(payload);
}

QByteArray EventCacheFile::seenRecord(const NodeID& nodeID, int mailboxID)
{
    QByteArray payload;
    payload.append(char(kSeenRecord));
    appendLittleEndian32(payload, quint32(mailboxID));
    appendText(payload, nodeID);
    return record(payload);
}

QByteArray EventCacheFile::wholeFile(const QList<Alarm>& alarms)
{
    QByteArray bytes = header();
    // Seen messages need no records of their own here, as each event carries its flag. An event
    // too large for a record adds nothing.
    for (const Alarm& alarm : alarms)
        bytes += eventRecord(alarm);
    return bytes;
}

// Needs a list already in time order, as the place is found by binary search. With times 10, 20,
// 20, another 20 goes to the end. In a full list an event older than all the others is put first
// and is itself the one removed, still with true as the answer.
bool EventCacheFile::insert(QList<Alarm>& alarms, const Alarm& alarm)
{
    const auto later = std::upper_bound(alarms.begin(), alarms.end(), alarm,
                                        [](const Alarm& a, const Alarm& b) { return a.time < b.time; });
    alarms.insert(later, alarm);
    if (alarms.size() <= EventDB::kMaxAlarms)
        return false;
    alarms.removeFirst();
    return true;
}

int EventCacheFile::markSeen(QList<Alarm>& alarms, const NodeID& nodeID, int mailboxID)
{
    int changed = 0;
    for (Alarm& alarm : alarms) {
        // Mailbox number 0 never matches, and messages already seen are not counted, so a second
        // call with the same arguments gives 0.
        if (alarm.nodeID == nodeID && alarm.mailboxID == mailboxID && alarm.mailboxID != 0 && !alarm.messageSeen) {
            alarm.messageSeen = true;
            ++changed;
        }
    }
    return changed;
}

} // namespace tq
