#include "appsettings/ApplSettings.h"

#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "commontools/BoundedCount.h"
#include "commontools/Settings.h"
#include "LogQt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace tq {

namespace {

// While a batch is open the settings objects are made on the copy: the
// application's name with this ending names its file.
const char kBatchEnding[] = ".batch";
bool s_batch = false;

QString applicationFileName()
{
    return QCoreApplication::applicationName() + (s_batch ? QLatin1String(kBatchEnding) : QLatin1String(""));
}

// The copy's path beside the file: "<application>.batch.ini".
QString batchPath(const QString& file)
{
    const QFileInfo info(file);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(kBatchEnding)
        + QLatin1Char('.') + info.suffix();
}

// What the settings hold of their own file (not what the system's scope
// gives), changes not yet on disk included.
QSettings::SettingsMap ownValues(QSettings& settings)
{
    settings.setFallbacksEnabled(false);
    QSettings::SettingsMap values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// Makes the settings hold the values and nothing else of their own file
// (what the system's scope gives stays where it is).
void holdOnly(QSettings& settings, const QSettings::SettingsMap& values)
{
    settings.setFallbacksEnabled(false);
    for (const QString& key : settings.allKeys()) {
        if (!values.contains(key))
            settings.remove(key);
    }
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (settings.value(it.key()) != it.value())
            settings.setValue(it.key(), it.value());
    }
}

} // namespace

ApplSettings::ApplSettings(QObject* parent)
    // The organisation's and the program's names as one organisation: Qt
    // then reads the user's own file and, where it lacks a key, only the
    // administrator's file of the program in the system's scope, never an
    // organisation-wide file in the user's folder, which another user may
    // have put there.
    : ReportingSettings(QSettings::IniFormat, QSettings::UserScope,
                        QCoreApplication::organizationName() + QLatin1Char('/') + applicationFileName(), QString(),
                        parent)
{
    Settings::keepPrivate(fileName());
}

ApplSettings::~ApplSettings() = default;

void ApplSettings::cleanUpEarlierRuns(const QStringList& otherFiles)
{
    // Opening the settings only to learn their file reads it; Qt locks a
    // settings file for writing only.
    const QString own = ApplSettings().fileName();
    // An empty lock is cleared there as well, after its time has told
    // which temporary files its save left.
    for (const QString& file : QStringList(own) + otherFiles)
        Settings::removeInterruptedSaves(file);
    // The copy of a batch the earlier run did not end: its changes never
    // reached the file, as if they had not been made. Its saves (the copy
    // made, then written as settings) leave what the file's saves leave;
    // what is no file at its place is set aside, so that the next batch
    // can be made.
    const QString batch = batchPath(own);
    Settings::removeInterruptedSaves(batch);
    const QString other = FileUtils::otherThanAFile(batch);
    if (other.isEmpty()) {
        if (QFileInfo::exists(batch) && QFile::remove(batch))
            TQ_LOG(2) << L"tq::ApplSettings - removed the unfinished changes an earlier run left: " << batch;
    } else {
        QStringList removed;
        const QString aside = FileUtils::setAside(batch, &removed);
        if (aside.isEmpty()) {
            TQ_LOG(3) << L"tq::ApplSettings - the copy of the settings " << batch << L" is not a file but " << other
                      << L", and it cannot be set aside: changes of several pages are written one by one";
        } else {
            TQ_LOG(3) << L"tq::ApplSettings - the copy of the settings " << batch << L" is not a file but " << other
                      << L"; set aside as " << aside
                      << (removed.isEmpty() ? QString()
                                            : QStringLiteral(" (older copies removed: %1)")
                                                  .arg(removed.join(QStringLiteral(", "))));
        }
    }
}

void ApplSettings::beginBatch()
{
    if (s_batch) {
        TQ_LOG(3) << L"tq::ApplSettings::beginBatch - a batch is open already";
        return;
    }
    // The copy starts from what the program holds, changes not yet on disk
    // included; a save of it that fails is one of the file.
    QString file;
    QSettings::SettingsMap held;
    {
        ApplSettings settings;
        file = settings.fileName();
        held = ownValues(settings);
    }
    const QString copy = batchPath(file);
    ReportingSettings::reportAs(copy, file);
    s_batch = true;
    ApplSettings batch;
    holdOnly(batch, held);
}

void ApplSettings::endBatch()
{
    if (!s_batch)
        return;
    QString copy;
    QSettings::SettingsMap changed;
    {
        ApplSettings batch;
        copy = batch.fileName();
        changed = ownValues(batch);
    }
    s_batch = false;
    // The file takes what the program holds of the copy, in one write,
    // never the copy's bytes: a write of the copy may have failed.
    {
        ApplSettings settings;
        holdOnly(settings, changed);
        settings.sync();
        if (settings.status() == QSettings::NoError)
            // The file holds the changes: a save of the copy that failed
            // in its name lost nothing.
            FailedSaves::saved(settings.fileName());
        else
            TQ_LOG(3) << L"tq::ApplSettings::endBatch - the changes are not on disk yet: they stay due for "
                      << settings.fileName();
    }
    QFile::remove(copy);
    ReportingSettings::reportAs(copy, QString());
}

int ApplSettings::beginReadArray(const QString& prefix, int bound)
{
    const QString array = group().isEmpty() ? prefix : group() + QLatin1Char('/') + prefix;
    return boundedCount(QSettings::beginReadArray(prefix), bound, L"tq::ApplSettings::beginReadArray", array);
}

} // namespace tq
