#include "eventstore/EventCacheFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QIODevice>

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace tq {

namespace {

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
    const auto* b = reinterpret_cast<const uchar*>(bytes);
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
}

void appendLittleEndian32(QByteArray& bytes, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xff));
}

void writeText(QDataStream& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    out << quint32(utf8.size());
    out.writeRawData(utf8.constData(), utf8.size());
}

// A text of the payload; false when its length goes past the payload.
bool readText(QDataStream& in, qint64 payloadBytes, QString* text)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok || length > payloadBytes - in.device()->pos())
        return false;
    QByteArray utf8(int(length), Qt::Uninitialized);
    if (in.readRawData(utf8.data(), int(length)) != int(length))
        return false;
    *text = QString::fromUtf8(utf8);
    return true;
}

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
    QBuffer buffer;
    buffer.setData(payload);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setByteOrder(QDataStream::LittleEndian);
    const qint64 size = payload.size();
    quint8 kind = 0;
    in >> kind;
    if (kind == kEventRecord) {
        EventCacheFile::Alarm alarm;
        qint64 time = 0;
        qint32 type = 0, mailbox = 0, ack = 0, bell = 0;
        quint8 seen = 0;
        in >> time >> type >> mailbox >> seen >> ack >> bell;
        if (in.status() != QDataStream::Ok || seen > 1 || !readText(in, size, &alarm.nodeID)
            || !readText(in, size, &alarm.trigger) || !in.atEnd())
            return false;
        if (time != kNoTime) {
            alarm.time = QDateTime::fromMSecsSinceEpoch(time, Qt::UTC);
            if (!alarm.time.isValid())
                return false;
        }
        alarm.type = type;
        alarm.mailboxID = mailbox;
        alarm.messageSeen = seen != 0;
        alarm.ackStatus = ack;
        alarm.bell = bell;
        EventCacheFile::insert(alarms, alarm);
        return true;
    }
    if (kind == kSeenRecord) {
        qint32 mailbox = 0;
        NodeID nodeID;
        in >> mailbox;
        if (in.status() != QDataStream::Ok || !readText(in, size, &nodeID) || !in.atEnd())
            return false;
        EventCacheFile::markSeen(alarms, nodeID, mailbox);
        return true;
    }
    return false;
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
        if (lead.isEmpty())
            break;
        if (lead.size() < 8) {
            contents.cutShort = true;
            break;
        }
        const int number = contents.records + 1;
        const quint32 length = littleEndian32(lead.constData());
        if (length == 0 || length > kMaxPayloadBytes)
            return refuse(QStringLiteral("record %1 has an impossible length of %2 bytes").arg(number).arg(length));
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
            return refuse(QStringLiteral("record %1 has a wrong checksum").arg(number));
        }
        if (!replay(payload, contents.alarms))
            return refuse(QStringLiteral("record %1 is unreadable").arg(number));
        contents.records = number;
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
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << kEventRecord << (alarm.time.isValid() ? alarm.time.toMSecsSinceEpoch() : kNoTime) << qint32(alarm.type)
        << qint32(alarm.mailboxID) << quint8(alarm.messageSeen ? 1 : 0) << qint32(alarm.ackStatus)
        << qint32(alarm.bell);
    writeText(out, alarm.nodeID);
    writeText(out, alarm.trigger);
    return record(payload);
}

QByteArray EventCacheFile::seenRecord(const NodeID& nodeID, int mailboxID)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << kSeenRecord << qint32(mailboxID);
    writeText(out, nodeID);
    return record(payload);
}

QByteArray EventCacheFile::wholeFile(const QList<Alarm>& alarms)
{
    QByteArray bytes = header();
    for (const Alarm& alarm : alarms)
        bytes += eventRecord(alarm);
    return bytes;
}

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
        if (alarm.nodeID == nodeID && alarm.mailboxID == mailboxID && alarm.mailboxID != 0 && !alarm.messageSeen) {
            alarm.messageSeen = true;
            ++changed;
        }
    }
    return changed;
}

} // namespace tq
