#include "commontools/ReportingSettings.h"

#include "LogQt.h"
#include "byteio/DiskWrites.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRecursiveMutex>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QMutexLocker>

#include <sys/stat.h>

namespace tq {

namespace {

// What stands at a file's place, as far as a write of it changes it: a new
// file (Qt replaces the file by renaming), new content or a new time.
struct Stamp
{
    bool exists = false;
    bool regular = false;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const Stamp& other) const
    {
        return exists == other.exists && regular == other.regular && inode == other.inode && size == other.size
            && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
    bool operator!=(const Stamp& other) const { return !(*this == other); }
};

Stamp stampOf(const QString& path)
{
    Stamp stamp;
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.regular = S_ISREG(status.st_mode);
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.changedNs = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    return stamp;
}

using Values = QMap<QString, QVariant>;

// What the program knows of one of its settings files: the file as it was
// last seen whole on disk, and what the settings held then.
struct Watch
{
    // A settings object on the file alone (no fallbacks), never changed
    // but to give back what Qt forgot, and never destroyed: it keeps what
    // Qt holds of the file, changes not written included, when the last
    // other object on it goes (Qt forgets them then), and it reads what
    // Qt holds without making Qt read the file again.
    QSettings* witness = nullptr;
    Stamp stamp;
    QByteArray bytes;
    Values values;
};

// Recursive: putting a file back reports the write, whose observer may
// read the settings.
QRecursiveMutex s_watchesMutex;

QHash<QString, Watch*>& watches()
{
    // Never destroyed: a settings object that still holds changes would
    // write them unseen at its destruction.
    static auto* all = new QHash<QString, Watch*>();
    return *all;
}

Values valuesOf(const QSettings& settings)
{
    Values values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value as the program set it and as it reads back from the file: Qt
// writes a number, a truth value or a one-item list as text, an empty list
// as no value.
bool sameValue(const QVariant& read, const QVariant& set)
{
    if (read == set)
        return true;
    const QStringList readList = read.toStringList();
    const QStringList setList = set.toStringList();
    if (readList == setList && (!readList.isEmpty() || (read.toString().isEmpty() && set.toString().isEmpty())))
        return true;
    return read.toString() == set.toString() && read.canConvert<QString>() && set.canConvert<QString>();
}

bool sameValues(const Values& read, const Values& set)
{
    if (read.size() != set.size())
        return false;
    for (auto it = set.constBegin(); it != set.constEnd(); ++it) {
        const auto found = read.constFind(it.key());
        if (found == read.constEnd() || !sameValue(*found, it.value()))
            return false;
    }
    return true;
}

// Whether the bytes are the whole file of what the program holds: read as
// Qt reads the file, from a copy in the user's own runtime folder (in
// memory, and the user's alone: the file holds secrets, sealed or hashed;
// a settings object on the file itself would share what the program
// holds). Where no copy can be made there, as far as the lines tell: a
// write cut short leaves the start of the file, with fewer key lines, or
// its last line not ended.
bool holdsWhole(const QByteArray& bytes, const Values& held)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QTemporaryFile copy(runtime + QStringLiteral("/orvane-settings-XXXXXX.ini"));
    if (!runtime.isEmpty() && copy.open() && copy.write(bytes) == bytes.size() && copy.flush()) {
        copy.close();
        return sameValues(valuesOf(QSettings(copy.fileName(), QSettings::IniFormat)), held);
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        return false;
    int keyLines = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.contains('=') && !text.startsWith('[') && !text.startsWith(';') && !text.startsWith('#'))
            ++keyLines;
    }
    return keyLines >= held.size();
}

// Gives the witness what the program held as changes not written over what
// the disk holds (base), so that the program holds what it held before the
// file let it down, whether or not Qt has read the file again; the next
// write of the file makes them.
void giveBack(QSettings& witness, const Values& held, const Values& base)
{
    for (auto it = base.constBegin(); it != base.constEnd(); ++it) {
        if (!held.contains(it.key()))
            witness.remove(it.key());
    }
    for (auto it = held.constBegin(); it != held.constEnd(); ++it) {
        if (!base.contains(it.key()) || base.value(it.key()) != it.value())
            witness.setValue(it.key(), it.value());
    }
    // Qt would write them on the next turn, unseen: the next write of any
    // settings object on the file makes them instead.
    QCoreApplication::removePostedEvents(&witness, QEvent::UpdateRequest);
}

// A write of the file was cut short: the file is put back as it was last
// seen whole (removed where there was none), and what the program held is
// held again as changes not written.
void putBack(Watch& watch, const QString& file, qint64 shortSize, const Values& held)
{
    QString error;
    const bool back = watch.stamp.regular ? FileUtils::writePrivately(file, watch.bytes, &error)
                                          : (QFile::remove(file) || !QFileInfo::exists(file));
    TQ_LOG(3) << L"tq::ReportingSettings - a write of " << file << L" was cut short (" << shortSize << L" bytes for "
              << held.size() << L" keys); "
              << (back ? QStringLiteral("its last whole version is back in place")
                       : QStringLiteral("its last whole version cannot be put back: ") + error);
    // Qt reads what is on disk now (unless its size and time look as those
    // of the file cut short); the values are then changes again.
    watch.witness->sync();
    giveBack(*watch.witness, held, watch.values);
    watch.stamp = stampOf(file);
}

} // namespace

