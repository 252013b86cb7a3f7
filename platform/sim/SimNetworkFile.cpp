/*
 * Turns the text of a simulation file into camera records, or into one error with the file, the
 * problem and, where there is one, the line. read() checks the file and its size and passes the
 * bytes to parse(), which checks the decoding and drives a Reader in two passes: split() cuts the
 * text into sections of plain string values, then build() turns a section into a validated camera.
 * Work stops at the first error, which the Reader keeps. The caller's list is written after the
 * last section has been built, so a refused file leaves it untouched.
 */
#include "sim/SimNetworkFile.h"

#include "sim/SimDoorStationData.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTextCodec>

#include <functional>

namespace tq {
namespace sim {

namespace {

// Holds a value with its quotes already removed. The line travels with it because build() no
// longer sees the text but must still point at the place of an error.
struct Entry
{
    QString value;
    int line = 0;
};

// One camera as text, with only its id and key names checked. The hash does not keep the order of
// the file, so build() follows an order of its own.
struct Section
{
    QString id;
    int line = 0;
    QHash<QString, Entry> entries; // key in lower case
};

// Written in lower case because split() lowers a key before the lookup. A new key needs an entry
// here and handling in build(): without the first it is refused as unknown, without the second it
// is accepted and has no effect.
const char* const kKnownKeys[] = { "name",     "model",        "kind",           "capabilities", "firmware",
                                   "address",  "port",         "ssl",            "secondaddress", "secondport",
                                   "factoryaddress", "state",  "control",        "bandwidth",    "owner",
                                   "user",     "password",     "framesize",      "lenses",       "mounting",
                                   "doorstation", "delay",       "recordminutes",  "recording",    "cardfails",
                                   "events",   "clockoffset", "noise",        "modulesearch" };

bool isKnownKey(const QString& key)
{
    for (const char* known : kKnownKeys) {
        if (key == QLatin1String(known))
            return true;
    }
    return false;
}

// Strips the quotes of a quoted value ("a \"b\" c"); false when they do not
// close or an escape is unknown.
bool unquote(const QString& raw, QString* value, QString* problem)
{
    // Quotes are optional. Text that does not begin with one is taken as it stands, with
    // backslashes and inner quotes as ordinary characters.
    if (!raw.startsWith(QLatin1Char('"'))) {
        *value = raw;
        return true;
    }
    QString out;
    bool closed = false;
    for (int i = 1; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == QLatin1Char('\\')) {
            // The size test comes first so that a backslash at the very end is refused instead of
            // read past.
            if (i + 1 >= raw.size() || (raw.at(i + 1) != QLatin1Char('"') && raw.at(i + 1) != QLatin1Char('\\'))) {
                *problem = QStringLiteral("unknown escape in quoted value (use \\\" or \\\\)");
                return false;
            }
            // Stepping over the escaped character keeps the loop from taking an escaped quote for
            // the closing one.
            out.append(raw.at(++i));
        } else if (c == QLatin1Char('"')) {
            // The caller has trimmed the text, so blanks after the quote do no harm, but a remark
            // behind a quoted value is refused here.
            if (i != raw.size() - 1) {
                *problem = QStringLiteral("text after the closing quote");
                return false;
            }
            closed = true;
        } else {
            out.append(c);
        }
    }
    if (!closed) {
        *problem = QStringLiteral("quoted value without closing quote");
        return false;
    }
    *value = out;
    return true;
}

// The return value says whether the text was understood, not what it means; other text leaves
// *value as it was.
bool readBool(const QString& text, bool* value)
{
    const QString t = text.toLower();
    if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("on") || t == QLatin1String("1")) {
        *value = true;
        return true;
    }
    if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("off") || t == QLatin1String("0")) {
        *value = false;
        return true;
    }
    return false;
}

