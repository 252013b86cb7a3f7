/*
 * Converts property maps to JSON and back, either whole or as the difference from a base map. Both
 * directions walk the same levels: map, container per id, property per context, then a value whose
 * JSON form depends on the property's class. Configuration sets and profiles contain property maps
 * themselves, so writing and reading recurse through them. The map readers build into a local map
 * and assign it only at the end, so a failed read leaves the caller's map as it was. Passwords are
 * sealed on request, and a counter shared by the whole process records those that were read
 * unsealed.
 */
#include "sim/SimPropertyJson.h"

#include "basis/SecretStore.h"
#include "deviceproperties/DoorStationProperties.h"
#include "deviceproperties/Properties.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QTime>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>

namespace tq {
namespace sim {

namespace {

// What a camera holds at most, so that a state file cannot make its reader
// spend more than a moment: properties of a map and contexts of one, time
// tables and their ranges, configuration sets, profiles, options and the
// attributes of a window. Far above what the cameras have (a few hundred
// properties, a week plan of some dozen ranges).
constexpr int kMaxProperties = 4096;
// These limits are inclusive: a list of exactly this many entries is still read, one more makes
// the read fail.
constexpr int kMaxContexts = 64;
constexpr int kMaxTimeTables = 64;
constexpr int kMaxRanges = 256;
constexpr int kMaxConfigSets = 64;
constexpr int kMaxProfiles = 64;
// readStrings and readInts apply this to every list they read, so it also bounds selected indexes
// and coordinates. Window attributes pass it first and are then held to kMaxAttributes.
constexpr int kMaxOptions = 1024;
constexpr int kMaxAttributes = 64;

// Atomic so that reads on several threads can count at once. It only grows and is not reset
// between reads.
std::atomic<int> s_secretsReadInClear{ 0 };

// The property values that are passwords: sealed with the user's key as the
// camera login is (tq::SecretStore), never written in the clear.
bool isSecret(PropertyID id)
{
    static const quint32 kSecrets[] = {
        0x3009004, // mail password
        0x3007003, // file server password
        DoorStationProperties::kSipPassword,
    };
    return std::find(std::begin(kSecrets), std::end(kSecrets), id.value()) != std::end(kSecrets);
}

// A whole number within [min, max] in *value. The range first: a double
// converted to an integer beyond its range (or NaN) is undefined.
bool wholeNumber(const QJsonValue& json, double min, double max, qint64* value)
{
    const double number = json.toDouble();
    if (!json.isDouble() || !(number >= min && number <= max) || number != std::floor(number))
        return false;
    *value = qint64(number);
    return true;
}

// The largest magnitude every double below it holds exactly as an integer.
constexpr double kExactIntegers = 9007199254740992.0; // 2^53

// "HH:mm:ss", written by hand as timeOf reads it: Qt's formatter reads its
// format text at every call, tens of thousands of times for a large plan.
QString timeText(const QTime& time)
{
    // The empty text is not eight characters long, so timeOf turns it back into an invalid time.
    if (!time.isValid())
        return QString();
    const int fields[] = { time.hour(), time.minute(), time.second() };
    // Field i takes positions i * 3 and i * 3 + 1, with colons at 2 and 5. For 08:05:30 the
    // minutes, i = 1, put '0' at 3 and '5' at 4. There is no terminating null, so the length is
    // passed to QString below.
    QChar text[8];
    for (int i = 0; i < 3; ++i) {
        text[i * 3] = QLatin1Char(char('0' + fields[i] / 10));
        text[i * 3 + 1] = QLatin1Char(char('0' + fields[i] % 10));
        if (i < 2)
            text[i * 3 + 2] = QLatin1Char(':');
    }
    return QString(text, 8);
}

// Two digits of a time's field, at most max; -1 for anything else.
int twoDigits(const QChar* text, int max)
{
    // Any character that is not an ASCII digit ends up outside 0 to 9: ':' gives 10 and a space
    // gives -16. With a maximum of 23, "23" gives 23 and "24" gives -1.
    const int tens = text[0].unicode() - '0';
    const int ones = text[1].unicode() - '0';
    if (tens < 0 || tens > 9 || ones < 0 || ones > 9)
        return -1;
    const int value = tens * 10 + ones;
    return value <= max ? value : -1;
}

// The time of "HH:mm:ss", as the writer gives it, read by hand: Qt's
// date-time parser reads the local time zone at every call, which a file
// of many time tables pays tens of thousands of times at the start. Only
// the exact form is taken (an invalid time for anything else).
QTime timeAt(const QChar* text)
{
    // The caller guarantees eight readable characters from text on, as nothing here checks a
    // length. timeOf tests for exactly eight, and readRangeText for its whole fixed part, before
    // calling.
    if (text[2] != QLatin1Char(':') || text[5] != QLatin1Char(':'))
        return QTime();
    const int hours = twoDigits(text, 23);
    const int minutes = twoDigits(text + 3, 59);
    const int seconds = twoDigits(text + 6, 59);
    if (hours < 0 || minutes < 0 || seconds < 0)
        return QTime();
    return QTime(hours, minutes, seconds);
}

QTime timeOf(const QJsonValue& json)
{
    // A value that is no string gives an empty text here and so an invalid time, which the callers
    // refuse.
    const QString text = json.toString();
    return text.size() == 8 ? timeAt(text.constData()) : QTime();
}

// A range of a time table as one text, "<start> <end> <flag><days> <name>"
// ("08:00:00 17:30:00 112345 Office": switched on, Monday to Friday): one
// value of the state file where its object took eight and more, so that a
// camera's largest plans, its backups of them and a later change fit the
// file's count of values. The name is the rest of the text, as it is.
// Empty for a range whose times are not valid (written as an object, which
// the reader refuses, as before).
QString rangeText(const TimeTableRange& range)
{
    if (!range.startTime().isValid() || !range.endTime().isValid())
        return QString();
    QString text = timeText(range.startTime());
    text += QLatin1Char(' ');
    text += timeText(range.endTime());
    text += QLatin1Char(' ');
    text += QLatin1Char(range.flag() ? '1' : '0');
    // Each day is a single digit, so the days need no separator, and the space after the last one
    // marks where the name begins.
    for (Qt::DayOfWeek day : range.days())
        text += QLatin1Char(char('0' + int(day)));
    text += QLatin1Char(' ');
    text += range.name();
    return text;
}

// The range of rangeText's form; false for anything else (at most seven
// days, each TimeTableRange::kSunday to Qt::Sunday).
bool readRangeText(const QString& text, TimeTableRange* range)
{
    // The days start after two times of 8 characters, two spaces and the flag: 8 + 1 + 8 + 1 + 1 =
    // 19. Demanding at least 20 characters first keeps the fixed positions 8, 17 and 18, and both
    // calls of timeAt, inside the text.
    const int kDays = 19;
    if (text.size() < kDays + 1 || text.at(8) != QLatin1Char(' ') || text.at(17) != QLatin1Char(' ')
        || (text.at(18) != QLatin1Char('0') && text.at(18) != QLatin1Char('1')))
        return false;
    const QTime start = timeAt(text.constData());
    const QTime end = timeAt(text.constData() + 9);
    if (!start.isValid() || !end.isValid())
        return false;
    QList<Qt::DayOfWeek> days;
    int at = kDays;
    // In "08:00:00 17:30:00 112345 Office" the flag is at 18, the days 12345 are at 19 to 23, and
    // the loop stops at the space at 24. It stops at the first space, so a name may contain spaces
    // and digits of its own. A range without days stops at once, at 19.
    for (; at < text.size() && text.at(at) != QLatin1Char(' '); ++at) {
        const int number = text.at(at).unicode() - '0';
        // The count is tested before appending, so an eighth day is refused instead of stored.
        if (days.size() == 7 || number < TimeTableRange::kSunday || number > Qt::Sunday)
            return false;
        days.append(Qt::DayOfWeek(number));
    }
    // The space before the name is required even when the name is empty, since rangeText writes it
    // in either case. A text that ends within its days was cut short and is refused.
    if (at == text.size())
        return false;
    *range = TimeTableRange(text.mid(at + 1), text.at(18) == QLatin1Char('1'), days, qMakePair(start, end));
    return true;
}

QJsonArray stringArray(const QVector<QString>& values)
{
    QJsonArray array;
    for (const QString& value : values)
        array.append(value);
    return array;
}

QJsonArray intArray(const QVector<int>& values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

// On failure *values may already hold the entries before the bad one, so callers use it only after
// true. The size is tested before anything is copied.
bool readStrings(const QJsonValue& json, QVector<QString>* values)
{
    if (!json.isArray() || json.toArray().size() > kMaxOptions)
        return false;
    values->clear();
    for (const QJsonValue& value : json.toArray()) {
        if (!value.isString())
            return false;
        values->append(value.toString());
    }
    return true;
}

// The counterpart of readStrings for numbers, with the same limit and the same partly filled list
// on failure. Callers that need a fixed number of entries, such as four coordinates, test the size
// themselves.
bool readInts(const QJsonValue& json, QVector<int>* values)
{
    if (!json.isArray() || json.toArray().size() > kMaxOptions)
        return false;
    values->clear();
    for (const QJsonValue& value : json.toArray()) {
        if (!value.isDouble())
            return false;
        values->append(value.toInt());
    }
    return true;
}

// Writes one object per table, with its ranges as compact texts wherever rangeText can express
// them. The entries array may therefore mix strings and objects, and readTimeTables decides for
// each entry which form it has.
QJsonValue timeTablesValue(const TimeTables& tables)
{
    QJsonArray array;
    for (const TimeTable& table : tables) {
        QJsonArray entries;
        for (const TimeTableRange& range : table.entries()) {
            const QString text = rangeText(range);
            if (!text.isEmpty()) {
                entries.append(text);
                continue;
            }
            QJsonArray days;
            for (Qt::DayOfWeek day : range.days())
                days.append(int(day));
            entries.append(QJsonObject{ { QStringLiteral("name"), range.name() },
                                        { QStringLiteral("flag"), range.flag() },
                                        { QStringLiteral("days"), days },
                                        { QStringLiteral("start"), timeText(range.startTime()) },
                                        { QStringLiteral("end"), timeText(range.endTime()) } });
        }
        array.append(QJsonObject{ { QStringLiteral("name"), table.name() },
                                  { QStringLiteral("active"), table.active() },
                                  { QStringLiteral("entries"), entries } });
    }
    return array;
}

// Fills the property's own value in place, so a bad entry can leave some tables behind. That
// partial value goes no further: readContainer drops the property when takeValue fails.
bool readTimeTables(const QJsonValue& json, TimeTables* tables)
{
    if (!json.isArray() || json.toArray().size() > kMaxTimeTables)
        return false;
    tables->clear();
    for (const QJsonValue& value : json.toArray()) {
        // A missing name or active gives an empty name or an inactive table, and missing entries
        // give a table without ranges. Only the ranges themselves are checked strictly.
        const QJsonObject object = value.toObject();
        TimeTable table(object.value(QLatin1String("name")).toString());
        if (object.value(QLatin1String("active")).toBool())
            table.activate();
        const QJsonArray entries = object.value(QLatin1String("entries")).toArray();
        // The limit is per table, so one property can hold up to 64 * 256 = 16384 ranges.
        if (entries.size() > kMaxRanges)
            return false;
        for (const QJsonValue& entry : entries) {
            // This version's one text, or an older version's object.
            if (entry.isString()) {
                TimeTableRange read;
                if (!readRangeText(entry.toString(), &read))
                    return false;
                table.addEntry(read);
                continue;
            }
            const QJsonObject range = entry.toObject();
            const QJsonArray dayNumbers = range.value(QLatin1String("days")).toArray();
            if (dayNumbers.size() > 7)
                return false;
            QList<Qt::DayOfWeek> days;
            for (const QJsonValue& day : dayNumbers) {
                // A range keeps Sunday as the cameras count it, 0.
                const int number = day.toInt();
                if (number < TimeTableRange::kSunday || number > Qt::Sunday)
                    return false;
                days.append(Qt::DayOfWeek(number));
            }
            const QTime start = timeOf(range.value(QLatin1String("start")));
            const QTime end = timeOf(range.value(QLatin1String("end")));
            if (!start.isValid() || !end.isValid())
                return false;
            table.addEntry(TimeTableRange(range.value(QLatin1String("name")).toString(),
                                          range.value(QLatin1String("flag")).toBool(), days, qMakePair(start, end)));
        }
        tables->append(table);
    }
    return true;
}

// Passes seal on to the nested map, so a password inside a configuration set is treated like one
// at the top level.
QJsonValue configSetsValue(const ConfigSets& sets, bool seal)
{
    QJsonArray array;
    for (const ConfigSet& set : sets) {
        QJsonObject object{ { QStringLiteral("name"), set.name() },
                            { QStringLiteral("displayName"), set.displayName() },
                            { QStringLiteral("timeTable"), set.timeTable() },
                            { QStringLiteral("properties"), SimPropertyJson::write(set.propertyMap(), seal) } };
        // The key is written only for a set that has an expiry; its absence is how readConfigSets
        // knows there is none. JSON numbers are doubles, hence the conversion.
        if (set.hasExpiry())
            object.insert(QStringLiteral("expiry"), double(set.expiry()));
        array.append(object);
    }
    return array;
}

// Returning false without a text in *problem is allowed: readContainer then names the property and
// context. A nested read may have given a more precise text, which is kept.
bool readConfigSets(const QJsonValue& json, ConfigSets* sets, QString* problem)
{
    if (!json.isArray() || json.toArray().size() > kMaxConfigSets)
        return false;
    sets->clear();
    for (const QJsonValue& value : json.toArray()) {
        const QJsonObject object = value.toObject();
        ConfigSet set(object.value(QLatin1String("name")).toString());
        set.setDisplayName(object.value(QLatin1String("displayName")).toString());
        set.setTimeTable(object.value(QLatin1String("timeTable")).toString());
        if (object.contains(QLatin1String("expiry"))) {
            qint64 expiry = 0;
            // Only whole numbers up to 2^53 in magnitude are taken, the range in which a double
            // still represents every integer exactly.
            if (!wholeNumber(object.value(QLatin1String("expiry")), -kExactIntegers, kExactIntegers, &expiry))
                return false;
            set.setExpiry(expiry);
        }
        if (!SimPropertyJson::read(object.value(QLatin1String("properties")).toObject(), &set.propertyMap(), problem))
            return false;
        sets->append(set);
    }
    return true;
}

// The profile's name and its own property map are all that is stored; the order of the array is
// the order in which readProfiles creates them again.
QJsonValue profilesValue(const Profiles& profiles, bool seal)
{
    QJsonArray array;
    for (int i = 0; i < profiles.count(); ++i) {
        const Profile* profile = profiles.at(i);
        array.append(QJsonObject{ { QStringLiteral("name"), profile->name() },
                                  { QStringLiteral("properties"), SimPropertyJson::write(profile->propertyMap(), seal) } });
    }
    return array;
}

// Starts from an empty Profiles and recreates each one by name, then reads into the map of the
// profile just made. A name for which createProfile gives null makes the whole value unreadable.
bool readProfiles(const QJsonValue& json, Profiles* profiles, QString* problem)
{
    if (!json.isArray() || json.toArray().size() > kMaxProfiles)
        return false;
    *profiles = Profiles();
    for (const QJsonValue& value : json.toArray()) {
        const QJsonObject object = value.toObject();
        Profile* profile = profiles->createProfile(object.value(QLatin1String("name")).toString());
        if (!profile)
            return false;
        const QJsonObject properties = object.value(QLatin1String("properties")).toObject();
        if (!SimPropertyJson::read(properties, &profile->propertyMap(), problem))
            return false;
    }
    return true;
}

// Window lists: each window as its polygon ("polygon": [[x, y], ...]) or
// its rectangle ("rect": [x1, y1, x2, y2]), its attributes and, for an
// exposure or video-motion window, its flag.
constexpr int kMaxWindows = 256;
// Applies to window polygons and to counting-line polylines alike.
constexpr int kMaxCorners = 256;

// The overload is chosen by the window's static type in the templates below. A class without an
// overload of its own falls back to this one and gives 0, and for 0 no "lens" key is written.
int lensOf(const BaseDefWindow&)
{
    return 0;
}
int lensOf(const VideoMotionAnalysisWindow& window)
{
    return int(window.lens());
}
int lensOf(const SubViewWindow& window)
{
    return window.cam;
}

// One template serves every window class; what differs between them is left to the lensOf
// overloads here and to setFlag and setLens when reading. The flag and the lens are written only
// when they are not false or 0, because the reader takes exactly these for a missing key.
template <typename Window>
QJsonValue windowsValue(const QList<Window>& windows)
{
    QJsonArray array;
    for (const Window& window : windows) {
        QJsonObject object;
        if (window.isPolygon()) {
            QJsonArray corners;
            for (const QPoint& point : window.getPolygon(false))
                corners.append(QJsonArray{ point.x(), point.y() });
            object.insert(QStringLiteral("polygon"), corners);
        } else {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            window.getCoords(&x1, &y1, &x2, &y2);
            object.insert(QStringLiteral("rect"), QJsonArray{ x1, y1, x2, y2 });
        }
        object.insert(QStringLiteral("attributes"), intArray(QVector<int>::fromList(window.attributes)));
        if (window.flag())
            object.insert(QStringLiteral("flag"), true);
        if (lensOf(window) != 0)
            object.insert(QStringLiteral("lens"), lensOf(window));
        array.append(object);
    }
    return array;
}

// Does nothing for classes without an overload of their own, so readWindows can call it for every
// window type. A flag in the JSON of such a window is ignored.
void setFlag(BaseDefWindow*, bool) {}
void setFlag(ExposureWindow* window, bool flag)
{
    window->setFlag(flag);
}
void setFlag(VideoMotionWindow* window, bool flag)
{
    window->setFlag(flag);
}
void setFlag(VideoMotionAnalysisWindow* window, bool flag)
{
    window->setFlag(flag);
}
// The same fallback as for setFlag: for a window class without a lens the number is dropped.
void setLens(BaseDefWindow*, int) {}
void setLens(SubViewWindow* window, int lens)
{
    window->cam = lens;
}
void setLens(VideoMotionAnalysisWindow* window, int lens)
{
    // Only 1 means the left eye. Every other number, and the 0 of a missing key, gives the right
    // eye.
    window->setLens(lens == 1 ? VideoMotionAnalysisWindow::eLeftEye : VideoMotionAnalysisWindow::eRightEye);
}

// A counting line: its segment ("line": [x1, y1, x2, y2]) or polyline
// ("polygon"), lens, id, direction, visibilities and names.
constexpr int kMaxLines = 256;

// Unlike windows, lines have all their fields written, including those with default values. Only
// the geometry varies: either "polygon" or "line", never both.
QJsonValue linesValue(const VideoMotionAnalysisLineList& lines)
{
    QJsonArray array;
    for (const VideoMotionAnalysisLine& line : lines) {
        QJsonObject object;
        if (line.isPolygon()) {
            QJsonArray points;
            for (const QPoint& point : line.getPolygon(false))
                points.append(QJsonArray{ point.x(), point.y() });
            object.insert(QStringLiteral("polygon"), points);
        } else {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            line.getCoords(&x1, &y1, &x2, &y2);
            object.insert(QStringLiteral("line"), QJsonArray{ x1, y1, x2, y2 });
        }
        object.insert(QStringLiteral("lens"), line.lens());
        object.insert(QStringLiteral("id"), line.id());
        object.insert(QStringLiteral("direction"), line.direction());
        object.insert(QStringLiteral("visibility"), QJsonArray{ line.leftVisibility(), line.rightVisibility() });
        object.insert(QStringLiteral("name"), line.name());
        object.insert(QStringLiteral("left"), line.leftName());
        object.insert(QStringLiteral("right"), line.rightName());
        array.append(object);
    }
    return array;
}

// Collects into a local list and replaces *lines only once every line has been read, so a bad
// entry leaves the old list in place.
bool readLines(const QJsonValue& json, VideoMotionAnalysisLineList* lines)
{
    if (!json.isArray() || json.toArray().size() > kMaxLines)
        return false;
    VideoMotionAnalysisLineList read;
    for (const QJsonValue& value : json.toArray()) {
        const QJsonObject object = value.toObject();
        QVector<int> visibility;
        // The visibility is the one plain field that must be there, as exactly two numbers, left
        // then right. The id and the direction fall back to NO_ID and -2, the names to empty
        // texts.
        if (!readInts(object.value(QLatin1String("visibility")), &visibility) || visibility.size() != 2)
            return false;
        // The four zeros are placeholder coordinates. The polygon or the segment read below sets
        // the real ones.
        VideoMotionAnalysisLine line(object.value(QLatin1String("lens")).toInt(), 0, 0, 0, 0,
                                     object.value(QLatin1String("id")).toInt(VideoMotionAnalysisLine::NO_ID),
                                     object.value(QLatin1String("direction")).toInt(-2), visibility.at(0),
                                     visibility.at(1), object.value(QLatin1String("name")).toString(),
                                     object.value(QLatin1String("left")).toString(),
                                     object.value(QLatin1String("right")).toString());
        if (object.contains(QLatin1String("polygon"))) {
            const QJsonArray points = object.value(QLatin1String("polygon")).toArray();
            if (points.size() > kMaxCorners)
                return false;
            QPolygon polygon;
            for (const QJsonValue& point : points) {
                const QJsonArray xy = point.toArray();
                if (xy.size() != 2 || !xy.at(0).isDouble() || !xy.at(1).isDouble())
                    return false;
                polygon.append(QPoint(xy.at(0).toInt(), xy.at(1).toInt()));
            }
            line.setPolygon(polygon);
        } else {
            QVector<int> coords;
            if (!readInts(object.value(QLatin1String("line")), &coords) || coords.size() != 4)
                return false;
            line.setCoords(coords.at(0), coords.at(1), coords.at(2), coords.at(3));
        }
        read.append(line);
    }
    *lines = read;
    return true;
}

// Clears and fills the list in place, so after a failure it holds only the windows before the bad
// one; callers use it only after true. When an entry has both "polygon" and "rect", the polygon is
// taken and the rectangle is not looked at.
template <typename Window>
bool readWindows(const QJsonValue& json, QList<Window>* windows)
{
    if (!json.isArray() || json.toArray().size() > kMaxWindows)
        return false;
    windows->clear();
    for (const QJsonValue& value : json.toArray()) {
        const QJsonObject object = value.toObject();
        Window window;
        if (object.contains(QLatin1String("polygon"))) {
            const QJsonArray corners = object.value(QLatin1String("polygon")).toArray();
            if (corners.size() > kMaxCorners)
                return false;
            QPolygon polygon;
            for (const QJsonValue& corner : corners) {
                const QJsonArray xy = corner.toArray();
                if (xy.size() != 2 || !xy.at(0).isDouble() || !xy.at(1).isDouble())
                    return false;
                polygon.append(QPoint(xy.at(0).toInt(), xy.at(1).toInt()));
            }
            window.setPolygon(polygon);
        } else {
            QVector<int> coords;
            // A window without a polygon must have exactly four numbers, so one with neither key
            // is refused: the missing value is no array.
            if (!readInts(object.value(QLatin1String("rect")), &coords) || coords.size() != 4)
                return false;
            window.setCoords(coords.at(0), coords.at(1), coords.at(2), coords.at(3));
        }
        QVector<int> attributes;
        if (!readInts(object.value(QLatin1String("attributes")), &attributes) || attributes.size() > kMaxAttributes)
            return false;
        window.attributes = attributes.toList();
        setFlag(&window, object.value(QLatin1String("flag")).toBool());
        setLens(&window, object.value(QLatin1String("lens")).toInt());
        windows->append(window);
    }
    return true;
}

// Picks the JSON form by the property's actual class. Each branch has its counterpart in
// takeValue, so a new property class needs one in both places. A class without a branch is written
// as null and refused when read back.
QJsonValue valueOf(const Property& property, bool seal)
{
    if (const auto* p = dynamic_cast<const BoolProperty*>(&property))
        return p->value();
    if (const auto* p = dynamic_cast<const DoubleProperty*>(&property))
        return p->value();
    // QJsonValue has no constructor for long on every platform's terms, so the number goes through
    // double, exact up to 2^53. takeValue accepts no larger magnitude.
    if (const auto* p = dynamic_cast<const LongProperty*>(&property))
        return double(p->value());
    if (const auto* p = dynamic_cast<const StringProperty*>(&property)) {
        QString sealed;
        // Without seal even a password comes out as clear text. sameValue depends on this to
        // compare passwords by content.
        if (!seal || !isSecret(p->id()))
            return p->value();
        // A seal that cannot be made leaves an empty one, never the clear text.
        SecretStore::protect(p->value(), &sealed);
        return QJsonObject{ { QStringLiteral("sealed"), sealed } };
    }
    // The selection is kept as a position in the options, so the two belong together and are
    // always written as a pair.
    if (const auto* p = dynamic_cast<const LongOptionsProperty*>(&property))
        return QJsonObject{ { QStringLiteral("options"), intArray(p->value().options()) },
                            { QStringLiteral("selected"), p->value().selectedIndex() } };
    if (const auto* p = dynamic_cast<const StringOptionsProperty*>(&property))
        return QJsonObject{ { QStringLiteral("options"), stringArray(p->value().options()) },
                            { QStringLiteral("selected"), p->value().selectedIndex() } };
    if (const auto* p = dynamic_cast<const StringMultiOptionsProperty*>(&property))
        return QJsonObject{ { QStringLiteral("options"), stringArray(p->value().options()) },
                            { QStringLiteral("selected"), intArray(p->value().selectedIndexes()) } };
    if (const auto* p = dynamic_cast<const TimeTableProperty*>(&property))
        return timeTablesValue(p->value());
    if (const auto* p = dynamic_cast<const ConfigSetsProperty*>(&property))
        return configSetsValue(p->value(), seal);
    if (const auto* p = dynamic_cast<const ProfilesProperty*>(&property))
        return profilesValue(p->value(), seal);
    // Wrapped in a list of one, so that a single window has the same form as a window list.
    if (const auto* p = dynamic_cast<const WindowProperty*>(&property))
        return windowsValue(WindowList{ p->value() });
    if (const auto* p = dynamic_cast<const WindowListProperty*>(&property))
        return windowsValue(p->value());
    if (const auto* p = dynamic_cast<const ExposureWindowListProperty*>(&property))
        return windowsValue(p->value());
    if (const auto* p = dynamic_cast<const VideoMotionWindowListProperty*>(&property))
        return windowsValue(p->value());
    if (const auto* p = dynamic_cast<const VideoMotionAnalysisWindowListProperty*>(&property))
        return windowsValue(p->value());
    if (const auto* p = dynamic_cast<const VideoMotionAnalysisLineListProperty*>(&property))
        return linesValue(p->value());
    if (const auto* p = dynamic_cast<const SubViewSetProperty*>(&property))
        return windowsValue(p->value().windows);
    return QJsonValue();
}

// Serves both numeric and text options by taking the element type from what options() returns. The
// choice has to be made at compile time, since values fits only one of the two readers. The list
// is set before the index, because the index refers to it.
template <typename Options>
bool readOptions(const QJsonValue& json, Options* options)
{
    const QJsonObject object = json.toObject();
    QVector<typename std::decay<decltype(options->options().at(0))>::type> values;
    bool ok = false;
    if constexpr (std::is_same<decltype(values), QVector<int>>::value)
        ok = readInts(object.value(QLatin1String("options")), &values);
    else
        ok = readStrings(object.value(QLatin1String("options")), &values);
    if (!ok || !object.value(QLatin1String("selected")).isDouble())
        return false;
    options->setOptions(values);
    options->setSelectedIndex(object.value(QLatin1String("selected")).toInt());
    return true;
}

// Puts the value into the property, which has the class its id names.
bool takeValue(const QJsonValue& json, Property* property, QString* problem)
{
    if (auto* p = dynamic_cast<BoolProperty*>(property)) {
        if (!json.isBool())
            return false;
        p->setValue(json.toBool());
        return true;
    }
    if (auto* p = dynamic_cast<DoubleProperty*>(property)) {
        if (!json.isDouble())
            return false;
        p->setValue(json.toDouble());
        return true;
    }
    if (auto* p = dynamic_cast<LongProperty*>(property)) {
        qint64 value = 0;
        // long has 32 bits on Windows and 64 on most other 64-bit systems. The bound is therefore
        // 2147483647 in the first case and 2^53 in the second, and the conversion below always
        // fits.
        const double bound = std::min(kExactIntegers, double(std::numeric_limits<long>::max()));
        if (!wholeNumber(json, -bound, bound, &value))
            return false;
        p->setValue(long(value));
        return true;
    }
    if (auto* p = dynamic_cast<StringProperty*>(property)) {
        // A password is sealed; one in the clear (a file of an older
        // version) is read and sealed at the next write.
        QString text = json.toString();
        const QJsonValue sealed = json.toObject().value(QLatin1String("sealed"));
        // Two forms pass: a plain string for any id, and an object with a "sealed" text for the
        // password ids alone, provided it can be unsealed. toObject gives an empty object for a
        // string, so the two cannot be confused. On the sealed path, unprotect puts the clear text
        // into text.
        if (!json.isString() && !(isSecret(p->id()) && sealed.isString() && SecretStore::unprotect(sealed.toString(), &text)))
            return false;
        // Counted as soon as the value is seen, even if a later property makes the whole read
        // fail.
        if (json.isString() && isSecret(p->id()))
            ++s_secretsReadInClear;
        p->setValue(text);
        return true;
    }
    if (auto* p = dynamic_cast<LongOptionsProperty*>(property))
        return readOptions(json, &p->value());
    if (auto* p = dynamic_cast<StringOptionsProperty*>(property))
        return readOptions(json, &p->value());
    if (auto* p = dynamic_cast<StringMultiOptionsProperty*>(property)) {
        const QJsonObject object = json.toObject();
        QVector<QString> options;
        QVector<int> selected;
        if (!readStrings(object.value(QLatin1String("options")), &options)
            || !readInts(object.value(QLatin1String("selected")), &selected))
            return false;
        // The options go in first, as the selected indexes refer to positions in the new list.
        p->value().setOptions(options);
        p->value().setSelectedIndexes(selected);
        return true;
    }
    if (auto* p = dynamic_cast<TimeTableProperty*>(property))
        return readTimeTables(json, &p->value());
    if (auto* p = dynamic_cast<ConfigSetsProperty*>(property))
        return readConfigSets(json, &p->value(), problem);
    if (auto* p = dynamic_cast<ProfilesProperty*>(property))
        return readProfiles(json, &p->value(), problem);
    if (auto* p = dynamic_cast<WindowProperty*>(property)) {
        // Stored as a list of one window.
        WindowList windows;
        if (!readWindows(json, &windows) || windows.size() != 1)
            return false;
        p->setValue(windows.first());
        return true;
    }
    if (auto* p = dynamic_cast<WindowListProperty*>(property))
        return readWindows(json, &p->value());
    if (auto* p = dynamic_cast<ExposureWindowListProperty*>(property))
        return readWindows(json, &p->value());
    if (auto* p = dynamic_cast<VideoMotionWindowListProperty*>(property))
        return readWindows(json, &p->value());
    if (auto* p = dynamic_cast<VideoMotionAnalysisWindowListProperty*>(property))
        return readWindows(json, &p->value());
    if (auto* p = dynamic_cast<VideoMotionAnalysisLineListProperty*>(property))
        return readLines(json, &p->value());
    if (auto* p = dynamic_cast<SubViewSetProperty*>(property))
        return readWindows(json, &p->value().windows);
    return false;
}

// Whether the two hold the same value as the file keeps it. Time tables,
// the large values, are compared as they are; the rest in their JSON form.
bool sameValue(const Property& a, const Property& b)
{
    // The switch is stored next to the value as "on", so turning a property on or off is a change
    // even when its value stays the same.
    if (a.isSwitchedOn() != b.isSwitchedOn())
        return false;
    const auto* tablesA = dynamic_cast<const TimeTableProperty*>(&a);
    const auto* tablesB = dynamic_cast<const TimeTableProperty*>(&b);
    if (tablesA && tablesB)
        return tablesA->value() == tablesB->value();
    return valueOf(a, false) == valueOf(b, false);
}

// Comparing the context lists first also ensures that both containers have a property for each
// context, which the dereferences below rely on.
bool sameContainer(const PropertyContainer& a, const PropertyContainer& b)
{
    const QList<int> contexts = a.contexts();
    if (contexts != b.contexts())
        return false;
    for (int context : contexts) {
        if (!sameValue(*a.property(context), *b.property(context)))
            return false;
    }
    return true;
}

// Gives one entry per context, keyed by its number as text, for example { "0": { "on": true,
// "value": 7 } }. readContainer expects this form.
QJsonObject containerJson(const PropertyContainer& container, bool seal)
{
    QJsonObject contexts;
    for (int context : container.contexts()) {
        const Property* property = container.property(context);
        contexts.insert(QString::number(context), QJsonObject{ { QStringLiteral("on"), property->isSwitchedOn() },
                                                               { QStringLiteral("value"), valueOf(*property, seal) } });
    }
    return contexts;
}

// A container of the id from its JSON; the values of the base (a factory
// container, or the camera's for a backup), where there is one, give what
// JSON does not hold (ranges).
bool readContainer(PropertyID id, const QJsonObject& json, const PropertyContainer* base,
                   std::unique_ptr<PropertyContainer>* read, QString* problem)
{
    if (json.size() > kMaxContexts) {
        if (problem)
            *problem = QStringLiteral("property %1 has more than %2 contexts").arg(id.toString()).arg(kMaxContexts);
        return false;
    }
    std::unique_ptr<PropertyContainer> container(new PropertyContainer(id));
    for (auto it = json.begin(); it != json.end(); ++it) {
        bool numeric = false;
        // A key that is no number gives context 0 with numeric false, and the entry is refused
        // below before it can be stored under 0.
        const int context = it.key().toInt(&numeric);
        const Property* model = base ? base->property(context) : nullptr;
        // A clone is used only when the base has a property of this id in the same context; it
        // brings along the ranges. Otherwise the id alone decides which class is created, and an
        // id for which there is no class gives null and is refused.
        std::unique_ptr<Property> property = model && model->id() == id ? model->clone() : Property::create(id);
        const QJsonObject entry = it.value().toObject();
        if (!numeric || !property || !takeValue(entry.value(QLatin1String("value")), property.get(), problem)) {
            // A text already there comes from a nested map and names the innermost cause, so it is
            // kept. This works only if the caller passes an empty *problem: an old text would be
            // taken for the cause of this failure.
            if (problem && problem->isEmpty())
                *problem = QStringLiteral("property %1, context %2 cannot be read").arg(id.toString(), it.key());
            return false;
        }
        // Without an "on" key the property counts as switched on.
        property->switchOn(entry.value(QLatin1String("on")).toBool(true));
        // Has to follow the setters above, so that a value just loaded does not carry the mark of
        // a change.
        property->clearChanged();
        // The container takes over the property. If it refuses, the half-built container is
        // dropped and *read stays untouched.
        if (!container->set(std::move(property), context)) {
            if (problem)
                *problem = QStringLiteral("property %1, context %2 cannot be stored").arg(id.toString(), it.key());
            return false;
        }
    }
    *read = std::move(container);
    return true;
}

// Exactly 4096 properties are still accepted. The text is set here, so callers only have to
// return.
bool tooMany(int properties, QString* problem)
{
    if (properties <= kMaxProperties)
        return false;
    if (problem)
        *problem = QStringLiteral("more than %1 properties").arg(kMaxProperties);
    return true;
}

bool readId(const QString& text, PropertyID* id)
{
    bool ok = false;
    // Base 0 lets the prefix decide: 0x marks a hexadecimal number, and digits without a leading 0
    // are decimal. On failure *id is set to 0, so it may be used only after true.
    const quint32 value = text.toUInt(&ok, 0);
    *id = PropertyID(value);
    return ok;
}

} // namespace

// Calls itself through valueOf for the maps inside configuration sets and profiles, with the same
// seal throughout.
QJsonObject SimPropertyJson::write(const PropertyMap& map, bool seal)
{
    QJsonObject json;
    for (PropertyID id : map.ids())
        json.insert(id.toString(), containerJson(*map.container(id), seal));
    return json;
}

// Has no base to clone from, so every property is created from its id alone. The same function
// reads the nested maps of configuration sets and profiles, each with its own limit on properties.
bool SimPropertyJson::read(const QJsonObject& json, PropertyMap* map, QString* problem)
{
    if (tooMany(json.size(), problem))
        return false;
    PropertyMap read;
    for (auto it = json.begin(); it != json.end(); ++it) {
        PropertyID id;
        std::unique_ptr<PropertyContainer> container;
        if (!readId(it.key(), &id) || !readContainer(id, it.value().toObject(), nullptr, &container, problem)) {
            // An id that cannot be parsed has left no text yet, while readContainer has already
            // given a more exact one.
            if (problem && problem->isEmpty())
                *problem = QStringLiteral("property \"%1\" cannot be read").arg(it.key());
            return false;
        }
        read.insert(id, std::move(container));
    }
    *map = read;
    return true;
}

// Stores whole containers: a change in one context writes all contexts of that id. If the base
// holds A and B, and the map a changed A and a new C, then "set" has A and C and "gone" has B.
// Passwords in the result are sealed.
QJsonObject SimPropertyJson::writeChanges(const PropertyMap& map, const PropertyMap& base)
{
    QJsonObject set;
    for (PropertyID id : map.ids()) {
        // Compared in the clear: a seal differs at every write.
        const PropertyContainer* before = base.container(id);
        if (!before || !sameContainer(*before, *map.container(id)))
            set.insert(id.toString(), containerJson(*map.container(id), true));
    }
    QJsonArray gone;
    for (PropertyID id : base.ids()) {
        if (!map.contains(id))
            gone.append(id.toString());
    }
    return QJsonObject{ { QStringLiteral("set"), set }, { QStringLiteral("gone"), gone } };
}

// Estimates how much writeChanges would write: 1 for each changed, new or removed property, plus 1
// for each time table range in the changed and new ones. A changed property with two tables of 3
// and 4 ranges weighs 1 + 7 = 8. A result equal to limit means that much or more.
int SimPropertyJson::changeWeight(const PropertyMap& map, const PropertyMap& base, int limit)
{
    // Wider than the result, so that a large container cannot overflow the sum before it is
    // compared with limit.
    qint64 weight = 0;
    const auto add = [&weight](const PropertyContainer& container) {
        ++weight;
        for (int context : container.contexts()) {
            if (const auto* tables = dynamic_cast<const TimeTableProperty*>(container.property(context))) {
                for (const TimeTable& table : tables->value())
                    weight += table.entries().size();
            }
        }
    };
    for (PropertyID id : map.ids()) {
        const PropertyContainer* before = base.container(id);
        if (!before || !sameContainer(*before, *map.container(id)))
            add(*map.container(id));
        // Tested after each property, so that two very different maps are not compared to the end
        // once the answer is known.
        if (weight >= limit)
            return limit;
    }
    // Removed properties need only their id in the file, so each weighs 1 whatever it held.
    for (PropertyID id : base.ids()) {
        if (!map.contains(id))
            ++weight;
        if (weight >= limit)
            return limit;
    }
    return int(weight);
}

// Undoes writeChanges: starts from a copy of the base, removes the ids in "gone" and then puts in
// the containers of "set". The base has to be the one the changes were written against, or the
// result is a different map. Missing keys read as empty, so an empty object gives the base itself.
bool SimPropertyJson::readChanges(const QJsonObject& json, const PropertyMap& base, PropertyMap* map,
                                  QString* problem)
{
    const QJsonArray gone = json.value(QLatin1String("gone")).toArray();
    const QJsonObject set = json.value(QLatin1String("set")).toObject();
    if (tooMany(gone.size(), problem) || tooMany(set.size(), problem))
        return false;
    PropertyMap read = base;
    for (const QJsonValue& value : gone) {
        PropertyID id;
        if (!readId(value.toString(), &id)) {
            if (problem)
                *problem = QStringLiteral("property \"%1\" cannot be read").arg(value.toString());
            return false;
        }
        // Removal comes before the insertions below, so an id listed in both ends up with the
        // value from "set".
        read.remove(id);
    }
    for (auto it = set.begin(); it != set.end(); ++it) {
        PropertyID id;
        std::unique_ptr<PropertyContainer> container;
        if (!readId(it.key(), &id)
            || !readContainer(id, it.value().toObject(), base.container(id), &container, problem)) {
            if (problem && problem->isEmpty())
                *problem = QStringLiteral("property \"%1\" cannot be read").arg(it.key());
            return false;
        }
        // Replaces the whole container of the id, so a context that only the base has does not
        // survive a change to another one.
        read.insert(id, std::move(container));
    }
    *map = read;
    return true;
}

// A running total for the process. To learn whether one particular read met clear passwords,
// compare the number before and after it.
int SimPropertyJson::secretsReadInClear()
{
    return s_secretsReadInClear;
}

} // namespace sim
} // namespace tq
