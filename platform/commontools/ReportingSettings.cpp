#include "commontools/ReportingSettings.h"

#include "byteio/DiskWrites.h"

#include <QEvent>

namespace tq {

ReportingSettings::~ReportingSettings()
{
    // QSettings writes what is left at its destruction, after this
    // destructor: written here instead so that the write is reported.
    if (DiskWrites::observed())
        sync();
}

void ReportingSettings::sync()
{
    QSettings::sync();
    DiskWrites::written(fileName());
}

bool ReportingSettings::event(QEvent* event)
{
    const bool handled = QSettings::event(event);
    // The deferred write of changes made on an earlier turn.
    if (event->type() == QEvent::UpdateRequest)
        DiskWrites::written(fileName());
    return handled;
}

} // namespace tq
