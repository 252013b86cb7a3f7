// Fuzz target: the event store's file (tq::EventCacheFile::read), as the
// store reads it when it is opened, and the store opened on it with the
// data locked (which reads it and writes nothing).
// What must hold for any input: no crash, no sanitizer finding, bounded
// time and memory; a refused file gives a reason and no events; a file
// read gives at most the store's bound of events, in time order, read from
// no more bytes than the input has; written again whole it reads as the
// same events with nothing dropped; the store holds exactly the events
// read, or none with one error line when the file was refused.

#include "FuzzSupport.h"

#include "eventstore/EventCacheFile.h"
#include "eventstore/EventDB.h"

#include <QFileInfo>
#include <QStringList>

using tq::EventCacheFile;
using tq::EventDB;

namespace {

QString describe(const EventDB::Alarm& alarm)
{
    return QStringList{ alarm.nodeID,
                        alarm.time.isValid() ? QString::number(alarm.time.toMSecsSinceEpoch()) : QStringLiteral("-"),
                        QString::number(alarm.type),
                        alarm.trigger,
                        QString::number(alarm.mailboxID),
                        QString::number(alarm.messageSeen),
                        QString::number(alarm.ackStatus),
                        QString::number(alarm.bell) }
        .join(QLatin1Char('|'));
}

QStringList describe(const QList<EventDB::Alarm>& alarms)
{
    QStringList all;
    for (const EventDB::Alarm& alarm : alarms)
        all << describe(alarm);
    return all;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvanefuzz::startApplication(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = orvanefuzz::bytes(data, size);
    const EventCacheFile::Contents contents = EventCacheFile::read(input);
    if (!contents.readable) {
        if (contents.problem.isEmpty() || !contents.alarms.isEmpty() || contents.records != 0)
            orvanefuzz::fail("eventcache", QStringLiteral("a refused file gave events or no reason"));
    } else {
        if (contents.alarms.size() > EventDB::kMaxAlarms || contents.validBytes > input.size()
            || contents.validBytes < EventCacheFile::kHeaderBytes)
            orvanefuzz::fail("eventcache", QStringLiteral("a file read gave more than it holds"));
        for (int i = 1; i < contents.alarms.size(); ++i) {
            if (contents.alarms.at(i).time < contents.alarms.at(i - 1).time)
                orvanefuzz::fail("eventcache", QStringLiteral("the events read are out of time order"));
        }
        const EventCacheFile::Contents again = EventCacheFile::read(EventCacheFile::wholeFile(contents.alarms));
        if (!again.readable || again.cutShort || again.records != contents.alarms.size()
            || describe(again.alarms) != describe(contents.alarms))
            orvanefuzz::fail("eventcache", QStringLiteral("the events written again read differently: ") + again.problem);
    }

    // The store on the same file, with the data locked: it writes nothing,
    // so every input finds the folder as the last one left it.
    const QString file = orvanefuzz::writeInput(EventCacheFile::fileName(), input);
    EventDB* store = EventDB::instance(EventDB::eOpenDataLocked, QFileInfo(file).absolutePath());
    if (!store)
        orvanefuzz::fail("eventcache", QStringLiteral("the store does not open"));
    if (describe(store->alarms()) != describe(contents.alarms))
        orvanefuzz::fail("eventcache", QStringLiteral("the store holds other events than the file read"));
    EventDB::instance(EventDB::eRelease, QString());
    return 0;
}
