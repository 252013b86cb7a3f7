#include "commontools/ReportingSettings.h"

#include "byteio/DiskWrites.h"
#include "byteio/FailedSaves.h"

#include <QEvent>

namespace tq {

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
        FailedSaves::failed(fileName(), FailedSaves::likelyCause(fileName()));
        return;
    }
    FailedSaves::saved(fileName());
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
