/*
 * Turns the text of an event script into SimEvent values and maps event kinds to their names and
 * back. parseScript splits the text at commas and hands each entry to parseEntry, which removes a
 * trailing "every" clause, then reads the second, the kind and the optional third word. The kind
 * decides what the third word means: a reading's value, a ring's bell, or an error. The first
 * malformed entry ends the parse with a problem text.
 */
#include "sim/SimEvent.h"

#include <QStringList>

namespace tq {
namespace sim {

namespace {

// Indexed by the number of the EKind, so the order has to follow the enum; a kind added there
// needs its name at the same place here.
const char* const kKindNames[] = { "motion", "pir", "input", "alarm", "ring", "noise", "temperature", "illumination" };

// Reads a whole number from 0 to maximum and leaves the value untouched on failure. toInt would
// accept "+5", hence the separate test for the sign.
bool readBounded(const QString& text, int maximum, int* value)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok || number < 0 || number > maximum || text.startsWith(QLatin1Char('+')))
        return false;
    *value = number;
    return true;
}

// A whole number from minimum to maximum, a leading "-" allowed.
bool readSigned(const QString& text, int minimum, int maximum, int* value)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok || number < minimum || number > maximum || text.startsWith(QLatin1Char('+')))
        return false;
    *value = number;
    return true;
}

// The range of a reading of the kind, and what it is called in a problem.
void readingRange(SimEvent::EKind kind, int* minimum, int* maximum, QString* name)
{
    switch (kind) {
    case SimEvent::eNoise:
        *minimum = 0;
        *maximum = SimEvent::kMaxNoiseLevel;
        *name = QStringLiteral("the noise level (dB)");
        break;
    case SimEvent::eTemperature:
        *minimum = SimEvent::kMinTemperature;
        *maximum = SimEvent::kMaxTemperature;
        *name = QStringLiteral("the temperature (degrees Celsius)");
        break;
    // Callers ask only for kinds that isReading accepts, which leaves the illumination for this
    // branch. Another reading kind needs its own case, or it would get the percent range.
    default:
        *minimum = 0;
        *maximum = SimEvent::kMaxIllumination;
        *name = QStringLiteral("the illumination (percent)");
        break;
    }
}

// One entry: "<second> <kind>" or "<second> ring <bell>", either followed
// by "every <seconds>".
bool parseEntry(const QString& entry, SimEvent* event, QString* problem)
{
    QStringList words = entry.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString usage = QStringLiteral("event \"%1\": use \"<second> <kind>\" (kinds: motion, pir, input, alarm, "
                                         "ring <bell>, noise <dB>, temperature <degrees>, illumination <percent>), "
                                         "optionally followed by \"every <seconds>\"")
                              .arg(entry);
    event->every = 0;
    // The clause is cut off first so that the checks below see only the basic entry: "30 ring
    // every 120" sets every to 120 and leaves "30 ring". "12 every 5" leaves a single word and
    // fails the count below.
    if (words.size() >= 2 && words.at(words.size() - 2).compare(QLatin1String("every"), Qt::CaseInsensitive) == 0) {
        if (!readBounded(words.last(), SimEvent::kMaxSecond, &event->every) || event->every < 1) {
            *problem =
                QStringLiteral("event \"%1\": repeat every 1 to %2 seconds").arg(entry).arg(SimEvent::kMaxSecond);
            return false;
        }
        words = words.mid(0, words.size() - 2);
    }
    if (words.size() < 2 || words.size() > 3) {
        *problem = usage;
        return false;
    }
    if (!readBounded(words.at(0), SimEvent::kMaxSecond, &event->second)) {
        *problem = QStringLiteral("event \"%1\": the second must be 0 to %2").arg(entry).arg(SimEvent::kMaxSecond);
        return false;
    }
    if (!SimEvent::kindFromName(words.at(1), &event->kind)) {
        *problem = usage;
        return false;
    }
    event->bell = 0;
    event->value = 0;
    if (SimEvent::isReading(event->kind)) {
        int minimum = 0;
        int maximum = 0;
        QString name;
        readingRange(event->kind, &minimum, &maximum, &name);
        // A reading cannot do without its value, whereas a ring without a number means bell 0.
        if (words.size() != 3) {
            *problem = usage;
            return false;
        }
        if (!readSigned(words.at(2), minimum, maximum, &event->value)) {
            *problem = QStringLiteral("event \"%1\": %2 must be %3 to %4").arg(entry, name).arg(minimum).arg(maximum);
            return false;
        }
        return true;
    }
    if (words.size() == 3) {
        if (event->kind != SimEvent::eRing) {
            *problem = usage;
            return false;
        }
        if (!readBounded(words.at(2), SimEvent::kMaxBell, &event->bell)) {
            *problem = QStringLiteral("event \"%1\": the bell must be 0 to %2").arg(entry).arg(SimEvent::kMaxBell);
            return false;
        }
    }
    return true;
}

} // namespace

SimEvent::SimEvent(EKind kind, int second, int bell, int every)
    : kind(kind)
    , second(second)
    , bell(bell)
    , every(every)
{
}

SimEvent SimEvent::reading(EKind kind, int value)
{
    SimEvent event(kind);
    event.value = value;
    return event;
}

bool SimEvent::isReading(EKind kind)
{
    return kind == eNoise || kind == eTemperature || kind == eIllumination;
}

bool SimEvent::operator==(const SimEvent& other) const
{
    return kind == other.kind && second == other.second && bell == other.bell && every == other.every
        && value == other.value;
}

QString SimEvent::kindName(EKind kind)
{
    // The kind must be one of the declared ones, as the table is read without a range check.
    return QLatin1String(kKindNames[int(kind)]);
}

bool SimEvent::kindFromName(const QString& name, EKind* kind)
{
    for (int i = 0; i < int(sizeof(kKindNames) / sizeof(kKindNames[0])); ++i) {
        if (name.compare(QLatin1String(kKindNames[i]), Qt::CaseInsensitive) == 0) {
            *kind = EKind(i);
            return true;
        }
    }
    return false;
}

bool SimEvent::parseScript(const QString& text, QVector<SimEvent>* events, QString* problem)
{
    // Entries are gathered in a local list, so the caller's list stays as it was when one of them
    // fails.
    QVector<SimEvent> result;
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QString entry = item.trimmed();
        // Empty entries are skipped and not counted: a trailing comma does no harm, and an empty
        // text gives an empty list.
        if (entry.isEmpty())
            continue;
        // Tested before the entry is parsed, so a camera may have exactly 100 events and the next
        // non-empty entry is refused.
        if (result.size() >= kMaxPerCamera) {
            *problem = QStringLiteral("more than %1 events").arg(kMaxPerCamera);
            return false;
        }
        SimEvent event;
        if (!parseEntry(entry, &event, problem))
            return false;
        result.append(event);
    }
    *events = result;
    return true;
}

} // namespace sim
} // namespace tq