// Both limits are allowed values. *value is written on success only, so callers can pass a field
// of the record directly. Empty text and numbers too large for an int fail in toInt().
bool readInt(const QString& text, int minimum, int maximum, int* value)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok || number < minimum || number > maximum)
        return false;
    *value = number;
    return true;
}

// Empty items are dropped: "wall, ,floor," gives wall and floor, and an empty text gives an empty
// list instead of one empty item.
QStringList readList(const QString& text)
{
    QStringList items;
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty())
            items.append(trimmed);
    }
    return items;
}

// Carries the file name and the last error through both passes. Its methods answer with a bool,
// and the message waits in error().
class Reader
{
public:
    explicit Reader(const QString& fileName) : m_fileName(fileName) {}

    // Returns false in every case, so that a check can end in "return fail(...)". A line of 0 or
    // less leaves the number out of the message.
    bool fail(int line, const QString& problem)
    {
        m_error = line > 0 ? QStringLiteral("%1:%2: %3").arg(m_fileName).arg(line).arg(problem)
                           : QStringLiteral("%1: %2").arg(m_fileName, problem);
        return false;
    }

    QString error() const { return m_error; }

    // The first pass. The last section in the list is the current one and takes the keys that
    // follow it. After a failure the list may hold the sections read so far, so it is of use only
    // when this returns true.
    bool split(const QString& text, QList<Section>* sections)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        QSet<QString> ids;
        for (int i = 0; i < lines.size(); ++i) {
            const int number = i + 1;
            QString line = lines.at(i);
            // Splitting at the newline leaves the carriage return of a Windows line end. It goes
            // before the length check so that it does not count.
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            // Measured before trimming, so blanks at both ends and the text of remarks count
            // towards the limit.
            if (line.size() > SimNetworkFile::kMaxLineLength)
                return fail(number, QStringLiteral("line longer than %1 characters").arg(SimNetworkFile::kMaxLineLength));
            line = line.trimmed();
            // A remark needs a line of its own; "#" or ";" behind an unquoted value becomes part
            // of that value.
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
                continue;
            if (line.startsWith(QLatin1Char('['))) {
                if (!line.endsWith(QLatin1Char(']')))
                    return fail(number, QStringLiteral("section header without closing \"]\""));
                // Drops both brackets: "[cam-1]" has 7 characters, and the 5 from position 1 are
                // the id.
                const QString id = line.mid(1, line.size() - 2).trimmed();
                if (!SimCamera::isValidId(id))
                    return fail(number, QStringLiteral("camera id \"%1\": use 1 to 64 letters, digits, \".\", \"_\" or \"-\"")
                                            .arg(id));
                // The comparison is exact, so two ids that differ only in case are two cameras.
                if (ids.contains(id))
                    return fail(number, QStringLiteral("camera id \"%1\" is used twice").arg(id));
                // Checked before the append: exactly kMaxCameras sections pass, and the next
                // header is refused.
                if (sections->size() >= SimNetworkFile::kMaxCameras)
                    return fail(number, QStringLiteral("more than %1 cameras").arg(SimNetworkFile::kMaxCameras));
                ids.insert(id);
                Section section;
                section.id = id;
                section.line = number;
                sections->append(section);
                continue;
            }
            // The first equals sign divides the line, so the value may contain more of them:
            // "owner = a=b" gives a=b.
            const int equals = line.indexOf(QLatin1Char('='));
            if (equals < 0)
                return fail(number, QStringLiteral("expected \"key = value\" or \"[camera id]\""));
            const QString key = line.left(equals).trimmed().toLower();
            // This check must come before last() below, which needs a list that is not empty.
            if (sections->isEmpty())
                return fail(number, QStringLiteral("\"%1\" before the first camera section").arg(key));
            if (!isKnownKey(key))
                return fail(number, QStringLiteral("unknown key \"%1\"").arg(key));
            Section& section = sections->last();
            // Refused rather than overwritten, so no earlier value is lost without notice. The key
            // is in lower case by now, so "Port" and "port" clash.
            if (section.entries.contains(key))
                return fail(number, QStringLiteral("key \"%1\" given twice (first in line %2)")
                                        .arg(key)
                                        .arg(section.entries.value(key).line));
            QString value;
            QString problem;
            if (!unquote(line.mid(equals + 1).trimmed(), &value, &problem))
                return fail(number, problem);
            section.entries.insert(key, Entry{ value, number });
        }
        return true;
    }

    // The second pass. Required keys come first, then kind and name, then the table of the other
    // keys, then the record as a whole. All of it goes into a local record, so *camera changes on
    // success only, and a key left out keeps what the SimCamera constructor gave.
    bool build(const Section& section, SimCamera* camera)
    {
        const auto has = [&section](const char* key) { return section.entries.contains(QLatin1String(key)); };
        const auto entry = [&section](const char* key) { return section.entries.value(QLatin1String(key)); };
        // A missing key has no line, so the section header is named instead. Only presence is
        // tested here: a key with an empty value passes this loop.
        for (const char* required : { "name", "kind", "firmware", "address", "password" }) {
            if (!has(required))
                return fail(section.line, QStringLiteral("camera \"%1\" has no \"%2\"").arg(section.id, QLatin1String(required)));
        }

        // Kind and name are read ahead of the table because the constructor needs both.
        SimCamera::EKind kind = SimCamera::eSingleLens;
        if (!SimCamera::kindFromName(entry("kind").value, &kind))
            return fail(entry("kind").line,
                        QStringLiteral("kind \"%1\": use single, hemispheric, panorama, doorstation or concierge")
                            .arg(entry("kind").value));
        if (!SimCamera::isValidName(entry("name").value))
            return fail(entry("name").line, QStringLiteral("name: 1 to 64 characters without control characters"));
        SimCamera result(section.id, entry("name").value, kind);

        // Each remaining key, checked at its own line.
        using Apply = std::function<bool(const Entry&, QString*)>;
        // The checks run in the order of this table, not of the file, and some rely on it:
        // "lenses" sizes the mounting list before "mounting" replaces it, and "capabilities" comes
        // before "doorstation" and "events", which ask for the door station capability. The
        // lambdas refer to the local record, so the table must not outlive this call.
        const QList<QPair<const char*, Apply>> fields = {
            { "model", [&](const Entry& e, QString* p) {
                 if (!SimCamera::isValidName(e.value)) {
                     *p = QStringLiteral("model: 1 to 64 characters without control characters");
                     return false;
                 }
                 result.model = e.value;
                 return true;
             } },
            { "lenses", [&](const Entry& e, QString* p) {
                 if (!readInt(e.value, 1, 2, &result.lensCount)) {
                     *p = QStringLiteral("lenses \"%1\": must be 1 or 2").arg(e.value);
                     return false;
                 }
                 // The mounting list keeps one slot per lens. When a second slot has no mounting
                 // it takes the first one's, so both lenses are mounted alike unless "mounting"
                 // says otherwise.
                 result.mounting.resize(result.lensCount);
                 if (result.lensCount == 2 && result.mounting.at(1) == SimCamera::eMountingNone)
                     result.mounting[1] = result.mounting.at(0);
                 return true;
             } },
            { "capabilities", [&](const Entry& e, QString* p) {
                 for (const QString& name : readList(e.value)) {
                     SimCamera::ECapability capability;
                     if (!SimCamera::capabilityFromName(name, &capability)) {
                         *p = QStringLiteral("unknown capability \"%1\"").arg(name);
                         return false;
                     }
                     // Capabilities are only switched on here, so the list cannot take away one
                     // the record already has.
                     result.setCapability(capability, true);
                 }
                 return true;
             } },
            { "firmware", [&](const Entry& e, QString* p) {
                 result.firmware = VersionNumber::fromString(e.value);
                 if (!result.firmware.isValid() || e.value.isEmpty()) {
                     *p = QStringLiteral("firmware \"%1\": not a version like 4.1.4.20").arg(e.value);
                     return false;
                 }
                 return true;
             } },
            { "address", [&](const Entry& e, QString*) { result.address = e.value; return true; } },
            { "port", [&](const Entry& e, QString* p) {
                 // Read into an int because the field has 16 bits; the limits 1 to 65535 make sure
                 // that the cast loses nothing.
                 int port = 0;
                 if (!readInt(e.value, 1, 65535, &port)) {
                     *p = QStringLiteral("port \"%1\": must be 1 to 65535").arg(e.value);
                     return false;
                 }
                 result.port = quint16(port);
                 return true;
             } },
            { "ssl", [&](const Entry& e, QString* p) {
                 if (!readBool(e.value, &result.ssl)) {
                     *p = QStringLiteral("ssl \"%1\": use true or false").arg(e.value);
                     return false;
                 }
                 return true;
             } },
            { "secondaddress", [&](const Entry& e, QString*) { result.secondAddress = e.value; return true; } },
            { "secondport", [&](const Entry& e, QString* p) {
                 int port = 0;
                 if (!readInt(e.value, 1, 65535, &port)) {
                     *p = QStringLiteral("secondPort \"%1\": must be 1 to 65535").arg(e.value);
                     return false;
                 }
                 result.secondPort = quint16(port);
                 return true;
             } },
            { "factoryaddress", [&](const Entry& e, QString*) { result.factoryAddress = e.value; return true; } },
            { "state", [&](const Entry& e, QString* p) {
                 // 6 lies inside the range and is refused separately. It has reached the record by
                 // then, which does not matter because a failure drops the whole record.
                 if (!readInt(e.value, 0, 7, &result.nodeState) || result.nodeState == 6) {
                     *p = QStringLiteral("state \"%1\": must be 0 to 5 or 7").arg(e.value);
                     return false;
                 }
                 return true;
             } },
            { "control", [&](const Entry& e, QString* p) {
                 if (!readInt(e.value, 0, 2, &result.controlMode)) {
                     *p = QStringLiteral("control \"%1\": must be 0 (full), 1 (image) or 2 (viewer)").arg(e.value);
                     return false;
                 }
                 return true;
             } },
            { "bandwidth", [&](const Entry& e, QString* p) {
                 if (!readInt(e.value, -1, 3, &result.bandwidth)) {
                     *p = QStringLiteral("bandwidth \"%1\": must be -1 to 3").arg(e.value);
                     return false;
                 }
                 return true;
             } },
            { "owner", [&](const Entry& e, QString*) { result.owner = e.value; return true; } },
            { "user", [&](const Entry& e, QString*) { result.user = e.value; return true; } },
            { "password", [&](const Entry& e, QString*) { result.password = e.value; return true; } },
            { "framesize", [&](const Entry& e, QString* p) {
                 // Lower case first, so that "1280X960" passes too. "1280x960x2" has three parts
                 // and is refused.
                 const QStringList parts = e.value.toLower().split(QLatin1Char('x'));
                 int width = 0;
                 int height = 0;
                 if (parts.size() != 2 || !readInt(parts.at(0).trimmed(), 16, 16384, &width)
                     || !readInt(parts.at(1).trimmed(), 16, 16384, &height)) {
                     *p = QStringLiteral("frameSize \"%1\": use WIDTHxHEIGHT, 16 to 16384 each").arg(e.value);
                     return false;
                 }
                 result.frameSize = QSize(width, height);
                 return true;
             } },
            { "mounting", [&](const Entry& e, QString* p) {
                 QVector<int> values;
                 for (const QString& name : readList(e.value)) {
                     int value = 0;
                     if (!SimCamera::mountingFromName(name, &value)) {
                         *p = QStringLiteral("unknown mounting \"%1\" (use wall, ceiling, floor or none)").arg(name);
                         return false;
                     }
                     values.append(value);
                 }
                 // Replaces the whole list, including a second mounting that "lenses" filled in.
                 result.mounting = values;
                 return true;
             } },
            { "doorstation", [&](const Entry& e, QString* p) {
                 // Asks the finished set of capabilities, so it makes no difference where in the
                 // section the "capabilities" key stands.
                 if (!result.has(SimCamera::eCapDoorStation)) {
                     *p = QStringLiteral("doorstation: the camera is no door station");
                     return false;
                 }
                 if (!SimDoorStationData::check(e.value, p))
                     return false;
                 result.doorStation = e.value;
                 return true;
             } },
            { "delay", [&](const Entry& e, QString* p) {
                 if (!readInt(e.value, 0, SimCamera::kMaxAnswerDelay, &result.answerDelay)) {
                     *p = QStringLiteral("delay \"%1\": must be 0 to %2 ms").arg(e.value).arg(SimCamera::kMaxAnswerDelay);
                     return false;
                 }
                 return true;
             } },
            { "modulesearch", [&](const Entry& e, QString* p) {
                 if (!readInt(e.value, 0, SimCamera::kMaxModuleSearch, &result.moduleSearch)) {
                     *p = QStringLiteral("moduleSearch \"%1\": must be 0 to %2 ms")
                              .arg(e.value)
                              .arg(SimCamera::kMaxModuleSearch);
                     return false;
                 }
                 return true;
             } },
            { "recordminutes", [&](const Entry& e, QString* p) {
                 if (!readInt(e.value, 1, SimCamera::kMaxRecordMinutes, &result.recordMinutes)) {
                     *p = QStringLiteral("recordMinutes \"%1\": must be 1 to %2").arg(e.value).arg(SimCamera::kMaxRecordMinutes);
                     return false;
                 }
                 return true;
             } },
            { "recording", [&](const Entry& e, QString* p) {
                 if (!readBool(e.value, &result.recording)) {
                     *p = QStringLiteral("recording \"%1\": use true or false").arg(e.value);
                     return false;
                 }
                 return true;
             } },
            { "cardfails", [&](const Entry& e, QString* p) {
                 if (!readBool(e.value, &result.cardFails)) {
                     *p = QStringLiteral("cardFails \"%1\": use true or false").arg(e.value);
                     return false;
                 }
                 return true;
             } },
            { "clockoffset", [&](const Entry& e, QString* p) {
                 // The limit holds in both directions, since a clock can be behind as well as
                 // ahead.
                 if (!readInt(e.value, -SimCamera::kMaxClockOffsetSeconds, SimCamera::kMaxClockOffsetSeconds,
                              &result.clockOffset)) {
                     *p = QStringLiteral("clockOffset \"%1\": must be -%2 to %2 seconds")
                              .arg(e.value)
                              .arg(SimCamera::kMaxClockOffsetSeconds);
                     return false;
                 }
                 return true;
             } },
            { "noise", [&](const Entry& e, QString* p) {
                 if (!readInt(e.value, 0, SimEvent::kMaxNoiseLevel, &result.noiseLevel)) {
                     *p = QStringLiteral("noise \"%1\": must be 0 to %2 dB").arg(e.value).arg(SimEvent::kMaxNoiseLevel);
                     return false;
                 }
                 return true;
             } },
            { "events", [&](const Entry& e, QString* p) {
                 // parseScript() writes its own message. The loop after it adds the one check that
                 // needs the camera: a ring event asks for the door station capability.
                 if (!SimEvent::parseScript(e.value, &result.events, p))
                     return false;
                 for (const SimEvent& event : result.events) {
                     if (event.kind == SimEvent::eRing && !result.has(SimCamera::eCapDoorStation)) {
                         *p = QStringLiteral("events: only a door station rings");
                         return false;
                     }
                 }
                 return true;
             } },
        };
        // A key that is not in the section is skipped and its default stays. The first failing key
        // ends the build and is reported at its own line.
        for (const auto& field : fields) {
            if (!has(field.first))
                continue;
            QString problem;
            if (!field.second(entry(field.first), &problem))
                return fail(entry(field.first).line, problem);
        }

        QString problem;
        // Judges the keys together, along with the defaults of those not given.
        if (!result.validate(&problem)) {
            // Point at the line of the field when the problem names one.
            int line = section.line;
            // The first word of the problem, without colons and in lower case, is tried as a key:
            // a text beginning "secondPort:" leads to the line of secondport. If the word is no
            // key of this section, the header line stays.
            const QString field = problem.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(':')).toLower();
            if (section.entries.contains(field))
                line = section.entries.value(field).line;
            return fail(line, QStringLiteral("camera \"%1\": %2").arg(section.id, problem));
        }
        *camera = result;
        return true;
    }

