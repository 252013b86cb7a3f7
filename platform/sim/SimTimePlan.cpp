/*
 * Answers from a camera's stored properties which configuration set rules at a given wall time and
 * when that can next change. The queries are static and keep nothing: they turn the wall time into
 * the camera's local time and test it against the weekly ranges. Only follow() holds state, one
 * pending clock call per camera, which removes itself when it fires and has the recorder plan
 * again. The range tests and the search for the next change must agree on where a range ends, or
 * that call would come at the wrong moment.
 */
#include "sim/SimTimePlan.h"

#include "LogQt.h"
#include "LogStream.h"
#include "deviceproperties/ConfigSet.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyMap.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/TimeTable.h"
#include "deviceproperties/TimeTableRange.h"
#include "os/Clock.h"
#include "sim/SimRecorder.h"

#include <QTimeZone>

namespace tq {
namespace sim {

namespace {

constexpr quint32 kTimeZone = 0x3003000;
constexpr quint32 kConfigService = 0x7005000;
constexpr quint32 kTimeTables = 0x11004000;
constexpr quint32 kConfigSets = 0x13005000;
// How far ahead a change of the plan is looked for: every weekday once,
// and today's again a week on.
constexpr int kDaysAhead = 8;

const TimeTables* timeTables(const PropertyMap& stored)
{
    // The cast gives null both for a missing property and for one of another type, so callers
    // treat the two alike.
    const auto* tables = dynamic_cast<const TimeTableProperty*>(stored.property(PropertyID(kTimeTables)));
    return tables ? &tables->value() : nullptr;
}

const ConfigSets* configSets(const PropertyMap& stored)
{
    const auto* sets = dynamic_cast<const ConfigSetsProperty*>(stored.property(PropertyID(kConfigSets)));
    return sets ? &sets->value() : nullptr;
}

bool holdsOnDay(const TimeTableRange& range, const QDate& date)
{
    // QDate counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0 and leaves the
    // other days as they are.
    return range.days().contains(Qt::DayOfWeek(date.dayOfWeek() % 7));
}

// The range's end on its day; an end at the day's last second takes the
// whole last minute, up to midnight.
QDateTime rangeEnd(const TimeTableRange& range, const QDateTime& day)
{
    QDateTime end = day;
    if (range.endTime() == QTime(23, 59, 59)) {
        end.setDate(day.date().addDays(1));
        end.setTime(QTime(0, 0));
    } else {
        end.setTime(range.endTime());
    }
    return end;
}

// The start is included and the end is not, so of two ranges 08:00 to 12:00 and 12:00 to 18:00
// only the second covers 12:00 sharp.
bool rangeCovers(const TimeTableRange& range, const QDateTime& now)
{
    if (!holdsOnDay(range, now.date()))
        return false;
    const QTime time = now.time();
    if (time < range.startTime())
        return false;
    // Must match rangeEnd(): a plain comparison would drop the range at 23:59:59, a second before
    // the change that nextChange() reports at midnight.
    return range.endTime() == QTime(23, 59, 59) ? true : time < range.endTime();
}

// An active table holds while one of its ranges does; one without ranges
// holds for as long as it is active.
bool tableHolds(const TimeTable& table, const QDateTime& now)
{
    if (!table.active())
        return false;
    if (table.entries().isEmpty())
        return true;
    for (const TimeTableRange& range : table.entries()) {
        if (rangeCovers(range, now))
            return true;
    }
    return false;
}

bool namedTableHolds(const TimeTables& tables, const QString& name, const QDateTime& now)
{
    for (const TimeTable& table : tables) {
        // A table of that name that does not hold does not end the search, as another may carry
        // the same name.
        if (table.name() == name && tableHolds(table, now))
            return true;
    }
    return false;
}

} // namespace

SimTimePlan* SimTimePlan::instance()
{
    static SimTimePlan* plan = new SimTimePlan;
    return plan;
}

SimTimePlan::SimTimePlan() = default;

SimTimePlan::~SimTimePlan() = default;

QDateTime SimTimePlan::cameraTime(const PropertyMap& stored, qint64 wallMs)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(wallMs, Qt::UTC);
    const auto* zoneName = dynamic_cast<const StringProperty*>(stored.property(PropertyID(kTimeZone)));
    const QTimeZone zone(zoneName ? zoneName->value().toLatin1() : QByteArray());
    return zone.isValid() ? utc.toTimeZone(zone) : utc;
}

bool SimTimePlan::followsPlan(const PropertyMap& stored)
{
    const auto* service = dynamic_cast<const StringOptionsProperty*>(stored.property(PropertyID(kConfigService)));
    return service && service->value().hasValidSelection()
        && service->value().getSelectedValue() == QLatin1String(kPropertyEnable);
}

// The result points into the stored properties, so it must not be kept beyond them or across a
// change to them.
const ConfigSet* SimTimePlan::setInForce(const PropertyMap& stored, qint64 wallMs)
{
    const ConfigSets* sets = configSets(stored);
    if (!sets || sets->isEmpty() || !followsPlan(stored))
        return nullptr;
    const TimeTables* tables = timeTables(stored);
    const QDateTime now = cameraTime(stored, wallMs);
    // Walked from the back, so the first match is the last set in the list, the one that wins.
    for (auto it = sets->crbegin(); it != sets->crend(); ++it) {
        // Expiries are in seconds, wall times in milliseconds: an expiry of 100 puts the set out
        // of force from 100000 on, that moment included, so a call made exactly then already finds
        // it expired.
        if (it->hasExpiry() && it->expiry() * 1000 <= wallMs)
            continue;
        // Without a table name only an expiry, known here to lie ahead, puts a set in force; a set
        // with neither is passed over.
        if (it->timeTable().isEmpty() ? it->hasExpiry() : tables && namedTableHolds(*tables, it->timeTable(), now))
            return &*it;
    }
    return nullptr;
}

bool SimTimePlan::planInForce(const PropertyMap& stored, qint64 wallMs)
{
    if (setInForce(stored, wallMs))
        return true;
    // Reached also when the configuration-set service is off: an active table that holds is enough
    // on its own.
    const TimeTables* tables = timeTables(stored);
    if (!tables)
        return false;
    const QDateTime now = cameraTime(stored, wallMs);
    for (const TimeTable& table : *tables) {
        if (tableHolds(table, now))
            return true;
    }
    return false;
}

const Property* SimTimePlan::property(const PropertyMap& stored, PropertyID id, int contextIndex, qint64 wallMs)
{
    if (const ConfigSet* set = setInForce(stored, wallMs)) {
        if (const Property* value = set->findProperty(id, contextIndex))
            return value;
    }
    return stored.property(id, contextIndex);
}

qint64 SimTimePlan::nextChange(const PropertyMap& stored, qint64 wallMs)
{
    qint64 next = 0;
    // Keeps the earliest moment strictly after wallMs; 0 means none found yet. Strictness matters,
    // as a change due right now would otherwise be reported again and again.
    const auto consider = [&next, wallMs](qint64 when) {
        if (when > wallMs && (next == 0 || when < next))
            next = when;
    };
    if (const ConfigSets* sets = configSets(stored)) {
        for (const ConfigSet& set : *sets) {
            if (set.hasExpiry())
                consider(set.expiry() * 1000);
        }
    }
    const TimeTables* tables = timeTables(stored);
    if (!tables)
        return next;
    const QDateTime now = cameraTime(stored, wallMs);
    for (const TimeTable& table : *tables) {
        if (!table.active())
            continue;
        for (const TimeTableRange& range : table.entries()) {
            for (int ahead = 0; ahead < kDaysAhead; ++ahead) {
                // Copied from the camera's local time so that the zone stays with it: range times
                // are then read on the camera's clock and converted back to wall time. On a Monday
                // at 10:00, a Monday range from 08:00 to 09:00 gives two past moments for today,
                // which are dropped, and next Monday's 08:00 at seven days ahead.
                QDateTime day = now;
                day.setDate(now.date().addDays(ahead));
                if (!holdsOnDay(range, day.date()))
                    continue;
                day.setTime(range.startTime());
                consider(day.toMSecsSinceEpoch());
                consider(rangeEnd(range, day).toMSecsSinceEpoch());
            }
        }
    }
    return next;
}

void SimTimePlan::follow(const NodeID& id, const PropertyMap& stored)
{
    Clock* clock = Clock::instance();
    const qint64 wallNow = clock->wallMs();
    const qint64 due = followsPlan(stored) ? nextChange(stored, wallNow) : 0;
    auto found = m_waits.find(id);
    if (found != m_waits.end()) {
        // An unchanged wait is left running. The clock is compared by address only and never used
        // through the stored pointer, since it may no longer exist.
        if (found->due == due && found->context && found->clock == clock)
            return;
        delete found->context.data();
        m_waits.erase(found);
    }
    if (due == 0)
        return;
    QObject* context = new QObject(this);
    m_waits.insert(id, Wait{ due, context, clock });
    // The delay is positive, because nextChange() returns only moments after wallNow or the 0
    // handled above.
    clock->callAfter(due - wallNow, context, [this, id, context] {
        const auto waiting = m_waits.find(id);
        // Only this call's own entry is removed, and before the recorder is told, so that a
        // follow() made from there finds no stale wait.
        if (waiting != m_waits.end() && waiting->context == context)
            m_waits.erase(waiting);
        // Deferred because the clock may still be using the context while it makes this call.
        context->deleteLater();
        TQ_LOG(1) << L"SimTimePlan - " << id << L": the plan changes, recording planned again";
        SimRecorder::instance()->configurationChanged(id);
    });
}

void SimTimePlan::resetAll()
{
    for (const Wait& wait : qAsConst(m_waits))
        delete wait.context.data();
    m_waits.clear();
}

} // namespace sim
} // namespace tq