ReportingSettings::~ReportingSettings()
{
    // QSettings writes what is left at its destruction, after this
    // destructor: written here instead so that the write is reported and
    // its outcome known. Without changes it only looks at the file.
    sync();
}

void ReportingSettings::sync()
{
    QSettings::sync();
    judgeFile();
}

QSettings::Status ReportingSettings::status() const
{
    return m_unsaved ? AccessError : QSettings::status();
}

bool ReportingSettings::event(QEvent* event)
{
    const bool handled = QSettings::event(event);
    // The deferred write of changes made on an earlier turn.
    if (event->type() == QEvent::UpdateRequest)
        judgeFile();
    return handled;
}

void ReportingSettings::judgeFile()
{
    // Every settings object writes the changes any object on the file left
    // before it does anything else; Qt has just done so, or found nothing
    // to write.
    const QString file = fileName();
    if (file.isEmpty())
        return;
    QMutexLocker lock(&s_watchesMutex);
    const Stamp stamp = stampOf(file);
    auto found = watches().find(file);
    if (found == watches().end()) {
        auto* first = new Watch;
        first->witness = new QSettings(file, format());
        first->stamp = stamp;
        if (stamp.regular) {
            first->bytes = contentOf(file);
            first->values = valuesOf(*first->witness);
        }
        watches().insert(file, first);
        return;
    }
    Watch& watch = **found;
    if (stamp.regular && stamp == watch.stamp && QSettings::status() == NoError) {
        // Nothing written, and no write refused (Qt says so of a write it
        // could not make; one cut short changes the file).
        m_unsaved = false;
        return;
    }
    const Values held = valuesOf(*watch.witness);

    if (stamp.exists && !stamp.regular) {
        // Qt cannot write the file, on reading it forgets what it had read,
        // and once the file can be made again it writes only the changes
        // it holds: the values last seen whole, with what this run changed
        // since, are all held as changes.
        Values values = watch.values;
        for (auto it = held.constBegin(); it != held.constEnd(); ++it)
            values.insert(it.key(), it.value());
        giveBack(*watch.witness, values, Values());
        m_unsaved = true;
        lock.unlock();
        FailedSaves::failed(file, QStringLiteral("%1 stands in its place").arg(FileUtils::otherThanAFile(file)));
        return;
    }

    if (stamp != watch.stamp) {
        const QByteArray bytes = stamp.regular ? contentOf(file) : QByteArray();
        if (stamp.exists && holdsWhole(bytes, held)) {
            // Written whole, by this or another program: what the program
            // holds is what the disk holds.
            watch.stamp = stamp;
            watch.bytes = bytes;
            watch.values = held;
            m_unsaved = false;
            lock.unlock();
            FailedSaves::saved(file);
            DiskWrites::written(file);
            return;
        }
        if (stamp.exists)
            putBack(watch, file, bytes.size(), held);
        else
            // Removed: Qt has forgotten what it had read of it, and what
            // it still holds is due.
            watch = Watch{ watch.witness, stamp, QByteArray(), Values() };
    } else if (held == watch.values) {
        // Nothing written, and nothing to write.
        m_unsaved = false;
        return;
    }
    // The disk does not hold what the program holds: due. Where the values
    // are what the disk holds (a change undone, or a rewrite of what is
    // there), nothing is lost.
    m_unsaved = held != watch.values;
    if (!m_unsaved) {
        lock.unlock();
        FailedSaves::saved(file);
        return;
    }
    QStringList keys;
    for (auto it = held.constBegin(); it != held.constEnd() && keys.size() < 5; ++it) {
        if (watch.values.value(it.key()) != it.value() || !watch.values.contains(it.key()))
            keys << it.key();
    }
    for (auto it = watch.values.constBegin(); it != watch.values.constEnd() && keys.size() < 5; ++it) {
        if (!held.contains(it.key()))
            keys << it.key();
    }
    TQ_LOG(2) << L"tq::ReportingSettings - changes of " << file << L" not on disk, among them " << keys.join(QStringLiteral(", "));
    lock.unlock();
    FailedSaves::failed(file, FailedSaves::likelyCause(file));
}

} // namespace tq
