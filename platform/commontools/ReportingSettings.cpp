#include "commontools/ReportingSettings.h"

#include "byteio/DiskWrites.h"
#include "byteio/FailedSaves.h"

#include <QEvent>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace tq {

namespace {

// Qt keeps the changes a write could not make in what it knows of the file
// and writes them with the next write of any settings object on it, but it
// forgets them when the last object on the file goes (at once for a file
// that was empty or missing). One object per file whose write failed holds
// them until a write of the file succeeds.
QMutex s_holdersMutex;
QHash<QString, std::shared_ptr<QSettings>> s_holders;

void holdChanges(const QString& file, QSettings::Format format)
{
    QMutexLocker lock(&s_holdersMutex);
    if (!s_holders.contains(file))
        s_holders.insert(file, std::make_shared<QSettings>(file, format));
}

void releaseChanges(const QString& file)
{
    std::shared_ptr<QSettings> held;
    {
        QMutexLocker lock(&s_holdersMutex);
        held = s_holders.take(file);
    }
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
    reportOutcome();
}

void ReportingSettings::reportOutcome()
{
    // Qt keeps the changes of a write that failed and writes them with the
    // next one of any settings object on the file, so the file stays due
    // until a write succeeds.
    if (status() == QSettings::AccessError) {
        holdChanges(fileName(), format());
        FailedSaves::failed(fileName(), FailedSaves::likelyCause(fileName()));
        return;
    }
    FailedSaves::saved(fileName());
    releaseChanges(fileName());
    DiskWrites::written(fileName());
}

bool ReportingSettings::event(QEvent* event)
{
    const bool handled = QSettings::event(event);
    // The deferred write of changes made on an earlier turn.
    if (event->type() == QEvent::UpdateRequest)
        reportOutcome();
    return handled;
}

} // namespace tq
