#include "appsettings/ApplSettings.h"

#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "commontools/BoundedCount.h"
#include "commontools/Settings.h"
#include "LogQt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace tq {

namespace {

// While a batch is open the settings objects are made on the copy: the
// application's name with this ending names its file.
const char kBatchEnding[] = ".batch";
bool s_batch = false;
QDateTime s_batchStarted;
// The coarsest step of the time a file system stamps a file with (FAT).
const qint64 kCoarsestFileTimeStepMs = 2000;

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

} // namespace

ApplSettings::ApplSettings(QObject* parent)
    : ReportingSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                        applicationFileName(), parent)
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
    QString file;
    QByteArray bytes;
    {
        ApplSettings settings;
        settings.sync();
        file = settings.fileName();
    }
    QFile current(file);
    if (current.open(QIODevice::ReadOnly))
        bytes = current.readAll();
    s_batchStarted = QFileInfo(file).lastModified();
    QString error;
    if (!FileUtils::writePrivately(batchPath(file), bytes, &error)) {
        // Without the copy the changes go to the file one by one, as
        // without a batch.
        TQ_LOG(3) << L"tq::ApplSettings::beginBatch - cannot copy the settings: " << error;
        return;
    }
    s_batch = true;
}

void ApplSettings::endBatch()
{
    if (!s_batch)
        return;
    QString copy;
    {
        ApplSettings settings;
        settings.sync();
        copy = settings.fileName();
    }
    s_batch = false;
    QFile batch(copy);
    if (!batch.open(QIODevice::ReadOnly)) {
        TQ_LOG(3) << L"tq::ApplSettings::endBatch - the changes are lost, their copy cannot be read: " << copy;
        return;
    }
    const QByteArray bytes = batch.readAll();
    batch.close();
    const QString file = ApplSettings().fileName();
    // Settings objects of this process know the file by its size and time
    // and read it again when either differs: the new file must not bear
    // the time the file had when the batch began. Only a time within the
    // coarsest step of a file system's clock (FAT's two seconds) can come
    // again; one further ahead of the clock (the clock set back since, a
    // file stamped by another computer's clock) differs from the new
    // file's anyway, and waiting for the clock to get there would hold the
    // dialog for as long.
    for (;;) {
        const qint64 ahead = s_batchStarted.isValid() ? QDateTime::currentDateTime().msecsTo(s_batchStarted) : -1;
        if (ahead < 0 || ahead > kCoarsestFileTimeStepMs)
            break;
        QThread::msleep(1);
    }
    QString error;
    if (FileUtils::writePrivately(file, bytes, &error)) {
        FailedSaves::saved(file);
        QFile::remove(copy);
        return;
    }
    TQ_LOG(3) << L"tq::ApplSettings::endBatch - the changes cannot be written: " << error;
    FailedSaves::failed(file, error);
    // Kept as changes of the file itself, which stay due and go with its
    // next write that succeeds (at the latest the program's end).
    {
        const QSettings changed(copy, QSettings::IniFormat);
        ApplSettings settings;
        for (const QString& key : changed.allKeys()) {
            if (settings.value(key) != changed.value(key))
                settings.setValue(key, changed.value(key));
        }
    }
    QFile::remove(copy);
}

int ApplSettings::beginReadArray(const QString& prefix, int bound)
{
    const QString array = group().isEmpty() ? prefix : group() + QLatin1Char('/') + prefix;
    return boundedCount(QSettings::beginReadArray(prefix), bound, L"tq::ApplSettings::beginReadArray", array);
}

} // namespace tq