private:
    QString m_fileName;
    QString m_error;
};

} // namespace

// Problems found here concern the file as a whole, so their messages have no line number.
bool SimNetworkFile::read(const QString& path, QList<SimCamera>* cameras, QString* error)
{
    const QString& name = path;
    QFile file(path);
    // Turns away a directory as well as a missing path, both with the same message.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("%1: cannot be read (no such file)").arg(name);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: cannot be read (%2)").arg(name, file.errorString());
        return false;
    }
    // Checked before reading, so that an oversized file is not loaded into memory first.
    if (file.size() > kMaxFileSize) {
        if (error)
            *error = QStringLiteral("%1: larger than %2 bytes").arg(name).arg(kMaxFileSize);
        return false;
    }
    // Asks for one byte more than allowed. A file that has grown since the size check then shows
    // up as too large instead of being cut off unnoticed.
    const QByteArray data = file.read(kMaxFileSize + 1);
    if (data.size() > kMaxFileSize) {
        if (error)
            *error = QStringLiteral("%1: larger than %2 bytes").arg(name).arg(kMaxFileSize);
        return false;
    }
    return parse(data, name, cameras, error);
}

// Works on bytes from any source, as the file name serves only for messages. Both output pointers
// may be null.
bool SimNetworkFile::parse(const QByteArray& data, const QString& fileName, QList<SimCamera>* cameras,
                           QString* error)
{
    Reader reader(fileName);
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    // Decoding replaces bad sequences without failing; the count in this state is what reveals
    // them.
    QTextCodec::ConverterState state;
    QString text = codec->toUnicode(data.constData(), data.size(), &state);
    if (state.invalidChars > 0) {
        // Name the first line that holds a byte sequence that is not UTF-8.
        int line = 1;
        // The count for the whole text does not say where the fault is, so each line is decoded
        // again with a fresh state. Cutting the bytes at newlines is sound because that byte does
        // not occur inside a longer UTF-8 sequence.
        const QList<QByteArray> lines = data.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            QTextCodec::ConverterState lineState;
            codec->toUnicode(lines.at(i).constData(), lines.at(i).size(), &lineState);
            if (lineState.invalidChars > 0) {
                line = i + 1;
                break;
            }
        }
        reader.fail(line, QStringLiteral("not UTF-8 text"));
        if (error)
            *error = reader.error();
        return false;
    }
    // A byte order mark left in place would hide a "[" or "#" at the start of the first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QList<Section> sections;
    QList<SimCamera> result;
    // One flag carries both passes: a failed split() skips the loop and a failed build() ends it,
    // and in both cases the reader holds the message.
    bool ok = reader.split(text, &sections);
    for (int i = 0; ok && i < sections.size(); ++i) {
        SimCamera camera;
        ok = reader.build(sections.at(i), &camera);
        if (ok)
            result.append(camera);
    }
    if (!ok) {
        if (error)
            *error = reader.error();
        return false;
    }
    // With a null list the call is a mere check of the text. Text without any section passes and
    // gives an empty list.
    if (cameras)
        *cameras = result;
    return true;
}

} // namespace sim
} // namespace tq
