/*
 * Renders widgets to image files without needing a visible screen, each function returning early
 * when a widget or the target folder is missing.
 */
#include "support/Screenshots.h"

#include <QDir>
#include <QMenu>
#include <QPainter>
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

void saveShotWithMenu(QWidget* widget, QWidget* below, QMenu* menu, const QString& name)
{
    const QString folder = qEnvironmentVariable("ORVANE_SHOTS");
    if (!widget || !below || !menu || folder.isEmpty() || !QDir().mkpath(folder))
        return;
    QPixmap picture = widget->grab();
    // The same corner is used twice: in the widget's coordinates to paint the menu into the
    // picture, and in global ones to open the popup.
    const QPoint at = below->mapTo(widget, below->rect().bottomLeft());
    menu->popup(below->mapToGlobal(below->rect().bottomLeft()));
    QPainter painter(&picture);
    painter.drawPixmap(at, menu->grab());
    // Painting has to end before the pixmap is saved.
    painter.end();
    menu->hide();
    picture.save(QDir(folder).filePath(name));
}

} // namespace orvanetest
