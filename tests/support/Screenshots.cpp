#include "support/Screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace orvanetest {

void saveShot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("ORVANE_SHOTS");
    if (!widget || folder.isEmpty() || !QDir().mkpath(folder))
        return;
    widget->grab().save(QDir(folder).filePath(name));
}

} // namespace orvanetest
